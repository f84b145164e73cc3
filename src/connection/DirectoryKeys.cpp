/*
 * Turns a directory key and a machine.cfg path into folder paths. The public queries share one
 * route: the key is split into an auxiliary number and a base key, the environment and, where
 * needed, the player-data layout are built, and ResolveDirectoryKey lists the folders of the main
 * game and its auxiliary games. The query then picks an entry by the key's number or, for a plain
 * key, by the "Main Auxiliary" setting. World folders are put together from two such lists, that
 * of the key and that of the worlds. Nothing is kept here between calls except the constant key
 * table.
 */
#include "connection/DirectoryKeys.h"

#include <algorithm>
#include <array>

namespace CreatureConnection
{

namespace
{

using Location = DirectoryLocation;

// Keys are matched exactly, case included. The empty folder of "Main Directory" makes its default
// the main folder itself, since defaults are appended to that folder.
constexpr std::array<DirectoryKeyInfo, 16> DirectoryKeys{{
    {"Main Directory", "", Location::PerUserCopy, false},
    {"Sounds Directory", "Sounds", Location::PerUserCopy, true},
    {"Images Directory", "Images", Location::PerUserCopy, true},
    {"Genetics Directory", "Genetics", Location::PerUserCopy, true},
    {"Body Data Directory", "Body Data", Location::PerUserCopy, true},
    {"Overlay Data Directory", "Overlay Data", Location::PerUserCopy, true},
    {"Backgrounds Directory", "Backgrounds", Location::PerUserCopy, true},
    {"Catalogue Directory", "Catalogue", Location::PerUserCopy, true},
    {"Bootstrap Directory", "Bootstrap", Location::InstallOnly, true},
    {"Worlds Directory", "My Worlds", Location::PlayerData, false},
    {"Exported Creatures Directory", "My Creatures", Location::PlayerData, true},
    {"Resource Files Directory", "My Agents", Location::PerUserCopy, true},
    {"Journal Directory", "Journal", Location::PlayerData, false},
    {"Creature Database Directory", "Creature Galleries", Location::PlayerData, false},
    {"Users Directory", "Users", Location::PlayerData, false},
    {"Shaders Directory", "Shaders", Location::PerUserCopy, false},
}};

bool EndsWithSeparator(const std::string& path)
{
    return !path.empty() && (path.back() == '/' || path.back() == '\\');
}

// A path that already ends in either slash is left alone, so a value written with a backslash gets
// no second separator.
std::string WithSeparator(std::string path, char separator)
{
    if (!EndsWithSeparator(path))
        path += separator;
    return path;
}

struct DirectoryQuery
{
    // Holds every entry of the base key; index picks the one that the key asked for.
    DirectoryResolution resolution;
    int index = 0;
    // False when the key itself carried an auxiliary number.
    bool plain = true;
};

// Shared first half of the single-key queries. wantEffective says whether the caller will read
// effectivePaths; without it a per-user-copy key skips the layout, so a malformed user.cfg cannot
// fail a query that needs only install paths.
std::optional<DirectoryQuery> ResolveDirectoryQuery(const std::string& key, const std::string& machineCfgPath,
                                                    bool wantEffective)
{
    const auto [number, base] = SplitAuxiliaryKey(key);
    const DirectoryKeyInfo* info = LookupDirectoryKey(base);
    if (!info)
        return std::nullopt;
    detail::DirectoryEnvironment environment;
    if (!BuildDirectoryEnvironment(machineCfgPath, environment))
        return std::nullopt;
    // The default layout has useDocuments unset, so a key that skips the lookup below resolves to
    // install folders alone.
    PlayerDataLayout layout;
    if (info->location == Location::PlayerData || (info->location == Location::PerUserCopy && wantEffective))
    {
        const std::optional<PlayerDataLayout> found = GetPlayerDataLayout(environment);
        if (!found)
            return std::nullopt;
        layout = *found;
    }
    DirectoryQuery query;
    // "Genetics Directory" takes its index from "Main Auxiliary", while "Auxiliary 2 Genetics
    // Directory" takes 2 whatever that setting says.
    query.plain = number == 0;
    query.index = query.plain ? GetMainAuxiliaryIndex(environment) : number;
    if (query.index < 0)
        return std::nullopt;
    std::optional<DirectoryResolution> resolution = ResolveDirectoryKey(environment, layout, base);
    if (!resolution)
        return std::nullopt;
    query.resolution = std::move(*resolution);
    return query;
}

// The index comes from a key or from machine.cfg and may lie past the last game found; that gives
// an empty string.
std::string EntryAt(const std::vector<std::string>& list, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)]
                                                                       : std::string();
}

