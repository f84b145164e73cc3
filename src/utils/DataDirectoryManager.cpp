#include "utils/DataDirectoryManager.h"

#include <cstdlib>
#include <filesystem>

#include "model/GameVersion.h"

namespace fs = std::filesystem;

namespace
{

std::string FindUserDataFolder()
{
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/')
        return (fs::path(dataHome) / "Brannock").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "Brannock").string();
    return {};
}

std::string FindExecutableFolder()
{
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : executable.parent_path().string();
}

bool IsRegularFile(const fs::path& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

} // namespace

DataDirectoryManager::DataDirectoryManager()
    : userDataFolder(FindUserDataFolder()), executableFolder(FindExecutableFolder())
{
}

DataDirectoryManager& DataDirectoryManager::Instance()
{
    static DataDirectoryManager manager;
    return manager;
}

void DataDirectoryManager::SetFoldersForTesting(std::string userData, std::string executable)
{
    userDataFolder = std::move(userData);
    executableFolder = std::move(executable);
}

std::string DataDirectoryManager::FindVersionDataFile(const std::string& fileName,
                                                      const GameVersion* version) const
{
    const int number = version ? version->GetVersionNumber() : 3;
    const char* generation = number == 1 ? "C1" : number == 2 ? "C2" : "C3";
    const fs::path relative = fs::path("data") / generation / fs::path(fileName).filename();
    const fs::path user = userDataFolder.empty() ? relative : fs::path(userDataFolder) / relative;
    if (!userDataFolder.empty() && IsRegularFile(user))
        return user.string();
    if (!executableFolder.empty())
    {
        const fs::path shipped = fs::path(executableFolder) / relative;
        if (IsRegularFile(shipped))
            return shipped.string();
    }
    return user.string();
}
