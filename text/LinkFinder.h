#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// Where a protected link stands in an article's text, and its entry in the
// link table.
struct LinkSpan
{
    std::size_t begin = 0;
    std::size_t end = 0; // one past the link's last byte
    int entry = 0;
};

// Finds the links of an article so that no part of them is ever rewritten:
// first every "http://" link, then every "https://" link, then every "www."
// link ("www." not right after a letter, digit, ".", "/", "@" or "-"; a
// space or punctuation character beyond ASCII, such as a no-break space or
// a curly quote, starts one as a plain space does). A link runs from its
// prefix up to the first byte that cannot belong to it: a space, a control
// byte, a byte of 0x80 or above, "<", ">", "," or a double quote. What
// follows a link in a sentence stays outside it: trailing ".", ",", ";",
// ":", "!" and "?", and a closing ")" or "]" that the link does not open
// itself ("http://example.com/a_(b)" keeps its bracket). Each link goes
// into the process-wide link table; once the table is full, further links
// stay ordinary text.
namespace LinkFinder {

// The links of text, in text order. A link found by a later pass that holds
// links of an earlier one (an https:// link ending in an http:// one) takes
// them in: only the outer link is returned, with its whole text in its
// entry.
std::vector<LinkSpan> ProtectLinks(std::string_view text);

} // namespace LinkFinder
