#pragma once

#include <string>
#include <vector>

// What one run of the built quillmere-cli left behind.
struct CliResult
{
    int exitCode = -1; // -1 when it did not exit normally
    std::string out;
    std::string err;
};

// Runs quillmere-cli with args, stdin empty, stdout and stderr captured
// (neither is a terminal). Waits for it to end.
CliResult RunCli(const std::vector<std::string>& args);
