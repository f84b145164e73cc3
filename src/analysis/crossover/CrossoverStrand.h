#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class Genome;

// The crossover engine works on the DNA bytes the game reads, split into genes by their markers
// only, because the game's crossing-over copies whole marker-to-marker genes between parents.
namespace Crossover
{

struct GeneKey
{
    std::uint8_t type = 0;
    std::uint8_t subtype = 0;
    std::uint8_t id = 0;
    bool operator==(const GeneKey&) const = default;
};

struct StrandGene
{
    std::uint8_t type = 0;
    std::uint8_t subtype = 0;
    std::uint8_t id = 0;
    // From this gene's marker to the next marker; at least 10.
    std::int32_t byteLength = 0;
    // As read: 1 can mutate, 2 can duplicate, 4 can be cut.
    std::uint8_t flags = 0;
    // The gene's number in the game's header-stepping scan, or -1 where that scan misses its marker.
    std::int32_t scanIndex = -1;

    GeneKey Key() const { return {type, subtype, id}; }
};

struct Strand
{
    // 1, 2 or 3; 0 when reading failed.
    std::int32_t version = 0;
    std::vector<StrandGene> genes;
    // The DNA's bytes without a "dna2"/"dna3" file marker, "gend" and anything after it included.
    std::uint64_t byteLength = 0;
};

constexpr std::uint8_t FlagCanDuplicate = 2;
constexpr std::uint8_t FlagCanBeCut = 4;

// False with the reason in error; the strand is then unusable.
bool ReadStrand(std::span<const std::uint8_t> dna, Strand& strand, std::string& error);

// Writes the genome as the game reads it and splits the bytes. When geneStarts is given it
// receives the offset of every genome gene's marker in those bytes, so that strand genes can be
// matched to genome genes by where they start.
bool StrandFromGenome(const Genome& genome, Strand& strand, std::string& error,
                      std::vector<std::size_t>* geneStarts = nullptr);

} // namespace Crossover
