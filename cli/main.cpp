// quillmere-cli: the batch front end of the rewriting engine.
#include "cli/BatchRun.h"
#include "cli/CommandLine.h"
#include "cli/PrefixedMessages.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// Writes the parser's one-line reason with the program prefix, then a pointer to --help, all on
// standard error.
int ReportUsageError(const std::string& error)
{
    std::cerr << CPrefixedMessages::Line(error) << "Try '" << PROGRAM_NAME << " --help' for more information.\n";
    return EXIT_USAGE_ERROR;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const CommandLine line = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
        switch (line.action) {
        case CommandLine::Action::Help:
            std::cout << CommandLine::HelpText();
            return EXIT_ALL_DONE;
        case CommandLine::Action::Version:
            std::cout << CommandLine::VersionText();
            return EXIT_ALL_DONE;
        case CommandLine::Action::UsageError:
            return ReportUsageError(line.error);
        case CommandLine::Action::Run:
            break;
        }
        // The bar is drawn only when standard error is a terminal and --quiet was not given, so
        // redirected output holds no redraws.
        const bool showProgress = !line.options.quiet && ::isatty(STDERR_FILENO) == 1;
        return CBatchRun(line.options, std::cout, std::cerr, showProgress).Run();
    } catch (const std::exception& error) {
        std::cerr << CPrefixedMessages::Line(error.what());
        return EXIT_SOME_FAILED;
    }
}
