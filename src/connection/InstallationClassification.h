#pragma once

#include <string>
#include <vector>

#include "connection/ProcessTable.h"
#include "connection/RunningEngines.h"

// Which game of the later engine a genome file is meant for, from the installation it belongs to.
namespace CreatureConnection
{

// The TargetGame of the installation (0 Creatures 3 / Docking Station, 1 Creatures Village /
// Playground, 2 Creatures Adventures): the running engine's with the flag set, else the one whose
// Genetics folders hold the file. 0 when none is found.
int ClassifyGameInstallation(const std::string& genomePath, bool useRunningEngine);
// The same, with the running engine looked for among these games' blocks and these processes.
int ClassifyGameInstallation(const std::string& genomePath, bool useRunningEngine,
                             const std::vector<std::string>& gameNames, const ProcessTable& processes);

// The machine.cfg of the installation whose Genetics folders hold the file: one in a folder above
// it, a running engine's, or the one the user's registry names for its folder under Documents.
// The running engines are looked for among these games' blocks and these processes.
std::string FindMachineCfgForGenomeFile(const std::string& path,
                                        const std::vector<std::string>& gameNames = GetKnownGameNames(),
                                        const ProcessTable& processes = ProcessTable());
bool IsGeneticsFolderOfInstallation(const std::string& machineCfgPath, const std::string& folder);
// Appends the candidate when it names an existing regular file not yet in the list.
void AppendExistingFileUnique(std::vector<std::string>& files, const std::string& candidate);

} // namespace CreatureConnection
