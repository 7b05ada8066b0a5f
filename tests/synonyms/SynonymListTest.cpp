/*
 * Tests the synonym list's parse and save, its file loading, and how it tracks its file name and
 * changed flag. Groups are compared through GroupsOf, which also checks that each group's position
 * equals its index. Parsing lowers ASCII letters and drops empty members, repeated members and
 * blank lines. Saving ends every group with CR LF. A UTF-16 file keeps its encoding when saved
 * back to its own path and becomes UTF-8 elsewhere. Failed loads and saves must leave the name,
 * the flag, the groups and the old file as they were.
 */
#include "synonyms/SynonymList.h"

#include "TestSupport.h"
#include "synonyms/DefaultSynonyms.h"

#include <gtest/gtest.h>

#include <filesystem>

using Groups = std::vector<std::vector<std::string>>;

namespace {

Groups GroupsOf(const CSynonymList& list)
{
    Groups groups;
    for (int g = 0; g < list.GetCount(); ++g) {
        groups.push_back(list.GetGroup(g)->GetMembers());
        // Every group must carry its index as its position, so each list passed here is checked
        // for that too.
        EXPECT_EQ(list.GetGroup(g)->GetPosition(), g);
    }
    return groups;
}

Groups Parse(const std::string& data)
{
    CSynonymList list;
    list.LoadFromData(data);
    return GroupsOf(list);
}

} // namespace

