/*
 * Reports biochemistry gene values that are out of range or leave a gene without effect, appending
 * errors and warnings to the caller's list. The checks on "Current Reaction" receptors and on DNA3
 * rates ask, for each combination the gene is expressed in, whether a partner lies within reach in
 * the same organ. Two caches answer this, both filled on first use: one list of relevant genes for
 * the whole genome, and position lists per combination filtered from it. Both hold gene positions,
 * so genes must not be added, removed or moved while the object is in use.
 */
#include "analysis/BiochemistryChecks.h"

#include <algorithm>

#include "analysis/ValidationRun.h"
#include "model/FractionBytes.h"
#include "model/GameTables.h"
#include "model/GeneTypes.h"
#include "model/Genome.h"
#include "model/LocusNames.h"
#include "model/genes/EmitterGene.h"
#include "model/genes/InitialConcentrationGene.h"
#include "model/genes/ReactionGene.h"
#include "model/genes/ReceptorGene.h"

namespace
{

constexpr std::uint8_t CurrentOrgan = 2;
constexpr std::uint8_t CurrentReaction = 3;
constexpr std::uint8_t HighestProportion = 16;
// The first DNA2 rate byte that is reported: 127 passes, 128 doesn't.
constexpr int DNA2StillRate = 128;
// The first rate byte at which the DNA3 conversion factor exp2(-1 / 2.2^(32 b / 255)) is exactly
// 1.0 in single precision; every higher byte converts nothing too. A constant, so that no build's
// libm can move it.
constexpr int DNA3StillRate = 172;

// Generation 1 ignores the DoNotExpress bit here, so a gene with it set is still checked there.
bool IsCarried(const Gene& gene, int generation)
{
    return generation >= 2 && (gene.GetFlags() & GeneFlags::DoNotExpress) != 0;
}

// A null genome gives 0, so the constructor can run without one.
std::size_t CurrentOrganLocusCount(LocusKind kind, const Genome* genome)
{
    return genome ? GetLocusNames(CurrentOrgan, 0, kind, genome->GetGameVersion()).size() : 0;
}

// The rate byte of the DNA: DNA3 stores 1 - rate.
int RateByte(const ReactionGene& reaction, int generation)
{
    // The result is compared with the still-rate constants, which are bytes as the DNA stores
    // them. A DNA3 rate of 0.0 is turned into 1.0 first and so ends up at the top of the byte
    // range, while a DNA2 rate of 0.0 stays at the bottom.
    return UnitFractionToByte(generation >= 3 ? 1.0f - reaction.GetRate() : reaction.GetRate());
}

} // namespace

void CheckReactionProportion(const std::string& name, std::uint8_t value, ReactionGene& reaction,
                             ValidationIssueList& issues)
{
    // 1 and 16 pass; 0 and 17 are reported.
    if (value != 0 && value <= HighestProportion)
        return;
    issues.emplace_back(ValidationSeverity::Error, "Invalid Reaction Proportion",
                        name + " " + std::to_string(value) + " is outside the valid range 1-" +
                            std::to_string(HighestProportion),
                        &reaction);
}

BiochemistryChecks::BiochemistryChecks(ValidationRun& run)
    : run(run), organReceptorLoci(CurrentOrganLocusCount(LocusKind::Receptor, run.GetGenome())),
      organEmitterLoci(CurrentOrganLocusCount(LocusKind::Emitter, run.GetGenome()))
{
}

void BiochemistryChecks::CheckCurrentOrganLocus(ReceptorGene& receptor, ValidationIssueList& issues)
{
    // Loci count from 0, so with 5 known loci 4 is the last that passes and 5 is reported.
    if (receptor.GetLocus() < organReceptorLoci)
        return;
    AddWarning(issues, "Unknown Receptor Locus",
               "Current Organ has no locus " + std::to_string(receptor.GetLocus()) +
                   ". This receptor can't control an organ value.",
               &receptor);
}

void BiochemistryChecks::CheckCurrentOrganLocus(EmitterGene& emitter, ValidationIssueList& issues)
{
    if (emitter.GetLocus() < organEmitterLoci)
        return;
    AddWarning(issues, "Unknown Emitter Locus",
               "Current Organ has no locus " + std::to_string(emitter.GetLocus()) +
                   ". This emitter can't read an organ value.",
               &emitter);
}

