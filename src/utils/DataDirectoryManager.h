#pragma once

#include <string>

class GameVersion;

// Where the program's data files are: the user's own copies in "data" inside the per-user data
// folder ($XDG_DATA_HOME/Brannock, or ~/.local/share/Brannock) win over the shipped ones in
// "data" beside the executable. Both folders are fixed when the object is made (before any
// worker thread asks), so lookups need no lock.
class DataDirectoryManager
{
public:
    static DataDirectoryManager& Instance();

    const std::string& GetUserDataFolder() const { return userDataFolder; }
    const std::string& GetExecutableFolder() const { return executableFolder; }

    // The file of that name in the generation's folder ("C1", "C2", or "C3" also without a
    // version): the user's copy when it exists, else the shipped one when it exists, else where
    // the user's copy would go. Folder parts of the name are not used; nothing is created.
    std::string FindVersionDataFile(const std::string& fileName, const GameVersion* version) const;

    // Points both folders elsewhere (tests); not for use while other threads look files up.
    void SetFoldersForTesting(std::string userData, std::string executable);

private:
    DataDirectoryManager();

    std::string userDataFolder;
    std::string executableFolder;
};
