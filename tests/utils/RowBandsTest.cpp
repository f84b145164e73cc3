/*
 * Checks how rows are split into bands by cost and how work is run over such bands. Both sides
 * describe bands by their ends, each being the row after the band's last. The second test uses
 * ends written by hand, so it does not depend on the splitting.
 */
#include "utils/RowBands.h"

#include <functional>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

TEST(RowBands, bands_of_even_cost_give_each_band_a_row_and_end_at_the_last)
{
    struct Case
    {
        const char* name;
        std::vector<double> costs;
        std::size_t bands;
        std::vector<std::size_t> ends;
    };
    // In "dear middle rows" the ends {3, 6} give rows 0 to 2 and 3 to 5, each costing 6.
    const Case cases[] = {
        {"even rows", {1, 1, 1, 1, 1, 1}, 3, {2, 4, 6}},
        {"dear middle rows", {1, 1, 4, 4, 1, 1}, 2, {3, 6}},
        {"cheap middle rows", {4, 1, 1, 1, 1, 4}, 3, {1, 5, 6}},
        // A row that costs more than the others together: the others still get a row each.
        {"one dear first row", {100, 1, 1}, 3, {1, 2, 3}},
        {"one dear last row", {1, 1, 1, 100}, 3, {2, 3, 4}},
        {"a band a row", {0, 0, 0}, 3, {1, 2, 3}},
        {"one band", {5, 1}, 1, {2}},
        {"no rows", {}, 1, {0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EvenCostBandEnds(c.costs, c.bands), c.ends) << c.name;
}

TEST(RowBands, every_row_is_worked_once_in_its_band)
{
    const std::vector<std::size_t> ends = {3, 4, 9};
    const std::thread::id caller = std::this_thread::get_id();
    struct RunCase
    {
        const char* name;
        std::function<void(const std::function<void(std::size_t, std::size_t, std::size_t)>&)> run;
        // Bands the calling thread works itself.
        int onCaller;
    };
    const RunCase cases[] = {
        {"every band aside", [&](const auto& work) { RunInBandsAside(ends, work); }, 0},
    };
    for (const RunCase& entry : cases)
    {
        std::mutex guard;
        // 99 marks a row not yet worked and 100 one worked twice, so both mistakes show in the
        // comparison.
        std::vector<std::size_t> bandOfRow(9, 99);
        int onCaller = 0;
        entry.run(
            [&](std::size_t band, std::size_t firstRow, std::size_t endRow)
            {
                // Bands may run at the same time on several threads, and they share the counter
                // and the vector.
                const std::lock_guard<std::mutex> lock(guard);
                onCaller += std::this_thread::get_id() == caller ? 1 : 0;
                for (std::size_t row = firstRow; row < endRow; ++row)
                    bandOfRow[row] = bandOfRow[row] == 99 ? band : 100;
            });
        EXPECT_EQ(bandOfRow, (std::vector<std::size_t>{0, 0, 0, 1, 2, 2, 2, 2, 2})) << entry.name;
        EXPECT_EQ(onCaller, entry.onCaller) << entry.name;
    }
}
