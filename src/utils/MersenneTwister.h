#pragma once

#include <array>
#include <cstdint>

// The standard 32-bit Mersenne Twister: for a seed, the outputs of std::mt19937 seeded with it,
// one after the other. The state is twisted and tempered a block at a time, four words at once
// in the vector registers every x86-64 processor has (eight where it has AVX2, sixteen where it
// has AVX-512), so drawing an output is reading the next word; millions of draws take a fraction
// of the standard engine's time.
class MersenneTwister
{
public:
    using result_type = std::uint32_t;

    // How many words a refill twists at once: the widest the processor has, unless a test asks
    // for a narrower one.
    enum class BlockWidth
    {
        Four,
        Eight,
        Sixteen,
    };
    static BlockWidth WidestBlocks();

    explicit MersenneTwister(std::uint32_t seed, BlockWidth width = WidestBlocks());

    // The outputs twisted at once, one from each word of the state.
    static constexpr std::uint32_t BlockSize = 624;

    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return 0xFFFFFFFFu; }

    result_type operator()()
    {
        if (next == BlockSize)
            Refill();
        return outputs[next++];
    }

    // The same draws through a position the caller holds in a local. The engine's own position
    // lives in memory that any store of a long loop may alias, so each draw would load and store
    // it; a cursor's stays in a register. The engine takes the position back when the cursor goes.
    class Cursor
    {
    public:
        explicit Cursor(MersenneTwister& engine) : engine(engine), next(engine.next) {}
        Cursor(const Cursor&) = delete;
        Cursor& operator=(const Cursor&) = delete;
        ~Cursor() { engine.next = next; }

        result_type operator()()
        {
            if (next == BlockSize) [[unlikely]]
            {
                engine.Refill();
                next = 0;
            }
            return engine.outputs[next++];
        }

        // The block of outputs the draws come from and the place of the next one in it, for a
        // caller that looks ahead before it knows how many it draws: Skip(n) draws n of them,
        // which the block must still hold.
        const result_type* Block() const { return engine.outputs.data(); }
        std::uint32_t Position() const { return next; }
        void Skip(std::uint32_t drawn) { next += drawn; }

    private:
        MersenneTwister& engine;
        std::uint32_t next;
    };

private:
    // The next block from the state, a vector of four, eight or sixteen words at a time.
    static void TwistFour(std::uint32_t* state, std::uint32_t* outputs);
    [[gnu::target("avx2")]] static void TwistEight(std::uint32_t* state, std::uint32_t* outputs);
    [[gnu::target("avx512f")]] static void TwistSixteen(std::uint32_t* state, std::uint32_t* outputs);

    // Kept out of the draws: a walk that draws in its loop keeps its values in registers that
    // the refill's own code would take.
    [[gnu::noinline]] void Refill();

    std::array<std::uint32_t, BlockSize> state;
    std::array<std::uint32_t, BlockSize> outputs;
    std::uint32_t next = BlockSize;
    void (*twist)(std::uint32_t* state, std::uint32_t* outputs);
};
