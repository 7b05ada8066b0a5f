/*
 * Checks CArticleProcessor's replacement pass. LoadText or LoadArticle splits an article into
 * tokens, BuildCandidates marks the words a CSynonymList knows, and ReplaceRandomWords,
 * ReplaceWord or ReplaceAtLevel swap them for other group members using the processor's own
 * CRandomGenerator. ProcessFile and ProcessText run the whole path for one input and write
 * numbered copies, each building on the last. The tests also cover article agreement, capitals and
 * joined words kept as typed, phrases, spintax input, an optional language-model fit check, and
 * per-copy figures. FixedTick fixes the seed so a twin generator can count the draws made.
 */
#include "engine/ArticleProcessor.h"

#include "TestSupport.h"
#include "fit/FitCheck.h"
#include "fit/TinyModel.h"
#include "base/TextUtil.h"
#include "synonyms/SynonymList.h"
#include "text/ExceptionList.h"
#include "text/HyperlinkTable.h"
#include "text/SpintaxText.h"

#include <gtest/gtest.h>

namespace {

// An article with `known` words the list knows ("quick", some capitalised)
// and as many it does not ("zzz"), in sentences over a few lines.
std::string MakeArticle(int known)
{
    // A title line, then known words in sentences of five per line; every fifth quick is
    // capitalised and opens its line.
    std::string text = "A title line\r\n";
    for (int i = 0; i < known; ++i) {
        text += (i % 5 == 0) ? "Quick zzz" : "quick zzz";
        text += (i % 5 == 4) ? ".\r\n" : " ";
    }
    return text;
}

// Token texts in order, punctuation and line breaks included, so two processors can be compared
// token by token.
std::vector<std::string> WordsOf(const CArticleProcessor& processor)
{
    std::vector<std::string> words;
    for (int i = 0; i < processor.GetTokenCount(); ++i)
        words.emplace_back(processor.GetToken(i)->GetText());
    return words;
}

class ReplacementPassTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ClearHyperlinks();
        // Each test gets a five-member group and a two-member group, and starts and ends with an
        // empty global hyperlink table.
        synonyms.LoadFromData("quick/fast/rapid/swift/speedy\r\nzebra/horse");
    }
    void TearDown() override { ClearHyperlinks(); }

    CSynonymList synonyms;
    CExceptionList ignore;
    RecordingMessages messages;
    TempFolder folder;
};

} // namespace

TEST(ReplacementAttempts, AreTheLevelsShareOfTheCandidatesRoundedUp)
{
    // Each level adds 15 percent of the candidates, rounded up. For example, 150 candidates at
    // level 3 gives 150 × 45 / 100 = 67.5, so 68. Zero candidates or level 0 gives 0.
    const struct {
        int candidates;
        int level;
        int attempts;
    } cases[] = {
        {1, 1, 1},     {1, 5, 1},     {7, 1, 2},       {20, 1, 3},      {99, 5, 75},
        {100, 5, 75},  {101, 1, 16},  {150, 3, 68},    {200, 1, 30},    {201, 1, 31},
        {1000, 5, 750}, {0, 5, 0},    {1000, 0, 0},    {1, 0, 0},
        // no overflow on the way: 2e9 x 75 does not fit in 32 bits
        {2000000000, 5, 1500000000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CArticleProcessor::ReplacementAttempts(c.candidates, c.level), c.attempts)
            << c.candidates << " at level " << c.level;
}

TEST(CopyName, NumbersEveryCopyBeforeTheEnding)
{
    // One copy keeps the name; with more, " (copy #k)" is inserted before the last four
    // characters, so the three-character x.t gets it at the very start.
    EXPECT_EQ(CArticleProcessor::CopyName("/out/news.htm", 1, 1), "/out/news.htm");
    EXPECT_EQ(CArticleProcessor::CopyName("/out/news.htm", 1, 2), "/out/news (copy #1).htm");
    EXPECT_EQ(CArticleProcessor::CopyName("/out/a.txt", 12, 50), "/out/a (copy #12).txt");
    EXPECT_EQ(CArticleProcessor::CopyName("x.t", 2, 3), " (copy #2)x.t");
}

TEST_F(ReplacementPassTest, CandidatesIncludeIgnoredWordsAndMarkThem)
{
    ignore.AddWord("zebra");
    CArticleProcessor processor(&synonyms, &ignore);
    // Returns 0 while no text is loaded and 1 once the loaded text has candidates.
    EXPECT_EQ(processor.BuildCandidates(), 0);
    processor.LoadText("Zebra, a zebra and quick. Nothing-else");
    ASSERT_EQ(processor.BuildCandidates(), 1);
    // Both zebras and the quick count: ignored words stay candidates and are only marked.
    EXPECT_EQ(processor.GetCandidateCount(), 3);
    EXPECT_TRUE(processor.GetToken(0)->IsIgnored());
    // Group numbers follow the list's line order (quick 0, zebra 1), and the capitalised Zebra
    // still matches its group.
    EXPECT_EQ(processor.GetToken(0)->GetHeadGroup(), 1);
    EXPECT_FALSE(processor.GetToken(5)->IsIgnored());
    EXPECT_EQ(processor.GetToken(5)->GetHeadGroup(), 0);
    EXPECT_FALSE(processor.GetToken(1)->HasSynonyms()); // punctuation is skipped

    processor.BuildCandidates(); // appends again: only Clear empties the list
    EXPECT_EQ(processor.GetCandidateCount(), 6);
}

TEST_F(ReplacementPassTest, EveryLevelAboveZeroDrawsInAShortArticle)
{
    // Five known words; a pick for "quick" is always "fast", its only other
    // member, so the one draw of level 1 shows in the output.
    CSynonymList list;
    list.LoadFromData("fast/quick");
    const std::string input = folder.Write("in.txt", "Title\r\nThe quick fox and the quick dog, quick quick quick.");
    // Draws expected for five candidates at levels 0 to 5: level 1 is ceil(0.75) = 1, level 4 is
    // exactly 3, and level 5 is ceil(3.75) = 4.
    const int drawsAtLevel[] = {0, 1, 2, 3, 3, 4};
    for (int level = 0; level <= 5; ++level) {
        // Fixes the processor's seed at 11 so the twin below can replay its generator.
        FixedTick tick(11);
        CArticleProcessor processor(&list, &ignore, &messages);
        ASSERT_EQ(processor.ProcessFile(input, folder.File("out.txt"), {"", "", ""}, 0, level, 1), 1);
        CRandomGenerator twin;
        twin.Seed(11);
        for (int i = 0; i < drawsAtLevel[level]; ++i)
            twin.Next();
        // Matching next values after the skipped draws shows that exactly that many draws were
        // made.
        EXPECT_EQ(processor.Random().Next(), twin.Next()) << level;
    }
    FixedTick tick(11);
    CArticleProcessor processor(&list, &ignore, &messages);
    ASSERT_EQ(processor.ProcessFile(input, folder.File("out.txt"), {"", "", ""}, 0, 1, 1), 1);
    // At level 1 the one draw turns some quick into fast, so the output differs from the input.
    EXPECT_NE(ReadBytes(folder.File("out.txt")), ReadBytes(input));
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
        {folder.Write("mark-only.txt", "\xFF\xFE"), Failure::Empty},
        {folder.Write("not-utf16.txt", "\xFF\xFEquick"), Failure::NotUtf16},
    };
    for (const auto& c : cases) {
        // Each case returns 0 and records its own failure: a folder counts as Unreadable, a file
        // of only the two leading bytes as Empty, and those bytes followed by single-byte text as
        // NotUtf16.
        EXPECT_EQ(processor.ProcessFile(c.input, out, {"", "", ""}, 0, 5, 1), 0) << c.input;
        EXPECT_EQ(processor.GetLastFailure(), c.failure) << c.input;
    }
    EXPECT_FALSE(Exists(out));
    // These failures are not shown as messages, and no output file is created for any of them.
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_EQ(processor.ProcessFile(folder.Write("in.txt", MakeArticle(10)), out, {"", "", ""}, 0, 1, 1), 1);
    // A later success resets the recorded failure to None.
    EXPECT_EQ(processor.GetLastFailure(), Failure::None);
}

