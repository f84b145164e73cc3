/*
 * Wraps POSIX named semaphores, shared memory and pidfds in owning objects: a static Open returns
 * null on failure, and the destructor releases what Open acquired. Timed waits turn their time-out
 * into an absolute monotonic deadline, so neither a clock change nor an interrupting signal
 * lengthens them. WaitForSignalOrEnd joins two of the kinds, sleeping on the semaphore in slices
 * and asking the process handle in between.
 */
#include "connection/EngineObjects.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace CreatureConnection
{

namespace
{

// One carry is enough, since both nanosecond parts are below 1000000000: 1500 ms after 10.7 s
// gives 11 s and 1200000000 ns, which becomes 12.2 s. Without it sem_clockwait would reject the
// time with EINVAL.
timespec MonotonicNowPlus(int milliseconds)
{
    timespec at{};
    clock_gettime(CLOCK_MONOTONIC, &at);
    at.tv_sec += milliseconds / 1000;
    at.tv_nsec += static_cast<long>(milliseconds % 1000) * 1000000L;
    if (at.tv_nsec >= 1000000000L)
    {
        at.tv_sec += 1;
        at.tv_nsec -= 1000000000L;
    }
    return at;
}

bool Before(const timespec& a, const timespec& b)
{
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// Waits until the absolute monotonic time; true when the semaphore was taken.
bool WaitUntil(sem_t* semaphore, const timespec& deadline)
{
    while (sem_clockwait(semaphore, CLOCK_MONOTONIC, &deadline) != 0)
    {
        // A signal handler only restarts the wait, with the same deadline. Every other error, not
        // just ETIMEDOUT, counts as not taken.
        if (errno != EINTR)
            return false;
    }
    return true;
}

} // namespace

std::unique_ptr<NamedSemaphore> NamedSemaphore::Open(const std::string& name)
{
    sem_t* handle = sem_open(name.c_str(), 0);
    if (handle == SEM_FAILED)
        return nullptr;
    return std::unique_ptr<NamedSemaphore>(new NamedSemaphore(handle));
}

NamedSemaphore::~NamedSemaphore()
{
    // Closes this process's handle; the name and its count live on for the others that use it.
    sem_close(handle);
}

bool NamedSemaphore::Wait(int timeoutMs)
{
    // A negative time-out becomes 0, which still takes a count that is there already.
    return WaitUntil(handle, MonotonicNowPlus(std::max(timeoutMs, 0)));
}

bool NamedSemaphore::TryWait()
{
    while (sem_trywait(handle) != 0)
    {
        if (errno != EINTR)
            return false;
    }
    return true;
}

void NamedSemaphore::Post()
{
    sem_post(handle);
}

void NamedSemaphore::Drain()
{
    // A post that arrives while this loop runs is swallowed too.
    while (TryWait())
    {
    }
}

std::unique_ptr<SharedMapping> SharedMapping::Open(const std::string& name, bool writable)
{
    const int descriptor = shm_open(name.c_str(), writable ? O_RDWR : O_RDONLY, 0);
    if (descriptor < 0)
        return nullptr;
    struct stat info
    {
    };
    void* address = MAP_FAILED;
    std::size_t size = 0;
    // An object that has been created but not yet given a size reports 0 bytes, and mmap refuses
    // an empty length, so it counts as not openable.
    if (fstat(descriptor, &info) == 0 && info.st_size > 0)
    {
        size = static_cast<std::size_t>(info.st_size);
        address =
            mmap(nullptr, size, writable ? PROT_READ | PROT_WRITE : PROT_READ, MAP_SHARED, descriptor, 0);
    }
    if (address == MAP_FAILED)
    {
        close(descriptor);
        return nullptr;
    }
    // Kept open to see the object's size again before every access.
    return std::unique_ptr<SharedMapping>(
        new SharedMapping(descriptor, static_cast<std::uint8_t*>(address), size));
}

std::size_t SharedMapping::AccessibleSize() const
{
    struct stat info
    {
    };
    if (fstat(descriptor, &info) != 0 || info.st_size <= 0)
        return 0;
    // With 8192 bytes mapped, an object cut to 4096 gives 4096, while one grown to 16384 still
    // gives 8192.
    return std::min(size, static_cast<std::size_t>(info.st_size));
}

bool SharedMapping::Exists(const std::string& name)
{
    const int descriptor = shm_open(name.c_str(), O_RDONLY, 0);
    if (descriptor < 0)
        return false;
    close(descriptor);
    return true;
}

SharedMapping::~SharedMapping()
{
    munmap(data, size);
    close(descriptor);
}

std::unique_ptr<ProcessHandle> ProcessHandle::Open(std::uint32_t processId)
{
    // pid_t is signed, so a larger number would turn negative in the cast below.
    if (processId == 0 || processId > 0x7FFFFFFF)
        return nullptr;
    const long descriptor = syscall(SYS_pidfd_open, static_cast<pid_t>(processId), 0);
    if (descriptor < 0)
        return nullptr;
    return std::unique_ptr<ProcessHandle>(new ProcessHandle(static_cast<int>(descriptor)));
}

ProcessHandle::~ProcessHandle()
{
    close(descriptor);
}

bool ProcessHandle::HasEnded() const
{
    pollfd watch{descriptor, POLLIN, 0};
    // A pidfd becomes readable when its process ends; the zero time-out makes this a look, not a
    // wait.
    return poll(&watch, 1, 0) > 0 && (watch.revents & (POLLIN | POLLHUP | POLLERR)) != 0;
}

bool ProcessExists(std::uint32_t processId)
{
    if (processId == 0 || processId > 0x7FFFFFFF)
        return false;
    const std::string path = "/proc/" + std::to_string(processId) + "/stat";
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (!file)
        return false;
    char line[512] = {};
    const std::size_t length = std::fread(line, 1, sizeof line - 1, file);
    std::fclose(file);
    // The state follows the name in parentheses, which may itself hold ") ".
    const std::string_view text(line, length);
    const std::size_t close = text.rfind(')');
    // In "7 (a) b) S 1" the last ')' is followed by a blank and then the state, hence the 2.
    if (close == std::string_view::npos || close + 2 >= text.size())
        return false;
    const char state = text[close + 2];
    return state != 'Z' && state != 'X';
}

WaitOutcome WaitForSignalOrEnd(NamedSemaphore& semaphore, const ProcessHandle* process, int timeoutMs)
{
    const timespec deadline = MonotonicNowPlus(std::max(timeoutMs, 0));
    if (!process)
        return WaitUntil(semaphore.handle, deadline) ? WaitOutcome::Signalled : WaitOutcome::TimedOut;
    // A semaphore cannot be polled together with a process, so the wait looks at the process
    // between short slices.
    constexpr int SliceMs = 20;
    for (;;)
    {
        timespec sliceEnd = MonotonicNowPlus(SliceMs);
        // The last slice is cut at the deadline: 50 ms are waited as 20, 20 and 10.
        if (Before(deadline, sliceEnd))
            sliceEnd = deadline;
        if (WaitUntil(semaphore.handle, sliceEnd))
            return WaitOutcome::Signalled;
        // Asked after the semaphore, so a count already posted when the slice begins wins over an
        // ended process.
        if (process->HasEnded())
            return WaitOutcome::ProcessEnded;
        if (!Before(sliceEnd, deadline))
            return WaitOutcome::TimedOut;
    }
}

} // namespace CreatureConnection
