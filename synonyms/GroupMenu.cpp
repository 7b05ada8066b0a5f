/*
 * Unpacks a 16-bit menu command into its action and fields; unknown numbers give the default None
 * command.
 */
#include "synonyms/GroupMenu.h"

GroupCommand DecodeGroupCommand(std::uint16_t command)
{
    GroupCommand decoded;
    if (command & 0x8000) {
        decoded.action = GroupCommand::PickMember;
        decoded.slot = (command >> 8) & 0x7F;
        decoded.member = command & 0xFF;
        return decoded;
    }
    // Example: 0x6005 >> 13 is 3, so RemoveFromGroup at position 5.
    switch (command >> 13) {
    case 2:
        decoded.action = GroupCommand::EditGroup;
        decoded.position = command & 0x1FFF;
        break;
    case 3:
        decoded.action = GroupCommand::RemoveFromGroup;
        decoded.position = command & 0x1FFF;
        break;
    default:
        break;
    }
    return decoded;
}
