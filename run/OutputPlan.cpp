/*
 * Works out every file a run will write from its options before anything is written, and decides
 * which input keeps each file. The constructor first records every input's key. It then walks the
 * inputs in list order, and each one that Conflict does not refuse claims its output files.
 * Conflict, WriterOf and WhatWouldBeReplaced all compare keys from KeyOf. A key is a path whose
 * folder is resolved once and cached, with its name left as written, so b.txt and b.TXT stay
 * different keys. The plan is later asked about each input at run time and about other files the
 * run writes.
 */
#include "run/OutputPlan.h"

#include "base/FileIo.h"
#include "engine/ArticleProcessor.h"
#include "run/ProcessingRun.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <system_error>

namespace fs = std::filesystem;

COutputPlan::COutputPlan(const ProcessingOptions& options)
{
    // Manual edit and spintax output write one file per input, whatever the copy count.
    const bool oneOutput = options.m_bManualEdit || options.IsSpintaxOutput();
    // A copy count of 0 or below still gives one file.
    m_nCopies = oneOutput ? 1 : std::max(options.m_nCopies, 1);
    const auto addInput = [this, &options](const std::string& path, const std::string& name) {
        const std::string output = CProcessingRun::OutputNameOf(options.m_strOutput, name, options.m_strFormat);
        m_inputList.push_back({path, KeyOf(path), output});
    };
    if (!options.m_bMultipleFiles) {
        addInput(options.m_strInput, options.m_strFileName);
    } else {
        for (const std::string& name : options.m_inputFiles)
            addInput(CProcessingRun::JoinedToFolder(options.m_strInput, name), name);
    }
    // All the inputs first: a later input is as much in the way as an
    // earlier one.
    for (std::size_t k = 0; k < m_inputList.size(); ++k)
        m_inputs.emplace(m_inputList[k].key, k);
    // Then each input, in order, takes its files, unless it is refused and
    // writes none of them.
    for (std::size_t k = 0; k < m_inputList.size(); ++k) {
        // Conflict here sees only the outputs of earlier inputs, because later ones have not
        // claimed theirs yet. A refused input claims none of its files, so it blocks no later
        // input.
        if (!Conflict(m_inputList[k].path, m_inputList[k].output).empty())
            continue;
        for (const std::string& file : FilesOf(m_inputList[k].output))
            m_outputs.emplace(std::hash<std::string>()(KeyOf(file)), k);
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
        // An input may replace itself: only a key that belongs to another input refuses. For
        // example, in/a.txt writing in/a.txt passes, while in/a.txt writing in/b.txt, another
        // input, is refused.
        if (key != own && m_inputs.count(key))
            return "Cannot write " + file + start + "another input of this run";
        // At run time an accepted input finds itself as the writer of its files, so it passes. A
        // refused one finds the earlier input that claimed the file.
        if (const Input* first = WriterOf(key); first && first->key != own)
            return "Cannot write " + file + start + "also the output of " + first->path;
    }
    return {};
}

std::string COutputPlan::WhatWouldBeReplaced(const std::string& path, const std::string& synonymFile) const
{
    // The path as named, and followed through a link.
    std::error_code ec;
    // The second key follows links in the file name itself too, which KeyOf, resolving only the
    // folder, does not.
    const fs::path resolved = fs::weakly_canonical(path, ec);
    const std::string keys[] = {KeyOf(path), ec ? KeyOf(path) : resolved.string()};
    for (const std::string& key : keys) {
        if (const auto input = m_inputs.find(key); input != m_inputs.end())
            return "the input '" + m_inputList[input->second].path + "'";
    }
    for (const Input& input : m_inputList) {
        // Compares the files themselves through FileIo::IsSameFile, for a path whose keys match no
        // input's key.
        if (FileIo::IsSameFile(path, input.path))
            return "the input '" + input.path + "'";
    }
    for (const std::string& key : keys) {
        const Input* input = WriterOf(key);
        // When no input writes the key, the loop runs over an empty list.
        for (const std::string& file : input ? FilesOf(input->output) : std::vector<std::string>()) {
            if (KeyOf(file) == key)
                return "the output '" + file + "' of the input '" + input->path + "'";
        }
    }
    // An empty synonymFile stands for the built-in list, which no file can replace.
    if (!synonymFile.empty() && FileIo::IsSameFile(path, synonymFile))
        return "the synonym file '" + synonymFile + "'";
    return {};
}

std::vector<std::string> COutputPlan::InputsReplacedByTheirOwnOutput() const
{
    std::vector<std::string> replaced;
    for (const Input& input : m_inputList) {
        const std::vector<std::string> files = FilesOf(input.output);
        // This is true when the output folder resolves to the input's folder and one of the files
        // takes the input's name.
        if (std::any_of(files.begin(), files.end(), [&](const std::string& file) { return KeyOf(file) == input.key; }))
            replaced.push_back(input.path);
    }
    return replaced;
}

const COutputPlan::Input* COutputPlan::WriterOf(const std::string& key) const
{
    // The map holds only hashes, so a hit is confirmed against the files of the input found.
    const auto output = m_outputs.find(std::hash<std::string>()(key));
    if (output == m_outputs.end())
        return nullptr;
    const Input& input = m_inputList[output->second];
    for (const std::string& file : FilesOf(input.output)) {
        if (KeyOf(file) == key)
            return &input;
    }
    return nullptr; // another key with the same hash
}

std::string COutputPlan::KeyOf(const std::string& path) const
{
    const auto slash = path.rfind('/');
    // A path without "/" lies in "."; max with 1 keeps "/" as the folder of "/a.txt" instead of an
    // empty folder.
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, std::max<std::size_t>(slash, 1));
    // The files of a run lie in one or two folders: each is resolved once.
    auto resolved = m_resolvedFolders.find(folder);
    if (resolved == m_resolvedFolders.end()) {
        std::error_code ec;
        const fs::path canonical = fs::weakly_canonical(folder, ec);
        // A folder that cannot be resolved is kept as named, and the failure is cached too.
        resolved = m_resolvedFolders.emplace(folder, ec ? folder : canonical.string()).first;
    }
    const std::string& resolvedFolder = resolved->second;
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // For example, "in/x.txt" with "in" resolving to "/home/u/in" gives "/home/u/in/x.txt". A
    // resolved root "/" already ends with "/" and gets none added.
    return resolvedFolder + (resolvedFolder.ends_with('/') ? "" : "/") + name;
}
