/*
 * Counts changed words and shingle resemblances of an article's copies against a baseline.
 * TakeBaseline records the position, text and hash of every non-link word token. CountWords walks
 * the same positions in a copy: it reuses the stored hash where the text is unchanged and hashes
 * the new text otherwise. MeasureEdit and MeasureCopy build a shingle set from those hashes. Only
 * MeasureCopy adds it to m_copies, which orders resemblanceToEarlier by measurement.
 */
#include "figures/FiguresRecorder.h"

#include "base/TextUtil.h"
#include "text/ArticleText.h"

namespace {

// Byte for byte; words are short, and a loop beats a call to memcmp here.
bool SameText(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

// Equal but for the letter case of the first letter.
bool SameWord(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    if (a.empty())
        return true;
    // Only the first character's case may differ: "Fast" and "fast" match, but "Fast" and "Fist"
    // do not.
    return ToLowerAscii(a[0]) == ToLowerAscii(b[0]) && a.substr(1) == b.substr(1);
}

} // namespace

void CFiguresRecorder::TakeBaseline(const CArticleText& loaded)
{
    m_wordTokens.clear();
    m_loadedWords.clear();
    m_loadedHashes.clear();
    for (int i = 0; i < loaded.GetTokenCount(); ++i) {
        const CWordToken& token = *loaded.GetToken(i);
        if (token.GetKind() != TOKEN_WORD || token.IsLink())
            continue;
        m_wordTokens.push_back(i);
        m_loadedWords.emplace_back(token.GetText());
        CShingleSet::AddWordHashes(token.GetText(), m_loadedHashes);
    }
    // A loaded word token holds no space, so it is one word with one hash.
    m_input = CShingleSet(m_loadedHashes);
}

CopyFigures CFiguresRecorder::CountWords(const CArticleText& article, const std::string& output,
                                         std::vector<std::uint64_t>& wordHashes) const
{
    CopyFigures figures;
    figures.output = output;
    // The word count is the baseline's, not the copy's, because the positions come from the
    // baseline.
    figures.words = static_cast<int>(m_wordTokens.size());
    // A replacement may be a phrase of several words that adds several hashes, hence the spare
    // room.
    wordHashes.reserve(m_loadedHashes.size() + 16);
    for (std::size_t k = 0; k < m_wordTokens.size(); ++k) {
        const CWordToken* token = article.GetToken(m_wordTokens[k]);
        // A missing token counts as changed and adds no hash.
        if (!token) {
            ++figures.changedWords;
            continue;
        }
        const std::string_view text = token->GetText();
        if (SameText(text, m_loadedWords[k])) {
            wordHashes.push_back(m_loadedHashes[k]);
            continue;
        }
        // A change in the first letter's case alone is not counted as a change, but the text is
        // still hashed again.
        if (!SameWord(text, m_loadedWords[k]))
            ++figures.changedWords;
        CShingleSet::AddWordHashes(text, wordHashes);
    }
    return figures;
}

CopyFigures CFiguresRecorder::MeasureEdit(const CArticleText& edited, const std::string& output) const
{
    std::vector<std::uint64_t> wordHashes;
    CopyFigures figures = CountWords(edited, output, wordHashes);
    figures.resemblanceToInput = CShingleSet(wordHashes).Resemblance(m_input);
    return figures;
}

CopyFigures CFiguresRecorder::MeasureCopy(const CArticleText& copy, const std::string& output)
{
    std::vector<std::uint64_t> wordHashes;
    CopyFigures figures = CountWords(copy, output, wordHashes);
    CShingleSet shingles(wordHashes);
    figures.resemblanceToInput = shingles.Resemblance(m_input);
    for (const CShingleSet& earlier : m_copies)
        figures.resemblanceToEarlier.push_back(shingles.Resemblance(earlier));
    m_copies.push_back(std::move(shingles));
    return figures;
}
