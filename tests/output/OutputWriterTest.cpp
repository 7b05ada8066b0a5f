#include "engine/ArticleProcessor.h"

#include "TestSupport.h"
#include "synonyms/SynonymList.h"
#include "text/ExceptionList.h"
#include "text/HyperlinkTable.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

namespace {

class OutputWriterTest : public ::testing::Test
{
protected:
    void SetUp() override { ClearHyperlinks(); }
    void TearDown() override { ClearHyperlinks(); }

    std::string Compose(const std::string& article, const InsertList& inserts, int headerLine, bool html)
    {
        CArticleProcessor processor(nullptr, nullptr, &messages);
        processor.LoadText(article);
        return processor.ComposeOutput(inserts, headerLine,
                                       html ? CArticleProcessor::OutputMode::Html : CArticleProcessor::OutputMode::Text);
    }

    RecordingMessages messages;
    TempFolder folder;
};

} // namespace

// Input article + inserts + header placement -> the exact output file.
TEST_F(OutputWriterTest, WorkedExampleMatchesGoldenFiles)
{
    const InsertList inserts = {"HEAD", "MID", "FOOT", "BLOCK"};
    const struct {
        const char* golden;
        const char* outputName;
        int headerLine;
    } cases[] = {
        {"worked-example.header-top.txt", "out.txt", 0},
        {"worked-example.header-below-title.txt", "out.txt", 1},
        {"worked-example.header-top.htm", "out.htm", 0},
        {"worked-example.header-below-title.htm", "out.htm", 1},
        {"worked-example.header-top.htm", "out.php", 0},
    };
    for (const auto& c : cases) {
        CArticleProcessor processor(nullptr, nullptr, &messages);
        ASSERT_EQ(processor.LoadArticle(TestDataPath("writer/worked-example.txt")), 1);
        ASSERT_EQ(processor.GetTokenCount(), 22);
        const std::string output = folder.File(c.outputName);
        ASSERT_EQ(processor.WriteOutput(output, inserts, c.headerLine), 1);
        EXPECT_EQ(ReadBytes(output), ReadBytes(TestDataPath(std::string("writer/") + c.golden))) << c.golden;
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(OutputWriterTest, TitleAndHeaderEdgeCases)
{
    const struct {
        const char* name;
        std::string article;
        InsertList inserts;
        int headerLine;
        bool html;
        std::string expected;
    } cases[] = {
        {"no line break: header below title never placed, heading never closed", "Only a title", {"H", "", ""}, 1,
         true, "<html><head></head><body><h2> Only a title</body></html>"},
        {"leading empty line gives an empty heading", "\r\nText.", {"", "", ""}, 0, true,
         "<html><head></head><body><h2></h2> Text.</body></html>"},
        {"title ending in a sentence end", "Why Now?\r\nBecause.", {"H", "", ""}, 1, true,
         "<html><head></head><body><h2> Why Now?</h2><p>H Because.</body></html>"},
        {"text mode never writes heading tags", "A <p>\r\nB", {"", "", ""}, 0, false, "A <p>\r\nB"},
        {"line breaks right after an insert add no CR LF", "One. Two.\r\n\r\nThree.", {"", "", "", "X"}, 0, false,
         "One. Two.\r\n\r\nX\r\n\r\nThree."},
        {"symbols keep their spacing", "a-b \"c\" 5% x - y ( z )", {"", "", ""}, 0, false,
         "a-b \"c\" 5% x - y ( z )"},
        {"empty article body, footer only", "Title", {"", "", "F"}, 0, false, "Title\r\n\r\nF\r\n\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Compose(c.article, c.inserts, c.headerLine, c.html), c.expected) << c.name;
}

// Articles full of what everyday text holds, and one with NUL bytes among
// its words: at level 0 the text output is the article itself, byte for
// byte, and the page is the golden one.
TEST_F(OutputWriterTest, EverydayTextComesOutAsTyped)
{
    CSynonymList synonyms;
    ASSERT_TRUE(synonyms.LoadDefault());
    CExceptionList ignoreList;
    for (const std::string name : {"everyday-cases", "nul-bytes"}) {
        const std::string input = TestDataPath("writer/" + name + ".txt");
        for (const std::string ending : {".txt", ".htm"}) {
            SCOPED_TRACE(name + ending);
            CArticleProcessor processor(&synonyms, &ignoreList, &messages);
            const std::string output = folder.File("out" + ending);
            ASSERT_EQ(processor.ProcessFile(input, output, {"", "", ""}, 0, 0, 1), 1);
            EXPECT_EQ(ReadBytes(output), ReadBytes(ending == ".txt" ? input : TestDataPath("writer/" + name + ".htm")));
        }
    }
    EXPECT_TRUE(messages.shown.empty());
}

// What the text output does not keep: spaces before punctuation, runs of
// spaces, spaces at the ends of lines, line ends other than CR LF.
TEST_F(OutputWriterTest, TextOutputNormalisesSpacesAndLineEnds)
{
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"word ,next", "word,next"},
        {"Really ?", "Really?"},
        {"a   b", "a b"},
        {"  indented\r\nline  \r\n", "indented\r\nline\r\n"},
        {"x \" y \"", "x \" y \""},
        {"one\ntwo\n\nthree\n", "one\r\ntwo\r\n\r\nthree\r\n"},
        {"old\rMac\r", "old\r\nMac\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Compose(c.text, {"", "", ""}, 0, false), c.expected) << c.text;
}

TEST_F(OutputWriterTest, TouchingTokensStayTogetherAroundInserts)
{
    EXPECT_EQ(Compose("One.Two", {"", "", "", "B"}, 0, true), "<html><head></head><body><h2> One.<p>B</p>Two</body></html>");
    EXPECT_EQ(Compose("Title\r\n-x", {"H", "", ""}, 1, true), "<html><head></head><body><h2> Title</h2>H -x</body></html>");
}

// Pages that hold UTF-8 beyond ASCII declare it; everything else keeps
// the plain head.
TEST_F(OutputWriterTest, PagesDeclareUtf8WhenTheyHoldIt)
{
    const std::string plainHead = "<html><head></head><body>";
    const std::string utf8Head = "<html><head><meta charset=\"utf-8\"></head><body>";
    const struct {
        const char* name;
        std::string article;
        InsertList inserts;
        std::string head;
    } cases[] = {
        {"ASCII only", "Plain words", {"", "", ""}, plainHead},
        {"UTF-8 text", "Caf\xC3\xA9 \xE2\x80\x94 open", {"", "", ""}, utf8Head},
        {"Latin-1 text", "Caf\xE9 open", {"", "", ""}, plainHead},
        {"UTF-8 and one Latin-1 byte", "Caf\xC3\xA9 and caf\xE9", {"", "", ""}, plainHead},
        {"UTF-8 in an insert", "Plain words", {"Caf\xC3\xA9", "", ""}, utf8Head},
    };
    for (const auto& c : cases) {
        const std::string page = Compose(c.article, c.inserts, 0, true);
        EXPECT_EQ(page.substr(0, c.head.size()), c.head) << c.name;
        EXPECT_EQ(page.find("<meta"), page.rfind("<meta")) << c.name;
    }
    EXPECT_EQ(Compose("Caf\xC3\xA9", {"", "", ""}, 0, false), "Caf\xC3\xA9");
}

TEST_F(OutputWriterTest, TextBlocksFollowSentenceEndsAtTheirSteps)
{
    // 30 tokens, three blocks: step 10; blocks after the first sentence end
    // at or after tokens 10 and 20; the third block's turn never comes.
    std::string article;
    for (int sentence = 0; sentence < 6; ++sentence)
        article += "w w w w. ";
    ASSERT_EQ(article.size(), 54u);
    const std::string out = Compose(article, {"", "", "", "B1", "B2", "B3"}, 0, true);
    EXPECT_EQ(out, "<html><head></head><body><h2> w w w w. w w w w. w w w w.<p>B1</p> w w w w. w w w w.<p>B2</p>"
                   " w w w w.<p>B3</p></body></html>");
}

TEST_F(OutputWriterTest, EveryBlockAppearsOnceInOrder)
{
    // Two blocks in 20 tokens: the second is due at token 20, which no token
    // reaches, so it comes just before the footer.
    std::string article;
    for (int sentence = 0; sentence < 5; ++sentence)
        article += "w w w. ";
    const std::string text = Compose(article, {"", "M", "F", "B1", "B2"}, 0, false);
    EXPECT_EQ(text, "w w w. w w w. w w w.\r\n\r\nB1\r\n\r\nM\r\n\r\nw w w. w w w.\r\n\r\nB2\r\n\r\nF\r\n\r\n");

    // An article without a single sentence end still gets all its blocks.
    const std::string html = Compose("no sentence end here", {"", "", "", "B1", "B2", "B3"}, 0, true);
    EXPECT_EQ(html, "<html><head></head><body><h2> no sentence end here<p>B1</p><p>B2</p><p>B3</p></body></html>");
}

TEST_F(OutputWriterTest, LinksArePutBack)
{
    EXPECT_EQ(Compose("Go to http://a.example/x now", {"", "", ""}, 0, false), "Go to http://a.example/x now");
    EXPECT_EQ(Compose("Last http://end.example", {"", "", ""}, 0, false), "Last http://end.example");
    EXPECT_EQ(Compose("See http://a.example/x.", {"", "", ""}, 0, true),
              "<html><head></head><body><h2> See <a href=\"http://a.example/x.\" target=\"_blank\">"
              "http://a.example/x.</a></body></html>");
}

// Only the links the protection found are put back: text that looks like
// a placeholder, inside a link or not, comes out as typed.
TEST_F(OutputWriterTest, TypedPlaceholderTextComesOutAsTyped)
{
    const char* const cases[] = {
        "HYPERLINK00000000",
        "HYPERLINK00000001 and HYPERLINK0000000x and HYPERLINK000",
        "see http://x/HYPERLINK00000000 end",
        "http://p/HYPERLINK00000001 http://q/HYPERLINK00000000",
    };
    for (const char* text : cases) {
        ClearHyperlinks();
        g_hyperlinks.Add("http://only.example");
        EXPECT_EQ(Compose(text, {"", "", ""}, 0, false), text);
    }
    // In inserts too.
    EXPECT_EQ(Compose("Body", {"HYPERLINK00000000", "", ""}, 0, false), "\r\nHYPERLINK00000000\r\nBody");
}

// Links that hold the text of other links' placeholders, each twice: the
// output stays about the size of the input, whatever the level.
TEST_F(OutputWriterTest, LinksHoldingPlaceholderTextDoNotGrowTheOutput)
{
    std::string article;
    for (int i = 0; i < 40; ++i) {
        const std::string next = CHyperlinkTable::Placeholder(i + 1);
        article += "http://" + std::to_string(i) + "/" + next + next + " ";
    }
    ASSERT_LT(article.size(), 2048u);
    EXPECT_EQ(Compose(article, {"", "", ""}, 0, false), article.substr(0, article.size() - 1));
    const std::string page = Compose(article, {"", "", ""}, 0, true);
    EXPECT_LT(page.size(), 4 * article.size());
}

TEST_F(OutputWriterTest, LinkInsideALinkIsPutBackWhole)
{
    EXPECT_EQ(Compose("Visit https://a/http://b today", {"", "", ""}, 0, false), "Visit https://a/http://b today");
    ClearHyperlinks();
    EXPECT_EQ(Compose("https://a/http://b", {"", "", ""}, 0, true),
              "<html><head></head><body><h2> <a href=\"https://a/http://b\" target=\"_blank\">https://a/http://b</a>"
              "</body></html>");
}

TEST_F(OutputWriterTest, WwwLinksGetAnAddressInPages)
{
    EXPECT_EQ(Compose("Go to www.example.com/a now", {"", "", ""}, 0, false), "Go to www.example.com/a now");
    EXPECT_EQ(Compose("Go to www.example.com/a now", {"", "", ""}, 0, true),
              "<html><head></head><body><h2> Go to <a href=\"http://www.example.com/a\" target=\"_blank\">"
              "www.example.com/a</a> now</body></html>");
}

// An anchor the article holds keeps its link as the attribute's value and
// gets no second anchor; the link is still kept from rewriting.
TEST_F(OutputWriterTest, AnAnchorInTheArticleSurvives)
{
    const std::string anchor = "<a href=\"http://x.example/\">x</a>";
    EXPECT_EQ(Compose("See " + anchor + " now.", {"", "", ""}, 0, false), "See " + anchor + " now.");
    EXPECT_EQ(Compose("See " + anchor + " now.", {"", "", ""}, 0, true),
              "<html><head></head><body><h2> See " + anchor + " now.</body></html>");
    const std::string image = "<img src='http://x.example/a.png'>";
    EXPECT_EQ(Compose(image, {"", "", ""}, 0, true), "<html><head></head><body><h2> " + image + "</body></html>");
    // A link after "=" alone is text, not an attribute value.
    EXPECT_EQ(Compose("a=http://x.example", {"", "", ""}, 0, true),
              "<html><head></head><body><h2> a=<a href=\"http://x.example\" target=\"_blank\">http://x.example</a>"
              "</body></html>");
}

TEST_F(OutputWriterTest, LinkTextIsEscapedInPages)
{
    const std::string out = Compose("http://x.example/?a=1&b=2", {"", "", ""}, 0, true);
    EXPECT_EQ(out, "<html><head></head><body><h2> <a href=\"http://x.example/?a=1&amp;b=2\" target=\"_blank\">"
                   "http://x.example/?a=1&amp;b=2</a></body></html>");
}

TEST_F(OutputWriterTest, ModeFollowsTheNameEnding)
{
    using Mode = CArticleProcessor::OutputMode;
    EXPECT_EQ(CArticleProcessor::ModeOf("a.htm"), Mode::Html);
    EXPECT_EQ(CArticleProcessor::ModeOf("a.php"), Mode::Html);
    EXPECT_EQ(CArticleProcessor::ModeOf("readme.thtm"), Mode::Html);
    EXPECT_EQ(CArticleProcessor::ModeOf("a.txt"), Mode::Text);
    EXPECT_EQ(CArticleProcessor::ModeOf("a.HTM"), Mode::Text);
}

TEST_F(OutputWriterTest, FailuresAreReportedAndLeaveNoFile)
{
    CArticleProcessor empty(nullptr, nullptr, &messages);
    EXPECT_EQ(empty.WriteOutput(folder.File("none.txt"), {"", "", ""}, 0), 0);
    EXPECT_FALSE(Exists(folder.File("none.txt")));

    CArticleProcessor processor(nullptr, nullptr, &messages);
    processor.LoadText("Some words.");
    const std::string blocker = folder.Write("plain-file", "x");
    EXPECT_EQ(processor.WriteOutput(blocker + "/out.txt", {"", "", ""}, 0), 0);

    EXPECT_EQ(messages.shown,
              (std::vector<std::string>{"wCnt<1", "Cannot write " + blocker + "/out.txt: Not a directory"}));
}

TEST_F(OutputWriterTest, ShortWriteIsAFailure)
{
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    CArticleProcessor processor(nullptr, nullptr, &messages);
    processor.LoadText("Some words.");
    EXPECT_EQ(processor.WriteOutput("/dev/full", {"", "", ""}, 0), 0);
    EXPECT_EQ(messages.shown, (std::vector<std::string>{"Cannot write /dev/full: No space left on device"}));
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));
}

TEST(EnsureParagraphBreak, AddsABlankLineUnlessTheTextEndsALine)
{
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {"", ""},
        {"x", "x"},
        {"ab", "ab\r\n\r\n"},
        {"ab\r\n", "ab\r\n"},
        {"ab\n  ", "ab\n  "},
        {"ab  ", "ab  \r\n\r\n"},
        {"   ", "   \r\n\r\n"},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        EnsureParagraphBreak(text);
        EXPECT_EQ(text, c.expected) << '"' << c.text << '"';
    }
}
