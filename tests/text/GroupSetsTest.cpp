/*
 * Checks that CGroupSets hands out one id for each distinct pair of head group and group list, so
 * an equal pair gets back the same id. HeadOf and GroupsOf read a pair back, and an empty list
 * with head -1 maps to NONE.
 */
#include "text/GroupSets.h"

#include <gtest/gtest.h>

#include <vector>

TEST(GroupSets, StoresEachSetOnce)
{
    CGroupSets sets;
    const std::vector<int> two = {3, 8};
    const std::uint32_t a = sets.Intern(8, two);
    const std::uint32_t b = sets.Intern(-1, two);
    const std::uint32_t c = sets.Intern(-1, std::vector<int>{3});
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_EQ(sets.Intern(8, std::vector<int>{3, 8}), a);
    EXPECT_EQ(sets.HeadOf(a), 8);
    EXPECT_EQ(sets.HeadOf(b), -1);
    const auto groups = sets.GroupsOf(a);
    EXPECT_EQ(std::vector<int>(groups.begin(), groups.end()), two);
    EXPECT_EQ(sets.GroupsOf(c).size(), 1u);

    EXPECT_EQ(sets.Intern(-1, {}), CGroupSets::NONE);
    EXPECT_EQ(sets.HeadOf(CGroupSets::NONE), -1);
    EXPECT_TRUE(sets.GroupsOf(CGroupSets::NONE).empty());
}
