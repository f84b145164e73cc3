#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "analysis/crossover/CrossoverAnalysis.h"

// Strands for the crossover's tests, benches and fuzz target: built from gene keys alone, and the
// shapes of copied genes the crossover is tried on.

// Each gene gets the subtype and ID 0 unless given.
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

// The strand followed again by the genes that start in the first half of its bytes, as a bad merge
// leaves a genome.
inline Crossover::Strand HalfAgainStrand(Crossover::Strand strand)
{
    const std::size_t genes = strand.genes.size();
    std::uint64_t start = 4;
    for (std::size_t i = 0; i < genes && start < (strand.byteLength + 4) / 2; ++i)
    {
        start += static_cast<std::uint64_t>(strand.genes[i].byteLength);
        strand.genes.push_back(strand.genes[i]);
    }
    strand.byteLength += start - 4;
    return strand;
}

// Every so many genes, one swapped with the gene that far on, from half that many in: a partner
// whose genes moved.
inline Crossover::Strand GenesMoved(Crossover::Strand strand, std::size_t every, std::size_t distance)
{
    for (std::size_t i = every / 2; i + distance < strand.genes.size(); i += every)
        std::swap(strand.genes[i], strand.genes[i + distance]);
    return strand;
}

// Every so many genes, the last of them left out: a partner that lost genes.
inline Crossover::Strand GenesMissing(Crossover::Strand strand, std::size_t every)
{
    std::vector<Crossover::StrandGene> kept;
    for (std::size_t i = 0; i < strand.genes.size(); ++i)
    {
        if (i % every != every - 1)
            kept.push_back(strand.genes[i]);
        else
            strand.byteLength -= static_cast<std::uint64_t>(strand.genes[i].byteLength);
    }
    strand.genes = std::move(kept);
    return strand;
}
