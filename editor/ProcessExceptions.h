#pragma once

#include <optional>
#include <string>
#include <vector>

class CExceptionList;
class CPageExceptions;
class CPageFiles;

// What the keywords to ignore were filled from: each input's path and its
// first line (nothing for an input that could not be read).
struct IgnoreListSource
{
    std::vector<std::string> paths;
    std::vector<std::optional<std::string>> firstLines;

    bool operator==(const IgnoreListSource&) const = default;
};

// Refills the keywords to ignore from the first line of every chosen input
// (in practice the article titles) and shows them on the page, unless the
// inputs and their first lines are those of filledFrom: the list then keeps
// the user's changes. With multiple files a progress window "Processing
// exceptions" names each file; an input that cannot be read adds nothing.
void ProcessExceptions(const CPageFiles& files, CExceptionList& list, CPageExceptions& page,
                       std::optional<IgnoreListSource>& filledFrom);
