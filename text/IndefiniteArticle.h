#pragma once

#include <optional>
#include <string>
#include <string_view>

// "a" or "an" before a word, by the sound the word begins with.
namespace IndefiniteArticle {

// Whether text is the word "a" or "an", in any letter case.
bool IsArticle(std::string_view text);

// The article that agrees with the word now following it, keeping the
// article's upper-case first letter ("A", "An"); nothing when the word does
// not tell: it begins with a byte that is not a letter A-Z or a-z, or it is
// written in capitals ("FBI").
std::optional<std::string> AgreeingWith(std::string_view article, std::string_view word);

} // namespace IndefiniteArticle
