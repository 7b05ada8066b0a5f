#pragma once

#include <string>
#include <string_view>

// Checks a language model file before the model reader sees it. The reader
// trusts its input: a truncated binary model loads with garbage or hangs, a
// wrong count in a text model crashes it. So a file is handed over only when
// every count, size, number and reference in it is consistent.
//
// Two forms are read: the ARPA text form and the binary trie form
// ("Trie Language Model" files, such as en-us.lm.bin).
namespace ModelFile {

enum class Form { Arpa, BinaryTrie };

struct Verdict
{
    bool ok = false;
    Form form = Form::Arpa;
    std::string reason; // why the file is refused, in words; empty when ok
};

// The verdict on a model file's whole content.
Verdict Check(std::string_view content);

} // namespace ModelFile
