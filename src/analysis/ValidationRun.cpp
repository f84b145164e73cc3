/*
 * Answers what checks ask about a genome, keeping each table after the first request for it.
 * Organ, gait and brain order tables are built whole, while lobe tables gain one entry per
 * combination asked for. Expression queries go through FindEnclosingOrgan only in generation 2.
 * The tables hold gene pointers and positions and are never refreshed.
 */
#include "analysis/ValidationRun.h"

#include <algorithm>

#include "model/BrainLobeHelpers.h"
#include "model/Genome.h"
#include "model/genes/GaitGene.h"

ValidationRun::ValidationRun(const ValidationContext& context)
    : context(context), generation(GetGenomeGeneration(context.genome)),
      combinations(generation != 0 ? GetAllCombinations(generation) : std::vector<ExpressionCombination>{})
{
}

const Gene* ValidationRun::FindEnclosingOrgan(const Gene& gene)
{
    const Genome* genome = GetGenome();
    if (!organs)
    {
        organs.emplace();
        for (const Gene* organ : genome->GetGenesOfClass<OrganGene>())
            organs->emplace_back(genome->FindGeneIndex(organ), organ);
    }
    if (organs->empty())
        return nullptr;
    // A gene that is not in the genome has a negative index and is treated as if it stood after
    // the last organ.
    const std::int32_t position = genome->FindGeneIndex(&gene);
    if (position < 0)
        return organs->back().second;
    // Needs organs in ascending order. With organs at 3 and 10, a gene at 7 stops the search at 10
    // and gets the one at 3; a gene at 2 gets null. The organ at 10 itself also gets the one at 3,
    // as the comparison is strict.
    const auto after = std::partition_point(organs->begin(), organs->end(),
                                            [&](const auto& organ) { return organ.first < position; });
    return after == organs->begin() ? nullptr : (after - 1)->second;
}

std::vector<ExpressionCombination> ValidationRun::GetExpressionCombinations(const Gene& gene)
{
    if (generation == 0)
        return {};
    return FilterExpressedCombinations(gene, generation == 2 ? FindEnclosingOrgan(gene) : nullptr,
                                       generation);
}

const std::vector<LobeEntry>& ValidationRun::GetLobeEntries(const ExpressionCombination& combination)
{
    const std::size_t index = GetCombinationIndex(combination, generation);
    auto found = lobeEntries.find(index);
    // Map entries don't move when others are added, so references returned earlier stay valid. The
    // leading :: picks the free function, which the member of the same name hides.
    if (found == lobeEntries.end())
        found = lobeEntries.emplace(index, ::GetLobeEntries(GetGenome(), combination)).first;
    return found->second;
}

const StageLobes& ValidationRun::GetStageLobes(std::uint8_t tissue, const ExpressionCombination& combination)
{
    const auto key = std::pair{tissue, GetCombinationIndex(combination, generation)};
    auto found = stageLobes.find(key);
    if (found == stageLobes.end())
        found = stageLobes.emplace(key, ::GetStageLobes(GetGenome(), tissue, combination)).first;
    return found->second;
}

const std::vector<const GaitGene*>& ValidationRun::GetGaitGenes()
{
    // Tests whether the list was built, not whether it has entries, so a genome without gait genes
    // is still walked only once.
    if (!gaitGenes)
    {
        gaitGenes.emplace();
        const Genome* genome = GetGenome();
        for (std::size_t p = 0; p < genome->GetGeneCount(); ++p)
        {
            if (const auto* gait = dynamic_cast<const GaitGene*>(genome->GetGene(p)))
                gaitGenes->push_back(gait);
        }
    }
    return *gaitGenes;
}

const BrainLobeOrder& ValidationRun::GetBrainLobeOrder()
{
    if (!brainLobeOrder)
    {
        brainLobeOrder.emplace();
        const std::vector<BrainLobeGene*> lobes = GetBrainLobeGenes(GetGenome());
        brainLobeOrder->count = lobes.size();
        for (std::size_t i = 0; i < lobes.size(); ++i)
            brainLobeOrder->positions.emplace(lobes[i], i);
    }
    return *brainLobeOrder;
}

std::vector<ExpressionCombination> GetExpressionCombinations(const Genome* genome, const Gene* gene)
{
    // Must come first, as the gene is dereferenced below. The result is returned by value and so
    // outlives the temporary run.
    if (!gene || GetGenomeGeneration(genome) == 0)
        return {};
    return ValidationRun(ValidationContext{genome}).GetExpressionCombinations(*gene);
}
