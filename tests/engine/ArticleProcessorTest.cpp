/*
 * Tests how CArticleProcessor splits text into tokens: their kinds, which ones touched the one
 * before, line ends, links turned into numbered placeholders, loading files, text length and
 * unignoring a word. Links go into the global g_hyperlinks, whose numbering carries over from one
 * text to the next. For that reason the fixture clears it before and after each test, and tests
 * that expect number 0 clear it per case.
 */
#include "engine/ArticleProcessor.h"

#include "TestSupport.h"
#include "text/ExceptionList.h"
#include "text/HyperlinkTable.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;
using Tokens = std::vector<std::pair<std::string, TokenKind>>;

class ArticleProcessorTest : public ::testing::Test
{
protected:
    void SetUp() override { ClearHyperlinks(); }
    void TearDown() override { ClearHyperlinks(); }

    // Loads text into a new processor built with both arguments null and returns each token's text
    // and kind.
    Tokens TokensOf(const std::string& text)
    {
        CArticleProcessor processor(nullptr, nullptr);
        processor.LoadText(text);
        return TokensIn(processor);
    }

    static Tokens TokensIn(const CArticleProcessor& processor)
    {
        Tokens tokens;
        for (int i = 0; i < processor.GetTokenCount(); ++i)
            tokens.emplace_back(processor.GetToken(i)->GetText(), processor.GetToken(i)->GetKind());
        return tokens;
    }

    TempFolder folder;
};

// One-letter names for the kinds keep the case tables short.
constexpr TokenKind W = TOKEN_WORD;
constexpr TokenKind P = TOKEN_PUNCT;
constexpr TokenKind S = TOKEN_SYMBOL;
constexpr TokenKind N = TOKEN_NEWLINE;

} // namespace

