#pragma once

#include "engine/InsertList.h"
#include "engine/RandomGenerator.h"
#include "engine/WordToken.h"

#include <string>
#include <string_view>
#include <vector>

class CBackgroundWriter;
class CExceptionList;
class CSynonymList;
class IMessageSink;

// One article as an ordered list of tokens, with the operations that rewrite
// it: loading and tokenizing (links swapped for placeholders), finding the
// replaceable words, the automatic replacement pass and the output writer.
class CArticleProcessor
{
public:
    // Neither list is owned. Messages for the user go to messages, or to
    // standard error when it is null. The generator is seeded from the tick.
    CArticleProcessor(CSynonymList* synonyms, CExceptionList* ignoreList, IMessageSink* messages = nullptr);
    CArticleProcessor(const CArticleProcessor&) = delete;
    CArticleProcessor& operator=(const CArticleProcessor&) = delete;

    // --- article and tokens ---------------------------------------------

    // Reads and tokenizes a file, appending to the tokens. Returns 0 when the
    // file cannot be read or is empty.
    int LoadArticle(const std::string& path);
    // Tokenizes text (up to its first NUL byte) as LoadArticle does with a
    // file's content, links protected.
    void LoadText(std::string text);
    // Appends a token that does not touch the one before it.
    void AddToken(std::string_view text);
    void Clear();
    int GetTokenCount() const { return m_nTokenCount; }
    int GetTextLength() const { return m_nTextLength; }
    CWordToken* GetToken(int i);
    const CWordToken* GetToken(int i) const;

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
    // replaceable word.
    int ProcessFile(const std::string& inputPath, const std::string& outputPath, const InsertList& inserts,
                    int headerLine, int level, int copies);

    // The same for an input already read: content is the file's bytes
    // (empty for a file that could not be read or is empty).
    int ProcessText(std::string content, const std::string& outputPath, const InsertList& inserts, int headerLine,
                    int level, int copies);

    // Draws attempts candidate positions (with replacement) and replaces
    // each drawn word by a synonym, keeping its capital. A drawn word that
    // is ignored, or capitalised inside a sentence, stays: the attempt is
    // spent.
    void ReplaceRandomWords(int attempts);

    // Replaces token index's text, keeping its capital. When that changed
    // the text and the token before is the article "a" or "an", the article
    // is made to agree with the new text.
    void ReplaceWord(int index, const std::string& newText);

    // Replacement attempts per copy: level x 15 per cent of the candidates,
    // rounded up.
    static int ReplacementAttempts(int candidates, int level);
    // The name of copy k: outputPath itself for a single copy, otherwise
    // "name (copy #k).ext" with the last four characters kept as the ending.
    static std::string CopyName(const std::string& outputPath, int k, int copies);

    // --- output writer ----------------------------------------------------

    enum class OutputMode { Text, Html };
    // HTML for names ending in "htm" or "php", plain text otherwise.
    static OutputMode ModeOf(const std::string& fileName);

    // The output text: tokens rejoined, inserts placed, links put back.
    std::string ComposeOutput(const InsertList& inserts, int headerLine, OutputMode mode) const;
    // Writes the composed output to fileName. Returns 1 on success; a failure
    // is reported to the message sink and returns 0.
    int WriteOutput(const std::string& fileName, const InsertList& inserts, int headerLine);

    // With a background writer, WriteOutput hands the composed text over
    // and returns 1 at once; a failed write is then reported by the writer.
    // Not owned; null (the default) writes before WriteOutput returns.
    void SetBackgroundWriter(CBackgroundWriter* writer) { m_pBackgroundWriter = writer; }

    CRandomGenerator& Random() { return m_random; }

private:
    static bool IsCapitalisedInSentence(const CWordToken& word, const CWordToken* before);
    std::string ProtectHyperlinks(const std::string& text, const std::string& prefix);
    void Tokenize(const std::string& text);
    void AppendToken(std::string_view text, bool touchesPrevious);

    CRandomGenerator m_random;
    // The first m_nTokenCount entries are the article; the rest are kept
    // from earlier articles so that loading the next one reuses them.
    std::vector<CWordToken> m_tokens;
    std::vector<int> m_candidates;
    CSynonymList* m_pSynonyms;
    CExceptionList* m_pIgnoreList;
    IMessageSink* m_pMessages;
    CBackgroundWriter* m_pBackgroundWriter = nullptr;
    int m_nTokenCount = 0;
    int m_nTextLength = 0;
};

// Ends text with a blank line (CR LF CR LF) unless its last byte before any
// trailing spaces is already a line feed; a text of 0 or 1 byte stays as is.
void EnsureParagraphBreak(std::string& text);
