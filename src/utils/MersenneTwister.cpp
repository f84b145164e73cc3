#include "utils/MersenneTwister.h"

#include <cstring>

namespace
{
constexpr std::uint32_t Shift = 397;
constexpr std::uint32_t UpperBit = 0x80000000u;
constexpr std::uint32_t LowerBits = 0x7FFFFFFFu;
constexpr std::uint32_t Twisting = 0x9908B0DFu;

// Four words at once, in the vector registers of every x86-64 processor.
using Words = std::uint32_t __attribute__((vector_size(16)));
constexpr std::uint32_t Width = sizeof(Words) / sizeof(std::uint32_t);

// The word that replaces word, from it, its successor and the one Shift words on; and the
// tempered output of a state word. For one word or four.
template <typename W> W Twisted(W word, W successor, W shifted)
{
    const W joined = (word & UpperBit) | (successor & LowerBits);
    return shifted ^ (joined >> 1) ^ ((0u - (successor & 1u)) & Twisting);
}

template <typename W> W Tempered(W word)
{
    word ^= word >> 11;
    word ^= (word << 7) & 0x9D2C5680u;
    word ^= (word << 15) & 0xEFC60000u;
    return word ^ (word >> 18);
}

Words Load(const std::uint32_t* at)
{
    Words words;
    std::memcpy(&words, at, sizeof words);
    return words;
}

void Put(std::uint32_t* state, std::uint32_t* outputs, std::uint32_t i, Words words)
{
    std::memcpy(&state[i], &words, sizeof words);
    const Words tempered = Tempered(words);
    std::memcpy(&outputs[i], &tempered, sizeof tempered);
}

void Put(std::uint32_t* state, std::uint32_t* outputs, std::uint32_t i, std::uint32_t word)
{
    state[i] = word;
    outputs[i] = Tempered(word);
}
} // namespace

MersenneTwister::MersenneTwister(std::uint32_t seed)
{
    state[0] = seed;
    for (std::uint32_t i = 1; i < StateSize; ++i)
        state[i] = 1812433253u * (state[i - 1] ^ (state[i - 1] >> 30)) + i;
}

// Words before StateSize - Shift take the old word Shift on, later ones the new word that many
// back; four words at a time read only words of the same kind, since Shift and StateSize - Shift
// are both far more than four.
void MersenneTwister::Refill()
{
    std::uint32_t* s = state.data();
    std::uint32_t* out = outputs.data();
    std::uint32_t i = 0;
    for (; i + Width <= StateSize - Shift; i += Width)
        Put(s, out, i, Twisted(Load(&s[i]), Load(&s[i + 1]), Load(&s[i + Shift])));
    for (; i < StateSize - Shift; ++i)
        Put(s, out, i, Twisted(s[i], s[i + 1], s[i + Shift]));
    for (; i + Width <= StateSize - 1; i += Width)
        Put(s, out, i, Twisted(Load(&s[i]), Load(&s[i + 1]), Load(&s[i + Shift - StateSize])));
    for (; i < StateSize - 1; ++i)
        Put(s, out, i, Twisted(s[i], s[i + 1], s[i + Shift - StateSize]));
    Put(s, out, StateSize - 1, Twisted(s[StateSize - 1], s[0], s[Shift - 1]));
    next = 0;
}