TEST_F(ArticleProcessorTest, SplitsTextIntoTokens)
{
    // Line breaks become "<newLine>" tokens, and typed "<newLine>" text does too. Angle brackets
    // and tabs stay inside words, while "/" splits them.
    const struct {
        const char* name;
        std::string text;
        Tokens tokens;
    } cases[] = {
        {"sentence and line break", "Hello, world.\r\nNext line",
         {{"Hello", W}, {",", P}, {"world", W}, {".", P}, {"<newLine>", N}, {"Next", W}, {"line", W}}},
        {"hyphen and brackets", "well-known (see)",
         {{"well", W}, {"-", S}, {"known", W}, {"(", S}, {"see", W}, {")", S}}},
        {"apostrophe and high bytes stay in the word", "don't caf\xE9s", {{"don't", W}, {"caf\xE9s", W}}},
        {"spaces make no tokens", "a  b   c", {{"a", W}, {"b", W}, {"c", W}}},
        {"CR as last byte", "end\r", {{"end", W}, {"<newLine>", N}}},
        {"typed line-break text", "x <newLine> y", {{"x", W}, {"<newLine>", N}, {"y", W}}},
        {"every symbol", "*+/%\"\\|", {{"*", S}, {"+", S}, {"/", S}, {"%", S}, {"\"", S}, {"\\", S}, {"|", S}}},
        {"tags and tabs stay in words", "<b>bold</b>\tx", {{"<b>bold<", W}, {"/", S}, {"b>\tx", W}}},
        {"a NUL is a byte of its word, as any other", "kept\0byte \0 more\0"s,
         {{"kept\0byte"s, W}, {"\0"s, W}, {"more\0"s, W}}},
        {"spaces only", "   ", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TokensOf(c.text), c.tokens) << c.name;
}

// Which tokens touched the one before them in the input: written "T" for a
// touching token and "_" for one after a space or a line break, or first.
TEST_F(ArticleProcessorTest, RecordsWhichTokensTouchTheOneBefore)
{
    const auto touches = [](const std::string& text) {
        CArticleProcessor processor(nullptr, nullptr);
        processor.LoadText(text);
        std::string marks;
        for (int i = 0; i < processor.GetTokenCount(); ++i)
            marks += processor.GetToken(i)->TouchesPrevious() ? 'T' : '_';
        return marks;
    };
    // In "x <newLine>-y" the dash touches the typed line break yet is marked "_", as after any
    // line break.
    const struct {
        const char* text;
        const char* marks;
    } cases[] = {
        {"carry-on", "_TT"},
        {"carry - on", "___"},
        {"$15,000 and 3.4", "_TT__TT"},
        {"10:30 on 12/05/2024", "_TT__TTTT"},
        {"\"Can I play now?\"", "_T___TT"},
        {"e.g. (see)", "_TTT_TT"},
        {"user@example.com", "_TT"},
        {"end.\r\nNext", "_T__"},
        {"a  b", "__"},
        {"x <newLine>y", "__"},
        {"x <newLine>-y", "___T"},
        {"see http://a.example/b,c", "__TT"},
        {"caf\xC3\xA9-bar", "_TT"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(touches(c.text), c.marks) << c.text;
}

TEST_F(ArticleProcessorTest, TokensAddedOneByOneDoNotTouch)
{
    CArticleProcessor processor(nullptr, nullptr);
    // AddToken leaves every token untouching, even where LoadText would mark carry-on as touching.
    processor.AddToken("carry");
    processor.AddToken("-");
    processor.AddToken("on");
    for (int i = 0; i < processor.GetTokenCount(); ++i)
        EXPECT_FALSE(processor.GetToken(i)->TouchesPrevious()) << i;
}

// CR LF, a lone LF and a lone CR each end a line; after a CR only an LF
// is skipped.
TEST_F(ArticleProcessorTest, EveryKindOfLineEndIsALineBreak)
{
    const struct {
        const char* name;
        std::string text;
        Tokens tokens;
    } cases[] = {
        {"CR LF", "one\r\ntwo", {{"one", W}, {"<newLine>", N}, {"two", W}}},
        {"lone LF", "one\ntwo", {{"one", W}, {"<newLine>", N}, {"two", W}}},
        {"lone CR keeps the next byte", "a\rXb", {{"a", W}, {"<newLine>", N}, {"Xb", W}}},
        {"LF then CR: two lines", "a\n\rb", {{"a", W}, {"<newLine>", N}, {"<newLine>", N}, {"b", W}}},
        {"CR CR LF: two lines", "a\r\r\nb", {{"a", W}, {"<newLine>", N}, {"<newLine>", N}, {"b", W}}},
        {"empty LF lines", "a\n\nb\n", {{"a", W}, {"<newLine>", N}, {"<newLine>", N}, {"b", W}, {"<newLine>", N}}},
        {"CR before a link", "x\rhttp://a.example", {{"x", W}, {"<newLine>", N}, {"HYPERLINK00000000", W}}},
    };
    for (const auto& c : cases) {
        // Cleared per case so the link in the last case gets number 0, which the check after the
        // loop reads.
        ClearHyperlinks();
        EXPECT_EQ(TokensOf(c.text), c.tokens) << c.name;
    }
    EXPECT_EQ(g_hyperlinks.Get(0), "http://a.example");
}

TEST_F(ArticleProcessorTest, LinksBecomePlaceholders)
{
    // A link ends before a comma, "<", ")", a double quote or ">". The table is not cleared
    // between these calls, so the numbers run 0 to 4.
    EXPECT_EQ(TokensOf("see http://a/b,more now"),
              (Tokens{{"see", W}, {"HYPERLINK00000000", W}, {",", P}, {"more", W}, {"now", W}}));
    EXPECT_EQ(g_hyperlinks.Get(0), "http://a/b");

    EXPECT_EQ(TokensOf("http://a/b<br>"), (Tokens{{"HYPERLINK00000001", W}, {"<br>", W}}));
    EXPECT_EQ(g_hyperlinks.Get(1), "http://a/b");

    EXPECT_EQ(TokensOf("(http://x.org/a-b)."), (Tokens{{"(", S}, {"HYPERLINK00000002", W}, {")", S}, {".", P}}));
    EXPECT_EQ(g_hyperlinks.Get(2), "http://x.org/a-b");

    // A link ends at a double quote and at ">" too: an anchor's link.
    EXPECT_EQ(TokensOf("<a href=\"http://x.example/\">x</a>"),
              (Tokens{{"<a", W}, {"href=", W}, {"\"", S}, {"HYPERLINK00000003", W}, {"\"", S}, {">x<", W}, {"/", S},
                      {"a>", W}}));
    EXPECT_EQ(g_hyperlinks.Get(3), "http://x.example/");
    EXPECT_EQ(TokensOf("http://y.example/a>b"), (Tokens{{"HYPERLINK00000004", W}, {">b", W}}));
    EXPECT_EQ(g_hyperlinks.Get(4), "http://y.example/a");

    // Only what the protection made is a link: typed placeholder text is a
    // word like any other.
    CArticleProcessor processor(nullptr, nullptr);
    // This link gets number 5, after the five above, while the typed placeholder text stays a
    // plain word.
    processor.LoadText("HYPERLINK00000000 http://z.example");
    EXPECT_FALSE(processor.GetToken(0)->IsLink());
    ASSERT_TRUE(processor.GetToken(1)->IsLink());
    EXPECT_EQ(processor.GetToken(1)->GetLink(), 5);
}

TEST_F(ArticleProcessorTest, WwwLinksAreProtectedAfterTheOthers)
{
    const struct {
        const char* text;
        std::vector<std::string> links;
    } cases[] = {
        {"see www.example.com/a?b=1, now", {"www.example.com/a?b=1"}},
        {"(www.example.com)", {"www.example.com"}},
        {"www.example.com.", {"www.example.com"}},
        {"www. alone", {"www."}},
        // After a space or punctuation beyond ASCII as after a plain space:
        // a no-break space, curly quotes, a dash, an ellipsis, a byte-order
        // mark; the same bytes of a single-byte Windows text.
        {"see\xC2\xA0www.example.com?search now", {"www.example.com?search"}},
        {"\xE2\x80\x9Cwww.example.com\xE2\x80\x9D", {"www.example.com"}},
        {"\xE2\x80\x98www.example.com\xE2\x80\x99", {"www.example.com"}},
        {"news\xE2\x80\x94www.example.com", {"www.example.com"}},
        {"more\xE2\x80\xA6www.example.com", {"www.example.com"}},
        {"\xEF\xBB\xBFwww.example.com", {"www.example.com"}},
        {"see\xA0www.example.com and \x93www.example.org\x94", {"www.example.com", "www.example.org"}},
        // After a letter beyond ASCII it is the middle of a word.
        {"caf\xC3\xA9www.example.com", {}},
        {"\xCE\xB1www.example.com", {}},
        {"caf\xE9www.example.com", {}},
        {"\"www.example.com\"", {"www.example.com"}},
        {"www.example.com", {"www.example.com"}},
        {"mail me@www.example.com", {}},
        {"sub.www.example.com", {}},
        {"a-www.example.com", {}},
        {"awww.example.com", {}},
        {"9www.example.com", {}},
        {"/www.example.com", {}},
        {"https://www.example.com/x", {"https://www.example.com/x"}},
        {"http://a.example/?u=www.b.example", {"http://a.example/?u=www.b.example"}},
        {"www.a.example/https://b.example", {"https://b.example", "www.a.example/https://b.example"}},
        {"WWW.example.com", {}},
    };
    // Links are listed in table order: when an https link sits inside a www one, the https link is
    // numbered first and the www link then takes the whole text around it.
    for (const auto& c : cases) {
        ClearHyperlinks();
        TokensOf(c.text);
        std::vector<std::string> links;
        for (int i = 0; i < g_hyperlinks.GetCount(); ++i)
            links.push_back(g_hyperlinks.Get(i));
        EXPECT_EQ(links, c.links) << c.text;
    }
    ClearHyperlinks();
    // The www link is numbered 1 though it comes first, because http links are numbered before www
    // ones.
    EXPECT_EQ(TokensOf("Go to www.a.example or http://b.example."),
              (Tokens{{"Go", W}, {"to", W}, {"HYPERLINK00000001", W}, {"or", W}, {"HYPERLINK00000000", W}, {".", P}}));
}

TEST_F(ArticleProcessorTest, PlainLinksAreNumberedBeforeSecureOnes)
{
    // The https link comes first in the text but gets number 1, since http links are numbered
    // first.
    TokensOf("first https://secure.example then http://plain.example end");
    ASSERT_EQ(g_hyperlinks.GetCount(), 2);
    EXPECT_EQ(g_hyperlinks.Get(0), "http://plain.example");
    EXPECT_EQ(g_hyperlinks.Get(1), "https://secure.example");
}

TEST_F(ArticleProcessorTest, LinkInsideALinkIsKeptWhole)
{
    // The http link inside takes number 0. The https link around it is then stored whole as number
    // 1 and gives the only token.
    EXPECT_EQ(TokensOf("https://a/http://b x"), (Tokens{{"HYPERLINK00000001", W}, {"x", W}}));
    EXPECT_EQ(g_hyperlinks.Get(0), "http://b");
    EXPECT_EQ(g_hyperlinks.Get(1), "https://a/http://b");
}

TEST_F(ArticleProcessorTest, NumberingContinuesAcrossArticlesUntilCleared)
{
    TokensOf("http://one");
    // A new processor continues at 1, as g_hyperlinks outlives it.
    EXPECT_EQ(TokensOf("http://two"), (Tokens{{"HYPERLINK00000001", W}}));
    ClearHyperlinks();
    EXPECT_EQ(TokensOf("http://three"), (Tokens{{"HYPERLINK00000000", W}}));
}

TEST_F(ArticleProcessorTest, FullTableLeavesFurtherLinksInTheText)
{
    ASSERT_EQ(HYPERLINK_CAPACITY, 100000);
    // Fills all but one slot, so the first link takes the last number, 99999, and the second is
    // split as ordinary text.
    for (int i = 0; i < HYPERLINK_CAPACITY - 1; ++i)
        g_hyperlinks.Add("http://filler");
    EXPECT_EQ(TokensOf("http://last http://beyond"), (Tokens{{"HYPERLINK00099999", W}, {"http", W}, {":", P},
                                                            {"/", S}, {"/", S}, {"beyond", W}}));
    EXPECT_EQ(g_hyperlinks.GetCount(), HYPERLINK_CAPACITY);
}

TEST_F(ArticleProcessorTest, LoadArticleReadsFilesAndRefusesEmptyOnes)
{
    CArticleProcessor processor(nullptr, nullptr);
    // LoadArticle gives 0 for an empty file, a missing one and a folder, adding no tokens; a file
    // of spaces gives 1 with no tokens.
    EXPECT_EQ(processor.LoadArticle(folder.Write("empty.txt", "")), 0);
    EXPECT_EQ(processor.LoadArticle(folder.File("missing.txt")), 0);
    EXPECT_EQ(processor.LoadArticle(folder.Path().string()), 0);
    EXPECT_EQ(processor.GetTokenCount(), 0);

    EXPECT_EQ(processor.LoadArticle(folder.Write("spaces.txt", "    ")), 1);
    EXPECT_EQ(processor.GetTokenCount(), 0);

    // UTF-16 after a byte order mark is read as its text; a mark that lies
    // gives nothing.
    EXPECT_EQ(processor.LoadArticle(folder.Write("mark.txt", "\xFE\xFF")), 0);
    EXPECT_EQ(processor.LoadArticle(folder.Write("lie.txt", "\xFE\xFF\xDE\x00")), 0);
    EXPECT_EQ(processor.GetTokenCount(), 0);

    // Each successful load appends its tokens after the earlier ones, so the three files give one
    // list. The little-endian UTF-16 file's word comes out as the multi-byte bytes in the last
    // expected token.
    ASSERT_EQ(processor.LoadArticle(folder.Write("a.txt", "Hi, you.")), 1);
    ASSERT_EQ(processor.LoadArticle(folder.Write("b.txt", "More")), 1);
    ASSERT_EQ(processor.LoadArticle(folder.Write("c.txt", "\xFF\xFE" "\xE9\0t\0\xE9\0"s)), 1);
    EXPECT_EQ(TokensIn(processor),
              (Tokens{{"Hi", W}, {",", P}, {"you", W}, {".", P}, {"More", W}, {"\xC3\xA9t\xC3\xA9", W}}));
    // GetToken gives nullptr one past the end and below zero.
    EXPECT_EQ(processor.GetToken(processor.GetTokenCount()), nullptr);
    EXPECT_EQ(processor.GetToken(-1), nullptr);
}

TEST_F(ArticleProcessorTest, TextLengthCountsASpaceBeforeWordsAndSymbols)
{
    CArticleProcessor processor(nullptr, nullptr);
    processor.LoadText("Hi, (you).\r\n");
    // Hi+1, ",", "("+1, you and ")" touching the token before, ".", "<newLine>"
    EXPECT_EQ(processor.GetTextLength(), 3 + 1 + 2 + 3 + 1 + 1 + 9);
    processor.GetToken(0)->SetTextKeepCase("Hello");
    EXPECT_EQ(processor.GetTextLength(), 20);
    // Clear empties both the tokens and the length.
    processor.Clear();
    EXPECT_EQ(processor.GetTextLength(), 0);
    EXPECT_EQ(processor.GetTokenCount(), 0);
}

TEST_F(ArticleProcessorTest, UnignoreTokenTakesTheWordOffTheListOnce)
{
    CExceptionList ignoreList;
    ignoreList.AddWord("rice");
    ignoreList.AddWord("beans");
    CArticleProcessor processor(nullptr, &ignoreList);
    processor.LoadText("Rice and rice");
    processor.BuildCandidates();
    // The list holds "rice" yet "Rice" is marked, so matching ignores case; the marks are set by
    // BuildCandidates.
    ASSERT_TRUE(processor.GetToken(0)->IsIgnored());

    // Clears token 0's mark and removes "rice" from the list, while "beans" stays.
    processor.UnignoreToken(0);
    EXPECT_FALSE(processor.GetToken(0)->IsIgnored());
    EXPECT_TRUE(processor.GetToken(2)->IsIgnored()); // until the words are marked again
    EXPECT_FALSE(ignoreList.Contains("rice"));
    EXPECT_TRUE(ignoreList.Contains("beans"));
    // Marking again reads the shortened list, so the second "rice" is no longer ignored.
    processor.BuildCandidates();
    EXPECT_FALSE(processor.GetToken(2)->IsIgnored());

    processor.UnignoreToken(99); // no such token: nothing happens
    EXPECT_EQ(ignoreList.GetCount(), 1);
}
