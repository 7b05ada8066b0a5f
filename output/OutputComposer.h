#pragma once

#include "output/InsertList.h"
#include "text/WordToken.h"

#include <cstddef>
#include <span>
#include <string>

// The text of one output: the tokens rejoined (a space before each word or
// symbol that does not touch the one before), the header after line
// headerLine, the middle after the first sentence end past half of the
// tokens, the text blocks spread over the article and the footer at the end;
// links put back from the link table. An insert follows a sentence end with
// the closing quotes and brackets that touch it. A page (html) is one line:
// the first line in an <h2> heading, every other line that holds text one
// <p> paragraph, the inserts paragraphs of their own (the header without a
// tag), links as anchors. expectedLength is room reserved up front.
std::string ComposeTokens(std::span<const CWordToken> tokens, const InsertList& inserts, int headerLine, bool html,
                          std::size_t expectedLength);

// Ends text with a blank line (CR LF CR LF) unless its last byte before any
// trailing spaces is already a line feed; a text of 0 or 1 byte stays as is.
void EnsureParagraphBreak(std::string& text);
