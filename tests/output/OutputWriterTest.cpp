/*
 * Tests for how CArticleProcessor turns a loaded article into text or HTML output. Inserts are
 * given by position, as the expected outputs show: header, middle, footer, then text blocks spread
 * over the article at sentence ends. In HTML the first line becomes an h2 heading and every other
 * line that holds text a paragraph, links become anchors and the page declares UTF-8 only when it
 * holds it. In text mode the article is kept as typed apart from spacing and line ends. The link
 * table g_hyperlinks is global state that loading fills, so it is cleared around every test;
 * WriteOutput failures must leave a message and no file.
 */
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
    // LoadText adds the article's links to the global table, so each test starts and ends with it
    // empty to keep entries from leaking between tests.
    void SetUp() override { ClearHyperlinks(); }
    void TearDown() override { ClearHyperlinks(); }

    // Loads the article as text and composes it with no synonym list and no ignore list; the
    // golden file names show headerLine 0 putting the header at the top and 1 putting it below the
    // title.
    std::string Compose(const std::string& article, const InsertList& inserts, int headerLine, bool html)
    {
        CArticleProcessor processor(nullptr, nullptr, &messages);
        processor.LoadText(article);
        return processor.ComposeOutput(inserts, headerLine,
                                       html ? CArticleProcessor::OutputMode::Html : CArticleProcessor::OutputMode::Text);
    }

    // Shared by every processor the fixture makes; tests compare its full list of shown messages.
    RecordingMessages messages;
    TempFolder folder;
};

// The anchor a page shows for link.
std::string AnchorOf(const std::string& link, const std::string& target = "")
{
    return "<a href=\"" + (target.empty() ? link : target) + "\" target=\"_blank\">" + link + "</a>";
}

// What a page holds between <body> and </body>.
std::string BodyOf(const std::string& page)
{
    // 6 is the length of "<body>"; the page must hold both tags, as every composed page here does.
    const auto begin = page.find("<body>") + 6;
    return page.substr(begin, page.rfind("</body>") - begin);
}

} // namespace

// Input article + inserts + header placement -> the exact output file.
TEST_F(OutputWriterTest, WorkedExampleMatchesGoldenFiles)
{
    // Header, middle, footer and one text block.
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
        // LoadArticle returns 1 on success; the worked example must split into exactly 22 tokens
        // for the goldens to apply.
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
        {"no line break: header below title never placed", "Only a title", {"H", "", ""}, 1, true,
         "<html><head></head><body><h2> Only a title</h2></body></html>"},
        {"leading empty line gives an empty heading", "\r\nText.", {"", "", ""}, 0, true,
         "<html><head></head><body><h2></h2><p> Text.</p></body></html>"},
        {"title ending in a sentence end", "Why Now?\r\nBecause.", {"H", "", ""}, 1, true,
         "<html><head></head><body><h2> Why Now?</h2>H<p> Because.</p></body></html>"},
        {"title without a sentence end", "Why Now\r\nBecause", {"H", "", ""}, 1, true,
         "<html><head></head><body><h2> Why Now</h2>H<p> Because</p></body></html>"},
        {"text mode never writes heading tags", "A <p>\r\nB", {"", "", ""}, 0, false, "A <p>\r\nB"},
        {"line breaks right after an insert add no CR LF", "One. Two.\r\n\r\nThree.", {"", "", "", "X"}, 0, false,
         "One. Two.\r\n\r\nX\r\n\r\nThree."},
        {"symbols keep their spacing", "a-b \"c\" 5% x - y ( z )", {"", "", ""}, 0, false,
         "a-b \"c\" 5% x - y ( z )"},
        {"empty article body, footer only", "Title", {"", "", "F"}, 0, false, "Title\r\n\r\nF\r\n\r\n"},
    };
    // The case name is attached to any failure so the row can be found.
    for (const auto& c : cases)
        EXPECT_EQ(Compose(c.article, c.inserts, c.headerLine, c.html), c.expected) << c.name;
}

