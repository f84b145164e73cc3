#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/GameVersionRegistry.h"
#include "model/Genome.h"
#include "support/TestGene.h"

// An empty DNA3 genome.
inline std::unique_ptr<Genome> MakeEmptyGenome()
{
    auto genome = std::make_unique<Genome>();
    genome->SetGameVersion(GameVersionRegistry::Instance().GetC3());
    return genome;
}

// Appends one test gene per key, labelled by its position.
inline void AddLabelledGenes(Genome& genome, const std::vector<std::array<std::uint8_t, 3>>& keys)
{
    for (const auto& [type, subtype, id] : keys)
    {
        auto gene = std::make_unique<TestGene>(type, subtype, 1, std::to_string(genome.GetGeneCount()));
        gene->SetId(id);
        genome.AddGene(std::move(gene));
    }
}

// The labels of the genes in genome order, joined with commas.
inline std::string LabelOrder(const Genome& genome)
{
    std::string order;
    for (const Gene* gene : genome.GetGenes())
        order += (order.empty() ? "" : ",") + static_cast<const TestGene*>(gene)->GetLabel();
    return order;
}

// A genome with no window around it, as the commands' tests use it.
struct LabelledGenome
{
    // Appends one test gene per key, labelled by its position.
    void AddGenes(const std::vector<std::array<std::uint8_t, 3>>& keys) { AddLabelledGenes(*genome, keys); }
    std::string Order() const { return LabelOrder(*genome); }

    std::unique_ptr<Genome> genome = MakeEmptyGenome();
};
