#include "utils/MersenneTwister.h"

namespace
{
constexpr std::uint32_t Shift = 397;
constexpr std::uint32_t UpperBit = 0x80000000u;
constexpr std::uint32_t LowerBits = 0x7FFFFFFFu;
constexpr std::uint32_t Twisting = 0x9908B0DFu;

// The word that replaces word at, from it, its successor and the one Shift words on.
std::uint32_t Twist(std::uint32_t word, std::uint32_t successor, std::uint32_t shifted)
{
    const std::uint32_t joined = (word & UpperBit) | (successor & LowerBits);
    return shifted ^ (joined >> 1) ^ ((successor & 1u) != 0 ? Twisting : 0u);
}
} // namespace

MersenneTwister::MersenneTwister(std::uint32_t seed)
{
    state[0] = seed;
    for (std::uint32_t i = 1; i < StateSize; ++i)
        state[i] = 1812433253u * (state[i - 1] ^ (state[i - 1] >> 30)) + i;
}

void MersenneTwister::Refill()
{
    std::uint32_t i = 0;
    for (; i < StateSize - Shift; ++i)
        state[i] = Twist(state[i], state[i + 1], state[i + Shift]);
    for (; i < StateSize - 1; ++i)
        state[i] = Twist(state[i], state[i + 1], state[i + Shift - StateSize]);
    state[StateSize - 1] = Twist(state[StateSize - 1], state[0], state[Shift - 1]);
    for (std::uint32_t k = 0; k < StateSize; ++k)
    {
        std::uint32_t word = state[k];
        word ^= word >> 11;
        word ^= (word << 7) & 0x9D2C5680u;
        word ^= (word << 15) & 0xEFC60000u;
        word ^= word >> 18;
        outputs[k] = word;
    }
    next = 0;
}
