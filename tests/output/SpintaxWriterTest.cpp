/*
 * Tests how CArticleProcessor turns an article into spintax. Each replaceable word becomes a brace
 * group with the word as typed first. "a"/"an" joins the group when the members disagree. Braces,
 * bars and backslashes from the text are escaped. Taking the first choice everywhere gives back
 * the text output. The fixture's synonym list, exception list and recorded messages are shared by
 * every call in a test. Spintax() runs LoadText, BuildCandidates and ComposeSpintax in that order.
 * The hyperlink table is reached without the fixture, so it is emptied around each test.
 */
#include "engine/ArticleProcessor.h"

#include "TestSupport.h"
#include "synonyms/SynonymList.h"
#include "text/ExceptionList.h"
#include "text/HyperlinkTable.h"
#include "text/SpintaxText.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class SpintaxWriterTest : public ::testing::Test
{
protected:
    // Emptying the table on both sides keeps links gathered from one test's articles out of the
    // next test's output.
    void SetUp() override { ClearHyperlinks(); }
    void TearDown() override { ClearHyperlinks(); }

    // The spintax of article with the list given.
    std::string Spintax(const std::string& list, const std::string& article, const InsertList& inserts = {"", "", ""})
    {
        synonyms.LoadFromData(list);
        // The processor is given pointers to the fixture's members, so those members must outlive
        // it.
        CArticleProcessor processor(&synonyms, &ignore, &messages);
        processor.LoadText(article);
        processor.BuildCandidates();
        return processor.ComposeSpintax(inserts, 0);
    }

    CSynonymList synonyms;
    CExceptionList ignore;
    RecordingMessages messages;
    TempFolder folder;
};

} // namespace

