#pragma once

#include <array>
#include <cstdint>
#include <vector>

class BrainLobeGene;
class Gene;
class Genome;

// The kinds of creature a genome can hatch, and whether a gene acts in each. The lookups need the
// genome's generation: 1 (DNA1), 2 (DNA2) or 3 (DNA3); a genome without a game version gets empty
// results, and its callers skip it before asking.

// Female is 0, male 1; the variant is 1..8 in DNA3 and always 1 in DNA1 and DNA2.
struct ExpressionCombination
{
    std::uint8_t sex = 0;
    std::int32_t variant = 1;

    bool operator==(const ExpressionCombination&) const = default;
};

// One lobe a DNA1/DNA2 engine builds for a combination, in build order.
struct LobeEntry
{
    // Null for a default lobe the engine adds by itself.
    const BrainLobeGene* lobeGene = nullptr;
    std::int32_t lobeNumber = 0;
    std::int32_t ostrandCount = 0;
    std::int32_t stockCount = 0;
};

constexpr int LifeStageCount = 7;

// For one tissue ID and combination, the DNA3 lobe in use at each life stage 0 (Embryo) to 6.
using StageLobes = std::array<const BrainLobeGene*, LifeStageCount>;

// The generation of the genome's game version, or 0 for none.
int GetGenomeGeneration(const Genome* genome);
// Every combination of the generation: females first, variants ascending (2 for DNA1/DNA2, 16 for DNA3).
std::vector<ExpressionCombination> GetAllCombinations(int generation);
// The place of the combination in GetAllCombinations.
std::size_t GetCombinationIndex(const ExpressionCombination& combination, int generation);
// The flag of the combination's sex: 16 female only, 8 male only.
std::uint8_t GetSexMask(const ExpressionCombination& combination);
// The gene's own header test: carry flag (DNA2, DNA3), sex flags, variant (DNA3).
bool IsExpressedIn(const Gene& gene, const ExpressionCombination& combination, int generation);
// DNA3 stages above 7 count modulo 7; 7 itself, and above 6 in DNA1/DNA2, never switches on.
int GetEffectiveSwitchOnStage(const Gene& gene, int generation);
// The combinations of the generation in which the gene, and the organ gene when there is one, act.
std::vector<ExpressionCombination> FilterExpressedCombinations(const Gene& gene, const Gene* organ,
                                                               int generation);
// DNA1/DNA2: the lobes the engines build for the combination; empty for DNA3.
std::vector<LobeEntry> GetLobeEntries(const Genome* genome, const ExpressionCombination& combination);
// DNA3: the lobe with the tissue ID that switched on last by each stage.
StageLobes GetStageLobes(const Genome* genome, std::uint8_t tissue, const ExpressionCombination& combination);
