/*
 * Checks how often RetryWithBackoff tries and how long it waits, with the waits recorded instead
 * of slept so the test runs at once.
 */
#include <vector>

#include <gtest/gtest.h>

#include "connection/ConnectionRetry.h"

using namespace CreatureConnection;

TEST(ConnectionRetry, waits_between_attempts_doubling_up_to_ten_seconds)
{
    const struct
    {
        int attempts;
        int delay;
        // There is no wait after the last try. From 3000 the waits go 3000, 6000, then 10000 in
        // place of 12000; a first delay of 20000 is used as given, and the limit applies from the
        // next one.
        std::vector<int> waits;
    } rows[] = {
        {0, 100, {}},
        {1, 100, {}},
        {3, 100, {100, 200}},
        {4, 3000, {3000, 6000, 10000}},
        {3, 20000, {20000, 10000}},
    };
    for (const auto& row : rows)
    {
        int tries = 0;
        std::vector<int> waits;
        EXPECT_FALSE(RetryWithBackoff(
            row.attempts, row.delay, [&] { return ++tries, false; },
            [&](int delay) { waits.push_back(delay); }));
        EXPECT_EQ(tries, row.attempts);
        EXPECT_EQ(waits, row.waits) << row.attempts << " attempts from " << row.delay;
    }

    int tries = 0;
    EXPECT_TRUE(RetryWithBackoff(
        3, 100, [&] { return ++tries == 2; }, [](int) {}));
    EXPECT_EQ(tries, 2);
}
