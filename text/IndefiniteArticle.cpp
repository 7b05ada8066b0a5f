#include "text/IndefiniteArticle.h"

#include "base/TextUtil.h"

#include <algorithm>
#include <array>

namespace IndefiniteArticle {
namespace {

bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Words written in capitals ("FBI", "UFO") are read letter by letter or as
// a word: the spelling does not tell which.
bool IsAllCapitals(std::string_view word)
{
    int letters = 0;
    for (const char c : word) {
        if (c >= 'a' && c <= 'z')
            return false;
        letters += IsAsciiLetter(c) ? 1 : 0;
    }
    return letters >= 2;
}

struct Beginning
{
    std::string_view letters;
    bool vowelSound;
};

// Word beginnings whose sound the first letter gets wrong, each checked
// against the dictionary's words that start with it; the longest matching
// beginning decides ("unin" before "uni").
constexpr std::array<Beginning, 29> EXCEPTIONS = {{
    // a silent h: an hour, an honest man, an honour, an heir
    {"hour", true},
    {"honest", true},
    {"honor", true},
    {"honour", true},
    {"heir", true},
    // a "w" sound: a one-off, a once-famous
    {"one", false},
    {"once", false},
    {"onerous", true},
    // a "y" sound: a unit, a union, a unique, a university, a uniform
    {"uni", false},
    {"unim", true},    // an unimportant, an unimpressed
    {"unin", true},    // an uninvited, an uninteresting
    {"unidentif", true},
    {"unanim", false}, // a unanimous
    {"ubiq", false},   // a ubiquitous
    {"uk", false},     // a ukulele
    {"ure", false},    // a urethra
    {"uri", false},    // a urinal
    {"uro", false},    // a urologist
    {"ura", false},    // a uranium
    {"usa", false},    // a usage
    {"use", false},    // a use, a useful, a user
    {"usi", false},    // a using
    {"usu", false},    // a usual
    {"ute", false},    // a utensil
    {"uti", false},    // a utility
    {"utop", false},   // a utopia
    {"uvu", false},    // a uvula
    {"eu", false},     // a euro, a European
    {"ewe", false},    // a ewe, a ewer
}};

bool BeginsWithVowelSound(std::string_view word)
{
    const std::string lowered = ToLowerAscii(word);
    std::size_t longest = 0;
    bool vowelSound = false;
    for (const Beginning& beginning : EXCEPTIONS) {
        if (beginning.letters.size() > longest && std::string_view(lowered).starts_with(beginning.letters)) {
            longest = beginning.letters.size();
            vowelSound = beginning.vowelSound;
        }
    }
    if (longest > 0)
        return vowelSound;
    return std::string_view("aeiou").find(lowered[0]) != std::string_view::npos;
}

} // namespace

bool IsArticle(std::string_view text)
{
    const auto lowerAt = [&](std::size_t i) { return ToLowerAscii(text[i]); };
    return (text.size() == 1 && lowerAt(0) == 'a') || (text.size() == 2 && lowerAt(0) == 'a' && lowerAt(1) == 'n');
}

std::optional<std::string> AgreeingWith(std::string_view article, std::string_view word)
{
    if (word.empty() || !IsAsciiLetter(word[0]) || IsAllCapitals(word))
        return std::nullopt;
    const bool capital = !article.empty() && article[0] >= 'A' && article[0] <= 'Z';
    std::string agreeing = BeginsWithVowelSound(word) ? "an" : "a";
    if (capital)
        agreeing[0] = 'A';
    return agreeing;
}

} // namespace IndefiniteArticle
