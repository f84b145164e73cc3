#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "connection/ProcessTable.h"

namespace CreatureConnection
{

// The display name of the game of an installation of the later engine, from its machine.cfg (the
// running engine's for an empty path): its "Game Name", else a name its folders give away, else
// "Creatures Evolution Engine".
std::string GetEngineGameName(const std::string& machineCfgPath);

// A running copy of the later engine.
struct RunningEngineInfo
{
    std::string gameName;
    std::string engineDirectory;
    std::string machineCfgPath;
    std::string mainDirectory;
    std::uint32_t processId = 0;
    // The copy owns the shared memory of its game name, so scripts can run in it.
    bool hasCaosInterface = true;
    // Why the copy cannot be reached, when it cannot.
    std::string note;
};

// Every running copy that has a machine.cfg in its folder, sorted by game name and folder.
std::vector<RunningEngineInfo> ListRunningEngines();
std::vector<RunningEngineInfo> ListRunningEngines(const std::vector<std::string>& gameNames,
                                                  const ProcessTable& processes);

} // namespace CreatureConnection
