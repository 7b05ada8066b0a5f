// The batch run in process, where a test can stand in for the terminal.
#include "cli/BatchRun.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sstream>
#include <string>

namespace {

std::string KnownArticle()
{
    std::string text = "Title\r\n\r\n";
    for (int i = 0; i < 30; ++i)
        text += "The quick big happy garden. ";
    return text;
}

TEST(BatchRun, ProgressBarMakesWayForMessagesAndIsClearedAtTheEnd)
{
    TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "in");
    std::filesystem::create_directories(folder.Path() / "out" / "a.txt"); // blocks the first output
    folder.Write("in/a.txt", KnownArticle());
    folder.Write("in/b.txt", KnownArticle());

    CliOptions options;
    options.input = folder.File("in");
    options.outputDir = folder.File("out");
    options.synonymFile = folder.Write("list.txt", "quick/fast\r\nbig/large\r\nhappy/glad\r\ngarden/yard\r\n");
    options.seed = 5u;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(CBatchRun(options, out, err, true).Run(), EXIT_SOME_FAILED);

    const std::string message = "quillmere-cli: Cannot write " + folder.File("out/a.txt") + ": Is a directory\n";
    const std::string bar1 = "[..............................] 1/2 a.txt";
    const std::string bar2 = "[###############...............] 2/2 b.txt";
    const std::string blank = "\r" + std::string(bar1.size(), ' ') + "\r";
    // The copies of an input are written while the next one is rewritten;
    // their failures are reported after that next input, at a fixed point.
    EXPECT_EQ(err.str(), "\r" + bar1 + "\r" + bar2 + blank + message);
    EXPECT_EQ(out.str(), "Processed files:\nfailed :" + folder.File("out/a.txt") + "\ndone   :" +
                             folder.File("out/b.txt") + "\n");
}

} // namespace
