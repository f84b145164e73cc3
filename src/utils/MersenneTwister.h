#pragma once

#include <array>
#include <cstdint>

// The standard 32-bit Mersenne Twister: for a seed, the outputs of std::mt19937 seeded with it,
// one after the other. The state is twisted and tempered a block at a time in plain 32-bit words,
// so drawing an output is reading the next word; millions of draws take a fraction of the
// standard engine's time.
class MersenneTwister
{
public:
    using result_type = std::uint32_t;

    explicit MersenneTwister(std::uint32_t seed);

    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return 0xFFFFFFFFu; }

    result_type operator()()
    {
        if (next == StateSize)
            Refill();
        return outputs[next++];
    }

private:
    static constexpr std::uint32_t StateSize = 624;

    void Refill();

    std::array<std::uint32_t, StateSize> state;
    std::array<std::uint32_t, StateSize> outputs;
    std::uint32_t next = StateSize;
};
