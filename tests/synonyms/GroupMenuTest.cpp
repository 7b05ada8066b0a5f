/*
 * Checks the packed 16-bit command numbers: edit, remove and member-pick encoders use fixed bases,
 * and DecodeGroupCommand maps each number back to its request.
 */
#include "synonyms/GroupMenu.h"

#include <gtest/gtest.h>

TEST(GroupMenu, CommandNumbersDecodeToWhatTheyAskFor)
{
    const struct {
        std::uint16_t command;
        GroupCommand expected;
    } cases[] = {
        {EditGroupCommand(0), {GroupCommand::EditGroup, 0, -1, -1}},
        {EditGroupCommand(8191), {GroupCommand::EditGroup, 8191, -1, -1}},
        {RemoveFromGroupCommand(5), {GroupCommand::RemoveFromGroup, 5, -1, -1}},
        {MemberCommand(2, 1), {GroupCommand::PickMember, -1, 2, 1}},
        {MemberCommand(127, 255), {GroupCommand::PickMember, -1, 127, 255}},
        {32771, {GroupCommand::PickMember, -1, 0, 3}},
        {0x2000, {}},
        {0, {}},
    };
    // 32771 is 32768 + 0*256 + 3, so group 0, member 3; 0x2000 and 0 lie below the edit base 16384
    // and decode to the empty command.
    for (const auto& c : cases)
        EXPECT_EQ(DecodeGroupCommand(c.command), c.expected) << c.command;
}

TEST(GroupMenu, CommandNumbersHaveTheirFixedValues)
{
    EXPECT_EQ(EditGroupCommand(1), 16385);
    EXPECT_EQ(RemoveFromGroupCommand(1), 24577);
    EXPECT_EQ(MemberCommand(2, 2), 32768 + 2 * 256 + 2);
}
