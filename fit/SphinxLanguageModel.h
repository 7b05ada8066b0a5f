#pragma once

#include "fit/LanguageModel.h"

#include <memory>
#include <string>

typedef struct ngram_model_s ngram_model_t;
typedef struct logmath_s logmath_t;

// A language model read from a file by the n-gram library of the CMU Sphinx
// project (the form of Debian's pocketsphinx-en-us model): ARPA text or
// binary trie. Scoring goes through the library's lookup caches, so one
// model must not be scored from two threads at once.
class CSphinxLanguageModel : public ILanguageModel
{
public:
    // The model Debian's pocketsphinx-en-us package installs: 72,547 words
    // of American English, 2 million 2-grams, 1.7 million 3-grams.
    static constexpr const char* DEFAULT_PATH = "/usr/share/pocketsphinx/model/en-us/en-us.lm.bin";

    struct LoadResult
    {
        std::unique_ptr<CSphinxLanguageModel> model; // null when refused
        std::string reason;                          // why, in words
    };

    // Reads and checks the file whole, then hands the checked bytes to the
    // library: a file that is not a consistent model is refused with a
    // reason, never read by the library.
    static LoadResult Load(const std::string& path);

    ~CSphinxLanguageModel() override;
    CSphinxLanguageModel(const CSphinxLanguageModel&) = delete;
    CSphinxLanguageModel& operator=(const CSphinxLanguageModel&) = delete;

    int Order() const override { return m_nOrder; }
    int WordId(std::string_view word) const override;
    int SentenceStart() const override { return m_nStart; }
    int SentenceEnd() const override { return m_nEnd; }
    double Log10Prob(int word, std::span<const int> history) const override;

private:
    CSphinxLanguageModel(ngram_model_t* model, logmath_t* logMath);

    ngram_model_t* m_pModel;
    logmath_t* m_pLogMath; // the model holds a reference of its own
    int m_nOrder;
    int m_nStart;
    int m_nEnd;
};
