// quillmere-cli with the fit check: the language model it reads, what it
// says when it cannot, and what the check lets through.
#include "CliProcess.h"
#include "TestSupport.h"
#include "base/FileIo.h"
#include "fit/SphinxLanguageModel.h"
#include "fit/TinyModel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Args = std::vector<std::string>;

// "a big house" -> "a large house" is 0.8 (log10) less likely by the tiny
// model; "huge" is a word it does not know.
const std::string LIST = "big/large/huge\r\n";

// Builds the input article: the title line, then one line of 40 "A big house." sentences joined by
// single spaces, both lines ending in CR LF. A run that changes nothing must give these exact
// bytes back.
std::string Houses()
{
    std::string text = "Homes\r\n";
    // Only the first sentence goes without a leading space, so the line starts with "A".
    for (int i = 0; i < 40; ++i)
        text += i ? " A big house." : "A big house.";
    return text + "\r\n";
}

// Each test gets a fresh TempFolder, in which SetUp writes in/houses.txt, the synonym list and the
// tiny ARPA model; list and tiny hold their paths.
class FitCheckRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fs::create_directory(folder.Path() / "in");
        folder.Write("in/houses.txt", Houses());
        list = folder.Write("list.txt", LIST);
        tiny = folder.Write("tiny.arpa", TinyArpaText());
    }

    CliResult Run(Args options) const
    {
        // The synonym list and the two operands always go after the caller's options, so a test
        // names only level, seed, margin and model; options is a copy, so appending leaves the
        // caller's list alone.
        options.insert(options.end(), {"--synonyms", list, folder.File("in"), folder.File("out")});
        return RunCli(options);
    }

    std::string Output() const { return ReadBytes(folder.File("out/houses.txt")); }

    TempFolder folder;
    std::string list;
    std::string tiny;
};

TEST_F(FitCheckRun, AModelThatCannotBeLoadedStopsTheRunWithTheReason)
{
    // The installed model is the source of the cut-short case, so the test stops here when it
    // cannot be read.
    const auto installed = FileIo::ReadWholeFile(CSphinxLanguageModel::DEFAULT_PATH);
    ASSERT_TRUE(installed);
    fs::create_directory(folder.Path() / "a-folder");
    std::string noise(100000, '\0');
    // Fills the noise from the index alone, so every run writes the same 100000 bytes after the
    // header text.
    for (std::size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>((i * 2654435761u) >> 13);
    const struct
    {
        std::string model;
        std::string reason;
    } cases[] = {
        {folder.File("missing.lm.bin"), "No such file or directory"},
        {folder.File("a-folder"), "it is not a regular file"},
        {folder.Write("cut.lm.bin", installed->substr(0, 20000000)),
         "it is not a language model the program reads: the file ends inside its 3-grams"},
        {folder.Write("noise.lm.bin", "Trie Language Model" + noise),
         "it is not a language model the program reads: a model of order"},
        {folder.Write("empty.arpa", ""), "no \\data\\ line"},
    };
    for (const auto& c : cases) {
        // Level 3 with the check on needs the model, so each bad file must stop the run with exit
        // code 2 and print nothing on stdout.
        const CliResult result = Run({"--level", "3", "--language-model", c.model});
        EXPECT_EQ(result.exitCode, 2) << c.model;
        EXPECT_EQ(result.out, "");
        EXPECT_TRUE(result.err.starts_with("quillmere-cli: Cannot load the language model " + c.model + ": "))
            << result.err;
        EXPECT_NE(result.err.find(c.reason), std::string::npos) << result.err;
        EXPECT_TRUE(result.err.ends_with(" (--no-fit-check rewrites without it)\n")) << result.err;
        EXPECT_FALSE(fs::exists(folder.File("out"))) << "nothing is made before the model is read";
    }
}

TEST_F(FitCheckRun, WithoutTheCheckOrAtLevelZeroNoModelIsNeeded)
{
    const std::string missing = folder.File("missing.lm.bin");
    EXPECT_EQ(Run({"--level", "3", "--no-fit-check", "--language-model", missing}).exitCode, 0);
    // The level 0 run writes last, so Output() below shows its result: the article unchanged.
    EXPECT_EQ(Run({"--level", "0", "--language-model", missing}).exitCode, 0);
    EXPECT_EQ(Output(), Houses());
}

TEST_F(FitCheckRun, TheNamedModelDecidesWhatFits)
{
    // "huge" is unknown to the tiny model: never chosen; "large" fits at
    // the default margin (0.8 < 1.0), so level 5 changes 30 of the 40.
    ASSERT_EQ(Run({"--level", "5", "--seed", "3", "--language-model", tiny}).exitCode, 0);
    const std::string checked = Output();
    EXPECT_EQ(checked.find("huge"), std::string::npos);
    int large = 0;
    // Counts the hits by searching again one byte past each one; with seed 3 there must be 30.
    for (std::size_t at = checked.find("large"); at != std::string::npos; at = checked.find("large", at + 1))
        ++large;
    EXPECT_EQ(large, 30);

    // A margin below 0.8 lets nothing through.
    ASSERT_EQ(Run({"--level", "5", "--fit-margin", "0.5", "--language-model", tiny}).exitCode, 0);
    // The run above gave no seed: with nothing let through, the output must be the input whatever
    // the seed.
    EXPECT_EQ(Output(), Houses());

    // Without the check "huge" comes too.
    ASSERT_EQ(Run({"--level", "5", "--seed", "3", "--no-fit-check"}).exitCode, 0);
    EXPECT_NE(Output().find("huge"), std::string::npos);
}

TEST_F(FitCheckRun, TheSameSeedGivesTheSameBytesWithTheInstalledModel)
{
    // Removes the fixture's article so plans.txt is the only input.
    fs::remove(folder.File("in/houses.txt"));
    std::string article = "Weekend plans\r\n";
    for (int i = 0; i < 30; ++i)
        article += "We start the big meeting early. The kids are playing in a big house. ";
    folder.Write("in/plans.txt", article);
    const std::string everyday = folder.Write("everyday.txt", "start/begin\r\nbig/large\r\nkids/children\r\n");
    // No --language-model is given and the check is on, so the installed model decides; -c 2 makes
    // the two copies read back here, joined so one comparison covers both.
    const auto run = [&](const std::string& seed) {
        // Empties out first so each seed's copies are written fresh rather than beside the last
        // run's.
        fs::remove_all(folder.File("out"));
        const CliResult result =
            RunCli({"--synonyms", everyday, "-l", "5", "-c", "2", "--seed", seed, folder.File("in"), folder.File("out")});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return ReadBytes(folder.File("out/plans (copy #1).txt")) + ReadBytes(folder.File("out/plans (copy #2).txt"));
    };
    const std::string first = run("11");
    EXPECT_EQ(run("11"), first);
    EXPECT_NE(run("12"), first);
    // At least one "kids" must pass the check as "children".
    EXPECT_NE(first.find("children"), std::string::npos);
}

} // namespace
