#pragma once

#include <functional>
#include <string>
#include <vector>

#include "io/containers/ContainerFileReader.h"
#include "utils/Bytes.h"

// How the window reaches the genomes inside the games' containers: the genome blocks of an
// ".agents" file and the parent genomes of an ".egg" file to choose from and read, and the genome
// of every container kind to write back. An egg's genome is named by its label: one holding
// "Father" is the father's, any other (also an empty one) the mother's. Each call gives false
// with an error text. Tests put in their own; the default works on the files.
struct ContainerGenomeSource
{
    // The container is its path, or its bytes when an open has read the file whole already.
    using List = std::function<bool(std::string& error, const ContainerSource& container,
                                    std::vector<std::string>& names)>;
    using Read = std::function<bool(std::string& error, const ContainerSource& container,
                                    const std::string& name, ByteVector& bytes)>;

    using Replace = std::function<bool(std::string& error, const std::string& path, const ByteVector& bytes)>;
    using ReplaceNamed = std::function<bool(std::string& error, const std::string& path,
                                            const std::string& name, const ByteVector& bytes)>;

    List listAgentsGenomes;
    Read readAgentsGenome;
    List listEggGenomes;
    Read readEggGenome;
    Replace replaceCreatureGenome;
    ReplaceNamed replaceAgentsGenome;
    Replace replaceExportGenome;
    ReplaceNamed replaceEggGenome;
};

const ContainerGenomeSource& GetContainerGenomeSource();
// Empty members fall back to the real readers; a default-built source restores them all.
void SetContainerGenomeSourceForTesting(ContainerGenomeSource source);

// A private folder (mode 0700) for files taken out of a container for one load, under the user's
// runtime folder or, without one, the cache folder. Empty when none could be made.
std::string MakePrivateExtractionFolder(const std::string& prefix);
// The folder those private folders are made in; empty without a runtime, cache or home folder.
std::string ExtractionBaseFolder();
// Deletes the genome file a load took out of a container, and the private folder it was put in
// when nothing else is left in it.
void RemoveLoadTemporaries(const std::string& genomeFile);
