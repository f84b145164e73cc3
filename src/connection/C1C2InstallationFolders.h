#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "connection/ProcessTable.h"

// The folders of Creatures 1 and 2 as their registry records and running processes give them, as
// ordered candidate lists labelled with where each came from. Nothing here checks that a folder
// exists; the callers try the candidates in order.
namespace CreatureConnection
{

struct DirectoryCandidate
{
    std::string label;
    // Empty when nothing is configured at that origin; the candidate keeps its place.
    std::string path;
};

struct GameProcessInfo
{
    std::uint32_t processId = 0;
    std::string exeName;
    // Empty when the process's image could not be read.
    std::string fullPath;
};

// The folder that Creatures 1 (game 1) or Creatures 2 (any other game) registered under the value
// name for the current user, the World Switcher's current world first, with a trailing backslash;
// empty when none is registered.
std::string GetC1C2RegistryDirectory(int game, const std::string& valueName);
std::string ReadC1C2UserDirectory(int game, const std::string& valueName);
// The value of an installation key under the local machine's "SOFTWARE\<stem>\1.0" in the 32-bit
// view, without a separator added; empty when there is none.
std::string ReadInstallRegistryDirectory(const std::string& stem, const std::string& valueName);
void AppendC1InstallCandidates(const std::string& valueName, std::vector<DirectoryCandidate>& candidates);

// The running Creatures.exe (game 1) or Creatures2.exe (any other game) processes. The full path
// is the process's executable when that is the game itself; a game run by Wine shows Wine's.
std::vector<GameProcessInfo> FindRunningGameProcesses(int game);
std::vector<GameProcessInfo> FindRunningGameProcesses(int game, const ProcessTable& processes);
// The folder of the first running Creatures 2 in the table whose image is known, with a trailing
// separator.
std::string FindRunningCreatures2Directory(const ProcessTable& processes);

// The Creatures 2 lists hold the folders beside the running game that the process table shows.
std::vector<DirectoryCandidate> FindC1C2GeneticsDirectories(int game);
std::vector<DirectoryCandidate> FindC1C2GeneticsDirectories(int game, const ProcessTable& processes);
std::vector<DirectoryCandidate> FindC1C2ImageDirectories(int game);
std::vector<DirectoryCandidate> FindC1C2ImageDirectories(int game, const ProcessTable& processes);
std::vector<DirectoryCandidate> FindC1C2PaletteDirectories();

} // namespace CreatureConnection