// A copy the disk refuses fails the input, says which file and why, and
// stops its later copies; the earlier ones stay.
TEST_F(ReplacementPassTest, CopyThatCannotBeWrittenFailsTheInput)
{
    // A folder under the second copy's name makes that copy's write fail.
    std::filesystem::create_directory(folder.File("out (copy #2).txt"));
    CArticleProcessor processor(&synonyms, &ignore, &messages);
    EXPECT_EQ(processor.ProcessFile(folder.Write("in.txt", MakeArticle(10)), folder.File("out.txt"), {"", "", ""}, 0,
                                    1, 3),
              0);
    EXPECT_EQ(processor.GetLastFailure(), CArticleProcessor::Failure::NotWritten);
    // The message names the file and gives the system's reason text.
    EXPECT_EQ(messages.shown,
              (std::vector<std::string>{"Cannot write " + folder.File("out (copy #2).txt") + ": Is a directory"}));
    EXPECT_TRUE(Exists(folder.File("out (copy #1).txt")));
    // Copy 1 was written before the failure, while copy 3 was never tried.
    EXPECT_FALSE(Exists(folder.File("out (copy #3).txt")));
}

TEST_F(ReplacementPassTest, LevelZeroWritesEveryCopyUnchanged)
{
    const std::string input = folder.Write("in.txt", MakeArticle(300));
    CArticleProcessor processor(&synonyms, &ignore, &messages);
    // Level 0 with two copies writes two files, both equal to the article composed with no
    // replacement.
    ASSERT_EQ(processor.ProcessFile(input, folder.File("out.txt"), {"", "", ""}, 0, 0, 2), 1);

    CArticleProcessor original(&synonyms, &ignore);
    original.LoadArticle(input);
    const std::string expected = original.ComposeOutput({"", "", ""}, 0, CArticleProcessor::OutputMode::Text);
    EXPECT_EQ(ReadBytes(folder.File("out (copy #1).txt")), expected);
    EXPECT_EQ(ReadBytes(folder.File("out (copy #2).txt")), expected);
}