// Needs a genome. The walk goes up through the positions, which leaves the list in ascending
// order; GetPositions keeps that order, and the binary searches depend on it.
const std::vector<BiochemistryChecks::SearchGene>& BiochemistryChecks::GetSearchGenes()
{
    if (searchGenes)
        return *searchGenes;
    searchGenes.emplace();
    const Genome* genome = run.GetGenome();
    for (std::size_t p = 0; p < genome->GetGeneCount(); ++p)
    {
        const Gene& gene = *genome->GetGene(p);
        SearchGene search{static_cast<std::int32_t>(p), gene.HasTypeOf(GetGeneTypeInfo<OrganGene>()),
                          gene.HasTypeOf(GetGeneTypeInfo<ReactionGene>()), false, false};
        // The flags above go by the gene's header, this one by its class. A gene with the reaction
        // header that isn't a ReactionGene object could therefore bind a receptor but wouldn't end
        // the search for one that takes over a rate.
        if (dynamic_cast<const ReactionGene*>(&gene))
            search.takesRate = true;
        else if (const auto* receptor = dynamic_cast<const ReceptorGene*>(&gene);
                 receptor && receptor->GetOrgan() == CurrentReaction)
            search.takesRate = search.receptor = true;
        if (search.organ || search.reactionHeader || search.takesRate)
            searchGenes->push_back(search);
    }
    return *searchGenes;
}

// Filters the search genes down to those expressed in one combination and keeps the result under
// the combination's index. A std::map doesn't move its entries when others are added, so the
// returned reference stays valid after later calls.
const BiochemistryChecks::Positions&
BiochemistryChecks::GetPositions(const ExpressionCombination& combination)
{
    const int generation = run.GetGeneration();
    const std::size_t index = GetCombinationIndex(combination, generation);
    const auto known = positions.find(index);
    if (known != positions.end())
        return known->second;
    Positions& lists = positions[index];
    const Genome* genome = run.GetGenome();
    for (const SearchGene& search : GetSearchGenes())
    {
        const Gene& gene = *genome->GetGene(static_cast<std::size_t>(search.position));
        if (!IsExpressedIn(gene, combination, generation))
            continue;
        // Organ genes are stored before the stage is looked at, because an organ gene bounds the
        // searches at every stage, whatever its own switch-on stage.
        if (search.organ)
        {
            lists.organs.push_back(search.position);
            continue;
        }
        const int stage = GetEffectiveSwitchOnStage(gene, generation);
        // Such a gene has no list to go into; the test also keeps the array index below in range.
        if (stage >= LifeStageCount)
            continue;
        const auto s = static_cast<std::size_t>(stage);
        // Not an either-or: an ordinary reaction goes into both lists. It answers the search
        // upwards from a receptor, and it stops the search downwards from an earlier reaction.
        if (search.reactionHeader)
            lists.reactionHeaders[s].push_back(search.position);
        if (search.takesRate)
            lists.rateTakers[s].emplace_back(search.position, search.receptor);
    }
    return lists;
}

// The nearest organ gene or same-stage reaction above the receptor decides: a reaction binds it.
bool BiochemistryChecks::HasReactionAbove(std::int32_t position, int stage,
                                          const ExpressionCombination& combination)
{
    const Positions& lists = GetPositions(combination);
    const auto& reactions = lists.reactionHeaders[static_cast<std::size_t>(stage)];
    // lower_bound finds the first reaction at or after the receptor, so the entry before it is the
    // nearest one above. With reactions at 4 and 9 and an organ gene at 7, a receptor at 12 finds
    // 9, which lies after 7, and is bound. A receptor at 8 finds 4, which lies before 7 and so
    // belongs to another organ.
    const auto reaction = std::lower_bound(reactions.begin(), reactions.end(), position);
    if (reaction == reactions.begin())
        return false;
    const auto organ = std::lower_bound(lists.organs.begin(), lists.organs.end(), position);
    // With no organ gene above the receptor, nothing separates it from the reaction.
    return organ == lists.organs.begin() || *(reaction - 1) > *(organ - 1);
}

