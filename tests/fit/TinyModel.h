#pragma once

#include "fit/SphinxLanguageModel.h"

#include <memory>
#include <string>

// A trigram model of a few words, small enough to work its scores out by
// hand: a word's log10 probability after two words is its 3-gram's where
// the model has one, else the backoff of the two words plus its
// probability after the last one, and so on down to the 1-gram.
inline std::string TinyArpaText()
{
    return "\\data\\\n"
           "ngram 1=13\n"
           "ngram 2=14\n"
           "ngram 3=6\n"
           "\n"
           "\\1-grams:\n"
           "-99 <s> -0.5\n"
           "-1.0 </s>\n"
           "-1.0 a -0.3\n"
           "-1.5 big -0.2\n"
           "-2.0 large -0.2\n"
           "-1.5 house -0.1\n"
           "-1.8 deal -0.1\n"
           "-2.0 lot -0.1\n"
           "-1.2 of -0.2\n"
           "-2.0 many -0.1\n"
           "-1.6 people\n"
           "-1.4 the -0.2\n"
           "-2.5 an -0.1\n"
           "\n"
           "\\2-grams:\n"
           "-0.4 <s> a -0.1\n"
           "-0.6 a big -0.1\n"
           "-0.9 a large -0.1\n"
           "-0.5 big house\n"
           "-0.7 large house\n"
           "-0.3 big deal\n"
           "-0.2 house </s>\n"
           "-0.2 deal </s>\n"
           "-0.8 a lot -0.1\n"
           "-0.1 lot of -0.1\n"
           "-0.6 of people\n"
           "-0.4 many people\n"
           "-0.3 people </s>\n"
           "-0.5 <s> the\n"
           "\n"
           "\\3-grams:\n"
           "-0.3 <s> a big\n"
           "-0.4 a big house\n"
           "-0.2 a big deal\n"
           "-0.5 a large house\n"
           "-0.05 a lot of\n"
           "-0.3 lot of people\n"
           "\n"
           "\\end\\\n";
}

// The tiny model read through the real loader from a file in folder.
inline std::unique_ptr<CSphinxLanguageModel> LoadTinyModel(const std::string& file)
{
    return CSphinxLanguageModel::Load(file).model;
}
