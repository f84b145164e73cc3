/*
 * Redirects the shared DataDirectoryManager to folders below a temporary one and puts the earlier
 * folders back at the end of the scope. Scopes must nest, since each restores what it found.
 */
#pragma once

#include <filesystem>
#include <string>

#include "support/TempFolder.h"
#include "utils/DataDirectoryManager.h"

// Points the user's and the program's data folders into a test folder for one scope.
class DataFolders
{
public:
    // The earlier folders are read in the initializer list, before the body replaces them.
    DataFolders()
        : previousUser(DataDirectoryManager::Instance().GetUserDataFolder()),
          previousExecutable(DataDirectoryManager::Instance().GetExecutableFolder())
    {
        DataDirectoryManager::Instance().SetFoldersForTesting((root.Path() / "user").string(),
                                                              (root.Path() / "program").string());
    }
    // Runs before root is destroyed, so the manager has left the test folder by then.
    ~DataFolders()
    {
        DataDirectoryManager::Instance().SetFoldersForTesting(previousUser, previousExecutable);
    }
    // A copy would restore the folders a second time.
    DataFolders(const DataFolders&) = delete;
    DataFolders& operator=(const DataFolders&) = delete;

    // Writes a file into "user" or "program" /data/<generation>/ and returns its path.
    std::filesystem::path Place(const std::string& side, const std::string& generation,
                                const std::string& name, const ByteVector& bytes = ByteVector{1}) const
    {
        const std::filesystem::path path = root.Path() / side / "data" / generation / name;
        std::filesystem::create_directories(path.parent_path());
        WriteFileBytes(path, bytes);
        return path;
    }
    // Only builds the path; unlike Place, it creates nothing.
    std::filesystem::path User(const std::string& generation, const std::string& name) const
    {
        return root.Path() / "user" / "data" / generation / name;
    }

private:
    TempFolder root;
    std::string previousUser;
    std::string previousExecutable;
};
