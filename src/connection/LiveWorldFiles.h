#pragma once

#include <string>

// Files of a running world of the later engine: a creature's genome by its moniker, and the
// world's sprites and backgrounds, looked for in the folders the running engine's configuration
// gives. Each lookup can append a line per folder tried to a diagnostic text.
namespace CreatureConnection
{

struct GenomeFileLookup
{
    // The file found; when none was, where it would be in the world's Genetics folder, or empty.
    std::string path;
    bool found = false;
    // The path lies in the current world's Genetics folder.
    bool inWorldFolder = false;
};

std::string AppendPathComponent(const std::string& folder, const std::string& name);
// The existing file at the path, its name matched in any letter case; empty when there is none.
std::string FindFileIgnoringCase(const std::string& path);
// A moniker that could leave its folder ("/", "\", ":", NUL, "." or "..") is never looked for.
// The installation is the running engine's unless a machine.cfg path is given.
GenomeFileLookup FindCreatureGenomeFile(const std::string& moniker, const std::string& worldName,
                                        std::string* diagnostics = nullptr,
                                        const std::string& machineCfgPath = "");
std::string FindFileInWorldDirectories(const std::string& key, const std::string& fileName,
                                       const std::string& worldName, std::string* diagnostics = nullptr,
                                       const std::string& machineCfgPath = "");

} // namespace CreatureConnection
