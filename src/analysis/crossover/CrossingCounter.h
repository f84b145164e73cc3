#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Crossover
{
// The crossovers a long child's walk makes at each place, counted at once or each a fixed number
// of crossovers late. In a walk whose crossovers wait on nothing but the last one, storing the
// count of a place the walk has only just worked out holds up its next load; storing one worked
// out crossovers ago does not. (In the walk with random events counting late made it slower, for
// no reason found.)
//
// A late count waits in a slot chosen by a turn that changes every crossover, which the walk keeps
// in a register anyway. Any choice of slots counts each crossing once, as a slot's crossing is
// counted before another takes its slot. The slots start at a spare place past the places that
// count; what it gathers means nothing.
template <bool Late> class CrossingCounter
{
public:
    CrossingCounter(std::int32_t* crossings, std::uint32_t) : crossings(crossings) {}

    void Add(std::size_t place, std::size_t) { ++crossings[place]; }
    void AddNow(std::size_t place) { ++crossings[place]; }
    void Finish() {}

private:
    std::int32_t* crossings;
};

template <> class CrossingCounter<true>
{
public:
    CrossingCounter(std::int32_t* crossings, std::uint32_t sparePlace) : crossings(crossings)
    {
        waiting.fill(sparePlace);
    }

    void Add(std::size_t place, std::size_t turn)
    {
        std::uint32_t& slot = waiting[turn % Delay];
        ++crossings[slot];
        slot = static_cast<std::uint32_t>(place);
    }

    // For the few crossovers made away from the walk's fast loop.
    void AddNow(std::size_t place) { ++crossings[place]; }

    // Counts the crossings still waiting.
    void Finish()
    {
        for (const std::uint32_t place : waiting)
            ++crossings[place];
    }

private:
    static constexpr std::size_t Delay = 64;

    std::int32_t* crossings;
    std::array<std::uint32_t, Delay> waiting;
};
} // namespace Crossover
