/*
 * Tests CRandomGenerator against fixed outputs and against std::mt19937 given the same starting
 * state. Seeding forces the low bit on, and RandomIndex is expected to use exactly one output per
 * call.
 */
#include "base/RandomGenerator.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

TEST(RandomGenerator, KnownOutputsAfterSeed4357)
{
    CRandomGenerator generator;
    generator.Seed(4357);
    EXPECT_EQ(generator.Next(), 3510405877u);
    EXPECT_EQ(generator.Next(), 4290933890u);
    EXPECT_EQ(generator.Next(), 2191955339u);
}

TEST(RandomGenerator, ConstructionSeedsWith4357)
{
    CRandomGenerator generator;
    EXPECT_EQ(generator.GetSeed(), 4357u);
    EXPECT_EQ(generator.Next(), 3510405877u);
}

TEST(RandomGenerator, EvenSeedIsForcedOddButRemembered)
{
    // 4356 with its low bit set is 4357, so both generators run identically while GetSeed still
    // reports what was passed in.
    CRandomGenerator even, odd;
    even.Seed(4356);
    odd.Seed(4357);
    EXPECT_EQ(even.GetSeed(), 4356u);
    EXPECT_EQ(odd.GetSeed(), 4357u);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(even.Next(), odd.Next()) << "output " << i;
}

// The outputs are those of the reference Mersenne Twister started from the
// linear-congruential state, across several reloads.
TEST(RandomGenerator, MatchesReferenceTwisterAcrossReloads)
{
    for (const std::uint32_t seed : {1u, 4357u, 123456789u, 0xFFFFFFFFu}) {
        std::ostringstream state;
        // The state is built as seed|1 multiplied by 69069 for each of the 624 words, then
        // streamed into std::mt19937. 0xFFFFFFFF is already odd and stays the same.
        std::uint32_t x = seed | 1u;
        for (int i = 0; i < 624; ++i, x *= 69069u)
            state << x << ' ';
        std::mt19937 reference;
        std::istringstream(state.str()) >> reference;

        CRandomGenerator generator;
        generator.Seed(seed);
        // Drawing 624 * 3 + 5 outputs crosses three full state reloads.
        for (int i = 0; i < 624 * 3 + 5; ++i)
            ASSERT_EQ(generator.Next(), reference()) << "seed " << seed << ", output " << i;
    }
}

TEST(RandomGenerator, RandomIndexUsesTheSignedRemainder)
{
    CRandomGenerator generator;
    generator.Seed(4357);
    // 3510405877 is -784561419 as a signed value: remainder -9, sign dropped.
    EXPECT_EQ(generator.RandomIndex(10), 9);
}

TEST(RandomGenerator, RandomIndexStaysInRangeAndConsumesOneOutput)
{
    CRandomGenerator drawn, twin;
    drawn.Seed(77);
    twin.Seed(77);
    for (int i = 0; i < 2000; ++i) {
        const int n = 1 + i % 13;
        const int index = drawn.RandomIndex(n);
        // The expected index is the output read as int32, its remainder by n, with the sign
        // dropped.
        const auto signedValue = static_cast<std::int64_t>(static_cast<std::int32_t>(twin.Next()));
        ASSERT_EQ(index, static_cast<int>(std::llabs(signedValue % n)));
        ASSERT_GE(index, 0);
        ASSERT_LT(index, n);
    }
    EXPECT_EQ(drawn.RandomIndex(1), 0);
    // The twin skips the output that RandomIndex(1) used, so the two generators stay in step.
    twin.Next();
    EXPECT_EQ(drawn.Next(), twin.Next());
}
