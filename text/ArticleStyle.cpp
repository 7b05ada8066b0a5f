/*
 * Measures how an article is written and checks marked words against it. MeasureStyle walks the
 * article's tokens, skipping non-words and links, counts words and contractions (through
 * IsContraction) and looks each lowercased word up in a spelling table built once from SPELLINGS;
 * the variety with more hits wins. WordMark converts between mark bits and their letter suffixes,
 * and SuitsStyle accepts a word only when every mark it carries is allowed by the measured style.
 */
#include "text/ArticleStyle.h"

#include "base/TextUtil.h"
#include "text/ArticleText.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>

namespace {

// Matched as a byte sequence: IsContraction skips apostrophe.size() bytes past it, so this
// multibyte form and the one-byte straight apostrophe go through the same code.
constexpr std::string_view CURLY_APOSTROPHE = "\xE2\x80\x99";

// Words spelt differently in American and British English, each form with
// its inflections: the American spelling first.
constexpr std::pair<std::string_view, std::string_view> SPELLINGS[] = {
    {"color", "colour"},         {"colors", "colours"},         {"colored", "coloured"},
    {"colorful", "colourful"},   {"favorite", "favourite"},     {"favorites", "favourites"},
    {"favor", "favour"},         {"flavor", "flavour"},         {"flavors", "flavours"},
    {"honor", "honour"},         {"labor", "labour"},           {"neighbor", "neighbour"},
    {"neighbors", "neighbours"}, {"neighborhood", "neighbourhood"}, {"behavior", "behaviour"},
    {"humor", "humour"},         {"rumor", "rumour"},           {"harbor", "harbour"},
    {"odor", "odour"},           {"vapor", "vapour"},           {"endeavor", "endeavour"},
    {"center", "centre"},        {"centers", "centres"},        {"theater", "theatre"},
    {"meter", "metre"},          {"meters", "metres"},          {"liter", "litre"},
    {"liters", "litres"},        {"fiber", "fibre"},            {"kilometer", "kilometre"},
    {"kilometers", "kilometres"}, {"realize", "realise"},       {"realized", "realised"},
    {"realizing", "realising"},  {"organize", "organise"},      {"organized", "organised"},
    {"organizing", "organising"}, {"organization", "organisation"}, {"organizations", "organisations"},
    {"recognize", "recognise"},  {"recognized", "recognised"},  {"apologize", "apologise"},
    {"prioritize", "prioritise"}, {"specialize", "specialise"}, {"specialized", "specialised"},
    {"summarize", "summarise"},  {"emphasize", "emphasise"},    {"criticize", "criticise"},
    {"minimize", "minimise"},    {"maximize", "maximise"},      {"customize", "customise"},
    {"utilize", "utilise"},      {"analyze", "analyse"},        {"analyzed", "analysed"},
    {"paralyzed", "paralysed"},  {"traveled", "travelled"},     {"traveling", "travelling"},
    {"traveler", "traveller"},   {"travelers", "travellers"},   {"canceled", "cancelled"},
    {"canceling", "cancelling"}, {"labeled", "labelled"},       {"labeling", "labelling"},
    {"modeling", "modelling"},   {"fueled", "fuelled"},         {"jewelry", "jewellery"},
    {"gray", "grey"},            {"mom", "mum"},
    {"moms", "mums"},            {"aluminum", "aluminium"},     {"defense", "defence"},
    {"offense", "offence"},      {"catalog", "catalogue"},
    {"enroll", "enrol"},         {"fulfill", "fulfil"},         {"airplane", "aeroplane"},
    {"plow", "plough"},          {"pajamas", "pyjamas"},        {"maneuver", "manoeuvre"},
    {"pediatric", "paediatric"}, {"anemia", "anaemia"},         {"estrogen", "oestrogen"},
    {"mold", "mould"},           {"moldy", "mouldy"},           {"skeptical", "sceptical"},
    {"cozy", "cosy"},            {"donut", "doughnut"},         {"practicing", "practising"},
    {"sulfur", "sulphur"},       {"mustache", "moustache"},     {"artifact", "artefact"},
    {"counseling", "counselling"}, {"dialed", "dialled"},       {"math", "maths"},
};

// Which side of a SPELLINGS pair a table key came from.
enum class Spelt { American, British };

const std::unordered_map<std::string_view, Spelt>& SpellingTable()
{
    // Built once, on the first call. Its keys are views into the SPELLINGS literals, which live as
    // long as the program, so they never dangle. Should a word appear twice, emplace keeps its
    // first entry.
    static const std::unordered_map<std::string_view, Spelt> table = [] {
        std::unordered_map<std::string_view, Spelt> made;
        for (const auto& [american, british] : SPELLINGS) {
            made.emplace(american, Spelt::American);
            made.emplace(british, Spelt::British);
        }
        return made;
    }();
    return table;
}

bool IsContraction(std::string_view word)
{
    // Each apostrophe form is tried in turn, and only its last occurrence counts. One at position
    // 0, a leading quote, is skipped.
    for (const std::string_view apostrophe : {std::string_view("'"), CURLY_APOSTROPHE}) {
        const std::size_t at = word.rfind(apostrophe);
        if (at == std::string_view::npos || at == 0)
            continue;
        std::string ending = ToLowerAscii(word.substr(at + apostrophe.size()));
        // "can't" ends in "t" after an 'n' and counts; "we're" counts on "re". Endings are
        // compared in lowercase.
        if (ending == "re" || ending == "ll" || ending == "ve" || ending == "m" || ending == "d")
            return true;
        if (ending == "t" && at >= 1 && (word[at - 1] == 'n' || word[at - 1] == 'N'))
            return true;
        // "'s" is mostly a possessive; after these words it is "is" or "us".
        static const std::array<std::string_view, 13> IS_OR_US = {"it", "that", "there", "here", "what", "he",
                                                                 "she", "who", "where", "how", "let", "when", "why"};
        // "it's" counts because "it" is in the list, while "John's" is read as a possessive and
        // does not.
        if (ending == "s" &&
            std::find(IS_OR_US.begin(), IS_OR_US.end(), ToLowerAscii(word.substr(0, at))) != IS_OR_US.end())
            return true;
    }
    // Reached when neither apostrophe ends one of the forms above.
    return false;
}

} // namespace

