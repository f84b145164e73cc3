/*
 * Stands in for the automation services through which games are controlled, so tests can run
 * worker threads without a real game. FakeAutomationBackend turns a program id into a class id and
 * hands out a FakeObject, which gives access to a FakeDispatch that records calls and runs
 * functions supplied by the test. A Gate lets a test hold such a function until it is ready. Tests
 * set the public fields directly; while a worker may be using them, the owner's mutex has to be
 * held.
 */
#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "connection/AutomationBackend.h"

// A gate that tasks wait at until the test opens it (or ten seconds pass).
class Gate
{
public:
    void Wait()
    {
        std::unique_lock lock(mutex);
        // The condition is checked before sleeping, so a gate opened earlier lets the task
        // straight through. After ten seconds Wait returns anyway, without reporting it, so a
        // failing test cannot hang for good.
        opened.wait_for(lock, std::chrono::seconds(10), [this] { return open; });
    }
    void Open()
    {
        {
            const std::lock_guard lock(mutex);
            // The flag is set under the lock so that a task between its check and its sleep cannot
            // miss the notification. Nothing closes the gate again.
            open = true;
        }
        opened.notify_all();
    }

private:
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
};

// A game's dispatch interface scripted by the test.
class FakeDispatch final : public CreatureConnection::AutomationDispatch
{
public:
    using HResult = CreatureConnection::HResult;
    using Variant = CreatureConnection::Variant;
    using Method = std::function<HResult(std::vector<Variant>& arguments, Variant& result)>;

    struct Call
    {
        std::int32_t memberId;
        std::vector<Variant> arguments;
    };

    HResult GetIdOfName(const std::string& name, std::int32_t& memberId) override
    {
        const std::lock_guard lock(mutex);
        // Counted before the search, so failed lookups are included and a test can tell whether
        // ids are being cached.
        ++nameLookups;
        const auto found = names.find(name);
        if (found == names.end())
            return lookupFailure;
        memberId = found->second;
        return CreatureConnection::HResults::Ok;
    }

    HResult Invoke(std::int32_t memberId, std::vector<Variant>& arguments, Variant& result) override
    {
        Method method;
        {
            const std::lock_guard lock(mutex);
            // The arguments are copied before the method runs, so the record keeps what the caller
            // passed even if the method changes them. Calls to unknown members are recorded too.
            calls.push_back({memberId, arguments});
            const auto found = methods.find(memberId);
            if (found == methods.end())
                return static_cast<HResult>(0x80020003u); // member not found
            // The method is copied out and run after the lock is released. It can then wait at a
            // Gate, or call this object again, without blocking other callers or itself.
            method = found->second;
        }
        return method(arguments, result);
    }

    std::map<std::string, std::int32_t> names;
    HResult lookupFailure = CreatureConnection::HResults::UnknownName;
    std::map<std::int32_t, Method> methods;
    int nameLookups = 0;
    std::vector<Call> calls;
    std::mutex mutex;
};

class FakeObject final : public CreatureConnection::AutomationObject
{
public:
    explicit FakeObject(std::shared_ptr<FakeDispatch> dispatch) : dispatch(std::move(dispatch)) {}
    CreatureConnection::HResult Run() override { return runResult; }
    // On failure the output pointer is left as it was. On success each query shares the same
    // FakeDispatch, so its records cover all users of the object.
    CreatureConnection::HResult
    QueryDispatch(std::shared_ptr<CreatureConnection::AutomationDispatch>& out) override
    {
        if (CreatureConnection::Failed(queryResult))
            return queryResult;
        out = dispatch;
        return CreatureConnection::HResults::Ok;
    }

    std::shared_ptr<FakeDispatch> dispatch;
    CreatureConnection::HResult runResult = CreatureConnection::HResults::Ok;
    CreatureConnection::HResult queryResult = CreatureConnection::HResults::Ok;
};

// The automation services of a machine where the test decides which games are registered, which
// run, and how their objects answer.
class FakeAutomationBackend final : public CreatureConnection::AutomationBackend
{
public:
    using HResult = CreatureConnection::HResult;

    bool IsAvailable() const override { return true; }
    HResult Initialize() override
    {
        const std::lock_guard lock(mutex);
        // Counted whatever initResult says, so a start that fails is also included in the total
        // WaitForEnd compares.
        ++initialized;
        return initResult;
    }
    void Uninitialize() override
    {
        {
            const std::lock_guard lock(mutex);
            ++uninitialized;
        }
        ended.notify_all();
    }
    HResult ClassFromProgramId(const std::string& programId, std::string& classId) override
    {
        const std::lock_guard lock(mutex);
        ++classLookups;
        const auto found = classFailures.find(programId);
        // Failures are keyed by the plain program id, while active and servers use the class id
        // made below: program "X" is found there as "{X}".
        if (found != classFailures.end())
            return found->second;
        classId = "{" + programId + "}";
        return CreatureConnection::HResults::Ok;
    }
    HResult GetActiveObject(const std::string& classId,
                            std::shared_ptr<CreatureConnection::AutomationObject>& object) override
    {
        const std::lock_guard lock(mutex);
        const auto found = active.find(classId);
        if (found == active.end())
            return static_cast<HResult>(0x800401E3u); // operation unavailable
        object = found->second;
        return CreatureConnection::HResults::Ok;
    }
    HResult CreateLocalServer(const std::string& classId,
                              std::shared_ptr<CreatureConnection::AutomationObject>& object) override
    {
        const std::lock_guard lock(mutex);
        // A failing createResult overrides the servers map, so even a registered game cannot be
        // started.
        if (CreatureConnection::Failed(createResult))
            return createResult;
        const auto found = servers.find(classId);
        if (found == servers.end())
            return CreatureConnection::HResults::ClassNotRegistered;
        object = found->second;
        return CreatureConnection::HResults::Ok;
    }
    std::vector<CreatureConnection::AutomationProcess> ListProcesses() override
    {
        const std::lock_guard lock(mutex);
        return processes;
    }
    // Read without the lock, so ownElevation must be set before any worker starts.
    CreatureConnection::ProcessElevation OwnElevation() override { return ownElevation; }

    // Waits until every worker thread started on it has ended.
    bool WaitForEnd()
    {
        std::unique_lock lock(mutex);
        // Compares the two counters and gives false after ten seconds. Before the first Initialize
        // both are 0 and it returns true at once, so call it when the worker is known to have
        // started.
        return ended.wait_for(lock, std::chrono::seconds(10), [&] { return uninitialized >= initialized; });
    }

    HResult initResult = CreatureConnection::HResults::Ok;
    HResult createResult = CreatureConnection::HResults::Ok;
    std::map<std::string, HResult> classFailures;
    std::map<std::string, std::shared_ptr<FakeObject>> active;
    std::map<std::string, std::shared_ptr<FakeObject>> servers;
    std::vector<CreatureConnection::AutomationProcess> processes;
    CreatureConnection::ProcessElevation ownElevation = CreatureConnection::ProcessElevation::NotElevated;
    int classLookups = 0;
    int initialized = 0;
    int uninitialized = 0;
    std::mutex mutex;
    std::condition_variable ended;
};
