#include "model/BrainLobeHelpers.h"

std::vector<LobeLayoutEntry> ComputeLobeLayout(const Genome*)
{
    return {};
}

const BrainLobeGene* FindBrainLobeGene(const Genome*, int, bool)
{
    return nullptr;
}

std::vector<std::string> BuildBrainTissueNames(const Genome*, const GameVersion*)
{
    return {};
}
