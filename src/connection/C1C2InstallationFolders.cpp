/*
 * Gathers the folders where Creatures 1 and 2 may keep their genetics, images and palettes, as
 * labelled candidates in order of preference. The sources are the user's registry keys, the
 * machine's install keys, the folder of a running Creatures 2 and the Steam release. Registry
 * candidates are listed even when their value is missing, with an empty path, so a caller has to
 * skip empty ones; Steam folders are listed only if they exist. The overloads without a process
 * table use a default one.
 */
#include "connection/C1C2InstallationFolders.h"

#include <array>
#include <filesystem>

#include "utils/AsciiText.h"
#include "utils/SteamFolders.h"
#include "utils/SystemRegistry.h"

namespace CreatureConnection
{

namespace
{

struct UserKeys
{
    const char* productKey;
    const char* worldSwitcherKey;
};

// The rows are searched from top to bottom and the first that yields a value wins, so Gameware
// keys go before Cyberlife ones.
constexpr std::array<UserKeys, 4> Creatures1UserKeys{{
    {"Software\\Gameware Development\\Creatures 1",
     "Software\\Gameware Development\\Creatures 1\\World Switcher"},
    {"Software\\Gameware Development\\Creatures",
     "Software\\Gameware Development\\Creatures\\World Switcher"},
    {"Software\\Cyberlife Technology\\Creatures 1",
     "Software\\Cyberlife Technology\\Creatures 1\\World Switcher"},
    {"Software\\Cyberlife Technology\\Creatures",
     "Software\\Cyberlife Technology\\Creatures\\World Switcher"},
}};

// Here the world switcher key lies beside the product key, whereas for Creatures 1 it lies below
// it.
constexpr std::array<UserKeys, 2> Creatures2UserKeys{{
    {"Software\\Gameware Development\\Creatures 2", "Software\\Gameware Development\\World Switcher"},
    {"Software\\Cyberlife Technology\\Creatures 2", "Software\\Cyberlife Technology\\World Switcher"},
}};

constexpr std::array<const char*, 4> Creatures1InstallStems{
    "Gameware Development\\Creatures 1", "Gameware Development\\Creatures",
    "CyberLife Technology\\Creatures 1", "CyberLife Technology\\Creatures"};

// A registry value up to its first zero byte, whatever its type, as a reader that asks for no type
// gets it; one that would not fit the buffer counts as absent.
std::string ReadBoundedText(const std::string& key, const std::string& name, std::size_t bufferSize)
{
    std::string value = GetUserRegistry().ReadAnyValue(key, name).value_or(std::string());
    value = value.substr(0, value.find('\0'));
    // One byte is left for the closing zero: with a buffer of 256, a text of 255 bytes is kept and
    // one of 256 is dropped.
    return value.size() < bufferSize ? value : std::string();
}

// In each row the setting of the current world goes before that of the product. With the world
// "Albia", the first Creatures 2 row is read at "Software\Gameware Development\World
// Switcher\Albia\1.0", and then at "Software\Gameware Development\Creatures 2\1.0".
template <typename Rows> std::string SearchUserKeys(const Rows& rows, const std::string& valueName)
{
    for (const UserKeys& row : rows)
    {
        std::string result;
        const std::string world =
            ReadBoundedText(std::string(row.productKey) + "\\Current World", "Name", 256);
        if (!world.empty())
            result =
                ReadBoundedText(std::string(row.worldSwitcherKey) + "\\" + world + "\\1.0", valueName, 512);
        if (result.empty())
            result = ReadBoundedText(std::string(row.productKey) + "\\1.0", valueName, 512);
        if (!result.empty())
            return result;
    }
    return {};
}

std::string FileName(const std::string& path)
{
    // Both separators are accepted, as a process path may be in Windows or Unix form.
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string InstallLabel(const std::string& valueName, const std::string& stem)
{
    return "Install \"" + valueName + "\" (HKLM, " + stem + ")";
}

} // namespace

std::string GetC1C2RegistryDirectory(int game, const std::string& valueName)
{
    std::string result = game == 1 ? SearchUserKeys(Creatures1UserKeys, valueName)
                                   : SearchUserKeys(Creatures2UserKeys, valueName);
    // A folder mapped into a Wine prefix is a path of this system and takes its separator.
    const char separator = result.starts_with('/') ? '/' : '\\';
    // "C:\Genetics" becomes "C:\Genetics\" and "/home/genes" becomes "/home/genes/". An empty
    // result stays empty, since a lone separator would name the root folder.
    if (!result.empty() && result.back() != separator)
        result += separator;
    return result;
}

std::string ReadC1C2UserDirectory(int game, const std::string& valueName)
{
    return GetC1C2RegistryDirectory(game == 1 ? 1 : 2, valueName);
}

std::string ReadInstallRegistryDirectory(const std::string& stem, const std::string& valueName)
{
    // The 32-bit games register in the 32-bit view, which a 64-bit registry keeps apart.
    UserRegistry& machine = GetMachineRegistry();
    const std::string view =
        machine.HasKey("Software\\Wow6432Node") ? "Software\\Wow6432Node\\" : "Software\\";
    // The value is returned as stored, up to its first zero; unlike the user folders it gets no
    // closing separator.
    std::string value = machine.ReadText(view + stem + "\\1.0", valueName).value_or(std::string());
    return value.substr(0, value.find('\0'));
}

void AppendC1InstallCandidates(const std::string& valueName, std::vector<DirectoryCandidate>& candidates)
{
    // One candidate is added per stem, found or not, and its label shows which key was read.
    for (const char* stem : Creatures1InstallStems)
        candidates.push_back({InstallLabel(valueName, stem), ReadInstallRegistryDirectory(stem, valueName)});
}

std::vector<GameProcessInfo> FindRunningGameProcesses(int game)
{
    return FindRunningGameProcesses(game, ProcessTable());
}

std::vector<GameProcessInfo> FindRunningGameProcesses(int game, const ProcessTable& processes)
{
    const std::string target = game == 1 ? "Creatures.exe" : "Creatures2.exe";
    std::vector<GameProcessInfo> found;
    // No list at all is treated like a list without the game.
    const auto list = processes.List();
    if (!list)
        return found;
    for (const ProcessEntry& process : *list)
    {
        // A short name such as "CREATU~1.EXE" cannot be compared with the target, so it is let
        // through here and judged by its full path below.
        const bool shortName = process.executableName.find('~') != std::string::npos;
        if (!shortName && !EqualsIgnoreCaseAscii(process.executableName, target))
            continue;
        GameProcessInfo info{process.processId, process.executableName, {}};
        const std::string image = processes.ExecutablePath(process.processId);
        // The path is kept only if it ends in the game's file name.
        if (EqualsIgnoreCaseAscii(FileName(image), target))
            info.fullPath = image;
        // A short name without a confirmed path could be any program and is dropped. A process
        // with the full name stays even when its path is unknown, so callers have to expect an
        // empty fullPath.
        if (shortName && info.fullPath.empty())
            continue;
        found.push_back(std::move(info));
    }
    return found;
}

std::string FindRunningCreatures2Directory(const ProcessTable& processes)
{
    for (const GameProcessInfo& process : FindRunningGameProcesses(2, processes))
    {
        // The separator is kept: "C:\C2\Creatures2.exe" gives "C:\C2\". A path with no separator
        // gives an empty text, because npos + 1 wraps to 0.
        if (!process.fullPath.empty())
            return process.fullPath.substr(0, process.fullPath.find_last_of("/\\") + 1);
    }
    return {};
}

namespace
{

// The folders of the Steam release of both games that this user has, after the registry's.
void AppendSteamCandidates(int game, const char* folderName, std::vector<DirectoryCandidate>& candidates)
{
    for (const std::filesystem::path& games : GetSteamGameFolders())
    {
        const std::filesystem::path folder = GetAlbianYearsGameFolder(games, game) / folderName;
        // With the error code, a folder that cannot be examined counts as absent instead of
        // throwing.
        std::error_code error;
        if (std::filesystem::is_directory(folder, error))
            candidates.push_back(
                {"Steam \"Creatures The Albian Years\" (" + games.string() + ")", folder.string() + "/"});
    }
}

} // namespace

std::vector<DirectoryCandidate> FindC1C2GeneticsDirectories(int game)
{
    return FindC1C2GeneticsDirectories(game, ProcessTable());
}

// For Creatures 2 the user's setting goes before the folder beside the running game, then come the
// install keys and Steam. A game other than 1 or 2 gives an empty list.
std::vector<DirectoryCandidate> FindC1C2GeneticsDirectories(int game, const ProcessTable& processes)
{
    std::vector<DirectoryCandidate> candidates;
    if (game == 1)
    {
        candidates.push_back(
            {"User \"Genetics Directory\" (HKCU)", ReadC1C2UserDirectory(1, "Genetics Directory")});
        AppendC1InstallCandidates("Genetics Directory", candidates);
    }
    else if (game == 2)
    {
        const std::string beside = FindRunningCreatures2Directory(processes);
        candidates.push_back(
            {"User \"Genetics Directory\" (HKCU)", ReadC1C2UserDirectory(2, "Genetics Directory")});
        // Without a running game the path stays empty; "Genetics/" alone would point below the
        // current folder.
        candidates.push_back({"Genetics beside Creatures2.exe", beside.empty() ? "" : beside + "Genetics/"});
        candidates.push_back(
            {"Install \"Genetics Directory\" (HKLM, CyberLife)",
             ReadInstallRegistryDirectory("CyberLife Technology\\Creatures 2", "Genetics Directory")});
        candidates.push_back(
            {"Install \"Genetics Directory\" (HKLM, Gameware)",
             ReadInstallRegistryDirectory("Gameware Development\\Creatures 2", "Genetics Directory")});
    }
    if (game == 1 || game == 2)
        AppendSteamCandidates(game, "Genetics", candidates);
    return candidates;
}

std::vector<DirectoryCandidate> FindC1C2ImageDirectories(int game)
{
    return FindC1C2ImageDirectories(game, ProcessTable());
}

// The registry value is called "Image Directory" for Creatures 1 but "Images Directory" for
// Creatures 2. Unlike with genetics, the folder beside the running Creatures 2 goes before the
// user's setting.
std::vector<DirectoryCandidate> FindC1C2ImageDirectories(int game, const ProcessTable& processes)
{
    std::vector<DirectoryCandidate> candidates;
    if (game == 1)
    {
        candidates.push_back(
            {"User \"Image Directory\" (HKCU)", ReadC1C2UserDirectory(1, "Image Directory")});
        AppendC1InstallCandidates("Image Directory", candidates);
    }
    else if (game == 2)
    {
        const std::string beside = FindRunningCreatures2Directory(processes);
        candidates.push_back({"Images beside Creatures2.exe", beside.empty() ? "" : beside + "Images/"});
        candidates.push_back(
            {"User \"Images Directory\" (HKCU)", ReadC1C2UserDirectory(2, "Images Directory")});
        candidates.push_back(
            {"Install \"Images Directory\" (HKLM, CyberLife)",
             ReadInstallRegistryDirectory("CyberLife Technology\\Creatures 2", "Images Directory")});
        candidates.push_back(
            {"Install \"Images Directory\" (HKLM, Gameware)",
             ReadInstallRegistryDirectory("Gameware Development\\Creatures 2", "Images Directory")});
    }
    if (game == 1 || game == 2)
        AppendSteamCandidates(game, "Images", candidates);
    return candidates;
}

// Only Creatures 1 keys are read, and no Steam folder is added.
std::vector<DirectoryCandidate> FindC1C2PaletteDirectories()
{
    std::vector<DirectoryCandidate> candidates{
        {"User \"Palette Directory\" (HKCU)", ReadC1C2UserDirectory(1, "Palette Directory")}};
    AppendC1InstallCandidates("Palette Directory", candidates);
    return candidates;
}

} // namespace CreatureConnection
