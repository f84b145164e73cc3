#include "io/AtomicFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "io/FileSystem.h"

namespace
{

constexpr std::size_t WriteChunkSize = 1 << 16;
constexpr std::string_view TemporarySuffix = ".tmp";
// The unique names: "<name>.XXXXXX.tmp".
constexpr std::size_t UniqueSuffixSize = 11;
constexpr int UniqueNameAttempts = 100;

std::function<void()>& WriteObserver()
{
    static std::function<void()> observer;
    return observer;
}

int OpenExclusive(const std::string& path)
{
    return GetFileSystem().Open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

// The lock tells other writers that this temporary file is in use.
bool LockForWriting(int descriptor)
{
    return GetFileSystem().Lock(descriptor) == 0;
}

// The path still names the file behind the descriptor (nobody removed or replaced it).
bool StillNamedBy(int descriptor, const std::string& path)
{
    struct stat opened
    {
    };
    struct stat named
    {
    };
    return ::fstat(descriptor, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// A leftover "<target>.tmp" from a crashed run: a regular file that nobody holds locked.
bool RemoveStaleTemporary(const std::string& path)
{
    struct stat info
    {
    };
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    FileSystem& files = GetFileSystem();
    const int probe = files.Open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC, 0);
    if (probe < 0)
        return false;
    const bool unused = LockForWriting(probe) && StillNamedBy(probe, path);
    const bool removed = unused && ::unlink(path.c_str()) == 0;
    files.Close(probe);
    return removed;
}

std::string FileNameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool NameFits(const std::string& path)
{
    return FileNameOf(path).size() <= NAME_MAX;
}

// The target's path with its file name cut so that a unique suffix fits the name limit. The cut
// never splits a UTF-8 sequence.
std::string UniqueNameStem(const std::string& targetPath)
{
    const std::string name = FileNameOf(targetPath);
    const std::string folder = targetPath.substr(0, targetPath.size() - name.size());
    std::size_t keep = std::min(name.size(), static_cast<std::size_t>(NAME_MAX) - UniqueSuffixSize);
    while (keep > 0 && keep < name.size() && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
        --keep;
    return folder + name.substr(0, keep);
}

std::string RandomLetters()
{
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::atomic<std::uint64_t> counter{0};
    std::uint64_t seed =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
        (static_cast<std::uint64_t>(::getpid()) << 32) ^ (++counter * 0x9E3779B97F4A7C15ull);
    std::string letters;
    for (int i = 0; i < 6; ++i)
    {
        seed ^= seed >> 33;
        seed *= 0xFF51AFD7ED558CCDull;
        seed ^= seed >> 29;
        letters.push_back(Letters[seed % (sizeof Letters - 1)]);
    }
    return letters;
}

int OpenUniqueBeside(const std::string& targetPath, std::string& path)
{
    const std::string stem = UniqueNameStem(targetPath);
    for (int attempt = 0; attempt < UniqueNameAttempts; ++attempt)
    {
        path = stem + "." + RandomLetters() + std::string(TemporarySuffix);
        const int descriptor = OpenExclusive(path);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    errno = EEXIST;
    return -1;
}

void SyncFolderOf(const std::string& path)
{
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder.empty())
        folder = ".";
    FileSystem& files = GetFileSystem();
    const int descriptor = files.Open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (descriptor >= 0)
    {
        files.Sync(descriptor);
        files.Close(descriptor);
    }
}

// A target that is a symbolic link is written through to the file it names, as editors do, so
// the link stays and the file behind it gets the bytes.
std::string ResolveTarget(const std::string& targetPath)
{
    struct stat info
    {
    };
    if (::lstat(targetPath.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return targetPath;
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(targetPath, error);
    return error ? targetPath : resolved.string();
}

} // namespace

// The rename would replace a read-only file all the same, so saves refuse it first. The superuser
// may write anything, so for it a file without any write permission counts as read-only, as it
// does for tools that ask before they remove one.
bool IsReadOnlyFile(const std::string& path)
{
    struct stat info
    {
    };
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    if (::geteuid() == 0)
        return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 &&
           (errno == EACCES || errno == EPERM || errno == EROFS);
}

TemporaryFile::TemporaryFile(const std::string& target, LinkAtTarget link)
    : targetPath(link == LinkAtTarget::WriteThrough ? ResolveTarget(target) : target),
      temporaryPath(targetPath + std::string(TemporarySuffix))
{
    Open();
    if (descriptor < 0)
        return;
    // A replaced file keeps its permissions; a file its owner could not read or write again would
    // be refused by the next load or save.
    struct stat mode
    {
    };
    if ((::stat(targetPath.c_str(), &mode) != 0 || !S_ISREG(mode.st_mode)) && ::fstat(descriptor, &mode) != 0)
        return;
    ::fchmod(descriptor, (mode.st_mode & 07777) | S_IRUSR | S_IWUSR);
}

void TemporaryFile::Open()
{
    if (!NameFits(temporaryPath))
    {
        descriptor = OpenUniqueBeside(targetPath, temporaryPath);
    }
    else
    {
        descriptor = OpenExclusive(temporaryPath);
        bool nameTaken = descriptor < 0 && errno == EEXIST;
        if (nameTaken && RemoveStaleTemporary(temporaryPath))
        {
            descriptor = OpenExclusive(temporaryPath);
            nameTaken = descriptor < 0 && errno == EEXIST;
        }
        if (descriptor < 0 && !nameTaken)
        {
            // Missing folder, no rights: nothing was created.
            Fail(temporaryPath, errno);
            return;
        }
        if (descriptor >= 0)
        {
            if (LockForWriting(descriptor) && StillNamedBy(descriptor, temporaryPath))
                return;
            // Another writer took the file from under us. What we created goes, unless the name
            // already belongs to someone else.
            if (StillNamedBy(descriptor, temporaryPath))
                ::unlink(temporaryPath.c_str());
            GetFileSystem().Close(descriptor);
            descriptor = -1;
        }
        descriptor = OpenUniqueBeside(targetPath, temporaryPath);
    }
    if (descriptor < 0)
    {
        Fail(temporaryPath, errno);
        return;
    }
    if (!LockForWriting(descriptor))
    {
        Fail(temporaryPath, errno);
        Discard();
    }
}

TemporaryFile::~TemporaryFile()
{
    if (descriptor >= 0)
        Discard();
    else if (closed)
        ::unlink(temporaryPath.c_str());
    ReleaseLock();
}

void TemporaryFile::SetWriteObserverForTesting(std::function<void()> observer)
{
    WriteObserver() = std::move(observer);
}

void TemporaryFile::Fail(const std::string& path, int error)
{
    if (failure.empty())
        failure = DescribeFileError(path, error);
}

bool TemporaryFile::Write(std::span<const std::uint8_t> bytes)
{
    if (descriptor < 0 || failed)
        return false;
    std::size_t done = 0;
    while (done < bytes.size())
    {
        const std::size_t chunk = std::min(WriteChunkSize, bytes.size() - done);
        const ssize_t written = GetFileSystem().Write(descriptor, bytes.data() + done, chunk);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
        {
            Fail(temporaryPath, written < 0 ? errno : ENOSPC);
            failed = true;
            return false;
        }
        done += static_cast<std::size_t>(written);
        if (WriteObserver())
            WriteObserver()();
    }
    return true;
}

bool TemporaryFile::Close()
{
    if (descriptor < 0)
        return closed;
    if (failed)
    {
        Discard();
        return false;
    }
    FileSystem& files = GetFileSystem();
    if (files.Sync(descriptor) != 0)
    {
        Fail(temporaryPath, errno);
        Discard();
        return false;
    }
    // The lock goes with the last descriptor of the file: a copy holds it until the rename, so
    // that no other writer takes the finished file for a stale one and removes it.
    lockHolder = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
    if (lockHolder < 0)
    {
        Fail(temporaryPath, errno);
        Discard();
        return false;
    }
    const int closing = descriptor;
    descriptor = -1;
    if (files.Close(closing) != 0)
    {
        Fail(temporaryPath, errno);
        ::unlink(temporaryPath.c_str());
        ReleaseLock();
        return false;
    }
    closed = true;
    return true;
}

void TemporaryFile::ReleaseLock()
{
    if (lockHolder >= 0)
        ::close(lockHolder);
    lockHolder = -1;
}

bool TemporaryFile::Commit()
{
    if (!Close())
        return false;
    closed = false;
    const bool replaced = ReplaceFileWithTemporary(temporaryPath, targetPath, &failure);
    if (!replaced)
        ::unlink(temporaryPath.c_str());
    ReleaseLock();
    return replaced;
}

bool TemporaryFile::CommitAsNewFile()
{
    if (!Close())
        return false;
    closed = false;
    if (GetFileSystem().RenameToFreeName(temporaryPath.c_str(), targetPath.c_str()) != 0)
    {
        Fail(targetPath, errno);
        ::unlink(temporaryPath.c_str());
        ReleaseLock();
        return false;
    }
    ReleaseLock();
    SyncFolderOf(targetPath);
    return true;
}

void TemporaryFile::Discard()
{
    GetFileSystem().Close(descriptor);
    descriptor = -1;
    ::unlink(temporaryPath.c_str());
}

bool ReplaceFileWithTemporary(const std::string& temporaryPath, const std::string& targetPath,
                              std::string* failure)
{
    const auto fail = [&](std::string text)
    {
        if (failure && failure->empty())
            *failure = std::move(text);
        return false;
    };
    if (IsReadOnlyFile(targetPath))
        return fail(targetPath + ": the file is read-only");
    if (GetFileSystem().Rename(temporaryPath.c_str(), targetPath.c_str()) != 0)
        return fail(DescribeFileError(targetPath, errno));
    SyncFolderOf(targetPath);
    return true;
}

bool WriteFileAtomically(const std::string& targetPath, std::span<const std::uint8_t> bytes,
                         std::string* failure)
{
    TemporaryFile file(targetPath);
    const bool written = file.IsOpen() && file.Write(bytes) && file.Close() && file.Commit();
    if (!written && failure)
        *failure = file.GetFailure();
    return written;
}
