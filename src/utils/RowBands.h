#pragma once

#include <algorithm>
#include <cstddef>
#include <thread>
#include <vector>

// How many bands rows are cut into to be worked out side by side: one a processor, no more than
// the rows and the most given, and at least one.
inline std::size_t RowBandCount(std::size_t rows, std::size_t mostBands)
{
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1,
                                   std::clamp<std::size_t>(rows, 1, mostBands));
}

// The ends of bands of rows [0, rowCosts.size()) that cost about the same, band b running to
// ends[b]: each band has a row, so there are no more bands than rows.
inline std::vector<std::size_t> EvenCostBandEnds(const std::vector<double>& rowCosts, std::size_t bands)
{
    const std::size_t rows = rowCosts.size();
    double total = 0;
    for (const double cost : rowCosts)
        total += cost;
    std::vector<std::size_t> ends;
    std::size_t end = 0;
    double before = 0;
    for (std::size_t band = 1; band < bands; ++band)
    {
        const double target = total * static_cast<double>(band) / static_cast<double>(bands);
        // A row for this band, and one left for each band after it.
        do
            before += rowCosts[end++];
        while (before < target && end < rows - (bands - band));
        ends.push_back(end);
    }
    ends.push_back(rows);
    return ends;
}

// Runs work(band, firstRow, endRow) for each band of rows, band b running from the end of the one
// before it (or row 0) to ends[b], every band on a thread of its own while the calling thread
// waits, taking none of the work on itself, and returns once every band has run.
template <typename Work> void RunInBandsAside(const std::vector<std::size_t>& ends, const Work& work)
{
    std::vector<std::thread> helpers;
    for (std::size_t band = 0; band < ends.size(); ++band)
        helpers.emplace_back([&work, &ends, band]
                             { work(band, band == 0 ? std::size_t{0} : ends[band - 1], ends[band]); });
    for (std::thread& helper : helpers)
        helper.join();
}

// The ends of bands of rows [0, rows), of rows as even as they go, band b running to ends[b].
inline std::vector<std::size_t> EvenBandEnds(std::size_t rows, std::size_t bands)
{
    std::vector<std::size_t> ends;
    for (std::size_t band = 0; band < bands; ++band)
        ends.push_back(rows * (band + 1) / bands);
    return ends;
}
