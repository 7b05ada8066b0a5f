#include "base/RandomGenerator.h"

CRandomGenerator::CRandomGenerator()
{
    m_left = -1;
    Seed(4357);
}

void CRandomGenerator::Seed(std::uint32_t seed)
{
    // The state is filled when the first output is due: most generators
    // are seeded twice (at construction, then by their owner) and many
    // groups are never drawn from.
    m_bSeedPending = true;
    m_left = 0;
    m_seed = seed;
}

void CRandomGenerator::FillSeedState()
{
    std::uint32_t x = m_seed | 1u;
    m_state[0] = x;
    for (int i = 1; i < N; ++i) {
        x *= 69069u;
        m_state[i] = x;
    }
    m_bSeedPending = false;
}

std::uint32_t CRandomGenerator::Next()
{
    if (--m_left < 0)
        return Reload();
    return Temper(m_state[m_next++]);
}

int CRandomGenerator::RandomIndex(int n)
{
    // C's truncating remainder: its magnitude is below n, so negating a
    // negative one cannot overflow.
    const int remainder = static_cast<std::int32_t>(Next()) % n;
    return remainder < 0 ? -remainder : remainder;
}

std::uint32_t CRandomGenerator::Reload()
{
    if (m_bSeedPending)
        FillSeedState();
    constexpr std::uint32_t upperMask = 0x80000000u;
    constexpr std::uint32_t lowerMask = 0x7FFFFFFFu;
    constexpr std::uint32_t matrix = 0x9908B0DFu;

    // Words are regenerated in place, in order, so the later ones use the
    // earlier ones' new values; the three loops only spare the wrap-around.
    const auto twist = [](std::uint32_t upper, std::uint32_t lower, std::uint32_t far) {
        const std::uint32_t y = (upper & upperMask) | (lower & lowerMask);
        return far ^ (y >> 1) ^ ((y & 1u) ? matrix : 0u);
    };
    int k = 0;
    for (; k < N - M; ++k)
        m_state[k] = twist(m_state[k], m_state[k + 1], m_state[k + M]);
    for (; k < N - 1; ++k)
        m_state[k] = twist(m_state[k], m_state[k + 1], m_state[k + M - N]);
    m_state[N - 1] = twist(m_state[N - 1], m_state[0], m_state[M - 1]);
    m_next = 1;
    m_left = N - 1;
    return Temper(m_state[0]);
}

std::uint32_t CRandomGenerator::Temper(std::uint32_t y)
{
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return y;
}