// A NUL byte is a byte of its word like any other: the words around it are
// replaced, a word that holds one is not one the list knows, and every NUL
// stays where it was.
TEST_F(ReplacementPassTest, NulBytesStayAndTheWordsAroundThemAreReplaced)
{
    using namespace std::string_literals;
    CArticleProcessor processor(&synonyms, &ignore, &messages);
    // The std::string literal keeps the embedded NULs, which a plain char pointer would cut at the
    // first one.
    processor.LoadText("Title\r\nzebra\0 quick \0 zebra quick\0zebra.\r\n"s);
    ASSERT_EQ(processor.BuildCandidates(), 1);
    // Only the quick and the zebra standing between spaces count; words with a NUL attached are
    // not in the list.
    ASSERT_EQ(processor.GetCandidateCount(), 2);
    EXPECT_EQ(processor.GetToken(processor.GetCandidate(0))->GetText(), "quick");
    EXPECT_EQ(processor.GetToken(processor.GetCandidate(1))->GetText(), "zebra");
    // A pick may give the word itself back: draw one at a time until a
    // word changed.
    const std::string article = processor.ComposeOutput({"", "", ""}, 0, CArticleProcessor::OutputMode::Text);
    std::string output = article;
    // Capped at 100 draws so that repeated picks returning the word itself cannot loop forever.
    for (int draw = 0; draw < 100 && output == article; ++draw) {
        processor.ReplaceRandomWords(1);
        output = processor.ComposeOutput({"", "", ""}, 0, CArticleProcessor::OutputMode::Text);
    }
    const bool quickReplaced = output.starts_with("Title\r\nzebra\0 "s) &&
                               output.ends_with(" \0 zebra quick\0zebra.\r\n"s) &&
                               output.find(" quick \0"s) == std::string::npos;
    // Zebra's group has one other member, so a replaced zebra always reads horse.
    const bool zebraReplaced = output == "Title\r\nzebra\0 quick \0 horse quick\0zebra.\r\n"s;
    EXPECT_TRUE(quickReplaced || zebraReplaced) << output;
}

TEST_F(ReplacementPassTest, NoCopiesMeansOneOutputUnderTheGivenName)
{
    CArticleProcessor processor(&synonyms, &ignore, &messages);
    ASSERT_EQ(processor.ProcessFile(folder.Write("in.txt", MakeArticle(10)), folder.File("out.htm"), {"", "", ""}, 0, 1,
                                    0),
              1);
    EXPECT_TRUE(Exists(folder.File("out.htm")));
    // Only in.txt and out.htm exist, so zero copies writes no numbered file.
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
    // The replay uses the same seed 99 and the same list; 250 candidates at level 3 is 112.5,
    // rounded up to 113 attempts.
    const int attempts = CArticleProcessor::ReplacementAttempts(250, 3);
    ASSERT_EQ(attempts, 113);
    std::string previous;
    for (int k = 1; k <= 3; ++k) {
        // Each copy is one more pass on the same processor without reloading, which is what makes
        // the copies cumulative.
        replay.ReplaceRandomWords(attempts);
        const std::string copy = ReadBytes(folder.File("a (copy #" + std::to_string(k) + ").txt"));
        EXPECT_EQ(copy, replay.ComposeOutput({"", "", ""}, 0, CArticleProcessor::OutputMode::Text)) << k;
        // Each copy must differ from the one before it.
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

    // Two copies of 68 draws each, then the processor's next output.
    CRandomGenerator twin;
    twin.Seed(5);
    // Two copies at 68 draws each come to 136 draws before the processor's next value.
    for (int i = 0; i < 136; ++i)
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
    // Every token matches the input: the attempts land on ignored quicks, and zzz and the title
    // words are not in the list.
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
        // Only the first byte is tested, for an ASCII capital.
        const bool wasCapital = before[i][0] >= 'A' && before[i][0] <= 'Z';
        const bool isCapital = after[i][0] >= 'A' && after[i][0] <= 'Z';
        EXPECT_EQ(isCapital, wasCapital) << before[i] << " -> " << after[i];
        replaced += before[i] != after[i];
    }
    // More than 100 words changed, so the capital check covered real replacements.
    EXPECT_GT(replaced, 100);
}

TEST_F(ReplacementPassTest, FiguresAreMeasuredForEveryCopyOnlyWhenAsked)
{
    const std::string input = folder.Write("in.txt", MakeArticle(250));
    CArticleProcessor processor(&synonyms, &ignore, &messages);
    // The entry placed here is discarded: after the run the vector holds one entry per copy.
    std::vector<CopyFigures> figures = {CopyFigures{}};
    processor.SetFigures(&figures);
    ASSERT_EQ(processor.ProcessFile(input, folder.File("a.txt"), {"", "", ""}, 0, 3, 3), 1);
    ASSERT_EQ(figures.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(figures[k].output, CArticleProcessor::CopyName(folder.File("a.txt"), static_cast<int>(k) + 1, 3));
        // The title's three words plus quick and zzz 250 times; the full stops are not counted.
        EXPECT_EQ(figures[k].words, 3 + 2 * 250);
        EXPECT_GT(figures[k].changedWords, 0);
        EXPECT_LE(figures[k].changedWords, 250); // only "quick" can change
        EXPECT_LT(figures[k].resemblanceToInput, 1.0);
        // Copy k is compared with each of the k copies before it.
        EXPECT_EQ(figures[k].resemblanceToEarlier.size(), k);
    }
    // The last copy is what the processor holds.
    EXPECT_EQ(processor.MeasureAgainstBaseline("x"), std::nullopt);

    // A failed input leaves no figures; without figures nothing is touched.
    EXPECT_EQ(processor.ProcessText("Nothing known", folder.File("b.txt"), {"", "", ""}, 0, 3, 3), 0);
    // A failed input leaves the figures vector empty.
    EXPECT_TRUE(figures.empty());
    figures.push_back(CopyFigures{});
    processor.SetFigures(nullptr);
    ASSERT_EQ(processor.ProcessFile(input, folder.File("c.txt"), {"", "", ""}, 0, 3, 1), 1);
    // With SetFigures(nullptr) the vector keeps its single entry.
    EXPECT_EQ(figures.size(), 1u);
}

