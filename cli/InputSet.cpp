/*
 * Turns INPUT into the articles of a run. Read empties the entries and checks the type of INPUT. A
 * regular file becomes one entry. A folder goes to ReadFolder, which keeps the entries that are
 * not folders and whose names end in .txt in any case, sorts them with ComesBefore and builds each
 * path from the folder with one trailing slash. CompareMapped serves both the suffix test and the
 * sort order, under a byte mapping that either lowers A-Z or leaves bytes as they are.
 */
#include "cli/InputSet.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

unsigned char LoweredByte(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    // Only ASCII A-Z is lowered; bytes above 127 compare as unsigned values, unchanged.
    return (byte >= 'A' && byte <= 'Z') ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

unsigned char RawByte(char c)
{
    return static_cast<unsigned char>(c);
}

// Byte-by-byte order of two names under a byte mapping; shorter first
// when one is the start of the other.
template <typename Map>
int CompareMapped(const std::string& a, const std::string& b, Map map)
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const unsigned char x = map(a[i]);
        const unsigned char y = map(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    // A name that is the start of the other comes first: "abc" before "abcd".
    return a.size() < b.size() ? -1 : 1;
}

} // namespace

bool CInputSet::Read(const std::string& input, std::string& error)
{
    m_entries.clear();
    std::error_code ec;
    // The error_code form does not throw; the type it reports decides which branch is taken.
    const auto status = fs::status(input, ec);
    if (fs::is_directory(status))
        return ReadFolder(input, error);
    if (fs::is_regular_file(status)) {
        m_bMultipleFiles = false;
        m_strInput = input;
        m_entries.push_back({input, fs::path(input).filename().string()});
        return true;
    }
    if (!fs::exists(status)) {
        error = "cannot find INPUT '" + input + "'";
        return false;
    }
    error = "INPUT '" + input + "' is neither a regular file nor a folder";
    return false;
}

bool CInputSet::ReadFolder(const std::string& folder, std::string& error)
{
    m_bMultipleFiles = true;
    m_strInput = WithOneTrailingSlash(folder);

    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) {
        error = "cannot read the folder '" + folder + "': " + ec.message();
        return false;
    }
    std::vector<std::string> names;
    // Iteration errors land in ec and are reported after the loop. When is_directory fails it
    // gives false, so an entry whose type cannot be read still takes part.
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        std::error_code typeError;
        const std::string name = it->path().filename().string();
        // Anything but a folder takes part, to be listed as failed with its
        // reason when it is no regular file (a pipe, a device, a dangling link).
        if (IsArticleName(name) && !it->is_directory(typeError))
            names.push_back(name);
    }
    if (ec) {
        error = "cannot read the folder '" + folder + "': " + ec.message();
        return false;
    }
    // Example: "b.txt", "a.txt" and "A.txt" lower to a tie between the last two, and raw bytes
    // ('A' is 65, 'a' is 97) put them in the order A.txt, a.txt, b.txt.
    std::sort(names.begin(), names.end(), ComesBefore);
    for (auto& name : names)
        m_entries.push_back({m_strInput + name, std::move(name)});
    return true;
}

bool CInputSet::IsArticleName(const std::string& name)
{
    static const std::string ending = ".txt";
    if (name.size() < ending.size())
        return false;
    // "notes.TXT" ends in ".TXT", which lowers to ".txt" and is accepted; a name of just ".txt" is
    // accepted too.
    return CompareMapped(name.substr(name.size() - ending.size()), ending, LoweredByte) == 0;
}

bool CInputSet::ComesBefore(const std::string& a, const std::string& b)
{
    const int lowered = CompareMapped(a, b, LoweredByte);
    if (lowered != 0)
        return lowered < 0;
    return CompareMapped(a, b, RawByte) < 0;
}

std::string CInputSet::WithOneTrailingSlash(const std::string& path)
{
    std::size_t end = path.size();
    while (end > 0 && path[end - 1] == '/')
        --end;
    // Examples: "docs//" gives "docs/", "/" gives "/" and "" gives "/".
    return path.substr(0, end) + "/";
}
