#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "connection/AutomationBackend.h"
#include "connection/OLEConnection.h"

namespace CreatureConnection
{

// Member identifiers of a game's automation object as the calls use them.
struct ComMemberIds
{
    std::int32_t fireCommandId = 10;
    bool usesMacros = false;
    std::int32_t createMacroId = -1;
    std::int32_t loadMacroId = -1;
    std::int32_t requestMacroId = -1;
    std::int32_t destroyMacroId = -1;

    bool operator==(const ComMemberIds&) const = default;
};

// What the worker thread knows about the game it talks to; it lives on that thread only.
struct ComSession
{
    std::shared_ptr<AutomationBackend> backend;
    HResult initResult = HResults::Ok;
    std::shared_ptr<AutomationDispatch> dispatch;
    ComMemberIds ids;
    // The Creatures 1 process whose identifiers are cached (0: no cache), told apart from a later
    // process with the same ID by its creation time.
    std::uint32_t cachedProcessId = 0;
    std::uint64_t cachedCreationTime = 0;
    ComMemberIds cachedIds;

    void ResetIds() { ids = ComMemberIds{}; }
};

using ComTask = std::function<void(ComSession&)>;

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
