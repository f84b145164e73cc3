#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Crossover
{

using SimulationOptions = std::uint16_t;
// At every crossover try the game's random deletion or duplication.
constexpr SimulationOptions OptionRandomEvents = 1;
// A Creatures 2 child may use the larger genome memory of the C2 Ostrand Edition.
constexpr SimulationOptions OptionC2OstrandEdition = 256;

enum EventKind : std::int32_t
{
    EventNone = 0,
    // The gene at position was also copied from the side being left.
    EventDuplication = 1,
    // The gene at resumePosition was left out.
    EventDeletion = 2,
};

enum StopReason : std::int32_t
{
    StopCompleted = 0,
    // Creatures 3: the child's bytes reached both parents' lengths together.
    StopLengthLimit = 1,
    // Creatures 1 and 2: the child would pass the game's genome memory.
    StopMemoryLimit = 2,
};

// Genes begin .. end - 1 of one side, copied in order.
struct Segment
{
    std::int32_t side = 0;
    std::size_t begin = 0;
    std::size_t end = 0;
    bool operator==(const Segment&) const = default;
};

struct CrossoverEvent
{
    // The side being left.
    std::int32_t side = 0;
    std::size_t position = 0;
    std::size_t resumePosition = 0;
    // Child genes before the crossover.
    std::size_t offspringPosition = 0;
    std::int32_t kind = EventNone;
    bool operator==(const CrossoverEvent&) const = default;
};

struct OffspringStatistics
{
    std::int32_t simulations = 0;
    std::int32_t affected = 0;
    std::int32_t withMissing = 0;
    std::int32_t severe = 0;
    std::int32_t lengthLimited = 0;
    std::int32_t memoryLimited = 0;
    std::int32_t withRandomEvents = 0;
    std::int32_t deletions = 0;
    std::int32_t duplications = 0;
    // Per match: children in which a missing or extra key was blamed on it.
    std::vector<std::int32_t> matchCounts;
    std::int32_t unattributed = 0;
    bool operator==(const OffspringStatistics&) const = default;
};

} // namespace Crossover
