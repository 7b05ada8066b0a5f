#pragma once

#include <string>

namespace Paths {

inline constexpr char SEPARATOR = '/';

// The part of path before its last separator, without it; the empty text
// when path holds none.
std::string DirectoryOf(const std::string& path);
// The part after the last separator (the whole path when it holds none).
std::string NameOf(const std::string& path);
// folder with exactly one separator at its end (however many it had), so
// that a name can be appended directly; the root "/" stays as it is.
std::string WithTrailingSeparator(const std::string& folder);

// A typed path with "~" or a leading "~/" standing for the home folder;
// anything else ("~user", "a/~") as typed.
std::string ExpandHome(const std::string& typed, const std::string& home);

} // namespace Paths
