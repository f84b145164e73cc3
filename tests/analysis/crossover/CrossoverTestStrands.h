#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "analysis/crossover/CrossoverAnalysis.h"

// Strands built from gene keys alone; each gene gets the subtype and ID 0 unless given.
inline Crossover::Strand KeyStrand(std::initializer_list<int> types, std::int32_t version = 3,
                                   std::uint8_t flags = 0, std::int32_t geneBytes = 20)
{
    Crossover::Strand strand;
    strand.version = version;
    std::int32_t index = 0;
    for (int type : types)
    {
        Crossover::StrandGene gene;
        gene.type = static_cast<std::uint8_t>(type);
        gene.byteLength = geneBytes;
        gene.flags = flags;
        gene.scanIndex = index++;
        strand.genes.push_back(gene);
        strand.byteLength += static_cast<std::uint64_t>(geneBytes);
    }
    strand.byteLength += 4;
    return strand;
}

// Genes with distinct keys: gene i has type i / 256 and ID i % 256.
inline Crossover::Strand DistinctStrand(std::size_t genes, std::int32_t version = 3, std::uint8_t flags = 0)
{
    Crossover::Strand strand;
    strand.version = version;
    for (std::size_t i = 0; i < genes; ++i)
    {
        Crossover::StrandGene gene;
        gene.type = static_cast<std::uint8_t>(i / 256);
        gene.id = static_cast<std::uint8_t>(i % 256);
        gene.byteLength = 20;
        gene.flags = flags;
        gene.scanIndex = static_cast<std::int32_t>(i);
        strand.genes.push_back(gene);
    }
    strand.byteLength = genes * 20 + 4;
    return strand;
}

inline std::shared_ptr<const Crossover::Analysis> Analyze(Crossover::Strand a, Crossover::Strand b)
{
    return Crossover::AnalyzeCrossover(std::move(a), std::move(b));
}
