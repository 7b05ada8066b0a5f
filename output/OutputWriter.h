#pragma once

#include "output/InsertList.h"
#include "output/OutputComposer.h"

#include <string>

class CArticleText;

enum class OutputMode { Text, Html };

// HTML for names ending in "htm" or "php", plain text otherwise.
OutputMode OutputModeOf(const std::string& fileName);

// The output text of an article: its tokens rejoined, the inserts placed,
// the links put back; a page that holds UTF-8 text beyond ASCII declares it.
std::string ComposeOutput(const CArticleText& article, const InsertList& inserts, int headerLine, OutputMode mode);
