/*
 * Finds the article's replacement candidates and makes the replacements. BuildCandidates walks the
 * tokens once: it marks each plain word, tries multi-word phrases through MatchPhrase, collects
 * synonym groups, then measures the style and resets the choices. Replacement draws candidates
 * without repeats from the changeable pool, writes in a fitting member and keeps a preceding
 * indefinite article in agreement. For plain input, ProcessText builds the copies on one
 * tokenisation, each copy on top of the last. For spintax input, ProcessSpintaxText expands and
 * tokenises afresh for each copy. m_lastFailure records why a 0 was returned.
 */
#include "engine/ArticleProcessor.h"

#include "base/FileIo.h"
#include "base/TextUtil.h"
#include "base/Utf16.h"
#include "base/WordIndex.h"
#include "fit/FitCheck.h"
#include "synonyms/SynonymList.h"
#include "text/ExceptionList.h"
#include "text/ArticleStyle.h"
#include "text/IndefiniteArticle.h"
#include "text/SpintaxText.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace {

bool IsPlainWord(const CWordToken& token)
{
    return token.GetKind() == TOKEN_WORD && !token.IsLink();
}

// Appends the token's text, lower-cased, to out.
void AppendLowered(const CWordToken& token, std::string& out)
{
    const std::size_t start = out.size();
    out.append(token.GetText());
    // Only the appended part is lowered, one byte at a time with ASCII rules; what out held before
    // is untouched.
    for (std::size_t i = start; i < out.size(); ++i)
        out[i] = ToLowerAscii(out[i]);
}

} // namespace

void CArticleProcessor::MarkWord(int i, const CWordToken* before, std::string& lowered, std::uint32_t& hash)
{
    CWordToken& token = *GetToken(i);
    // Every word starts as a one-token phrase; MatchPhrase sets the length and the tail flag
    // afterwards.
    token.SetPhraseTokens(1);
    token.SetPhraseTail(false);
    token.SetCapitalisedInSentence(IsCapitalisedInSentence(token, before));
    token.SetJoined(IsJoinedAt(i));
    // Both lists look the word up lower-cased: lower and hash it once.
    lowered.clear();
    AppendLowered(token, lowered);
    // lowered and hash are out-parameters that the caller reuses for its own list lookups.
    hash = CWordIndex::Hash(lowered);
    if (m_pIgnoreList)
        m_pIgnoreList->MarkToken(token, lowered, hash);
}

int CArticleProcessor::MatchPhrase(int first, int longest)
{
    const std::span<CWordToken> tokens = MutableTokens();
    // The words that follow one another, separated by spaces only.
    int available = 1;
    // available counts the first word itself, so it starts at 1.
    while (available < longest && first + available < static_cast<int>(tokens.size())) {
        const CWordToken& next = tokens[static_cast<std::size_t>(first + available)];
        // A non-word, a link, empty text or a token with no space before it ends the run of words.
        if (!IsPlainWord(next) || next.TouchesPrevious() || next.GetText().empty())
            break;
        ++available;
    }
    if (available < 2)
        return 1;
    // The words joined by spaces, and where the key of each length ends;
    // most first two words begin no phrase, and the search stops there.
    std::string key;
    std::array<std::size_t, 16> ends{};
    // At most 16 words are tried, the number of places in ends.
    available = std::min<int>(available, static_cast<int>(ends.size()));
    for (int k = 0; k < available; ++k) {
        if (k > 0)
            key += ' ';
        AppendLowered(tokens[static_cast<std::size_t>(first + k)], key);
        ends[static_cast<std::size_t>(k)] = key.size();
        // Example: for "new york city" the key grows to "new york city" with ends 3, 8 and 13,
        // unless no known phrase starts with "new york".
        if (k == 1 && !m_pSynonyms->StartsPhrase(key, CWordIndex::Hash(key)))
            return 1;
    }
    // The longest length is tried first, so the longest known phrase wins.
    for (int length = available; length >= 2; --length) {
        const std::string_view phrase(key.data(), ends[static_cast<std::size_t>(length) - 1]);
        const std::uint32_t hash = CWordIndex::Hash(phrase);
        if (!m_pSynonyms->Knows(phrase, hash))
            continue;
        CWordToken& head = tokens[static_cast<std::size_t>(first)];
        m_pSynonyms->CollectGroups(head, phrase, hash);
        head.SetPhraseTokens(length);
        std::string tailLowered;
        std::uint32_t tailHash = 0;
        for (int k = 1; k < length; ++k) {
            // Tail words are marked like other words so their ignored, capitalised and joined
            // flags can be merged into the head; their own groups are dropped.
            MarkWord(first + k, &tokens[static_cast<std::size_t>(first + k - 1)], tailLowered, tailHash);
            CWordToken& tail = tokens[static_cast<std::size_t>(first + k)];
            tail.SetPhraseTail(true);
            tail.ClearGroups();
            // The phrase stays as typed when any of its words must.
            head.SetIgnored(head.IsIgnored() || tail.IsIgnored());
            head.SetCapitalisedInSentence(head.IsCapitalisedInSentence() || tail.IsCapitalisedInSentence());
            head.SetJoined(head.IsJoined() || tail.IsJoined());
        }
        // The caller skips this many tokens.
        return length;
    }
    return 1;
}

