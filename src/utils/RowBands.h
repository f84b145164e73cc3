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

// Runs work(band, firstRow, endRow) for each of the bands of rows [0, rows), the first on the
// calling thread and the others on threads of their own, and returns once every band has run.
template <typename Work> void RunInRowBands(std::size_t rows, std::size_t bands, const Work& work)
{
    std::vector<std::thread> helpers;
    for (std::size_t band = 1; band < bands; ++band)
        helpers.emplace_back([&work, rows, bands, band]
                             { work(band, rows * band / bands, rows * (band + 1) / bands); });
    work(std::size_t{0}, std::size_t{0}, rows / bands);
    for (std::thread& helper : helpers)
        helper.join();
}
