#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

// No file is ever opened for writing under its own name: the bytes go to a temporary file beside
// the target, which replaces the target in one rename once it is complete and on disk. A failure
// leaves the old target as it was and no temporary file behind.

// True when the target now holds exactly these bytes. On failure the failure text, when asked
// for, names the file and the cause ("<path>: No space left on device").
bool WriteFileAtomically(const std::string& targetPath, std::span<const std::uint8_t> bytes,
                         std::string* failure = nullptr);

// Moves a finished temporary file over the target and flushes the folder entry. A target the
// user may not write (a read-only file) is refused, as the rename alone would replace it. The
// caller deletes the temporary file when this fails.
bool ReplaceFileWithTemporary(const std::string& temporaryPath, const std::string& targetPath,
                              std::string* failure = nullptr);

// A regular file the user may not write (for the superuser: one that grants nobody the right),
// followed through a link. Saves refuse to replace it.
bool IsReadOnlyFile(const std::string& path);

// The temporary file of one streaming write. It is "<target>.tmp", created exclusively and never
// through a symbolic link; a leftover of that name is reused only when it is a regular file that
// no live writer holds (a writer holds its file locked until it is moved in or deleted), otherwise
// a unique name beside the target is used, so two writers of one target never share a temporary
// file. A target name too long for the suffix gets a shortened unique name. A replaced target
// keeps its permissions, with read and write for its owner added so that the program can read and
// save again what it wrote; a new file gets them too. A target that is a symbolic link is written
// through to the file it names, unless the link itself is to be replaced. Destroying an uncommitted
// file deletes it.
class TemporaryFile
{
public:
    enum class LinkAtTarget
    {
        WriteThrough,
        Replace,
    };
    explicit TemporaryFile(const std::string& targetPath, LinkAtTarget link = LinkAtTarget::WriteThrough);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool IsOpen() const { return descriptor >= 0; }
    const std::string& GetPath() const { return temporaryPath; }

    bool Write(std::span<const std::uint8_t> bytes);
    // Flushes the bytes to disk and closes the file; false (and the file deleted) when any write
    // failed.
    bool Close();
    // Moves the closed file over the target (closing it first if needed); deletes it on failure.
    bool Commit();
    // As Commit, but fails ("<target>: File exists") when anything has the target's name.
    bool CommitAsNewFile();
    // What failed first, naming the file and the cause; empty while nothing has.
    const std::string& GetFailure() const { return failure; }
    // The failure when there is one, else the fallback: for messages that end in a file's path.
    std::string GetFailureOr(const std::string& fallback) const
    {
        return failure.empty() ? fallback : failure;
    }

    // Called after every chunk written to any temporary file; lets tests stop a save half-way.
    static void SetWriteObserverForTesting(std::function<void()> observer);

private:
    void Open();
    void Discard();
    void Fail(const std::string& path, int error);
    void ReleaseLock();

    std::string targetPath;
    std::string temporaryPath;
    int descriptor = -1;
    // Holds the lock from the close until the rename.
    int lockHolder = -1;
    bool failed = false;
    bool closed = false;
    std::string failure;
};