int CArticleProcessor::BuildCandidates()
{
    const std::span<CWordToken> tokens = MutableTokens();
    if (tokens.empty())
        return 0;
    // Without a list the longest phrase is 1, so phrase matching never starts.
    const int longest = m_pSynonyms ? m_pSynonyms->GetLongestPhrase() : 1;
    std::string lowered;
    std::uint32_t hash = 0;
    const CWordToken* lastNonSymbol = nullptr;
    for (int i = 0; i < static_cast<int>(tokens.size()); ++i) {
        CWordToken& token = tokens[static_cast<std::size_t>(i)];
        // before is the last non-symbol token before this one, taken before lastNonSymbol moves
        // on.
        const CWordToken* before = lastNonSymbol;
        if (token.GetKind() != TOKEN_SYMBOL)
            lastNonSymbol = &token;
        if (!IsPlainWord(token))
            continue;
        MarkWord(i, before, lowered, hash);
        // A word with no list or empty text gets no groups and is never a candidate.
        if (!m_pSynonyms || token.GetText().empty()) {
            token.ClearGroups();
            continue;
        }
        const int span = longest > 1 && m_pSynonyms->StartsPhrase(lowered, hash) ? MatchPhrase(i, longest) : 1;
        if (span > 1) {
            m_candidates.push_back(i);
            // The loop moves past the phrase's tail, and its last word becomes the token before
            // the next one.
            i += span - 1;
            lastNonSymbol = &tokens[static_cast<std::size_t>(i)];
        } else if (m_pSynonyms->CollectGroups(token, lowered, hash) >= 1) {
            m_candidates.push_back(i);
        }
    }
    m_style = MeasureStyle(*this);
    // The candidates were pushed in token order, so Reset gets them ascending as it requires; all
    // earlier verdicts are dropped.
    m_choices.Reset(*this, m_candidates, m_style);
    return m_candidates.empty() ? 0 : 1;
}

// A word that begins with a capital A-Z while its sentence goes on (the
// nearest token before it that is not a symbol is a word, a comma or a
// semicolon) is a name or part of a title, not a sentence start.
bool CArticleProcessor::IsCapitalisedInSentence(const CWordToken& word, const CWordToken* before)
{
    const std::string_view text = word.GetText();
    // Only A to Z counts as a capital, and an article's first word, with nothing before it, never
    // counts.
    if (text.empty() || text[0] < 'A' || text[0] > 'Z' || !before)
        return false;
    if (before->GetKind() == TOKEN_WORD)
        return true;
    const std::string_view mark = before->GetText();
    // Example: in "Paris, London" the word London counts, but after a full stop it would not.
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
        // Both the mark and the second word must touch the token before them. Example: in "e-mail"
        // both "e" and "mail" are joined.
        return a && mark && b && a->GetKind() == TOKEN_WORD && b->GetKind() == TOKEN_WORD && IsJoiner(*mark) &&
               mark->TouchesPrevious() && b->TouchesPrevious();
    };
    return joinedThrough(i - 2, i - 1, i) || joinedThrough(i, i + 1, i + 2);
}

