#pragma once

#include <string>

// Makes the output folder (with any missing parents) and checks that a file
// can be created in it, before a run writes anything. Returns false, with
// the reason in words in reason, when it is not a folder that can be
// written to.
bool PrepareOutputFolder(const std::string& folder, std::string& reason);

// Whether PrepareOutputFolder would succeed, found without making any
// folder: a folder that exists must take a new file, a missing one must be
// possible to make in the nearest folder above it that exists. Returns
// false with the reason PrepareOutputFolder would give.
bool CheckOutputFolder(const std::string& folder, std::string& reason);

// What a front end tells the user about a folder either of them refused.
std::string OutputFolderMessage(const std::string& folder, const std::string& reason);
