#include "engine/ReplacementChoices.h"

#include "fit/FitCheck.h"
#include "synonyms/SynonymList.h"
#include "text/ArticleText.h"

#include <algorithm>

namespace {

bool IsSentenceWord(const CWordToken* token)
{
    return token && token->GetKind() == TOKEN_WORD && !token->IsLink();
}

} // namespace

CReplacementChoices::CReplacementChoices(const CSynonymList* synonyms)
    : m_pSynonyms(synonyms)
{
}

void CReplacementChoices::Reset(const std::vector<int>& candidates)
{
    m_candidates = candidates;
    m_choices.assign(candidates.size(), Choices());
}

CReplacementChoices::Choices& CReplacementChoices::Prepared(const CArticleText& article, std::size_t k)
{
    Choices& choices = m_choices[k];
    if (!choices.known) {
        const int first = m_candidates[k];
        const CWordToken& token = *article.GetToken(first);
        choices.others = m_pSynonyms ? m_pSynonyms->OtherMembers(token, article.JoinedText(first, token.GetPhraseTokens()))
                                     : std::vector<std::string_view>{};
        choices.verdicts.assign(choices.others.size(), m_pFitCheck ? NOT_JUDGED : FITS);
        choices.known = true;
    }
    return choices;
}

bool CReplacementChoices::Fits(const CArticleText& article, std::size_t k, std::size_t member)
{
    Choices& choices = m_choices[k];
    if (choices.verdicts[member] == NOT_JUDGED) {
        const int first = m_candidates[k];
        const bool fits = m_pFitCheck->Fits(article, first, article.GetToken(first)->GetPhraseTokens(),
                                            choices.others[member]);
        choices.verdicts[member] = fits ? FITS : DOES_NOT_FIT;
    }
    return choices.verdicts[member] == FITS;
}

bool CReplacementChoices::CanChange(const CArticleText& article, std::size_t k)
{
    const Choices& choices = Prepared(article, k);
    for (std::size_t member = 0; member < choices.others.size(); ++member) {
        if (Fits(article, k, member))
            return true;
    }
    return false;
}

std::vector<std::string_view> CReplacementChoices::Fitting(const CArticleText& article, std::size_t k)
{
    const Choices& choices = Prepared(article, k);
    std::vector<std::string_view> fitting;
    for (std::size_t member = 0; member < choices.others.size(); ++member) {
        if (Fits(article, k, member))
            fitting.push_back(choices.others[member]);
    }
    return fitting;
}

void CReplacementChoices::Changed(const CArticleText& article, int token)
{
    // The fit check looks no further than the sentence: every candidate in
    // it is judged afresh, the changed word itself too (its others differ now).
    int first = token;
    while (IsSentenceWord(article.GetToken(first - 1)))
        --first;
    int end = token + 1;
    while (IsSentenceWord(article.GetToken(end)))
        ++end;
    const auto from = std::lower_bound(m_candidates.begin(), m_candidates.end(), first);
    const auto to = std::lower_bound(from, m_candidates.end(), end);
    for (auto it = from; it != to; ++it)
        m_choices[static_cast<std::size_t>(it - m_candidates.begin())].known = false;
}