TEST_F(ReplacementPassTest, EditsAreMeasuredAgainstTheKeptBaseline)
{
    CArticleProcessor processor(&synonyms, &ignore, &messages);
    processor.LoadText("The quick zebra ran past a quick horse today.");
    // Before KeepBaseline there is nothing to measure against.
    EXPECT_EQ(processor.MeasureAgainstBaseline("a.txt"), std::nullopt);
    processor.KeepBaseline();
    processor.GetToken(1)->SetTextKeepCase("fast");
    const auto figures = processor.MeasureAgainstBaseline("a.txt");
    ASSERT_TRUE(figures.has_value());
    EXPECT_EQ(figures->output, "a.txt");
    // Nine words: the full stop is not counted.
    EXPECT_EQ(figures->words, 9);
    EXPECT_EQ(figures->changedWords, 1);
    EXPECT_DOUBLE_EQ(figures->resemblanceToInput, 4.0 / 8.0); // 6 shingles, 2 of them changed
    EXPECT_TRUE(figures->resemblanceToEarlier.empty());
}

// With spintax input every copy is rewritten from an expansion of its own,
// drawn with the processor's generator before its replacements.
TEST_F(ReplacementPassTest, SpintaxInputExpandsAnewForEveryCopy)
{
    // A nested choice for the title and a plain one at the end, plus backslashed braces and bar
    // that must stay literal.
    const std::string content = "{Big|Small|{Red|Blue}} news\r\n" + MakeArticle(250) + "{a|b} \\{c\\|d\\}";
    FixedTick tick(31);
    CSynonymList listForRun;
    listForRun.LoadFromData("quick/fast/rapid/swift/speedy\r\nzebra/horse");
    CArticleProcessor processor(&listForRun, &ignore, &messages);
    processor.SetSpintaxInput(true);
    std::vector<CopyFigures> figures;
    processor.SetFigures(&figures);
    ASSERT_EQ(processor.ProcessText(content, folder.File("a.txt"), {"", "", ""}, 0, 3, 3), 1);

    CSynonymList listForReplay;
    listForReplay.LoadFromData("quick/fast/rapid/swift/speedy\r\nzebra/horse");
    CArticleProcessor replay(&listForReplay, &ignore);
    const CSpintaxText spintax(content);
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        replay.Clear();
        // Clear, then draw the expansion from the replay's own generator before its replacements,
        // in the same order the run uses.
        replay.LoadText(spintax.Expand(replay.Random()));
        ASSERT_EQ(replay.BuildCandidates(), 1);
        const std::vector<std::string> expanded = WordsOf(replay);
        // Attempts come from this expansion's own candidate count, which can differ from one copy
        // to the next.
        replay.ReplaceRandomWords(CArticleProcessor::ReplacementAttempts(replay.GetCandidateCount(), 3));
        const std::string copy = ReadBytes(folder.File("a (copy #" + std::to_string(k) + ").txt"));
        EXPECT_EQ(copy, replay.ComposeOutput({"", "", ""}, 0, CArticleProcessor::OutputMode::Text));
        EXPECT_NE(copy.find("{c"), std::string::npos); // escaped braces are plain text
        EXPECT_NE(copy.find("d}"), std::string::npos);
        // The figures compare each copy with its own expansion.
        int changed = 0;
        const std::vector<std::string> written = WordsOf(replay);
        for (std::size_t i = 0; i < written.size(); ++i)
            changed += written[i] != expanded[i];
        // Changed words are counted against each copy's own expansion, not against the spintax
        // text.
        EXPECT_EQ(figures[static_cast<std::size_t>(k) - 1].changedWords, changed);
    }

    // Without a replaceable word in the first expansion nothing is written.
    EXPECT_EQ(processor.ProcessText("{Nothing|Zilch} known", folder.File("b.txt"), {"", "", ""}, 0, 3, 2), 0);
    EXPECT_FALSE(Exists(folder.File("b (copy #1).txt")));
}

namespace {

std::string JoinedTokens(const CArticleProcessor& processor)
{
    std::string text;
    // Joins with single spaces, leaving no leading space.
    for (const auto& word : WordsOf(processor))
        text += (text.empty() ? "" : " ") + word;
    return text;
}

} // namespace

