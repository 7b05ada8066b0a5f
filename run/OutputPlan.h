#pragma once

#include "engine/ProcessingOptions.h"

#include <cstddef>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

// Every file a run will write, worked out from its choices before anything
// is written: each output file (every copy) with the input it belongs to.
// An output may replace its own input, but never another input, nor
// another input's output: when two inputs would write the same file (b.txt
// and b.TXT as b.htm), the first in list order keeps it. Files are told
// apart by their names in the resolved folders (links, "." and ".."
// followed as far as they exist).
class COutputPlan
{
public:
    explicit COutputPlan(const ProcessingOptions& options);

    // The files written for an input whose output name is outputPath: the
    // name itself, or its copies.
    std::vector<std::string> FilesOf(const std::string& outputPath) const;

    // Why the input may not write its outputs, as the message the run
    // shows ("Cannot write out/b.htm, the output of in/b.TXT: it is also
    // the output of in/b.txt"); empty when it may.
    std::string Conflict(const std::string& inputPath, const std::string& outputPath) const;

    // What a file written at path would replace of the run: "the input
    // 'in/a.txt'", "the output 'out/a.htm' of the input 'in/a.txt'", "the
    // synonym file 'list.txt'" (synonymFile: the run's, empty for the
    // built-in list); empty when nothing.
    std::string WhatWouldBeReplaced(const std::string& path, const std::string& synonymFile) const;

    // The inputs, in list order, that one of their own outputs replaces
    // (the output folder is the input folder and a file takes the input's
    // name): the originals a run rewrites in place.
    std::vector<std::string> InputsReplacedByTheirOwnOutput() const;

private:
    struct Input
    {
        std::string path;   // as the run names it
        std::string key;    // see KeyOf
        std::string output; // its output name, as the run names it
    };

    // path as a key: its folder resolved, its name as it is.
    std::string KeyOf(const std::string& path) const;
    // The input that writes the output file whose key is key, or null.
    const Input* WriterOf(const std::string& key) const;

    int m_nCopies = 1;
    std::vector<Input> m_inputList;                       // in list order
    std::unordered_map<std::string, std::size_t> m_inputs; // key -> its place in m_inputList
    // The hash of an output file's key -> the input that writes it: a run
    // may write hundreds of thousands of files, and a hit is checked
    // against the input's own files.
    std::unordered_map<std::size_t, std::size_t> m_outputs;
    mutable std::map<std::string, std::string> m_resolvedFolders; // folder as named -> resolved
};
