#pragma once

#include "synonyms/GroupMenu.h"

#include <memory>

class CSynonymList;
class CWordToken;
class QAction;
class QMenu;
class QWidget;

// The pop-up a click on a word opens, built from what the synonym list and
// the keywords to ignore say about it. Every action carries its command
// number as data; the actions of a group pop-up also carry the exact target
// (group, slot, member), readable with TargetOf.
namespace WordMenu {

enum class Kind {
    Group,      // one group: that group's own pop-up
    Groups,     // several groups: "Group members:" and one cascade per group
    Ignored,    // an ignored word that has synonyms
    NoSynonyms, // any other token
};

Kind KindOf(const CWordToken& token);

// Whether the commands of the menu are a group pop-up's dynamic numbers.
inline bool IsGroupMenu(Kind kind)
{
    return kind == Kind::Group || kind == Kind::Groups;
}

std::unique_ptr<QMenu> Build(const CWordToken& token, const CSynonymList& synonyms, QWidget* parent);

int CommandOf(const QAction* action);
GroupCommand TargetOf(const QAction* action);

} // namespace WordMenu
