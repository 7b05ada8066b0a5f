#pragma once

#include "fit/FitCheck.h"
#include "output/InsertList.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Everything quillmere-cli was asked to do, as read from its arguments.
struct CliOptions
{
    std::string input;     // INPUT: an article or a folder of articles
    std::string outputDir; // OUTPUT_DIR

    int level = 1;               // 0..5
    int copies = 1;              // 1..50
    std::string format = "txt";  // "txt", "htm", "php" or "spintax"
    std::string synonymFile;     // empty: the built-in list

    std::string keyword;
    bool header = false;
    bool middle = false;
    bool footer = false;
    bool headerBelowTitle = false;
    std::string headerText;
    std::string middleText;
    std::string footerText;
    std::vector<std::string> blocks; // non-empty texts only, at most MAX_TEXT_BLOCKS

    std::vector<std::string> ignoreWords;
    bool titleIgnore = true;
    std::optional<std::uint32_t> seed;
    bool quiet = false;
    std::string reportFile;     // empty: no figures
    bool spintaxInput = false;  // expand "{a|b}" in the inputs for every copy
    bool fitCheck = true;       // replacements must fit their sentence
    double fitMargin = CFitCheck::DEFAULT_MARGIN; // how much less likely (log10) a sentence may become
    std::string languageModel;  // empty: the installed model

    bool operator==(const CliOptions&) const = default;
};

// The outcome of reading the arguments: what to do, with the options or
// the reason they were refused.
struct CommandLine
{
    enum class Action { Run, Help, Version, UsageError };

    Action action = Action::Run;
    CliOptions options;
    std::string error; // set for UsageError: one line, no program name

    // Reads the arguments that follow the program name. Never throws.
    static CommandLine Parse(const std::vector<std::string>& args);

    static std::string HelpText();
    static std::string VersionText();

    // A line feed that does not follow a carriage return becomes CR LF.
    static std::string ToCrLf(const std::string& text);
};
