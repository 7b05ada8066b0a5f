/*
 * Splits and builds '/'-separated paths as plain strings, without touching the file system.
 */
#include "Paths.h"

namespace Paths {

std::string DirectoryOf(const std::string& path)
{
    const std::size_t last = path.rfind(SEPARATOR);
    // Example: "/a/b.txt" gives "/a", while "/b.txt" and "b.txt" both give the empty text.
    return last == std::string::npos ? std::string() : path.substr(0, last);
}

std::string NameOf(const std::string& path)
{
    const std::size_t last = path.rfind(SEPARATOR);
    return last == std::string::npos ? path : path.substr(last + 1);
}

std::string WithTrailingSeparator(const std::string& folder)
{
    std::size_t end = folder.size();
    while (end > 0 && folder[end - 1] == SEPARATOR)
        --end;
    // Example: "a//" gives "a/", and the empty text gives "/".
    return folder.substr(0, end) + SEPARATOR;
}

std::string ExpandHome(const std::string& typed, const std::string& home)
{
    if (typed == "~")
        return home;
    // Example: "~/x" with home "/h" gives "/h/x".
    if (typed.size() >= 2 && typed[0] == '~' && typed[1] == SEPARATOR)
        return WithTrailingSeparator(home) + typed.substr(2);
    return typed;
}

} // namespace Paths
