#pragma once

#include <string>
#include <vector>

// Where the program's own files are. The shipped data files sit in "data" beside the executable;
// the user's copies and edits in "data" inside the per-user folder, and win. Both folders are
// found when the manager is created (on first use, on the GUI thread during start-up) and only
// read afterwards, so worker threads may ask without a lock.
//
// Paths are never refused with an error: an unknown folder gives an empty text or a path built
// from an empty folder. Relative paths that are absolute or climb with ".." give an empty text.
class DataDirectoryManager
{
public:
    static DataDirectoryManager& Instance();

    // A manager of given folders, for tests.
    DataDirectoryManager(std::string userDataFolder, std::string executableFolder,
                         std::vector<std::string> staleDigests = DefaultStaleDigests());
    DataDirectoryManager(const DataDirectoryManager&) = delete;
    DataDirectoryManager& operator=(const DataDirectoryManager&) = delete;

    // Points the manager at other folders; tests only, before any worker thread runs.
    void SetFoldersForTesting(std::string userDataFolder, std::string executableFolder);

    const std::string& GetUserDataFolder() const { return userDataFolder; }
    const std::string& GetExecutableFolder() const { return executableFolder; }

    std::string FindDataFile(const std::string& relativePath) const;
    // fileName is a plain name. Version numbers 1 and 2 are the folders "C1" and "C2"; any other,
    // as for a genome without a game version, the later engine's "C3".
    std::string FindVersionDataFile(const std::string& fileName, int versionNumber) const;
    std::string GetShippedDataPath(const std::string& relativePath) const;

    std::string GetPreferencesPath() const;
    std::string GetRecoveryFolder() const;
    std::string GetCrashReportsFolder() const;

    static std::vector<std::string> DefaultStaleDigests();

    // Deletes, the first time only, the user's data files that are unchanged shipped files.
    void CleanupShippedFilesOnce();

private:
    friend struct DataDirectoryManagerTesting;

    DataDirectoryManager();

    // Deletes the user's data files that are unchanged shipped files, then the folders left empty.
    void CleanupShippedFiles() const;

    std::string executableFolder;
    std::string userDataFolder;
    std::vector<std::string> staleDigests;
    bool cleanupDone = false;
    // How the cleanup deletes a file, as unlink(2) answers; tests put in one that fails.
    int (*removeFile)(const char* path);
};

// B/"data"/R, with the folders of R below "data"; empty when R is absolute or holds "..".
std::string BuildDataFilePath(const std::string& relativePath, const std::string& baseFolder);

// $XDG_DATA_HOME/Brannock, or ~/.local/share/Brannock; empty when neither can be told.
std::string FindUserDataFolder();
// The folder of the running executable, or empty.
std::string FindExecutableFolder();
