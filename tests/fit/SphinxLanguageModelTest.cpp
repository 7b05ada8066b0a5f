/*
 * Loads language models through CSphinxLanguageModel::Load and queries them through the
 * ILanguageModel interface. The tiny trigram model's log10 probabilities, backoffs included, must
 * match sums worked out by hand. The installed model must have order 3 and American spellings. A
 * path that is not a model must be refused with a reason, and a named pipe must not keep the load
 * waiting.
 */
#include "fit/SphinxLanguageModel.h"

#include "TestSupport.h"
#include "TinyModel.h"
#include "base/FileIo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

constexpr double TOLERANCE = 1e-3; // the library keeps weights in steps of log10(1.0001)

TEST(SphinxLanguageModel, ReadsTheWeightsOfAnArpaFileWithItsBackoffs)
{
    TempFolder folder;
    const auto loaded = CSphinxLanguageModel::Load(folder.Write("tiny.arpa", TinyArpaText()));
    ASSERT_TRUE(loaded.model) << loaded.reason;
    const ILanguageModel& model = *loaded.model;
    EXPECT_EQ(model.Order(), 3);
    const int a = model.WordId("a");
    const int big = model.WordId("big");
    const int large = model.WordId("large");
    const int house = model.WordId("house");
    const int start = model.SentenceStart();
    EXPECT_EQ(model.WordId("zebra"), ILanguageModel::UNKNOWN_WORD);
    EXPECT_EQ(model.WordId("Big"), ILanguageModel::UNKNOWN_WORD); // words are lower-case

    const std::vector<int> aAfterStart = {a, start}; // nearest first
    // "<s> a big" is a 3-gram of the model, so its -0.3 stands without a backoff.
    EXPECT_NEAR(model.Log10Prob(big, aAfterStart), -0.3, TOLERANCE);          // a 3-gram
    EXPECT_NEAR(model.Log10Prob(large, aAfterStart), -0.1 - 0.9, TOLERANCE);  // backoff of "<s> a", then "a large"
    // The context {large, a} is "a large", and the 3-gram "a large house" holds -0.5.
    EXPECT_NEAR(model.Log10Prob(house, std::vector<int>{large, a}), -0.5, TOLERANCE);
    EXPECT_NEAR(model.Log10Prob(house, std::vector<int>{a}), -0.3 - 1.5, TOLERANCE); // backoff of "a", then "house"
    // With no context only the 1-gram weight of house is left.
    EXPECT_NEAR(model.Log10Prob(house, {}), -1.5, TOLERANCE);
}

TEST(SphinxLanguageModel, TheInstalledModelKnowsAmericanEnglish)
{
    const auto loaded = CSphinxLanguageModel::Load(CSphinxLanguageModel::DEFAULT_PATH);
    ASSERT_TRUE(loaded.model) << loaded.reason;
    EXPECT_EQ(loaded.model->Order(), 3);
    EXPECT_NE(loaded.model->WordId("flavor"), ILanguageModel::UNKNOWN_WORD);
    EXPECT_EQ(loaded.model->WordId("flavour"), ILanguageModel::UNKNOWN_WORD);
    EXPECT_NE(loaded.model->WordId("can't"), ILanguageModel::UNKNOWN_WORD);
}

TEST(SphinxLanguageModel, FilesThatAreNotModelsAreRefusedWithAReason)
{
    TempFolder folder;
    const auto installed = FileIo::ReadWholeFile(CSphinxLanguageModel::DEFAULT_PATH);
    ASSERT_TRUE(installed);
    // A folder at a model's path must be refused as not a regular file.
    std::filesystem::create_directory(folder.File("folder"));
    const struct
    {
        std::string path;
        const char* reason;
    } cases[] = {
        {folder.File("missing.lm.bin"), "No such file or directory"},
        {folder.File("folder"), "not a regular file"},
        {folder.Write("empty.arpa", ""), "not a language model"},
        {folder.Write("cut.lm.bin", installed->substr(0, 5000000)), "the file ends inside its 2-grams"},
        {folder.Write("text.txt", "Just an article.\r\n"), "no \\data\\ line"},
        {folder.Write("bad.arpa", TinyArpaText().replace(TinyArpaText().find("ngram 2=14"), 10, "ngram 2=16")),
         "2-gram line"},
    };
    // A missing file gives the operating system's error text. The others give the loader's own
    // reasons, and the cut binary file's reason names the section it ends in.
    for (const auto& c : cases) {
        const auto loaded = CSphinxLanguageModel::Load(c.path);
        EXPECT_FALSE(loaded.model) << c.path;
        EXPECT_NE(loaded.reason.find(c.reason), std::string::npos) << c.path << ": " << loaded.reason;
    }
}

TEST(SphinxLanguageModel, APipeIsRefusedWithoutWaitingForAWriter)
{
    TempFolder folder;
    // Opening a pipe for reading can wait until a writer comes, so the load must return and refuse
    // the pipe instead.
    EXPECT_TRUE(ReturnsWithoutWaitingOnAPipe(folder.File("pipe.arpa"), [&] {
        EXPECT_FALSE(CSphinxLanguageModel::Load(folder.File("pipe.arpa")).model);
    }));
}

} // namespace