// A text block goes after a sentence end with the closing quotes and
// brackets that touch it, never between them, nor inside "3.4" or an
// address; in the text and the page alike.
TEST_F(OutputWriterTest, InsertsFollowClosingQuotesAndBrackets)
{
    const std::string title = "Title\r\n";
    const std::string lead = "Some words come first here ";
    // The leading space sits between the closing quote or bracket and the next word; the block
    // must go before it.
    const std::string rest = " Then he left";
    const struct {
        const char* what;
        std::string sentence; // the block follows it
    } cases[] = {
        {"double quote", "He said: \"It is a big plan.\""},
        {"bracket", "(It works!)"},
        {"single quote", "'Why not?'"},
        {"curly double quote", "\xE2\x80\x9CIt is a big plan.\xE2\x80\x9D"},
        {"curly single quote", "\xE2\x80\x98" "Done.\xE2\x80\x99"},
        {"quote and bracket", "(he said \"no.\")"},
        {"square bracket", "[See above.]"},
        {"guillemet after a no-break space", "\xC2\xAB" "Fini.\xC2\xA0\xC2\xBB"},
        {"nothing closing", "It is done."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string article = title + lead + c.sentence + rest;
        EXPECT_EQ(Compose(article, {"", "", "", "B"}, 0, false),
                  title + lead + c.sentence + "\r\n\r\nB\r\n\r\n" + rest.substr(1));
        EXPECT_EQ(BodyOf(Compose(article, {"", "", "", "B"}, 0, true)),
                  "<h2> Title</h2><p> " + lead + c.sentence + "</p><p>B</p><p>" + rest + "</p>");
    }
    // No sentence end here: the block comes at the end.
    const char* const whole[] = {
        "Prices rose 3.4% in a year",
        "Write to example.com today",
        "\"Stop.\", he said",
        "He asked \"Why?\"and left",
    };
    for (const char* sentence : whole) {
        SCOPED_TRACE(sentence);
        const std::string article = title + lead + sentence;
        EXPECT_EQ(Compose(article, {"", "", "", "B"}, 0, false), article + "\r\n\r\nB\r\n\r\n");
        EXPECT_EQ(BodyOf(Compose(article, {"", "", "", "B"}, 0, true)),
                  "<h2> Title</h2><p> " + lead + sentence + "</p><p>B</p>");
    }
}

// Every line that holds text is one block of the page, whatever it ends
// with; empty lines add nothing.
TEST_F(OutputWriterTest, EveryLineWithTextIsOneParagraph)
{
    // Two empty lines that must give nothing, a list with a hyphen and a UTF-8 bullet, a quoted
    // line, a bracketed line and a line ending in a link.
    const std::string article = "Our Summer Fair\r\n"
                                "\r\n"
                                "Dear Parents and Carers,\r\n"
                                "The fair is on Saturday.\r\n"
                                "What to bring\r\n"
                                "- a hat\r\n"
                                "\xE2\x80\xA2 some water\r\n"
                                "She said: \"See you there.\"\r\n"
                                "(Parking is limited)\r\n"
                                "Details: http://school.example/fair\r\n"
                                "\r\n"
                                "Thank you";
    // The title line becomes the heading; every other line with text becomes one paragraph, and
    // each opens with a space.
    EXPECT_EQ(BodyOf(Compose(article, {"", "", ""}, 0, true)),
              "<h2> Our Summer Fair</h2>"
              "<p> Dear Parents and Carers,</p>"
              "<p> The fair is on Saturday.</p>"
              "<p> What to bring</p>"
              "<p> - a hat</p>"
              "<p> \xE2\x80\xA2 some water</p>"
              "<p> She said: \"See you there.\"</p>"
              "<p> (Parking is limited)</p>"
              "<p> Details: " + AnchorOf("http://school.example/fair") + "</p>"
              "<p> Thank you</p>");
}

// An everyday letter (a heading line, a list, a salutation, quotes, links
// followed by punctuation, in brackets and at a line end, UTF-8 curly quotes
// and a no-break space before a www. link) with every kind of insert: the
// exact text and page.
TEST_F(OutputWriterTest, EverydayLetterMatchesGoldenFiles)
{
    // Header, middle, footer and two text blocks, with the header placed below the title.
    const InsertList inserts = {"Hollybrook Primary School newsletter, July",
                                "The dates for the rest of term follow below.",
                                "Hollybrook Primary School, Mill Lane, Hollybrook.",
                                "Breakfast club runs every school day from 7:45 a.m.",
                                "Lost property is on the rack by the hall until the last day of term."};
    for (const char* ending : {"txt", "htm"}) {
        CArticleProcessor processor(nullptr, nullptr, &messages);
        ASSERT_EQ(processor.LoadArticle(TestDataPath("writer/school-letter.txt")), 1);
        const std::string output = folder.File(std::string("out.") + ending);
        ASSERT_EQ(processor.WriteOutput(output, inserts, 1), 1);
        EXPECT_EQ(ReadBytes(output), ReadBytes(TestDataPath(std::string("writer/school-letter.out.") + ending)))
            << ending;
    }
    EXPECT_TRUE(messages.shown.empty());
}

// Articles full of what everyday text holds, and one with NUL bytes among
// its words: at level 0 the text output is the article itself, byte for
// byte, and the page is the golden one.
TEST_F(OutputWriterTest, EverydayTextComesOutAsTyped)
{
    CSynonymList synonyms;
    // The default synonym list must load; the ignore list stays empty.
    ASSERT_TRUE(synonyms.LoadDefault());
    CExceptionList ignoreList;
    for (const std::string name : {"everyday-cases", "nul-bytes"}) {
        const std::string input = TestDataPath("writer/" + name + ".txt");
        for (const std::string ending : {".txt", ".htm"}) {
            SCOPED_TRACE(name + ending);
            CArticleProcessor processor(&synonyms, &ignoreList, &messages);
            const std::string output = folder.File("out" + ending);
            // The zero arguments after the inserts include the level 0 named above; ProcessFile
            // returns 1 when the file was written.
            ASSERT_EQ(processor.ProcessFile(input, output, {"", "", ""}, 0, 0, 1), 1);
            // For text output the expected bytes are the input file itself.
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
    // "One.Two" has no space after the dot, so it is no sentence end, and the block comes after
    // the whole line.
    EXPECT_EQ(Compose("One.Two", {"", "", "", "B"}, 0, true), "<html><head></head><body><h2> One.Two</h2><p>B</p></body></html>");
    // The header placed below the title does not pull the hyphen away from "x".
    EXPECT_EQ(Compose("Title\r\n-x", {"H", "", ""}, 1, true), "<html><head></head><body><h2> Title</h2>H<p> -x</p></body></html>");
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
        // An article with one byte that is not valid UTF-8 gets the plain head, even when other
        // parts are valid UTF-8; UTF-8 in an insert alone is enough for the declaration.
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
        // The first and last "<meta" are at the same place: there is at most one declaration.
        EXPECT_EQ(page.find("<meta"), page.rfind("<meta")) << c.name;
    }
    // Text output gets no declaration and keeps the bytes as they are.
    EXPECT_EQ(Compose("Caf\xC3\xA9", {"", "", ""}, 0, false), "Caf\xC3\xA9");
}

TEST_F(OutputWriterTest, TextBlocksFollowSentenceEndsAtTheirSteps)
{
    // 30 tokens, three blocks: step 10; blocks after the first sentence end
    // at or after tokens 10 and 20; the third block's turn never comes.
    std::string article;
    for (int sentence = 0; sentence < 6; ++sentence)
        article += "w w w w. ";
    // Six sentences of 9 bytes each.
    ASSERT_EQ(article.size(), 54u);
    // Counting tokens from 0, the full stops are tokens 4, 9, 14, 19, 24 and 29. The first at or
    // after 10 is 14, where B1 goes; the first at or after 20 is 24, where B2 goes; B3, due at 30,
    // lands at the end.
    const std::string out = Compose(article, {"", "", "", "B1", "B2", "B3"}, 0, true);
    // A line split by a block goes on in a block of the same kind: here the
    // title's heading.
    EXPECT_EQ(out, "<html><head></head><body><h2> w w w w. w w w w. w w w w.</h2><p>B1</p><h2> w w w w. w w w w.</h2>"
                   "<p>B2</p><h2> w w w w.</h2><p>B3</p></body></html>");
}

TEST_F(OutputWriterTest, EveryBlockAppearsOnceInOrder)
{
    // Two blocks in 20 tokens: the second is due at token 20, which no token
    // reaches, so it comes just before the footer.
    std::string article;
    for (int sentence = 0; sentence < 5; ++sentence)
        article += "w w w. ";
    // Five sentences of four tokens: full stops at 3, 7, 11, 15 and 19. B1 goes after 11, the
    // first at or after 10, and the middle insert follows it; B2, due at 20, waits until the
    // footer.
    const std::string text = Compose(article, {"", "M", "F", "B1", "B2"}, 0, false);
    EXPECT_EQ(text, "w w w. w w w. w w w.\r\n\r\nB1\r\n\r\nM\r\n\r\nw w w. w w w.\r\n\r\nB2\r\n\r\nF\r\n\r\n");

    // An article without a single sentence end still gets all its blocks.
    const std::string html = Compose("no sentence end here", {"", "", "", "B1", "B2", "B3"}, 0, true);
    // With no sentence end at all, every block comes after the heading, in order.
    EXPECT_EQ(html, "<html><head></head><body><h2> no sentence end here</h2><p>B1</p><p>B2</p><p>B3</p></body></html>");
}

// Each link through the tokenizer (the link table's entries), the text and
// spintax writers (the article as typed, no word of a link offered for
// rewriting) and the page (the anchors, the punctuation outside them).
TEST_F(OutputWriterTest, LinkCasesThroughTheTokenizerAndBothWriters)
{
    const std::string bridge = "https://www.example.gov/bridge";
    const std::string p = "http://a.example/p";
    const struct {
        const char* what;
        std::string article;
        // The links the table must hold after loading: trailing punctuation and unbalanced
        // brackets are left out, balanced brackets and marks inside the link are kept.
        std::vector<std::string> links;
        std::string body;
    } cases[] = {
        {"full stop", "See " + bridge + ". It is", {bridge}, "<h2> See " + AnchorOf(bridge) + ". It is</h2>"},
        {"bracket and full stop", "(see http://example.fr/x).", {"http://example.fr/x"},
         "<h2> (see " + AnchorOf("http://example.fr/x") + ").</h2>"},
        {"comma", "At " + p + ", then", {p}, "<h2> At " + AnchorOf(p) + ", then</h2>"},
        {"semicolon", "Try " + p + "; then", {p}, "<h2> Try " + AnchorOf(p) + "; then</h2>"},
        {"colon", "Read " + p + ": it", {p}, "<h2> Read " + AnchorOf(p) + ": it</h2>"},
        {"exclamation mark", "Go to " + p + "!", {p}, "<h2> Go to " + AnchorOf(p) + "!</h2>"},
        {"question mark", "Did you see " + p + "?", {p}, "<h2> Did you see " + AnchorOf(p) + "?</h2>"},
        {"several marks", "Wait for " + p + "?!...", {p}, "<h2> Wait for " + AnchorOf(p) + "?!...</h2>"},
        {"marks inside stay", "Open http://a.example/?q=1&r=2.", {"http://a.example/?q=1&r=2"},
         "<h2> Open <a href=\"http://a.example/?q=1&amp;r=2\" target=\"_blank\">http://a.example/?q=1&amp;r=2</a>."
         "</h2>"},
        {"balanced bracket", "See http://example.com/a_(b) now", {"http://example.com/a_(b)"},
         "<h2> See " + AnchorOf("http://example.com/a_(b)") + " now</h2>"},
        {"balanced inside, unbalanced outside", "(see http://example.com/a_(b)).", {"http://example.com/a_(b)"},
         "<h2> (see " + AnchorOf("http://example.com/a_(b)") + ").</h2>"},
        {"closing bracket alone", "http://example.com/a) here", {"http://example.com/a"},
         "<h2> " + AnchorOf("http://example.com/a") + ") here</h2>"},
        {"square brackets", "[http://example.com/x]", {"http://example.com/x"},
         "<h2> [" + AnchorOf("http://example.com/x") + "]</h2>"},
        {"balanced square brackets", "http://example.com/list[1].", {"http://example.com/list[1]"},
         "<h2> " + AnchorOf("http://example.com/list[1]") + ".</h2>"},
        {"end of a line", "See http://a.example/x.\r\nNext line", {"http://a.example/x"},
         "<h2> See " + AnchorOf("http://a.example/x") + ".</h2><p> Next line</p>"},
        {"in quotes", "He wrote \"http://a.example/q\" twice", {"http://a.example/q"},
         "<h2> He wrote \"" + AnchorOf("http://a.example/q") + "\" twice</h2>"},
        {"in curly quotes", "\xE2\x80\x9Chttp://a.example/q.\xE2\x80\x9D", {"http://a.example/q"},
         "<h2> \xE2\x80\x9C" + AnchorOf("http://a.example/q") + ".\xE2\x80\x9D</h2>"},
        {"in an anchor of the article", "<a href=\"http://x.example/a.\">x</a>.", {"http://x.example/a"},
         "<h2> <a href=\"http://x.example/a.\">x</a>.</h2>"},
        {"www. link", "Visit www.example.com.", {"www.example.com"},
         "<h2> Visit " + AnchorOf("www.example.com", "http://www.example.com") + ".</h2>"},
        {"www. link after a no-break space", "see\xC2\xA0www.example.com?search now", {"www.example.com?search"},
         "<h2> see\xC2\xA0" + AnchorOf("www.example.com?search", "http://www.example.com?search") + " now</h2>"},
    };
    CSynonymList synonyms;
    // The synonyms hold words that appear only inside the links, so spintax output equal to the
    // article shows that no word of a link was offered for rewriting.
    synonyms.LoadFromData("search/hunt\r\nbridge/span\r\nexample/sample");
    CExceptionList ignore;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case so the table holds only this article's links.
        ClearHyperlinks();
        CArticleProcessor processor(&synonyms, &ignore, &messages);
        processor.LoadText(c.article);
        std::vector<std::string> links;
        for (int i = 0; i < g_hyperlinks.GetCount(); ++i)
            links.push_back(g_hyperlinks.Get(i));
        EXPECT_EQ(links, c.links);
        // Candidates are built before ComposeSpintax, which the spintax comparison below needs.
        processor.BuildCandidates();
        EXPECT_EQ(processor.ComposeOutput({"", "", ""}, 0, CArticleProcessor::OutputMode::Text), c.article);
        EXPECT_EQ(processor.ComposeSpintax({"", "", ""}, 0), c.article);
        // In the page, "&" in the link is written as "&amp;" in both the address and the text.
        EXPECT_EQ(BodyOf(processor.ComposeOutput({"", "", ""}, 0, CArticleProcessor::OutputMode::Html)), c.body);
    }
}

TEST_F(OutputWriterTest, LinksArePutBack)
{
    // A link in the middle and a link at the very end both come out as typed in text mode.
    EXPECT_EQ(Compose("Go to http://a.example/x now", {"", "", ""}, 0, false), "Go to http://a.example/x now");
    EXPECT_EQ(Compose("Last http://end.example", {"", "", ""}, 0, false), "Last http://end.example");
    EXPECT_EQ(Compose("See http://a.example/x.", {"", "", ""}, 0, true),
              "<html><head></head><body><h2> See <a href=\"http://a.example/x\" target=\"_blank\">"
              "http://a.example/x</a>.</h2></body></html>");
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
        // The table gets one real entry so it is not empty; text typed like a placeholder, valid
        // or malformed, must still come out unchanged.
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
        // Each link carries the placeholder text for the next entry, twice.
        const std::string next = CHyperlinkTable::Placeholder(i + 1);
        article += "http://" + std::to_string(i) + "/" + next + next + " ";
    }
    ASSERT_LT(article.size(), 2048u);
    // The text output is the article without its final space, which the text output drops.
    EXPECT_EQ(Compose(article, {"", "", ""}, 0, false), article.substr(0, article.size() - 1));
    const std::string page = Compose(article, {"", "", ""}, 0, true);
    // Growth stays bounded at under four times the article's size.
    EXPECT_LT(page.size(), 4 * article.size());
}

