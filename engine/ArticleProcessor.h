#pragma once

#include "base/RandomGenerator.h"
#include "engine/ReplacementChoices.h"
#include "figures/CopyFigures.h"
#include "figures/FiguresRecorder.h"
#include "output/InsertList.h"
#include "output/OutputWriter.h"
#include "output/SpintaxWriter.h"
#include "text/ArticleText.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CBackgroundWriter;
class CExceptionList;
class CFitCheck;
class CSynonymList;
class IMessageSink;

// One article with the operations that rewrite it: finding the replaceable
// words, the automatic replacement pass, and writing the copies.
class CArticleProcessor : public CArticleText
{
public:
    // Neither list is owned. Messages for the user go to messages, or to
    // standard error when it is null. The generator is seeded from the tick.
    CArticleProcessor(CSynonymList* synonyms, CExceptionList* ignoreList, IMessageSink* messages = nullptr);
    CArticleProcessor(const CArticleProcessor&) = delete;
    CArticleProcessor& operator=(const CArticleProcessor&) = delete;

    // Empties the article and its candidates.
    void Clear();

    // --- replacement pass -------------------------------------------------

    // Marks ignored words and records the groups of every word, and of every
    // phrase of the list found in the text (words separated by spaces only,
    // the longest first, letter case ignored): the phrase's first token
    // holds them. Appends the first tokens of the words and phrases the list
    // knows to the candidates. Returns 1 when there is one.
    int BuildCandidates();
    int GetCandidateCount() const { return static_cast<int>(m_candidates.size()); }
    int GetCandidate(int i) const { return m_candidates[static_cast<std::size_t>(i)]; }
    // BuildCandidates appends: a caller that looks the words up again and
    // again (the manual editor) empties the candidates first.
    void ClearCandidates() { m_candidates.clear(); }

    // Takes token i's word off the list of keywords to ignore (its first
    // equal entry, compared lower-cased) and clears the token's mark. The
    // word's other tokens keep theirs until the next BuildCandidates.
    void UnignoreToken(int i);
    CExceptionList* GetIgnoreList() const { return m_pIgnoreList; }

    // Rewrites one input at a level 0..5 into copies output files.
    // Returns 0, writing nothing, when the input cannot be loaded or has no
    // replaceable word, and 0 when a copy could not be written: the later
    // copies are then not made. GetLastFailure tells which.
    int ProcessFile(const std::string& inputPath, const std::string& outputPath, const InsertList& inserts,
                    int headerLine, int level, int copies);

    // The same for an input already read: content is the file's bytes
    // (empty for a file that could not be read or is empty). Bytes in
    // UTF-16 after a byte order mark are read as their text, in UTF-8
    // (Utf16::TextOfFile); the outputs are then UTF-8.
    int ProcessText(std::string content, const std::string& outputPath, const InsertList& inserts, int headerLine,
                    int level, int copies);

    // Why the last ProcessFile or ProcessText returned 0 (None after a 1).
    // NotUtf16: a UTF-16 byte order mark followed by bytes that are not.
    enum class Failure { None, Unreadable, NotUtf16, Empty, NoKnownWord, NotWritten };
    Failure GetLastFailure() const { return m_lastFailure; }

    // With figures set, ProcessText fills it with one entry per copy written
    // (words, changed words, resemblances); emptied first, left empty when
    // nothing was written. Not owned; null (the default): nothing is measured.
    void SetFigures(std::vector<CopyFigures>* figures) { m_pFigures = figures; }

    // Remembers the article as it is now (after loading), so that edits
    // made by hand can be measured against it.
    void KeepBaseline();
    // The words changed since KeepBaseline and the resemblance to the
    // article then, for the output name given; none without a baseline.
    std::optional<CopyFigures> MeasureAgainstBaseline(const std::string& output) const;

    // When set, ProcessText reads its content as spintax ("{a|b}"
    // alternatives) and rewrites every copy from an expansion of its own.
    void SetSpintaxInput(bool spintax) { m_bSpintaxInput = spintax; }

    // With a fit check (not owned; null, the default: none), a word is
    // replaced only by members that fit its sentence as it stands.
    void SetFitCheck(const CFitCheck* check) { m_choices.SetFitCheck(check); }
    const CFitCheck* GetFitCheck() const { return m_choices.GetFitCheck(); }

    // The candidates that can change now: not ignored, not kept as typed,
    // with a member other than the word itself that fits. Their count is
    // what a level's share is taken of.
    int GetChangeableCount();
    // The first tokens of those words, ascending.
    std::vector<int> GetChangeableWords();
    // Replaces up to `attempts` words, drawn without repeats among those
    // that can change, each by a member other than itself that fits (drawn
    // with its group's generator), keeping its capital. A drawn word that
    // an earlier replacement of the same call left nothing to fit is passed
    // over and another drawn. Returns the number of words replaced.
    int ReplaceRandomWords(int attempts);
    // The same for a level 0..5: ReplacementAttempts of the words that can
    // change now.
    int ReplaceAtLevel(int level);
    // Whether member would fit in the sentence of the word or phrase at
    // token index (always, without a fit check).
    // A member marked for another register or variety than the article's
    // never fits.
    bool MemberFits(int index, std::string_view member) const;
    // The article's register and variety, as BuildCandidates measured them.
    const ArticleStyle& GetStyle() const { return m_style; }
    // The first token of the phrase that token index belongs to; index
    // itself for a word.
    int PhraseStartOf(int index) const;

