/*
 * Repeats an attempt with growing pauses and supplies the pieces for it. RetryWithBackoff knows
 * neither connections nor clocks: the caller passes both the attempt and the wait, and
 * ConnectAndPing and SleepWithJitter fit those two places. Nothing is kept between calls except a
 * random generator per thread.
 */
#include "connection/ConnectionRetry.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

namespace CreatureConnection
{

bool RetryWithBackoff(int attempts, int initialDelayMs, const std::function<bool()>& attempt,
                      const std::function<void(int delayMs)>& wait)
{
    int delay = initialDelayMs;
    for (int i = 1; i <= attempts; ++i)
    {
        if (attempt())
            return true;
        if (i == attempts)
            break;
        wait(delay);
        // From 3000 ms the waits are 3000, 6000, 10000, 10000; above 5000 nothing is doubled, so
        // the product cannot overflow.
        delay = std::min(delay > 5000 ? 10000 : delay * 2, 10000);
    }
    return false;
}

bool ConnectAndPing(IConnection& connection)
{
    if (!connection.Connect())
        return false;
    if (connection.Ping())
        return true;
    connection.Disconnect();
    return false;
}

bool PingWithShortTimeout(IConnection& connection, std::int32_t& ioTimeoutMs, const std::string& script)
{
    const std::int32_t saved = ioTimeoutMs;
    ioTimeoutMs = 1000;
    std::string reply;
    int resultCode = 0;
    const bool ran = connection.Execute(script, reply, resultCode);
    // The variable belongs to the caller, so the old value returns whether or not the script ran.
    ioTimeoutMs = saved;
    return ran && resultCode == 0;
}

void SleepWithJitter(int delayMs)
{
    thread_local std::minstd_rand random{std::random_device{}()};
    const int offset = static_cast<int>(random() % 500) - 250;
    SleepFor(delayMs + offset);
}

void SleepFor(int delayMs)
{
    // Measured on the steady clock, so a wake-up that comes early sleeps again.
    if (delayMs <= 0)
        return;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs);
    while (std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_until(deadline);
}

} // namespace CreatureConnection