// The environment and the player-data layout, both of which the world folders need.
bool BuildWithLayout(const std::string& machineCfgPath, detail::DirectoryEnvironment& environment,
                     PlayerDataLayout& layout)
{
    if (!BuildDirectoryEnvironment(machineCfgPath, environment))
        return false;
    const std::optional<PlayerDataLayout> found = GetPlayerDataLayout(environment);
    if (!found)
        return false;
    layout = *found;
    return true;
}

} // namespace

// The pointer refers to the constant table, so it stays valid and must not be freed.
const DirectoryKeyInfo* LookupDirectoryKey(const std::string& key)
{
    for (const DirectoryKeyInfo& info : DirectoryKeys)
    {
        if (key == info.key)
            return &info;
    }
    return nullptr;
}

// "Auxiliary 2 Genetics Directory" gives 2 and "Genetics Directory". Number 0 is reserved for
// plain keys, so "Auxiliary 0 Genetics Directory" comes back whole and then matches no table
// entry.
std::pair<int, std::string> SplitAuxiliaryKey(const std::string& key)
{
    constexpr std::string_view Prefix = "Auxiliary ";
    if (key.rfind(Prefix, 0) != 0)
        return {0, key};
    std::size_t end = Prefix.size();
    while (end < key.size() && key[end] >= '0' && key[end] <= '9')
        ++end;
    const std::size_t digits = end - Prefix.size();
    // At most six digits keeps the value within int, so std::stoi cannot throw for range; the
    // digits must be followed by a space.
    if (digits == 0 || digits > 6 || end >= key.size() || key[end] != ' ')
        return {0, key};
    const int number = std::stoi(key.substr(Prefix.size(), digits));
    if (number == 0)
        return {0, key};
    return {number, key.substr(end + 1)};
}

// With '/' as separator "/a/b/" gives "b", while "b/" gives nothing because no separator precedes
// the name. A backslash counts as a separator only when the given one is not '/'.
std::optional<std::string> LastFolderName(const std::string& path, char separator)
{
    const char* separators = separator == '/' ? "/" : "/\\";
    const std::size_t last = path.find_last_of(separators);
    // Position 0 is refused too, as last - 1 would wrap around below.
    if (last == std::string::npos || last == 0)
        return std::nullopt;
    const std::size_t before = path.find_last_of(separators, last - 1);
    if (before == std::string::npos)
        return std::nullopt;
    return path.substr(before + 1, last - before - 1);
}

// Without the setting the index is 0, the main game. The value is not checked here, so callers
// must reject a negative or too large one.
int GetMainAuxiliaryIndex(const detail::DirectoryEnvironment& environment)
{
    return ReadConfigInteger(environment.machineConfig, "Main Auxiliary");
}

