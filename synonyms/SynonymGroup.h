#pragma once

#include "base/RandomGenerator.h"
#include "synonyms/GroupMenu.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class IGroupEditor;

// One group of interchangeable words or phrases. Member 0 is the head word.
// No two members are identical (byte for byte).
class CSynonymGroup
{
public:
    // Takes the seed of the group's own generator from the millisecond tick.
    CSynonymGroup();
    // The same, with these members, which must all differ.
    explicit CSynonymGroup(std::vector<std::string> members);

    // Appends the text unless an identical member exists; returns whether it
    // was appended. Any text is accepted, the empty one too.
    bool AddMember(const std::string& text);
    // Removes the first identical member, if any.
    void RemoveMember(const std::string& text);
    bool Contains(const std::string& text) const;

    int GetMemberCount() const { return static_cast<int>(m_members.size()); }
    const std::string& GetMember(int k) const { return m_members[static_cast<std::size_t>(k)]; }
    const std::vector<std::string>& GetMembers() const { return m_members; }
    // Member 0, or the empty text for a group without members.
    std::string GetHeadWord() const;

    // The members each followed by "/", then every trailing "/" removed.
    std::string GetLine() const;


    // Runs the editor on a copy of the members; a confirmed, non-empty list
    // replaces them. Returns true when the members were replaced.
    bool Edit(IGroupEditor* editor);

    // "Edit this group", "Remove from this group", a separator, then the
    // members from the last down to member 0.
    GroupMenu BuildMenu(int slot) const;

    int GetPosition() const { return m_nPosition; }
    void SetPosition(int position) { m_nPosition = position; }

    // The group's generator, seeded with the tick of the group's creation.
    // Its state (2.5 KB) is made on the first draw: most groups of a long
    // list are never drawn from.
    CRandomGenerator& Random() { return m_pRandom ? *m_pRandom : MakeRandom(); }

private:
    CRandomGenerator& MakeRandom();

    std::vector<std::string> m_members;
    int m_nPosition = -1;
    std::uint32_t m_nSeed;
    std::unique_ptr<CRandomGenerator> m_pRandom;
};
