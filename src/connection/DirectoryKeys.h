#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "connection/DirectoryEnvironment.h"

// The folders that machine.cfg names by directory key ("Genetics Directory", ...), for the main
// game and each auxiliary game of an installation, and the queries the rest of the program uses.
// Every query takes a machine.cfg path (empty: the running engine's) and answers empty when the
// folder cannot be known.
namespace CreatureConnection
{

enum class DirectoryLocation
{
    // Always the install's folder.
    InstallOnly = 0,
    // Under Documents when the player's data lives there, and then without auxiliary entries.
    PlayerData = 1,
    // The install's folders, with a per-user copy under Documents when the player's data lives there.
    PerUserCopy = 2,
};

struct DirectoryKeyInfo
{
    const char* key;
    const char* defaultFolder;
    DirectoryLocation location;
    // An auxiliary game's folder may come from that game's registry key.
    bool registryFallback;
};

// Entry 0 for the main game, entry n for auxiliary game n.
struct DirectoryResolution
{
    std::vector<std::string> configured;
    std::vector<std::string> installPaths;
    std::vector<std::string> effectivePaths;
};

const DirectoryKeyInfo* LookupDirectoryKey(const std::string& key);
// "Auxiliary <n> <key>" gives n and the key; any other key gives 0 and itself.
std::pair<int, std::string> SplitAuxiliaryKey(const std::string& key);
// The name of the last folder of a path that ends with a separator; none with fewer than two.
std::optional<std::string> LastFolderName(const std::string& path, char separator);
int GetMainAuxiliaryIndex(const detail::DirectoryEnvironment& environment);
std::optional<DirectoryResolution> ResolveDirectoryKey(const detail::DirectoryEnvironment& environment,
                                                       const PlayerDataLayout& layout,
                                                       const std::string& key);
std::string BuildWorldDirectory(const detail::DirectoryEnvironment& environment,
                                const PlayerDataLayout& layout, const std::string& key,
                                const std::string& worldName);

std::string GetConfiguredDirectory(const std::string& key, const std::string& machineCfgPath);
std::vector<std::string> GetGameDirectories(const std::string& key, const std::string& machineCfgPath);
std::string GetGameDirectory(const std::string& key, const std::string& machineCfgPath);
// Where to look for a file of the key: the game's own folder, the world's, the install's, every
// auxiliary game's; each folder once.
std::vector<std::string> ListGameDirectories(const std::string& key, const std::string& worldName,
                                             const std::string& machineCfgPath);
std::string GetWorldDirectory(const std::string& key, const std::string& worldName,
                              const std::string& machineCfgPath);

} // namespace CreatureConnection
