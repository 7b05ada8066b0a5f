#include "engine/ArticleProcessor.h"

#include "TestSupport.h"
#include "engine/ExceptionList.h"
#include "engine/HyperlinkTable.h"
#include "synonyms/SynonymList.h"

#include <gtest/gtest.h>

namespace {

// An article with `known` words the list knows ("quick", some capitalised)
// and as many it does not ("zzz"), in sentences over a few lines.
std::string MakeArticle(int known)
{
    std::string text = "A title line\r\n";
    for (int i = 0; i < known; ++i) {
        text += (i % 5 == 0) ? "Quick zzz" : "quick zzz";
        text += (i % 5 == 4) ? ".\r\n" : " ";
    }
    return text;
}

std::vector<std::string> WordsOf(const CArticleProcessor& processor)
{
    std::vector<std::string> words;
    for (int i = 0; i < processor.GetTokenCount(); ++i)
        words.push_back(processor.GetToken(i)->GetText());
    return words;
}

class ReplacementPassTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ClearHyperlinks();
        synonyms.LoadFromData("quick/fast/rapid/swift/speedy\r\nzebra/horse");
    }
    void TearDown() override { ClearHyperlinks(); }

    CSynonymList synonyms;
    CExceptionList ignore;
    RecordingMessages messages;
    TempFolder folder;
};

} // namespace

TEST(ReplacementAttempts, CountWholeHundredsOfCandidatesBelowEachHundred)
{
    EXPECT_EQ(CArticleProcessor::ReplacementAttempts(100, 5), 0);
    EXPECT_EQ(CArticleProcessor::ReplacementAttempts(99, 5), 0);
    EXPECT_EQ(CArticleProcessor::ReplacementAttempts(101, 1), 15);
    EXPECT_EQ(CArticleProcessor::ReplacementAttempts(150, 3), 45);
    EXPECT_EQ(CArticleProcessor::ReplacementAttempts(200, 1), 15);
    EXPECT_EQ(CArticleProcessor::ReplacementAttempts(201, 1), 30);
    EXPECT_EQ(CArticleProcessor::ReplacementAttempts(1000, 0), 0);
    for (int n = 1; n <= 300000; ++n)
        ASSERT_EQ(CArticleProcessor::ReplacementAttempts(n, 1), (n - 1) / 100 * 15) << n;
}

TEST(CopyName, NumbersEveryCopyBeforeTheEnding)
{
    EXPECT_EQ(CArticleProcessor::CopyName("/out/news.htm", 1, 1), "/out/news.htm");
    EXPECT_EQ(CArticleProcessor::CopyName("/out/news.htm", 1, 2), "/out/news (copy #1).htm");
    EXPECT_EQ(CArticleProcessor::CopyName("/out/a.txt", 12, 50), "/out/a (copy #12).txt");
    EXPECT_EQ(CArticleProcessor::CopyName("x.t", 2, 3), " (copy #2)x.t");
}

TEST_F(ReplacementPassTest, CandidatesIncludeIgnoredWordsAndMarkThem)
{
    ignore.AddWord("zebra");
    CArticleProcessor processor(&synonyms, &ignore);
    EXPECT_EQ(processor.BuildCandidates(), 0);
    processor.LoadText("Zebra, a zebra and quick. Nothing-else");
    ASSERT_EQ(processor.BuildCandidates(), 1);
    EXPECT_EQ(processor.GetCandidateCount(), 3);
    EXPECT_TRUE(processor.GetToken(0)->IsIgnored());
    EXPECT_EQ(processor.GetToken(0)->GetHeadGroup(), 1);
    EXPECT_FALSE(processor.GetToken(5)->IsIgnored());
    EXPECT_EQ(processor.GetToken(5)->GetHeadGroup(), 0);
    EXPECT_FALSE(processor.GetToken(1)->HasSynonyms()); // punctuation is skipped

    processor.BuildCandidates(); // appends again: only Clear empties the list
    EXPECT_EQ(processor.GetCandidateCount(), 6);
}

TEST_F(ReplacementPassTest, ArticlesWithoutCandidatesWriteNothingAndSayWhy)
{
    using Failure = CArticleProcessor::Failure;
    CArticleProcessor processor(&synonyms, &ignore, &messages);
    const std::string out = folder.File("out.txt");
    const struct {
        std::string input;
        Failure failure;
    } cases[] = {
        {folder.Write("none.txt", "Nothing known here."), Failure::NoKnownWord},
        {folder.File("missing.txt"), Failure::Unreadable},
        {folder.Path().string(), Failure::Unreadable}, // a folder
        {folder.Write("empty.txt", ""), Failure::Empty},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(processor.ProcessFile(c.input, out, {"", "", ""}, 0, 5, 1), 0) << c.input;
        EXPECT_EQ(processor.GetLastFailure(), c.failure) << c.input;
    }
    EXPECT_FALSE(Exists(out));
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_EQ(processor.ProcessFile(folder.Write("in.txt", MakeArticle(10)), out, {"", "", ""}, 0, 1, 1), 1);
    EXPECT_EQ(processor.GetLastFailure(), Failure::None);
}

