/*
 * Checks that CSynonymList's group lookup, synonym picking and group editing agree with one
 * another. Collect runs CollectGroups on a new token and gathers the returned count, the token's
 * groups and its head group into a Found. ScanFor builds the same Found by walking every group
 * directly, so the randomized test can compare the index against a brute-force answer after each
 * edit. Edits that open the group editor go through a FakeGroupEditor: its result and confirm
 * fields decide what the list receives, and its shown field records what the list passed in.
 */
#include "synonyms/SynonymList.h"

#include "FakeGroupEditor.h"
#include "base/TextUtil.h"
#include "text/WordToken.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>

namespace {

// Result of one lookup; the defaulted == lets EXPECT_EQ compare count, group order and head at
// once, and the operator<< below prints any mismatch.
struct Found
{
    int count;
    std::vector<int> groups;
    // Position of the group whose head word equals the lowered word, or -1 when there is none.
    int head;

    bool operator==(const Found&) const = default;
};

// Builds a Found from what CollectGroups leaves on a new token for word: its return value, the
// token's groups in stored order, and its head group.
Found Collect(const CSynonymList& list, const std::string& word)
{
    CWordToken token(word);
    token.AddGroup(99); // stale groups are forgotten
    const int count = list.CollectGroups(token);
    std::vector<int> groups;
    for (int i = 0; i < token.GetGroupCount(); ++i)
        groups.push_back(token.GetGroup(i));
    return {count, groups, token.GetHeadGroup()};
}

// The plain scan over every group and member that the index must agree with.
Found ScanFor(const CSynonymList& list, const std::string& word)
{
    // Only the lowered form is compared, so a member stored with capitals is never matched, just
    // as in the index tests below.
    const std::string lowered = ToLowerAscii(word);
    Found found{0, {}, -1};
    for (int g = 0; g < list.GetCount(); ++g) {
        if (!list.GetGroup(g)->Contains(lowered))
            continue;
        ++found.count;
        found.groups.push_back(g);
        // When several groups are headed by the word, the last one wins because each later match
        // overwrites head.
        if (list.GetHeadWord(g) == lowered)
            found.head = g;
    }
    return found;
}

std::ostream& operator<<(std::ostream& out, const Found& found)
{
    out << "count " << found.count << ", head " << found.head << ", groups";
    for (int g : found.groups)
        out << ' ' << g;
    return out;
}

} // namespace

// Lines split on CR LF into groups 0 to 8, and members split on the slash. Here word heads groups
// 3 and 7 and is a plain member of 5, so the head group is the later one, 7.
TEST(SynonymLookup, HeadGroupIsTheLastGroupTheWordHeads)
{
    CSynonymList list;
    list.LoadFromData("a/b\r\nc/d\r\ne/f\r\nword/x3\r\ng/h\r\ny5/word\r\ni/j\r\nword/x7\r\nk/l");
    EXPECT_EQ(Collect(list, "word"), (Found{3, {3, 5, 7}, 7}));
    CWordToken token("word");
    list.CollectGroups(token);
    // The word itself never comes back.
    std::set<std::string> picks;
    for (int i = 0; i < 100; ++i)
        picks.emplace(list.PickSynonym(token));
    // Group 7 has just one other member, so a hundred draws give only x7.
    EXPECT_EQ(picks, (std::set<std::string>{"x7"}));
}

// No group is headed by word, so the head stays -1 and every pick comes from group 2, the first
// match, and never from group 4.
TEST(SynonymLookup, WithoutHeadGroupThePickComesFromTheFirstGroup)
{
    CSynonymList list;
    list.LoadFromData("a/b\r\nc/d\r\nx2/word\r\ne/f\r\nx4/word");
    EXPECT_EQ(Collect(list, "word"), (Found{2, {2, 4}, -1}));
    CWordToken token("word");
    list.CollectGroups(token);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(list.PickSynonym(token), "x2");
}

