#pragma once

#include <cstddef>
#include <string>

#include <sys/types.h>

#include "utils/Bytes.h"

// The system calls that reading and saving the user's files make. They all go through one
// replaceable object, so that a test can fail any one of them (a full disk, an I/O error, a
// failed rename) and see what a save or a load does about it. Everything but tests uses the real
// calls. The calls answer as the system calls do: -1 with errno set on failure.
class FileSystem
{
public:
    virtual ~FileSystem() = default;
    virtual int Open(const char* path, int flags, mode_t mode);
    virtual ssize_t Read(int descriptor, void* buffer, std::size_t size);
    virtual ssize_t Write(int descriptor, const void* buffer, std::size_t size);
    virtual int Sync(int descriptor);
    virtual int Close(int descriptor);
    virtual int Rename(const char* from, const char* to);
    // As Rename, but failing with EEXIST when anything has the new name: the refusing system
    // rename where the file system has it, else a look at the name first.
    virtual int RenameToFreeName(const char* from, const char* to);
    // The system's own refusing rename (renameat2 with RENAME_NOREPLACE), which some file systems
    // (NFS, some FUSE ones) do not offer: they fail it with EINVAL.
    virtual int RefusingSystemRename(const char* from, const char* to);
    // An exclusive advisory lock, never waiting.
    virtual int Lock(int descriptor);
    // A second name for a file (a hard link); fails with EEXIST when the new name is taken.
    virtual int Link(const char* from, const char* to);
};

FileSystem& GetFileSystem();
// Null brings the real calls back.
void SetFileSystemForTesting(FileSystem* fileSystem);

// The system's text for an error number, in English whatever the process locale.
std::string SystemErrorText(int error);
// "<path>: <the system's text for the error number>".
std::string DescribeFileError(const std::string& path, int error);

// What reading a whole user file gave.
struct FileReadResult
{
    enum class Outcome
    {
        Read,
        // Nothing of that name (or a parent folder missing): no error, just no file.
        Missing,
        // It exists but could not be read whole: no rights, not a regular file, too big, an
        // I/O error half-way. Nothing of it may be taken for the file's content.
        Failed,
    };
    Outcome outcome = Outcome::Missing;
    ByteVector bytes;
    // Set when the outcome is Failed, naming the path and the cause.
    std::string failure;

    bool IsRead() const { return outcome == Outcome::Read; }
};

// Reads a regular file whole, following a symbolic link at the path as opening a file by name
// does, but never opening anything else: a folder, a pipe or a device fails at once and never
// blocks. A file larger than sizeLimit fails too.
FileReadResult ReadRegularFile(const std::string& path, std::size_t sizeLimit);

// Whether a file in a folder that every user of the machine may write to can be trusted as the
// user's own: a regular file, not a link, owned by the user and writable by nobody else.
bool IsOwnPrivateFile(const std::string& path);
// ReadRegularFile for such a folder: a link at the path fails, and so does a file that does not
// pass IsOwnPrivateFile, tested on the file opened.
FileReadResult ReadOwnPrivateFile(const std::string& path, std::size_t sizeLimit);
