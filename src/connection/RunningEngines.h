#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "connection/ProcessTable.h"

// Whether an engine of the later games runs, which process it is, where its game folder lies and
// which TCP port it serves, from what the engine itself publishes: its shared block, the process
// table and the port file below HOME. Nothing here reports errors; whatever is missing gives the
// answer for "nothing found".
namespace CreatureConnection
{

// "Docking Station", "Creatures 3", "Creatures Village", "Creatures Playground", "Sea-Monkeys":
// the prefixes of each game's named objects, in the order they are tried.
const std::vector<std::string>& GetKnownGameNames();

bool IsEngineRunning();
bool IsEngineRunning(const std::vector<std::string>& gameNames, const ProcessTable& processes);

// The process ID the game's block names, 0 without a block or with one that is not the engine's.
std::uint32_t ReadEnginePidFromSharedMemory(const std::string& gameName);

// Every running engine process, in process table order.
std::vector<std::uint32_t> FindEngineProcesses();
std::vector<std::uint32_t> FindEngineProcesses(const ProcessTable& processes);

// The working directory of the process (trailing slashes dropped), else its executable's folder;
// empty when neither can be read.
std::string GetProcessDirectory(std::uint32_t processId);
std::string GetProcessDirectory(std::uint32_t processId, const ProcessTable& processes);

// The folder of the engine behind the first known game's block, else of the first engine process.
std::string FindRunningEngineDirectory();
std::string FindRunningEngineDirectory(const std::vector<std::string>& gameNames,
                                       const ProcessTable& processes);

inline constexpr int DefaultEnginePort = 20001;

// The port in HOME/.creaturesengine/port; nothing when the file gives none in 1..65535.
std::optional<int> FindEnginePortFile();
// The same, DefaultEnginePort when the file gives none.
int ReadEnginePortFile();

} // namespace CreatureConnection