TEST_F(OutputWriterTest, LinkInsideALinkIsPutBackWhole)
{
    // The text of a second link inside the first one's path must not split it into two links.
    EXPECT_EQ(Compose("Visit https://a/http://b today", {"", "", ""}, 0, false), "Visit https://a/http://b today");
    // Emptied so the page is built from a table holding only this article's link.
    ClearHyperlinks();
    EXPECT_EQ(Compose("https://a/http://b", {"", "", ""}, 0, true),
              "<html><head></head><body><h2> <a href=\"https://a/http://b\" target=\"_blank\">https://a/http://b</a>"
              "</h2></body></html>");
}

TEST_F(OutputWriterTest, WwwLinksGetAnAddressInPages)
{
    EXPECT_EQ(Compose("Go to www.example.com/a now", {"", "", ""}, 0, false), "Go to www.example.com/a now");
    EXPECT_EQ(Compose("Go to www.example.com/a now", {"", "", ""}, 0, true),
              "<html><head></head><body><h2> Go to <a href=\"http://www.example.com/a\" target=\"_blank\">"
              "www.example.com/a</a> now</h2></body></html>");
}

// An anchor the article holds keeps its link as the attribute's value and
// gets no second anchor; the link is still kept from rewriting.
TEST_F(OutputWriterTest, AnAnchorInTheArticleSurvives)
{
    const std::string anchor = "<a href=\"http://x.example/\">x</a>";
    // A link that is already an attribute value is copied as typed in both modes; the page adds no
    // anchor around it.
    EXPECT_EQ(Compose("See " + anchor + " now.", {"", "", ""}, 0, false), "See " + anchor + " now.");
    EXPECT_EQ(Compose("See " + anchor + " now.", {"", "", ""}, 0, true),
              "<html><head></head><body><h2> See " + anchor + " now.</h2></body></html>");
    const std::string image = "<img src='http://x.example/a.png'>";
    EXPECT_EQ(Compose(image, {"", "", ""}, 0, true), "<html><head></head><body><h2> " + image + "</h2></body></html>");
    // A link after "=" alone is text, not an attribute value.
    EXPECT_EQ(Compose("a=http://x.example", {"", "", ""}, 0, true),
              "<html><head></head><body><h2> a=<a href=\"http://x.example\" target=\"_blank\">http://x.example</a>"
              "</h2></body></html>");
}

