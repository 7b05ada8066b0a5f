// libFuzzer harness: quillmere-cli's arguments, and the run they ask for.
//
// The input, split at its NUL bytes, is the argument list (at most 24).
// Reading it never throws; a refusal gives a one-line reason. When the
// arguments ask for a run, it runs over a tiny folder of two articles into
// a scratch folder: the paths given are replaced by those (the fuzzer must
// not read or write where it likes), and a synonym file asked for by a
// small one of the harness's, as is the language model of the fit check (a
// tiny one: the installed model takes a fifth of a second to read). A run
// lists both inputs and ends with status 0 or 1.
#include "cli/BatchRun.h"
#include "cli/CommandLine.h"
#include "fit/TinyModel.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct Fixture
{
    fs::path root;
    std::string input;
    std::string output;
    std::string synonyms;
    std::string model;
};

void WriteFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

const Fixture& Files()
{
    static const Fixture fixture = [] {
        Fixture made;
        made.root = fs::temp_directory_path() / ("quillmere-fuzz-cli-" + std::to_string(::getpid()));
        fs::create_directories(made.root / "in");
        std::string article = "Garden Notes\r\n\r\n";
        for (int i = 0; i < 30; ++i)
            article += "The quick dog saw a big happy garden at http://example.com/" + std::to_string(i) + ".\r\n";
        WriteFile(made.root / "in" / "a.txt", article);
        WriteFile(made.root / "in" / "B.TXT", "Plain Title\nquick\rbig\r\n");
        made.synonyms = (made.root / "list.txt").string();
        WriteFile(made.synonyms, "quick/fast/rapid\r\nbig/large/huge\nhappy/glad\rgarden/yard\r\n");
        made.model = (made.root / "tiny.arpa").string();
        WriteFile(made.model, TinyArpaText());
        made.input = (made.root / "in").string();
        made.output = (made.root / "out").string();
        return made;
    }();
    return fixture;
}

[[noreturn]] void Fail(const char* what, const std::string& detail)
{
    std::fprintf(stderr, "command line: %s: %s\n", what, detail.c_str());
    std::abort();
}

std::vector<std::string> ArgumentsOf(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> args;
    std::string current;
    for (std::size_t i = 0; i < size && args.size() < 24; ++i) {
        if (data[i] == 0) {
            args.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(data[i]);
        }
    }
    if (!current.empty() && args.size() < 24)
        args.push_back(current);
    return args;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Files();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const CommandLine line = CommandLine::Parse(ArgumentsOf(data, size));
    if (line.action == CommandLine::Action::UsageError) {
        if (line.error.empty() || line.error.find('\n') != std::string::npos)
            Fail("a refusal without a one-line reason", line.error);
        return 0;
    }
    if (line.action != CommandLine::Action::Run)
        return 0;

    CliOptions options = line.options;
    options.input = Files().input;
    options.outputDir = Files().output;
    if (!options.synonymFile.empty())
        options.synonymFile = Files().synonyms;
    options.languageModel = Files().model;
    if (!options.seed)
        options.seed = 1; // the same input gives the same run
    std::ostringstream out, err;
    const int status = CBatchRun(options, out, err, false).Run();
    if (status != EXIT_ALL_DONE && status != EXIT_SOME_FAILED)
        Fail("a run over good inputs ends with status", std::to_string(status) + "\n" + err.str());
    const std::string listed = out.str();
    if (listed.rfind("Processed files:\n", 0) != 0 || std::count(listed.begin(), listed.end(), '\n') != 3)
        Fail("a run does not list both inputs", listed);
    return 0;
}
