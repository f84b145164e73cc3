#pragma once

#include <chrono>
#include <functional>

// When a long job on the GUI thread lets its progress box show a report. Repainting the box and
// letting the event loop run cost more than many steps of the job (and more still while other
// windows are disabled), so a report is shown only once the interval has passed since the box
// was last repainted: the box still moves and the windows still answer several times a second.
class ProgressPacing
{
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr std::chrono::milliseconds DefaultInterval{50};

    // Made as the box is repainted.
    explicit ProgressPacing(std::chrono::milliseconds interval = DefaultInterval,
                            Clock clock = &std::chrono::steady_clock::now);

    // True once the interval has passed since the last repaint; a true answer counts as one.
    bool ShouldShow();

private:
    std::chrono::milliseconds interval;
    Clock clock;
    std::chrono::steady_clock::time_point shownAt;
};