TEST(SynonymLookup, MatchesWholeLowerCaseMembersOnly)
{
    CSynonymList list;
    list.LoadFromData("good/fine\r\nkick off/start");
    // AddWordToGroup stores Great with its capital while lookup lowers the typed word, so neither
    // spelling below finds it.
    list.AddWordToGroup(0, "Great");
    EXPECT_EQ(Collect(list, "Good"), (Found{1, {0}, 0}));
    EXPECT_EQ(Collect(list, "GOOD"), (Found{1, {0}, 0}));
    EXPECT_EQ(Collect(list, "great"), (Found{0, {}, -1}));
    EXPECT_EQ(Collect(list, "Great"), (Found{0, {}, -1}));
    EXPECT_EQ(Collect(list, "kick off"), (Found{1, {1}, 1}));
    // A phrase matches only as a whole, and an empty list matches nothing.
    EXPECT_EQ(Collect(list, "kick"), (Found{0, {}, -1}));
    EXPECT_EQ(Collect(CSynonymList(), "good"), (Found{0, {}, -1}));
}

TEST(SynonymLookup, ThePickIsNeverTheWordItselfInAnyLetterCase)
{
    CSynonymList list;
    list.LoadFromData("good/fine/nice\r\nalone");
    for (const char* typed : {"good", "Good", "GOOD"}) {
        CWordToken token(typed);
        ASSERT_EQ(list.CollectGroups(token), 1);
        // OtherMembers leaves out the typed word whatever its letter case and keeps the other
        // members in group order.
        EXPECT_EQ(list.OtherMembers(token), (std::vector<std::string_view>{"fine", "nice"})) << typed;
        std::set<std::string> picks;
        for (int i = 0; i < 100; ++i)
            picks.emplace(list.PickSynonym(token));
        EXPECT_EQ(picks, (std::set<std::string>{"fine", "nice"})) << typed;
    }
    // A phrase as it stands is left out the same way.
    CWordToken head("fine");
    list.CollectGroups(head);
    // With a second argument, that phrase, compared without case, is left out instead of the
    // token's word: fine stays and nice goes.
    EXPECT_EQ(list.OtherMembers(head, "Nice"), (std::vector<std::string_view>{"good", "fine"}));
    // A group of one member has nothing else: the word is all there is.
    CWordToken lonely("alone");
    ASSERT_EQ(list.CollectGroups(lonely), 1);
    EXPECT_TRUE(list.OtherMembers(lonely).empty());
    // With no other member, PickSynonym gives back the only member, the word itself.
    EXPECT_EQ(list.PickSynonym(lonely), "alone");
}

// Whatever the edits, the index gives what a scan of the groups gives.
TEST(SynonymLookup, IndexAgreesWithAScanThroughEdits)
{
    const std::vector<std::string> words = {"a", "b", "c", "d", "e", "f", "A", "kick off"};
    // The fixed seed makes all 400 steps repeat on every run, so a reported step number can be
    // replayed.
    std::mt19937 random(7);
    const auto anyWord = [&] { return words[random() % words.size()]; };

    CSynonymList list;
    list.LoadFromData("a/b/c\r\nb/d\r\ne/a\r\nf");
    FakeGroupEditor editor;
    list.SetGroupEditor(&editor);
    for (int step = 0; step < 400; ++step) {
        // Once every group has been deleted there is no valid position, so 0 is passed.
        const int position = list.GetCount() ? static_cast<int>(random() % list.GetCount()) : 0;
        // Each step draws one of six edits; cases 4 and 5 go through the editor, which hands back
        // the words set in editor.result.
        switch (random() % 6) {
        case 0: list.AddWordToGroup(position, anyWord()); break;
        case 1: list.RemoveWordFromGroup(position, anyWord()); break;
        case 2: list.NewGroupWithWord(anyWord()); break;
        case 3: list.DeleteGroup(position); break;
        case 4:
            editor.result = {anyWord(), anyWord()};
            list.EditGroup(position);
            break;
        case 5:
            editor.result = {anyWord()};
            list.NewGroup();
            break;
        }
        // After each edit every word, including the upper-case A and the phrase, must give the
        // same count, groups and head as the scan.
        for (const auto& word : words)
            ASSERT_EQ(Collect(list, word), ScanFor(list, word)) << "step " << step << ", word " << word;
    }
}