// The nearest organ gene, same-stage reaction or "Current Reaction" receptor below the reaction
// decides: only a receptor takes over its rate.
bool BiochemistryChecks::HasRateReceptorBelow(std::int32_t position, int stage,
                                              const ExpressionCombination& combination)
{
    const Positions& lists = GetPositions(combination);
    const auto& takers = lists.rateTakers[static_cast<std::size_t>(stage)];
    // Pairs compare by position and then by the flag, and true is the higher flag, so the
    // reaction's own entry is skipped. For a reaction at 5 and takers at 5, 8 (a receptor) and 11,
    // this finds 8; an organ gene at 7 would still rule it out below.
    const auto taker = std::upper_bound(takers.begin(), takers.end(), std::pair{position, true});
    if (taker == takers.end() || !taker->second)
        return false;
    const auto organ = std::upper_bound(lists.organs.begin(), lists.organs.end(), position);
    return organ == lists.organs.end() || taker->first < *organ;
}

// Meant for "Current Reaction" receptors only: the receptor's organ isn't tested here, so the
// caller has to choose them.
void BiochemistryChecks::CheckReceptorWithoutReaction(ReceptorGene& receptor, ValidationIssueList& issues)
{
    // A receptor that isn't in the genome has no genes above it to search.
    const std::int32_t position = run.GetGenome()->FindGeneIndex(&receptor);
    if (position < 0)
        return;
    const int generation = run.GetGeneration();
    const int stage = GetEffectiveSwitchOnStage(receptor, generation);
    const std::vector<ExpressionCombination> combinations = run.GetExpressionCombinations(receptor);
    const auto missing = std::count_if(combinations.begin(), combinations.end(),
                                       [&](const ExpressionCombination& combination)
                                       { return !HasReactionAbove(position, stage, combination); });
    // Also the way out when the receptor is expressed in no combination, since nothing was
    // counted.
    if (missing == 0)
        return;
    // Missing in 2 of 4 combinations gives the "For some" wording, missing in 4 of 4 the general
    // one.
    const bool everywhere = static_cast<std::size_t>(missing) == combinations.size();
    AddWarning(issues, "Receptor Without Reaction",
               std::string(everywhere ? "No applicable reaction"
                                      : "For some sexes or Variants, no applicable reaction") +
                   " above this receptor in its organ switches on at " +
                   GetLifeStageName(generation, receptor.GetSwitchOn()) +
                   ". This receptor can't control a reaction rate in those creatures.",
               &receptor);
}

// The proportions are checked even in a gene that is never expressed; only the rate check looks at
// expression. One reaction can collect four errors and a rate warning.
void BiochemistryChecks::CheckReaction(ReactionGene& reaction, ValidationIssueList& issues)
{
    CheckReactionProportion("Reactant 1 proportion", reaction.GetReactant1Proportion(), reaction, issues);
    CheckReactionProportion("Reactant 2 proportion", reaction.GetReactant2Proportion(), reaction, issues);
    CheckReactionProportion("Product 1 proportion", reaction.GetProduct1Proportion(), reaction, issues);
    CheckReactionProportion("Product 2 proportion", reaction.GetProduct2Proportion(), reaction, issues);
    CheckReactionRate(reaction, issues);
}

