#include "run/OutputPlan.h"

#include "base/FileIo.h"
#include "engine/ArticleProcessor.h"
#include "run/ProcessingRun.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

COutputPlan::COutputPlan(const ProcessingOptions& options)
{
    const bool oneOutput = options.m_bManualEdit || options.IsSpintaxOutput();
    m_nCopies = oneOutput ? 1 : std::max(options.m_nCopies, 1);
    // Every input and its output name, in list order.
    std::vector<std::pair<std::string, std::string>> inputs;
    if (!options.m_bMultipleFiles) {
        inputs.emplace_back(options.m_strInput, CProcessingRun::OutputNameOf(options.m_strOutput, options.m_strFileName,
                                                                             options.m_strFormat));
    } else {
        for (const std::string& name : options.m_inputFiles)
            inputs.emplace_back(CProcessingRun::JoinedToFolder(options.m_strInput, name),
                                CProcessingRun::OutputNameOf(options.m_strOutput, name, options.m_strFormat));
    }
    // All the inputs first: a later input is as much in the way as an
    // earlier one.
    for (const auto& [input, output] : inputs)
        m_inputs.emplace(KeyOf(input), input);
    // Then each input, in order, takes its files, unless it is refused and
    // writes none of them.
    for (const auto& [input, output] : inputs) {
        if (!Conflict(input, output).empty())
            continue;
        for (const std::string& file : FilesOf(output))
            m_outputs.emplace(KeyOf(file), Output{file, input, KeyOf(input)});
    }
}

std::vector<std::string> COutputPlan::FilesOf(const std::string& outputPath) const
{
    std::vector<std::string> files;
    for (int k = 1; k <= m_nCopies; ++k)
        files.push_back(CArticleProcessor::CopyName(outputPath, k, m_nCopies));
    return files;
}

std::string COutputPlan::Conflict(const std::string& inputPath, const std::string& outputPath) const
{
    const std::string own = KeyOf(inputPath);
    const std::string start = ", the output of " + inputPath + ": it is ";
    for (const std::string& file : FilesOf(outputPath)) {
        const std::string key = KeyOf(file);
        if (key != own && m_inputs.count(key))
            return "Cannot write " + file + start + "another input of this run";
        if (const auto output = m_outputs.find(key); output != m_outputs.end() && output->second.inputKey != own)
            return "Cannot write " + file + start + "also the output of " + output->second.input;
    }
    return {};
}

std::string COutputPlan::WhatWouldBeReplaced(const std::string& path, const std::string& synonymFile) const
{
    // The path as named, and followed through a link.
    std::error_code ec;
    const fs::path resolved = fs::weakly_canonical(path, ec);
    const std::string keys[] = {KeyOf(path), ec ? KeyOf(path) : resolved.string()};
    for (const std::string& key : keys) {
        if (const auto input = m_inputs.find(key); input != m_inputs.end())
            return "the input '" + input->second + "'";
    }
    for (const auto& [key, input] : m_inputs) {
        if (FileIo::IsSameFile(path, input))
            return "the input '" + input + "'";
    }
    for (const std::string& key : keys) {
        if (const auto output = m_outputs.find(key); output != m_outputs.end())
            return "the output '" + output->second.path + "' of the input '" + output->second.input + "'";
    }
    if (!synonymFile.empty() && FileIo::IsSameFile(path, synonymFile))
        return "the synonym file '" + synonymFile + "'";
    return {};
}

std::string COutputPlan::KeyOf(const std::string& path) const
{
    const fs::path named(path);
    const std::string folder = named.has_parent_path() ? named.parent_path().string() : std::string(".");
    // The files of a run lie in one or two folders: each is resolved once.
    auto resolved = m_resolvedFolders.find(folder);
    if (resolved == m_resolvedFolders.end()) {
        std::error_code ec;
        const fs::path canonical = fs::weakly_canonical(folder, ec);
        resolved = m_resolvedFolders.emplace(folder, ec ? folder : canonical.string()).first;
    }
    return (fs::path(resolved->second) / named.filename()).string();
}
