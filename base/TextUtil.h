#pragma once

#include <string>
#include <string_view>

// The program's one case rule: only the ASCII letters A-Z and a-z change case.
// Every other byte (digits, punctuation, bytes 0x80 and above) stays as it is.

inline char ToLowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

inline char ToUpperAscii(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

inline std::string ToLowerAscii(std::string_view text)
{
    std::string lowered(text);
    for (char& c : lowered)
        c = ToLowerAscii(c);
    return lowered;
}

// Equal but for the letter case of A-Z.
inline bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ToLowerAscii(a[i]) != ToLowerAscii(b[i]))
            return false;
    }
    return true;
}
