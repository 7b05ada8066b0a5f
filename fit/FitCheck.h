#pragma once

#include <optional>
#include <string_view>

class CArticleText;
class ILanguageModel;

// Whether a replacement fits its sentence: the sentence with the new words
// may be less likely than with the words as they stand, by the model, by at
// most the margin (a log10 difference: 1.0 allows ten times less likely).
//
// A sentence, for the model, is a run of words between punctuation, other
// symbols, line breaks and links, lower-cased, with its start and end
// marked. Only the n-grams that hold a changed word are scored, against the
// article as it stands (earlier replacements included).
class CFitCheck
{
public:
    // How much less likely (log10) a sentence may become, unless the user
    // chooses otherwise.
    static constexpr double DEFAULT_MARGIN = 1.0;

    CFitCheck(const ILanguageModel& model, double margin);

    double GetMargin() const { return m_margin; }

    // How much more likely (log10; negative: less likely) the sentence
    // becomes when tokens [first, first + count) of article, a word or a
    // phrase, read replacement instead; an "a"/"an" right before them
    // changes along when the replacement needs the other one. Nothing when
    // the model does not know a word of the replacement or of the words it
    // replaces: it gives no evidence about them then.
    std::optional<double> Change(const CArticleText& article, int first, int count, std::string_view replacement) const;

    // Change(...) >= -margin; never for a word the model does not know.
    bool Fits(const CArticleText& article, int first, int count, std::string_view replacement) const;

private:
    const ILanguageModel& m_model;
    double m_margin;
};
