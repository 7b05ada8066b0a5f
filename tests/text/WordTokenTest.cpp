/*
 * Checks CWordToken: its kind comes from the whole text at construction, SetTextKeepCase carries
 * over a leading capital, the touch flag set at construction is cleared by Reset, and the group
 * list drops repeats while ClearGroups also resets the head to -1.
 */
#include "text/WordToken.h"

#include <gtest/gtest.h>

TEST(WordToken, KindFollowsFromTheWholeText)
{
    // Only the listed single characters are punctuation or symbols, and only the exact spelling
    // <newLine> marks a line break; anything else, even an empty text, is a word.
    const struct {
        const char* text;
        TokenKind kind;
    } cases[] = {
        {".", TOKEN_PUNCT},  {"!", TOKEN_PUNCT},   {"?", TOKEN_PUNCT},   {",", TOKEN_PUNCT},
        {":", TOKEN_PUNCT},  {";", TOKEN_PUNCT},   {"*", TOKEN_SYMBOL},  {"(", TOKEN_SYMBOL},
        {")", TOKEN_SYMBOL}, {"-", TOKEN_SYMBOL},  {"+", TOKEN_SYMBOL},  {"/", TOKEN_SYMBOL},
        {"%", TOKEN_SYMBOL}, {"\"", TOKEN_SYMBOL}, {"\\", TOKEN_SYMBOL}, {"|", TOKEN_SYMBOL},
        {"<newLine>", TOKEN_NEWLINE}, {"<NewLine>", TOKEN_WORD}, {"..", TOKEN_WORD}, {"word", TOKEN_WORD},
        {"'", TOKEN_WORD},   {"", TOKEN_WORD},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CWordToken(c.text).GetKind(), c.kind) << c.text;
}

TEST(WordToken, ReplacingKeepsOnlyTheFirstCapital)
{
    const struct {
        const char* before;
        const char* replacement;
        const char* after;
    } cases[] = {
        {"The", "a", "A"},       {"THE", "this", "This"}, {"the", "A", "A"},
        {"Good", "good", "Good"}, {"quick", "fast", "fast"}, {"Quick", "kick off", "Kick off"},
        {"\xC9t\xE9", "summer", "summer"}, {"Word", "", ""},
    };
    for (const auto& c : cases) {
        CWordToken token(c.before);
        token.SetTextKeepCase(c.replacement);
        EXPECT_EQ(token.GetText(), c.after) << c.before << " -> " << c.replacement;
    }
}

TEST(WordToken, KindAndTouchStayWhenTheTextChanges)
{
    // The second argument sets TouchesPrevious. SetTextKeepCase leaves both kind and flag as they
    // were, while Reset clears the flag.
    CWordToken token("word", true);
    token.SetTextKeepCase(".");
    EXPECT_EQ(token.GetKind(), TOKEN_WORD);
    EXPECT_TRUE(token.TouchesPrevious());
    token.Reset("fresh");
    EXPECT_FALSE(token.TouchesPrevious());
}

TEST(WordToken, GroupsHaveNoDuplicatesAndClearResetsTheHead)
{
    CWordToken token("word");
    EXPECT_FALSE(token.HasSynonyms());
    token.AddGroup(3);
    token.AddGroup(5);
    token.AddGroup(3);
    ASSERT_EQ(token.GetGroupCount(), 2);
    EXPECT_EQ(token.GetGroup(1), 5);
    // Setting a head group makes HasSynonyms true, and ClearGroups undoes both the groups and the
    // head.
    token.SetHeadGroup(5);
    EXPECT_TRUE(token.HasSynonyms());
    token.ClearGroups();
    EXPECT_EQ(token.GetGroupCount(), 0);
    EXPECT_EQ(token.GetHeadGroup(), -1);
    EXPECT_FALSE(token.HasSynonyms());
}
