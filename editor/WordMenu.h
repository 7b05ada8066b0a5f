#pragma once

#include "synonyms/GroupMenu.h"

#include <functional>
#include <memory>
#include <string>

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

// Whether a member would fit the word's sentence.
using FitsHere = std::function<bool(const std::string& member)>;

// The hint a member that does not fit shows, greyed, beside its text.
inline constexpr const char* NOT_FITTING_HINT = "does not fit here";

// The menu for token. In a group pop-up the members that fit come first;
// those that do not follow, greyed, with NOT_FITTING_HINT, and can still be
// chosen. Without fits every member fits.
std::unique_ptr<QMenu> Build(const CWordToken& token, const CSynonymList& synonyms, QWidget* parent,
                             const FitsHere& fits = {});

// Whether an action is a member shown as not fitting.
bool IsShownAsNotFitting(const QAction* action);

int CommandOf(const QAction* action);
GroupCommand TargetOf(const QAction* action);

} // namespace WordMenu
