#pragma once

#include <future>
#include <system_error>
#include <type_traits>
#include <utility>

// Runs the work on a thread of its own; where none can be started, the future runs it when its
// result is asked for, so the result is the same either way.
template <typename Work> std::future<std::invoke_result_t<Work>> StartOnWorker(Work work)
{
    try
    {
        return std::async(std::launch::async, work);
    }
    catch (const std::system_error&)
    {
        return std::async(std::launch::deferred, std::move(work));
    }
}