// Token texts are shown joined by single spaces; "|" stands for a line break.
TEST_F(ReplacementPassTest, ReplacingAWordMakesTheArticleBeforeItAgree)
{
    ignore.AddWord("a"); // an ignored article agrees all the same
    // The article just before the replaced word becomes a or an by the new text's first letter and
    // keeps its capital. AN becomes A, and a capitalised word passes its capital to the
    // replacement (Idea to Plan). Nothing changes when the new text starts with a digit, an
    // all-capitals word or a non-ASCII byte, or when the article is not the token right before it.
    const struct {
        const char* text;
        int index;
        const char* replacement;
        const char* expected;
    } cases[] = {
        {"a quick estimate", 1, "obligatory", "an obligatory estimate"},
        {"a fast browser", 1, "internet", "an internet browser"},
        {"A quick start", 1, "easy", "An easy start"},
        {"an apple", 1, "pear", "a pear"},
        {"An old house", 1, "new", "A new house"},
        {"AN old house", 1, "new", "A new house"},
        {"a minute", 1, "hour", "an hour"},
        {"an idea", 1, "unique plan", "a unique plan"},
        {"an Idea", 1, "plan", "a Plan"},
        // the replacement leaves the text as it was: nothing else changes
        {"a apple", 1, "apple", "a apple"},
        {"a Apple", 1, "apple", "a Apple"},
        // a new text that does not tell leaves the article alone
        {"a quick win", 1, "8-fold", "a 8-fold win"},
        {"an idea", 1, "FBI", "an FBI"},
        {"a quick win", 1, "\xC3\xA9lan", "a \xC3\xA9lan win"},
        // only an article right before the word
        {"the quick one", 1, "eager", "the eager one"},
        {"a , quick", 2, "eager", "a , eager"},
        {"a\r\nquick", 2, "eager", "a <newLine> eager"},
        {"quick", 0, "eager", "eager"},
        {"ant eater", 1, "hog", "ant hog"},
    };
    for (const auto& c : cases) {
        CArticleProcessor processor(&synonyms, &ignore);
        processor.LoadText(c.text);
        processor.BuildCandidates();
        // The index is a token index: in "a , quick" the comma is token 1, so quick is token 2.
        processor.ReplaceWord(c.index, c.replacement);
        EXPECT_EQ(JoinedTokens(processor), c.expected) << c.text << " <- " << c.replacement;
    }
}

TEST_F(ReplacementPassTest, TheAutomaticPassKeepsArticlesAgreeing)
{
    CSynonymList list;
    list.LoadFromData("quick/eager/fast/apt/swift/upbeat");
    std::string text = "Title\r\n";
    // Each sentence holds three article-word pairs, so 200 sentences give 600 pairs per pass.
    for (int i = 0; i < 200; ++i)
        text += "A quick fox and an eager dog met a fast cat. ";
    CArticleProcessor processor(&list, &ignore);
    processor.LoadText(text);
    ASSERT_EQ(processor.BuildCandidates(), 1);
    int checked = 0;
    for (int copy = 0; copy < 3; ++copy) {
        processor.ReplaceRandomWords(CArticleProcessor::ReplacementAttempts(processor.GetCandidateCount(), 5));
        for (int i = 1; i < processor.GetTokenCount(); ++i) {
            const std::string article(processor.GetToken(i - 1)->GetText());
            if (article != "a" && article != "an" && article != "A" && article != "An")
                continue;
            const std::string word(processor.GetToken(i)->GetText());
            // Agreement is judged by whether the first letter is a vowel, which suits every member
            // of this list.
            const bool vowel = std::string("aeiouAEIOU").find(word[0]) != std::string::npos;
            const std::string expected = vowel ? "an" : "a";
            EXPECT_EQ(ToLowerAscii(article), expected) << article << " " << word;
            ++checked;
        }
    }
    // Every pair was checked in each of the three passes: 3 × 600.
    EXPECT_EQ(checked, 3 * 600);
}

// The words marked as capitalised inside a sentence, in token order.
TEST_F(ReplacementPassTest, CapitalisedWordsInsideASentenceAreMarked)
{
    // A capital counts as inside a sentence when a word of the same sentence precedes it, even
    // across a comma, semicolon, dash, quote or link. A full stop, !, ?, colon, opening bracket or
    // line start restarts the sentence. Words beginning in lower case, a digit or a non-ASCII byte
    // are never marked.
    const struct {
        const char* text;
        std::vector<std::string> marked;
    } cases[] = {
        {"He met the United States team.", {"United", "States"}},
        {"Spanish food. Spanish wine! Spanish? Spanish", {}},
        {"Food, Spanish style; Quick meals", {"Spanish", "Quick"}},
        {"Note: Quick", {}},
        {"(Quick) start", {}},
        {"He said \"Quick\" twice", {"Quick"}},
        {"One - Two", {"Two"}},
        {"End.\r\nQuick and Slow", {"Slow"}},
        {"Ten Tips For Busy Cooks\r\nText", {"Tips", "For", "Busy", "Cooks"}},
        {"an iPhone, 3D prints and \xC3\x89lan", {}},
        {"See http://a.example Now", {"Now"}},
    };
    for (const auto& c : cases) {
        CArticleProcessor processor(&synonyms, &ignore);
        processor.LoadText(c.text);
        processor.BuildCandidates();
        std::vector<std::string> marked;
        for (int i = 0; i < processor.GetTokenCount(); ++i) {
            if (processor.GetToken(i)->IsCapitalisedInSentence())
                marked.emplace_back(processor.GetToken(i)->GetText());
        }
        EXPECT_EQ(marked, c.marked) << c.text;
    }
}

