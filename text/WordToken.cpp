/*
 * Builds and changes word tokens. A token's kind comes from its text and stays fixed. Its synonym
 * groups are a number in the shared CGroupSets, and the same 32-bit field holds a link's table
 * entry when the LINK flag is set. Group edits copy the current set out of CGroupSets, change the
 * copy and intern it again.
 */
#include "text/WordToken.h"

#include "base/TextUtil.h"
#include "text/GroupSets.h"
#include "text/HyperlinkTable.h"

#include <algorithm>
#include <vector>

// The build fails if the layout grows past the 24 bytes an article's millions of tokens are sized
// for.
static_assert(sizeof(CWordToken) == 24);

CWordToken::CWordToken(std::string_view text, bool touchesPrevious)
    : m_text(text)
    , m_nKind(KindOf(text))
    , m_nFlags(touchesPrevious ? TOUCHES_PREVIOUS : 0)
{
}

void CWordToken::Reset(std::string_view text, bool touchesPrevious)
{
    m_text.Assign(text);
    m_nKind = KindOf(text);
    // The group field goes back to NONE and the phrase count back to 1, so nothing from the
    // token's earlier text carries over.
    m_nGroupsOrLink = 0;
    m_nFlags = touchesPrevious ? TOUCHES_PREVIOUS : 0;
    m_nPhraseTokens = 1;
}

void CWordToken::ResetToLink(int link, bool touchesPrevious)
{
    // Reset clears the group field first. The link entry then takes that field, and the LINK flag
    // makes GroupSet read it as NONE. The placeholder text makes the kind TOKEN_WORD.
    Reset(CHyperlinkTable::Placeholder(link), touchesPrevious);
    m_nGroupsOrLink = static_cast<std::uint32_t>(link);
    SetFlag(LINK, true);
}

TokenKind CWordToken::KindOf(std::string_view text)
{
    // Only one-byte texts can be punctuation or symbols: "..." and "--" are words.
    if (text.size() == 1) {
        switch (text[0]) {
        case '.': case '!': case '?': case ',': case ':': case ';':
            return TOKEN_PUNCT;
        case '*': case '(': case ')': case '-': case '+': case '/': case '%':
        case '"': case '\\': case '|':
            return TOKEN_SYMBOL;
        default:
            break;
        }
    }
    if (text == NEWLINE_TOKEN_TEXT)
        return TOKEN_NEWLINE;
    return TOKEN_WORD;
}

bool CWordToken::SetTextKeepCase(std::string_view newText)
{
    const std::string_view old = m_text.View();
    // Case passes over only from an upper-case old first letter to a lower-case new one. "Big"
    // then "large" gives "Large" and returns true, while "Big" then "big" counts as unchanged and
    // returns false.
    const bool capitalise = !old.empty() && old[0] >= 'A' && old[0] <= 'Z' && !newText.empty() &&
                            newText[0] >= 'a' && newText[0] <= 'z';
    const bool same = capitalise ? old.size() == newText.size() && old[0] == ToUpperAscii(newText[0]) &&
                                       old.substr(1) == newText.substr(1)
                                 : old == newText;
    if (same)
        return false;
    const char first = capitalise ? ToUpperAscii(newText[0]) : '\0';
    m_text.Assign(newText); // newText may have been a view of the old text
    if (capitalise)
        m_text.SetFirstByte(first);
    return true;
}

void CWordToken::SetGroups(int headGroup, std::span<const int> groups)
{
    // For a link, the field holds its table entry, so groups are never written over it.
    if (!IsLink())
        m_nGroupsOrLink = CGroupSets::Shared().Intern(headGroup, groups);
}

std::string CWordToken::WithCaseOf(std::string_view typed, std::string_view newText)
{
    std::string text(newText);
    // Only the first byte is raised: "Cat" with "dog" gives "Dog", and a lower-case typed word
    // leaves newText as it is.
    if (!typed.empty() && typed[0] >= 'A' && typed[0] <= 'Z' && !text.empty())
        text[0] = ToUpperAscii(text[0]);
    return text;
}

void CWordToken::AddGroup(int group)
{
    const auto current = CGroupSets::Shared().GroupsOf(GroupSet());
    // A group that is already present changes nothing.
    if (std::find(current.begin(), current.end(), group) != current.end())
        return;
    // The span is copied, because Intern in SetGroups can invalidate what GroupsOf returned.
    std::vector<int> groups(current.begin(), current.end());
    groups.push_back(group);
    SetGroups(GetHeadGroup(), groups);
}

void CWordToken::SetHeadGroup(int group)
{
    const auto current = CGroupSets::Shared().GroupsOf(GroupSet());
    // The groups are copied for the same reason. They stay the same, and only the head is
    // replaced.
    const std::vector<int> groups(current.begin(), current.end());
    SetGroups(group, groups);
}
