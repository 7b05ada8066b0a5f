#pragma once

#include <array>
#include <cstdint>

// MT19937 (the 32-bit Mersenne Twister) with the older linear-congruential
// state initialisation: multiplier 69069, seed forced odd. The output is
// bit-exact so that a given seed always yields the same choices.
class CRandomGenerator
{
public:
    CRandomGenerator();

    void Seed(std::uint32_t seed);
    std::uint32_t Next();

    // An index in 0..n-1 (n >= 1): the next output read as a signed 32-bit
    // number, its truncated remainder by n, sign dropped.
    int RandomIndex(int n);

    std::uint32_t GetSeed() const { return m_seed; }

private:
    static constexpr int N = 624;
    static constexpr int M = 397;

    std::uint32_t Reload();
    void FillSeedState();
    static std::uint32_t Temper(std::uint32_t y);

    std::array<std::uint32_t, N> m_state{};
    int m_next = 0;
    std::int32_t m_left = -1;
    std::uint32_t m_seed = 0;
    bool m_bSeedPending = false;
};
