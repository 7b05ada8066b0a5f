/*
 * Turns a head group and a list of groups into one set number. The common cases, one group that
 * the word heads or does not head, are answered from a direct table. Every other set is found, or
 * appended, by a byte key built from its values.
 */
#include "text/GroupSets.h"

#include <cstring>

CGroupSets CGroupSets::s_shared;

std::uint32_t CGroupSets::Intern(int headGroup, std::span<const int> groups)
{
    if (headGroup == -1 && groups.empty())
        return NONE;
    // Only a list of one group whose head is none or that same group counts as single. For group
    // 5, slot 10 holds the set with no head and slot 11 the set headed by 5.
    const bool single = groups.size() == 1 && groups[0] >= 0 && (headGroup == -1 || headGroup == groups[0]);
    const std::size_t slot = single ? static_cast<std::size_t>(groups[0]) * 2 + (headGroup == -1 ? 0 : 1) : 0;
    if (single && slot < m_singles.size() && m_singles[slot] != NONE)
        return m_singles[slot];
    const std::uint32_t set = InternSlowly(headGroup, groups);
    if (single) {
        if (slot >= m_singles.size())
            m_singles.resize(slot + 1, NONE);
        m_singles[slot] = set;
    }
    return set;
}

std::uint32_t CGroupSets::InternSlowly(int headGroup, std::span<const int> groups)
{
    // The key is the raw bytes of headGroup followed by those of each group, so equal inputs give
    // equal keys. The head byte in the key keeps the set headed by 5 apart from the set with no
    // head.
    std::string key(sizeof(int) * (groups.size() + 1), '\0');
    std::memcpy(key.data(), &headGroup, sizeof(int));
    if (!groups.empty())
        std::memcpy(key.data() + sizeof(int), groups.data(), sizeof(int) * groups.size());
    const auto [found, added] = m_names.try_emplace(std::move(key), 0);
    if (added) {
        // A set is named by its start index plus 1, so the first set, at index 0, is named 1 and
        // never collides with NONE.
        found->second = static_cast<std::uint32_t>(m_values.size()) + 1;
        m_values.push_back(headGroup);
        m_values.push_back(static_cast<int>(groups.size()));
        m_values.insert(m_values.end(), groups.begin(), groups.end());
    }
    return found->second;
}
