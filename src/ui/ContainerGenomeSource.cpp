/*
 * Keeps one process-wide table of functions that read and replace genomes inside container files,
 * and handles the private folders that genomes are extracted to. The default functions fail with
 * an error text and touch no file. A table installed by SetContainerGenomeSourceForTesting has its
 * empty entries filled from the defaults, so callers can call any entry without testing it first.
 */
#include "ui/ContainerGenomeSource.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <unistd.h>

#include "utils/Folders.h"

namespace fs = std::filesystem;

namespace
{

// The result is false in every case, so a default function can set the error and report failure in
// one expression.
bool NotAvailable(std::string& error, const char* kind)
{
    error = std::string("reading ") + kind + " files is not available in this version";
    return false;
}

bool NotWritable(std::string& error, const char* kind)
{
    error = std::string("writing ") + kind + " files is not available in this version";
    return false;
}

ContainerGenomeSource DefaultSource()
{
    ContainerGenomeSource source;
    source.listAgentsGenomes = [](std::string& error, const std::string&, std::vector<std::string>&)
    { return NotAvailable(error, ".agents"); };
    source.readAgentsGenome = [](std::string& error, const std::string&, const std::string&, ByteVector&)
    { return NotAvailable(error, ".agents"); };
    source.listEggGenomes = [](std::string& error, const std::string&, std::vector<std::string>&)
    { return NotAvailable(error, ".egg"); };
    source.readEggGenome = [](std::string& error, const std::string&, const std::string&, ByteVector&)
    { return NotAvailable(error, ".egg"); };
    source.replaceCreatureGenome = [](std::string& error, const std::string&, const ByteVector&)
    { return NotWritable(error, ".creature"); };
    source.replaceAgentsGenome = [](std::string& error, const std::string&, const std::string&,
                                    const ByteVector&) { return NotWritable(error, ".agents"); };
    source.replaceExportGenome = [](std::string& error, const std::string&, const ByteVector&)
    { return NotWritable(error, "export"); };
    source.replaceEggGenome = [](std::string& error, const std::string&, const std::string&,
                                 const ByteVector&) { return NotWritable(error, ".egg"); };
    return source;
}

// The function-local static is built on first use, so it does not depend on the order in which
// other files' globals are initialised.
ContainerGenomeSource& InstalledSource()
{
    static ContainerGenomeSource source = DefaultSource();
    return source;
}

// The first variable that is set and not empty wins. With only HOME=/home/u the result is
// /home/u/.cache/Brannock; the runtime folder is used as it stands, without a subfolder. Empty
// when all three are missing.
std::string PrivateBaseFolder()
{
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
        return runtime;
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache)
        return (fs::path(cache) / "Brannock").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".cache" / "Brannock").string();
    return {};
}

} // namespace

const ContainerGenomeSource& GetContainerGenomeSource()
{
    return InstalledSource();
}

void SetContainerGenomeSourceForTesting(ContainerGenomeSource source)
{
    // Calling an empty std::function throws std::bad_function_call, hence a default for each gap.
    const ContainerGenomeSource fallback = DefaultSource();
    if (!source.listAgentsGenomes)
        source.listAgentsGenomes = fallback.listAgentsGenomes;
    if (!source.readAgentsGenome)
        source.readAgentsGenome = fallback.readAgentsGenome;
    if (!source.listEggGenomes)
        source.listEggGenomes = fallback.listEggGenomes;
    if (!source.readEggGenome)
        source.readEggGenome = fallback.readEggGenome;
    if (!source.replaceCreatureGenome)
        source.replaceCreatureGenome = fallback.replaceCreatureGenome;
    if (!source.replaceAgentsGenome)
        source.replaceAgentsGenome = fallback.replaceAgentsGenome;
    if (!source.replaceExportGenome)
        source.replaceExportGenome = fallback.replaceExportGenome;
    if (!source.replaceEggGenome)
        source.replaceEggGenome = fallback.replaceEggGenome;
    // Assigned in place, so references handed out earlier by GetContainerGenomeSource see the new
    // functions.
    InstalledSource() = std::move(source);
}

std::string MakePrivateExtractionFolder(const std::string& prefix)
{
    const std::string base = PrivateBaseFolder();
    if (base.empty() || !CreatePrivateFolders(base))
        return {};
    // mkdtemp needs the six X at the end and overwrites them in the string, so pattern then holds
    // the real folder name.
    std::string pattern = (fs::path(base) / (prefix + "XXXXXX")).string();
    if (!::mkdtemp(pattern.data()))
        return {};
    return pattern;
}

void RemoveLoadTemporaries(const std::string& genomeFile, const std::string& captionFile)
{
    // The error_code overloads do not throw, so a file that is already gone does not stop the rest
    // of the cleanup.
    std::error_code error;
    if (!genomeFile.empty())
        fs::remove(genomeFile, error);
    if (!captionFile.empty())
        fs::remove(captionFile, error);
    // Comes after the files, because fs::remove fails on a folder that still holds something.
    if (!genomeFile.empty())
    {
        // Only an empty extraction folder of ours goes.
        const fs::path folder = fs::path(genomeFile).parent_path();
        if (folder.filename().string().starts_with("Brannock_"))
            fs::remove(folder, error);
    }
}
