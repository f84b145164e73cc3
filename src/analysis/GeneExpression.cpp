/*
 * Decides in which sex and variant combinations a gene acts, and which lobes a creature of one
 * combination has. IsExpressedIn is the common test: the combination filter and both lobe
 * functions rest on it. GetLobeEntries serves generations 1 and 2 through the lobe layout, and
 * GetStageLobes follows the lobes of one tissue through the life stages. The generation comes from
 * GetGenomeGeneration and decides which header fields count.
 */
#include "analysis/GeneExpression.h"

#include <algorithm>

#include "model/BrainLobeHelpers.h"
#include "model/GameTables.h"
#include "model/GameVersion.h"
#include "model/Genome.h"
#include "model/genes/BrainLobeGene.h"

namespace
{

constexpr std::uint8_t SexFlags = GeneFlags::MaleOnly | GeneFlags::FemaleOnly;
// The engines consider at most this many lobe genes.
constexpr int StageLobeLimit = 255;

int VariantCount(int generation)
{
    return generation >= 3 ? 8 : 1;
}

} // namespace

int GetGenomeGeneration(const Genome* genome)
{
    const GameVersion* version = genome ? genome->GetGameVersion() : nullptr;
    return version ? version->GetVersionNumber() : 0;
}

std::vector<ExpressionCombination> GetAllCombinations(int generation)
{
    std::vector<ExpressionCombination> combinations;
    for (std::uint8_t sex = 0; sex < 2; ++sex)
    {
        for (int variant = 1; variant <= VariantCount(generation); ++variant)
            combinations.push_back({sex, variant});
    }
    return combinations;
}

// Inverts the order of GetAllCombinations, so the two must change together. In generation 3, male
// variant 3 is 1 * 8 + 3 - 1 = 10, after the eight female entries and two male ones.
std::size_t GetCombinationIndex(const ExpressionCombination& combination, int generation)
{
    return static_cast<std::size_t>(combination.sex * VariantCount(generation) + combination.variant - 1);
}

std::uint8_t GetSexMask(const ExpressionCombination& combination)
{
    return combination.sex == 0 ? GeneFlags::FemaleOnly : GeneFlags::MaleOnly;
}

bool IsExpressedIn(const Gene& gene, const ExpressionCombination& combination, int generation)
{
    const std::uint8_t flags = gene.GetFlags();
    if (generation >= 2 && (flags & GeneFlags::DoNotExpress) != 0)
        return false;
    // A gene with neither sex flag acts in both sexes, and so does one with both flags, since the
    // mask then matches either way.
    if ((flags & SexFlags) != 0 && (flags & GetSexMask(combination)) == 0)
        return false;
    // Variant 0 fits every variant, and before generation 3 the field is not looked at.
    return generation < 3 || gene.GetVariant() == 0 || gene.GetVariant() == combination.variant;
}

int GetEffectiveSwitchOnStage(const Gene& gene, int generation)
{
    const int stored = gene.GetSwitchOn();
    const int wrap = static_cast<int>(C2C3LifeStageNames.size());
    // With seven stages, 8 becomes 1 and 14 becomes 0, but 7 is not above the limit and stays 7, a
    // stage that GetStageLobes never reaches.
    return generation >= 3 && stored > wrap ? stored % wrap : stored;
}

std::vector<ExpressionCombination> FilterExpressedCombinations(const Gene& gene, const Gene* organ,
                                                               int generation)
{
    std::vector<ExpressionCombination> result;
    for (const ExpressionCombination& combination : GetAllCombinations(generation))
    {
        // Gene and organ must both act in the same combination; a male-only gene in a female-only
        // organ gives an empty list.
        if (IsExpressedIn(gene, combination, generation) &&
            (!organ || IsExpressedIn(*organ, combination, generation)))
            result.push_back(combination);
    }
    return result;
}

std::vector<LobeEntry> GetLobeEntries(const Genome* genome, const ExpressionCombination& combination)
{
    std::vector<LobeEntry> entries;
    const int generation = GetGenomeGeneration(genome);
    // A null genome has generation 0 and leaves here, before the pointer is used.
    if (generation != 1 && generation != 2)
        return entries;
    LobeGeneSet leftOut;
    for (const Gene* gene : genome->GetGenesOfClass<BrainLobeGene>())
    {
        const auto* lobe = dynamic_cast<const BrainLobeGene*>(gene);
        if (lobe && !IsExpressedIn(*lobe, combination, generation))
            leftOut.insert(lobe);
    }
    const std::vector<LobeLayoutEntry> ostrand = ComputeLobeLayout(genome, &leftOut, false);
    const std::vector<LobeLayoutEntry> stock = ComputeLobeLayout(genome, &leftOut, true);
    // The two layouts are matched by index, which means something only when they have equally many
    // lobes. Otherwise the first layout's neuron count stands in for the second.
    const bool sameCount = ostrand.size() == stock.size();
    for (std::size_t i = 0; i < ostrand.size(); ++i)
    {
        entries.push_back({ostrand[i].gene, static_cast<std::int32_t>(i), ostrand[i].neuronCount,
                           sameCount ? stock[i].neuronCount : ostrand[i].neuronCount});
    }
    return entries;
}

StageLobes GetStageLobes(const Genome* genome, std::uint8_t tissue, const ExpressionCombination& combination)
{
    StageLobes lobes{};
    if (!genome)
        return lobes;
    const int generation = GetGenomeGeneration(genome);
    std::vector<const BrainLobeGene*> candidates;
    for (const Gene* gene : genome->GetGenesOfClass<BrainLobeGene>())
    {
        const auto* lobe = dynamic_cast<const BrainLobeGene*>(gene);
        // Lobes without an area are dropped here, so they do not use up the limit counted below.
        if (lobe && IsExpressedIn(*lobe, combination, generation) && lobe->width != 0 && lobe->height != 0)
            candidates.push_back(lobe);
    }
    // Once the engine has taken its limit of lobe genes, it takes no more at any later stage.
    int taken = 0;
    const BrainLobeGene* current = nullptr;
    // The current lobe is carried from stage to stage until another of the same tissue switches
    // on. With one at stage 0 and one at stage 3, entries 0 to 2 hold the first and 3 to 6 the
    // second; entries before any has switched on stay null.
    for (int stage = 0; stage < LifeStageCount; ++stage)
    {
        for (const BrainLobeGene* lobe : candidates)
        {
            if (GetEffectiveSwitchOnStage(*lobe, generation) != stage)
                continue;
            // Lobes of every tissue count towards the limit. The break leaves the inner loop only,
            // so the remaining stages are still filled with the current lobe.
            if (taken == StageLobeLimit)
                break;
            ++taken;
            if (lobe->tissue == tissue)
                current = lobe;
        }
        lobes[static_cast<std::size_t>(stage)] = current;
    }
    return lobes;
}
