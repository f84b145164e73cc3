#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

class BrainLobeGene;
class GameVersion;
class Gene;
class Genome;

// Lobe N of a genome, its neuron count and its neuron names, answered the same way for every
// caller. In DNA1 and DNA2 lobe N is the N-th lobe the engine builds, with the engine's minimum
// sizes applied; in DNA3 (and without a game version) a lobe is addressed by its tissue number.
// Nothing is cached: every call walks the genome's lobe genes again.

// One lobe that a DNA1/DNA2 engine builds.
struct LobeLayoutEntry
{
    // Null for a lobe the engine adds without a gene.
    const BrainLobeGene* gene = nullptr;
    std::int32_t neuronCount = 0;
    // Feeds the DNA2 perception lobe.
    bool perceptible = false;
};

// A size being edited for one gene, used in its place.
struct LobeSizeOverride
{
    const BrainLobeGene* gene = nullptr;
    int width = 0;
    int height = 0;
};

using LobeGeneSet = std::unordered_set<const BrainLobeGene*>;

// The lobes a DNA1/DNA2 engine builds, in lobe-number order: first-generation genes first, then
// the duplicated ones.
std::vector<BrainLobeGene*> GetBrainLobeGenes(const Genome* genome, const LobeGeneSet* excluded = nullptr);
// DNA1/DNA2 only, empty otherwise. stockEngine selects the sizes the stock DNA2 engine builds
// instead of those of its Ostrand Edition.
std::vector<LobeLayoutEntry>
ComputeLobeLayout(const Genome* genome, const LobeGeneSet* excluded, bool stockEngine,
                  const std::optional<LobeSizeOverride>& sizeOverride = std::nullopt);
// The neurons the engine builds for the gene at that size; width x height where it builds none.
int GetLobeLayoutSize(const Genome* genome, const BrainLobeGene* gene, int width, int height,
                      bool stockEngine);
// With useVerbAndNoun, DNA3 decision and attention lobes are answered by the verb and noun lobes
// whose neurons they mirror.
BrainLobeGene* FindBrainLobeGene(const Genome* genome, int lobe, bool useVerbAndNoun);
// 0 to 254, or 255 for a gene that is no lobe or that the engine does not build.
int GetLobeIndexOfGene(const Genome* genome, const Gene* gene);
std::vector<BrainLobeGene*> GetLobeGenesForIndex(const Genome* genome, int lobe);
// DNA3 verb lobes only: (verb neuron, decision neuron), each -1 when it lies outside the lobe.
std::optional<std::pair<int, int>> MapDecisionToVerbNeuron(const Genome* genome, int lobe, int decision);
// One text per lobe number (DNA1/DNA2) or tissue number (DNA3 and no version).
std::vector<std::string> BuildBrainTissueNames(const Genome* genome, const GameVersion* version);
// One text per neuron, at most 256; neuronCount (when given) receives the lobe's full count, or 0
// when there is no such lobe.
std::vector<std::string> BuildNeuronChoices(const Genome* genome, int lobe, bool useVerbAndNoun,
                                            int* neuronCount = nullptr);
