/*
 * Walks the genome once and hands each organ, neuro emitter, tract, brain organ and lobe gene to
 * the check for its type, so findings come out in genome order. Tracts name their lobes by ID, so
 * a map from ID to lobe is built before the walk and shared by the tract checks. The emitter and
 * lobe checks instead ask the ValidationRun which lobes exist at a stage and how lobes are
 * numbered. Callers with only a context get a run of their own, while those that already hold a
 * run pass it in.
 */
#include "analysis/BrainGeneChecks.h"

#include <algorithm>

#include "analysis/FindingText.h"
#include "analysis/ValidationRun.h"
#include "model/Genome.h"
#include "model/genes/BrainLobeGene.h"
#include "model/genes/BrainOrganGene.h"
#include "model/genes/BrainTractGene.h"
#include "model/genes/NeuroEmitterGene.h"
#include "model/genes/OrganGene.h"
#include "utils/NumberText.h"

namespace
{

// The limit itself passes: 1000 connections aren't reported, 1001 are.
constexpr std::uint16_t HighDendriteCount = 1000;
constexpr int LargeLobeSide = 100;

// The generation isn't tested here, so both callers first return for generations they don't cover.
bool IsCarried(const Gene& gene)
{
    return (gene.GetFlags() & GeneFlags::DoNotExpress) != 0;
}

// Both sides are widened to int before multiplying, so the product isn't cut to the size of the
// stored fields. A lobe with a zero side has 0 neurons.
int NeuronCount(const BrainLobeGene& lobe)
{
    return int{lobe.width} * int{lobe.height};
}

// The three tests are independent, so one organ can get a warning from each.
void CheckOrgan(ValidationRun& run, OrganGene& organ, ValidationIssueList& issues)
{
    // The text depends on the generation because a Clock Rate receptor can rescue such an organ in
    // different ways: in generation 2 it needs regular processing for most updates, in the others
    // it keeps updating.
    if (organ.GetClockRate() <= 0.0f)
        AddWarning(
            issues, "Zero Clock Rate",
            run.GetGeneration() == 2
                ? "A zero Clockrate stops regular processing of the organ's receptors, emitters and "
                  "reactions. A Current Organ > Clock Rate receptor can raise the rate during ATP-free "
                  "processing at birth, at a new life stage or on loading. It needs regular processing to "
                  "update at other times."
                : "A zero Clockrate stops regular processing of the organ's emitters and reactions unless a "
                  "Current Organ > Clock Rate receptor raises the rate. These receptors still update when "
                  "emitters and reactions aren't being processed.",
            &organ);
    // What GetRepairRate returns is reported to the user as organ vulnerability. Both ends of the
    // range pass, so 0.0 and 1.0 give no warning.
    const float vulnerability = organ.GetRepairRate();
    if (vulnerability < 0.0f || vulnerability > 1.0f)
        AddWarning(issues, "Unusual Organ Vulnerability",
                   "Organ vulnerability is " + FormatFixed(vulnerability, 6) + " (typically 0.0-1.0)",
                   &organ);
    const float lifeForce = organ.GetLifeForce();
    if (lifeForce < 0.0f || lifeForce > 1.0f)
        AddWarning(issues, "Unusual Life Force",
                   "Organ starting life force is " + FormatFixed(lifeForce, 6) + " (typically 0.0-1.0)",
                   &organ);
}

// Judges each input on its own, over all combinations the emitter is expressed in. One input can
// give both warnings, when its lobe is missing in some creatures and too small in others.
void CheckNeuroEmitter(ValidationRun& run, NeuroEmitterGene& emitter, ValidationIssueList& issues)
{
    const int generation = run.GetGeneration();
    if (generation < 3 || IsCarried(emitter))
        return;
    const int stage = GetEffectiveSwitchOnStage(emitter, generation);
    // The stage indexes the lobe array below, so a gene that never switches on has to leave here.
    if (stage >= LifeStageCount)
        return;
    const std::vector<ExpressionCombination> combinations = run.GetExpressionCombinations(emitter);
    if (combinations.empty())
        return;
    for (std::size_t i = 0; i < NeuroEmitterGene::InputCount; ++i)
    {
        const std::uint8_t tissue = emitter.GetLobe(i);
        // An unused input reads nothing, so it needs no lobe.
        if (tissue == NeuroEmitterGene::NoLobe)
            continue;
        const int neuron = emitter.GetNeuron(i);
        std::size_t missing = 0;
        // Different combinations can have different lobes under one tissue ID. The first one that
        // is too small is kept as the example for the message, so an input gets at most one such
        // warning.
        const BrainLobeGene* small = nullptr;
        for (const ExpressionCombination& combination : combinations)
        {
            const BrainLobeGene* lobe =
                run.GetStageLobes(tissue, combination)[static_cast<std::size_t>(stage)];
            // Neurons count from 0: in a lobe of 4 by 5, neuron 19 is the last of 20, and 20 is
            // already outside.
            if (!lobe)
                ++missing;
            else if (!small && NeuronCount(*lobe) <= neuron)
                small = lobe;
        }
        const std::string input = "Input " + std::to_string(i + 1);
        const std::string tissueText = std::to_string(tissue);
        if (missing > 0)
        {
            // If the lobe is missing in 1 of 2 combinations, the text limits itself to some sexes
            // or Variants; if it is missing in both, it makes no exception.
            const bool everywhere = missing == combinations.size();
            AddWarning(issues, "Neuro Emitter Without Lobe",
                       input + " uses Tissue ID " + tissueText +
                           ", but no applicable lobe with it exists when this gene switches on" +
                           (everywhere ? "." : " in some sexes or Variants.") +
                           " The Ostrand Edition leaves this input out" +
                           (everywhere ? "" : " in those creatures") + ", even if the lobe is added later.",
                       &emitter);
        }
        if (small)
            AddWarning(
                issues, "Neuro Emitter Outside Lobe",
                input + " reads neuron " + std::to_string(neuron) + ", past the " +
                    std::to_string(NeuronCount(*small)) + " neurons of lobe '" +
                    EscapeDnaText(small->lobeId) + "' (Tissue ID " + tissueText +
                    "). The Ostrand Edition leaves this input out of the chemical calculation in creatures "
                    "with this lobe.",
                &emitter);
    }
}

// The cases form one chain, so a tract gets at most one wiring finding. Random wiring passes with
// 0 at exactly one end, such as 0 and 3. Ordered wiring passes with both ends above 0 and at least
// one of them 1, such as 1 and 3; 0 and 3 is an error, and 2 and 3 only a warning, since the tract
// is still created with one dendrite.
void CheckTractWiring(BrainTractGene& tract, ValidationIssueList& issues)
{
    const int source = tract.sourceConnectionCount;
    const int destination = tract.destinationConnectionCount;
    const bool random = tract.randomDendrites != 0;
    if (source == 0 && destination == 0)
        issues.emplace_back(
            ValidationSeverity::Error, "Unconnected Tract",
            "Brain Tract has Connections Per Neuron set to 0 at both ends, so the engine won't "
            "create it.",
            &tract);
    else if (random && source != 0 && destination != 0)
        issues.emplace_back(
            ValidationSeverity::Error, "Constrained Migrating Tract",
            "Brain Tract uses random wiring with Connections Per Neuron above 0 at both ends, so the "
            "engine won't create it. Random wiring needs 0 at exactly one end.",
            &tract);
    else if (!random && (source == 0 || destination == 0))
        issues.emplace_back(
            ValidationSeverity::Error, "Unconnected Ordered Tract",
            "Brain Tract uses ordered wiring with Connections Per Neuron set to 0 at one end, so the "
            "engine won't create it. Ordered wiring needs at least 1 at both ends.",
            &tract);
    else if (!random && source != 1 && destination != 1)
        AddWarning(
            issues, "Single-Dendrite Tract",
            "Brain Tract uses ordered wiring with Connections Per Neuron above 1 at both ends, so the engine "
            "creates only one dendrite. Set one end to 1.",
            &tract);
}

// Wiring, end neurons and connection counts are checked independently, so an error in one doesn't
// hide findings in the others.
void CheckTract(const LastLobeById& lobes, BrainTractGene& tract, ValidationIssueList& issues)
{
    CheckTractWiring(tract, issues);
    // Each end is looked up separately, so a tract can get this error twice, once for its source
    // and once for its destination.
    CheckTractEndNeurons(lobes, issues, tract, "source", tract.sourceLobeId, tract.sourceLowerBound,
                         tract.sourceUpperBound);
    CheckTractEndNeurons(lobes, issues, tract, "destination", tract.destinationLobeId,
                         tract.destinationLowerBound, tract.destinationUpperBound);
    if (tract.sourceConnectionCount > HighDendriteCount ||
        tract.destinationConnectionCount > HighDendriteCount)
        AddWarning(issues, "High Dendrite Count",
                   "Brain Tract has Connections Per Neuron above 1,000. This controls wiring, so it doesn't "
                   "directly "
                   "specify the tract's total dendrite count.",
                   &tract);
}

// For generation 2 genes that can be expressed; others return without a finding.
void CheckBrainOrgan(ValidationRun& run, BrainOrganGene& organ, ValidationIssueList& issues)
{
    if (run.GetGeneration() != 2 || IsCarried(organ))
        return;
    // The clock rate is looked at only in an Embryo gene: in a later one it has no effect, because
    // the gene isn't used at all.
    if (organ.GetSwitchOn() != 0)
        AddWarning(
            issues, "Unused Brain Organ",
            "Only Brain Organ genes set to Embryo are used in C2. The brain uses another applicable Brain "
            "Organ gene, or default values if none apply.",
            &organ);
    else if (organ.clockRate == 0)
        AddWarning(
            issues, "Zero Clock Rate",
            "If this gene is used, zero Clockrate stops regular ATP use and life force decay without slowing "
            "lobe updates. With Biotick start at 1.000 (255 in byte display), it still makes one attempt on "
            "the first brain update.",
            &organ);
}

// The size tests apply to every generation, with wording to match; the test for sex-limited lobes
// applies only to generations 1 and 2.
void CheckLobe(ValidationRun& run, BrainLobeGene& lobe, ValidationIssueList& issues)
{
    const int generation = run.GetGeneration();
    const bool readByOldEngine = generation == 1 || generation == 2;
    const std::string sizeText = readByOldEngine
                                     ? " exceed the 1-63 range and wrap when the engine reads them"
                                     : " are unusually large";
    // The consequence is named only for generations 1 to 3. Any other value leaves the plain
    // statement that the side is 0.
    const std::string zeroText = readByOldEngine   ? ". The engine reads it as 1"
                                 : generation == 3 ? ". The engine won't create this lobe"
                                                   : "";
    // Width and height are reported separately, so a lobe of 0 by 0 gets two warnings.
    if (lobe.width == 0)
        AddWarning(issues, "Invalid Lobe Dimension", "Brain Lobe width is 0" + zeroText, &lobe);
    if (lobe.height == 0)
        AddWarning(issues, "Invalid Lobe Dimension", "Brain Lobe height is 0" + zeroText, &lobe);
    if (lobe.width > LargeLobeSide || lobe.height > LargeLobeSide)
        AddWarning(issues, "Large Lobe Dimensions",
                   "Brain Lobe dimensions (" + std::to_string(lobe.width) + "x" +
                       std::to_string(lobe.height) + ")" + sizeText,
                   &lobe);

    // Both bits are kept so that a lobe with both set can be told from a lobe limited to one sex.
    // With both or neither set, the value equals neither flag alone and the function returns
    // below.
    const std::uint8_t sexFlags = lobe.GetFlags() & (GeneFlags::MaleOnly | GeneFlags::FemaleOnly);
    if (!readByOldEngine || (sexFlags != GeneFlags::MaleOnly && sexFlags != GeneFlags::FemaleOnly))
        return;
    const BrainLobeOrder& order = run.GetBrainLobeOrder();
    const auto found = order.positions.find(&lobe);
    // A lobe without a place in the order has no number to report.
    if (found == order.positions.end())
        return;
    // Positions count from 0. Of 5 lobes, the one at 3 has a later lobe that moves down when it is
    // skipped, while the one at 4 is last, so only references to its own number are affected.
    const std::size_t position = found->second;
    AddWarning(issues, "Sex-Limited Brain Lobe",
               "Lobe #" + std::to_string(position) + " is skipped in " +
                   (sexFlags == GeneFlags::MaleOnly ? "females" : "males") + ". " +
                   (position + 1 < order.count
                        ? "Later lobes are renumbered, which can change roles and connections."
                        : "References to its number can reach another lobe or none."),
               &lobe);
}

} // namespace

