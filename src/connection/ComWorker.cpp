/*
 * Runs automation tasks on one thread, which also initializes and uninitializes the backend.
 * Callers append numbered entries under the mutex; the thread takes them from the front, runs them
 * unlocked and publishes the number of the last one finished. Numbers rise in queue order, so a
 * waiter only compares its own with that one. Shutdown empties the queue and raises a flag that
 * lets the thread leave once it finds nothing to run.
 */
#include "connection/ComWorker.h"

#include <chrono>
#include <system_error>

namespace CreatureConnection
{

std::shared_ptr<OLEConnection::Worker>
OLEConnection::Worker::Start(std::shared_ptr<AutomationBackend> backend)
{
    std::shared_ptr<Worker> worker(new Worker());
    try
    {
        worker->thread = std::thread(&Worker::ThreadMain, worker, std::move(backend));
    }
    catch (const std::system_error&)
    {
        return nullptr;
    }
    return worker;
}

OLEConnection::Worker::~Worker()
{
    // Only the thread's own last reference can end here while it is still joinable.
    if (thread.joinable())
        thread.detach();
}

// The caller must hold the mutex, which guards both the counter and the queue.
std::uint64_t OLEConnection::Worker::Enqueue(ComTask task)
{
    const std::uint64_t id = ++nextTaskId;
    tasks.push_back({id, std::move(task)});
    wake.notify_one();
    return id;
}

void OLEConnection::Worker::Post(ComTask task)
{
    const std::lock_guard lock(mutex);
    Enqueue(std::move(task));
}

TaskWaitResult OLEConnection::Worker::PostAndWait(ComTask task, int timeoutMs)
{
    std::unique_lock lock(mutex);
    const std::uint64_t id = Enqueue(std::move(task));
    const auto now = std::chrono::steady_clock::now();
    const auto limit = std::chrono::milliseconds(std::max(timeoutMs, 0));
    // Compares with the time left on the clock first, because adding a huge time-out to now would
    // overflow.
    const auto deadline = limit < std::chrono::steady_clock::time_point::max() - now
                              ? now + limit
                              : std::chrono::steady_clock::time_point::max();
    taskDone.wait_until(lock, deadline, [&] { return completedTaskId >= id; });
    if (completedTaskId >= id)
        return TaskWaitResult::Completed;
    for (auto entry = tasks.begin(); entry != tasks.end(); ++entry)
    {
        if (entry->id == id)
        {
            // Moved out so that its captures are destroyed after the unlock; their destructors may
            // run long or need this mutex.
            const ComTask abandoned = std::move(entry->task);
            tasks.erase(entry);
            lock.unlock();
            return TaskWaitResult::TimedOutQueued;
        }
    }
    return TaskWaitResult::TimedOutRunning;
}

void OLEConnection::Worker::ThreadMain(std::shared_ptr<Worker> self,
                                       std::shared_ptr<AutomationBackend> backend)
{
    ComSession session;
    session.backend = backend;
    session.initResult = backend->Initialize();
    for (;;)
    {
        Entry entry;
        {
            std::unique_lock lock(self->mutex);
            self->wake.wait(lock, [&] { return !self->tasks.empty() || self->stopRequested; });
            // Tests the queue and not the flag, so a task posted after the stop request still runs
            // if the thread has not yet left.
            if (self->tasks.empty())
                break;
            entry = std::move(self->tasks.front());
            self->tasks.pop_front();
        }
        entry.task(session);
        // The task's captures go before the waiter hears of it.
        entry.task = nullptr;
        {
            const std::lock_guard lock(self->mutex);
            self->completedTaskId = entry.id;
        }
        self->taskDone.notify_all();
    }
    // The dispatch object must be released before the backend is uninitialized.
    session.dispatch.reset();
    session.ResetIds();
    if (!Failed(session.initResult))
        backend->Uninitialize();
    {
        const std::lock_guard lock(self->mutex);
        self->exited = true;
    }
    self->taskDone.notify_all();
}

void OLEConnection::Worker::Shutdown(int timeoutMs)
{
    // Declared before the lock so that the dropped tasks' captures are destroyed without the mutex
    // held.
    std::deque<Entry> discarded;
    std::unique_lock lock(mutex);
    stopRequested = true;
    discarded.swap(tasks);
    wake.notify_one();
    const bool ended =
        taskDone.wait_for(lock, std::chrono::milliseconds(std::max(timeoutMs, 0)), [this] { return exited; });
    lock.unlock();
    if (!thread.joinable())
        return;
    if (ended)
        thread.join();
    else
        thread.detach();
}

} // namespace CreatureConnection
