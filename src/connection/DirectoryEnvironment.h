#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "connection/EngineConfig.h"

// One installation of the later engine as the folder queries see it: its machine.cfg and
// user.cfg, and the file-system and registry tests its decisions make, held as callables so that
// every decision can be tested without a disk. Built afresh for each query.
namespace CreatureConnection::detail
{

struct DirectoryEnvironment
{
    // The folder that holds machine.cfg, without a trailing separator.
    std::string installDirectory;
    char separator = '/';
    EngineConfig machineConfig;
    // Absent when user.cfg exists but is malformed; a missing one is an empty one.
    std::optional<EngineConfig> userConfig = EngineConfig{};
    // The Windows engine may keep the player's data under Documents.
    bool windowsEngine = false;
    std::string documentsDirectory;
    std::function<bool(const std::string& folder, bool countStartup)> hasSubdirectories;
    std::function<bool(const std::string& folder)> isDirectoryWritable;
    std::function<bool(const std::string& path)> pathExists;
    std::function<bool(const std::string& path)> isDirectory;
    std::function<std::optional<std::string>(const std::string& gameKey, const std::string& valueName)>
        readRegistryValue;
    // The Wine prefix the install lies in, where its drive paths point; empty outside one.
    std::string winePrefix;
    // The name of the folder's entry that equals the name ignoring case, else the name itself.
    std::function<std::string(const std::string& folder, const std::string& name)> findNameIgnoringCase;
};

} // namespace CreatureConnection::detail

namespace CreatureConnection
{

// Where the player's data of an installation lives, and why.
struct PlayerDataLayout
{
    bool useDocuments = false;
    // Documents/Creatures/<Game Name>/ when useDocuments is set, else empty.
    std::string documentsGameDirectory;
    std::string reason;

    bool operator==(const PlayerDataLayout&) const = default;
};

// The environment of the installation whose machine.cfg is at the path (the running engine's for
// an empty path); false when there is no such file or it is malformed.
bool BuildDirectoryEnvironment(const std::string& machineCfgPath, detail::DirectoryEnvironment& environment);

// A path from machine.cfg made absolute against the install folder and normalised, without
// touching the disk.
std::string ResolvePath(const detail::DirectoryEnvironment& environment, const std::string& path);

// The value, or empty when the key is absent.
std::string LookupConfigValue(const EngineConfig& config, const std::string& key);

// Absent only when user.cfg is malformed.
std::optional<PlayerDataLayout> DeterminePlayerDataLayout(const detail::DirectoryEnvironment& environment);
// The same answer, kept for one second per install folder.
std::optional<PlayerDataLayout> GetPlayerDataLayout(const detail::DirectoryEnvironment& environment);
// The clock of that cache in nanoseconds; null brings the steady clock back (tests).
void SetPlayerDataClockForTesting(std::function<std::int64_t()> clock);

// 0 not recognised, 1 the Docking Station family, 2 Sea-Monkeys, 3 the Creatures Adventures family.
int DetectEngineDialect(const detail::DirectoryEnvironment& environment);

// The Wine prefix that an absolute folder lies in (the folder above its "drive_c"); empty when
// it lies in none.
std::string FindWinePrefixOfFolder(const std::string& folder);
// The standard tests behind the environment's callables.
std::string FindNameIgnoringCase(const std::string& folder, const std::string& name);
bool HasSubdirectory(const std::string& folder, bool countStartup);
bool IsDirectoryWritable(const std::string& folder);
// The user's Documents folder: XDG_DOCUMENTS_DIR of user-dirs.dirs, else HOME/Documents.
std::string GetDocumentsDirectory();
// A text value under the current user's "Software\Gameware Development\" + game key.
std::optional<std::string> ReadGamewareRegistryValue(const std::string& gameKey,
                                                     const std::string& valueName);

} // namespace CreatureConnection
