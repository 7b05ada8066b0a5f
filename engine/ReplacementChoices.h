#pragma once

#include <cstddef>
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
    explicit CReplacementChoices(const CSynonymList* synonyms);

    // Not owned; null: every member fits.
    void SetFitCheck(const CFitCheck* check) { m_pFitCheck = check; }
    const CFitCheck* GetFitCheck() const { return m_pFitCheck; }

    // Forgets every verdict: the article's candidates (first tokens of its
    // replaceable words and phrases, ascending) are these now.
    void Reset(const std::vector<int>& candidates);

    // Whether candidate k (its place among the candidates) has a member
    // that fits; judges members only until one does.
    bool CanChange(const CArticleText& article, std::size_t k);
    // The members of candidate k that fit, in the group's order; valid until
    // the list changes.
    std::vector<std::string_view> Fitting(const CArticleText& article, std::size_t k);

    // The word at token changed: the verdicts of its sentence are given
    // again when next asked for.
    void Changed(const CArticleText& article, int token);

private:
    enum Verdict : signed char { NOT_JUDGED = -1, DOES_NOT_FIT = 0, FITS = 1 };
    struct Choices
    {
        bool known = false; // others and verdicts are for the text as it stands
        std::vector<std::string_view> others;
        std::vector<Verdict> verdicts;
    };

    Choices& Prepared(const CArticleText& article, std::size_t k);
    bool Fits(const CArticleText& article, std::size_t k, std::size_t member);

    const CSynonymList* m_pSynonyms;
    const CFitCheck* m_pFitCheck = nullptr;
    std::vector<int> m_candidates;
    std::vector<Choices> m_choices;
};
