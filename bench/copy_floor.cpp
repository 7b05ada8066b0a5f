// The floor for bench/batch: the file work of a quillmere-cli run and
// nothing else. Reads every *.txt file (letter case ignored) directly in
// INPUT_DIR and writes its bytes, unchanged, to COPIES files in OUTPUT_DIR
// named as quillmere-cli names its copies ("a.txt" -> "a (copy #1).htm").
//
//   copy_floor INPUT_DIR OUTPUT_DIR [COPIES [FORMAT]]    (defaults: 5 htm)
#include <cstdio>
#include <cstdlib>
#include <string>

#include <dirent.h>
#include <sys/stat.h>

namespace {

// Lowercases the last four characters, so "A.TXT" matches. A name shorter than four characters
// never does.
bool EndsWithTxt(const std::string& name)
{
    if (name.size() < 4)
        return false;
    std::string ending = name.substr(name.size() - 4);
    for (char& c : ending)
        c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return ending == ".txt";
}

bool IsRegularFile(const std::string& path)
{
    struct stat info;
    // stat follows symbolic links. Only regular files pass, so a folder named "x.txt" is skipped.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool ReadWholeFile(const std::string& path, std::string& content)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    content.clear();
    // Reads in 64 KiB blocks into a stack buffer.
    char buffer[1 << 16];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        content.append(buffer, got);
    std::fclose(file);
    return true;
}

bool WriteWholeFile(const std::string& path, const std::string& content)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
    // The file is always closed, and success needs both the full write and the close.
    return (std::fclose(file) == 0) && written;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: copy_floor INPUT_DIR OUTPUT_DIR [COPIES [FORMAT]]\n");
        return 2;
    }
    // The trailing slash lets names be joined directly.
    const std::string input = std::string(argv[1]) + "/";
    const std::string output = std::string(argv[2]) + "/";
    // atoi gives 0 for a non-number. With fewer than 1 copy no file is written, yet the file still
    // counts as copied.
    const int copies = argc > 3 ? std::atoi(argv[3]) : 5;
    const std::string format = argc > 4 ? argv[4] : "htm";
    ::mkdir(argv[2], 0755);

    DIR* folder = ::opendir(argv[1]);
    if (!folder) {
        std::perror(argv[1]);
        return 1;
    }
    int files = 0;
    int failures = 0;
    std::string content;
    // readdir gives entries in no fixed order.
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (!EndsWithTxt(name) || !IsRegularFile(input + name))
            continue;
        if (!ReadWholeFile(input + name, content)) {
            ++failures;
            continue;
        }
        // Swaps the last three letters for format: "a.txt" gives stem "a.htm", head "a" and tail
        // ".htm". With 5 copies this writes "a (copy #1).htm" through "a (copy #5).htm", and with
        // 1 copy it writes "a.htm".
        const std::string stem = name.substr(0, name.size() - 3) + format;
        const std::string head = stem.substr(0, stem.size() - 4);
        const std::string tail = stem.substr(stem.size() - 4);
        for (int k = 1; k <= copies; ++k) {
            const std::string path =
                output + (copies < 2 ? stem : head + " (copy #" + std::to_string(k) + ")" + tail);
            if (!WriteWholeFile(path, content))
                ++failures;
        }
        // A file counts as copied even when some of its writes failed.
        ++files;
    }
    ::closedir(folder);
    std::printf("%d files copied\n", files);
    // Any failed read or write makes the exit status 1.
    return failures == 0 ? 0 : 1;
}
