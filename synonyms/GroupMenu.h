#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Command numbers of a group's pop-up menu. The top three bits tell them
// apart: bit 15 set is a member (slot in bits 8-14, member index in bits 0-7);
// otherwise value >> 13 is 2 for "Edit this group" and 3 for "Remove from this
// group", with the group's position in the low 13 bits.
inline constexpr std::uint16_t GROUP_COMMAND_EDIT = 0x4000;
inline constexpr std::uint16_t GROUP_COMMAND_REMOVE = 0x6000;
inline constexpr std::uint16_t GROUP_COMMAND_MEMBER = 0x8000;

inline constexpr const char* GROUP_MENU_EDIT_TEXT = "Edit this group";
inline constexpr const char* GROUP_MENU_REMOVE_TEXT = "Remove from this group";

inline std::uint16_t EditGroupCommand(int position)
{
    return static_cast<std::uint16_t>(GROUP_COMMAND_EDIT + (position & 0x1FFF));
}

inline std::uint16_t RemoveFromGroupCommand(int position)
{
    return static_cast<std::uint16_t>(GROUP_COMMAND_REMOVE + (position & 0x1FFF));
}

inline std::uint16_t MemberCommand(int slot, int member)
{
    return static_cast<std::uint16_t>(GROUP_COMMAND_MEMBER + 256 * (slot & 0x7F) + (member & 0xFF));
}

struct GroupCommand
{
    enum Action { None, EditGroup, RemoveFromGroup, PickMember };
    Action action = None;
    int position = -1; // the group; a decoded PickMember does not carry it
    int slot = -1;     // PickMember
    int member = -1;   // PickMember

    bool operator==(const GroupCommand&) const = default;
};

// Reads a command number back into what it asks for.
GroupCommand DecodeGroupCommand(std::uint16_t command);

// One entry of a group's pop-up, as the editor turns it into a real menu.
// Besides the 16-bit command number, an item names its action, group and
// member directly, so a list of more than 8192 groups or a group of more
// than 256 members is still served exactly.
struct GroupMenuItem
{
    bool separator = false;
    std::string text;
    std::uint16_t command = 0;
    GroupCommand target;

    bool operator==(const GroupMenuItem&) const = default;
};

using GroupMenu = std::vector<GroupMenuItem>;