TEST_F(SpintaxWriterTest, ReplaceableWordsBecomeTheirAlternatives)
{
    // "quick" sits in two groups, and the expected "{quick|fast|smart}" lists each member once.
    // "solo" is a group of one, so it offers no choice.
    const std::string list = "big/large/huge\r\nquick/fast\r\nquick/smart/fast\r\nsolo\r\nzebra/horse";
    // "zebra" is known to the list, but the exception list keeps it from ever being replaced.
    ignore.AddWord("zebra");
    const struct
    {
        const char* what;
        const char* article;
        const char* spintax;
    } cases[] = {
        {"word as typed first, then the other members", "a large dog", "a {large|big|huge} dog"},
        {"a capital carries over", "Big dogs", "{Big|Large|Huge} dogs"},
        {"all capitals: the word itself is not offered again", "BIG dogs", "{BIG|Large|Huge} dogs"},
        {"every group, each member once", "quick step", "{quick|fast|smart} step"},
        {"a group of the word alone is no choice", "solo run", "solo run"},
        {"ignored words stay", "a zebra", "a zebra"},
        {"capitalised inside a sentence stays", "the Big Apple", "the Big Apple"},
        {"after a comma too", "Yes, Big plans", "Yes, Big plans"},
        {"sentence start is replaceable", "Fine. Big plans", "Fine. {Big|Large|Huge} plans"},
        {"touching text keeps its spacing", "big-big (quick)", "big-big ({quick|fast|smart})"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Spintax(list, c.article), c.spintax) << c.what;
}

// "a"/"an" goes into the alternatives where a member would need the other
// one; where all agree it stays outside.
TEST_F(SpintaxWriterTest, ArticlesThatWouldNotAgreeGoIntoTheAlternatives)
{
    const std::string list = "big/enormous/large\r\nold/ancient/aged\r\nhour/time";
    const struct
    {
        const char* article;
        const char* spintax;
    } cases[] = {
        {"a big dog", "{a big|an enormous|a large} dog"},
        {"A big dog", "{A big|An enormous|A large} dog"},
        {"an old dog", "an {old|ancient|aged} dog"},
        {"an hour", "{an hour|a time}"},
        {"the big dog", "the {big|enormous|large} dog"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Spintax(list, c.article), c.spintax) << c.article;
}

TEST_F(SpintaxWriterTest, BracesBarsAndBackslashesOfTheArticleAreEscaped)
{
    const std::string spintax =
        Spintax("big/large", "Use {big} | a\\b big\r\nsee http://x.com/a|b}c\r\n", {"Head {x}", "", "Foot|y"});
    // The expected file starts with "\r\n". Then come the escaped header, the escaped article and
    // the escaped footer, then a closing blank line. The URL's bar and brace are escaped too, so
    // links get no special handling.
    EXPECT_EQ(spintax, "\r\nHead \\{x\\}\r\nUse \\{big\\} \\| a\\\\b {big|large}\r\nsee http://x.com/a\\|b\\}c\r\n"
                       "Foot\\|y\r\n\r\n");
}

// The first alternatives everywhere give the text output exactly: the
// everyday fixture and the corpus, with inserts that hold braces and bars.
TEST_F(SpintaxWriterTest, FirstChoicesReadBackAsTheTextOutput)
{
    ASSERT_TRUE(synonyms.LoadDefault());
    const InsertList inserts = {"Head {one|two}", "Middle \\ half", "Foot }", "Block | a", "Block {b"};
    std::vector<std::string> articles = {ReadBytes(TestDataPath("writer/everyday-cases.txt"))};
    for (const auto& entry : std::filesystem::directory_iterator(QUILLMERE_CORPUS)) {
        if (entry.path().extension() == ".txt")
            articles.push_back(ReadBytes(entry.path().string()));
    }
    ASSERT_GT(articles.size(), 10u);
    for (const std::string& article : articles) {
        // Both header line settings are checked, because the header's place changes the layout on
        // both sides of the comparison.
        for (const int headerLine : {0, 1}) {
            // Each pass starts with an empty link table so links from the previous article cannot
            // change this one's output.
            ClearHyperlinks();
            CArticleProcessor processor(&synonyms, &ignore, &messages);
            processor.LoadText(article);
            ASSERT_EQ(processor.BuildCandidates(), 1);
            const std::string spintax = processor.ComposeSpintax(inserts, headerLine);
            // Every article must give at least one group, or the comparison would only check plain
            // copying.
            EXPECT_GT(std::count(spintax.begin(), spintax.end(), '{'), 0) << article.substr(0, 40);
            EXPECT_EQ(CSpintaxText(spintax).ExpandFirstChoices(),
                      processor.ComposeOutput(inserts, headerLine, CArticleProcessor::OutputMode::Text))
                << article.substr(0, 40);
        }
    }
}

// Input + list + inserts -> the exact spintax file.
TEST_F(SpintaxWriterTest, EverydayArticleMatchesItsGoldenFile)
{
    ASSERT_TRUE(synonyms.LoadFromFile(TestDataPath("spintax/list.txt")));
    CArticleProcessor processor(&synonyms, &ignore, &messages);
    const std::string output = folder.File("everyday-cases.spintax.txt");
    ASSERT_EQ(processor.ProcessTextToSpintax(ReadBytes(TestDataPath("writer/everyday-cases.txt")), output,
                                             {"A header {with braces}", "", "", "A block."}, 1),
              1);
    EXPECT_EQ(ReadBytes(output), ReadBytes(TestDataPath("spintax/everyday-cases.spintax.txt")));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SpintaxWriterTest, ArticleWithoutReplaceableWordsWritesNothing)
{
    synonyms.LoadFromData("big/large");
    CArticleProcessor processor(&synonyms, &ignore, &messages);
    const std::string output = folder.File("a.spintax.txt");
    // Both an article with no known word and an empty article return 0 and create no file.
    EXPECT_EQ(processor.ProcessTextToSpintax("Nothing known here.", output, {"", "", ""}, 0), 0);
    EXPECT_EQ(processor.ProcessTextToSpintax("", output, {"", "", ""}, 0), 0);
    EXPECT_FALSE(Exists(output));
    // A word the list knows but that may not be replaced still makes a file.
    EXPECT_EQ(processor.ProcessTextToSpintax("The Big one.", output, {"", "", ""}, 0), 1);
    EXPECT_EQ(ReadBytes(output), "The Big one.");
}

// With spintax input the input is expanded once, then written as spintax.
TEST_F(SpintaxWriterTest, SpintaxInputIsExpandedOnceFirst)
{
    synonyms.LoadFromData("big/large");
    // While tick lives, the expected output assumes the processor's draws come from seed 3. The
    // test repeats the two draws, one per input group and in order, with its own generator seeded
    // 3.
    FixedTick tick(3);
    CArticleProcessor processor(&synonyms, &ignore, &messages);
    processor.SetSpintaxInput(true);
    const std::string output = folder.File("a.spintax.txt");
    ASSERT_EQ(processor.ProcessTextToSpintax("{one|two} big {x|y}", output, {"", "", ""}, 0), 1);
    CRandomGenerator random;
    random.Seed(3);
    const std::string first = random.RandomIndex(2) == 0 ? "one" : "two";
    const std::string last = random.RandomIndex(2) == 0 ? "x" : "y";
    EXPECT_EQ(ReadBytes(output), first + " {big|large} " + last);
}
