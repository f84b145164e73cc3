#include "utils/MersenneTwister.h"

#include <cstring>

namespace
{
constexpr std::uint32_t Shift = 397;
constexpr std::uint32_t UpperBit = 0x80000000u;
constexpr std::uint32_t LowerBits = 0x7FFFFFFFu;
constexpr std::uint32_t Twisting = 0x9908B0DFu;

// Four words at once in the vector registers of every x86-64 processor, eight in those of the
// processors that have AVX2, sixteen where they have AVX-512.
using Words = std::uint32_t __attribute__((vector_size(16)));
using WideWords = std::uint32_t __attribute__((vector_size(32)));
using WidestWords = std::uint32_t __attribute__((vector_size(64)));

// The helpers below are only ever inlined, so how a wide vector would be passed between functions
// compiled without AVX does not arise (the compilers would say so where they instantiate them).
#if defined(__GNUC__)
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

// The word that replaces word, from it, its successor and the one Shift words on; and the
// tempered output of a state word. For one word or a vector of them.
template <typename W> [[gnu::always_inline]] inline W Twisted(W word, W successor, W shifted)
{
    const W joined = (word & UpperBit) | (successor & LowerBits);
    return shifted ^ (joined >> 1) ^ ((0u - (successor & 1u)) & Twisting);
}

template <typename W> [[gnu::always_inline]] inline W Tempered(W word)
{
    word ^= word >> 11;
    word ^= (word << 7) & 0x9D2C5680u;
    word ^= (word << 15) & 0xEFC60000u;
    return word ^ (word >> 18);
}

template <typename W> [[gnu::always_inline]] inline W Load(const std::uint32_t* at)
{
    W words;
    std::memcpy(&words, at, sizeof words);
    return words;
}

template <typename W>
[[gnu::always_inline]] inline void Put(std::uint32_t* state, std::uint32_t* outputs, std::uint32_t i, W words)
{
    std::memcpy(&state[i], &words, sizeof words);
    const W tempered = Tempered(words);
    std::memcpy(&outputs[i], &tempered, sizeof tempered);
}

// Words before StateSize - Shift take the old word Shift on, later ones the new word that many
// back; a vector of words at a time reads only words of the same kind, since Shift and
// StateSize - Shift are both far more than a vector's width.
template <typename W, std::uint32_t StateSize>
[[gnu::always_inline]] inline void TwistBy(std::uint32_t* s, std::uint32_t* out)
{
    constexpr std::uint32_t Width = sizeof(W) / sizeof(std::uint32_t);
    std::uint32_t i = 0;
    for (; i + Width <= StateSize - Shift; i += Width)
        Put(s, out, i, Twisted(Load<W>(&s[i]), Load<W>(&s[i + 1]), Load<W>(&s[i + Shift])));
    for (; i < StateSize - Shift; ++i)
        Put(s, out, i, Twisted(s[i], s[i + 1], s[i + Shift]));
    for (; i + Width <= StateSize - 1; i += Width)
        Put(s, out, i, Twisted(Load<W>(&s[i]), Load<W>(&s[i + 1]), Load<W>(&s[i + Shift - StateSize])));
    for (; i < StateSize - 1; ++i)
        Put(s, out, i, Twisted(s[i], s[i + 1], s[i + Shift - StateSize]));
    Put(s, out, StateSize - 1, Twisted(s[StateSize - 1], s[0], s[Shift - 1]));
}
} // namespace

MersenneTwister::BlockWidth MersenneTwister::WidestBlocks()
{
    // Asked once, for the processor the program runs on.
    static const BlockWidth widest = []
    {
        __builtin_cpu_init();
        if (__builtin_cpu_supports("avx512f"))
            return BlockWidth::Sixteen;
        return __builtin_cpu_supports("avx2") ? BlockWidth::Eight : BlockWidth::Four;
    }();
    return widest;
}

MersenneTwister::MersenneTwister(std::uint32_t seed, BlockWidth width)
    : twist(width == BlockWidth::Sixteen ? TwistSixteen
            : width == BlockWidth::Eight ? TwistEight
                                         : TwistFour)
{
    state[0] = seed;
    for (std::uint32_t i = 1; i < BlockSize; ++i)
        state[i] = 1812433253u * (state[i - 1] ^ (state[i - 1] >> 30)) + i;
}

void MersenneTwister::TwistFour(std::uint32_t* state, std::uint32_t* outputs)
{
    TwistBy<Words, BlockSize>(state, outputs);
}

void MersenneTwister::TwistEight(std::uint32_t* state, std::uint32_t* outputs)
{
    TwistBy<WideWords, BlockSize>(state, outputs);
}

void MersenneTwister::TwistSixteen(std::uint32_t* state, std::uint32_t* outputs)
{
    TwistBy<WidestWords, BlockSize>(state, outputs);
}

void MersenneTwister::Refill()
{
    twist(state.data(), outputs.data());
    next = 0;
}