TEST_F(OutputWriterTest, LinkTextIsEscapedInPages)
{
    // The query's "&" must be escaped inside the attribute and the anchor text alike.
    const std::string out = Compose("http://x.example/?a=1&b=2", {"", "", ""}, 0, true);
    EXPECT_EQ(out, "<html><head></head><body><h2> <a href=\"http://x.example/?a=1&amp;b=2\" target=\"_blank\">"
                   "http://x.example/?a=1&amp;b=2</a></h2></body></html>");
}

TEST_F(OutputWriterTest, ModeFollowsTheNameEnding)
{
    using Mode = CArticleProcessor::OutputMode;
    EXPECT_EQ(CArticleProcessor::ModeOf("a.htm"), Mode::Html);
    EXPECT_EQ(CArticleProcessor::ModeOf("a.php"), Mode::Html);
    // The ending is matched without a dot before it ("thtm" still counts) and with case kept, so
    // ".HTM" gives text.
    EXPECT_EQ(CArticleProcessor::ModeOf("readme.thtm"), Mode::Html);
    EXPECT_EQ(CArticleProcessor::ModeOf("a.txt"), Mode::Text);
    EXPECT_EQ(CArticleProcessor::ModeOf("a.HTM"), Mode::Text);
}

TEST_F(OutputWriterTest, FailuresAreReportedAndLeaveNoFile)
{
    CArticleProcessor empty(nullptr, nullptr, &messages);
    // Nothing was loaded, so the write is refused with the "wCnt<1" message and no file is made.
    EXPECT_EQ(empty.WriteOutput(folder.File("none.txt"), {"", "", ""}, 0), 0);
    EXPECT_FALSE(Exists(folder.File("none.txt")));

    CArticleProcessor processor(nullptr, nullptr, &messages);
    processor.LoadText("Some words.");
    const std::string blocker = folder.Write("plain-file", "x");
    // The target folder is a regular file, so the write fails with "Not a directory".
    EXPECT_EQ(processor.WriteOutput(blocker + "/out.txt", {"", "", ""}, 0), 0);

    // Both failures are reported, in the order they happened.
    EXPECT_EQ(messages.shown,
              (std::vector<std::string>{"wCnt<1", "Cannot write " + blocker + "/out.txt: Not a directory"}));
}

TEST_F(OutputWriterTest, ShortWriteIsAFailure)
{
    // Every write to /dev/full fails with "No space left on device", which the writer must treat
    // as a failure.
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    CArticleProcessor processor(nullptr, nullptr, &messages);
    processor.LoadText("Some words.");
    EXPECT_EQ(processor.WriteOutput("/dev/full", {"", "", ""}, 0), 0);
    EXPECT_EQ(messages.shown, (std::vector<std::string>{"Cannot write /dev/full: No space left on device"}));
    // The device must still exist after the failed write.
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));
}

TEST(EnsureParagraphBreak, AddsABlankLineUnlessTheTextEndsALine)
{
    // Empty text is left as it is; text ending in CR LF, or in a line break followed only by
    // spaces, counts as ending a line and is unchanged, while text ending in other characters,
    // spaces included, gets a blank line.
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
