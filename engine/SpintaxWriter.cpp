/*
 * Turns a processed article into spintax text. SpintaxTokens copies the tokens and rewrites each
 * one's text. Links become their escaped typed text, and replaceable words with another choice
 * become a "{...|...}" choice of the typed word and its synonyms. Every other token is escaped as
 * it stands. ProcessTextToSpintax drives a whole run: it clears the processor, loads the text,
 * builds candidates and writes the result. It records in m_lastFailure the step that failed and
 * returns 1 on success or 0 on failure.
 */
#include "engine/ArticleProcessor.h"

#include "engine/FileIo.h"
#include "engine/HyperlinkTable.h"
#include "engine/IndefiniteArticle.h"
#include "engine/SpintaxText.h"
#include "engine/TextUtil.h"
#include "synonyms/SynonymGroup.h"
#include "synonyms/SynonymList.h"

#include <algorithm>
#include <utility>

namespace {

// "{first|second|...}", each alternative escaped.
std::string Choice(const std::vector<std::string>& alternatives)
{
    // An empty list gives "{}". The callers here pass two or more alternatives.
    std::string text = "{";
    for (std::size_t k = 0; k < alternatives.size(); ++k) {
        if (k > 0)
            text += '|';
        CSpintaxText::AppendEscaped(text, alternatives[k]);
    }
    return text + "}";
}

// The article before each alternative, as the automatic pass would make it
// agree; the first alternative (the word as typed) keeps the article typed.
std::vector<std::string> ArticlesFor(std::string_view typedArticle, const std::vector<std::string>& alternatives)
{
    // The result holds one article per alternative, in the same order, so the two are paired by
    // index. Where no agreeing form is found, the typed article stays.
    std::vector<std::string> articles = {std::string(typedArticle)};
    for (std::size_t k = 1; k < alternatives.size(); ++k)
        articles.push_back(IndefiniteArticle::AgreeingWith(typedArticle, alternatives[k]).value_or(std::string(typedArticle)));
    return articles;
}

} // namespace

bool CArticleProcessor::IsReplaceable(const CWordToken& token) const
{
    return token.GetKind() == TOKEN_WORD && token.GetGroupCount() > 0 && !token.IsIgnored() &&
           !token.IsKeptAsTyped();
}

std::vector<std::string> CArticleProcessor::Alternatives(const CWordToken& word) const
{
    const std::string_view typed = word.GetText();
    const std::string lowered = ToLowerAscii(typed);
    std::vector<std::string> alternatives = {std::string(typed)};
    // Without a synonym list only the typed word comes back, so the token is written plainly.
    // Members equal to the typed word apart from ASCII case are skipped. A member found in two
    // groups, or one that casing turns into an existing alternative, is listed once.
    for (int g = 0; m_pSynonyms && g < word.GetGroupCount(); ++g) {
        const CSynonymGroup* group = m_pSynonyms->GetGroup(word.GetGroup(g));
        if (!group)
            continue;
        for (const std::string& member : group->GetMembers()) {
            if (ToLowerAscii(member) == lowered)
                continue;
            std::string cased = CWordToken::WithCaseOf(typed, member);
            if (std::find(alternatives.begin(), alternatives.end(), cased) == alternatives.end())
                alternatives.push_back(std::move(cased));
        }
    }
    return alternatives;
}

std::vector<CWordToken> CArticleProcessor::SpintaxTokens() const
{
    // Only the first m_nTokenCount tokens are used. The checks below read m_tokens, not this copy,
    // so a neighbour that was already rewritten is still judged by its original text and kind.
    std::vector<CWordToken> tokens(m_tokens.begin(), m_tokens.begin() + m_nTokenCount);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const CWordToken& original = m_tokens[i];
        if (original.IsLink()) {
            // The link as typed, escaped: a plain word of the spintax text.
            const int entry = original.GetLink();
            const std::string_view link =
                entry < g_hyperlinks.GetCount() ? std::string_view(g_hyperlinks.Get(entry)) : original.GetText();
            // Reset also clears the copy's groups and sets its kind from the escaped text.
            tokens[i].Reset(CSpintaxText::Escape(link), original.TouchesPrevious());
            continue;
        }
        const std::vector<std::string> alternatives =
            IsReplaceable(original) ? Alternatives(original) : std::vector<std::string>{};
        if (alternatives.size() < 2) {
            tokens[i].SetText(CSpintaxText::Escape(original.GetText()));
            continue;
        }
        const CWordToken* before = i > 0 ? &m_tokens[i - 1] : nullptr;
        // An article that is itself replaceable gets its own choice, so only a fixed article is
        // merged with the word.
        const bool afterArticle = before && before->GetKind() == TOKEN_WORD &&
                                  IndefiniteArticle::IsArticle(before->GetText()) && !IsReplaceable(*before);
        const std::vector<std::string> articles =
            afterArticle ? ArticlesFor(before->GetText(), alternatives) : std::vector<std::string>{};
        // This stays false when the word does not follow an article, since articles is then empty.
        const bool articleVaries =
            std::any_of(articles.begin(), articles.end(), [&](const auto& a) { return a != articles.front(); });
        if (!articleVaries) {
            tokens[i].SetText(Choice(alternatives));
            continue;
        }
        // The article goes into the alternatives; the word's own token is
        // left empty, touching it, so the writer adds nothing for it.
        std::vector<std::string> phrases;
        // Suppose "an apple" has the alternative "pear" and the article agreeing with it is "a".
        // The article token then becomes "{an apple|a pear}". afterArticle implies i > 0, so i - 1
        // is a valid index.
        for (std::size_t k = 0; k < alternatives.size(); ++k)
            phrases.push_back(articles[k] + " " + alternatives[k]);
        tokens[i - 1].SetText(Choice(phrases));
        tokens[i].Reset("", true);
    }
    return tokens;
}

int CArticleProcessor::ProcessFileToSpintax(const std::string& inputPath, const std::string& outputPath,
                                            const InsertList& inserts, int headerLine)
{
    auto content = FileIo::ReadWholeFile(inputPath);
    if (!content) {
        // Clearing here means no article from an earlier call is left in place after a failed
        // read.
        Clear();
        m_lastFailure = Failure::Unreadable;
        return 0;
    }
    return ProcessTextToSpintax(std::move(*content), outputPath, inserts, headerLine);
}

int CArticleProcessor::ProcessTextToSpintax(std::string content, const std::string& outputPath,
                                            const InsertList& inserts, int headerLine)
{
    Clear();
    m_lastFailure = Failure::None;
    if (content.empty()) {
        m_lastFailure = Failure::Empty;
        return 0;
    }
    // Spintax input is expanded with m_random before it is loaded like any other text.
    if (m_bSpintaxInput)
        content = CSpintaxText(content).Expand(m_random);
    LoadText(std::move(content));
    if (!BuildCandidates()) {
        m_lastFailure = Failure::NoKnownWord;
        return 0;
    }
    if (!WriteSpintax(outputPath, inserts, headerLine)) {
        m_lastFailure = Failure::NotWritten;
        return 0;
    }
    return 1;
}
