#include "view/AutoSave.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <sstream>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "io/AtomicFile.h"
#include "io/FileSystem.h"
#include "io/GenomeFile.h"
#include "utils/Fnv1a.h"
#include "utils/Folders.h"
#include "utils/Log.h"

namespace fs = std::filesystem;

namespace
{

// Keeps a genome's name inside a container from adding folders or odd characters to the name.
std::string FileNamePart(std::string_view text)
{
    std::string part;
    for (char character : text)
    {
        const bool plain = (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
                           (character >= '0' && character <= '9') || character == '-' || character == '.';
        part += plain ? character : '_';
    }
    return part;
}

std::string StemOf(const std::string& name)
{
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

bool IsFile(const std::string& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool WriteBytes(const std::string& path, const ByteVector& bytes)
{
    return WriteFileAtomically(path, std::span<const std::uint8_t>(bytes.data(), bytes.size()));
}

constexpr std::string_view SetSuffix = ".gen.autosave";
constexpr std::size_t MetaSizeLimit = 1 << 16;
// The parts of a set; the side file last, as it makes the set present.
constexpr const char* SetParts[] = {".captions.gno", "", ".meta"};
// More places than windows anyone keeps open on one file.
constexpr int SlotCount = 64;

// The path still names the file behind the descriptor: its previous owner did not remove it
// between our open and our lock.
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

std::vector<std::string> MetaLines(const ByteVector& bytes)
{
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line))
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    lines.resize(std::max<std::size_t>(lines.size(), 5));
    return lines;
}

std::string InTemporaryFolder(const std::string& name)
{
    std::error_code error;
    const fs::path folder = fs::temp_directory_path(error);
    return error ? std::string() : (folder / name).string();
}

// Where a rewrite keeps the set it replaces until the new one is complete.
std::string ReplacedSetPath(const std::string& setPath)
{
    return setPath + ".replaced";
}

void RemoveSetParts(const std::string& setPath)
{
    std::error_code error;
    for (const char* part : {".meta", "", ".captions.gno"})
        fs::remove(setPath + part, error);
}

bool HoldsWork(const std::string& setPath)
{
    return AutoSaveExists(setPath) || AutoSaveExists(ReplacedSetPath(setPath));
}

// A second name for each part of the set, its side file last; a link where the file system makes
// one, else a copy.
bool KeepWhole(const std::string& setPath, const std::string& keptPath)
{
    RemoveSetParts(keptPath);
    for (const char* part : SetParts)
    {
        const std::string from = setPath + part;
        if (!IsFile(from))
            continue;
        if (GetFileSystem().Link(from.c_str(), (keptPath + part).c_str()) == 0)
            continue;
        const FileReadResult bytes = ReadRegularFile(from, MaximumGenomeFileSize);
        if (!bytes.IsRead() || !WriteBytes(keptPath + part, bytes.bytes))
        {
            RemoveSetParts(keptPath);
            return false;
        }
    }
    return true;
}

// A rewrite that stopped part-way kept the set it was replacing whole: it goes back part by part,
// and is removed only once its side file is back, so a stop here loses nothing either. Parts kept
// without their side file were left before the set itself was touched.
bool PutBackReplacedSet(const std::string& setPath)
{
    const std::string replaced = ReplacedSetPath(setPath);
    if (!AutoSaveExists(replaced))
    {
        RemoveSetParts(replaced);
        return true;
    }
    for (const char* part : SetParts)
    {
        const FileReadResult bytes = ReadRegularFile(replaced + part, MaximumGenomeFileSize);
        std::error_code error;
        if (bytes.outcome == FileReadResult::Outcome::Missing)
            fs::remove(setPath + part, error);
        else if (!bytes.IsRead() || !WriteBytes(setPath + part, bytes.bytes))
            return false;
    }
    RemoveSetParts(replaced);
    return true;
}

int TakeLock(const std::string& lockPath)
{
    FileSystem& files = GetFileSystem();
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        const int descriptor =
            files.Open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (descriptor < 0)
            return -1;
        if (files.Lock(descriptor) != 0)
        {
            files.Close(descriptor);
            return -1;
        }
        if (StillNamedBy(descriptor, lockPath))
            return descriptor;
        files.Close(descriptor);
    }
    return -1;
}

AutoSaveThreadStarter& ThreadStarter()
{
    static AutoSaveThreadStarter starter;
    return starter;
}

} // namespace

