/*
 * Finds data files in the user's folder first and beside the executable second, and builds the
 * paths of the other per-user files and folders. The cleanup walks the user's "data" folder, takes
 * a digest of each regular file it can open, and deletes those matching a known stale digest or
 * their shipped counterpart. Identity by device and inode is compared along the way, so that
 * neither the shipped file itself nor a replaced file is taken for the user's old copy. Folders
 * left empty go last.
 */
#include "utils/DataDirectoryManager.h"

#include <cstdlib>
#include <filesystem>
#include <unordered_map>
#include <unordered_set>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "utils/BuildSettings.h"
#include "utils/Log.h"
#include "utils/Sha256.h"

namespace fs = std::filesystem;

namespace
{

bool IsRegularFile(const fs::path& path)
{
    // The error_code form answers false for a missing or unreachable path instead of throwing. It
    // follows links, so a link to a regular file counts.
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::string HomeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    // sysconf answers -1 when there is no fixed limit, hence the fallback size.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::string buffer(size > 0 ? static_cast<std::size_t>(size) : 16384, '\0');
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry also gives 0, but with found null, so both are tested. pw_dir points
    // into buffer; the returned string is a copy that outlives it.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return {};
}

const char* GenerationFolder(int versionNumber)
{
    return versionNumber == 1 ? "C1" : versionNumber == 2 ? "C2" : "C3";
}

bool IsHidden(const fs::path& path)
{
    const std::string name = path.filename().string();
    return !name.empty() && name.front() == '.';
}

// A file of the user's data folder, opened without following a link, with what it is.
struct OpenedDataFile
{
    int descriptor = -1;
    struct stat info
    {
    };
};

OpenedDataFile OpenRegularFile(const fs::path& path)
{
    OpenedDataFile file;
    // O_NONBLOCK keeps the open from waiting on a FIFO without a writer. The type is then read
    // from the descriptor, so it belongs to what was opened, whatever happens to the name. The
    // caller closes a descriptor that is not -1.
    file.descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file.descriptor >= 0 && (::fstat(file.descriptor, &file.info) != 0 || !S_ISREG(file.info.st_mode)))
    {
        ::close(file.descriptor);
        file.descriptor = -1;
    }
    return file;
}

bool SameFile(const struct stat& a, const struct stat& b)
{
    // Inode numbers are unique only within one device, so both must agree.
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Bottom-up: a folder goes when nothing is left in it, hidden entries counted.
void RemoveEmptyFolders(const fs::path& folder)
{
    std::error_code error;
    // Subfolders are collected first, so no folder is removed while its parent is still being
    // listed.
    std::vector<fs::path> subfolders;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    {
        // symlink_status does not follow links, so a linked folder is never entered. A hidden
        // folder is not entered either, and its presence keeps the parent.
        if (!IsHidden(it->path()) && it->symlink_status(error).type() == fs::file_type::directory)
            subfolders.push_back(it->path());
    }
    for (const fs::path& subfolder : subfolders)
        RemoveEmptyFolders(subfolder);
    ::rmdir(folder.c_str()); // fails, as intended, when the folder still holds anything
}

} // namespace

std::string FindUserDataFolder()
{
    fs::path base;
    // A relative XDG_DATA_HOME is ignored, as if it were unset.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/')
        base = dataHome;
    else if (const std::string home = HomeFolder(); !home.empty())
        base = fs::path(home) / ".local" / "share";
    else
        return {};
    return (base / std::string(ProductName)).string();
}

std::string FindExecutableFolder()
{
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : executable.parent_path().string();
}

DataDirectoryManager& DataDirectoryManager::Instance()
{
    // The language builds a local static once, even when several threads make the first call.
    static DataDirectoryManager instance;
    return instance;
}

DataDirectoryManager::DataDirectoryManager()
    : DataDirectoryManager(FindUserDataFolder(), FindExecutableFolder())
{
}

DataDirectoryManager::DataDirectoryManager(std::string userDataFolder, std::string executableFolder,
                                           std::vector<std::string> staleDigests)
    : executableFolder(std::move(executableFolder)), userDataFolder(std::move(userDataFolder)),
      staleDigests(std::move(staleDigests)), removeFile(::unlink)
{
}

void DataDirectoryManager::SetFoldersForTesting(std::string userDataFolder, std::string executableFolder)
{
    this->userDataFolder = std::move(userDataFolder);
    this->executableFolder = std::move(executableFolder);
}

std::vector<std::string> DataDirectoryManager::DefaultStaleDigests()
{
    return {StaleShippedDataDigests.begin(), StaleShippedDataDigests.end()};
}

std::string BuildDataFilePath(const std::string& relativePath, const std::string& baseFolder)
{
    const fs::path relative(relativePath);
    // Appending a root part with /= would discard the base, so absolute paths stop here.
    if (relativePath.empty() || relative.has_root_path())
        return {};
    fs::path result = fs::path(baseFolder) / "data";
    for (const fs::path& part : relative)
    {
        // Refused even where the path would stay inside: "a/../b" gives an empty text as well.
        if (part == "..")
            return {};
        result /= part;
    }
    return result.string();
}

