#pragma once

#include <cstddef>
#include <cstdint>

class Gene;
class Genome;

// How a command finds a gene again after other edits: by its unique ID, which copies carry; else
// at its old position when the gene there has its key; else as the first gene with its key.
struct GeneLocator
{
    std::size_t position = 0;
    std::uint8_t type = 0;
    std::uint8_t subtype = 0;
    std::uint8_t id = 0;
    std::uint64_t uniqueID = 0;

    static GeneLocator FromGene(const Gene& gene, std::size_t position);
    // Null when no gene of the genome answers.
    Gene* Find(const Genome& genome) const;
};

// The first gene of the genome with the key in genome order, skipping one gene; null when none.
Gene* FindGeneWithKey(const Genome& genome, std::uint8_t type, std::uint8_t subtype, std::uint8_t id,
                      const Gene* skipped = nullptr);
