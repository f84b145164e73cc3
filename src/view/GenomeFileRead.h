#pragma once

#include <memory>
#include <optional>
#include <string>

#include "utils/Bytes.h"

class Genome;

// Which captions a tool window's genome comes with.
enum class GenomeReadCaptions
{
    None,
    // Those beside the file read, or the species' default ones; a genome named inside an
    // ".agents" file has the default ones, as nothing beside the container is its own.
    BesideFile,
    // Where the container keeps them: an ".agents" file's caption blocks, an egg parent's caption
    // file beside the egg; for any other file those beside it.
    FromContainer,
};

struct GenomeReadOptions
{
    GenomeReadCaptions captions = GenomeReadCaptions::None;
    // The user keeps to the species' default caption files, never a container's own.
    bool defaultCaptionFilesOnly = false;
};

// A genome a tool window read from a file, or why it could not.
struct GenomeFileRead
{
    std::unique_ptr<Genome> genome; // null when the file did not read
    std::string problem;            // the reader's or the container's words
    // The genome was found in its container but its genes did not read.
    bool genesUnread = false;
};

// Reads the genome a file holds (a genome file's own, an egg's mother's, an ".agents" file's
// first) or, given a name, that genome of an ".agents" or ".egg" file, read from memory.
GenomeFileRead ReadGenomeFromFile(const std::string& path, const std::optional<std::string>& genomeName,
                                  const GenomeReadOptions& options = {});

// Puts the captions of a caption file the user chose in place of the genome's; false when it did
// not read.
bool ReplaceGenomeCaptions(Genome& genome, const std::string& captionPath);

// A genome file's bytes as they are stored, with its caption file's (empty when it has none or
// it did not read), to be copied into a container unchanged.
struct StoredGenomeFile
{
    bool read = false;
    ByteVector genomeBytes;
    ByteVector captionBytes;
};
StoredGenomeFile ReadStoredGenomeFile(const std::string& path);
