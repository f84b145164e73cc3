/*
 * Probes the candidate folders in the order GetSteamGameFolders lists them and takes the first
 * that exists, looking at the disk again on each call. The two genetics lookups end in a path that
 * is returned without a check, so callers get a folder name that may not exist; the Docking
 * Station lookup returns an empty string instead.
 */
#include "app/GeneticsFolders.h"

#include <filesystem>
#include <vector>

#include <wx/stdpaths.h>

#include "connection/C1C2InstallationFolders.h"
#include "utils/SteamFolders.h"

namespace fs = std::filesystem;

namespace
{

fs::path DockingStationBelow(const fs::path& steamGames)
{
    return steamGames / "Creatures Docking Station" / "Docking Station";
}

fs::path AlbianYearsGeneticsBelow(const fs::path& steamGames, int game)
{
    return GetAlbianYearsGameFolder(steamGames, game) / "Genetics";
}

bool IsFolder(const fs::path& path)
{
    // With the error_code overload, a missing or unreadable path counts as false instead of
    // throwing.
    std::error_code error;
    return fs::is_directory(path, error);
}

} // namespace

std::string GetDefaultC3GeneticsFolder()
{
    for (const fs::path& games : GetSteamGameFolders())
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
    // A registered folder that is gone from the disk is passed over, so the Steam folders still
    // get their turn.
    if (!registered.empty() && IsFolder(registered))
        return registered;
    for (const fs::path& games : GetSteamGameFolders())
    {
        if (const fs::path genetics = AlbianYearsGeneticsBelow(games, game); IsFolder(genetics))
            return genetics.string();
    }
    // Where the game would be on this system; the Windows folder only where there is no other.
    const std::vector<fs::path> linuxFolders = GetLinuxSteamGameFolders();
    // front() needs at least one entry in whichever list is used.
    const fs::path fallback = linuxFolders.empty() ? GetSteamGameFolders().front() : linuxFolders.front();
    return AlbianYearsGeneticsBelow(fallback, game).string();
}

std::string GetDefaultDockingStationFolder()
{
    for (const fs::path& games : GetSteamGameFolders())
    {
        const fs::path folder = DockingStationBelow(games);
        std::error_code error;
        // The file decides, not the folder: a Docking Station folder without it is skipped.
        if (fs::exists(folder / "machine.cfg", error))
            return folder.string();
    }
    return {};
}
