#include "engine/ArticleProcessor.h"

#include "base/FileIo.h"
#include "base/TextUtil.h"
#include "base/Utf16.h"
#include "base/WordIndex.h"
#include "synonyms/SynonymList.h"
#include "text/ExceptionList.h"
#include "text/IndefiniteArticle.h"
#include "text/SpintaxText.h"

#include <cstdint>
#include <optional>
#include <utility>

int CArticleProcessor::BuildCandidates()
{
    const std::span<CWordToken> tokens = MutableTokens();
    if (tokens.empty())
        return 0;
    std::string lowered;
    const CWordToken* lastNonSymbol = nullptr;
    for (int i = 0; i < static_cast<int>(tokens.size()); ++i) {
        CWordToken& token = tokens[static_cast<std::size_t>(i)];
        const CWordToken* before = lastNonSymbol;
        if (token.GetKind() != TOKEN_SYMBOL)
            lastNonSymbol = &token;
        if (token.GetKind() != TOKEN_WORD || token.IsLink())
            continue;
        token.SetCapitalisedInSentence(IsCapitalisedInSentence(token, before));
        token.SetJoined(IsJoinedAt(i));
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
    const std::string_view text = word.GetText();
    if (text.empty() || text[0] < 'A' || text[0] > 'Z' || !before)
        return false;
    if (before->GetKind() == TOKEN_WORD)
        return true;
    const std::string_view mark = before->GetText();
    return before->GetKind() == TOKEN_PUNCT && (mark == "," || mark == ";");
}

namespace {

bool IsJoiner(const CWordToken& token)
{
    const std::string_view text = token.GetText();
    return (token.GetKind() == TOKEN_SYMBOL || token.GetKind() == TOKEN_PUNCT) && text.size() == 1 &&
           (text[0] == '-' || text[0] == '/' || text[0] == '\\' || text[0] == '.');
}

} // namespace

// A word is joined when a hyphen, slash, backslash or full stop stands
// between it and another word on either side, touching both.
bool CArticleProcessor::IsJoinedAt(int i) const
{
    const auto joinedThrough = [this](int first, int joiner, int second) {
        const CWordToken* a = GetToken(first);
        const CWordToken* mark = GetToken(joiner);
        const CWordToken* b = GetToken(second);
        return a && mark && b && a->GetKind() == TOKEN_WORD && b->GetKind() == TOKEN_WORD && IsJoiner(*mark) &&
               mark->TouchesPrevious() && b->TouchesPrevious();
    };
    return joinedThrough(i - 2, i - 1, i) || joinedThrough(i, i + 1, i + 2);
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
        const CWordToken& token = *GetToken(index);
        if (token.IsIgnored() || token.IsKeptAsTyped())
            continue;
        ReplaceWord(index, m_pSynonyms->PickSynonym(token));
    }
}

void CArticleProcessor::ReplaceWord(int index, std::string_view newText)
{
    CWordToken* token = GetToken(index);
    if (!token || !token->SetTextKeepCase(newText) || index == 0)
        return;
    CWordToken* article = GetToken(index - 1);
    if (article->GetKind() != TOKEN_WORD || !IndefiniteArticle::IsArticle(article->GetText()))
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
        m_lastFailure = Failure::Unreadable;
        return 0;
    }
    return ProcessText(std::move(*content), outputPath, inserts, headerLine, level, copies);
}

int CArticleProcessor::ProcessText(std::string content, const std::string& outputPath, const InsertList& inserts,
                                   int headerLine, int level, int copies)
{
    if (m_pFigures)
        m_pFigures->clear();
    if (!TakeInputText(content))
        return 0;
    if (copies < 1)
        copies = 1;
    if (m_bSpintaxInput)
        return ProcessSpintaxText(content, outputPath, inserts, headerLine, level, copies);
    LoadText(std::move(content));
    if (!BuildCandidates()) {
        m_lastFailure = Failure::NoKnownWord;
        return 0;
    }

    const int attempts = ReplacementAttempts(GetCandidateCount(), level);
    std::optional<CFiguresRecorder> recorder = StartFigures();
    // Copies build on each other: copy k carries the replacements of every
    // earlier copy plus its own.
    for (int k = 1; k <= copies; ++k) {
        ReplaceRandomWords(attempts);
        if (!WriteCopy(CopyName(outputPath, k, copies), inserts, headerLine, recorder)) {
            m_lastFailure = Failure::NotWritten;
            return 0;
        }
    }
    return 1;
}

bool CArticleProcessor::TakeInputText(std::string& content)
{
    Clear();
    m_lastFailure = Failure::None;
    auto text = Utf16::TextOfFile(std::move(content));
    if (!text) {
        m_lastFailure = Failure::NotUtf16;
        return false;
    }
    content = std::move(*text);
    if (content.empty()) {
        m_lastFailure = Failure::Empty;
        return false;
    }
    return true;
}

// Every copy starts from an expansion of its own, drawn with the
// processor's generator, and gets replacements of its own. Whether the
// article has a replaceable word is judged on the first expansion.
int CArticleProcessor::ProcessSpintaxText(const std::string& content, const std::string& outputPath,
                                          const InsertList& inserts, int headerLine, int level, int copies)
{
    const CSpintaxText spintax(content);
    std::optional<CFiguresRecorder> recorder;
    for (int k = 1; k <= copies; ++k) {
        Clear();
        LoadText(spintax.Expand(m_random));
        if (!BuildCandidates() && k == 1) {
            m_lastFailure = Failure::NoKnownWord;
            return 0;
        }
        if (k == 1)
            recorder = StartFigures();
        else if (recorder)
            recorder->TakeBaseline(*this);
        ReplaceRandomWords(ReplacementAttempts(GetCandidateCount(), level));
        if (!WriteCopy(CopyName(outputPath, k, copies), inserts, headerLine, recorder)) {
            m_lastFailure = Failure::NotWritten;
            return 0;
        }
    }
    return 1;
}

std::optional<CFiguresRecorder> CArticleProcessor::StartFigures() const
{
    if (!m_pFigures)
        return std::nullopt;
    std::optional<CFiguresRecorder> recorder(std::in_place);
    recorder->TakeBaseline(*this);
    return recorder;
}

int CArticleProcessor::WriteCopy(const std::string& name, const InsertList& inserts, int headerLine,
                                 std::optional<CFiguresRecorder>& recorder)
{
    const int written = WriteOutput(name, inserts, headerLine);
    if (written && recorder)
        m_pFigures->push_back(recorder->MeasureCopy(*this, name));
    return written;
}

void CArticleProcessor::KeepBaseline()
{
    m_baseline.emplace();
    m_baseline->TakeBaseline(*this);
}

std::optional<CopyFigures> CArticleProcessor::MeasureAgainstBaseline(const std::string& output) const
{
    if (!m_baseline)
        return std::nullopt;
    return m_baseline->MeasureEdit(*this, output);
}
