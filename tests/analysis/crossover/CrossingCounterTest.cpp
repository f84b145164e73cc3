#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "analysis/crossover/CrossingCounter.h"

using Crossover::CrossingCounter;

namespace
{
constexpr std::size_t Places = 97;

// The crossings of a made-up walk: places from a small generator, turns as a case makes them.
template <bool Late, typename TurnOf>
std::vector<std::int32_t> Counted(std::size_t crossovers, TurnOf turnOf, std::size_t countedNow)
{
    std::vector<std::int32_t> crossings(Places + 1, 0);
    CrossingCounter<Late> counter(crossings.data(), Places);
    std::uint32_t state = 12345;
    for (std::size_t c = 0; c < crossovers; ++c)
    {
        state = state * 1664525u + 1013904223u;
        const std::size_t place = (state >> 8) % Places;
        if (countedNow != 0 && c % countedNow == 0)
            counter.AddNow(place);
        else
            counter.Add(place, turnOf(c));
    }
    counter.Finish();
    crossings.pop_back();
    return crossings;
}
} // namespace

// Whatever the turns, counting late ends with the counts of counting each crossing at once.
TEST(CrossingCounter, late_counts_end_as_counts_made_at_once)
{
    const struct
    {
        const char* name;
        std::size_t crossovers;
        std::size_t (*turnOf)(std::size_t);
        // Every so many crossovers one counted at once; 0 for none.
        std::size_t countedNow;
    } cases[] = {
        {"fewer crossovers than slots", 10, [](std::size_t c) { return c; }, 0},
        {"none", 0, [](std::size_t c) { return c; }, 0},
        {"a turn each", 5000, [](std::size_t c) { return c; }, 0},
        {"turns of two and three, as draws with events go", 5000, [](std::size_t c) { return 2 * c + c / 7; },
         0},
        {"the same turn twice running", 5000, [](std::size_t c) { return c / 2; }, 0},
        {"turns starting again, as a new block of draws does", 5000, [](std::size_t c) { return c % 300; },
         0},
        {"some counted at once", 5000, [](std::size_t c) { return c; }, 13},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Counted<true>(c.crossovers, c.turnOf, c.countedNow),
                  Counted<false>(c.crossovers, c.turnOf, c.countedNow))
            << c.name;
}
