#pragma once

#include <span>
#include <string_view>

// A statistical model of English word sequences (an n-gram model): how
// likely a word is after the words before it. Words are lower-case; the
// sentence start and end are words of their own.
class ILanguageModel
{
public:
    static constexpr int UNKNOWN_WORD = -1;

    virtual ~ILanguageModel() = default;

    // The longest word sequence the model knows (3 for a trigram model).
    virtual int Order() const = 0;
    // The model's number for a lower-case word, or UNKNOWN_WORD.
    virtual int WordId(std::string_view word) const = 0;
    virtual int SentenceStart() const = 0;
    virtual int SentenceEnd() const = 0;
    // log10 of the probability of word after history, which holds the words
    // before it, the nearest first; at most Order() - 1 of them are used.
    virtual double Log10Prob(int word, std::span<const int> history) const = 0;
};
