/*
 * Reads the clock at every query but moves the mark only on a yes, so refusals don't postpone the
 * next report.
 */
#include "view/ProgressPacing.h"

#include <utility>

ProgressPacing::ProgressPacing(std::chrono::milliseconds interval, Clock clock)
    : interval(interval), clock(std::move(clock)), shownAt(this->clock())
{
}

bool ProgressPacing::ShouldShow()
{
    const std::chrono::steady_clock::time_point now = clock();
    if (now - shownAt < interval)
        return false;
    shownAt = now;
    return true;
}
