#pragma once

// Command numbers of the editor's fixed pop-up menus. The group pop-ups use
// the synonym list's dynamic numbers (synonyms/GroupMenu.h) instead; 32771
// is both "Remove from ignore list" and a group's member 3 of slot 0, which
// is why the view decodes dynamic numbers only while a group pop-up is open.
namespace EditorCommand {

inline constexpr int ADD_TO_GROUP = 775;
inline constexpr int REMOVE_FROM_IGNORE_LIST = 32771;
inline constexpr int EDIT_IGNORE_LIST = 32772;
inline constexpr int GROUP_MEMBERS_TITLE = 32774;
inline constexpr int MAKE_NEW_GROUP = 32777;

} // namespace EditorCommand
