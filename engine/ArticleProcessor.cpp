#include "engine/ArticleProcessor.h"

#include "engine/ExceptionList.h"
#include "engine/FileIo.h"
#include "engine/HyperlinkTable.h"
#include "engine/MessageSink.h"
#include "engine/TickClock.h"

#include <array>
#include <cstring>
#include <utility>

CArticleProcessor::CArticleProcessor(CSynonymList* synonyms, CExceptionList* ignoreList, IMessageSink* messages)
    : m_pSynonyms(synonyms)
    , m_pIgnoreList(ignoreList)
    , m_pMessages(messages ? messages : StandardErrorMessages())
{
    m_random.Seed(TickClock::Now());
}

int CArticleProcessor::LoadArticle(const std::string& path)
{
    auto content = FileIo::ReadWholeFile(path);
    if (!content || content->empty())
        return 0;
    LoadText(std::move(*content));
    return 1;
}

void CArticleProcessor::LoadText(std::string text)
{
    const auto nul = text.find('\0');
    if (nul != std::string::npos)
        text.resize(nul);
    text = ProtectHyperlinks(text, "http://");
    text = ProtectHyperlinks(text, "https://");
    Tokenize(text);
}

namespace {

bool IsLinkByte(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x21 && byte <= 0x7F && c != '<' && c != ',';
}

} // namespace

// Each link (from prefix up to the first byte that cannot belong to a link)
// goes into the process-wide table and its placeholder takes its place.
std::string CArticleProcessor::ProtectHyperlinks(const std::string& text, const std::string& prefix)
{
    std::string protectedText;
    std::size_t copied = 0;
    for (auto pos = text.find(prefix); pos != std::string::npos; pos = text.find(prefix, copied)) {
        if (g_hyperlinks.IsFull())
            break;
        auto end = pos;
        while (end < text.size() && IsLinkByte(text[end]))
            ++end;
        const int index = g_hyperlinks.Add(text.substr(pos, end - pos));
        protectedText.append(text, copied, pos - copied);
        protectedText += CHyperlinkTable::Placeholder(index);
        copied = end;
    }
    if (copied == 0)
        return text;
    protectedText.append(text, copied, std::string::npos);
    return protectedText;
}

namespace {

constexpr std::array<bool, 256> SEPARATORS = [] {
    std::array<bool, 256> separators{};
    for (const unsigned char c : std::string_view(".!?,:;*()-+/%\"\\| \r"))
        separators[c] = true;
    return separators;
}();

bool IsSeparator(char c)
{
    return SEPARATORS[static_cast<unsigned char>(c)];
}

} // namespace

// A token touches the one before it when no space and no line break stand
// between them; the first token of the text and the first after a line
// break never do.
void CArticleProcessor::Tokenize(const std::string& text)
{
    const std::string_view all(text);
    std::size_t wordStart = 0;
    bool touches = false; // whether the next token touches the last one
    for (std::size_t i = 0; i < all.size(); ++i) {
        const char c = all[i];
        if (!IsSeparator(c))
            continue;
        if (i > wordStart) {
            AppendToken(all.substr(wordStart, i - wordStart), touches);
            touches = true;
        }
        if (c == '\r') {
            ++i; // the LF of CR LF, whatever the byte is
            AppendToken(NEWLINE_TOKEN_TEXT, false);
            touches = false;
        } else if (c == ' ') {
            touches = false;
        } else {
            AppendToken(all.substr(i, 1), touches);
            touches = true;
        }
        wordStart = i + 1;
    }
    if (all.size() > wordStart)
        AppendToken(all.substr(wordStart), touches);
}

void CArticleProcessor::AddToken(std::string_view text)
{
    AppendToken(text, false);
}

void CArticleProcessor::AppendToken(std::string_view text, bool touchesPrevious)
{
    // Also after the text "<newLine>" typed in an article.
    if (m_nTokenCount == 0 || m_tokens[static_cast<std::size_t>(m_nTokenCount) - 1].GetKind() == TOKEN_NEWLINE)
        touchesPrevious = false;
    if (static_cast<std::size_t>(m_nTokenCount) < m_tokens.size())
        m_tokens[static_cast<std::size_t>(m_nTokenCount)].Reset(text, touchesPrevious);
    else
        m_tokens.emplace_back(std::string(text), touchesPrevious);
    const auto kind = m_tokens[static_cast<std::size_t>(m_nTokenCount)].GetKind();
    ++m_nTokenCount;
    const bool spaceBefore = (kind == TOKEN_WORD || kind == TOKEN_SYMBOL) && !touchesPrevious;
    m_nTextLength += static_cast<int>(text.size()) + (spaceBefore ? 1 : 0);
}

void CArticleProcessor::Clear()
{
    m_candidates.clear();
    m_nTokenCount = 0;
    m_nTextLength = 0;
}

CWordToken* CArticleProcessor::GetToken(int i)
{
    return (i >= 0 && i < m_nTokenCount) ? &m_tokens[static_cast<std::size_t>(i)] : nullptr;
}

const CWordToken* CArticleProcessor::GetToken(int i) const
{
    return (i >= 0 && i < m_nTokenCount) ? &m_tokens[static_cast<std::size_t>(i)] : nullptr;
}

void CArticleProcessor::UnignoreToken(int i)
{
    CWordToken* token = GetToken(i);
    if (!token)
        return;
    if (m_pIgnoreList)
        m_pIgnoreList->RemoveWord(token->GetText());
    token->SetIgnored(false);
}
