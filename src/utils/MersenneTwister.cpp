#include "utils/MersenneTwister.h"

MersenneTwister::MersenneTwister(std::uint32_t seed)
{
    state[0] = seed;
    for (std::uint32_t i = 1; i < StateSize; ++i)
        state[i] = 1812433253u * (state[i - 1] ^ (state[i - 1] >> 30)) + i;
}

void MersenneTwister::Refill()
{
    TwistAndTemper();
    next = 0;
}
