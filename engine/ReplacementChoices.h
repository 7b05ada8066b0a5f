#pragma once

#include "text/ArticleStyle.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CArticleText;
class CFitCheck;
class CSynonymList;

// What each replaceable word of an article may become: the members of its
// group other than the word as it stands, and of those the ones that fit
// their sentence (every one when there is no fit check). A member is judged
// when first asked about and the verdict kept until a word of the same
// sentence changes, so copies that build on each other reuse the verdicts.
class CReplacementChoices
{
public:
    explicit CReplacementChoices(CSynonymList* synonyms);

    // Not owned; null: every member fits.
    void SetFitCheck(const CFitCheck* check) { m_pFitCheck = check; }
    const CFitCheck* GetFitCheck() const { return m_pFitCheck; }

    // Forgets every verdict: the article's candidates (first tokens of its
    // replaceable words and phrases, ascending) are these now, their groups
    // as the list holds them now. A member whose register or variety marks
    // do not suit the article's style never fits.
    void Reset(const CArticleText& article, const std::vector<int>& candidates, const ArticleStyle& style);

    // Whether candidate k (its place among the candidates) has a member
    // that fits; judges members only until one does.
    bool CanChange(const CArticleText& article, std::size_t k);
    // One of the members of candidate k that fit, drawn with its group's
    // generator; empty when none does. Valid until the list changes.
    std::string_view DrawFitting(const CArticleText& article, std::size_t k);

    // The word at token changed: the verdicts it may have changed are given
    // again when next asked for.
    void Changed(const CArticleText& article, int token);

private:
    enum Verdict : std::int8_t { NOT_JUDGED, DOES_NOT_FIT, FITS, ITSELF };
    // A candidate's group's members, and where their verdicts start.
    struct Slot
    {
        const std::vector<std::string>* members = nullptr;
        std::uint32_t first = 0;
        bool known = false; // the verdicts are for the text as it stands
    };

    // Marks the member that is the word as it stands, and forgets the
    // others' verdicts, unless they are known.
    void Prepare(const CArticleText& article, std::size_t k);
    bool Fits(const CArticleText& article, std::size_t k, std::size_t member);

    CSynonymList* m_pSynonyms;
    const CFitCheck* m_pFitCheck = nullptr;
    std::vector<int> m_candidates;
    std::vector<Slot> m_slots;
    std::vector<Verdict> m_verdicts; // all candidates' members, one after another
    std::string m_strPhrase;        // scratch: a phrase as it stands
    ArticleStyle m_style;
};
