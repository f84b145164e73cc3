/*
 * Puts together the places where Steam's games may stand, from environment variables and the Wine
 * prefix; whether a folder exists is not checked here, so callers get candidates in a fixed order.
 */
#include "utils/SteamFolders.h"

#include <cstdlib>

#include "utils/WineRegistry.h"

namespace fs = std::filesystem;

namespace
{

fs::path ProgramFilesFolder()
{
    // An unset variable and an empty one both lead to the fixed path.
    const char* folder = std::getenv("ProgramFiles(x86)");
    return folder && *folder ? fs::path(folder) : fs::path("C:\\Program Files (x86)");
}

fs::path SteamGamesBelowDriveC(const fs::path& prefix)
{
    return prefix / "drive_c" / "Program Files (x86)" / "Steam" / "steamapps" / "common";
}

} // namespace

std::vector<fs::path> GetLinuxSteamGameFolders()
{
    std::vector<fs::path> folders;
    if (const char* home = std::getenv("HOME"); home && *home)
    {
        const fs::path base(home);
        folders.push_back(base / ".local" / "share" / "Steam" / "steamapps" / "common");
        folders.push_back(base / ".steam" / "steam" / "steamapps" / "common");
        folders.push_back(base / ".var" / "app" / "com.valvesoftware.Steam" / ".local" / "share" / "Steam" /
                          "steamapps" / "common");
        folders.push_back(SteamGamesBelowDriveC(base / ".wine"));
    }
    // Runs without HOME too. The prefix may be the ".wine" folder added above, so its path is
    // compared with those listed and goes in once; the comparison is by spelling, not by what the
    // paths lead to on disk.
    if (const fs::path prefix = FindWinePrefix(); !prefix.empty())
    {
        const fs::path games = SteamGamesBelowDriveC(prefix);
        bool known = false;
        for (const fs::path& folder : folders)
            known = known || folder == games;
        if (!known)
            folders.push_back(games);
    }
    return folders;
}

std::vector<fs::path> GetSteamGameFolders()
{
    std::vector<fs::path> folders = {ProgramFilesFolder() / "Steam" / "steamapps" / "common"};
    const std::vector<fs::path> linuxFolders = GetLinuxSteamGameFolders();
    folders.insert(folders.end(), linuxFolders.begin(), linuxFolders.end());
    return folders;
}

fs::path GetAlbianYearsGameFolder(const fs::path& steamGames, int game)
{
    // Every number but 1 gives the folder of Creatures 2.
    return steamGames / "Creatures The Albian Years" / (game == 1 ? "Creatures 1" : "Creatures 2");
}
