#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "analysis/GeneExpression.h"
#include "analysis/ValidationIssue.h"

class BrainLobeGene;
class GaitGene;

// The places of the lobes in the brain's build order (GetBrainLobeGenes, nothing left out).
struct BrainLobeOrder
{
    std::size_t count = 0;
    std::unordered_map<const BrainLobeGene*, std::size_t> positions;
};

// One validation of one genome: its context, and the lookups that checks run once per gene would
// otherwise rebuild from the whole genome each time (the organ genes, the lobes of each kind of
// creature, the gait genes). Built on first use; the genome must not change while the run lives.
class ValidationRun
{
public:
    explicit ValidationRun(const ValidationContext& context);

    const ValidationContext& GetContext() const { return context; }
    const Genome* GetGenome() const { return context.genome; }
    // 1, 2 or 3; 0 for a genome without a game version.
    int GetGeneration() const { return generation; }
    // Every combination of the generation, in order.
    const std::vector<ExpressionCombination>& GetCombinations() const { return combinations; }

    std::vector<ExpressionCombination> GetExpressionCombinations(const Gene& gene);
    const std::vector<LobeEntry>& GetLobeEntries(const ExpressionCombination& combination);
    const StageLobes& GetStageLobes(std::uint8_t tissue, const ExpressionCombination& combination);
    // The genome's Gait genes, in genome order.
    const std::vector<const GaitGene*>& GetGaitGenes();
    const BrainLobeOrder& GetBrainLobeOrder();

private:
    const Gene* FindEnclosingOrgan(const Gene& gene);

    ValidationContext context;
    int generation;
    std::vector<ExpressionCombination> combinations;
    // Positions of the organ genes (3, 0), ascending.
    std::optional<std::vector<std::pair<std::int32_t, const Gene*>>> organs;
    std::map<std::size_t, std::vector<LobeEntry>> lobeEntries;
    std::map<std::pair<std::uint8_t, std::size_t>, StageLobes> stageLobes;
    std::optional<std::vector<const GaitGene*>> gaitGenes;
    std::optional<BrainLobeOrder> brainLobeOrder;
};

// The combinations in which the gene acts; in DNA2 the enclosing organ gene must act there too.
// A one-shot run's answer, for a single gene.
std::vector<ExpressionCombination> GetExpressionCombinations(const Genome* genome, const Gene* gene);
