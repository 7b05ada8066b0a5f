/*
 * Sets and resets a token's text, kind, capital and synonym groups.
 */
#include "engine/WordToken.h"

#include "engine/TextUtil.h"

#include <algorithm>
#include <utility>

CWordToken::CWordToken(std::string text, bool touchesPrevious)
    : m_strText(std::move(text))
    , m_nKind(KindOf(m_strText))
    , m_bTouchesPrevious(touchesPrevious)
{
}

void CWordToken::Reset(std::string_view text, bool touchesPrevious)
{
    // Unlike SetText, Reset recomputes the kind. It also clears the rect, the groups, the head
    // group and the ignored and capitalised flags.
    m_rect = {};
    m_strText.assign(text);
    m_nKind = KindOf(m_strText);
    m_nHeadGroup = -1;
    m_groups.clear();
    m_bIgnored = false;
    m_bTouchesPrevious = touchesPrevious;
    m_bCapitalisedInSentence = false;
}

TokenKind CWordToken::KindOf(const std::string& text)
{
    // Only a one-character text can be punctuation or a symbol, so "..." or "--" is a word.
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
    if (text.size() == std::string_view(NEWLINE_TOKEN_TEXT).size() && text == NEWLINE_TOKEN_TEXT)
        return TOKEN_NEWLINE;
    return TOKEN_WORD;
}

void CWordToken::SetTextKeepCase(const std::string& newText)
{
    // Only A-Z counts. A lowercase old text leaves the new text's case unchanged, and an empty new
    // text stays empty.
    const bool capitalised = !m_strText.empty() && m_strText[0] >= 'A' && m_strText[0] <= 'Z';
    m_strText = newText;
    if (capitalised && !m_strText.empty())
        m_strText[0] = ToUpperAscii(m_strText[0]);
}

void CWordToken::AddGroup(int group)
{
    // Adding the same group twice keeps a single entry.
    if (std::find(m_groups.begin(), m_groups.end(), group) == m_groups.end())
        m_groups.push_back(group);
}

void CWordToken::ClearGroups()
{
    m_groups.clear();
    // Resetting the head group too makes HasSynonyms return false afterwards.
    m_nHeadGroup = -1;
}
