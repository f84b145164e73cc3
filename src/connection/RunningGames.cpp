/*
 * Lists the running engine copies with their folder, game name and whether they can be reached
 * through shared memory. Process IDs are gathered from the process table and from the known games'
 * blocks, and each is followed to its folder. A process counts only if a machine.cfg lies there.
 * That file gives the game name, and the block under this name shows which copy owns it.
 */
#include "connection/RunningGames.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <tuple>

#include "connection/DirectoryKeys.h"
#include "connection/EngineConfig.h"
#include "connection/RunningEngines.h"

namespace CreatureConnection
{

// Tries the configured "Game Name" first, then a known game in the configured folders, then the
// fallback. An unreadable configuration goes straight to the fallback.
std::string GetEngineGameName(const std::string& machineCfgPath)
{
    constexpr std::string_view Fallback = "Creatures Evolution Engine";
    EngineConfig config;
    if (!ReadEngineConfigFile(config, machineCfgPath))
        return std::string(Fallback);
    // An empty value counts as missing, so the folders still get their turn.
    if (const auto name = config.find("Game Name"); name != config.end() && !name->second.empty())
        return name->second;

    // Matched as case-sensitive parts of the path, and the first entry found wins: "/Creatures
    // 3/Docking Station" gives "Docking Station". The second text is the name returned, so two
    // spellings can lead to one game.
    constexpr std::array<std::pair<std::string_view, std::string_view>, 7> FolderNames{{
        {"Docking Station", "Docking Station"},
        {"Creatures 3", "Creatures 3"},
        {"Creatures Village", "Creatures Village"},
        {"Creatures Adventures", "Creatures Village"},
        {"Creatures Playground", "Creatures Playground"},
        {"Sea-Monkeys", "Sea-Monkeys"},
        {"Sea Monkeys", "Sea-Monkeys"},
    }};
    // The main directory is compared with the whole table before the game directory is looked at.
    for (const char* key : {"Main Directory", "Game Directory"})
    {
        const auto folder = config.find(key);
        if (folder == config.end())
            continue;
        for (const auto& [text, name] : FolderNames)
        {
            if (folder->second.find(text) != std::string::npos)
                return std::string(name);
        }
    }
    return std::string(Fallback);
}

std::vector<RunningEngineInfo> ListRunningEngines()
{
    return ListRunningEngines(GetKnownGameNames(), ProcessTable());
}

std::vector<RunningEngineInfo> ListRunningEngines(const std::vector<std::string>& gameNames,
                                                  const ProcessTable& processes)
{
    std::vector<std::uint32_t> processIds = FindEngineProcesses(processes);
    // Adds engines whose executable has an unlisted name but whose block names them. The search
    // keeps an ID already found from being listed twice.
    for (const std::string& game : gameNames)
    {
        const std::uint32_t owner = ReadEnginePidFromSharedMemory(game);
        if (owner != 0 && std::find(processIds.begin(), processIds.end(), owner) == processIds.end())
            processIds.push_back(owner);
    }
    std::vector<RunningEngineInfo> engines;
    for (const std::uint32_t processId : processIds)
    {
        const std::string directory = GetProcessDirectory(processId, processes);
        if (directory.empty())
            continue;
        const std::string machineCfg =
            directory + (directory.back() == '/' || directory.back() == '\\' ? "" : "/") + "machine.cfg";
        std::error_code error;
        // With the error code this does not throw; a file that is missing or cannot be examined
        // just leaves the process out.
        if (!std::filesystem::is_regular_file(machineCfg, error))
            continue;
        RunningEngineInfo info;
        info.processId = processId;
        info.engineDirectory = directory;
        info.machineCfgPath = machineCfg;
        info.gameName = GetEngineGameName(machineCfg);
        info.mainDirectory = GetConfiguredDirectory("Main Directory", machineCfg);
        // Looked up again under the configured name, which need not be among gameNames.
        const std::uint32_t owner = ReadEnginePidFromSharedMemory(info.gameName);
        // The copy stays in the list with a note. If two copies share a name and the block holds
        // 4100, process 4200 is told to change its name; an owner of 0 means that no usable block
        // was found.
        if (owner != processId)
        {
            info.hasCaosInterface = false;
            info.note =
                owner != 0
                    ? "Another running copy already owns the game name '" + info.gameName +
                          "'. Give this copy a different \"Game Name\" in machine.cfg to connect to it."
                    : "This copy has no CAOS interface (no shared memory for game name '" + info.gameName +
                          "').";
        }
        engines.push_back(std::move(info));
    }
    // Replaces the order in which the processes were found, so the list does not depend on process
    // IDs unless name and folder are both equal.
    std::sort(engines.begin(), engines.end(),
              [](const RunningEngineInfo& a, const RunningEngineInfo& b)
              { return std::tie(a.gameName, a.engineDirectory) < std::tie(b.gameName, b.engineDirectory); });
    return engines;
}

} // namespace CreatureConnection
