/*
 * Holds one group's members in order, with duplicate checks, the slash-joined line written to the
 * list file, editing on a copy through IGroupEditor, its pop-up menu items and a generator made on
 * first use.
 */
#include "synonyms/SynonymGroup.h"

#include "base/TickClock.h"
#include "synonyms/GroupEditor.h"

#include <algorithm>
#include <utility>

CSynonymGroup::CSynonymGroup()
    : m_nSeed(TickClock::Now())
{
}

CSynonymGroup::CSynonymGroup(std::vector<std::string> members)
    : m_members(std::move(members))
    , m_nSeed(TickClock::Now())
{
}

// Random calls this only when no generator exists; the seed comes from construction, so draws
// follow the group's creation tick.
CRandomGenerator& CSynonymGroup::MakeRandom()
{
    m_pRandom = std::make_unique<CRandomGenerator>();
    m_pRandom->Seed(m_nSeed);
    return *m_pRandom;
}

bool CSynonymGroup::AddMember(const std::string& text)
{
    if (Contains(text))
        return false;
    m_members.push_back(text);
    return true;
}

void CSynonymGroup::RemoveMember(const std::string& text)
{
    const auto found = std::find(m_members.begin(), m_members.end(), text);
    if (found != m_members.end())
        m_members.erase(found);
}

bool CSynonymGroup::Contains(const std::string& text) const
{
    return std::find(m_members.begin(), m_members.end(), text) != m_members.end();
}

std::string CSynonymGroup::GetHeadWord() const
{
    return m_members.empty() ? std::string() : m_members.front();
}

std::string CSynonymGroup::GetLine() const
{
    std::string line;
    for (const auto& member : m_members) {
        line += member;
        line += '/';
    }
    // Also strips slashes left by trailing empty members: members "a" and "" give "a//", then "a".
    while (!line.empty() && line.back() == '/')
        line.pop_back();
    return line;
}

bool CSynonymGroup::Edit(IGroupEditor* editor)
{
    if (!editor)
        return false;
    std::vector<std::string> edited = m_members;
    // A cancelled edit or an emptied list leaves the members as they were, so Edit never empties a
    // group.
    if (!editor->EditMembers(edited) || edited.empty())
        return false;
    m_members = std::move(edited);
    return true;
}

GroupMenu CSynonymGroup::BuildMenu(int slot) const
{
    GroupMenu menu;
    menu.push_back({false, GROUP_MENU_EDIT_TEXT, EditGroupCommand(m_nPosition),
                    {GroupCommand::EditGroup, m_nPosition, -1, -1}});
    menu.push_back({false, GROUP_MENU_REMOVE_TEXT, RemoveFromGroupCommand(m_nPosition),
                    {GroupCommand::RemoveFromGroup, m_nPosition, -1, -1}});
    menu.push_back({true, {}, 0, {}});
    // Each PickMember target also names the position, which the command number cannot carry.
    for (int k = GetMemberCount() - 1; k >= 0; --k) {
        menu.push_back({false, GetMember(k), MemberCommand(slot, k),
                        {GroupCommand::PickMember, m_nPosition, slot, k}});
    }
    return menu;
}
