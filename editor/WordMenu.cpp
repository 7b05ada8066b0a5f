#include "WordMenu.h"

#include "EditorCommands.h"
#include "TextCodec.h"
#include "synonyms/SynonymList.h"
#include "text/WordToken.h"

#include <QAction>
#include <QMenu>

namespace WordMenu {
namespace {

const char* const TARGET_ACTION = "groupAction";
const char* const TARGET_POSITION = "groupPosition";
const char* const TARGET_SLOT = "groupSlot";
const char* const TARGET_MEMBER = "groupMember";

// Menu texts are shown as typed: "&" would otherwise mark a shortcut.
QString MenuText(const std::string& bytes)
{
    return TextCodec::ToDisplay(bytes).replace(QLatin1Char('&'), QLatin1String("&&"));
}

QAction* AddCommand(QMenu* menu, const QString& text, int command)
{
    QAction* action = menu->addAction(text);
    action->setData(command);
    return action;
}

void AddGroupItems(QMenu* menu, const GroupMenu& items)
{
    for (const GroupMenuItem& item : items) {
        if (item.separator) {
            menu->addSeparator();
            continue;
        }
        QAction* action = AddCommand(menu, MenuText(item.text), item.command);
        action->setProperty(TARGET_ACTION, static_cast<int>(item.target.action));
        action->setProperty(TARGET_POSITION, item.target.position);
        action->setProperty(TARGET_SLOT, item.target.slot);
        action->setProperty(TARGET_MEMBER, item.target.member);
    }
}

// Several groups: the title, then a cascade per group, each inserted
// directly below the title, so the token's last group comes first.
void AddGroupCascades(QMenu* menu, const CWordToken& token, const CSynonymList& synonyms)
{
    QAction* title = AddCommand(menu, QStringLiteral("Group members:"), EditorCommand::GROUP_MEMBERS_TITLE);
    title->setEnabled(false);
    QAction* below = nullptr;
    for (int slot = 0; slot < token.GetGroupCount(); ++slot) {
        const int group = token.GetGroup(slot);
        auto* cascade = new QMenu(MenuText(synonyms.GetHeadWord(group)), menu);
        AddGroupItems(cascade, synonyms.GetGroupMenu(group, slot));
        menu->insertMenu(below, cascade);
        below = cascade->menuAction();
    }
}

} // namespace

Kind KindOf(const CWordToken& token)
{
    if (!token.HasSynonyms())
        return Kind::NoSynonyms;
    if (token.IsIgnored())
        return Kind::Ignored;
    return token.GetGroupCount() == 1 ? Kind::Group : Kind::Groups;
}

std::unique_ptr<QMenu> Build(const CWordToken& token, const CSynonymList& synonyms, QWidget* parent)
{
    auto menu = std::make_unique<QMenu>(parent);
    switch (KindOf(token)) {
    case Kind::Group:
        AddGroupItems(menu.get(), synonyms.GetGroupMenu(token.GetGroup(0), 0));
        break;
    case Kind::Groups:
        AddGroupCascades(menu.get(), token, synonyms);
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

int CommandOf(const QAction* action)
{
    return action->data().toInt();
}

GroupCommand TargetOf(const QAction* action)
{
    const QVariant kind = action->property(TARGET_ACTION);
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
