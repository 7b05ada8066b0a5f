/*
 * Caches, for each candidate, which members of its pick group may replace it. A slot points at the
 * group's members and at where their verdicts start in one flat array. Reset lays out the slots
 * and that array. Prepare, run first by CanChange and DrawFitting, marks the member equal to the
 * current text as ITSELF and rules out empty or style-mismatched members. Fits runs the fit check
 * lazily, one member at a time. Changed clears the known flag of the slots whose sentence changed,
 * so Prepare judges them again on the next call.
 */
#include "engine/ReplacementChoices.h"

#include "base/TextUtil.h"
#include "fit/FitCheck.h"
#include "synonyms/SynonymGroup.h"
#include "synonyms/SynonymList.h"
#include "text/ArticleText.h"

#include <algorithm>

namespace {

bool IsSentenceWord(const CWordToken* token)
{
    return token && token->GetKind() == TOKEN_WORD && !token->IsLink();
}

} // namespace

CReplacementChoices::CReplacementChoices(CSynonymList* synonyms)
    : m_pSynonyms(synonyms)
{
}

void CReplacementChoices::Reset(const CArticleText& article, const std::vector<int>& candidates,
                                const ArticleStyle& style)
{
    m_style = style;
    m_candidates = candidates;
    m_slots.assign(candidates.size(), Slot());
    // Example: three candidates whose groups have 4, no and 3 members get first 0, 4 and 4, and 7
    // verdicts in all.
    std::uint32_t verdicts = 0;
    for (std::size_t k = 0; k < candidates.size(); ++k) {
        // Without a synonym list or a pick group the slot has no members, so it can never change.
        const CSynonymGroup* group = m_pSynonyms ? m_pSynonyms->GetPickGroup(*article.GetToken(candidates[k])) : nullptr;
        m_slots[k].members = group ? &group->GetMembers() : nullptr;
        m_slots[k].first = verdicts;
        verdicts += group ? static_cast<std::uint32_t>(group->GetMemberCount()) : 0;
    }
    m_verdicts.assign(verdicts, NOT_JUDGED);
}

void CReplacementChoices::Prepare(const CArticleText& article, std::size_t k)
{
    Slot& slot = m_slots[k];
    // Known slots keep their verdicts; memberless slots have nothing to judge.
    if (slot.known || !slot.members)
        return;
    const int first = m_candidates[k];
    const CWordToken& token = *article.GetToken(first);
    std::string_view asItStands = token.GetText();
    if (token.GetPhraseTokens() > 1) {
        // A phrase is compared as its joined text, kept in m_strPhrase so the view stays valid
        // through the loop.
        m_strPhrase = article.JoinedText(first, token.GetPhraseTokens());
        asItStands = m_strPhrase;
    }
    const auto& members = *slot.members;
    for (std::size_t m = 0; m < members.size(); ++m) {
        Verdict& verdict = m_verdicts[slot.first + m];
        if (EqualIgnoringCase(members[m], asItStands))
            verdict = ITSELF;
        else if (members[m].empty() || !SuitsStyle(m_pSynonyms->MarksOf(members[m]), m_style))
            verdict = DOES_NOT_FIT; // never nothing, nor a word of another register or variety
        else
            verdict = m_pFitCheck ? NOT_JUDGED : FITS;
    }
    slot.known = true;
}

bool CReplacementChoices::Fits(const CArticleText& article, std::size_t k, std::size_t member)
{
    const Slot& slot = m_slots[k];
    Verdict& verdict = m_verdicts[slot.first + member];
    // Only members left NOT_JUDGED by Prepare reach the check, and Prepare leaves them so only
    // when a fit check is set.
    if (verdict == NOT_JUDGED) {
        const int first = m_candidates[k];
        verdict = m_pFitCheck->Fits(article, first, article.GetToken(first)->GetPhraseTokens(), (*slot.members)[member])
                      ? FITS
                      : DOES_NOT_FIT;
    }
    return verdict == FITS;
}

bool CReplacementChoices::CanChange(const CArticleText& article, std::size_t k)
{
    Prepare(article, k);
    const Slot& slot = m_slots[k];
    // Judging stops at the first member that fits, so the remaining members stay NOT_JUDGED.
    for (std::size_t m = 0; slot.members && m < slot.members->size(); ++m) {
        if (Fits(article, k, m))
            return true;
    }
    return false;
}

std::string_view CReplacementChoices::DrawFitting(const CArticleText& article, std::size_t k)
{
    Prepare(article, k);
    const Slot& slot = m_slots[k];
    int fitting = 0;
    // Every member is judged here, so the verdicts read in the loop below are final.
    for (std::size_t m = 0; slot.members && m < slot.members->size(); ++m)
        fitting += Fits(article, k, m) ? 1 : 0;
    if (fitting == 0)
        return {};
    // The draw counts among fitting members only. Example: with FITS at members 1 and 3, drawn 0
    // gives member 1 and drawn 1 gives member 3.
    int drawn = m_pSynonyms->DrawIndexFor(*article.GetToken(m_candidates[k]), fitting);
    for (std::size_t m = 0;; ++m) {
        if (m_verdicts[slot.first + m] == FITS && drawn-- == 0)
            return (*slot.members)[m];
    }
}

void CReplacementChoices::Changed(const CArticleText& article, int token)
{
    // Without a check only the changed word's own choices differ now (it is
    // no longer among its others). The fit check looks no further than the
    // sentence: every candidate in it is judged afresh, the changed word too.
    int first = token;
    int end = token + 1;
    if (m_pFitCheck) {
        // With a fit check the range widens while the neighbouring tokens are words other than
        // links.
        while (IsSentenceWord(article.GetToken(first - 1)))
            --first;
        while (IsSentenceWord(article.GetToken(end)))
            ++end;
    }
    // The candidates are ascending, so these two searches find exactly those in [first, end).
    const auto from = std::lower_bound(m_candidates.begin(), m_candidates.end(), first);
    const auto to = std::lower_bound(from, m_candidates.end(), end);
    for (auto it = from; it != to; ++it)
        m_slots[static_cast<std::size_t>(it - m_candidates.begin())].known = false;
}
