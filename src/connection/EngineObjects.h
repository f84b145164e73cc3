#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <semaphore.h>

// The engine's named objects in their Linux form: POSIX named semaphores stand for its mutex (a
// semaphore of one) and its two events (posted when set, drained when reset), and a POSIX shared
// memory object for its mapping. The client only opens them; the engine creates them.
namespace CreatureConnection
{

class ProcessHandle;
enum class WaitOutcome;

class NamedSemaphore
{
public:
    // Null when no such semaphore exists or it cannot be opened.
    static std::unique_ptr<NamedSemaphore> Open(const std::string& name);
    ~NamedSemaphore();
    NamedSemaphore(const NamedSemaphore&) = delete;
    NamedSemaphore& operator=(const NamedSemaphore&) = delete;

    // True when taken within the time-out.
    bool Wait(int timeoutMs);
    bool TryWait();
    void Post();
    // Takes every pending count, so a later wait sees only what comes after.
    void Drain();

private:
    friend WaitOutcome WaitForSignalOrEnd(NamedSemaphore&, const ProcessHandle*, int);
    explicit NamedSemaphore(sem_t* handle) : handle(handle) {}
    sem_t* handle;
};

class SharedMapping
{
public:
    // The whole object mapped; null when it does not exist or cannot be mapped.
    static std::unique_ptr<SharedMapping> Open(const std::string& name, bool writable);
    // Whether an object of that name exists and can be opened, without mapping it.
    static bool Exists(const std::string& name);
    ~SharedMapping();
    SharedMapping(const SharedMapping&) = delete;
    SharedMapping& operator=(const SharedMapping&) = delete;

    std::uint8_t* Data() const { return data; }
    // The bytes mapped when it was opened.
    std::size_t Size() const { return size; }
    // The bytes of the mapping that still lie inside the object: an engine that shrinks its
    // object leaves the rest of the mapping without memory, and touching it would raise SIGBUS.
    std::size_t AccessibleSize() const;

private:
    SharedMapping(int descriptor, std::uint8_t* data, std::size_t size)
        : descriptor(descriptor), data(data), size(size)
    {
    }
    int descriptor;
    std::uint8_t* data;
    std::size_t size;
};

// A process opened for waiting on its end (a pidfd).
class ProcessHandle
{
public:
    // Null when the process cannot be opened (gone, or not ours to watch).
    static std::unique_ptr<ProcessHandle> Open(std::uint32_t processId);
    ~ProcessHandle();
    ProcessHandle(const ProcessHandle&) = delete;
    ProcessHandle& operator=(const ProcessHandle&) = delete;

    bool HasEnded() const;

private:
    explicit ProcessHandle(int descriptor) : descriptor(descriptor) {}
    int descriptor;
};

// Whether the process still runs; a zombie counts as ended.
bool ProcessExists(std::uint32_t processId);

enum class WaitOutcome
{
    Signalled,
    ProcessEnded,
    TimedOut,
};

// Waits for the semaphore, or for the end of the process when one is given, whichever comes first.
WaitOutcome WaitForSignalOrEnd(NamedSemaphore& semaphore, const ProcessHandle* process, int timeoutMs);

} // namespace CreatureConnection