void BiochemistryChecks::CheckReactionRate(ReactionGene& reaction, ValidationIssueList& issues)
{
    const int generation = run.GetGeneration();
    // A reaction that never switches on or is only carried converts nothing whatever its rate, so
    // a warning about the rate would mislead.
    if (generation == 0 || GetEffectiveSwitchOnStage(reaction, generation) >= LifeStageCount ||
        IsCarried(reaction, generation))
        return;
    const std::vector<ExpressionCombination> combinations = run.GetExpressionCombinations(reaction);
    if (combinations.empty())
        return;
    const int rate = RateByte(reaction, generation);
    // DNA2 is settled by the byte alone, without looking for a receptor that could replace the
    // rate.
    if (generation == 2 && rate >= DNA2StillRate)
    {
        AddWarning(issues, "Reaction Rate Prevents Chemical Conversion",
                   "'Rate' is " + std::to_string(rate) +
                       ". In C2, values of 128 or more convert no chemicals.",
                   &reaction);
        return;
    }
    // Generation 1 leaves here without a finding. In DNA3 a rate byte of 171 passes, while 172
    // goes on to the receptor search.
    if (generation != 3 || rate < DNA3StillRate)
        return;
    const std::int32_t position = run.GetGenome()->FindGeneIndex(&reaction);
    if (position < 0)
        return;
    const int stage = GetEffectiveSwitchOnStage(reaction, generation);
    // A still rate matters only where no receptor takes it over. If the one matching receptor is
    // male-only, the female combinations are counted and the warning speaks of some sexes.
    const auto missing = std::count_if(combinations.begin(), combinations.end(),
                                       [&](const ExpressionCombination& combination)
                                       { return !HasRateReceptorBelow(position, stage, combination); });
    if (missing == 0)
        return;
    const bool everywhere = static_cast<std::size_t>(missing) == combinations.size();
    AddWarning(issues, "Reaction Rate Prevents Chemical Conversion",
               "'Rate' is " + std::to_string(rate) + ". In C3/DS this rate converts no chemicals. " +
                   (everywhere
                        ? "No matching 'Current Reaction' receptor replaces it."
                        : "For some sexes or 'Variant' values, no matching 'Current Reaction' receptor "
                          "replaces it."),
               &reaction);
}

void BiochemistryChecks::CheckUnusedInitialConcentration(InitialConcentrationGene& gene,
                                                         ValidationIssueList& issues)
{
    // Uses the gene's own switch-on value, not the effective stage. 0 is Embryo, which C2 does
    // use, and values above 6 aren't reported by this check.
    const int stage = gene.GetSwitchOn();
    if (run.GetGeneration() != 2 || IsCarried(gene, 2) || stage < 1 || stage > 6)
        return;
    AddWarning(issues, "Unused Initial Concentration",
               "'Switch On' is '" + GetLifeStageName(2, stage) +
                   "'. C2 uses only Initial Concentration genes set to 'Embryo', so this gene never sets its "
                   "chemical.",
               &gene);
}

// Looks at the genome as a whole, so it adds at most one warning, and that warning points to no
// gene.
void BiochemistryChecks::CheckHalfLivesAtBirth(ValidationIssueList& issues)
{
    const int generation = run.GetGeneration();
    if (generation == 0)
        return;
    const std::vector<Gene*> halfLives = run.GetGenome()->GetGenesOfClass<HalfLivesGene>();
    std::vector<ExpressionCombination> uncovered;
    for (const ExpressionCombination& combination : run.GetCombinations())
    {
        // One gene must meet both conditions in the same combination. A Half-Lives gene that
        // switches on later doesn't count, since chemicals would decay completely until then.
        const bool covered = std::any_of(halfLives.begin(), halfLives.end(),
                                         [&](const Gene* gene)
                                         {
                                             return GetEffectiveSwitchOnStage(*gene, generation) == 0 &&
                                                    IsExpressedIn(*gene, combination, generation);
                                         });
        if (!covered)
            uncovered.push_back(combination);
    }
    if (uncovered.empty())
        return;
    std::string sentence;
    // The first uncovered combination can name the sex only if those of generations 1 and 2 differ
    // by sex alone. With a single, male-only gene at Embryo, the female combination is left over
    // and the text ends "in females."
    if (uncovered.size() == run.GetCombinations().size())
        sentence = "No Half-Lives gene switches on at 'Embryo'.";
    else if (generation <= 2)
        sentence = std::string("No Half-Lives gene switches on at 'Embryo'") +
                   (uncovered.front().sex == 1 ? " in males." : " in females.");
    else
        sentence = "For some sexes or 'Variant' values, no Half-Lives gene switches on at 'Embryo'.";
    AddWarning(
        issues, "No Half-Lives Gene at Birth",
        sentence +
            " Until an applicable Half-Lives gene switches on, every chemical decays completely at each "
            "biochemistry update.",
        nullptr);
}
