#include "app/GeneticsFolders.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#include <wx/stdpaths.h>

#include "connection/C1C2InstallationFolders.h"

namespace fs = std::filesystem;

namespace
{

fs::path ProgramFilesFolder()
{
    const char* folder = std::getenv("ProgramFiles(x86)");
    return folder && *folder ? fs::path(folder) : fs::path("C:\\Program Files (x86)");
}

// Folders where Linux users have the Steam games.
std::vector<fs::path> LinuxSteamGameFolders()
{
    std::vector<fs::path> folders;
    if (const char* home = std::getenv("HOME"); home && *home)
    {
        const fs::path base(home);
        folders.push_back(base / ".local" / "share" / "Steam" / "steamapps" / "common");
        folders.push_back(base / ".steam" / "steam" / "steamapps" / "common");
        folders.push_back(base / ".var" / "app" / "com.valvesoftware.Steam" / ".local" / "share" / "Steam" /
                          "steamapps" / "common");
        folders.push_back(base / ".wine" / "drive_c" / "Program Files (x86)" / "Steam" / "steamapps" /
                          "common");
    }
    return folders;
}

// Folders that hold the Steam games, the Windows one first.
std::vector<fs::path> SteamGameFolders()
{
    std::vector<fs::path> folders = {ProgramFilesFolder() / "Steam" / "steamapps" / "common"};
    const std::vector<fs::path> linuxFolders = LinuxSteamGameFolders();
    folders.insert(folders.end(), linuxFolders.begin(), linuxFolders.end());
    return folders;
}

fs::path DockingStationBelow(const fs::path& steamGames)
{
    return steamGames / "Creatures Docking Station" / "Docking Station";
}

fs::path AlbianYearsGeneticsBelow(const fs::path& steamGames, int game)
{
    return steamGames / "Creatures The Albian Years" / (game == 1 ? "Creatures 1" : "Creatures 2") /
           "Genetics";
}

bool IsFolder(const fs::path& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

} // namespace

std::string GetDefaultC3GeneticsFolder()
{
    for (const fs::path& games : SteamGameFolders())
    {
        if (const fs::path genetics = DockingStationBelow(games) / "Genetics"; IsFolder(genetics))
            return genetics.string();
    }
    return std::string(wxStandardPaths::Get().GetDocumentsDir().utf8_str());
}

std::string GetDefaultC1C2GeneticsFolder(int game)
{
    if (game != 1 && game != 2)
        return GetDefaultC3GeneticsFolder();
    const std::string registered = CreatureConnection::GetC1C2RegistryDirectory(game, "Genetics Directory");
    if (!registered.empty() && IsFolder(registered))
        return registered;
    for (const fs::path& games : SteamGameFolders())
    {
        if (const fs::path genetics = AlbianYearsGeneticsBelow(games, game); IsFolder(genetics))
            return genetics.string();
    }
    // Where the game would be on this system; the Windows folder only where there is no other.
    const std::vector<fs::path> linuxFolders = LinuxSteamGameFolders();
    const fs::path fallback = linuxFolders.empty() ? SteamGameFolders().front() : linuxFolders.front();
    return AlbianYearsGeneticsBelow(fallback, game).string();
}

std::string GetDefaultDockingStationFolder()
{
    for (const fs::path& games : SteamGameFolders())
    {
        const fs::path folder = DockingStationBelow(games);
        std::error_code error;
        if (fs::exists(folder / "machine.cfg", error))
            return folder.string();
    }
    return {};
}