// Lobes that share an ID overwrite each other in genome order: with one ID at positions 3 and 9,
// the map holds the lobe at 9. The entries point to genes in the genome, so the map must not
// outlive them. Without a genome it is empty.
LastLobeById FindLastLobeById(const ValidationContext& context)
{
    LastLobeById lobes;
    if (!context.genome)
        return lobes;
    for (std::size_t p = 0; p < context.genome->GetGeneCount(); ++p)
    {
        if (const auto* lobe = dynamic_cast<const BrainLobeGene*>(context.genome->GetGene(p)))
            lobes[lobe->lobeId] = lobe;
    }
    return lobes;
}

// Walks the whole genome to build the map for a single tract end. For many tracts, build the map
// once and use the overload below.
void CheckTractEndNeurons(const ValidationContext& context, ValidationIssueList& issues,
                          BrainTractGene& tract, const std::string& endName, const std::string& lobeId,
                          std::uint16_t startNeuron, std::uint16_t endNeuron)
{
    CheckTractEndNeurons(FindLastLobeById(context), issues, tract, endName, lobeId, startNeuron, endNeuron);
}

void CheckTractEndNeurons(const LastLobeById& lobes, ValidationIssueList& issues, BrainTractGene& tract,
                          const std::string& endName, const std::string& lobeId, std::uint16_t startNeuron,
                          std::uint16_t endNeuron)
{
    const auto found = lobes.find(lobeId);
    // An ID that no lobe has is not reported here, because there is no neuron count to compare
    // with.
    if (found == lobes.end())
        return;
    const int neurons = NeuronCount(*found->second);
    // An end neuron past the lobe is accepted as long as some neurons remain. In a lobe of 20, the
    // range 15 to 40 passes, while 20 to 40 starts outside and 8 to 5 is empty, so both are
    // errors. A lobe with no neurons fails for every range.
    if (startNeuron <= endNeuron && startNeuron < neurons)
        return;
    issues.emplace_back(
        ValidationSeverity::Error, "Tract End Without Neurons",
        "Brain Tract's " + endName + " end takes neurons " + std::to_string(startNeuron) + " to " +
            std::to_string(endNeuron) + " of lobe '" + EscapeDnaText(lobeId) + "', which has " +
            std::to_string(neurons) +
            ". If this lobe is used, that end has no neurons and the engine won't create the tract.",
        &tract);
}

