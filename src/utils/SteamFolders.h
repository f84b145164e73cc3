#pragma once

#include <filesystem>
#include <vector>

// The "steamapps/common" folders where Linux users have the Steam games: the Steam installs under
// the home folder, then the Steam of the Wine prefixes.
std::vector<std::filesystem::path> GetLinuxSteamGameFolders();

// The same, after the Windows Steam folder under "ProgramFiles(x86)".
std::vector<std::filesystem::path> GetSteamGameFolders();

// The folder of Creatures 1 or 2 in the Steam release of both games.
std::filesystem::path GetAlbianYearsGameFolder(const std::filesystem::path& steamGames, int game);
