#include "text/LinkFinder.h"

#include "base/Utf8.h"
#include "text/HyperlinkTable.h"

#include <cstddef>
#include <string>

namespace LinkFinder {
namespace {

bool IsLinkByte(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x21 && byte <= 0x7F && c != '<' && c != '>' && c != ',' && c != '"';
}

// Punctuation that ends a sentence or a clause, written right after a
// link ("see http://example.com/a."), is the sentence's, not the link's.
bool IsTrailingPunctuation(char c)
{
    return c == '.' || c == ',' || c == ';' || c == ':' || c == '!' || c == '?';
}

// Opening minus closing brackets of each kind in a link. A closing bracket
// at the end of a link belongs to it only when the link opens one as well
// ("http://example.com/a_(b)"); otherwise it closes the text's own bracket
// ("(see http://example.com/a)").
struct BracketBalance
{
    std::ptrdiff_t round = 0;
    std::ptrdiff_t square = 0;

    // sign 1 counts c in, -1 counts it out again.
    void Count(char c, int sign)
    {
        round += sign * ((c == '(' ? 1 : 0) - (c == ')' ? 1 : 0));
        square += sign * ((c == '[' ? 1 : 0) - (c == ']' ? 1 : 0));
    }

    bool ClosesUnopened(char last) const { return (last == ')' && round < 0) || (last == ']' && square < 0); }
};

// Where the link that starts at begin ends: at the first byte that cannot
// belong to a link, less the punctuation and unpaired closing brackets that
// end it; never inside its prefix.
std::size_t LinkEnd(std::string_view text, std::size_t begin, std::size_t prefixLength)
{
    BracketBalance balance;
    std::size_t end = begin;
    for (; end < text.size() && IsLinkByte(text[end]); ++end)
        balance.Count(text[end], 1);
    while (end > begin + prefixLength) {
        const char last = text[end - 1];
        if (!IsTrailingPunctuation(last) && !balance.ClosesUnopened(last))
            break;
        balance.Count(last, -1);
        --end;
    }
    return end;
}

// A space or punctuation character of Unicode: in front of "www." it starts
// a link as a plain space does (a no-break space, curly quotes, dashes, an
// ellipsis, bullets, CJK punctuation, a byte-order mark).
bool IsSpaceOrPunctuation(char32_t c)
{
    const bool latin1Letter = c == 0xAA || c == 0xB5 || c == 0xBA; // ordinal a, micro, ordinal o
    const bool latin1Number = c == 0xB2 || c == 0xB3 || c == 0xB9 || (c >= 0xBC && c <= 0xBE);
    return (c >= 0xA0 && c <= 0xBF && !latin1Letter && !latin1Number) || c == 0xD7 || c == 0xF7 ||
           (c >= 0x2000 && c <= 0x206F) || // general punctuation
           (c >= 0x2190 && c <= 0x21FF) || // arrows
           (c >= 0x25A0 && c <= 0x25FF) || // geometric shapes (bullets)
           (c >= 0x2E00 && c <= 0x2E7F) || // supplemental punctuation
           (c >= 0x3000 && c <= 0x303F) || // CJK spaces and punctuation
           c == 0xFEFF;
}

// The same in a single-byte Windows text, for a byte that is not part of a
// UTF-8 character: no-break space, curly quotes, dashes, ellipsis,
// guillemets.
bool IsWindowsPunctuation(unsigned char byte)
{
    switch (byte) {
    case 0x82: case 0x84: case 0x85: case 0x8B: case 0x91: case 0x92: case 0x93: case 0x94:
    case 0x96: case 0x97: case 0x9B: case 0xA0: case 0xAB: case 0xBB:
        return true;
    default:
        return false;
    }
}

// "www." right after a letter, a digit, ".", "/", "@" or "-" is the middle
// of a word, an address or another link, not the start of a link.
bool CanStartWwwLink(std::string_view text, std::size_t pos)
{
    if (pos == 0)
        return true;
    const char before = text[pos - 1];
    const auto byte = static_cast<unsigned char>(before);
    if (byte >= 0x80) {
        char32_t codePoint = 0;
        if (Utf8::SequenceBefore(text, pos, codePoint) != 0)
            return IsSpaceOrPunctuation(codePoint);
        return IsWindowsPunctuation(byte);
    }
    const bool letterOrDigit =
        (before >= 'a' && before <= 'z') || (before >= 'A' && before <= 'Z') || (before >= '0' && before <= '9');
    return !letterOrDigit && before != '.' && before != '/' && before != '@' && before != '-';
}

// One pass: the links with this prefix that do not stand inside a link
// found before (known, in text order).
std::vector<LinkSpan> FindLinks(std::string_view text, std::string_view prefix, const std::vector<LinkSpan>& known)
{
    const bool www = prefix == "www.";
    std::vector<LinkSpan> found;
    auto next = known.begin();
    for (std::size_t pos = text.find(prefix); pos != std::string_view::npos; pos = text.find(prefix, pos)) {
        while (next != known.end() && next->end <= pos)
            ++next;
        if (next != known.end() && next->begin <= pos) {
            pos = next->end;
            continue;
        }
        if (www && !CanStartWwwLink(text, pos)) {
            ++pos;
            continue;
        }
        if (g_hyperlinks.IsFull())
            break;
        const std::size_t end = LinkEnd(text, pos, prefix.size());
        found.push_back({pos, end, g_hyperlinks.Add(std::string(text.substr(pos, end - pos)))});
        pos = end;
    }
    return found;
}

// Both lists in text order; a known link inside a found one is dropped.
std::vector<LinkSpan> Merge(const std::vector<LinkSpan>& known, const std::vector<LinkSpan>& found)
{
    std::vector<LinkSpan> merged;
    merged.reserve(known.size() + found.size());
    auto k = known.begin();
    for (const LinkSpan& link : found) {
        for (; k != known.end() && k->begin < link.begin; ++k)
            merged.push_back(*k);
        while (k != known.end() && k->begin < link.end)
            ++k;
        merged.push_back(link);
    }
    merged.insert(merged.end(), k, known.end());
    return merged;
}

} // namespace

std::vector<LinkSpan> ProtectLinks(std::string_view text)
{
    std::vector<LinkSpan> links;
    for (const std::string_view prefix : {"http://", "https://", "www."})
        links = Merge(links, FindLinks(text, prefix, links));
    return links;
}

} // namespace LinkFinder
