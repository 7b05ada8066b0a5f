#include "fit/FitCheck.h"

#include "base/TextUtil.h"
#include "fit/LanguageModel.h"
#include "text/ArticleText.h"
#include "text/IndefiniteArticle.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// The right single quotation mark that word processors put for an
// apostrophe, in UTF-8; the model spells apostrophes "'".
constexpr std::string_view CURLY_APOSTROPHE = "\xE2\x80\x99";
// The longest word the model is asked about; longer ones are unknown.
constexpr std::size_t LONGEST_WORD = 64;

// A few of the model's word numbers, kept in place: the check runs for
// every member of every candidate word, and allocates nothing.
class CWordIds
{
public:
    static constexpr std::size_t CAPACITY = 48;

    // False when full: a window that long is not judged.
    bool Push(int id)
    {
        if (m_size == CAPACITY)
            return false;
        m_ids[m_size++] = id;
        return true;
    }
    bool Append(const CWordIds& other)
    {
        for (std::size_t k = 0; k < other.m_size; ++k) {
            if (!Push(other.m_ids[k]))
                return false;
        }
        return true;
    }
    void Reverse() { std::reverse(m_ids.begin(), m_ids.begin() + static_cast<std::ptrdiff_t>(m_size)); }
    void Truncate(std::size_t size) { m_size = std::min(m_size, size); }
    std::size_t Size() const { return m_size; }
    int operator[](std::size_t k) const { return m_ids[k]; }
    int Back() const { return m_ids[m_size - 1]; }

private:
    std::array<int, CAPACITY> m_ids{};
    std::size_t m_size = 0;
};

bool IsSentenceWord(const CWordToken& token)
{
    return token.GetKind() == TOKEN_WORD && !token.IsLink();
}

// The model's number for a word as typed: lower-cased, with curly
// apostrophes made straight.
int WordIdOf(const ILanguageModel& model, std::string_view word)
{
    std::array<char, LONGEST_WORD> spelled;
    std::size_t length = 0;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (length == spelled.size())
            return ILanguageModel::UNKNOWN_WORD;
        if (word.substr(i, CURLY_APOSTROPHE.size()) == CURLY_APOSTROPHE) {
            spelled[length++] = '\'';
            i += CURLY_APOSTROPHE.size() - 1;
        } else {
            spelled[length++] = ToLowerAscii(word[i]);
        }
    }
    return model.WordId(std::string_view(spelled.data(), length));
}

// Appends the model's numbers of the words of text (split at spaces: a
// token holds one word, or several when a phrase replaced it, or none when
// it is the rest of a replaced phrase). False when the model does not know
// one of them (its number is pushed all the same) or ids is full.
bool AppendWords(const ILanguageModel& model, std::string_view text, CWordIds& ids)
{
    bool known = true;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos)
            end = text.size();
        if (end > start) {
            const int id = WordIdOf(model, text.substr(start, end - start));
            known = known && id != ILanguageModel::UNKNOWN_WORD;
            if (!ids.Push(id))
                return false;
        }
        start = end + 1;
    }
    return known;
}

// Up to context words before token `before`, oldest first, led by the
// sentence start when the sentence begins within reach. A word the model
// does not know cuts the history short.
CWordIds WordsBefore(const ILanguageModel& model, const CArticleText& article, int before, std::size_t context)
{
    CWordIds nearestFirst;
    bool sentenceStarts = true;
    for (int i = before - 1; i >= 0 && nearestFirst.Size() < context; --i) {
        const CWordToken& token = *article.GetToken(i);
        if (!IsSentenceWord(token))
            break;
        CWordIds words;
        const bool known = AppendWords(model, token.GetText(), words);
        for (std::size_t w = words.Size(); w > 0 && nearestFirst.Size() < context; --w) {
            if (words[w - 1] == ILanguageModel::UNKNOWN_WORD)
                break;
            nearestFirst.Push(words[w - 1]);
        }
        if (!known) {
            sentenceStarts = false;
            break;
        }
    }
    if (sentenceStarts && nearestFirst.Size() < context)
        nearestFirst.Push(model.SentenceStart());
    nearestFirst.Reverse();
    return nearestFirst;
}

