#pragma once

#include "model/GameVersion.h"
#include "model/Gene.h"
#include "model/Genome.h"

// Where a gene stands: its genome, that genome's game version and generation. Each may be
// missing, for a gene outside any genome or a genome without version.

inline const Genome* GenomeOf(const Gene* gene)
{
    return gene ? gene->GetGenome() : nullptr;
}

inline const GameVersion* GameVersionOf(const Gene* gene)
{
    return gene ? gene->GetGameVersion() : nullptr;
}

// 1, 2 or 3; 0 when the gene has no generation.
inline int GenerationOf(const Gene* gene)
{
    const GameVersion* version = GameVersionOf(gene);
    return version ? version->GetVersionNumber() : 0;
}