// The run made here ends with the call, so nothing it worked out is shared with other checks.
ValidationIssueList CheckBrainAndOrganGenes(const ValidationContext& context)
{
    ValidationRun run(context);
    return CheckBrainAndOrganGenes(run);
}

ValidationIssueList CheckBrainAndOrganGenes(ValidationRun& run)
{
    ValidationIssueList issues;
    const Genome* genome = run.GetGenome();
    if (!genome || genome->GetGeneCount() == 0)
        return issues;
    // Collected before the walk, since a tract can come before its lobes in the genome.
    const LastLobeById lobes = FindLastLobeById(run.GetContext());
    for (std::size_t p = 0; p < genome->GetGeneCount(); ++p)
    {
        // The type in the header picks the branch, and the cast then confirms the object's class.
        // A gene whose class doesn't match its header gets no check and no finding.
        Gene* gene = genome->GetGene(p);
        if (gene->GetType() == GeneCategory::Organ)
        {
            if (auto* organ = dynamic_cast<OrganGene*>(gene))
                CheckOrgan(run, *organ, issues);
        }
        else if (gene->HasTypeOf(GetGeneTypeInfo<NeuroEmitterGene>()))
        {
            if (auto* emitter = dynamic_cast<NeuroEmitterGene*>(gene))
                CheckNeuroEmitter(run, *emitter, issues);
        }
        else if (gene->HasTypeOf(GetGeneTypeInfo<BrainTractGene>()))
        {
            if (auto* tract = dynamic_cast<BrainTractGene*>(gene))
                CheckTract(lobes, *tract, issues);
        }
        else if (gene->HasTypeOf(GetGeneTypeInfo<BrainOrganGene>()))
        {
            if (auto* organ = dynamic_cast<BrainOrganGene*>(gene))
                CheckBrainOrgan(run, *organ, issues);
        }
        else if (gene->HasTypeOf(GetGeneTypeInfo<BrainLobeGene>()))
        {
            if (auto* lobe = dynamic_cast<BrainLobeGene*>(gene))
                CheckLobe(run, *lobe, issues);
        }
    }
    return issues;
}
