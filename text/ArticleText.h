#pragma once

#include "text/WordToken.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct LinkSpan;

// One article as an ordered list of tokens: read and split into words,
// punctuation, other symbols and line breaks, each link kept whole in one
// token of its own (its text in the link table).
class CArticleText
{
public:
    // Reads and tokenizes a file, appending to the tokens; a file in UTF-16
    // with a byte order mark is read as its text, in UTF-8. Returns 0 when
    // the file cannot be read, is not the UTF-16 its mark says, or is empty.
    int LoadArticle(const std::string& path);
    // Tokenizes text as LoadArticle does with a file's content, links
    // protected. Every byte counts: a NUL byte is a byte of its word like
    // any other that is not a separator.
    void LoadText(std::string text);
    // Appends a token that does not touch the one before it.
    void AddToken(std::string_view text);
    void Clear();

    int GetTokenCount() const { return m_nTokenCount; }
    // About the length of the rejoined text: every token's text, plus a
    // space before each word or symbol that does not touch the one before.
    std::int64_t GetTextLength() const { return m_nTextLength; }
    // Token i, or null outside the article.
    CWordToken* GetToken(int i)
    {
        return (i >= 0 && i < m_nTokenCount) ? &m_tokens[static_cast<std::size_t>(i)] : nullptr;
    }
    const CWordToken* GetToken(int i) const
    {
        return (i >= 0 && i < m_nTokenCount) ? &m_tokens[static_cast<std::size_t>(i)] : nullptr;
    }
    // The texts of tokens [first, first + count) that are not empty,
    // separated by single spaces: a word or phrase as it stands.
    std::string JoinedText(int first, int count) const;
    // The article's tokens, in order.
    std::span<const CWordToken> Tokens() const { return {m_tokens.data(), static_cast<std::size_t>(m_nTokenCount)}; }

protected:
    std::span<CWordToken> MutableTokens() { return {m_tokens.data(), static_cast<std::size_t>(m_nTokenCount)}; }

private:
    void Tokenize(std::string_view text, const std::vector<LinkSpan>& links);
    // link: the link table entry of a protected link, else -1.
    void AppendToken(std::string_view text, bool touchesPrevious, int link);

    // The first m_nTokenCount entries are the article; the rest are kept
    // from earlier articles so that loading the next one reuses them.
    std::vector<CWordToken> m_tokens;
    int m_nTokenCount = 0;
    std::int64_t m_nTextLength = 0;
};
