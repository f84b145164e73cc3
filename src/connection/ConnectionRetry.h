#pragma once

#include <functional>

namespace CreatureConnection
{

// Makes up to the given number of attempts; between two of them (never after the last) calls
// wait with the current delay, which then doubles up to 10 s. False at once for no attempts.
bool RetryWithBackoff(int attempts, int initialDelayMs, const std::function<bool()>& attempt,
                      const std::function<void(int delayMs)>& wait);

// The delay moved by a random offset of -250..249 ms, so that clients started together spread
// out; no wait when that leaves nothing.
void SleepWithJitter(int delayMs);
void SleepFor(int delayMs);

} // namespace CreatureConnection
