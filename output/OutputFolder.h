#pragma once

#include <string>

// Makes the output folder (with any missing parents) and checks that a file
// can be created in it, before a run writes anything. Returns false, with
// the reason in words in reason, when it is not a folder that can be
// written to.
bool PrepareOutputFolder(const std::string& folder, std::string& reason);