int CArticleProcessor::ReplacementAttempts(int candidates, int level)
{
    // level x 15 per cent of the candidates, rounded up.
    const std::int64_t scaled = static_cast<std::int64_t>(candidates) * level * 15;
    // Example: 7 candidates at level 3 give 7 x 3 x 15 = 315, and (315 + 99) / 100 = 4 attempts.
    // The product is taken in 64 bits so large counts cannot overflow.
    return static_cast<int>((scaled + 99) / 100);
}

std::string CArticleProcessor::CopyName(const std::string& outputPath, int k, int copies)
{
    if (copies < 2)
        return outputPath;
    // Example: "out.txt" as copy 2 of 3 becomes "out (copy #2).txt". A path under four characters
    // gets " (copy #2)" in front of it.
    const std::size_t cut = outputPath.size() >= 4 ? outputPath.size() - 4 : 0;
    return outputPath.substr(0, cut) + " (copy #" + std::to_string(k) + ")" + outputPath.substr(cut);
}

std::vector<std::size_t> CArticleProcessor::ChangeablePool()
{
    std::vector<std::size_t> pool;
    for (std::size_t k = 0; k < m_candidates.size(); ++k) {
        const CWordToken& token = *GetToken(m_candidates[k]);
        // CanChange may run the fit check, so building the pool judges members as well.
        if (!token.IsIgnored() && !token.IsKeptAsTyped() && m_choices.CanChange(*this, k))
            pool.push_back(k);
    }
    return pool;
}

int CArticleProcessor::GetChangeableCount()
{
    return static_cast<int>(ChangeablePool().size());
}

std::vector<int> CArticleProcessor::GetChangeableWords()
{
    std::vector<int> words;
    for (const std::size_t k : ChangeablePool())
        words.push_back(m_candidates[k]);
    return words;
}

int CArticleProcessor::ReplaceFromPool(std::vector<std::size_t> pool, int attempts)
{
    int replaced = 0;
    // Each draw takes a word out of the pool: no word is drawn twice.
    for (std::size_t left = pool.size(); left > 0 && replaced < attempts; --left) {
        // The drawn place takes the last undrawn entry, so pool[0, left) always holds the undrawn
        // ones. Example: {a, b, c} with drawn 0 takes a and leaves {c, b} to draw from.
        const auto drawn = static_cast<std::size_t>(m_random.RandomIndex(static_cast<int>(left)));
        const std::size_t k = pool[drawn];
        pool[drawn] = pool[left - 1];
        const std::string_view member = m_choices.DrawFitting(*this, k);
        // A candidate whose sentence changed so that nothing fits any more uses up its draw
        // without counting as replaced.
        if (member.empty())
            continue;
        ReplaceWord(m_candidates[k], member);
        ++replaced;
    }
    return replaced;
}

int CArticleProcessor::ReplaceRandomWords(int attempts)
{
    if (!m_pSynonyms || attempts <= 0)
        return 0;
    return ReplaceFromPool(ChangeablePool(), attempts);
}

int CArticleProcessor::ReplaceAtLevel(int level)
{
    if (!m_pSynonyms || level <= 0)
        return 0;
    std::vector<std::size_t> pool = ChangeablePool();
    // Attempts are reckoned from the changeable pool, not from all candidates.
    const int attempts = ReplacementAttempts(static_cast<int>(pool.size()), level);
    return ReplaceFromPool(std::move(pool), attempts);
}

bool CArticleProcessor::MemberFits(int index, std::string_view member) const
{
    // The style check comes first; the fit check then judges the whole phrase from its first
    // token, since index may be a tail.
    if (m_pSynonyms && !SuitsStyle(m_pSynonyms->MarksOf(member), m_style))
        return false;
    const CFitCheck* check = GetFitCheck();
    const int first = PhraseStartOf(index);
    const CWordToken* token = GetToken(first);
    return !check || !token || check->Fits(*this, first, token->GetPhraseTokens(), member);
}

int CArticleProcessor::PhraseStartOf(int index) const
{
    int first = index;
    // Walks back over phrase tails to the phrase's head, stopping at token 0.
    while (GetToken(first) && GetToken(first)->IsPhraseTail() && first > 0)
        --first;
    return first;
}