std::string AutoSavePathFor(const std::string& folder, const std::string& documentPath,
                            const std::string& containerGenomeName)
{
    std::error_code error;
    fs::path absolute = fs::absolute(fs::path(documentPath), error);
    if (error)
        absolute = fs::path(documentPath);
    const fs::path normalised = absolute.lexically_normal();
    std::string hashed = normalised.string();
    std::string name = StemOf(normalised.filename().string());
    if (!containerGenomeName.empty())
    {
        // A NUL cannot stand in a path, so no path and genome name hash like another pair.
        hashed += '\0';
        hashed += containerGenomeName;
        name += "_" + FileNamePart(StemOf(containerGenomeName));
    }
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(Fnv1a64(hashed)));
    return (fs::path(folder) / ("Corvessa_" + name + "_" + hash + ".gen.autosave")).string();
}

std::string UntitledAutoSavePath(const std::string& folder, int windowNumber)
{
    return (fs::path(folder) / ("Corvessa_untitled_" + std::to_string(windowNumber) + ".gen.autosave"))
        .string();
}

std::string SharedAutoSavePath(const std::string& autoSavePath)
{
    return InTemporaryFolder(fs::path(autoSavePath).filename().string());
}

std::string SharedAutoSavePathByStem(const std::string& documentPath)
{
    return InTemporaryFolder("Corvessa_" + fs::path(documentPath).stem().string() + std::string(SetSuffix));
}

std::string AutoSaveSlotPath(const std::string& baseSetPath, int slot)
{
    if (slot <= 1)
        return baseSetPath;
    const std::string suffix = "-" + std::to_string(slot);
    if (baseSetPath.ends_with(SetSuffix))
        return baseSetPath.substr(0, baseSetPath.size() - SetSuffix.size()) + suffix + std::string(SetSuffix);
    return baseSetPath + suffix;
}

AutoSaveClaim::AutoSaveClaim(std::string basePath, std::string setPath, std::string lockPath, int descriptor)
    : basePath(std::move(basePath)), setPath(std::move(setPath)), lockPath(std::move(lockPath)),
      descriptor(descriptor)
{
}

AutoSaveClaim::~AutoSaveClaim()
{
    // Removed while still held, so whoever opens the name next makes a new lock of their own.
    ::unlink(lockPath.c_str());
    GetFileSystem().Close(descriptor);
}

std::unique_ptr<AutoSaveClaim>
AutoSaveClaim::TryClaim(const std::string& basePath, const std::string& setPath, const std::string& lockPath)
{
    const int descriptor = TakeLock(lockPath);
    if (descriptor < 0)
        return nullptr;
    return std::unique_ptr<AutoSaveClaim>(new AutoSaveClaim(basePath, setPath, lockPath, descriptor));
}

std::unique_ptr<AutoSaveClaim> AutoSaveClaim::TryClaim(const std::string& baseSetPath, int slot)
{
    const std::string setPath = AutoSaveSlotPath(baseSetPath, slot);
    return TryClaim(baseSetPath, setPath, setPath + ".lock");
}

std::unique_ptr<AutoSaveClaim> AutoSaveClaim::ClaimFree(const std::string& baseSetPath)
{
    for (int slot = 1; slot <= SlotCount; ++slot)
    {
        std::unique_ptr<AutoSaveClaim> claim = TryClaim(baseSetPath, slot);
        if (claim && !HoldsWork(claim->GetSetPath()))
            return claim;
    }
    return nullptr;
}

std::unique_ptr<AutoSaveClaim> AutoSaveClaim::ClaimLeftBehind(const std::string& baseSetPath)
{
    for (int slot = 1; slot <= SlotCount; ++slot)
    {
        if (!HoldsWork(AutoSaveSlotPath(baseSetPath, slot)))
            continue;
        std::unique_ptr<AutoSaveClaim> claim = TryClaim(baseSetPath, slot);
        // Checked again under the lock: its owner may have deleted it in between.
        if (!claim || !PutBackReplacedSet(claim->GetSetPath()) || !AutoSaveExists(claim->GetSetPath()))
            continue;
        claim->meta = ReadAutoSaveMeta(claim->GetSetPath());
        return claim;
    }
    return nullptr;
}

std::unique_ptr<AutoSaveClaim> AutoSaveClaim::ClaimLeftBehindShared(const std::string& setPath,
                                                                    const std::string& lockFolder)
{
    if (setPath.empty() || !IsOwnPrivateFile(setPath) || !CreatePrivateFolders(lockFolder))
        return nullptr;
    char key[17];
    std::snprintf(key, sizeof key, "%016llx", static_cast<unsigned long long>(Fnv1a64(setPath)));
    std::unique_ptr<AutoSaveClaim> claim =
        TryClaim(setPath, setPath,
                 (fs::path(lockFolder) / ("Corvessa_shared_" + std::string(key) + ".lock")).string());
    if (!claim)
        return nullptr;
    // Read once, under the lock and through the descriptor that was checked: by name it may be
    // another user's file a moment later. Another window may also have moved the set away.
    const FileReadResult meta = ReadOwnPrivateFile(setPath + ".meta", MetaSizeLimit);
    if (!meta.IsRead() || !IsOwnPrivateFile(setPath))
        return nullptr;
    claim->meta = MetaLines(meta.bytes);
    return claim;
}

