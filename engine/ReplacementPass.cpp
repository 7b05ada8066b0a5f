#include "engine/ArticleProcessor.h"

#include "engine/ExceptionList.h"
#include "engine/FileIo.h"
#include "engine/IndefiniteArticle.h"
#include "engine/TextUtil.h"
#include "engine/WordIndex.h"
#include "synonyms/SynonymList.h"

#include <cstdint>
#include <utility>

int CArticleProcessor::BuildCandidates()
{
    if (m_nTokenCount == 0)
        return 0;
    std::string lowered;
    const CWordToken* lastNonSymbol = nullptr;
    for (int i = 0; i < m_nTokenCount; ++i) {
        CWordToken& token = m_tokens[static_cast<std::size_t>(i)];
        const CWordToken* before = lastNonSymbol;
        if (token.GetKind() != TOKEN_SYMBOL)
            lastNonSymbol = &token;
        if (token.GetKind() != TOKEN_WORD)
            continue;
        token.SetCapitalisedInSentence(IsCapitalisedInSentence(token, before));
        // Both lists look the word up lower-cased: lower and hash it once.
        lowered.assign(token.GetText());
        for (char& c : lowered)
            c = ToLowerAscii(c);
        const std::uint32_t hash = CWordIndex::Hash(lowered);
        if (m_pIgnoreList)
            m_pIgnoreList->MarkToken(token, lowered, hash);
        const int groups = m_pSynonyms ? m_pSynonyms->CollectGroups(token, lowered, hash) : 0;
        if (groups >= 1)
            m_candidates.push_back(i);
    }
    return m_candidates.empty() ? 0 : 1;
}

// A word that begins with a capital A-Z while its sentence goes on (the
// nearest token before it that is not a symbol is a word, a comma or a
// semicolon) is a name or part of a title, not a sentence start.
bool CArticleProcessor::IsCapitalisedInSentence(const CWordToken& word, const CWordToken* before)
{
    const std::string& text = word.GetText();
    if (text.empty() || text[0] < 'A' || text[0] > 'Z' || !before)
        return false;
    if (before->GetKind() == TOKEN_WORD)
        return true;
    const std::string& mark = before->GetText();
    return before->GetKind() == TOKEN_PUNCT && (mark == "," || mark == ";");
}

int CArticleProcessor::ReplacementAttempts(int candidates, int level)
{
    // level x 15 per cent of the candidates, rounded up.
    const std::int64_t scaled = static_cast<std::int64_t>(candidates) * level * 15;
    return static_cast<int>((scaled + 99) / 100);
}

std::string CArticleProcessor::CopyName(const std::string& outputPath, int k, int copies)
{
    if (copies < 2)
        return outputPath;
    const std::size_t cut = outputPath.size() >= 4 ? outputPath.size() - 4 : 0;
    return outputPath.substr(0, cut) + " (copy #" + std::to_string(k) + ")" + outputPath.substr(cut);
}

void CArticleProcessor::ReplaceRandomWords(int attempts)
{
    const int candidates = GetCandidateCount();
    if (candidates == 0 || !m_pSynonyms)
        return;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const int drawn = m_random.RandomIndex(candidates);
        const int index = m_candidates[static_cast<std::size_t>(drawn)];
        const CWordToken& token = m_tokens[static_cast<std::size_t>(index)];
        if (token.IsIgnored() || token.IsCapitalisedInSentence())
            continue;
        ReplaceWord(index, m_pSynonyms->PickSynonym(token));
    }
}

void CArticleProcessor::ReplaceWord(int index, const std::string& newText)
{
    CWordToken* token = GetToken(index);
    if (!token)
        return;
    const std::string oldText = token->GetText();
    token->SetTextKeepCase(newText);
    if (token->GetText() == oldText)
        return;
    CWordToken* article = GetToken(index - 1);
    if (!article || article->GetKind() != TOKEN_WORD || !IndefiniteArticle::IsArticle(article->GetText()))
        return;
    if (const auto agreeing = IndefiniteArticle::AgreeingWith(article->GetText(), token->GetText()))
        article->SetText(*agreeing);
}

int CArticleProcessor::ProcessFile(const std::string& inputPath, const std::string& outputPath,
                                   const InsertList& inserts, int headerLine, int level, int copies)
{
    auto content = FileIo::ReadWholeFile(inputPath);
    if (!content) {
        Clear();
        return 0;
    }
    return ProcessText(std::move(*content), outputPath, inserts, headerLine, level, copies);
}

int CArticleProcessor::ProcessText(std::string content, const std::string& outputPath, const InsertList& inserts,
                                   int headerLine, int level, int copies)
{
    Clear();
    if (content.empty())
        return 0;
    LoadText(std::move(content));
    if (!BuildCandidates())
        return 0;

    const int attempts = ReplacementAttempts(GetCandidateCount(), level);
    if (copies < 1)
        copies = 1;
    // Copies build on each other: copy k carries the replacements of every
    // earlier copy plus its own.
    for (int k = 1; k <= copies; ++k) {
        ReplaceRandomWords(attempts);
        WriteOutput(CopyName(outputPath, k, copies), inserts, headerLine);
    }
    return 1;
}
