#pragma once

#include <cstdint>
#include <string_view>

class CArticleText;

// How an article is written, as far as the choice of a word goes: how
// often it uses contractions, and whether its spellings are American or
// British. Contractions tell the register: an article with one in every
// fifty words or more is chatty ("kids" and "lots" sit well in it), one with
// fewer than one in two hundred is plain ("cannot" and "purchase" do);
// between the two (a news story with a few quoted remarks) neither kind of
// marked word comes in.
struct ArticleStyle
{
    enum class Variety { Unknown, American, British };

    int words = 0;
    int contractions = 0;
    Variety variety = Variety::Unknown;

    bool IsChatty() const { return contractions * 50 >= words && contractions > 0; }
    bool IsPlain() const { return contractions * 200 < words || contractions == 0; }
};

// Marks a word of the built-in list may carry, one bit each.
namespace WordMark {

inline constexpr std::uint8_t INFORMAL = 1; // kids, lots, can't
inline constexpr std::uint8_t FORMAL = 2;   // cannot, purchase
inline constexpr std::uint8_t AMERICAN = 4; // truck, apartment
inline constexpr std::uint8_t BRITISH = 8;  // lorry, flat

// The marks written after a member as "~" and letters ("kids~i", "lorry~b"):
// i informal, f formal, a American, b British. Nothing for another letter.
std::uint8_t FromLetters(std::string_view letters);
std::string_view Letters(std::uint8_t marks);

} // namespace WordMark

// Measures an article's style: contractions ("n't", "'re", "'ll", "'ve",
// "'m", "'d", with a straight or curly apostrophe), and its spellings of a
// table of words that American and British English spell differently
// (color/colour, center/centre, realize/realise, traveled/travelled, ...):
// the variety with more of them, unknown on a tie.
ArticleStyle MeasureStyle(const CArticleText& article);

// Whether a word with these marks reads well in an article of this style:
// informal words only in a chatty article, formal ones only in a plain one,
// a variety's words only where the article is spelt in that variety.
bool SuitsStyle(std::uint8_t marks, const ArticleStyle& style);
