#include "io/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

constexpr std::size_t WriteChunkSize = 1 << 16;

std::function<void()>& WriteObserver()
{
    static std::function<void()> observer;
    return observer;
}

int OpenExclusive(const std::string& path)
{
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

// The lock tells other writers that this temporary file is in use.
bool LockForWriting(int descriptor)
{
    return ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
}

// A leftover "<target>.tmp" from a crashed run: a regular file that nobody holds locked.
bool RemoveStaleTemporary(const std::string& path)
{
    struct stat info
    {
    };
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    const int probe = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (probe < 0)
        return false;
    const bool unused = LockForWriting(probe);
    const bool removed = unused && ::unlink(path.c_str()) == 0;
    ::close(probe);
    return removed;
}

int OpenUniqueBeside(const std::string& targetPath, std::string& path)
{
    std::string pattern = targetPath + ".XXXXXX.tmp";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const int descriptor = ::mkostemps(buffer.data(), 4, O_CLOEXEC);
    if (descriptor >= 0)
    {
        path.assign(buffer.data());
    }
    return descriptor;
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

void SyncFolderOf(const std::string& path)
{
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder.empty())
        folder = ".";
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0)
    {
        ::fsync(descriptor);
        ::close(descriptor);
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

TemporaryFile::TemporaryFile(const std::string& target)
    : targetPath(ResolveTarget(target)), temporaryPath(targetPath + ".tmp")
{
    Open();
    // A replaced file keeps its permissions.
    struct stat existing
    {
    };
    if (descriptor >= 0 && ::stat(targetPath.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
        ::fchmod(descriptor, existing.st_mode & 07777);
}

void TemporaryFile::Open()
{
    descriptor = OpenExclusive(temporaryPath);
    bool nameTaken = descriptor < 0 && errno == EEXIST;
    if (nameTaken && RemoveStaleTemporary(temporaryPath))
    {
        descriptor = OpenExclusive(temporaryPath);
        nameTaken = descriptor < 0 && errno == EEXIST;
    }
    if (descriptor < 0 && !nameTaken)
        return; // missing folder, no rights: nothing was created
    if (descriptor >= 0 && LockForWriting(descriptor) && StillNamedBy(descriptor, temporaryPath))
        return;
    if (descriptor >= 0)
    {
        // Another writer took the name from under us; it removes or reuses that file.
        ::close(descriptor);
        descriptor = -1;
    }
    descriptor = OpenUniqueBeside(targetPath, temporaryPath);
    if (descriptor >= 0 && !LockForWriting(descriptor))
        Discard();
}

TemporaryFile::~TemporaryFile()
{
    if (descriptor >= 0)
        Discard();
    else if (closed)
        ::unlink(temporaryPath.c_str());
}

void TemporaryFile::SetWriteObserverForTesting(std::function<void()> observer)
{
    WriteObserver() = std::move(observer);
}

bool TemporaryFile::Write(std::span<const std::uint8_t> bytes)
{
    if (descriptor < 0 || failed)
        return false;
    std::size_t done = 0;
    while (done < bytes.size())
    {
        const std::size_t chunk = std::min(WriteChunkSize, bytes.size() - done);
        const ssize_t written = ::write(descriptor, bytes.data() + done, chunk);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
        {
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
    if (failed || ::fsync(descriptor) != 0)
    {
        Discard();
        return false;
    }
    const int closing = descriptor;
    descriptor = -1;
    if (::close(closing) != 0)
    {
        ::unlink(temporaryPath.c_str());
        return false;
    }
    closed = true;
    return true;
}

bool TemporaryFile::Commit()
{
    if (!Close())
        return false;
    closed = false;
    if (!ReplaceFileWithTemporary(temporaryPath, targetPath))
    {
        ::unlink(temporaryPath.c_str());
        return false;
    }
    return true;
}

void TemporaryFile::Discard()
{
    ::close(descriptor);
    descriptor = -1;
    ::unlink(temporaryPath.c_str());
}

bool ReplaceFileWithTemporary(const std::string& temporaryPath, const std::string& targetPath)
{
    if (std::rename(temporaryPath.c_str(), targetPath.c_str()) != 0)
        return false;
    SyncFolderOf(targetPath);
    return true;
}

bool WriteFileAtomically(const std::string& targetPath, std::span<const std::uint8_t> bytes)
{
    TemporaryFile file(targetPath);
    return file.IsOpen() && file.Write(bytes) && file.Close() && file.Commit();
}