// Up to context words from token `from` on, closed by the sentence end when
// the sentence ends within reach; a word the model does not know ends them.
CWordIds WordsAfter(const ILanguageModel& model, const CArticleText& article, int from, std::size_t context)
{
    CWordIds words;
    bool sentenceEnds = true;
    for (int i = from; i < article.GetTokenCount() && words.Size() < context; ++i) {
        const CWordToken& token = *article.GetToken(i);
        if (!IsSentenceWord(token))
            break;
        CWordIds tokenWords;
        AppendWords(model, token.GetText(), tokenWords);
        std::size_t w = 0;
        for (; w < tokenWords.Size() && tokenWords[w] != ILanguageModel::UNKNOWN_WORD; ++w)
            words.Push(tokenWords[w]);
        if (w < tokenWords.Size()) {
            sentenceEnds = false;
            break;
        }
    }
    if (words.Size() > context)
        words.Truncate(context);
    else if (sentenceEnds && words.Size() < context)
        words.Push(model.SentenceEnd());
    return words;
}

// The log10 probability of words[from..] after the words before them.
double Score(const ILanguageModel& model, const CWordIds& words, std::size_t from, std::size_t context)
{
    double total = 0;
    std::array<int, 8> history{};
    for (std::size_t j = from; j < words.Size(); ++j) {
        std::size_t used = 0;
        for (std::size_t k = j; k > 0 && used < context && used < history.size(); --k)
            history[used++] = words[k - 1];
        total += model.Log10Prob(words[j], std::span<const int>(history.data(), used));
    }
    return total;
}

} // namespace

CFitCheck::CFitCheck(const ILanguageModel& model, double margin)
    : m_model(model)
    , m_margin(margin)
{
}

std::optional<double> CFitCheck::Change(const CArticleText& article, int first, int count,
                                        std::string_view replacement) const
{
    if (first < 0 || count < 1 || first + count > article.GetTokenCount())
        return std::nullopt;
    const std::size_t context = static_cast<std::size_t>(std::max(1, m_model.Order() - 1));
    CWordIds withOld;
    CWordIds withNew;

    // An "a"/"an" that would change with the word changes in the sentence too.
    int changedFrom = first;
    std::optional<std::string> agreeing;
    if (first > 0) {
        const CWordToken& before = *article.GetToken(first - 1);
        if (IsSentenceWord(before) && IndefiniteArticle::IsArticle(before.GetText())) {
            agreeing = IndefiniteArticle::AgreeingWith(before.GetText(), replacement);
            if (agreeing && *agreeing != before.GetText())
                changedFrom = first - 1;
            else
                agreeing.reset();
        }
    }

    const CWordIds before = WordsBefore(m_model, article, changedFrom, context);
    withOld.Append(before);
    withNew.Append(before);
    if (agreeing) {
        if (!AppendWords(m_model, article.GetToken(first - 1)->GetText(), withOld) ||
            !AppendWords(m_model, *agreeing, withNew))
            return std::nullopt;
    }
    for (int i = first; i < first + count; ++i) {
        if (!AppendWords(m_model, article.GetToken(i)->GetText(), withOld))
            return std::nullopt;
    }
    if (!AppendWords(m_model, replacement, withNew))
        return std::nullopt;
    const CWordIds after = WordsAfter(m_model, article, first + count, context);
    if (!withOld.Append(after) || !withNew.Append(after))
        return std::nullopt;
    return Score(m_model, withNew, before.Size(), context) - Score(m_model, withOld, before.Size(), context);
}

bool CFitCheck::Fits(const CArticleText& article, int first, int count, std::string_view replacement) const
{
    const std::optional<double> change = Change(article, first, count, replacement);
    return change && *change >= -m_margin;
}
