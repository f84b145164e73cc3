#pragma once

#include <array>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// The standard 32-bit Mersenne Twister: for a seed, the outputs of std::mt19937 seeded with it,
// one after the other. The state is twisted and tempered a block at a time, four words at once in
// the vector registers every x86-64 processor has, so drawing an output is reading the next word.
// A caller that goes on to draw hundreds of millions can have the blocks made on a thread of their
// own ahead of its draws (DrawAhead); the outputs stay the same, one after the other.
class MersenneTwister
{
public:
    using result_type = std::uint32_t;

    explicit MersenneTwister(std::uint32_t seed);
    MersenneTwister(const MersenneTwister&) = delete;
    MersenneTwister& operator=(const MersenneTwister&) = delete;
    ~MersenneTwister();

    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return 0xFFFFFFFFu; }

    result_type operator()()
    {
        if (next == end)
            NextBlock();
        return *next++;
    }

    // The outputs after the block being drawn are made on a thread of their own, a few large
    // slots ahead of the draws; where no thread can be started, they are made as before.
    void DrawAhead();

    // The same draws through a position the caller holds in locals. The engine's own position
    // lives in memory that any store of a long loop may alias, so each draw would load and store
    // it; a cursor's stays in registers. The engine takes the position back when the cursor goes.
    class Cursor
    {
    public:
        explicit Cursor(MersenneTwister& engine) : engine(engine), next(engine.next), end(engine.end) {}
        Cursor(const Cursor&) = delete;
        Cursor& operator=(const Cursor&) = delete;
        ~Cursor() { engine.next = next; }

        result_type operator()()
        {
            if (next == end) [[unlikely]]
            {
                engine.next = next;
                engine.NextBlock();
                next = engine.next;
                end = engine.end;
            }
            return *next++;
        }

    private:
        MersenneTwister& engine;
        const std::uint32_t* next;
        const std::uint32_t* end;
    };

private:
    static constexpr std::uint32_t StateSize = 624;
    using State = std::array<std::uint32_t, StateSize>;

    // The blocks made ahead, in a few slots of many blocks, so that the draws and the thread
    // hand a slot over rarely: the draws read slot consumed % SlotCount while the thread fills
    // the ones after it.
    struct Ahead
    {
        static constexpr std::size_t SlotCount = 4;
        static constexpr std::size_t SlotOutputs = 256 * StateSize;

        explicit Ahead(const State& state) : state(state), outputs(SlotCount * SlotOutputs) {}
        void Make();

        State state;
        std::vector<std::uint32_t> outputs;
        std::mutex mutex;
        std::condition_variable filled;
        std::condition_variable freed;
        std::size_t produced = 0;
        std::size_t consumed = 0;
        bool reading = false;
        bool stopping = false;
        std::thread thread;
    };

    // Twists the state to its next block and writes that block's outputs.
    static void Twist(State& state, std::uint32_t* outputs);

    // Kept out of the draws: a walk that draws in its loop keeps its values in registers that
    // the refill's own code would take.
    [[gnu::noinline]] void NextBlock();

    State state;
    State outputs;
    const std::uint32_t* next = nullptr;
    const std::uint32_t* end = nullptr;
    std::unique_ptr<Ahead> ahead;
};
