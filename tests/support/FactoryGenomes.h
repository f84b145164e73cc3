#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "model/GeneFactory.h"
#include "model/Genome.h"

// A genome of the version holding one gene factory gene per (type, subtype), in order.
inline std::unique_ptr<Genome> GenomeOfFactoryGenes(const GameVersion* version,
                                                    const std::vector<std::pair<int, int>>& genes)
{
    auto genome = std::make_unique<Genome>();
    genome->SetGameVersion(version);
    for (const auto& [type, subtype] : genes)
        genome->AddGene(CreateGene(type, subtype));
    return genome;
}
