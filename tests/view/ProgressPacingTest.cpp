/*
 * Checks the pacing of progress reports against a clock the test moves by hand, so the times are
 * exact and nothing has to sleep.
 */
#include <chrono>

#include <gtest/gtest.h>

#include "view/ProgressPacing.h"

using namespace std::chrono_literals;

TEST(ProgressPacing, shows_a_report_once_an_interval_has_passed_since_the_last_repaint)
{
    std::chrono::steady_clock::time_point now{};
    ProgressPacing pacing(50ms, [&now] { return now; });
    // Each wait is added to the last: shown at 50 ms, refused at 80 because just 30 have passed
    // since that repaint, shown again at 110.
    const struct
    {
        std::chrono::milliseconds after;
        bool shown;
    } reports[] = {
        {0ms, false}, {49ms, false}, {1ms, true}, {0ms, false}, {30ms, false}, {30ms, true}, {500ms, true},
    };
    for (const auto& report : reports)
    {
        now += report.after;
        EXPECT_EQ(pacing.ShouldShow(), report.shown) << "at " << now.time_since_epoch().count();
    }
}