void CArticleProcessor::ReplaceWord(int index, std::string_view newText)
{
    CWordToken* token = GetToken(index);
    if (!token)
        return;
    const int phraseTokens = token->GetPhraseTokens();
    if (phraseTokens > 1) {
        // A phrase becomes one token: the new text in its first, its tail emptied.
        if (CWordToken::WithCaseOf(JoinedText(index, phraseTokens), newText) == JoinedText(index, phraseTokens))
            return;
        token->SetTextKeepCase(newText);
        for (int k = 1; k < phraseTokens; ++k) {
            if (CWordToken* tail = GetToken(index + k))
                tail->EmptyAsPhraseTail();
        }
    } else if (!token->SetTextKeepCase(newText)) {
        return;
    }
    // The verdicts of the changed sentence are judged again the next time they are asked for.
    m_choices.Changed(*this, index);
    if (index == 0)
        return;
    CWordToken* article = GetToken(index - 1);
    if (article->GetKind() != TOKEN_WORD || !IndefiniteArticle::IsArticle(article->GetText()))
        return;
    // When the token before is an indefinite article, it takes the form AgreeingWith gives for the
    // new text, if AgreeingWith gives one.
    if (const auto agreeing = IndefiniteArticle::AgreeingWith(article->GetText(), token->GetText()))
        article->SetText(*agreeing);
}

int CArticleProcessor::ProcessFile(const std::string& inputPath, const std::string& outputPath,
                                   const InsertList& inserts, int headerLine, int level, int copies)
{
    auto content = FileIo::ReadWholeFile(inputPath);
    if (!content) {
        // The previous article is cleared, so no tokens from an earlier input remain after a
        // failed read.
        Clear();
        m_lastFailure = Failure::Unreadable;
        return 0;
    }
    return ProcessText(std::move(*content), outputPath, inserts, headerLine, level, copies);
}

int CArticleProcessor::ProcessText(std::string content, const std::string& outputPath, const InsertList& inserts,
                                   int headerLine, int level, int copies)
{
    // The figures are cleared at the start of every input, even one that then fails.
    if (m_pFigures)
        m_pFigures->clear();
    if (!TakeInputText(content))
        return 0;
    // A copy count below 1 is treated as 1.
    if (copies < 1)
        copies = 1;
    if (m_bSpintaxInput)
        return ProcessSpintaxText(content, outputPath, inserts, headerLine, level, copies);
    LoadText(std::move(content));
    if (!BuildCandidates()) {
        m_lastFailure = Failure::NoKnownWord;
        return 0;
    }

    // The baseline is taken after the candidates are built and before any replacement.
    std::optional<CFiguresRecorder> recorder = StartFigures();
    // Copies build on each other: copy k carries the replacements of every
    // earlier copy plus its own.
    for (int k = 1; k <= copies; ++k) {
        // The pool is rebuilt for each copy, so a copy's attempts come from what the earlier
        // copies left changeable.
        ReplaceAtLevel(level);
        // A failed write ends the input with 0; copies written before it stay.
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
    // A null result from Utf16::TextOfFile fails the input as NotUtf16; otherwise content is
    // replaced with the converted text.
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
        // Only the first expansion must have a candidate; a later one without any is still
        // written, just with no replacements.
        if (!BuildCandidates() && k == 1) {
            m_lastFailure = Failure::NoKnownWord;
            return 0;
        }
        if (k == 1)
            recorder = StartFigures();
        else if (recorder)
            recorder->TakeBaseline(*this);
        ReplaceAtLevel(level);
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
    // The recorder is built in place inside the optional, then takes its baseline.
    std::optional<CFiguresRecorder> recorder(std::in_place);
    recorder->TakeBaseline(*this);
    return recorder;
}

int CArticleProcessor::WriteCopy(const std::string& name, const InsertList& inserts, int headerLine,
                                 std::optional<CFiguresRecorder>& recorder)
{
    const int written = WriteOutput(name, inserts, headerLine);
    // Figures are recorded only for copies written or queued.
    if (written && recorder)
        m_pFigures->push_back(recorder->MeasureCopy(*this, name));
    return written;
}

void CArticleProcessor::KeepBaseline()
{
    // Any earlier baseline is replaced.
    m_baseline.emplace();
    m_baseline->TakeBaseline(*this);
}

std::optional<CopyFigures> CArticleProcessor::MeasureAgainstBaseline(const std::string& output) const
{
    // Without a kept baseline there is nothing to measure against.
    if (!m_baseline)
        return std::nullopt;
    return m_baseline->MeasureEdit(*this, output);
}
