#pragma once

#include <optional>
#include <string>
#include <vector>

// How far one written copy is from its input: the figures a user weighs a
// level and a number of copies by.
struct CopyFigures
{
    std::string output; // the copy's file name, as written
    int words = 0;        // word tokens, links left out
    int changedWords = 0; // of them, those whose text differs from the input's (first letter's case aside)
    double resemblanceToInput = 1.0;             // shared 4-word shingles, 0..1
    std::vector<double> resemblanceToEarlier;    // to copy 1, 2, ... of the same input, before this one

    // Changed words as a share of the words, in per cent (0 without words).
    double ChangedPercent() const;

    bool operator==(const CopyFigures&) const = default;
};

// The highest resemblance of copy k (0-based) to any other copy of the same
// input, earlier or later; none when it is the only copy.
std::optional<double> HighestResemblanceToOtherCopy(const std::vector<CopyFigures>& copies, std::size_t k);
