#include "app/AtomicFileConfig.h"

#include <algorithm>
#include <cerrno>
#include <optional>

#include <sys/stat.h>

#include <wx/mstream.h>
#include <wx/sstream.h>

#include "io/AtomicFile.h"
#include "io/FileSystem.h"
#include "utils/BuildSettings.h"

namespace
{

// Far beyond any settings file the program writes: the toolkit takes a gigabyte and many seconds
// to read one this large.
constexpr std::size_t MaximumSettingsFileSize = 16u << 20;
// The text of the file as a stream, which the configuration reads whole while it is constructed.
struct SettingsStream
{
    explicit SettingsStream(std::string text)
        : text(std::move(text)), stream(this->text.data(), this->text.size())
    {
    }
    std::string text;
    wxMemoryInputStream stream;
};

wxInputStream& StreamOf(SettingsStream&& settings)
{
    return settings.stream;
}

bool NameTaken(const std::string& name)
{
    struct stat info
    {
    };
    return ::lstat(name.c_str(), &info) == 0;
}

bool SameFile(const struct stat& one, const struct stat& other)
{
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// The file a symbolic link at the path leads to; none when the path is no link or leads nowhere.
std::optional<struct stat> FileBehindLink(const std::string& path)
{
    struct stat link
    {
    };
    struct stat target
    {
    };
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode) || ::stat(path.c_str(), &target) != 0)
        return {};
    return target;
}

} // namespace

struct AtomicFileConfig::FileText
{
    std::string original;
    RepairedSettingsText repaired;
    // Why a file that is there could not be read; empty when it was read or is missing.
    std::string failure;
};

AtomicFileConfig::FileText AtomicFileConfig::ReadFile(const std::string& path)
{
    FileText file;
    const FileReadResult read = ReadRegularFile(path, MaximumSettingsFileSize);
    if (read.IsRead())
        file.original.assign(read.bytes.begin(), read.bytes.end());
    else
        file.failure = read.failure;
    std::string text = DecodeSettingsFile(file.original);
    // The text is saved as UTF-8, up to twice the bytes of Latin-1: one that the next start would
    // refuse is refused now, before the save writes it.
    if (text.size() > MaximumSettingsFileSize)
    {
        file.original.clear();
        file.failure = path + ": the file is too large";
        text.clear();
    }
    file.repaired = RepairSettingsText(text);
    return file;
}

AtomicFileConfig::AtomicFileConfig(const std::string& path) : AtomicFileConfig(path, ReadFile(path)) {}

AtomicFileConfig::AtomicFileConfig(const std::string& path, FileText&& file)
    : wxFileConfig(StreamOf(SettingsStream(SpellGroupsAsRead(DropRepeatedKeyLines(file.repaired.text)))),
                   wxConvAuto()),
      path(path)
{
    // Every text reads back as it was written: "$NAME" is a user's text, not a variable to put in.
    SetExpandEnvVars(false);
    if (!file.failure.empty())
    {
        struct stat info
        {
        };
        if (::lstat(path.c_str(), &info) == 0)
            unreadFile = FileIdentity{info.st_dev, info.st_ino};
        const int number = FirstFreeBackup();
        backupPath = BackupPath(number);
        damageNotice =
            "The settings file could not be read: " + file.failure + ".\n\n" + std::string(ProductName) +
            " starts with its default settings. The next time it saves its settings, it keeps that "
            "file as " +
            backupPath + "." + EarlierBackupsSentence(number);
        keepUnreadFile = true;
        return;
    }
    if (file.repaired.damagedLine == 0)
        return;
    const RepairedSettingsText& repaired = file.repaired;
    const std::size_t more = repaired.damagedLines - 1;
    // A save cannot replace a read-only file, so it stays as it is, damaged lines and all.
    const bool readOnly = !LinkLeadsToBackup() && IsReadOnlyFile(path);
    const std::string cleanFileSentence =
        readOnly ? " The file is read-only, so " + std::string(ProductName) + " cannot write a clean one."
                 : std::string();
    std::string backupSentence;
    if (std::optional<std::string> kept = BackupHolding(file.original))
    {
        // A start before this one kept these very bytes: another copy of them is no use.
        backupPath = std::move(*kept);
        backupSentence =
            (readOnly ? cleanFileSentence : " The next time it saves its settings, it writes a clean file.") +
            " The damaged one is kept as " + backupPath + " already.";
    }
    else
    {
        const int number = FirstFreeBackup();
        backupPath = BackupPath(number);
        backupSentence = (readOnly ? cleanFileSentence +
                                         " The next time it saves its settings, it keeps the damaged one as "
                                   : " The next time it saves its settings, it writes a clean file and keeps "
                                     "the damaged one as ") +
                         backupPath + "." + EarlierBackupsSentence(number);
        damagedText = std::move(file.original);
    }
    damageNotice =
        "The settings file " + path + " is damaged at line " + std::to_string(repaired.damagedLine) + ": " +
        repaired.damage + "." +
        (more == 0 ? std::string()
                   : " " + std::to_string(more) + (more == 1 ? " more line is" : " more lines are") +
                         " damaged after it.") +
        "\n\n" + std::string(ProductName) +
        (repaired.damagedLinesLeftOutWhole
             ? (more == 0 ? " leaves that line out." : " leaves those lines out.")
             : (more == 0 ? " leaves out what it cannot read of that line."
                          : " leaves out what it cannot read of those lines.")) +
        backupSentence;
}

std::string AtomicFileConfig::BackupPath(int number) const
{
    const std::string first = path + ".damaged";
    return number == 1 ? first : first + "." + std::to_string(number);
}

