/*
 * Tests CWordIndex, which maps byte-string keys to int32 values. Add collects pairs, and the tests
 * call Build after all Adds and before any lookup. Find then yields each key's values in the order
 * they were added.
 */
#include "base/WordIndex.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace {

std::vector<std::int32_t> Values(const CWordIndex& index, std::string_view key)
{
    // The range is copied into a vector so it can be compared as a whole.
    const auto found = index.Find(key);
    return {found.begin(), found.end()};
}

} // namespace

TEST(WordIndex, FindsTheValuesOfEachKeyInTheOrderAdded)
{
    CWordIndex index;
    // An empty index that was never built still gives an empty range.
    EXPECT_TRUE(Values(index, "a").empty());
    index.Add("quick", 1);
    index.Add("fast", 2);
    index.Add("quick", 7);
    index.Add("", 3);
    index.Add("kick off", 4);
    index.Add(std::string_view("nul\0byte", 8), 5);
    index.Build();
    EXPECT_EQ(Values(index, "quick"), (std::vector<std::int32_t>{1, 7}));
    EXPECT_EQ(Values(index, "fast"), (std::vector<std::int32_t>{2}));
    EXPECT_EQ(Values(index, ""), (std::vector<std::int32_t>{3}));
    EXPECT_EQ(Values(index, "kick off"), (std::vector<std::int32_t>{4}));
    EXPECT_EQ(Values(index, std::string_view("nul\0byte", 8)), (std::vector<std::int32_t>{5}));
    // Only whole keys match: no prefix, no other letter case, and nothing cut off at an embedded
    // NUL.
    EXPECT_FALSE(index.Contains("nul"));
    EXPECT_FALSE(index.Contains("Quick"));
    EXPECT_FALSE(index.Contains("quic"));

    index.Clear();
    // After Clear no key is found, without calling Build again.
    EXPECT_FALSE(index.Contains("quick"));
}

TEST(WordIndex, AgreesWithAMapOnManyKeys)
{
    // Seed 3 makes the keys repeatable. Keys of 1 to 6 letters from a to e allow at most
    // 5+25+125+625+3125+15625 = 19530 distinct keys, so 20000 values force repeated keys.
    std::mt19937 random(3);
    std::map<std::string, std::vector<std::int32_t>> expected;
    CWordIndex index;
    for (std::int32_t value = 0; value < 20000; ++value) {
        std::string key;
        for (unsigned length = 1 + random() % 6; length > 0; --length)
            key += static_cast<char>('a' + random() % 5);
        expected[key].push_back(value);
        index.Add(key, value);
    }
    index.Build();
    for (const auto& [key, values] : expected)
        ASSERT_EQ(Values(index, key), values) << key;
    // The letter z is never drawn, so "zzz" is absent.
    EXPECT_FALSE(index.Contains("zzz"));
}