// A copy the disk refuses fails the input, says which file and why, and
// stops its later copies; the earlier ones stay.
TEST_F(ReplacementPassTest, CopyThatCannotBeWrittenFailsTheInput)
{
    std::filesystem::create_directory(folder.File("out (copy #2).txt"));
    CArticleProcessor processor(&synonyms, &ignore, &messages);
    EXPECT_EQ(processor.ProcessFile(folder.Write("in.txt", MakeArticle(10)), folder.File("out.txt"), {"", "", ""}, 0,
                                    1, 3),
              0);
    EXPECT_EQ(processor.GetLastFailure(), CArticleProcessor::Failure::NotWritten);
    EXPECT_EQ(messages.shown,
              (std::vector<std::string>{"Cannot write " + folder.File("out (copy #2).txt") + ": Is a directory"}));
    EXPECT_TRUE(Exists(folder.File("out (copy #1).txt")));
    EXPECT_FALSE(Exists(folder.File("out (copy #3).txt")));
}

TEST_F(ReplacementPassTest, LevelZeroWritesEveryCopyUnchanged)
{
    const std::string input = folder.Write("in.txt", MakeArticle(300));
    CArticleProcessor processor(&synonyms, &ignore, &messages);
    ASSERT_EQ(processor.ProcessFile(input, folder.File("out.txt"), {"", "", ""}, 0, 0, 2), 1);

    CArticleProcessor original(&synonyms, &ignore);
    original.LoadArticle(input);
    const std::string expected = original.ComposeOutput({"", "", ""}, 0, CArticleProcessor::OutputMode::Text);
    EXPECT_EQ(ReadBytes(folder.File("out (copy #1).txt")), expected);
    EXPECT_EQ(ReadBytes(folder.File("out (copy #2).txt")), expected);
}

TEST_F(ReplacementPassTest, NoCopiesMeansOneOutputUnderTheGivenName)
{
    CArticleProcessor processor(&synonyms, &ignore, &messages);
    ASSERT_EQ(processor.ProcessFile(folder.Write("in.txt", MakeArticle(10)), folder.File("out.htm"), {"", "", ""}, 0, 1,
                                    0),
              1);
    EXPECT_TRUE(Exists(folder.File("out.htm")));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2);
}

// Copies build on each other: copy k is the article after k passes of the
// same generator, not k independent rewrites of the input.
TEST_F(ReplacementPassTest, EachCopyCarriesTheEarlierReplacements)
{
    const std::string input = folder.Write("in.txt", MakeArticle(250));
    FixedTick tick(99);
    CSynonymList listForRun;
    listForRun.LoadFromData("quick/fast/rapid/swift/speedy\r\nzebra/horse");
    CArticleProcessor processor(&listForRun, &ignore, &messages);
    ASSERT_EQ(processor.ProcessFile(input, folder.File("a.txt"), {"", "", ""}, 0, 3, 3), 1);

    CSynonymList listForReplay;
    listForReplay.LoadFromData("quick/fast/rapid/swift/speedy\r\nzebra/horse");
    CArticleProcessor replay(&listForReplay, &ignore);
    replay.LoadArticle(input);
    replay.BuildCandidates();
    const int attempts = CArticleProcessor::ReplacementAttempts(250, 3);
    ASSERT_EQ(attempts, 90);
    std::string previous;
    for (int k = 1; k <= 3; ++k) {
        replay.ReplaceRandomWords(attempts);
        const std::string copy = ReadBytes(folder.File("a (copy #" + std::to_string(k) + ").txt"));
        EXPECT_EQ(copy, replay.ComposeOutput({"", "", ""}, 0, CArticleProcessor::OutputMode::Text)) << k;
        EXPECT_NE(copy, previous);
        previous = copy;
    }
}

TEST_F(ReplacementPassTest, AttemptsFollowTheCandidateCountAndLevel)
{
    const std::string input = folder.Write("in.txt", MakeArticle(150));
    FixedTick tick(5);
    CArticleProcessor processor(&synonyms, &ignore, &messages);
    ASSERT_EQ(processor.ProcessFile(input, folder.File("out.txt"), {"", "", ""}, 0, 3, 2), 1);
    ASSERT_EQ(processor.GetCandidateCount(), 150);

    // Two copies of 45 draws each, then the processor's next output.
    CRandomGenerator twin;
    twin.Seed(5);
    for (int i = 0; i < 90; ++i)
        twin.Next();
    EXPECT_EQ(processor.Random().Next(), twin.Next());
}

TEST_F(ReplacementPassTest, IgnoredWordsSpendTheirAttemptsUnchanged)
{
    ignore.AddWord("quick");
    const std::string input = folder.Write("in.txt", MakeArticle(400));
    CArticleProcessor processor(&synonyms, &ignore, &messages);
    ASSERT_EQ(processor.ProcessFile(input, folder.File("out.txt"), {"", "", ""}, 0, 5, 1), 1);
    CArticleProcessor original(&synonyms, &ignore);
    original.LoadArticle(input);
    EXPECT_EQ(WordsOf(processor), WordsOf(original));
}

TEST_F(ReplacementPassTest, CapitalsAreKeptButNeverAdded)
{
    const std::string input = folder.Write("in.txt", MakeArticle(500));
    CArticleProcessor processor(&synonyms, &ignore, &messages);
    ASSERT_EQ(processor.ProcessFile(input, folder.File("out.txt"), {"", "", ""}, 0, 5, 3), 1);
    CArticleProcessor original(&synonyms, &ignore);
    original.LoadArticle(input);

    const auto before = WordsOf(original);
    const auto after = WordsOf(processor);
    ASSERT_EQ(before.size(), after.size());
    int replaced = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        const bool wasCapital = before[i][0] >= 'A' && before[i][0] <= 'Z';
        const bool isCapital = after[i][0] >= 'A' && after[i][0] <= 'Z';
        EXPECT_EQ(isCapital, wasCapital) << before[i] << " -> " << after[i];
        replaced += before[i] != after[i];
    }
    EXPECT_GT(replaced, 100);
}
