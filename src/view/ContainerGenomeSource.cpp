/*
 * Keeps one process-wide set of functions for reading and writing genomes in containers, and makes
 * and removes the folders that extracted genomes are put in. The set is built from the real
 * readers on first use, and callers reach it through a reference. A replacement is assigned into
 * that same object, so a reference taken earlier sees the new functions.
 */
#include "view/ContainerGenomeSource.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <unistd.h>

#include "io/containers/EggFile.h"
#include "io/containers/ExportFile.h"
#include "io/containers/PrayGenomes.h"
#include "utils/Folders.h"

namespace fs = std::filesystem;

namespace
{

ContainerGenomeSource DefaultSource()
{
    ContainerGenomeSource source;
    source.listAgentsGenomes = &ListAgentsFileChunks;
    source.readAgentsGenome = &ReadAgentsFileChunk;
    // The egg readers report through an EggFileInfo, so this wrapper copies its errorText out to
    // fit the common signature. The copy is made on success too, so whatever error held before the
    // call is lost.
    source.listEggGenomes =
        [](std::string& error, const ContainerSource& container, std::vector<std::string>& names)
    {
        EggFileInfo information;
        const bool read = ReadEggFileInfo(information, container, names);
        error = information.errorText;
        return read;
    };
    source.readEggGenome =
        [](std::string& error, const ContainerSource& container, const std::string& name, ByteVector& bytes)
    {
        EggFileInfo information;
        const bool read = ReadEggParentGenome(information, container, name, bytes);
        error = information.errorText;
        return read;
    };
    source.replaceCreatureGenome = &ReplaceCreatureGenome;
    source.replaceAgentsGenome = &ReplaceAgentsFileChunk;
    source.replaceExportGenome = &ReplaceExportFileGenome;
    // An empty name has no label to look up and goes straight to the mother's genome; any other
    // name is passed on with the call.
    source.replaceEggGenome =
        [](std::string& error, const std::string& path, const std::string& name, const ByteVector& bytes)
    {
        return name.empty() ? ReplaceEggMotherGenome(error, path, bytes)
                            : ReplaceEggParentGenome(error, path, name, bytes);
    };
    return source;
}

ContainerGenomeSource& InstalledSource()
{
    static ContainerGenomeSource source = DefaultSource();
    return source;
}

} // namespace

const ContainerGenomeSource& GetContainerGenomeSource()
{
    return InstalledSource();
}

void SetContainerGenomeSourceForTesting(ContainerGenomeSource source)
{
    const ContainerGenomeSource fallback = DefaultSource();
    // The members have different function types, so the parameter is auto and one body serves them
    // all. Calling an empty std::function throws std::bad_function_call, which filling the gaps
    // prevents.
    const auto keepOrFallBack = [&](auto member)
    {
        if (!(source.*member))
            source.*member = fallback.*member;
    };
    keepOrFallBack(&ContainerGenomeSource::listAgentsGenomes);
    keepOrFallBack(&ContainerGenomeSource::readAgentsGenome);
    keepOrFallBack(&ContainerGenomeSource::listEggGenomes);
    keepOrFallBack(&ContainerGenomeSource::readEggGenome);
    keepOrFallBack(&ContainerGenomeSource::replaceCreatureGenome);
    keepOrFallBack(&ContainerGenomeSource::replaceAgentsGenome);
    keepOrFallBack(&ContainerGenomeSource::replaceExportGenome);
    keepOrFallBack(&ContainerGenomeSource::replaceEggGenome);
    InstalledSource() = std::move(source);
}

std::string ExtractionBaseFolder()
{
    // A variable set to an empty string counts as unset. The runtime folder is used as it is,
    // while the other two get a "Brannock" subfolder: with only HOME=/home/u set, the result is
    // /home/u/.cache/Brannock.
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
        return runtime;
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache)
        return (fs::path(cache) / "Brannock").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".cache" / "Brannock").string();
    return {};
}

std::string MakePrivateExtractionFolder(const std::string& prefix)
{
    const std::string base = ExtractionBaseFolder();
    if (base.empty() || !CreatePrivateFolders(base))
        return {};
    // mkdtemp needs the six X's at the end and overwrites them in place, so pattern holds the real
    // folder name afterwards. RemoveLoadTemporaries knows such a folder by "Brannock_" at the
    // start of its name, so a prefix without it leaves the folder behind.
    std::string pattern = (fs::path(base) / (prefix + "XXXXXX")).string();
    if (!::mkdtemp(pattern.data()))
        return {};
    return pattern;
}

void RemoveLoadTemporaries(const std::string& genomeFile)
{
    std::error_code error;
    if (!genomeFile.empty())
    {
        // The error_code overload keeps a file that is already gone or cannot be deleted from
        // throwing, and the folder is still tried afterwards.
        fs::remove(genomeFile, error);
        // Only an empty extraction folder of ours goes.
        const fs::path folder = fs::path(genomeFile).parent_path();
        if (folder.filename().string().starts_with("Brannock_"))
            fs::remove(folder, error);
    }
}
