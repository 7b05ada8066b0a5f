#pragma once

#include "engine/CopyFigures.h"
#include "engine/ShingleSet.h"

#include <string>
#include <vector>

class CArticleProcessor;

// Measures copies of one input against the article as it was loaded and
// against each other. The baseline is taken once the article is loaded;
// every copy measured after that is also remembered, so that the next ones
// are compared with it.
class CFiguresRecorder
{
public:
    // Takes the article as it is now as the input the next copies are
    // measured against. Earlier copies stay remembered.
    void TakeBaseline(const CArticleProcessor& loaded);

    // The figures of the article as it is now, written as output, against
    // the baseline and every copy measured before; then remembers it.
    CopyFigures MeasureCopy(const CArticleProcessor& copy, const std::string& output);

    // The same against the baseline only, remembering nothing: an article
    // edited by hand.
    CopyFigures MeasureEdit(const CArticleProcessor& edited, const std::string& output) const;

private:
    // Words and changed words; the resemblances are left to the caller.
    CopyFigures CountWords(const CArticleProcessor& edited, const std::string& output) const;

    // The texts of the baseline's word tokens (links left out), in order.
    std::vector<std::string> m_loadedWords;
    CShingleSet m_input;
    std::vector<CShingleSet> m_copies;
};
