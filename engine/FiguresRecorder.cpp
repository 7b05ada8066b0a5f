/*
 * Compares rewritten copies of an article with the article as loaded, and with each other.
 * TakeBaseline stores the loaded article's word texts and shingle set. CountWords then compares
 * word tokens by position, and MeasureEdit and MeasureCopy add shingle resemblances. MeasureCopy
 * also appends each copy's shingle set, so the resemblanceToEarlier list of a copy follows the
 * order in which the copies were measured.
 */
#include "engine/FiguresRecorder.h"

#include "engine/ArticleProcessor.h"
#include "engine/TextUtil.h"

namespace {

// A word counts only if it is a word token and not a link placeholder, since placeholders come
// from CHyperlinkTable::Placeholder as HYPERLINK plus zero-padded digits.
bool IsMeasuredWord(const CWordToken& token)
{
    return token.GetKind() == TOKEN_WORD && token.GetText().find("HYPERLINK000") == std::string::npos;
}

// Equal but for the letter case of the first letter.
bool SameWord(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    if (a.empty())
        return true;
    // For example, "The" and "the" match, while "Cat" and "cap" do not.
    return ToLowerAscii(a[0]) == ToLowerAscii(b[0]) && a.compare(1, std::string::npos, b, 1) == 0;
}

} // namespace

void CFiguresRecorder::TakeBaseline(const CArticleProcessor& loaded)
{
    // A second baseline replaces the first word list outright rather than adding to it.
    m_loadedWords.clear();
    for (int i = 0; i < loaded.GetTokenCount(); ++i) {
        const CWordToken& token = *loaded.GetToken(i);
        if (IsMeasuredWord(token))
            m_loadedWords.push_back(token.GetText());
    }
    m_input = CShingleSet(loaded);
}

CopyFigures CFiguresRecorder::CountWords(const CArticleProcessor& edited, const std::string& output) const
{
    CopyFigures figures;
    figures.output = output;
    // Replacing words changes texts only: the word tokens stay in step
    // with the baseline's.
    for (int i = 0; i < edited.GetTokenCount(); ++i) {
        const CWordToken& token = *edited.GetToken(i);
        if (!IsMeasuredWord(token))
            continue;
        // k is this word's position among the measured words, so it lines up with the baseline's
        // word at the same position.
        const auto k = static_cast<std::size_t>(figures.words++);
        // Words beyond the baseline's length count as changed; a difference only in the case of
        // the first letter does not.
        if (k >= m_loadedWords.size() || !SameWord(token.GetText(), m_loadedWords[k]))
            ++figures.changedWords;
    }
    return figures;
}

CopyFigures CFiguresRecorder::MeasureEdit(const CArticleProcessor& edited, const std::string& output) const
{
    CopyFigures figures = CountWords(edited, output);
    figures.resemblanceToInput = CShingleSet(edited).Resemblance(m_input);
    return figures;
}

CopyFigures CFiguresRecorder::MeasureCopy(const CArticleProcessor& copy, const std::string& output)
{
    CopyFigures figures = CountWords(copy, output);
    CShingleSet shingles(copy);
    figures.resemblanceToInput = shingles.Resemblance(m_input);
    for (const CShingleSet& earlier : m_copies)
        figures.resemblanceToEarlier.push_back(shingles.Resemblance(earlier));
    // The set is stored after the comparisons, so a copy is never compared with itself.
    m_copies.push_back(std::move(shingles));
    return figures;
}