// Deleting group 0 moves b and c down by one, and their stored positions, head words and index
// entries must follow.
TEST(SynonymLookup, DeletingAGroupRenumbersTheLaterOnes)
{
    CSynonymList list;
    list.LoadFromData("a\r\nb\r\nc");
    list.DeleteGroup(0);
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetGroup(0)->GetPosition(), 0);
    EXPECT_EQ(list.GetGroup(1)->GetPosition(), 1);
    EXPECT_EQ(list.GetHeadWord(1), "c");
    EXPECT_EQ(list.GetGroupMenu(1, 0)[0].command, 16385);
    EXPECT_EQ(Collect(list, "c"), (Found{1, {1}, 1}));
}

// Each change runs on a newly loaded list. Even changes that leave the groups as they were, such
// as re-adding a member, removing a non-member or cancelling the editor, must set IsChanged.
TEST(SynonymLookup, EveryChangeMarksTheList)
{
    FakeGroupEditor editor;
    const std::function<void(CSynonymList&)> changes[] = {
        [](CSynonymList& l) { l.AddWordToGroup(0, "a"); },      // already a member
        [](CSynonymList& l) { l.RemoveWordFromGroup(0, "zz"); }, // not a member
        [](CSynonymList& l) { l.NewGroupWithWord("n"); },
        [](CSynonymList& l) { l.DeleteGroup(0); },
        [](CSynonymList& l) { l.DeleteAll(); },
        [&](CSynonymList& l) { editor.confirm = false; l.EditGroup(0); },
        [&](CSynonymList& l) { editor.confirm = false; l.NewGroup(); },
    };
    for (const auto& change : changes) {
        CSynonymList list;
        list.SetGroupEditor(&editor);
        list.LoadFromData("a/b");
        // Loading alone must not count as a change; otherwise the check after the change would
        // pass for any change.
        ASSERT_FALSE(list.IsChanged());
        change(list);
        EXPECT_TRUE(list.IsChanged());
    }
}

// NewGroup appends a group and returns true only for a confirmed, non-empty result; EditGroup
// gives the editor the group's current members and replaces them with the result.
TEST(SynonymLookup, NewGroupAppendsOnlyWhatTheEditorConfirms)
{
    FakeGroupEditor editor;
    CSynonymList list;
    list.SetGroupEditor(&editor);
    list.LoadFromData("a/b");

    editor.result = {"quick", "fast", "rapid"};
    EXPECT_TRUE(list.NewGroup());
    // A new group opens the editor with nothing shown.
    EXPECT_TRUE(editor.shown.empty());
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetGroupLine(1), "quick/fast/rapid");
    EXPECT_EQ(list.GetGroup(1)->GetPosition(), 1);

    editor.result = {};
    // An empty result is refused even when it is confirmed, and a cancel adds nothing either.
    EXPECT_FALSE(list.NewGroup());
    editor.confirm = false;
    EXPECT_FALSE(list.NewGroup());
    EXPECT_EQ(list.GetCount(), 2);

    editor.confirm = true;
    editor.result = {"b", "c"};
    EXPECT_TRUE(list.EditGroup(0));
    EXPECT_EQ(editor.shown, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(list.GetGroupLine(0), "b/c");
    // After the edit c is in group 0, but b is now its head, so the head stays -1.
    EXPECT_EQ(Collect(list, "c"), (Found{1, {0}, -1}));
}

// Removing the last member keeps the group in place with an empty head word and line, and the
// removed word is no longer found.
TEST(SynonymLookup, EmptiedGroupStaysWithNothingInIt)
{
    CSynonymList list;
    list.LoadFromData("solo");
    list.RemoveWordFromGroup(0, "solo");
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetHeadWord(0), "");
    EXPECT_EQ(list.GetGroupLine(0), "");
    EXPECT_EQ(list.GetGroupMenu(0, 0).size(), 3u);
    EXPECT_EQ(Collect(list, "solo"), (Found{0, {}, -1}));
}
