/*
 * Tests a synonym group's member set, its slash-joined line, editing through an IGroupEditor, and
 * its popup menu. Members are unique byte for byte, so case and spaces matter. The menu's command
 * numbers follow the bases checked in the menu tests.
 */
#include "synonyms/SynonymGroup.h"

#include "FakeGroupEditor.h"

#include <gtest/gtest.h>

namespace {

CSynonymGroup GroupOf(std::initializer_list<const char*> members)
{
    CSynonymGroup group;
    for (const char* member : members)
        group.AddMember(member);
    return group;
}

} // namespace

TEST(SynonymGroup, MembersAreUniqueByteForByte)
{
    CSynonymGroup group;
    EXPECT_TRUE(group.AddMember("quick"));
    // Only an exact byte match is a duplicate; "Quick" and the empty string are both accepted.
    EXPECT_FALSE(group.AddMember("quick"));
    EXPECT_TRUE(group.AddMember("Quick"));
    EXPECT_TRUE(group.AddMember(""));
    EXPECT_EQ(group.GetMemberCount(), 3);
    EXPECT_TRUE(group.Contains("Quick"));
    EXPECT_FALSE(group.Contains("quick "));

    group.RemoveMember("quick");
    // Removing an absent member is a no-op; the head word is the first remaining member.
    group.RemoveMember("absent");
    EXPECT_EQ(group.GetMembers(), (std::vector<std::string>{"Quick", ""}));
    EXPECT_EQ(group.GetHeadWord(), "Quick");
}

TEST(SynonymGroup, LineDropsTrailingSlashes)
{
    EXPECT_EQ(GroupOf({"aspect", "angle", "attribute"}).GetLine(), "aspect/angle/attribute");
    // A trailing slash inside the last member does not survive into the line.
    EXPECT_EQ(GroupOf({"a", "b/"}).GetLine(), "a/b");
    EXPECT_EQ(GroupOf({}).GetLine(), "");
    EXPECT_EQ(GroupOf({}).GetHeadWord(), "");
}

TEST(SynonymGroup, EditReplacesMembersOnlyWhenConfirmedWithMembers)
{
    FakeGroupEditor editor;
    CSynonymGroup group = GroupOf({"quick", "fast"});

    editor.result = {"rapid", "quick"};
    EXPECT_TRUE(group.Edit(&editor));
    EXPECT_EQ(editor.shown, (std::vector<std::string>{"quick", "fast"}));
    EXPECT_EQ(group.GetMembers(), (std::vector<std::string>{"rapid", "quick"}));

    editor.result = {};
    // A confirmed edit that returns no members is refused and keeps the old members, as are a
    // cancelled edit and a null editor.
    EXPECT_FALSE(group.Edit(&editor));
    editor.confirm = false;
    editor.result = {"other"};
    EXPECT_FALSE(group.Edit(&editor));
    EXPECT_FALSE(group.Edit(nullptr));
    EXPECT_EQ(group.GetMembers(), (std::vector<std::string>{"rapid", "quick"}));
}

TEST(SynonymGroup, MenuListsCommandsThenMembersFromTheLast)
{
    CSynonymGroup group = GroupOf({"x", "y", "z"});
    group.SetPosition(4);
    // Edit and remove carry the position, 4; member items carry the argument, 2, as their group.
    // The first member item is "z": 32768 + 2*256 + 2.
    const GroupMenu menu = group.BuildMenu(2);
    ASSERT_EQ(menu.size(), 6u);
    EXPECT_EQ(menu[0].text, "Edit this group");
    EXPECT_EQ(menu[0].command, 16384 + 4);
    EXPECT_EQ(menu[1].text, "Remove from this group");
    EXPECT_EQ(menu[1].command, 24576 + 4);
    EXPECT_TRUE(menu[2].separator);
    const char* expected[] = {"z", "y", "x"};
    for (int i = 0; i < 3; ++i) {
        const auto& item = menu[static_cast<std::size_t>(3 + i)];
        EXPECT_EQ(item.text, expected[i]);
        EXPECT_EQ(item.command, 32768 + 2 * 256 + (2 - i));
        EXPECT_EQ(item.target, (GroupCommand{GroupCommand::PickMember, 4, 2, 2 - i}));
    }
}

TEST(SynonymGroup, MenuOfAnEmptyGroupHoldsOnlyTheCommands)
{
    // Two commands plus the separator, with no member items.
    EXPECT_EQ(GroupOf({}).BuildMenu(0).size(), 3u);
}
