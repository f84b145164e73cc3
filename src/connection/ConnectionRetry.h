#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "connection/IConnection.h"

namespace CreatureConnection
{

// Makes up to the given number of attempts; between two of them (never after the last) calls
// wait with the current delay, which then doubles up to 10 s. False at once for no attempts.
bool RetryWithBackoff(int attempts, int initialDelayMs, const std::function<bool()>& attempt,
                      const std::function<void(int delayMs)>& wait);

// The delay moved by a random offset of -250..249 ms, so that clients started together spread
// out; no wait when that leaves nothing.
void SleepWithJitter(int delayMs);

// One attempt of a retry: connect, then ping; a connection that does not answer is closed again.
bool ConnectAndPing(IConnection& connection);

// Runs the test script with the I/O time-out at 1000 ms for the call; true when it ran without a
// CAOS error.
bool PingWithShortTimeout(IConnection& connection, std::int32_t& ioTimeoutMs, const std::string& script);
void SleepFor(int delayMs);

} // namespace CreatureConnection
