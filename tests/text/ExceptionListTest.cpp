/*
 * Checks CExceptionList, a list of lower-case words that MarkToken uses to set or clear a token's
 * ignored flag. LoadFirstLine reads only the first line of a file and adds its words. AddWord
 * refuses words of one letter or less, the word the, and repeats. The remaining tests cover
 * lookups after removals, replacements and clearing. FirstLineWords writes content into a
 * temporary folder, loads its first line and returns the stored entries in order.
 */
#include "text/ExceptionList.h"

#include "TestSupport.h"
#include "text/WordToken.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> EntriesOf(const CExceptionList& list)
{
    std::vector<std::string> entries;
    for (int i = 0; i < list.GetCount(); ++i)
        entries.push_back(list.GetAt(i));
    return entries;
}

std::vector<std::string> FirstLineWords(const std::string& content)
{
    TempFolder folder;
    CExceptionList list;
    EXPECT_TRUE(list.LoadFirstLine(folder.Write("a.txt", content)));
    return EntriesOf(list);
}

} // namespace

TEST(ExceptionList, FirstLineGivesItsWords)
{
    using Words = std::vector<std::string>;
    // CR, LF, or the pair ends the first line. The listed punctuation splits words, while
    // apostrophes and digits stay inside them. In the separator case the trailing AB, CD, EF and
    // GH lower to words already listed, so nothing more is added.
    const struct {
        const char* name;
        std::string content;
        Words words;
    } cases[] = {
        {"title", "The Best Way to Cook Rice: A Guide\r\nBody text here",
         {"best", "way", "to", "cook", "rice", "guide"}},
        {"first byte CR", "\r\nBody", {}},
        {"no line end", "Fresh Bread", {"fresh", "bread"}},
        {"lone LF ends the first line", "Title one\nbody two\r\n", {"title", "one"}},
        {"first byte LF", "\nBody", {}},
        {"lone CR ends the first line", "Title one\rbody two", {"title", "one"}},
        {"apostrophes and digits", "Don't skip mp3 tips!", {"don't", "skip", "mp3", "tips"}},
        {"every separator", "ab!cd\"ef%gh(ij)kl*mn+op,qr-st.uv/wx:yz;AB?CD\\EF|GH", {"ab", "cd", "ef", "gh", "ij",
          "kl", "mn", "op", "qr", "st", "uv", "wx", "yz"}},
        {"duplicates entered once", "Rice and rice AND RICE", {"rice", "and"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FirstLineWords(c.content), c.words) << c.name;
}

TEST(ExceptionList, FirstLineOfAUtf16FileGivesItsWords)
{
    using namespace std::string_literals;
    // A leading FF FE byte-order mark makes the file read as UTF-16 little-endian, and the
    // two-byte CR and LF end the first line, so body is never read.
    EXPECT_EQ(FirstLineWords("\xFF\xFE" "B\0i\0g\0 \0C\0a\0f\0\xE9\0\r\0\n\0b\0o\0d\0y\0"s),
              (std::vector<std::string>{"big", "caf\xC3\xA9"}));
}

TEST(ExceptionList, UnreadableFilesAddNothing)
{
    TempFolder folder;
    CExceptionList list;
    // An empty file, a missing file and a folder all return false and add nothing.
    EXPECT_FALSE(list.LoadFirstLine(folder.Write("empty.txt", "")));
    EXPECT_FALSE(list.LoadFirstLine(folder.File("missing.txt")));
    EXPECT_FALSE(list.LoadFirstLine(folder.Path().string()));
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(ExceptionList, SameTitleWordsFromSeveralFilesAreKeptOnce)
{
    TempFolder folder;
    CExceptionList list;
    // travel is already present from a.txt and a has one letter, so b.txt adds only on and budget.
    list.LoadFirstLine(folder.Write("a.txt", "Cheap Travel Tips\r\n"));
    list.LoadFirstLine(folder.Write("b.txt", "Travel on a Budget\r\n"));
    EXPECT_EQ(EntriesOf(list), (std::vector<std::string>{"cheap", "travel", "tips", "on", "budget"}));
}

TEST(ExceptionList, AddWordRefusesShortWordsTheAndDuplicates)
{
    CExceptionList list;
    for (const char* word : {"a", "", "The", "THE", "Go", "go", "GO", "x1"})
        list.AddWord(word);
    EXPECT_EQ(EntriesOf(list), (std::vector<std::string>{"go", "x1"}));
}

TEST(ExceptionList, MarksWholeWordsWhateverTheirCase)
{
    CExceptionList list;
    list.AddWord("rice");
    const struct {
        const char* text;
        bool ignored;
    } cases[] = {{"Rice", true}, {"RICE", true}, {"rice", true}, {"rices", false}, {"ric", false}};
    for (const auto& c : cases) {
        CWordToken token(c.text);
        // The flag starts opposite to the expected outcome, so the check shows that MarkToken both
        // sets it and clears it.
        token.SetIgnored(!c.ignored);
        list.MarkToken(token);
        EXPECT_EQ(token.IsIgnored(), c.ignored) << c.text;
    }
}

TEST(ExceptionList, EditsKeepLookupsRight)
{
    CExceptionList list;
    list.AddWord("one");
    list.AddWord("two");
    list.AddWord("three");

    // RemoveWord ignores case and does nothing for a word that is not present.
    list.RemoveWord("TWO");
    list.RemoveWord("absent");
    EXPECT_FALSE(list.Contains("two"));

    list.SetAt(0, "Uno");
    EXPECT_FALSE(list.Contains("one"));
    EXPECT_FALSE(list.Contains("uno")); // stored unchanged, with its capital
    list.SetAt(0, "uno");
    EXPECT_TRUE(list.Contains("UNO"));

    // After two was removed, index 1 holds three.
    list.RemoveAt(1);
    EXPECT_FALSE(list.Contains("three"));
    EXPECT_EQ(EntriesOf(list), (std::vector<std::string>{"uno"}));

    list.AddWord("one");
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_FALSE(list.Contains("one"));
}
