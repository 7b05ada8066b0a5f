#pragma once

#include "output/InsertList.h"

#include <string>
#include <vector>

class CArticleText;

// The article as text output, but every token with two or more
// alternatives written as "{first|second|...}". alternatives has one entry
// per token: empty for a token that cannot change, otherwise the word as
// typed first. An article "a"/"an" before such a word that cannot change
// itself and would not agree with every alternative goes into them
// ("{a big|an enormous}"). Everything else, links and inserts too, is
// escaped, so that the first alternatives give the text output exactly.
std::string ComposeSpintax(const CArticleText& article, const std::vector<std::vector<std::string>>& alternatives,
                           const InsertList& inserts, int headerLine);
