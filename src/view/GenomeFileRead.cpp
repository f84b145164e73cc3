/*
 * Reads a genome from a plain file or out of an ".agents" or ".egg" container, then adds captions
 * and notes from the place the options choose. The genome goes into the result as the last step,
 * so a failed read returns a problem text and no genome. Captions can also be replaced on a loaded
 * genome, and a genome file can be fetched as raw bytes with its captions, without parsing either.
 */
#include "view/GenomeFileRead.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "io/CaptionFileStorage.h"
#include "io/GenomeFile.h"
#include "io/GenomeNotesFiles.h"
#include "io/containers/EggFile.h"
#include "model/Genome.h"
#include "model/GenomeReader.h"
#include "view/ContainerGenomeSource.h"
#include "view/FilePaths.h"

namespace
{

bool LoadCaptionsFrom(Genome& genome, const std::string& captionPath)
{
    return LoadCaptionFile(genome.GetCaptionFile(), captionPath, genome.GetGameVersion(),
                           &genome.GetAnnotations(), &genome.GetRuleNotes());
}

void LoadCaptions(Genome& genome, const std::string& path, const std::optional<std::string>& genomeName,
                  const GenomeReadOptions& options)
{
    // Without a genome name both flags are false, and a container's path is treated like a plain
    // file's. Nothing reports a failed caption load, so the genome still counts as read.
    const bool agents = genomeName && EndsWithIgnoringCase(path, ".agents");
    const bool egg = genomeName && EndsWithIgnoringCase(path, ".egg");
    switch (options.captions)
    {
    case GenomeReadCaptions::None:
        return;
    // An egg is treated as a plain file here; its parent's own captions path is used only for
    // FromContainer.
    case GenomeReadCaptions::BesideFile:
        if (agents)
            LoadCaptionsFrom(genome, FindDefaultNotesFile(genome));
        else
            LoadGenomeNotesFile(genome, path);
        return;
    case GenomeReadCaptions::FromContainer:
        if (agents)
        {
            // The option is tested first, so the container's caption data isn't read when only
            // default files are wanted. If that data can't be loaded, the notes file for the
            // container's path is tried.
            if (options.defaultCaptionFilesOnly || !LoadCaptionDataFromContainer(path, *genomeName, genome))
                LoadGenomeNotesFile(genome, path);
        }
        else
            LoadGenomeNotesFile(genome, egg ? GetEggParentCaptionPath(path, *genomeName) : path);
        return;
    }
}

} // namespace

GenomeFileRead ReadGenomeFromFile(const std::string& path, const std::optional<std::string>& genomeName,
                                  const GenomeReadOptions& options)
{
    GenomeFileRead read;
    auto genome = std::make_unique<Genome>();
    GenomeReader reader;
    const bool agents = EndsWithIgnoringCase(path, ".agents");
    const bool egg = EndsWithIgnoringCase(path, ".egg");
    // The container way needs both a name and a container extension; a name given with any other
    // file is ignored.
    if (!genomeName || !(agents || egg))
    {
        if (!LoadGenomeFile(reader, path, *genome))
        {
            read.problem = reader.GetError();
            return read;
        }
    }
    else
    {
        const ContainerGenomeSource& containers = GetContainerGenomeSource();
        ByteVector bytes;
        // The failure text goes straight into the result, so returning it is enough.
        if (!(agents ? containers.readAgentsGenome : containers.readEggGenome)(read.problem, path,
                                                                               *genomeName, bytes))
            return read;
        if (!reader.LoadFromBytes(std::move(bytes), *genome))
        {
            read.problem = reader.GetError();
            // Set only here: the container gave up the genome's bytes, but they could not be read
            // as genes. This tells the case from a container that could not be read.
            read.genesUnread = true;
            return read;
        }
        // A genome is returned without a problem text, whatever the container read left in it.
        read.problem.clear();
    }
    // Captions come after the genes because loading them uses the genome, including its game
    // version.
    LoadCaptions(*genome, path, genomeName, options);
    read.genome = std::move(genome);
    return read;
}

bool ReplaceGenomeCaptions(Genome& genome, const std::string& captionPath)
{
    // Both stores are emptied before the load, so the earlier notes are gone even when this
    // returns false.
    genome.GetAnnotations().Clear();
    genome.GetRuleNotes().Clear();
    return LoadCaptionsFrom(genome, captionPath);
}

StoredGenomeFile ReadStoredGenomeFile(const std::string& path)
{
    StoredGenomeFile stored;
    std::string error;
    stored.read = ReadWholeFile(path, stored.genomeBytes, error);
    if (!stored.read)
        return stored;
    // From here the read counts as successful; captions can no longer make it fail.
    const std::string captionPath = ResolveCaptionFilePath(path);
    std::error_code status;
    // A missing captions file leaves the bytes empty. A failed read clears them, so that a partly
    // read file is not taken for the whole.
    if (std::filesystem::is_regular_file(captionPath, status) &&
        !ReadWholeFile(captionPath, stored.captionBytes, error))
        stored.captionBytes.clear();
    return stored;
}
