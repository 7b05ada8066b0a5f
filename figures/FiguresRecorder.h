#pragma once

#include "figures/CopyFigures.h"
#include "figures/ShingleSet.h"

#include <cstdint>
#include <string>
#include <vector>

class CArticleText;

// Measures copies of one input against the article as it was loaded and
// against each other. The baseline is taken once the article is loaded;
// every copy measured after that is also remembered, so that the next ones
// are compared with it.
class CFiguresRecorder
{
public:
    // Takes the article as it is now as the input the next copies are
    // measured against. Earlier copies stay remembered.
    void TakeBaseline(const CArticleText& loaded);

    // The figures of the article as it is now, written as output, against
    // the baseline and every copy measured before; then remembers it.
    CopyFigures MeasureCopy(const CArticleText& copy, const std::string& output);

    // The same against the baseline only, remembering nothing: an article
    // edited by hand.
    CopyFigures MeasureEdit(const CArticleText& edited, const std::string& output) const;

private:
    // Words and changed words of the article, and the hashes of its words
    // for its shingles; the resemblances are left to the caller.
    CopyFigures CountWords(const CArticleText& article, const std::string& output,
                           std::vector<std::uint64_t>& wordHashes) const;

    // The baseline's word tokens (links left out): their positions, texts
    // and hashes. Replacing words changes texts only, so a copy's word
    // tokens are at the same positions and only changed texts need hashing.
    std::vector<int> m_wordTokens;
    std::vector<std::string> m_loadedWords;
    std::vector<std::uint64_t> m_loadedHashes;
    CShingleSet m_input;
    std::vector<CShingleSet> m_copies;
};