    // Replaces token index's text, keeping its capital; a phrase's tail is
    // emptied. When that changed the text and the token before is the
    // article "a" or "an", the article is made to agree with the new text.
    void ReplaceWord(int index, std::string_view newText);

    // Replacement attempts per copy: level x 15 per cent of the candidates,
    // rounded up.
    static int ReplacementAttempts(int candidates, int level);
    // The name of copy k: outputPath itself for a single copy, otherwise
    // "name (copy #k).ext" with the last four characters kept as the ending.
    static std::string CopyName(const std::string& outputPath, int k, int copies);

    // --- output writer ----------------------------------------------------

    using OutputMode = ::OutputMode;
    static OutputMode ModeOf(const std::string& fileName) { return OutputModeOf(fileName); }

    // The output text: tokens rejoined, inserts placed, links put back.
    std::string ComposeOutput(const InsertList& inserts, int headerLine, OutputMode mode) const;
    // Writes the composed output to fileName. Returns 1 on success; a failure
    // is reported to the message sink and returns 0.
    int WriteOutput(const std::string& fileName, const InsertList& inserts, int headerLine);

    // Sends the messages for the user to messages (not null, not owned)
    // from now on; returns where they went before.
    IMessageSink* SetMessageSink(IMessageSink* messages) { return std::exchange(m_pMessages, messages); }

    // --- spintax -------------------------------------------------------------

    // The article as text output, but every word the automatic pass may
    // replace (a candidate, not ignored, not kept as typed)
    // written as "{word|synonym|...}": the word as typed first, then every
    // other member of its groups once, with the word's capital. An article
    // "a"/"an" before it that would not agree with every member goes into
    // the alternatives ("{a big|an enormous}"). Everything else, links and
    // inserts too, is escaped, so that the first alternatives give the text
    // output exactly.
    std::string ComposeSpintax(const InsertList& inserts, int headerLine) const;
    // Writes ComposeSpintax's text to fileName, as WriteOutput writes.
    int WriteSpintax(const std::string& fileName, const InsertList& inserts, int headerLine);
    // Loads content (expanded once first when the input is spintax), finds
    // the candidates and writes the spintax to outputPath. Returns 0,
    // writing nothing, when there is no replaceable word.
    int ProcessTextToSpintax(std::string content, const std::string& outputPath, const InsertList& inserts,
                             int headerLine);
    // The same for an input file; 0 also when it cannot be read.
    int ProcessFileToSpintax(const std::string& inputPath, const std::string& outputPath, const InsertList& inserts,
                             int headerLine);

    // With a background writer, WriteOutput hands the composed text over
    // and returns 1 at once; a failed write is then reported by the writer.
    // Not owned; null (the default) writes before WriteOutput returns.
    void SetBackgroundWriter(CBackgroundWriter* writer) { m_pBackgroundWriter = writer; }

    CRandomGenerator& Random() { return m_random; }

private:
    static bool IsCapitalisedInSentence(const CWordToken& word, const CWordToken* before);
    bool IsJoinedAt(int i) const;
    // Marks word token i as capitalised in its sentence, joined or ignored
    // (before: the nearest token before it that is not a symbol), forgets a
    // phrase found there before, and gives its text lower-cased and hashed.
    void MarkWord(int i, const CWordToken* before, std::string& lowered, std::uint32_t& hash);
    // The tokens from `first` on that form the longest phrase of the list
    // (2 or more), its groups recorded on the first; 1 when none does.
    int MatchPhrase(int first, int longest);
    // The candidates that can change now, by their place among the candidates.
    std::vector<std::size_t> ChangeablePool();
    int ReplaceFromPool(std::vector<std::size_t> pool, int attempts);
    // What every token may read for ComposeSpintax: nothing for a token the
    // pass may not replace; for one it may, the word or phrase as typed, then
    // the other members of its groups that fit.
    std::vector<SpintaxChoice> SpintaxChoices() const;
    std::vector<std::string> Alternatives(int index) const;
    bool IsReplaceable(const CWordToken& token) const;
    // Shows the writer's message when there are no tokens to write.
    bool CheckTokensToWrite();
    // Writes composed text to fileName, directly or through the background
    // writer; a failure goes to the message sink and returns 0.
    int WriteComposed(const std::string& fileName, std::string composed);
    int ProcessSpintaxText(const std::string& content, const std::string& outputPath, const InsertList& inserts,
                           int headerLine, int level, int copies);
    // Turns an input's bytes into its text (see ProcessText), after
    // emptying the article; false, with the failure noted, when there is
    // no text to rewrite.
    bool TakeInputText(std::string& content);
    // A recorder with the article as it is now as its baseline, when
    // figures are wanted.
    std::optional<CFiguresRecorder> StartFigures() const;
    // Writes the article as copy name (WriteOutput's result) and, when it
    // was written and recorder is set, measures it.
    int WriteCopy(const std::string& name, const InsertList& inserts, int headerLine,
                   std::optional<CFiguresRecorder>& recorder);

    CRandomGenerator m_random;
    std::vector<int> m_candidates;
    CReplacementChoices m_choices;
    ArticleStyle m_style;
    CSynonymList* m_pSynonyms;
    CExceptionList* m_pIgnoreList;
    IMessageSink* m_pMessages;
    CBackgroundWriter* m_pBackgroundWriter = nullptr;
    std::vector<CopyFigures>* m_pFigures = nullptr;
    bool m_bSpintaxInput = false;
    std::optional<CFiguresRecorder> m_baseline; // see KeepBaseline
    Failure m_lastFailure = Failure::None;
};
