#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "connection/AutomationBackend.h"
#include "connection/ComSession.h"
#include "connection/OLEConnection.h"

namespace CreatureConnection
{

enum class TaskWaitResult
{
    Completed = 0,
    // The task was running when the time ran out; it finishes later on its own.
    TimedOutRunning = 1,
    // The task was still queued behind another; it was taken out and never runs.
    TimedOutQueued = 2,
};

// One thread that runs the automation tasks of a connection one at a time in posting order. A
// caller that gives up on a task never interrupts it; the tasks behind it wait. Each task holds
// what it fills in shared ownership, so a caller that gave up leaves nothing dangling. The thread
// holds the worker too, so a thread left stuck in a task frees it when it ends.
class OLEConnection::Worker : public std::enable_shared_from_this<OLEConnection::Worker>
{
public:
    // Null when the thread cannot be started.
    static std::shared_ptr<Worker> Start(std::shared_ptr<AutomationBackend> backend);
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void Post(ComTask task);
    TaskWaitResult PostAndWait(ComTask task, int timeoutMs);
    // Discards the queued tasks and ends the thread: joined when it ends within the time-out,
    // else left to finish its task on its own.
    void Shutdown(int timeoutMs);

private:
    Worker() = default;
    static void ThreadMain(std::shared_ptr<Worker> self, std::shared_ptr<AutomationBackend> backend);
    std::uint64_t Enqueue(ComTask task);

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable taskDone;
    struct Entry
    {
        std::uint64_t id;
        ComTask task;
    };
    std::deque<Entry> tasks;
    std::uint64_t nextTaskId = 0;
    std::uint64_t completedTaskId = 0;
    bool stopRequested = false;
    bool exited = false;
    std::thread thread;
};

} // namespace CreatureConnection
