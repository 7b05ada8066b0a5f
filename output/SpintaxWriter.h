#pragma once

#include "output/InsertList.h"

#include <string>
#include <vector>

class CArticleText;

// What one token of the article may read in spintax.
struct SpintaxChoice
{
    // Empty for a token that cannot change; otherwise the word (or phrase)
    // as typed first, then what it may become.
    std::vector<std::string> alternatives;
    // The tokens the word covers: a phrase's first token holds the choice.
    int tokens = 1;
};

// The article as text output, but every word or phrase with two or more
// alternatives written as "{first|second|...}"; choices has one entry per
// token. An article "a"/"an" before such a word that cannot change itself
// and would not agree with every alternative goes into them ("{a big|an
// enormous}"). Everything else, links and inserts too, is escaped, so that
// the first alternatives give the text output exactly.
std::string ComposeSpintax(const CArticleText& article, const std::vector<SpintaxChoice>& choices,
                           const InsertList& inserts, int headerLine);
