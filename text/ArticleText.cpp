#include "text/ArticleText.h"

#include "base/FileIo.h"
#include "base/Utf16.h"
#include "text/LinkFinder.h"

#include <array>
#include <utility>

int CArticleText::LoadArticle(const std::string& path)
{
    auto content = FileIo::ReadWholeFile(path);
    if (!content)
        return 0;
    auto text = Utf16::TextOfFile(std::move(*content));
    if (!text || text->empty())
        return 0;
    LoadText(std::move(*text));
    return 1;
}

void CArticleText::LoadText(std::string text)
{
    const std::vector<LinkSpan> links = LinkFinder::ProtectLinks(text);
    Tokenize(text, links);
}

namespace {

constexpr std::size_t LONG_ARTICLE_BYTES = 1024 * 1024;

constexpr std::array<bool, 256> SEPARATORS = [] {
    std::array<bool, 256> separators{};
    for (const unsigned char c : std::string_view(".!?,:;*()-+/%\"\\| \r\n"))
        separators[c] = true;
    return separators;
}();

bool IsSeparator(char c)
{
    return SEPARATORS[static_cast<unsigned char>(c)];
}

// Splits text into its tokens, in order, and hands each to visit(text,
// touchesPrevious, link): link is the entry of a protected link (its text
// then does not matter), or -1. A token touches the one before it when no
// space and no line break stand between them; the first token of the text
// and the first after a line break never do.
template <typename Visit>
void VisitTokens(std::string_view text, const std::vector<LinkSpan>& links, Visit&& visit)
{
    bool touches = false; // whether the next token touches the last one
    // The text between two links, up to end.
    const auto visitPlainText = [&](std::size_t begin, std::size_t end) {
        std::size_t wordStart = begin;
        const auto endWord = [&](std::size_t wordEnd) {
            if (wordEnd > wordStart) {
                visit(text.substr(wordStart, wordEnd - wordStart), touches, -1);
                touches = true;
            }
        };
        for (std::size_t i = begin; i < end; ++i) {
            const char c = text[i];
            if (!IsSeparator(c))
                continue;
            endWord(i);
            if (c == '\r' || c == '\n') {
                // CR LF, a lone CR and a lone LF each end a line.
                if (c == '\r' && i + 1 < end && text[i + 1] == '\n')
                    ++i;
                visit(NEWLINE_TOKEN_TEXT, false, -1);
                touches = false;
            } else if (c == ' ') {
                touches = false;
            } else {
                visit(text.substr(i, 1), touches, -1);
                touches = true;
            }
            wordStart = i + 1;
        }
        endWord(end);
    };
    std::size_t done = 0;
    for (const LinkSpan& link : links) {
        visitPlainText(done, link.begin);
        visit(std::string_view(), touches, link.entry);
        touches = true;
        done = link.end;
    }
    visitPlainText(done, text.size());
}

} // namespace

void CArticleText::Tokenize(std::string_view text, const std::vector<LinkSpan>& links)
{
    // A long article's token list is most of its memory: room for exactly
    // its tokens, counted first, not twice that as the list grows.
    if (text.size() > LONG_ARTICLE_BYTES) {
        std::size_t count = 0;
        VisitTokens(text, links, [&count](std::string_view, bool, int) { ++count; });
        m_tokens.reserve(static_cast<std::size_t>(m_nTokenCount) + count);
    }
    VisitTokens(text, links,
                [this](std::string_view piece, bool touches, int link) { AppendToken(piece, touches, link); });
}

void CArticleText::AddToken(std::string_view text)
{
    AppendToken(text, false, -1);
}

void CArticleText::AppendToken(std::string_view text, bool touchesPrevious, int link)
{
    // Also after the text "<newLine>" typed in an article.
    if (m_nTokenCount == 0 || m_tokens[static_cast<std::size_t>(m_nTokenCount) - 1].GetKind() == TOKEN_NEWLINE)
        touchesPrevious = false;
    const auto slot = static_cast<std::size_t>(m_nTokenCount);
    if (slot == m_tokens.size())
        m_tokens.emplace_back(std::string_view());
    CWordToken& token = m_tokens[slot];
    if (link >= 0)
        token.ResetToLink(link, touchesPrevious);
    else
        token.Reset(text, touchesPrevious);
    ++m_nTokenCount;
    const bool spaceBefore = (token.GetKind() == TOKEN_WORD || token.GetKind() == TOKEN_SYMBOL) && !touchesPrevious;
    m_nTextLength += static_cast<std::int64_t>(token.GetText().size()) + (spaceBefore ? 1 : 0);
}

void CArticleText::Clear()
{
    m_nTokenCount = 0;
    m_nTextLength = 0;
}

std::string CArticleText::JoinedText(int first, int count) const
{
    std::string joined;
    for (int i = first; i < first + count; ++i) {
        const CWordToken* token = GetToken(i);
        if (!token || token->GetText().empty())
            continue;
        if (!joined.empty())
            joined += ' ';
        joined += token->GetText();
    }
    return joined;
}