int AtomicFileConfig::FirstFreeBackup() const
{
    int number = 1;
    while (NameTaken(BackupPath(number)))
        ++number;
    return number;
}

bool AtomicFileConfig::LinkLeadsToBackup() const
{
    const std::optional<struct stat> linked = FileBehindLink(path);
    if (!linked)
        return false;
    for (int number = 1;; ++number)
    {
        struct stat info
        {
        };
        if (::lstat(BackupPath(number).c_str(), &info) != 0)
            return false;
        if (SameFile(info, *linked))
            return true;
    }
}

std::optional<std::string> AtomicFileConfig::BackupHolding(const std::string& bytes) const
{
    // What the settings path itself leads to is the file a save writes, no backup of it.
    const std::optional<struct stat> linked = FileBehindLink(path);
    for (int number = 1;; ++number)
    {
        const std::string name = BackupPath(number);
        struct stat info
        {
        };
        if (::lstat(name.c_str(), &info) != 0)
            return {};
        // Only a file of its own counts: a link may name anything, and change.
        if (!S_ISREG(info.st_mode) || static_cast<std::size_t>(info.st_size) != bytes.size() ||
            (linked && SameFile(info, *linked)))
            continue;
        const FileReadResult read = ReadRegularFile(name, MaximumSettingsFileSize);
        if (read.IsRead() &&
            std::equal(read.bytes.begin(), read.bytes.end(), bytes.begin(), bytes.end(),
                       [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); }))
            return name;
    }
}

std::string AtomicFileConfig::EarlierBackupsSentence(int number) const
{
    if (number == 1)
        return {};
    if (number == 2)
        return " The earlier backup " + BackupPath(1) + " is left as it is.";
    return " The earlier backups " + BackupPath(1) + " to " + BackupPath(number - 1) +
           " are left as they are.";
}

bool AtomicFileConfig::Flush(bool /*currentOnly*/)
{
    wxStringOutputStream text;
    if (!Save(text, wxConvUTF8))
    {
        flushFailure = path + ": the settings could not be put into text";
        return false;
    }
    flushFailure.clear();
    const wxScopedCharBuffer utf8 = text.GetString().utf8_str();
    if (utf8.length() > MaximumSettingsFileSize)
    {
        flushFailure = path + ": the settings are too large for the next start to read";
        return false;
    }
    if (damagedText && !WriteBackupOfDamagedFile())
        return false;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    if (keepUnreadFile)
        return WriteBesideUnreadFile(std::span(bytes, utf8.length()));
    // A link to one of the backups (a user who put one back by linking it) is replaced: what the
    // backup keeps is never written over.
    TemporaryFile file(path, LinkLeadsToBackup() ? TemporaryFile::LinkAtTarget::Replace
                                                 : TemporaryFile::LinkAtTarget::WriteThrough);
    if (file.IsOpen() && file.Write(std::span(bytes, utf8.length())) && file.Close() && file.Commit())
        return true;
    flushFailure = file.GetFailure();
    return false;
}

bool AtomicFileConfig::WriteBackupOfDamagedFile()
{
    const auto* damaged = reinterpret_cast<const std::uint8_t*>(damagedText->data());
    for (;;)
    {
        // Another copy of the program, started on the same file, may have kept it meanwhile.
        if (std::optional<std::string> kept = BackupHolding(*damagedText))
        {
            backupPath = std::move(*kept);
            break;
        }
        backupPath = BackupPath(FirstFreeBackup());
        // A new file, never written through a link nor over anything of that name.
        TemporaryFile backup(backupPath, TemporaryFile::LinkAtTarget::Replace);
        const bool written =
            backup.IsOpen() && backup.Write(std::span(damaged, damagedText->size())) && backup.Close();
        if (written && backup.CommitAsNewFile())
            break;
        // A name taken since it was chosen is looked for again; any other failure stops the save.
        if (!written || !NameTaken(backupPath))
        {
            flushFailure = backup.GetFailure();
            return false;
        }
    }
    damagedText.reset();
    return true;
}

bool AtomicFileConfig::WriteBesideUnreadFile(std::span<const std::uint8_t> bytes)
{
    // The file is moved aside whole, as it may be too large to hold, and only once the one that
    // replaces it is complete. A link is moved aside itself: what it names is left as it is.
    TemporaryFile file(path, TemporaryFile::LinkAtTarget::Replace);
    if (!file.IsOpen() || !file.Write(bytes) || !file.Close())
    {
        flushFailure = file.GetFailure();
        return false;
    }
    // Another copy of the program, started on the same file, may have moved it aside already.
    while (UnreadFileStillThere())
    {
        if (GetFileSystem().RenameToFreeName(path.c_str(), backupPath.c_str()) == 0 || errno == ENOENT)
            break;
        // A name taken since it was chosen is looked for again; the same name again would be no
        // use.
        const std::string taken = backupPath;
        const int error = errno;
        if (error == EEXIST)
            backupPath = BackupPath(FirstFreeBackup());
        if (backupPath == taken)
        {
            flushFailure = DescribeFileError(taken, error);
            return false;
        }
    }
    keepUnreadFile = false;
    if (!file.Commit())
    {
        flushFailure = file.GetFailure();
        return false;
    }
    return true;
}

bool AtomicFileConfig::UnreadFileStillThere() const
{
    struct stat info
    {
    };
    if (::lstat(path.c_str(), &info) != 0)
        return false;
    return !unreadFile || (info.st_dev == unreadFile->device && info.st_ino == unreadFile->inode);
}