// Builds three lists that grow together, so an index valid for one is valid for all. A returned
// result has at least entry 0, because every exit from the loop requires n to be 1 or more.
// Without a "Main Directory" value nothing can be resolved.
std::optional<DirectoryResolution> ResolveDirectoryKey(const detail::DirectoryEnvironment& environment,
                                                       const PlayerDataLayout& layout, const std::string& key)
{
    const DirectoryKeyInfo* info = LookupDirectoryKey(key);
    if (!info)
        return std::nullopt;
    const EngineConfig& config = environment.machineConfig;
    const char separator = environment.separator;
    std::string main = LookupConfigValue(config, "Main Directory");
    if (main.empty())
        return std::nullopt;
    main = WithSeparator(main, separator);

    // Outside "Docking Station" the users' folder is the main folder, with no auxiliary entries.
    // The recursive call asks for another key, so it goes only one level deep.
    if (key == "Users Directory" && LookupConfigValue(config, "Game Name") != "Docking Station")
    {
        const std::optional<DirectoryResolution> mainFolders =
            ResolveDirectoryKey(environment, layout, "Main Directory");
        if (!mainFolders)
            return std::nullopt;
        return DirectoryResolution{{mainFolders->configured.front()},
                                   {mainFolders->installPaths.front()},
                                   {mainFolders->effectivePaths.front()}};
    }

    DirectoryResolution resolution;
    for (int n = 0;; ++n)
    {
        std::string value;
        if (info->location == Location::PlayerData && layout.useDocuments)
        {
            // Player data under Documents is one folder shared by all games, so the list ends
            // after entry 0.
            if (n >= 1)
                break;
            value = layout.documentsGameDirectory + info->defaultFolder;
        }
        else
        {
            // Entry 0 reads "Genetics Directory", entry 1 "Auxiliary 1 Genetics Directory", and so
            // on.
            const std::string configKey = n == 0 ? key : "Auxiliary " + std::to_string(n) + " " + key;
            value = LookupConfigValue(config, configKey);
            if (value.empty() && n >= 1 && environment.windowsEngine && info->registryFallback &&
                environment.readRegistryValue)
            {
                std::string gameName;
                // Every name from 1 to n must be present. With names 1 and 3 but no 2, entry 3
                // ends with an empty name and the registry is not asked.
                for (int k = 1; k <= n; ++k)
                {
                    gameName = LookupConfigValue(config, "Win32 Auxiliary Game Name " + std::to_string(k));
                    if (gameName.empty())
                        break;
                }
                if (!gameName.empty())
                    value = environment.readRegistryValue(gameName, key).value_or(std::string());
            }
            // Only the main game has a default: main "/games/ds/" gives "/games/ds/Genetics". An
            // auxiliary game without a value ends the list.
            if (value.empty())
            {
                if (n >= 1)
                    break;
                value = main + info->defaultFolder;
            }
        }
        value = WithSeparator(value, separator);
        const std::string installPath = ResolvePath(environment, value);
        // The first auxiliary folder that does not exist ends the list, so higher numbers are not
        // looked at. Entry 0 is kept even when its folder is missing.
        if (n >= 1 && !environment.pathExists(installPath))
            break;
        // "Genetics/" becomes "./Genetics/", so that LastFolderName can later find "Genetics" when
        // a world folder is built.
        if (key != "Main Directory" && !LastFolderName(value, separator))
            value = std::string(".") + separator + value;
        std::string effective = value;
        // The per-user copy does not depend on n: every entry gets the same effective path, while
        // installPaths still tells the games apart.
        if (info->location == Location::PerUserCopy && layout.useDocuments)
            effective = layout.documentsGameDirectory + info->defaultFolder + separator;
        resolution.configured.push_back(value);
        resolution.installPaths.push_back(installPath);
        resolution.effectivePaths.push_back(ResolvePath(environment, effective));
    }
    return resolution;
}

// Joins the worlds folder, the world's name and the last folder name of the key: "/g/My Worlds/",
// "Foo" and "/g/Genetics/" give "/g/My Worlds/Foo/Genetics/". A name with a slash, backslash,
// colon or null character is refused; the explicit length 4 keeps the null in the searched set.
std::string BuildWorldDirectory(const detail::DirectoryEnvironment& environment,
                                const PlayerDataLayout& layout, const std::string& key,
                                const std::string& worldName)
{
    // The name comes from the running game: only a plain name may become part of a path.
    if (worldName.empty() || worldName == "." || worldName == ".." ||
        worldName.find_first_of(std::string_view("/\\:\0", 4)) != std::string::npos)
        return {};
    const int index = GetMainAuxiliaryIndex(environment);
    const std::optional<DirectoryResolution> folders = ResolveDirectoryKey(environment, layout, key);
    const std::optional<DirectoryResolution> worlds =
        ResolveDirectoryKey(environment, layout, "Worlds Directory");
    // The two lists can differ in length, so the index is checked against both.
    if (!folders || !worlds || index < 0 || static_cast<std::size_t>(index) >= folders->configured.size() ||
        static_cast<std::size_t>(index) >= worlds->configured.size())
        return {};
    const std::optional<std::string> folder =
        LastFolderName(folders->configured[static_cast<std::size_t>(index)], environment.separator);
    if (!folder)
        return {};
    const char separator = environment.separator;
    return ResolvePath(environment, worlds->configured[static_cast<std::size_t>(index)] + worldName +
                                        separator + *folder + separator);
}