namespace WordMark {

// Letters are ORed together, so "ib" gives 1 | 8 = 9 and a repeated letter changes nothing. Any
// other character makes the whole result 0, so "ix" gives 0, and so does the empty text.
std::uint8_t FromLetters(std::string_view letters)
{
    std::uint8_t marks = 0;
    for (const char c : letters) {
        switch (c) {
        case 'i': marks |= INFORMAL; break;
        case 'f': marks |= FORMAL; break;
        case 'a': marks |= AMERICAN; break;
        case 'b': marks |= BRITISH; break;
        default: return 0;
        }
    }
    return marks;
}

std::string_view Letters(std::uint8_t marks)
{
    // One string per combination of the four bits, with letters always in the order i, f, a, b.
    // For example 9 gives "ib" and 0 gives "". FromLetters of any of these strings gives back its
    // index.
    static const std::array<std::string, 16> letters = [] {
        std::array<std::string, 16> made;
        for (std::uint8_t m = 0; m < 16; ++m) {
            for (const auto& [bit, letter] : {std::pair{INFORMAL, 'i'}, std::pair{FORMAL, 'f'},
                                              std::pair{AMERICAN, 'a'}, std::pair{BRITISH, 'b'}}) {
                if (m & bit)
                    made[m] += letter;
            }
        }
        return made;
    }();
    // The mask keeps the index within the 16 entries; the view points into the static array and
    // stays valid.
    return letters[marks & 15];
}

} // namespace WordMark

ArticleStyle MeasureStyle(const CArticleText& article)
{
    ArticleStyle style;
    int american = 0;
    int british = 0;
    // Reused for every token so that lowercasing does not allocate each time.
    std::string lowered;
    const auto& table = SpellingTable();
    for (const CWordToken& token : article.Tokens()) {
        // Links and non-word tokens count neither as words nor as spellings.
        if (token.GetKind() != TOKEN_WORD || token.IsLink())
            continue;
        const std::string_view text = token.GetText();
        ++style.words;
        if (IsContraction(text))
            ++style.contractions;
        lowered.assign(text);
        for (char& c : lowered)
            c = ToLowerAscii(c);
        const auto found = table.find(lowered);
        if (found != table.end())
            ++(found->second == Spelt::American ? american : british);
    }
    // A tie, including 0 to 0, leaves the variety Unknown. For example 3 "colour" against 1
    // "color" makes the article British.
    if (american > british)
        style.variety = ArticleStyle::Variety::American;
    else if (british > american)
        style.variety = ArticleStyle::Variety::British;
    return style;
}

// Every mark that is set must hold, so marks of 0 always suit. A word marked both American and
// British never suits, since the variety is a single value. Informal together with formal never
// suits either: with c > 0, chatty needs words <= 50c and plain needs words > 200c.
bool SuitsStyle(std::uint8_t marks, const ArticleStyle& style)
{
    if ((marks & WordMark::INFORMAL) && !style.IsChatty())
        return false;
    if ((marks & WordMark::FORMAL) && !style.IsPlain())
        return false;
    if ((marks & WordMark::AMERICAN) && style.variety != ArticleStyle::Variety::American)
        return false;
    if ((marks & WordMark::BRITISH) && style.variety != ArticleStyle::Variety::British)
        return false;
    return true;
}
