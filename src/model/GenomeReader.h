#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/GeneByteReader.h"
#include "model/GeneWriter.h"
#include "utils/Bytes.h"

class GameVersion;
class Gene;
class Genome;

// Reads a DNA image into a genome the way the games read it: each gene's header, and its body
// through the gene class, which reads it through the byte reader this is.
class GenomeReader : public GeneByteReader
{
public:
    bool LoadFromBytes(ByteVector bytes, Genome& genome);
    // Parses the data already held. Every failure is false with one error text.
    bool Parse(Genome& genome);

    // Takes the bytes over and resets the read state (position 0, error text and genetic errors
    // emptied). The genomes parsed from them keep the bytes in one block.
    void AssignData(ByteVector bytes);

    // Reads the one gene whose marker is at the position, as Parse reads each gene, for the
    // genome's game version; its errors are filed under the given position. The gene is given its
    // source bytes but not added to the genome. Null, with the error text, when it cannot be read.
    std::unique_ptr<Gene> ReadGeneAt(Genome& genome, std::size_t marker, std::size_t genePosition);

    const std::string& GetError() const { return errorText; }
    // The failure of whatever fetched the bytes (a file that cannot be read), so that callers
    // find every failure in the reader's error text.
    void SetError(std::string text) { errorText = std::move(text); }
    const std::vector<std::string>& GetWarnings() const { return warnings; }

private:
    // Keeps what the version answers for every gene, so that reading a gene asks it nothing.
    void TakeVersionFacts(const GameVersion& version);
    // Reads the gene at the marker and gives it its source bytes; next becomes the position of the
    // marker after it. Null, with the error text, on failure.
    std::unique_ptr<Gene> ReadGene(std::size_t marker, std::size_t genePosition,
                                   std::string& unsupportedTypes, std::size_t& next);
    std::unique_ptr<Gene> CreateGeneForHeader(std::uint8_t storedType, std::uint8_t storedSubtype,
                                              std::size_t genePosition, std::string& unsupportedTypes);
    void ReadHeaderRest(Gene& gene);
    // readEnds holds where the read of each early-ending gene ended.
    void AddEarlyEndingWarnings(const Genome& genome, const std::vector<std::size_t>& earlyEnding,
                                const std::vector<std::size_t>& readEnds);

    std::size_t endPosition = 0;
    std::string errorText;
    std::vector<std::string> warnings;
    struct VersionFacts
    {
        const GameVersion* version = nullptr;
        int versionNumber = 0;
        int typeCount = 1;
        std::array<int, 256> subtypeCounts{};
        bool hasMutationWeighting = false;
        bool hasVariant = false;
    } versionFacts;
    // Writes each gene right after it is read; kept so that its memory serves every gene.
    GeneWriter loadSerialization;
};
