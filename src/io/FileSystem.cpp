/*
 * Passes file calls on to the system through one replaceable object, and reads whole files up to a
 * size limit. ReadFile does the work for both public readers: it opens the path, tests the opened
 * file, and then reads until the end or the limit. Its failing exits after the open close the
 * descriptor first, and an errno still needed is saved before that.
 */
#include "io/FileSystem.h"

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>

#include <locale.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

FileSystem& RealFileSystem()
{
    static FileSystem real;
    return real;
}

// Not owned: a test's object must live until another one, or null, is set.
FileSystem* activeFileSystem = nullptr;

// Mode 0644 passes for the user's own file; 0664 and 0646 fail, as the group or others could write
// to it.
bool IsOwnPrivate(const struct stat& info)
{
    return S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

} // namespace

int FileSystem::Open(const char* path, int flags, mode_t mode)
{
    return ::open(path, flags, mode);
}

ssize_t FileSystem::Read(int descriptor, void* buffer, std::size_t size)
{
    return ::read(descriptor, buffer, size);
}

ssize_t FileSystem::Write(int descriptor, const void* buffer, std::size_t size)
{
    return ::write(descriptor, buffer, size);
}

int FileSystem::Sync(int descriptor)
{
    return ::fsync(descriptor);
}

int FileSystem::Close(int descriptor)
{
    return ::close(descriptor);
}

int FileSystem::Rename(const char* from, const char* to)
{
    return ::rename(from, to);
}

int FileSystem::RefusingSystemRename(const char* from, const char* to)
{
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

int FileSystem::RenameToFreeName(const char* from, const char* to)
{
    if (RefusingSystemRename(from, to) == 0)
        return 0;
    // Only these two errors mean that the refusing rename is not available. Any other, EEXIST
    // among them, is the final answer, and errno goes to the caller as it is.
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    // A file system that cannot refuse in the rename itself: look first.
    struct stat info
    {
    };
    // lstat does not follow links, so a link whose target is gone also counts as taking the name.
    if (::lstat(to, &info) == 0)
    {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from, to);
}

// When another open file holds the lock, this fails at once with EWOULDBLOCK. The lock belongs to
// the open file rather than the process and ends when its last descriptor is closed.
int FileSystem::Lock(int descriptor)
{
    return ::flock(descriptor, LOCK_EX | LOCK_NB);
}

int FileSystem::Link(const char* from, const char* to)
{
    return ::link(from, to);
}

FileSystem& GetFileSystem()
{
    return activeFileSystem ? *activeFileSystem : RealFileSystem();
}

void SetFileSystemForTesting(FileSystem* fileSystem)
{
    activeFileSystem = fileSystem;
}

std::string SystemErrorText(int error)
{
    // Created once and kept for the life of the process. Should that fail, the text comes in the
    // process locale instead.
    static const locale_t classic = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return classic ? ::strerror_l(error, classic) : std::strerror(error);
}

std::string DescribeFileError(const std::string& path, int error)
{
    return path + ": " + SystemErrorText(error);
}

namespace
{

FileReadResult ReadFile(const std::string& path, std::size_t sizeLimit, bool ownPrivateOnly)
{
    FileReadResult result;
    // Drops the bytes read so far, so that a failure half-way never hands out part of a file.
    const auto fail = [&](std::string failure)
    {
        result.outcome = FileReadResult::Outcome::Failed;
        result.bytes.clear();
        result.failure = std::move(failure);
        return result;
    };
    FileSystem& files = GetFileSystem();
    // O_NONBLOCK: opening a pipe with no writer would wait for one.
    const int descriptor = files.Open(
        path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (ownPrivateOnly ? O_NOFOLLOW : 0), 0);
    if (descriptor < 0)
    {
        // ENOTDIR means that a parent in the path is not a folder, so no such file can exist. A
        // link refused by O_NOFOLLOW gives ELOOP and counts as a failure, not as missing.
        if (errno == ENOENT || errno == ENOTDIR)
        {
            result.outcome = FileReadResult::Outcome::Missing;
            return result;
        }
        return fail(DescribeFileError(path, errno));
    }
    struct stat info
    {
    };
    if (::fstat(descriptor, &info) != 0)
    {
        // Saved first, as Close may change errno.
        const int error = errno;
        files.Close(descriptor);
        return fail(DescribeFileError(path, error));
    }
    if (!S_ISREG(info.st_mode))
    {
        files.Close(descriptor);
        return fail(path + ": " + (S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a regular file"));
    }
    if (ownPrivateOnly && !IsOwnPrivate(info))
    {
        files.Close(descriptor);
        return fail(path + ": another user owns it or may change it");
    }
    // Refuses by the reported size before any memory is set aside; the checks further down catch a
    // file that grows afterwards.
    if (static_cast<std::size_t>(info.st_size) > sizeLimit)
    {
        files.Close(descriptor);
        return fail(path + ": the file is too large");
    }
    result.bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    // For 100 bytes and a limit of 1000, the first read fills the buffer, which then grows to
    // 1000; the next read gives 0 and ends the loop, and the buffer is cut back to 100.
    while (true)
    {
        // One byte beyond the expected size shows a file that grew while it was read.
        if (done == result.bytes.size())
        {
            if (done >= sizeLimit)
                break;
            result.bytes.resize(std::min(sizeLimit, done + 65536));
        }
        const ssize_t got = files.Read(descriptor, result.bytes.data() + done, result.bytes.size() - done);
        // A signal came before any byte was read, so the same read is tried again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
        {
            const int error = errno;
            files.Close(descriptor);
            return fail(DescribeFileError(path, error));
        }
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    result.bytes.resize(done);
    char probe = 0;
    // A file of exactly the limit is accepted, so one more byte is asked for: with a limit of
    // 1000, byte 1001 makes the read fail.
    const bool grewTooLarge = done >= sizeLimit && files.Read(descriptor, &probe, 1) > 0;
    files.Close(descriptor);
    if (grewTooLarge)
        return fail(path + ": the file is too large");
    result.outcome = FileReadResult::Outcome::Read;
    return result;
}

} // namespace

FileReadResult ReadRegularFile(const std::string& path, std::size_t sizeLimit)
{
    return ReadFile(path, sizeLimit, false);
}

bool IsOwnPrivateFile(const std::string& path)
{
    struct stat info
    {
    };
    return ::lstat(path.c_str(), &info) == 0 && IsOwnPrivate(info);
}

FileReadResult ReadOwnPrivateFile(const std::string& path, std::size_t sizeLimit)
{
    return ReadFile(path, sizeLimit, true);
}
