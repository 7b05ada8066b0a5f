#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

// The synonym groups of words: the group a word heads (-1 for none) and
// every group holding it. Each distinct set is stored once for the whole
// process and named by a number, so that a token carries its groups in four
// bytes. Sets are never removed; there are about as many as the synonym
// list has groups. Used from one thread at a time, as the tokens are.
class CGroupSets
{
public:
    static constexpr std::uint32_t NONE = 0; // no groups, no head group

    std::uint32_t Intern(int headGroup, std::span<const int> groups);
    int HeadOf(std::uint32_t set) const { return set == NONE ? -1 : m_values[set - 1]; }
    // Valid until the next Intern.
    std::span<const int> GroupsOf(std::uint32_t set) const
    {
        if (set == NONE)
            return {};
        return {m_values.data() + set + 1, static_cast<std::size_t>(m_values[set])};
    }

    // The one instance.
    static CGroupSets& Shared() { return s_shared; }

private:
    std::uint32_t InternSlowly(int headGroup, std::span<const int> groups);

    static CGroupSets s_shared;

    // Per set: its head group, its number of groups, then the groups. A set
    // is named by where it starts, plus 1.
    std::vector<int> m_values;
    std::unordered_map<std::string, std::uint32_t> m_names;
    // Most words are in one group, which they head or not: those sets at
    // group * 2, plus 1 when headed; NONE where not made yet.
    std::vector<std::uint32_t> m_singles;
};