// CR, LF and CR LF each end a line, so runs such as CR CR LF give empty lines that vanish. Members
// split at '/', only A to Z are lowered, and a member repeated after lowering is dropped: "A/b/B"
// gives a, b.
TEST(SynonymList, ParsesLinesByteByByte)
{
    const struct {
        const char* name;
        std::string data;
        Groups groups;
    } cases[] = {
        {"lowered duplicate dropped", "A/b/B\r\n", {{"a", "b"}}},
        {"empty members dropped", "a//b/\r\n", {{"a", "b"}}},
        {"leading slash", "/a\r\n", {{"a"}}},
        {"empty line", "\r\n", {}},
        {"slashes only", "//\r\n", {}},
        {"lone LF ends a line", "one/two\ntwo/three\n", {{"one", "two"}, {"two", "three"}}},
        {"CR LF and lone LF mixed", "a/b\r\nc/d\ne\r\n", {{"a", "b"}, {"c", "d"}, {"e"}}},
        {"empty LF lines", "\n\na\n\n", {{"a"}}},
        {"spaces kept", "x / y\r\n", {{"x ", " y"}}},
        {"tab kept", "\tgo/walk\r\n", {{"\tgo", "walk"}}},
        {"last line without line end", "a/b\r\nc/d", {{"a", "b"}, {"c", "d"}}},
        {"CR as last byte", "a/b\r", {{"a", "b"}}},
        {"lone CR ends a line and keeps the next byte", "ab\rcd\ref", {{"ab"}, {"cd"}, {"ef"}}},
        {"LF CR is two line ends", "ab\n\rcd", {{"ab"}, {"cd"}}},
        {"CR CR LF", "ab\r\r\ncd", {{"ab"}, {"cd"}}},
        {"repeated member", "a/b/a\r\n", {{"a", "b"}}},
        {"only the ASCII letters lowered", "\xC9T\xC9/X\r\n", {{"\xC9t\xC9", "x"}}},
        {"nothing", "", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Parse(c.data), c.groups) << c.name;
}

// Saving writes the parsed normal form, with CR LF after every line including the last; so "B/a/b"
// saves as "b/a", and blank lines vanish.
TEST(SynonymList, SavesTheFileFormat)
{
    TempFolder folder;
    const struct {
        std::string data;
        std::string saved;
    } cases[] = {
        {"x / y\r\n", "x / y\r\n"},
        {"a/b\r\nc", "a/b\r\nc\r\n"},
        {"B/a/b\r\n\r\nc/d/\r\n", "b/a\r\nc/d\r\n"},
        {"a/b\nc/d\n", "a/b\r\nc/d\r\n"},
        {"a/b\rc/d", "a/b\r\nc/d\r\n"},
        {"", ""},
    };
    for (const auto& c : cases) {
        CSynonymList list;
        list.LoadFromData(c.data);
        const std::string path = folder.File("list.txt");
        ASSERT_TRUE(list.Save(path));
        EXPECT_EQ(ReadBytes(path), c.saved);
    }
}

// Removing the only member keeps an empty group, written as a bare CR LF; reading that back drops
// the empty line.
TEST(SynonymList, GroupWithoutMembersSavesAnEmptyLineAndIsDroppedOnReload)
{
    TempFolder folder;
    CSynonymList list;
    list.LoadFromData("a\r\n");
    list.RemoveWordFromGroup(0, "a");
    EXPECT_EQ(list.GetFileText(), "\r\n");
    ASSERT_TRUE(list.Save(folder.File("list.txt")));
    ASSERT_TRUE(list.LoadFromFile(folder.File("list.txt")));
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(SynonymList, WritingThenReadingKeepsTheNormalForm)
{
    TempFolder folder;
    CSynonymList list;
    // Edits skip the parse, but the reread reapplies it. "with/slash" splits into two members and
    // the empty member disappears. "Mixed" and "mixed" collapse to one member after lowering. The
    // emptied "lonely" group is dropped.
    list.LoadFromData("one/two\r\n");
    list.NewGroupWithWord("Mixed");
    list.AddWordToGroup(1, "mixed");
    list.AddWordToGroup(0, "with/slash");
    list.AddWordToGroup(0, "");
    list.NewGroupWithWord("lonely");
    list.RemoveWordFromGroup(2, "lonely");
    ASSERT_TRUE(list.Save(folder.File("list.txt")));

    CSynonymList reread;
    ASSERT_TRUE(reread.LoadFromFile(folder.File("list.txt")));
    EXPECT_EQ(GroupsOf(reread), (Groups{{"one", "two", "with", "slash"}, {"mixed"}}));
}

TEST(SynonymList, LoadFromFileSetsTheNameAndClearsTheFlag)
{
    TempFolder folder;
    const std::string path = folder.Write("list.txt", "a/b\r\nc/d");
    CSynonymList list;
    // This unsaved group is discarded by the load, not merged, and the load clears the flag it
    // set.
    list.NewGroupWithWord("old");
    ASSERT_TRUE(list.IsChanged());
    ASSERT_TRUE(list.LoadFromFile(path));
    EXPECT_EQ(list.GetFileName(), path);
    EXPECT_FALSE(list.IsChanged());
    EXPECT_EQ(GroupsOf(list), (Groups{{"a", "b"}, {"c", "d"}}));
}

// A list in UTF-16 (with its byte order mark) is read as its text and
// saved back to its file as it was loaded; saved anywhere else, it is
// written as its text, in UTF-8.
TEST(SynonymList, Utf16ListIsReadAsTextAndSavedBackAsItWasLoaded)
{
    using namespace std::string_literals;
    TempFolder folder;
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"little endian", "\xFF\xFE" "b\0i\0g\0/\0h\0\xFC\0g\0e\0\r\0\n\0" "s\0o\0f\0t\0/\0\x3D\xD8\x00\xDE\r\0\n\0"s},
        {"big endian", "\xFE\xFF" "\0b\0i\0g\0/\0h\0\xFC\0g\0e\0\r\0\n" "\0s\0o\0f\0t\0/\xD8\x3D\xDE\x00\0\r\0\n"s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = folder.Write("list.txt", c.bytes);
        CSynonymList list;
        ASSERT_TRUE(list.LoadFromFile(path));
        EXPECT_EQ(GroupsOf(list), (Groups{{"big", "h\xC3\xBCge"}, {"soft", "\xF0\x9F\x98\x80"}}));
        // Saving to the path it was loaded from rewrites the bytes exactly, mark included.
        ASSERT_TRUE(list.Save(path));
        EXPECT_EQ(ReadBytes(path), c.bytes);
        list.NewGroupWithWord("new");
        // A differently spelled path to the same file still counts as its own file, so the same
        // two-byte mark is written.
        ASSERT_TRUE(list.Save(folder.File("./list.txt")));
        EXPECT_TRUE(ReadBytes(path).starts_with(c.bytes.substr(0, 2)));

        // Any other path gets UTF-8 without a mark and becomes the list's file.
        ASSERT_TRUE(list.Save(folder.File("elsewhere.txt")));
        EXPECT_EQ(ReadBytes(folder.File("elsewhere.txt")), "big/h\xC3\xBCge\r\nsoft/\xF0\x9F\x98\x80\r\nnew\r\n");
        // Its file is now the UTF-8 one, and stays so.
        ASSERT_TRUE(list.Save(folder.File("elsewhere.txt")));
        EXPECT_EQ(ReadBytes(folder.File("elsewhere.txt")), "big/h\xC3\xBCge\r\nsoft/\xF0\x9F\x98\x80\r\nnew\r\n");
    }
}

TEST(SynonymList, UnreadableFilesLeaveTheListAsItWas)
{
    TempFolder folder;
    const std::string original = folder.Write("list.txt", "x/y");
    const std::string empty = folder.Write("empty.txt", "");
    const std::string markOnly = folder.Write("mark-only.txt", "\xFF\xFE");
    const std::string notUtf16 = folder.Write("not-utf16.txt", "\xFF\xFEx\0/");
    // The sources are an empty file, a mark alone, a marked body the read rejects, a missing path
    // and the folder itself. Each load must fail without touching state, so the unsaved "z" and
    // the changed flag survive.
    for (const std::string& bad : {empty, markOnly, notUtf16, folder.File("missing.txt"), folder.Path().string()}) {
        CSynonymList list;
        ASSERT_TRUE(list.LoadFromFile(original));
        list.AddWordToGroup(0, "z");
        EXPECT_FALSE(list.LoadFromFile(bad)) << bad;
        EXPECT_EQ(list.GetFileName(), original);
        EXPECT_TRUE(list.IsChanged());
        EXPECT_EQ(GroupsOf(list), (Groups{{"x", "y", "z"}}));
    }
}

TEST(SynonymList, PipeIsRefusedWithoutWaitingForAWriter)
{
    TempFolder folder;
    CSynonymList list;
    list.LoadFromData("x/y");
    bool loaded = true;
    // A blocking open of a FIFO for reading would wait for a writer; the load must instead return
    // false at once and keep the groups.
    EXPECT_TRUE(ReturnsWithoutWaitingOnAPipe(folder.File("list.fifo"),
                                             [&] { loaded = list.LoadFromFile(folder.File("list.fifo")); }));
    EXPECT_FALSE(loaded);
    EXPECT_EQ(GroupsOf(list), (Groups{{"x", "y"}}));
}

TEST(SynonymList, LoadDefaultMarksChangedAndKeepsTheFileName)
{
    TempFolder folder;
    CSynonymList list;
    ASSERT_TRUE(list.LoadFromFile(folder.Write("list.txt", "a/b")));
    // LoadDefault replaces the groups but keeps the file name, and its groups equal a marked parse
    // of the built-in data.
    ASSERT_TRUE(list.LoadDefault());
    EXPECT_TRUE(list.IsChanged());
    EXPECT_EQ(list.GetFileName(), folder.File("list.txt"));
    CSynonymList parsed;
    parsed.LoadMarkedData(DefaultSynonymData());
    EXPECT_EQ(GroupsOf(list), GroupsOf(parsed));
    EXPECT_GT(list.GetCount(), 0);
}

TEST(SynonymList, HoldsDefaultComparesTheGroupsNotTheFlag)
{
    CSynonymList list;
    list.LoadDefault();
    EXPECT_TRUE(list.HoldsDefault());
    list.NewGroupWithWord("zebra");
    EXPECT_FALSE(list.HoldsDefault());
    list.DeleteGroup(list.GetCount() - 1);
    EXPECT_TRUE(list.HoldsDefault()); // changed, but back to the built-in groups
    // An empty list and a different parsed list both differ from the built-in groups.
    list.DeleteAll();
    EXPECT_FALSE(list.HoldsDefault());
    list.LoadFromData("a/b");
    EXPECT_FALSE(list.HoldsDefault());
}

TEST(SynonymList, SaveRecordsTheNameAndLeavesNoTemporaryFile)
{
    TempFolder folder;
    CSynonymList list;
    list.LoadFromData("a/b");
    list.NewGroupWithWord("c");
    ASSERT_TRUE(list.Save(folder.File("list.txt")));
    EXPECT_EQ(list.GetFileName(), folder.File("list.txt"));
    EXPECT_FALSE(list.IsChanged());
    // A single entry in the folder means the save left nothing beside list.txt.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(SynonymList, FailedSaveKeepsNameFlagAndOldFile)
{
    TempFolder folder;
    const std::string previous = folder.Write("list.txt", "old/list");
    const std::string blocker = folder.Write("plain-file", "x");
    const std::string folderTarget = (folder.Path() / "sub").string();
    std::filesystem::create_directory(folderTarget);

    // One target lies under a regular file, so its folder cannot exist; the other is an existing
    // directory.
    for (const std::string& target : {blocker + "/list.txt", folderTarget}) {
        CSynonymList list;
        ASSERT_TRUE(list.LoadFromFile(previous));
        list.NewGroupWithWord("new");
        EXPECT_FALSE(list.Save(target)) << target;
        EXPECT_EQ(list.GetFileName(), previous);
        EXPECT_TRUE(list.IsChanged());
    }
    // The previously loaded file is unchanged byte for byte, and the directory target is still a
    // directory.
    EXPECT_EQ(ReadBytes(previous), "old/list");
    EXPECT_TRUE(std::filesystem::is_directory(folderTarget));
}