std::unique_ptr<AutoSaveClaim> MoveSharedAutoSaveSet(const AutoSaveClaim& shared,
                                                     const std::string& baseSetPath)
{
    const std::string& from = shared.GetSetPath();
    const FileReadResult copy = ReadOwnPrivateFile(from, MaximumGenomeFileSize);
    // Captions another user put beside the set are none of the user's work.
    const FileReadResult captions = ReadOwnPrivateFile(from + ".captions.gno", MaximumGenomeFileSize);
    if (!copy.IsRead() || !CreatePrivateFolders(fs::path(baseSetPath).parent_path().string()))
        return nullptr;
    std::unique_ptr<AutoSaveClaim> moved = AutoSaveClaim::ClaimFree(baseSetPath);
    if (!moved)
        return nullptr;
    const std::string& to = moved->GetSetPath();
    // Captions left there by another run would be taken for the moved set's.
    std::error_code error;
    fs::remove(to + ".captions.gno", error);
    const std::vector<std::string>& lines = shared.GetMeta();
    WriteAutoSave({copy.bytes, captions.IsRead() ? captions.bytes : ByteVector(), to, lines[0], lines[1],
                   lines[2], lines[3], lines[4]});
    if (!AutoSaveExists(to))
        return nullptr;
    DeleteAutoSaveSet(from);
    return moved;
}

bool AutoSaveExists(const std::string& autoSavePath)
{
    return IsFile(autoSavePath) && IsFile(autoSavePath + ".meta");
}

void DeleteAutoSaveSet(const std::string& autoSavePath)
{
    RemoveSetParts(autoSavePath);
    RemoveSetParts(ReplacedSetPath(autoSavePath));
}

std::vector<std::string> ReadAutoSaveMeta(const std::string& autoSavePath)
{
    const FileReadResult meta = ReadRegularFile(autoSavePath + ".meta", MetaSizeLimit);
    return MetaLines(meta.IsRead() ? meta.bytes : ByteVector());
}

void WriteAutoSave(const AutoSaveJob& job)
{
    try
    {
        TemporaryFile copy(job.autoSavePath);
        if (!copy.Write(std::span<const std::uint8_t>(job.genomeBytes.data(), job.genomeBytes.size())) ||
            !copy.Close())
            return;
        // From here until the new set is complete, the older one is kept whole under a second name,
        // where a later start finds it; one kept by a rewrite that failed part-way is the whole one.
        const std::string replaced = ReplacedSetPath(job.autoSavePath);
        const bool keptBefore = AutoSaveExists(replaced);
        if (!keptBefore && AutoSaveExists(job.autoSavePath) && !KeepWhole(job.autoSavePath, replaced))
            return;
        if (!copy.Commit())
        {
            if (!keptBefore)
                RemoveSetParts(replaced);
            return;
        }
        const std::string metaPath = job.autoSavePath + ".meta";
        const std::string meta = job.documentLine + "\r\n" + job.timeLine + "\r\n" + job.genomeNameLine +
                                 "\r\n" + job.baseGenomeDigestLine + "\r\n" + job.baseCaptionsDigestLine +
                                 "\r\n";
        if ((!job.captionBytes.empty() &&
             !WriteBytes(job.autoSavePath + ".captions.gno", job.captionBytes)) ||
            !WriteBytes(metaPath, ByteVector(meta.begin(), meta.end())))
        {
            // Half new: what stays is the kept set, or none.
            RemoveSetParts(job.autoSavePath);
            return;
        }
        RemoveSetParts(replaced);
    }
    catch (const std::exception& error)
    {
        ReportAutoSaveException(error);
    }
}

void ReportAutoSaveException(const std::exception& error)
{
    LogWarning(std::string("Auto-save exception: ") + error.what());
}

const AutoSaveThreadStarter& GetAutoSaveThreadStarter()
{
    static const AutoSaveThreadStarter real = [](std::function<void()> work)
    { return std::thread(std::move(work)); };
    return ThreadStarter() ? ThreadStarter() : real;
}

void SetAutoSaveThreadStarterForTesting(AutoSaveThreadStarter starter)
{
    ThreadStarter() = std::move(starter);
}
