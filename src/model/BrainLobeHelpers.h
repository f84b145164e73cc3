#pragma once

#include <cstdint>
#include <string>
#include <vector>

class BrainLobeGene;
class GameVersion;
class Genome;

// Stand-in until the brain lobe helpers are built: no genome has a lobe layout yet, no lobe
// number finds a gene, and the brain tissue names are not listed.

// One lobe a DNA1/DNA2 engine builds, in lobe-number order.
struct LobeLayoutEntry
{
    // Null for a lobe the engine adds without a gene.
    const BrainLobeGene* gene = nullptr;
    std::int32_t neuronCount = 0;
    bool perceptible = false;
};

std::vector<LobeLayoutEntry> ComputeLobeLayout(const Genome* genome);
const BrainLobeGene* FindBrainLobeGene(const Genome* genome, int lobeNumber, bool useVerbAndNoun);
// One name per lobe or tissue number.
std::vector<std::string> BuildBrainTissueNames(const Genome* genome, const GameVersion* version);