// Known directory keys go through the full resolution, with defaults. Another key is answered only
// if machine.cfg contains it, its value being read as a path.
std::string GetConfiguredDirectory(const std::string& key, const std::string& machineCfgPath)
{
    if (LookupDirectoryKey(SplitAuxiliaryKey(key).second))
    {
        const std::optional<DirectoryQuery> query = ResolveDirectoryQuery(key, machineCfgPath, false);
        return query ? EntryAt(query->resolution.installPaths, query->index) : std::string();
    }
    detail::DirectoryEnvironment environment;
    if (!BuildDirectoryEnvironment(machineCfgPath, environment) || !environment.machineConfig.contains(key))
        return {};
    return ResolvePath(environment, LookupConfigValue(environment.machineConfig, key));
}

// A numbered key gives an empty list, because the result already covers all games.
std::vector<std::string> GetGameDirectories(const std::string& key, const std::string& machineCfgPath)
{
    const std::optional<DirectoryQuery> query = ResolveDirectoryQuery(key, machineCfgPath, false);
    return query && query->plain ? query->resolution.installPaths : std::vector<std::string>();
}

// Unlike GetConfiguredDirectory, this prefers the per-user copy, so it needs a well-formed
// user.cfg for keys that can have one.
std::string GetGameDirectory(const std::string& key, const std::string& machineCfgPath)
{
    const std::optional<DirectoryQuery> query = ResolveDirectoryQuery(key, machineCfgPath, true);
    return query ? EntryAt(query->resolution.effectivePaths, query->index) : std::string();
}

std::vector<std::string> ListGameDirectories(const std::string& key, const std::string& worldName,
                                             const std::string& machineCfgPath)
{
    if (SplitAuxiliaryKey(key).first != 0 || !LookupDirectoryKey(key))
        return {};
    detail::DirectoryEnvironment environment;
    PlayerDataLayout layout;
    if (!BuildWithLayout(machineCfgPath, environment, layout))
        return {};
    const std::optional<DirectoryResolution> resolution = ResolveDirectoryKey(environment, layout, key);
    const int index = GetMainAuxiliaryIndex(environment);
    if (!resolution || index < 0 || static_cast<std::size_t>(index) >= resolution->installPaths.size())
        return {};
    // The order is the search order. With install paths A and B, index 0, world folder W and no
    // Documents, the list A, W, A, A, B becomes A, W, B.
    std::vector<std::string> folders{resolution->effectivePaths[static_cast<std::size_t>(index)]};
    if (std::string world = BuildWorldDirectory(environment, layout, key, worldName); !world.empty())
        folders.push_back(std::move(world));
    folders.push_back(resolution->installPaths[static_cast<std::size_t>(index)]);
    folders.insert(folders.end(), resolution->installPaths.begin(), resolution->installPaths.end());
    std::vector<std::string> unique;
    for (std::string& folder : folders)
    {
        // Keeps the first occurrence, which sorting the list would not. The comparison is exact,
        // so spellings that differ in case both stay.
        if (std::find(unique.begin(), unique.end(), folder) == unique.end())
            unique.push_back(std::move(folder));
    }
    return unique;
}

// Numbered keys are refused, since the game is chosen by "Main Auxiliary" alone.
std::string GetWorldDirectory(const std::string& key, const std::string& worldName,
                              const std::string& machineCfgPath)
{
    if (SplitAuxiliaryKey(key).first != 0 || !LookupDirectoryKey(key))
        return {};
    detail::DirectoryEnvironment environment;
    PlayerDataLayout layout;
    if (!BuildWithLayout(machineCfgPath, environment, layout))
        return {};
    return BuildWorldDirectory(environment, layout, key, worldName);
}

} // namespace CreatureConnection
