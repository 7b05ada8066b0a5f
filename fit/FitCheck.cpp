#include "fit/FitCheck.h"

#include "base/TextUtil.h"
#include "fit/LanguageModel.h"
#include "text/ArticleText.h"
#include "text/IndefiniteArticle.h"

#include <algorithm>
#include <string>

namespace {

// The right single quotation mark that word processors put for an
// apostrophe, in UTF-8; the model spells apostrophes "'".
constexpr std::string_view CURLY_APOSTROPHE = "\xE2\x80\x99";

std::string ModelSpelling(std::string_view word)
{
    std::string spelled;
    spelled.reserve(word.size());
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (word.substr(i, CURLY_APOSTROPHE.size()) == CURLY_APOSTROPHE) {
            spelled += '\'';
            i += CURLY_APOSTROPHE.size() - 1;
        } else {
            spelled += ToLowerAscii(word[i]);
        }
    }
    return spelled;
}

// The words of a token's text: a word token holds one word, or several
// when a phrase replaced it, or none when it is the rest of a replaced
// phrase.
template <typename Visit>
void ForEachWord(std::string_view text, Visit&& visit)
{
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos)
            end = text.size();
        if (end > start)
            visit(text.substr(start, end - start));
        start = end + 1;
    }
}

bool IsSentenceWord(const CWordToken& token)
{
    return token.GetKind() == TOKEN_WORD && !token.IsLink();
}

} // namespace

CFitCheck::CFitCheck(const ILanguageModel& model, double margin)
    : m_model(model)
    , m_margin(margin)
    , m_nContext(std::max(1, model.Order() - 1))
{
}

bool CFitCheck::AppendWords(std::string_view text, std::vector<int>& ids) const
{
    bool known = true;
    ForEachWord(text, [&](std::string_view word) {
        const int id = m_model.WordId(ModelSpelling(word));
        if (id == ILanguageModel::UNKNOWN_WORD)
            known = false;
        ids.push_back(id);
    });
    return known;
}

std::vector<int> CFitCheck::WordsBefore(const CArticleText& article, int before) const
{
    std::vector<int> nearestFirst;
    bool sentenceStarts = true;
    for (int i = before - 1; i >= 0 && static_cast<int>(nearestFirst.size()) < m_nContext; --i) {
        const CWordToken& token = *article.GetToken(i);
        if (!IsSentenceWord(token))
            break;
        std::vector<int> words;
        const bool known = AppendWords(token.GetText(), words);
        for (auto w = words.rbegin(); w != words.rend() && static_cast<int>(nearestFirst.size()) < m_nContext; ++w) {
            if (*w == ILanguageModel::UNKNOWN_WORD)
                break;
            nearestFirst.push_back(*w);
        }
        if (!known) {
            sentenceStarts = false; // an unknown word cuts the history short
            break;
        }
    }
    if (sentenceStarts && static_cast<int>(nearestFirst.size()) < m_nContext)
        nearestFirst.push_back(m_model.SentenceStart());
    std::reverse(nearestFirst.begin(), nearestFirst.end());
    return nearestFirst;
}

std::vector<int> CFitCheck::WordsAfter(const CArticleText& article, int from) const
{
    std::vector<int> words;
    bool sentenceEnds = true;
    for (int i = from; i < article.GetTokenCount() && static_cast<int>(words.size()) < m_nContext; ++i) {
        const CWordToken& token = *article.GetToken(i);
        if (!IsSentenceWord(token))
            break;
        std::vector<int> tokenWords;
        AppendWords(token.GetText(), tokenWords);
        const auto unknown = std::find(tokenWords.begin(), tokenWords.end(), ILanguageModel::UNKNOWN_WORD);
        words.insert(words.end(), tokenWords.begin(), unknown);
        if (unknown != tokenWords.end()) {
            sentenceEnds = false;
            break;
        }
    }
    if (static_cast<int>(words.size()) > m_nContext)
        words.resize(static_cast<std::size_t>(m_nContext));
    else if (sentenceEnds && static_cast<int>(words.size()) < m_nContext)
        words.push_back(m_model.SentenceEnd());
    return words;
}

double CFitCheck::Score(const std::vector<int>& words, std::size_t from) const
{
    double total = 0;
    std::vector<int> history;
    for (std::size_t j = from; j < words.size(); ++j) {
        history.clear();
        for (std::size_t k = j; k > 0 && static_cast<int>(history.size()) < m_nContext; --k)
            history.push_back(words[k - 1]);
        total += m_model.Log10Prob(words[j], history);
    }
    return total;
}

std::optional<double> CFitCheck::Change(const CArticleText& article, int first, int count,
                                        std::string_view replacement) const
{
    if (first < 0 || count < 1 || first + count > article.GetTokenCount())
        return std::nullopt;
    std::string oldText = article.JoinedText(first, count);
    std::string newText(replacement);

    // An "a"/"an" that would change with the word changes in the sentence too.
    int changedFrom = first;
    if (first > 0) {
        const CWordToken& before = *article.GetToken(first - 1);
        if (IsSentenceWord(before) && IndefiniteArticle::IsArticle(before.GetText())) {
            const auto agreeing = IndefiniteArticle::AgreeingWith(before.GetText(), replacement);
            if (agreeing && *agreeing != before.GetText()) {
                changedFrom = first - 1;
                oldText = std::string(before.GetText()) + " " + oldText;
                newText = *agreeing + " " + newText;
            }
        }
    }

    const std::vector<int> before = WordsBefore(article, changedFrom);
    const std::vector<int> after = WordsAfter(article, first + count);
    std::vector<int> withOld = before;
    std::vector<int> withNew = before;
    if (!AppendWords(oldText, withOld) || !AppendWords(newText, withNew))
        return std::nullopt;
    withOld.insert(withOld.end(), after.begin(), after.end());
    withNew.insert(withNew.end(), after.begin(), after.end());
    return Score(withNew, before.size()) - Score(withOld, before.size());
}

bool CFitCheck::Fits(const CArticleText& article, int first, int count, std::string_view replacement) const
{
    const std::optional<double> change = Change(article, first, count, replacement);
    return change && *change >= -m_margin;
}
