// Memory of a long synonym list: loads a generated list of 100,000 groups
// (2 to 8 members of 3 to 12 letters each, about 4.4 MB) from a file, looks
// every member of 1,000 groups up and draws a synonym for each, and prints
// the process's peak resident memory after each step.
//   build/bin/list_memory_bench [GROUPS [VOCABULARY]]
// Members are fresh random words (nearly all different), or, with a
// VOCABULARY, drawn from that many words, so that words recur in several
// groups as in a real list. Goal: the loaded list under 60 MB for 100,000
// groups. The first lookup lays out an index of every member on top.
#include "synonyms/SynonymList.h"
#include "text/WordToken.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// VmHWM of /proc/self/status, in kB; 0 where there is none.
long PeakResidentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    }
    return 0;
}

void Report(const char* step)
{
    std::printf("%-40s peak %7.1f MB\n", step, static_cast<double>(PeakResidentKb()) / 1024.0);
}

std::string Word(std::mt19937& random)
{
    std::string word(3 + random() % 10, 'a');
    for (char& c : word)
        c = static_cast<char>('a' + random() % 26);
    return word;
}

std::string MakeList(int groups, int vocabulary)
{
    std::mt19937 random(2024);
    std::vector<std::string> words;
    for (int w = 0; w < vocabulary; ++w)
        words.push_back(Word(random));
    std::string text;
    for (int g = 0; g < groups; ++g) {
        const int members = 2 + static_cast<int>(random() % 7);
        for (int m = 0; m < members; ++m)
            text += (m ? "/" : "") + (words.empty() ? Word(random) : words[random() % words.size()]);
        text += "\r\n";
    }
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    const int groups = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int vocabulary = argc > 2 ? std::atoi(argv[2]) : 0;
    const fs::path path = fs::temp_directory_path() / ("quillmere-list-" + std::to_string(::getpid()) + ".txt");
    {
        const std::string text = MakeList(groups, vocabulary);
        std::ofstream(path, std::ios::binary) << text;
        std::printf("list: %d groups, %.1f MB\n", groups, static_cast<double>(text.size()) / 1e6);
    }
    Report("start");

    CSynonymList list;
    if (!list.LoadFromFile(path.string())) {
        std::fprintf(stderr, "cannot load %s\n", path.c_str());
        return 2;
    }
    fs::remove(path);
    Report("loaded");

    int replaced = 0;
    for (int g = 0; g < list.GetCount(); g += list.GetCount() / 1000 + 1) {
        for (const auto& member : list.GetGroup(g)->GetMembers()) {
            CWordToken token(member);
            if (list.CollectGroups(token) > 0 && list.PickSynonym(token) != member)
                ++replaced;
        }
    }
    Report("1,000 groups looked up and drawn from");
    std::printf("replacements drawn: %d\n", replaced);
    return 0;
}
