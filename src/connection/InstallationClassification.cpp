/*
 * Traces a genome file or a running engine to a machine.cfg and turns the engine dialect read
 * through it into the numbers 0, 1 and 2. For a file, the candidates in the folders above it are
 * tested first; running engines and the registry are asked only when none of those fits. A
 * candidate fits when one of its Genetics folders is the very folder that holds the file. If no
 * installation is found, the result is 0, the same as for an unlisted dialect.
 */
#include "connection/InstallationClassification.h"

#include <filesystem>
#include <system_error>

#include "connection/DirectoryKeys.h"
#include "connection/RunningEngines.h"
#include "connection/RunningGames.h"

namespace CreatureConnection
{

namespace
{

std::string JoinMachineCfg(const std::string& folder)
{
    return (std::filesystem::path(folder) / "machine.cfg").string();
}

std::string FirstGeneticsInstallation(const std::vector<std::string>& candidates, const std::string& folder)
{
    for (const std::string& candidate : candidates)
    {
        if (IsGeneticsFolderOfInstallation(candidate, folder))
            return candidate;
    }
    return {};
}

} // namespace

void AppendExistingFileUnique(std::vector<std::string>& files, const std::string& candidate)
{
    std::error_code error;
    // The status is that of the entry itself, so a symbolic link is not added even when it leads
    // to a regular file. With the error code passed, a missing path is refused without an
    // exception.
    if (candidate.empty() ||
        !std::filesystem::is_regular_file(std::filesystem::symlink_status(candidate, error)))
        return;
    if (std::find(files.begin(), files.end(), candidate) == files.end())
        files.push_back(candidate);
}

bool IsGeneticsFolderOfInstallation(const std::string& machineCfgPath, const std::string& folder)
{
    const std::filesystem::path genomeFolder = std::filesystem::path(folder).lexically_normal();
    // A trailing separator leaves the path without a file name, which would shift the world name
    // by one level. Both "/W/Ada/Genetics" and "/W/Ada/Genetics/" give "Ada".
    std::filesystem::path trimmed = genomeFolder;
    if (!trimmed.has_filename())
        trimmed = trimmed.parent_path();
    const std::string worldName = trimmed.parent_path().filename().string();
    for (const std::string& candidate : ListGameDirectories("Genetics Directory", worldName, machineCfgPath))
    {
        // The folders are compared as file system objects, so two spellings of one folder match. A
        // folder that does not exist sets the error and counts as no match.
        std::error_code error;
        if (!candidate.empty() && std::filesystem::equivalent(candidate, folder, error) && !error)
            return true;
    }
    return false;
}

std::string FindMachineCfgForGenomeFile(const std::string& path, const std::vector<std::string>& gameNames,
                                        const ProcessTable& processes)
{
    if (path.empty())
        return {};
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error).lexically_normal();
    if (error)
        return {};
    const std::filesystem::path folder = absolute.parent_path();
    if (folder.empty())
        return {};

    std::vector<std::string> nearby;
    // The root is its own parent, which ends the climb after the root has been looked in too.
    for (std::filesystem::path above = folder;; above = above.parent_path())
    {
        AppendExistingFileUnique(nearby, JoinMachineCfg(above.string()));
        if (above.parent_path() == above)
            break;
    }
    if (std::string found = FirstGeneticsInstallation(nearby, folder.string()); !found.empty())
        return found;

    // Installations tested above are not tested again.
    std::vector<std::string> further = nearby;
    for (const RunningEngineInfo& engine : ListRunningEngines(gameNames, processes))
        AppendExistingFileUnique(further, engine.machineCfgPath);
    if (const std::string documents = GetDocumentsDirectory(); !documents.empty())
    {
        const std::filesystem::path relative =
            folder.lexically_relative(std::filesystem::path(documents).lexically_normal() / "Creatures");
        // A first component of ".." means that the folder lies outside Documents/Creatures.
        // Otherwise that component is the game's name: "Foo/Genetics" asks the registry for "Foo".
        if (!relative.empty() && *relative.begin() != "..")
        {
            if (const auto main = ReadGamewareRegistryValue(relative.begin()->string(), "Main Directory"))
                AppendExistingFileUnique(further, JoinMachineCfg(*main));
        }
    }
    // The list began as a copy of nearby, so that the duplicate check refused those files, and
    // additions go to the end. Cutting off the first nearby.size() entries therefore leaves just
    // the new ones.
    further.erase(further.begin(), further.begin() + static_cast<std::ptrdiff_t>(nearby.size()));
    return FirstGeneticsInstallation(further, folder.string());
}

int ClassifyGameInstallation(const std::string& genomePath, bool useRunningEngine)
{
    return ClassifyGameInstallation(genomePath, useRunningEngine, GetKnownGameNames(), ProcessTable());
}

int ClassifyGameInstallation(const std::string& genomePath, bool useRunningEngine,
                             const std::vector<std::string>& gameNames, const ProcessTable& processes)
{
    std::string machineCfg;
    // With the flag set the genome path is not used, not even when no engine is running.
    if (useRunningEngine)
    {
        if (const std::string engine = FindRunningEngineDirectory(gameNames, processes); !engine.empty())
            machineCfg = GetMachineCfgPath(engine);
    }
    else if (!genomePath.empty())
        machineCfg = FindMachineCfgForGenomeFile(genomePath, gameNames, processes);
    if (machineCfg.empty())
        return 0;
    detail::DirectoryEnvironment environment;
    if (!BuildDirectoryEnvironment(machineCfg, environment))
        return 0;
    switch (DetectEngineDialect(environment))
    {
    case 1:
        return 1;
    case 3:
        return 2;
    default:
        return 0;
    }
}

} // namespace CreatureConnection
