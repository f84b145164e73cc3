#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include <sys/types.h>

#include <wx/fileconf.h>

#include "utils/SettingsText.h"

// The toolkit's file configuration, saved the way every file of the program is: the whole text
// goes to a temporary file that replaces the old one only once it is complete and on disk. (The
// toolkit's own flush deletes the old file before it moves the new one in, and syncs nothing.)
// Lines that repeat a key of their group are dropped when the file is read, keeping the value the
// toolkit reads, so that removing or changing that key really removes or changes it. Changes are
// written by Flush only, never by the destructor. A damaged file is read without the lines the
// toolkit cannot read or would read otherwise than the repair does (ReadSettingsLines), so the rest
// reads as the UTF-8 the program writes; the first flush keeps the damaged file beside the clean
// one it writes, unless a backup already holds those bytes. A file that is there but cannot be read
// (too large, no rights) gives the defaults and is named; the first flush moves it aside as that
// backup, replacing a link at the path rather than writing through it, unless another copy of the
// program has moved it aside already. A backup never replaces an earlier one: it takes the first
// free name. A path that is a link to one of its backups is replaced by the clean file, not written
// through. Nothing is written that the next start would refuse as too large.
class AtomicFileConfig : public wxFileConfig
{
public:
    // Reads the file at the path, when there is one that can be read.
    explicit AtomicFileConfig(const std::string& path);

    // Writes the whole configuration; false when that failed (see GetFlushFailure).
    bool Flush(bool currentOnly = false) override;
    // The cause of the last failed flush, naming the file; empty after a successful one.
    const std::string& GetFlushFailure() const { return flushFailure; }
    // What the user is told about a damaged or unreadable file, naming it, the line and the
    // backup; empty when the file read as it stands.
    const std::string& GetDamageNotice() const { return damageNotice; }

private:
    // The file as it was read and as it is read into the configuration.
    struct FileText;
    static FileText ReadFile(const std::string& path);
    AtomicFileConfig(const std::string& path, FileText&& file);
    bool WriteBesideUnreadFile(std::span<const std::uint8_t> bytes);
    // Whether the file at the path is the one that could not be read.
    bool UnreadFileStillThere() const;
    bool WriteBackupOfDamagedFile();
    // The n-th backup's name: "<path>.damaged", then "<path>.damaged.2" on.
    std::string BackupPath(int number) const;
    // The number of the first backup name nothing has.
    int FirstFreeBackup() const;
    // Whether the path is a symbolic link to one of its own backups.
    bool LinkLeadsToBackup() const;
    // The backup that already holds these bytes, if one does, other than the file the path leads
    // to.
    std::optional<std::string> BackupHolding(const std::string& bytes) const;
    // Tells of the backups before the n-th, which are left as they are; empty for the first.
    std::string EarlierBackupsSentence(int number) const;

    std::string path;
    std::string backupPath;
    std::string flushFailure;
    std::string damageNotice;
    // The damaged file as it was read, until the first flush has kept it.
    std::optional<std::string> damagedText;
    // A file that is there but could not be read, until the first flush has moved it aside. It is
    // known by its device and inode: another file at the path is not the one that was read.
    bool keepUnreadFile = false;
    struct FileIdentity
    {
        dev_t device;
        ino_t inode;
    };
    std::optional<FileIdentity> unreadFile;
};
