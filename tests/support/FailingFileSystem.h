/*
 * Injects one file-system error at a chosen call, so tests can see how file code copes at each
 * step. Each override asks Fails, which counts the call and decides; a failing call returns -1
 * with errno set. A run with occurrence 0 tells through Count how many calls there are, and later
 * runs can then fail each in turn.
 */
#pragma once

#include <array>
#include <cerrno>

#include "io/FileSystem.h"

// Passes every file-system call through, counting each kind, and fails the n-th call of one kind
// with an error number. A failed close still closes, as a close that reports an error does.
// Active while it lives.
class FailingFileSystem : public FileSystem
{
public:
    // The values index counts and the names in CallName, so a new kind must be added to AllCalls
    // and to those names in the same order.
    enum class Call
    {
        Open,
        Read,
        Write,
        Sync,
        Close,
        Rename,
        Lock,
        Link,
    };
    static constexpr std::array<Call, 8> AllCalls{Call::Open,  Call::Read,   Call::Write, Call::Sync,
                                                  Call::Close, Call::Rename, Call::Lock,  Call::Link};

    // occurrence 0 fails nothing: a run that only counts.
    FailingFileSystem(Call failing = Call::Open, int occurrence = 0, int error = EIO)
        : failing(failing), occurrence(occurrence), error(error)
    {
        SetFileSystemForTesting(this);
    }
    // Goes back to the default rather than to an earlier replacement, so instances must not be
    // nested.
    ~FailingFileSystem() override { SetFileSystemForTesting(nullptr); }
    FailingFileSystem(const FailingFileSystem&) = delete;
    FailingFileSystem& operator=(const FailingFileSystem&) = delete;

    int Count(Call call) const { return counts[static_cast<std::size_t>(call)]; }
    // False after a run means the chosen call was never reached.
    bool Fired() const { return fired; }

    int Open(const char* path, int flags, mode_t mode) override
    {
        return Fails(Call::Open) ? -1 : FileSystem::Open(path, flags, mode);
    }
    ssize_t Read(int descriptor, void* buffer, std::size_t size) override
    {
        return Fails(Call::Read) ? -1 : FileSystem::Read(descriptor, buffer, size);
    }
    ssize_t Write(int descriptor, const void* buffer, std::size_t size) override
    {
        return Fails(Call::Write) ? -1 : FileSystem::Write(descriptor, buffer, size);
    }
    int Sync(int descriptor) override { return Fails(Call::Sync) ? -1 : FileSystem::Sync(descriptor); }
    int Close(int descriptor) override
    {
        const bool fails = Fails(Call::Close);
        // The real close may change errno, so the chosen error is stored after it.
        const int result = FileSystem::Close(descriptor);
        if (!fails)
            return result;
        errno = error;
        return -1;
    }
    int Rename(const char* from, const char* to) override
    {
        return Fails(Call::Rename) ? -1 : FileSystem::Rename(from, to);
    }
    // Shares its count with Rename, so an occurrence numbers both kinds together.
    int RenameToFreeName(const char* from, const char* to) override
    {
        return Fails(Call::Rename) ? -1 : FileSystem::RenameToFreeName(from, to);
    }
    int Lock(int descriptor) override
    {
        if (Fails(Call::Lock))
        {
            // Replaces the chosen error with the one a non-blocking lock gives when another holder
            // has the file.
            errno = EWOULDBLOCK;
            return -1;
        }
        return FileSystem::Lock(descriptor);
    }
    int Link(const char* from, const char* to) override
    {
        return Fails(Call::Link) ? -1 : FileSystem::Link(from, to);
    }

private:
    bool Fails(Call call)
    {
        // Numbers start at 1, so occurrence 0 never matches. With Write and 2, the first write
        // passes, the second fails and the third passes again.
        const int number = ++counts[static_cast<std::size_t>(call)];
        if (call != failing || number != occurrence)
            return false;
        fired = true;
        errno = error;
        return true;
    }

    Call failing;
    int occurrence;
    int error;
    std::array<int, AllCalls.size()> counts{};
    bool fired = false;
};

inline const char* CallName(FailingFileSystem::Call call)
{
    static const char* const Names[] = {"open", "read", "write", "fsync", "close", "rename", "lock", "link"};
    return Names[static_cast<std::size_t>(call)];
}