// Words that make one with a neighbour through a hyphen, slash, backslash
// or full stop (compounds, addresses, paths) are left as typed.
TEST_F(ReplacementPassTest, JoinedWordsAreMarked)
{
    // A hyphen, slash, backslash or full stop joins two words only with no space on either side; a
    // separator at a word's edge, or a full stop before a space or line break, joins nothing.
    const struct {
        const char* text;
        std::vector<std::string> joined;
    } cases[] = {
        {"a quick-fix plan", {"quick", "fix"}},
        {"see example.com/register today", {"example", "com", "register"}},
        {"quick/fast and c:\\quick\\file", {"quick", "fast", "quick", "file"}},
        {"quick - fast", {}},
        {"quick -fast", {}},
        {"it was quick. Fast too", {}},
        {"quick.\r\nfast", {}},
        {"-quick and quick-", {}},
        {"e.g. quick", {"e", "g"}},
        {"3.4 quick", {"3", "4"}},
    };
    for (const auto& c : cases) {
        CArticleProcessor processor(&synonyms, &ignore);
        processor.LoadText(c.text);
        processor.BuildCandidates();
        std::vector<std::string> joined;
        for (int i = 0; i < processor.GetTokenCount(); ++i) {
            if (processor.GetToken(i)->IsJoined())
                joined.emplace_back(processor.GetToken(i)->GetText());
        }
        EXPECT_EQ(joined, c.joined) << c.text;
    }
}

TEST_F(ReplacementPassTest, JoinedWordsStay)
{
    std::string text = "Title\r\n";
    for (int i = 0; i < 50; ++i)
        text += "A quick-witted cat is quick. ";
    FixedTick tick(3);
    CArticleProcessor processor(&synonyms, &ignore);
    processor.LoadText(text);
    ASSERT_EQ(processor.BuildCandidates(), 1);
    // Each sentence has a joined quick and a plain one, giving 100 candidates, of which only the
    // plain ones may change.
    ASSERT_EQ(processor.GetCandidateCount(), 100);
    const auto before = WordsOf(processor);
    processor.ReplaceRandomWords(CArticleProcessor::ReplacementAttempts(100, 5));
    const auto after = WordsOf(processor);
    int plainChanged = 0;
    for (int i = 0; i < processor.GetTokenCount(); ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (processor.GetToken(i)->IsJoined())
            EXPECT_EQ(after[k], before[k]) << i;
        else if (before[k] == "quick" && after[k] != before[k])
            ++plainChanged;
    }
    // Of the 75 attempts, more than 10 must change plain quicks.
    EXPECT_GT(plainChanged, 10);
}

TEST_F(ReplacementPassTest, CapitalisedWordsInsideASentenceStayAndAreNotDrawn)
{
    CSynonymList list;
    list.LoadFromData("united/joined/allied\r\nquick/fast/rapid");
    std::string text = "Title\r\n";
    for (int i = 0; i < 100; ++i)
        text += "The United team is quick. United we stand, United we fall. ";
    FixedTick tick(7);
    CArticleProcessor processor(&list, &ignore);
    processor.LoadText(text);
    ASSERT_EQ(processor.BuildCandidates(), 1);
    // Each sentence holds four candidates: three Uniteds and one quick.
    ASSERT_EQ(processor.GetCandidateCount(), 400);
    // "The United" and ", United" are kept as typed: 200 words can change.
    ASSERT_EQ(processor.GetChangeableCount(), 200);
    const auto before = WordsOf(processor);
    // ReplaceAtLevel takes its share from the changeable words, not from all candidates: 200 × 75
    // / 100 = 150, which it returns as the number changed.
    EXPECT_EQ(processor.ReplaceAtLevel(5), 150);
    const auto after = WordsOf(processor);

    int changed = 0;
    for (int i = 0; i < processor.GetTokenCount(); ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (processor.GetToken(i)->IsCapitalisedInSentence()) {
            EXPECT_EQ(after[k], before[k]) << i;
        }
        changed += after[k] != before[k];
    }
    EXPECT_EQ(changed, 150);

    // One draw for each word changed: the kept words are never drawn.
    CRandomGenerator twin;
    twin.Seed(7);
    for (int i = 0; i < 150; ++i)
        twin.Next();
    EXPECT_EQ(processor.Random().Next(), twin.Next());
}

// A group of `size` members, every one a word of its own, and an article of
// 200 of its head words in sentences; with no fit check every member other
// than the word fits.
TEST(ReplacementLevels, ALevelChangesExactlyItsShareAndNoWordTwice)
{
    for (int size = 2; size <= 5; ++size) {
        std::string line = "w0";
        for (int m = 1; m < size; ++m)
            line += "/w" + std::to_string(m);
        std::string text = "Title\r\n";
        for (int i = 0; i < 200; ++i)
            text += (i % 10 == 9) ? "w0.\r\n" : "w0 ";
        for (int level = 1; level <= 5; ++level) {
            ClearHyperlinks();
            // A distinct seed for each group size and level, replayed by the twin below.
            FixedTick tick(static_cast<std::uint32_t>(100 * size + level));
            CSynonymList list;
            list.LoadFromData(line);
            CArticleProcessor processor(&list, nullptr);
            processor.LoadText(text);
            ASSERT_EQ(processor.BuildCandidates(), 1);
            ASSERT_EQ(processor.GetChangeableCount(), 200);
            // Rounded-up 15 percent per level of the 200 changeable words; level 3 gives 90.
            const int expected = (200 * level * 15 + 99) / 100;
            EXPECT_EQ(processor.ReplaceAtLevel(level), expected);
            // Every replaced word differs from w0: had a word been drawn
            // twice, fewer would differ (and in pairs it would flip back).
            int changed = 0;
            for (int i = 0; i < processor.GetTokenCount(); ++i)
                changed += processor.GetToken(i)->GetText().starts_with("w") && processor.GetToken(i)->GetText() != "w0";
            EXPECT_EQ(changed, expected) << "group of " << size << ", level " << level;
            // One draw per word changed.
            CRandomGenerator twin;
            twin.Seed(static_cast<std::uint32_t>(100 * size + level));
            for (int i = 0; i < expected; ++i)
                twin.Next();
            EXPECT_EQ(processor.Random().Next(), twin.Next()) << "group of " << size << ", level " << level;
        }
    }
}

