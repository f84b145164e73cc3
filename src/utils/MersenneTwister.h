#pragma once

#include <array>
#include <cstdint>
#include <cstring>

// The standard 32-bit Mersenne Twister: for a seed, the outputs of std::mt19937 seeded with it,
// one after the other. The state is twisted and tempered a block at a time, four words at once
// in the vector registers every x86-64 processor has, so drawing an output is reading the next
// word; millions of draws take a fraction of the standard engine's time.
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

    // The same draws through a position the caller holds in a local. The engine's own position
    // lives in memory that any store of a long loop may alias, so each draw would load and store
    // it; a cursor's stays in a register. Its refill is written into the caller's loop, which
    // then keeps its values in registers a call would clobber. The engine takes the position
    // back when the cursor goes.
    class Cursor
    {
    public:
        explicit Cursor(MersenneTwister& engine) : engine(engine), next(engine.next) {}
        Cursor(const Cursor&) = delete;
        Cursor& operator=(const Cursor&) = delete;
        ~Cursor() { engine.next = next; }

        [[gnu::always_inline]] result_type operator()()
        {
            if (next == StateSize) [[unlikely]]
            {
                engine.TwistAndTemper();
                next = 0;
            }
            return engine.outputs[next++];
        }

    private:
        MersenneTwister& engine;
        std::uint32_t next;
    };

private:
    static constexpr std::uint32_t StateSize = 624;
    static constexpr std::uint32_t Shift = 397;
    static constexpr std::uint32_t UpperBit = 0x80000000u;
    static constexpr std::uint32_t LowerBits = 0x7FFFFFFFu;
    static constexpr std::uint32_t Twisting = 0x9908B0DFu;

    using Words = std::uint32_t __attribute__((vector_size(16)));
    static constexpr std::uint32_t Width = sizeof(Words) / sizeof(std::uint32_t);

    [[gnu::noinline]] void Refill();

    // The word that replaces word, from it, its successor and the one Shift words on; the
    // tempered output of a state word.
    template <typename W> [[gnu::always_inline]] static W Twist(W word, W successor, W shifted)
    {
        const W joined = (word & UpperBit) | (successor & LowerBits);
        return shifted ^ (joined >> 1) ^ ((0u - (successor & 1u)) & Twisting);
    }

    template <typename W> [[gnu::always_inline]] static W Temper(W word)
    {
        word ^= word >> 11;
        word ^= (word << 7) & 0x9D2C5680u;
        word ^= (word << 15) & 0xEFC60000u;
        return word ^ (word >> 18);
    }

    [[gnu::always_inline]] static Words Load(const std::uint32_t* at)
    {
        Words words;
        std::memcpy(&words, at, sizeof words);
        return words;
    }

    [[gnu::always_inline]] void Put(std::uint32_t i, Words words)
    {
        std::memcpy(&state[i], &words, sizeof words);
        const Words tempered = Temper(words);
        std::memcpy(&outputs[i], &tempered, sizeof tempered);
    }

    [[gnu::always_inline]] void Put(std::uint32_t i, std::uint32_t word)
    {
        state[i] = word;
        outputs[i] = Temper(word);
    }

    // Words before StateSize - Shift take the old word Shift on, later ones the new word that
    // many back; four words at a time read only words of the same kind, since Shift and
    // StateSize - Shift are both far more than four.
    [[gnu::always_inline]] void TwistAndTemper()
    {
        std::uint32_t i = 0;
        for (; i + Width <= StateSize - Shift; i += Width)
            Put(i, Twist(Load(&state[i]), Load(&state[i + 1]), Load(&state[i + Shift])));
        for (; i < StateSize - Shift; ++i)
            Put(i, Twist(state[i], state[i + 1], state[i + Shift]));
        for (; i + Width <= StateSize - 1; i += Width)
            Put(i, Twist(Load(&state[i]), Load(&state[i + 1]), Load(&state[i + Shift - StateSize])));
        for (; i < StateSize - 1; ++i)
            Put(i, Twist(state[i], state[i + 1], state[i + Shift - StateSize]));
        Put(StateSize - 1, Twist(state[StateSize - 1], state[0], state[Shift - 1]));
    }

    std::array<std::uint32_t, StateSize> state;
    std::array<std::uint32_t, StateSize> outputs;
    std::uint32_t next = StateSize;
};
