#pragma once

#include "base/RandomGenerator.h"
#include "figures/CopyFigures.h"
#include "figures/FiguresRecorder.h"
#include "output/InsertList.h"
#include "output/OutputWriter.h"
#include "text/ArticleText.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CBackgroundWriter;
class CExceptionList;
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

    // Marks ignored words and records every word's groups; appends the
    // replaceable words to the candidates. Returns 1 when there is one.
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

    // Draws attempts candidate positions (with replacement) and replaces
    // each drawn word by a synonym, keeping its capital. A drawn word that
    // is ignored, or capitalised inside a sentence, stays: the attempt is
    // spent.
    void ReplaceRandomWords(int attempts);

    // Replaces token index's text, keeping its capital. When that changed
    // the text and the token before is the article "a" or "an", the article
    // is made to agree with the new text.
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
    // The alternatives of every token for ComposeSpintax: none for a token
    // the pass may not replace; for one it may, the word as typed, then the
    // other members of its groups.
    std::vector<std::vector<std::string>> SpintaxAlternatives() const;
    std::vector<std::string> Alternatives(const CWordToken& word) const;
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
    CSynonymList* m_pSynonyms;
    CExceptionList* m_pIgnoreList;
    IMessageSink* m_pMessages;
    CBackgroundWriter* m_pBackgroundWriter = nullptr;
    std::vector<CopyFigures>* m_pFigures = nullptr;
    bool m_bSpintaxInput = false;
    std::optional<CFiguresRecorder> m_baseline; // see KeepBaseline
    Failure m_lastFailure = Failure::None;
};