std::string DataDirectoryManager::FindDataFile(const std::string& relativePath) const
{
    if (!userDataFolder.empty())
    {
        const std::string userPath = BuildDataFilePath(relativePath, userDataFolder);
        // The refusal depends on the relative path alone, so the shipped folder would give the
        // same answer.
        if (userPath.empty())
            return {};
        if (IsRegularFile(userPath))
            return userPath;
    }
    if (!executableFolder.empty())
    {
        const std::string shippedPath = BuildDataFilePath(relativePath, executableFolder);
        if (!shippedPath.empty() && IsRegularFile(shippedPath))
            return shippedPath;
    }
    // Nothing was found: the answer is where the user's copy would be, so a path that is not empty
    // does not prove that the file exists.
    return userDataFolder.empty() ? std::string() : BuildDataFilePath(relativePath, userDataFolder);
}

std::string DataDirectoryManager::FindVersionDataFile(const std::string& fileName, int versionNumber) const
{
    // Leading folders are dropped, so "x/y.txt" looks for "y.txt", while "x/" leaves an empty name
    // and is refused.
    const fs::path name = fs::path(fileName).filename();
    if (name.empty() || name == "." || name == "..")
        return {};
    const char* generation = GenerationFolder(versionNumber);
    const fs::path userPath = fs::path(userDataFolder) / "data" / generation / name;
    // With no user folder, userPath is relative and would be looked up in the current folder, so
    // it is not tried.
    if (!userDataFolder.empty() && IsRegularFile(userPath))
        return userPath.string();
    if (!executableFolder.empty())
    {
        const fs::path shippedPath = fs::path(executableFolder) / "data" / generation / name;
        if (IsRegularFile(shippedPath))
            return shippedPath.string();
    }
    return userPath.string();
}

std::string DataDirectoryManager::GetShippedDataPath(const std::string& relativePath) const
{
    // An empty base would turn the lookup into one relative to the current folder.
    if (executableFolder.empty())
        return {};
    const std::string path = BuildDataFilePath(relativePath, executableFolder);
    return !path.empty() && IsRegularFile(path) ? path : std::string();
}

std::string DataDirectoryManager::GetPreferencesPath() const
{
    return (fs::path(userDataFolder) / "preferences.ini").string();
}

std::string DataDirectoryManager::GetRecoveryFolder() const
{
    return (fs::path(userDataFolder) / "Recovery").string();
}

std::string DataDirectoryManager::GetCrashReportsFolder() const
{
    return (fs::path(userDataFolder) / "Crash Reports").string();
}

void DataDirectoryManager::CleanupShippedFilesOnce()
{
    if (cleanupDone)
        return;
    // Set before the work, so a cleanup that ends early is not repeated by a later call.
    cleanupDone = true;
    CleanupShippedFiles();
}

void DataDirectoryManager::CleanupShippedFiles() const
{
    if (userDataFolder.empty())
        return;
    const fs::path dataFolder = fs::path(userDataFolder) / "data";
    std::error_code error;
    // A linked "data" folder may be the shipped folder itself: leave it alone.
    if (fs::symlink_status(dataFolder, error).type() != fs::file_type::directory)
        return;

    const std::unordered_set<std::string> stale(staleDigests.begin(), staleDigests.end());
    // Digests by shipped path, worked out only when a comparison needs them. A failed one is kept
    // as an empty text and not tried again.
    std::unordered_map<std::string, std::string> shippedDigests;

    // The list is complete before anything is deleted, so removals cannot disturb the walk.
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(dataFolder, error), end; !error && it != end;
         it.increment(error))
    {
        if (IsHidden(it->path()))
        {
            // Keeps the walk out of a hidden folder; skipping the entry alone would still visit
            // its contents.
            it.disable_recursion_pending();
            continue;
        }
        if (it->symlink_status(error).type() == fs::file_type::regular)
            files.push_back(it->path());
    }

    for (const fs::path& file : files)
    {
        OpenedDataFile opened = OpenRegularFile(file);
        if (opened.descriptor < 0)
            continue;
        const std::string digest = Sha256HexOfDescriptor(opened.descriptor);
        ::close(opened.descriptor);
        // Without a digest nothing shows that the file is unchanged, so it stays.
        if (digest.empty())
            continue;

        // The part below "data" is the key to the counterpart: "C3/x.txt" in the user's folder is
        // compared with "data/C3/x.txt" beside the executable.
        const std::string shipped = GetShippedDataPath(file.lexically_relative(dataFolder).string());
        struct stat shippedInfo
        {
        };
        const bool hasShipped = !shipped.empty() && ::stat(shipped.c_str(), &shippedInfo) == 0;
        if (hasShipped && SameFile(shippedInfo, opened.info))
            continue; // the user's folder reaches the shipped file itself

        // A stale digest is enough by itself, even when no file of that name is shipped now.
        bool unchanged = stale.contains(digest);
        if (!unchanged && hasShipped)
        {
            auto cached = shippedDigests.find(shipped);
            if (cached == shippedDigests.end())
                cached = shippedDigests.emplace(shipped, Sha256HexOfFile(shipped)).first;
            // The test for an empty digest keeps an unreadable shipped file from ever counting as
            // a match.
            unchanged = !cached->second.empty() && cached->second == digest;
        }
        if (!unchanged)
            continue;

        // Only the file that was checked goes, not one put in its place meanwhile.
        struct stat current
        {
        };
        // The order matters: removeFile is reached only once the name still leads to the same
        // inode. lstat describes a link itself, so a link put there differs. A failure is logged
        // and the loop goes on.
        if (::lstat(file.c_str(), &current) != 0 || !SameFile(current, opened.info) ||
            removeFile(file.c_str()) != 0)
            LogUserWarning("Could not remove stale data file: " + file.string());
    }

    // This can remove "data" itself when nothing is left in it.
    RemoveEmptyFolders(dataFolder);
}
