#include <cstdint>
#include <random>

#include <gtest/gtest.h>

#include "utils/MersenneTwister.h"

// Statistics repeat only if every output is the standard engine's, across several refills of the
// state, for seeds at both ends of the range and for every block width this processor can run
// (another processor runs another width).
TEST(MersenneTwister, draws_what_the_standard_engine_draws)
{
    using Width = MersenneTwister::BlockWidth;
    for (const Width width : {Width::Four, Width::Eight, Width::Sixteen})
    {
        if (static_cast<int>(width) > static_cast<int>(MersenneTwister::WidestBlocks()))
            continue;
        for (const std::uint32_t seed : {0u, 1u, 5489u, 0x80000000u, 0xFFFFFFFFu})
        {
            std::mt19937 standard(seed);
            MersenneTwister engine(seed, width);
            for (int draw = 0; draw < 5 * 624 + 3; ++draw)
                ASSERT_EQ(engine(), standard()) << static_cast<int>(width) << " " << seed << " " << draw;
        }
    }
}

// A walk draws through cursors, one after another, between draws of the engine itself: each
// hands its position on, across refills, whichever drew last.
TEST(MersenneTwister, cursors_go_on_where_the_engine_stopped)
{
    std::mt19937 standard(1);
    MersenneTwister engine(1);
    for (int run = 0; run < 7; ++run)
    {
        ASSERT_EQ(engine(), standard()) << run;
        MersenneTwister::Cursor cursor(engine);
        for (int draw = 0; draw < 500 + 111 * run; ++draw)
            ASSERT_EQ(cursor(), standard()) << run << " " << draw;
    }
    for (int draw = 0; draw < 2 * 624; ++draw)
        ASSERT_EQ(engine(), standard()) << draw;
}
