/*
 * Builds a word's pop-up QMenu according to the token's kind and lets the editor read back what
 * each action stands for. Every action's data is its command number. Group items also carry their
 * GroupCommand target and a not-fitting flag as named dynamic properties, which TargetOf and
 * IsShownAsNotFitting read back. Members that fail the fit check are moved behind the fitting ones
 * and drawn greyed by a shared proxy style, while they stay enabled.
 */
#include "WordMenu.h"

#include "EditorCommands.h"
#include "TextCodec.h"
#include "synonyms/SynonymList.h"
#include "text/WordToken.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include <algorithm>

namespace WordMenu {
namespace {

// Names of the dynamic properties that hold a group item's GroupCommand fields; TargetOf reads the
// same names.
const char* const TARGET_ACTION = "groupAction";
const char* const TARGET_POSITION = "groupPosition";
const char* const TARGET_SLOT = "groupSlot";
const char* const TARGET_MEMBER = "groupMember";

const char* const NOT_FITTING = "doesNotFit";

// Menu texts are shown as typed: "&" would otherwise mark a shortcut.
QString MenuText(const std::string& bytes)
{
    // Example: "R&D" becomes "R&&D", which QMenu shows as "R&D".
    return TextCodec::ToDisplay(bytes).replace(QLatin1Char('&'), QLatin1String("&&"));
}

QString NotFittingSuffix()
{
    // A tab followed by the hint; the style below recognises not-fitting items by this exact
    // ending.
    return QStringLiteral("\t") + QLatin1String(NOT_FITTING_HINT);
}

// Draws the members that do not fit in the colour of disabled text while
// they stay enabled, so that they can still be chosen. QMenu shows the text
// after a tab as the item's shortcut, on the right.
class CNotFittingStyle : public QProxyStyle
{
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        // Only menu items whose text ends with the suffix are recoloured; every other control is
        // drawn as the base style draws it.
        if (element == CE_MenuItem && item && item->text.endsWith(NotFittingSuffix())) {
            QStyleOptionMenuItem greyed(*item);
            const QColor grey = greyed.palette.color(QPalette::Disabled, QPalette::Text);
            // All three roles get the grey, so whichever one the base style uses for the label
            // draws it greyed.
            for (const auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
                greyed.palette.setColor(role, grey);
            QProxyStyle::drawControl(element, &greyed, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

QStyle* NotFittingStyle()
{
    // One style object serves every menu; it is created on first use and kept from then on.
    static CNotFittingStyle* const style = new CNotFittingStyle;
    return style;
}

QAction* AddCommand(QMenu* menu, const QString& text, int command)
{
    QAction* action = menu->addAction(text);
    action->setData(command);
    return action;
}

// The members that fit first, each part in the order given; the others
// marked as not fitting.
GroupMenu FittingFirst(const GroupMenu& items, const FitsHere& fits, std::vector<bool>& notFitting)
{
    GroupMenu ordered;
    GroupMenu later;
    for (const GroupMenuItem& item : items) {
        // Only non-separator items whose target is PickMember can be moved; titles and other
        // commands keep their place.
        const bool member = !item.separator && item.target.action == GroupCommand::PickMember;
        // An empty std::function tests false, so without fits no member is moved.
        if (member && fits && !fits(item.text))
            later.push_back(item);
        else
            ordered.push_back(item);
    }
    // notFitting runs parallel to the returned list: false for each item kept in place, true for
    // each moved one. E.g. members A, B, C where B does not fit give A, C, B with flags false,
    // false, true.
    notFitting.assign(ordered.size(), false);
    notFitting.resize(ordered.size() + later.size(), true);
    ordered.insert(ordered.end(), later.begin(), later.end());
    return ordered;
}

void AddGroupItems(QMenu* menu, const GroupMenu& groupItems, const FitsHere& fits)
{
    std::vector<bool> notFitting;
    const GroupMenu items = FittingFirst(groupItems, fits, notFitting);
    // The style is set on every menu that holds group items, cascades included.
    menu->setStyle(NotFittingStyle());
    for (std::size_t k = 0; k < items.size(); ++k) {
        const GroupMenuItem& item = items[k];
        if (item.separator) {
            menu->addSeparator();
            continue;
        }
        QString text = MenuText(item.text);
        // The suffix is what makes the style grey the item.
        if (notFitting[k])
            text += NotFittingSuffix();
        QAction* action = AddCommand(menu, text, item.command);
        // The flag is stored as well, for IsShownAsNotFitting to read.
        action->setProperty(NOT_FITTING, static_cast<bool>(notFitting[k]));
        action->setProperty(TARGET_ACTION, static_cast<int>(item.target.action));
        action->setProperty(TARGET_POSITION, item.target.position);
        action->setProperty(TARGET_SLOT, item.target.slot);
        action->setProperty(TARGET_MEMBER, item.target.member);
    }
}

// Several groups: the title, then a cascade per group, each inserted
// directly below the title, so the token's last group comes first.
void AddGroupCascades(QMenu* menu, const CWordToken& token, const CSynonymList& synonyms, const FitsHere& fits)
{
    QAction* title = AddCommand(menu, QStringLiteral("Group members:"), EditorCommand::GROUP_MEMBERS_TITLE);
    // A disabled heading, never a command that can be chosen.
    title->setEnabled(false);
    QAction* below = nullptr;
    for (int slot = 0; slot < token.GetGroupCount(); ++slot) {
        const int group = token.GetGroup(slot);
        auto* cascade = new QMenu(MenuText(synonyms.GetHeadWord(group)), menu);
        // Each cascade's items come from its own group and slot, so their targets name that slot.
        AddGroupItems(cascade, synonyms.GetGroupMenu(group, slot), fits);
        // Inserting before `below` (null the first time, which appends after the title) puts each
        // new cascade directly under the title, above those added before it: slots 0, 1, 2 show as
        // 2, 1, 0.
        menu->insertMenu(below, cascade);
        below = cascade->menuAction();
    }
}

} // namespace

Kind KindOf(const CWordToken& token)
{
    // Checked in this order: a token without synonyms is NoSynonyms even when marked ignored, and
    // an ignored one with synonyms is Ignored whatever its group count.
    if (!token.HasSynonyms())
        return Kind::NoSynonyms;
    if (token.IsIgnored())
        return Kind::Ignored;
    // Any group count other than one gives Groups.
    return token.GetGroupCount() == 1 ? Kind::Group : Kind::Groups;
}

std::unique_ptr<QMenu> Build(const CWordToken& token, const CSynonymList& synonyms, QWidget* parent,
                             const FitsHere& fits)
{
    auto menu = std::make_unique<QMenu>(parent);
    switch (KindOf(token)) {
    case Kind::Group:
        // A single group's items go straight into the menu, taken from slot 0.
        AddGroupItems(menu.get(), synonyms.GetGroupMenu(token.GetGroup(0), 0), fits);
        break;
    case Kind::Groups:
        AddGroupCascades(menu.get(), token, synonyms, fits);
        break;
    case Kind::Ignored:
        AddCommand(menu.get(), QStringLiteral("Remove from ignore list"), EditorCommand::REMOVE_FROM_IGNORE_LIST);
        AddCommand(menu.get(), QStringLiteral("Edit  ignore list"), EditorCommand::EDIT_IGNORE_LIST);
        break;
    case Kind::NoSynonyms:
        AddCommand(menu.get(), QStringLiteral("Add this word to group ..."), EditorCommand::ADD_TO_GROUP);
        AddCommand(menu.get(), QStringLiteral("Make new group"), EditorCommand::MAKE_NEW_GROUP);
        break;
    }
    return menu;
}

bool IsShownAsNotFitting(const QAction* action)
{
    return action->property(NOT_FITTING).toBool();
}

int CommandOf(const QAction* action)
{
    // Every action made by AddCommand carries an int; an action without data gives 0.
    return action->data().toInt();
}

GroupCommand TargetOf(const QAction* action)
{
    const QVariant kind = action->property(TARGET_ACTION);
    // Actions that are not group items lack this property and get a default GroupCommand.
    if (!kind.isValid())
        return GroupCommand();
    GroupCommand target;
    target.action = static_cast<GroupCommand::Action>(kind.toInt());
    target.position = action->property(TARGET_POSITION).toInt();
    target.slot = action->property(TARGET_SLOT).toInt();
    target.member = action->property(TARGET_MEMBER).toInt();
    return target;
}

} // namespace WordMenu