// Phrases of the list are found where their words follow one another with
// only spaces between them, the longest first, whatever the letter case.
TEST(Phrases, AreFoundWithinASentenceOnly)
{
    struct Case
    {
        const char* text;
        int first;      // the token where a phrase is found, or -1
        int tokens;     // its tokens
    };
    // The list holds "a lot of", "a lot", "make sure" and the single word lot; the longest match
    // wins, any break falls back to "a lot", and hyphens give no phrase at all.
    const Case cases[] = {
        {"We have a lot of time.", 2, 3},
        {"We have A LOT OF time.", 2, 3},
        // Not across a comma, a line break or a link: the shorter phrase.
        {"We have a lot, of course.", 2, 2},
        {"We have a lot\r\nof time.", 2, 2},
        {"We have a lot http://x.example/ of time.", 2, 2},
        {"We have a-lot-of time.", -1, 0},
        {"Make sure you come.", 0, 2},
        {"a lot", 0, 2},
    };
    for (const Case& c : cases) {
        ClearHyperlinks();
        CSynonymList list;
        list.LoadFromData("a lot of/many/plenty of\r\na lot/much\r\nmake sure/ensure\r\nlot/batch");
        CArticleProcessor processor(&list, nullptr);
        processor.LoadText(c.text);
        processor.BuildCandidates();
        int found = -1;
        int tokens = 0;
        for (int i = 0; i < processor.GetTokenCount(); ++i) {
            if (processor.GetToken(i)->GetPhraseTokens() > 1) {
                found = i;
                tokens = processor.GetToken(i)->GetPhraseTokens();
                break;
            }
        }
        EXPECT_EQ(found, c.first) << c.text;
        EXPECT_EQ(tokens, c.tokens) << c.text;
        if (found >= 0) {
            for (int k = 1; k < tokens; ++k)
                EXPECT_TRUE(processor.GetToken(found + k)->IsPhraseTail()) << c.text;
            // PhraseStartOf maps the phrase's last tail token back to its head.
            EXPECT_EQ(processor.PhraseStartOf(found + tokens - 1), found);
        }
    }
}

TEST(Phrases, AreReplacedWholeWithTheirCapitalAndArticle)
{
    struct Case
    {
        const char* text;
        const char* replaced;
    };
    // Each group has two members, so one draw always gives the other. The phrase's capital carries
    // over (A lot of to Many), and the a before "great deal" turns into an for "enormous amount".
    const Case cases[] = {
        {"We have a lot of time.\r\n", "We have many time.\r\n"},
        {"A lot of people came.\r\n", "Many people came.\r\n"},
        {"It took a great deal of time.\r\n", "It took an enormous amount of time.\r\n"},
        {"Many people came.\r\n", "A lot of people came.\r\n"},
    };
    for (const Case& c : cases) {
        ClearHyperlinks();
        CSynonymList list;
        list.LoadFromData("a lot of/many\r\ngreat deal/enormous amount");
        CArticleProcessor processor(&list, nullptr);
        processor.LoadText(c.text);
        ASSERT_EQ(processor.BuildCandidates(), 1) << c.text;
        ASSERT_EQ(processor.ReplaceRandomWords(1), 1) << c.text;
        EXPECT_EQ(processor.ComposeOutput({"", "", ""}, -1, CArticleProcessor::OutputMode::Text), c.replaced);
    }
}

TEST(Phrases, AReplacedPhraseChangesAgainAsOneWord)
{
    ClearHyperlinks();
    CSynonymList list;
    list.LoadFromData("a lot of/many/plenty of");
    CArticleProcessor processor(&list, nullptr);
    processor.LoadText("We have a lot of time.");
    ASSERT_EQ(processor.BuildCandidates(), 1);
    std::string previous = "We have a lot of time.";
    for (int round = 0; round < 10; ++round) {
        ASSERT_EQ(processor.ReplaceRandomWords(1), 1);
        const std::string out = processor.ComposeOutput({"", "", ""}, -1, CArticleProcessor::OutputMode::Text);
        // Each round must give one of the three members while treating the phrase as one unit, so
        // it can be replaced again.
        EXPECT_TRUE(out == "We have many time." || out == "We have plenty of time." || out == "We have a lot of time.")
            << out;
        // Every round must change the text from the round before.
        EXPECT_NE(out, previous);
        previous = out;
    }
}

// With the tiny model: "a big house" -> "a large house" is 0.8 (log10)
// less likely, "a big deal" -> "a large deal" 2.6, and "huge" is a word the
// model does not know (see TinyModel.h).
class FitCheckedPass : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ClearHyperlinks();
        model = LoadTinyModel(folder.Write("tiny.arpa", TinyArpaText()));
        ASSERT_TRUE(model);
        list.LoadFromData("big/large/huge");
    }

    TempFolder folder;
    // Language model built from the tiny ARPA text; the ASSERT in SetUp stops a test whose model
    // did not load.
    std::unique_ptr<CSphinxLanguageModel> model;
    CSynonymList list;
};

TEST_F(FitCheckedPass, OnlyMembersThatFitAreChosenAndAWordWithNoneIsNotDrawn)
{
    // A margin of 1.0 lets large replace big in "big house" (0.8 less likely) but not in "big
    // deal" (2.6); huge is unknown to the model and never fits.
    const CFitCheck check(*model, 1.0);
    CArticleProcessor processor(&list, nullptr);
    processor.SetFitCheck(&check);
    processor.LoadText("A big deal. A big house.");
    ASSERT_EQ(processor.BuildCandidates(), 1);
    EXPECT_EQ(processor.GetCandidateCount(), 2);
    EXPECT_EQ(processor.GetChangeableCount(), 1); // only "big house"
    // Token 5 is the big of "big house", while token 1 is the big of "big deal".
    EXPECT_TRUE(processor.MemberFits(5, "large"));
    EXPECT_FALSE(processor.MemberFits(5, "huge"));
    EXPECT_FALSE(processor.MemberFits(1, "large"));
    EXPECT_EQ(processor.ReplaceAtLevel(5), 1);
    EXPECT_EQ(processor.ComposeOutput({"", "", ""}, -1, CArticleProcessor::OutputMode::Text),
              "A big deal. A large house.");
    // Now "large house" can only go back: "big" fits, "huge" is unknown.
    EXPECT_EQ(processor.ReplaceAtLevel(5), 1);
    EXPECT_EQ(processor.ComposeOutput({"", "", ""}, -1, CArticleProcessor::OutputMode::Text),
              "A big deal. A big house.");

    // Without the check every member other than the word may come.
    CArticleProcessor unchecked(&list, nullptr);
    unchecked.LoadText("A big deal. A big house.");
    unchecked.BuildCandidates();
    EXPECT_EQ(unchecked.GetChangeableCount(), 2);
}

TEST_F(FitCheckedPass, ATighterMarginLeavesTheArticleUnchanged)
{
    // At 0.5 even the 0.8 drop for "big house" is too much, so no word can change.
    const CFitCheck check(*model, 0.5);
    CArticleProcessor processor(&list, nullptr);
    processor.SetFitCheck(&check);
    processor.LoadText("A big deal. A big house.");
    ASSERT_EQ(processor.BuildCandidates(), 1);
    EXPECT_EQ(processor.GetChangeableCount(), 0);
    EXPECT_EQ(processor.ReplaceAtLevel(5), 0);
}

TEST_F(FitCheckedPass, SpintaxListsOnlyTheMembersThatFit)
{
    const CFitCheck check(*model, 1.0);
    CArticleProcessor processor(&list, nullptr);
    processor.SetFitCheck(&check);
    processor.LoadText("A big deal. A big house.");
    ASSERT_EQ(processor.BuildCandidates(), 1);
    // Only the word itself and the members that fit are listed, and "big deal", which has none
    // that fit, stays plain.
    EXPECT_EQ(processor.ComposeSpintax({"", "", ""}, -1), "A big deal. A {big|large} house.");
}

// Marks of the built-in list's form: an informal member only where the
// article uses contractions, a formal one only where it does not, a
// variety's word only in text spelt in that variety.
TEST(MarkedMembers, FollowTheArticlesRegisterAndVariety)
{
    struct Case
    {
        const char* text;
        const char* allowed; // the members that may come for "children"
    };
    // Kids is marked informal, so it fits only where the article contracts (don't). Young folks
    // fits only in the text spelt neighborhood. Youngsters carries no mark and fits everywhere.
    const Case cases[] = {
        {"The children play outside.", "youngsters"},
        {"The children don't play outside.", "kids youngsters"},
        {"The children play in the neighbourhood.", "youngsters"},
        {"The children play in the neighborhood.", "youngsters young folks"},
    };
    for (const Case& c : cases) {
        ClearHyperlinks();
        CSynonymList list;
        list.LoadMarkedData("children/kids~i/youngsters/young folks~a");
        EXPECT_EQ(list.MarksOf("kids"), WordMark::INFORMAL);
        CArticleProcessor processor(&list, nullptr);
        processor.LoadText(c.text);
        ASSERT_EQ(processor.BuildCandidates(), 1);
        std::string allowed;
        for (const char* member : {"kids", "youngsters", "young folks"}) {
            if (processor.MemberFits(1, member))
                allowed += (allowed.empty() ? "" : " ") + std::string(member);
        }
        EXPECT_EQ(allowed, c.allowed) << c.text;
        for (int round = 0; round < 20; ++round) {
            processor.ReplaceRandomWords(1);
            const std::string word(processor.GetToken(1)->GetText());
            // Over twenty draws token 1 stays children or becomes one of the members allowed for
            // that text.
            EXPECT_TRUE(word == "children" || std::string(c.allowed).find(word) != std::string::npos)
                << c.text << " -> " << word;
        }
    }
    // A list read from a file keeps "~" as part of its members: no marks.
    CSynonymList fromFile;
    // LoadFromData keeps ~i as part of the member text, so marks come only from LoadMarkedData.
    fromFile.LoadFromData("children/kids~i");
    EXPECT_EQ(fromFile.MarksOf("kids"), 0);
    EXPECT_EQ(fromFile.GetGroupLine(0), "children/kids~i");
}
