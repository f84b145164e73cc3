/*
 * Checks that a receptor or emitter attached to the brain reaches a lobe that gets built and a
 * cell or neuron inside it, and appends an issue to the caller's list where it doesn't. Both
 * public checks pick a wording table and share CheckBrainLocus, which branches on the run's
 * generation: neurons for DNA3, cells for DNA1 and DNA2. The lobes come from the ValidationRun for
 * each expression combination of the gene. Results are gathered over all combinations first, so
 * one message covers them together and a single lobe stands for those that are too small.
 */
#include "analysis/BrainLocusChecks.h"

#include <string>

#include "analysis/FindingText.h"
#include "analysis/ValidationRun.h"
#include "model/genes/BrainLobeGene.h"
#include "model/genes/EmitterGene.h"
#include "model/genes/ReceptorGene.h"

namespace
{

constexpr std::uint8_t ClearSourceFlag = 1;
// Integer division by this gives the neuron of a DNA3 locus: loci 8 to 11 all belong to neuron 2.
constexpr int LociPerNeuron = 4;

// Where the receptor and emitter checks differ: their categories, the texts that name what the gene
// does, and the brain loci of each generation.
struct BrainLocusWording
{
    // The two functions below fill this struct by position, and many fields share a type, so a
    // field added or moved here must be added or moved in both of them.
    const char* withoutLobe;
    const char* unknownLocus;
    const char* outsideLobe;
    // These endings finish sentences begun in the check functions, and one starts with the bracket
    // that closes the Tissue ID, so both sides must change together.
    std::string dna3WithoutLobeEnd;
    std::string dna3OutsideEnd;
    std::string oldWithoutLobeEnd;
    // The lowest locus whose cell is judged in DNA1 and DNA2.
    int firstJudgedLocus;
    // DNA1 loci from here on are no brain locus.
    int dna1UnknownFrom;
    std::string unknownEnd;
    // The locus of cell 0. For receptors it is 17 in DNA1 and 19 in DNA2, so locus 20 is cell 3 in
    // the first and cell 1 in the second.
    int dna1FirstCell;
    int dna2FirstCell;
    // The first tails serve a cell past the Ostrand Edition's count, the second phrases a cell
    // past the stock engine's count only.
    std::string firstTailDna1;
    std::string firstTailLastCell;
    std::string firstTailOther;
    std::string secondPhraseLastCell;
    std::string secondPhraseOther;
};

BrainLocusWording ReceptorWording()
{
    // With the first DNA1 cell at 17 and unknown loci from 33, the last DNA1 cell that gets judged
    // is 32 - 17 = 15.
    return {"Receptor Without Lobe",
            "Unknown Receptor Locus",
            "Receptor Outside Lobe",
            " This receptor can't write to a brain neuron in those creatures.",
            "). While this lobe is used, this receptor can't write to a brain neuron.",
            ". The engine crashes when it binds this receptor in those creatures.",
            0,
            33,
            " isn't a brain locus. The original engine crashes when it loads a saved creature with it. The "
            "Ostrand "
            "Edition ignores this receptor.",
            17,
            19,
            " the original engine writes past the lobe's cells. The Ostrand Edition ignores this attachment.",
            " the original engine writes past the lobe's last cell. The Ostrand Edition can't write to a "
            "brain cell "
            "at this attachment.",
            " this receptor can't write to a brain cell.",
            "writes past the lobe's last cell",
            "can't write to a brain cell at this attachment"};
}

BrainLocusWording EmitterWording(bool clearsSource)
{
    // The flag changes wording only: three of the texts then add that the engine also writes zero
    // to the place it reads.
    const std::string zero = clearsSource ? " and writes zero there" : "";
    return {
        "Emitter Without Lobe",
        "Unknown Emitter Locus",
        "Emitter Outside Lobe",
        " This emitter can't read a brain neuron in those creatures.",
        "). While this lobe is used, this emitter can't read a brain neuron.",
        ". The engine crashes when it binds this emitter in those creatures.",
        3,
        19,
        " isn't a brain locus. The original engine crashes when it updates this emitter. The Ostrand Edition "
        "skips it.",
        3,
        3,
        " the original engine reads past the lobe's cells" + zero +
            ". The Ostrand Edition skips this emitter.",
        " the original engine reads past the lobe's last cell" + zero +
            ". The Ostrand Edition can't read a brain cell at this attachment.",
        " this emitter can't read a brain cell.",
        "reads past the lobe's last cell" + zero,
        "can't read a brain cell at this attachment"};
}

int NeuronCount(const BrainLobeGene& lobe)
{
    // Braces permit only a widening conversion, so the product is an int and compares directly
    // with the signed neuron number.
    return int{lobe.width} * int{lobe.height};
}

// For each combination, walks the life stages from the gene's switch-on to the last one. One stage
// with a lobe is enough for the combination to count as served, while the first lobe found too
// small, in any combination, is kept for the second warning. Both warnings can be added for one
// gene.
void CheckDna3Locus(ValidationRun& run, Gene& gene, int tissue, int locus, const BrainLocusWording& wording,
                    ValidationIssueList& issues)
{
    // Locus 80 is neuron 20, which a lobe of 5 by 4 lacks because its neurons are 0 to 19. Locus
    // 79 is neuron 19 and fits.
    const int neuron = locus / LociPerNeuron;
    const int stage = GetEffectiveSwitchOnStage(gene, run.GetGeneration());
    const std::vector<ExpressionCombination> combinations = run.GetExpressionCombinations(gene);
    std::size_t missing = 0;
    const BrainLobeGene* outside = nullptr;
    for (const ExpressionCombination& combination : combinations)
    {
        // Past the last stage there is nothing to search, so the combination counts as missing.
        if (stage >= LifeStageCount)
        {
            ++missing;
            continue;
        }
        const StageLobes& lobes = run.GetStageLobes(static_cast<std::uint8_t>(tissue), combination);
        bool found = false;
        for (int t = stage; t < LifeStageCount; ++t)
        {
            // Null marks a stage without this lobe; a later stage may still have it, so the search
            // goes on.
            const BrainLobeGene* lobe = lobes[static_cast<std::size_t>(t)];
            if (!lobe)
                continue;
            found = true;
            if (!outside && neuron >= NeuronCount(*lobe))
                outside = lobe;
        }
        if (!found)
            ++missing;
    }
    const std::string tissueText = std::to_string(tissue);
    if (missing > 0)
        AddWarning(issues, wording.withoutLobe,
                   "No applicable brain lobe with Tissue ID " + tissueText + " is built by Senile" +
                       (missing == combinations.size() ? "." : " in some sexes or Variants.") +
                       wording.dna3WithoutLobeEnd,
                   &gene);
    if (outside)
        AddWarning(issues, wording.outsideLobe,
                   "Neuron " + std::to_string(neuron) + " is past the " +
                       std::to_string(NeuronCount(*outside)) + " neurons of lobe '" +
                       EscapeDnaText(outside->lobeId) + "' (Tissue ID " + tissueText + wording.dna3OutsideEnd,
                   &gene);
}

const LobeEntry* FirstEntry(const std::vector<LobeEntry>& entries, const auto& matches)
{
    // The result points into the given vector, which must outlive it and stay unchanged while it
    // is used. Null means that no entry matched.
    for (const LobeEntry& entry : entries)
    {
        if (matches(entry))
            return &entry;
    }
    return nullptr;
}

void CheckOldBrainLocus(ValidationRun& run, Gene& gene, int tissue, int locus,
                        const BrainLocusWording& wording, ValidationIssueList& issues)
{
    const int generation = run.GetGeneration();
    const std::vector<ExpressionCombination> combinations = run.GetExpressionCombinations(gene);
    const TissueLobeResolution resolution = ResolveTissueLobes(run, tissue, combinations);
    if (resolution.missing > 0)
        issues.emplace_back(ValidationSeverity::Error, wording.withoutLobe,
                            std::string("No applicable brain lobes are set to Embryo") +
                                (resolution.missing == combinations.size() ? "" : " for one sex") +
                                wording.oldWithoutLobeEnd,
                            &gene);
    // Missing lobes alone don't end the check, since combinations that do build lobes are still
    // judged. Without entries there is no count to compare with.
    if (resolution.entries.empty() || locus < wording.firstJudgedLocus)
        return;
    const std::string locusText = std::to_string(locus);
    if (generation == 1 && locus >= wording.dna1UnknownFrom)
    {
        issues.emplace_back(ValidationSeverity::Error, wording.unknownLocus,
                            "Locus " + locusText + wording.unknownEnd, &gene);
        return;
    }
    const int cell = locus - (generation == 1 ? wording.dna1FirstCell : wording.dna2FirstCell);
    const std::string head = "Cell " + std::to_string(cell) + " is past the ";
    const auto& entries = resolution.entries;

    // Past the Ostrand Edition's cells; one exactly at the stock engine's end is the likelier intent.
    const LobeEntry* beyond = nullptr;
    // An exact hit on the stock count wins over an earlier entry. Take cell 20 and entries whose
    // Ostrand and stock counts are both 16, then both 20: the second is reported, although the
    // first is too small as well.
    if (generation == 2)
        beyond = FirstEntry(entries, [&](const LobeEntry& e)
                            { return cell >= e.ostrandCount && cell == e.stockCount; });
    if (!beyond)
        beyond = FirstEntry(entries, [&](const LobeEntry& e) { return cell >= e.ostrandCount; });
    if (beyond)
    {
        const std::string& tail = generation == 1              ? wording.firstTailDna1
                                  : cell == beyond->stockCount ? wording.firstTailLastCell
                                                               : wording.firstTailOther;
        issues.emplace_back(generation == 1 ? ValidationSeverity::Error : ValidationSeverity::Warning,
                            wording.outsideLobe,
                            head + std::to_string(beyond->ostrandCount) + " cells of " +
                                (beyond->lobeGene ? "lobe #" : "default lobe #") +
                                std::to_string(beyond->lobeNumber) + ". When this lobe is used," + tail,
                            &gene);
        return;
    }

    // Past the stock engine's cells only.
    const LobeEntry* stockOnly =
        FirstEntry(entries, [&](const LobeEntry& e) { return cell == e.stockCount; });
    // Here the cell is below every entry's ostrandCount. With a stock count of 20 and an Ostrand
    // count of 24, cell 20 gets the last-cell phrase and cell 22 the other one.
    if (!stockOnly)
        stockOnly = FirstEntry(entries, [&](const LobeEntry& e) { return cell >= e.stockCount; });
    if (!stockOnly)
        return;
    AddWarning(
        issues, wording.outsideLobe,
        head + std::to_string(stockOnly->stockCount) + " cells the original engine builds for lobe #" +
            std::to_string(stockOnly->lobeNumber) + ". When this lobe is used, the original engine " +
            (cell == stockOnly->stockCount ? wording.secondPhraseLastCell : wording.secondPhraseOther) +
            ". The Ostrand Edition builds " + std::to_string(stockOnly->ostrandCount) +
            " cells for it, including this one.",
        &gene);
}

void CheckBrainLocus(ValidationRun& run, Gene& gene, int tissue, int locus, const BrainLocusWording& wording,
                     ValidationIssueList& issues)
{
    // Generation 0 matches neither branch, so such a run gets no brain locus issue.
    if (run.GetGeneration() >= 3)
        CheckDna3Locus(run, gene, tissue, locus, wording, issues);
    else if (run.GetGeneration() != 0)
        CheckOldBrainLocus(run, gene, tissue, locus, wording, issues);
}

} // namespace

TissueLobeResolution ResolveTissueLobes(ValidationRun& run, int tissue,
                                        const std::vector<ExpressionCombination>& combinations)
{
    TissueLobeResolution resolution;
    for (const ExpressionCombination& combination : combinations)
    {
        const std::vector<LobeEntry>& entries = run.GetLobeEntries(combination);
        // An empty list must be caught before the remainder, which would divide by zero. Tissue
        // numbers wrap around: tissue 10 among 8 lobes takes index 2. Each combination adds either
        // one entry or one to missing.
        if (entries.empty())
            ++resolution.missing;
        else
            resolution.entries.push_back(entries[static_cast<std::size_t>(tissue) % entries.size()]);
    }
    return resolution;
}

void CheckBrainReceptorLocus(ValidationRun& run, ReceptorGene& receptor, int tissue, int locus,
                             ValidationIssueList& issues)
{
    CheckBrainLocus(run, receptor, tissue, locus, ReceptorWording(), issues);
}

void CheckBrainEmitterLocus(ValidationRun& run, EmitterGene& emitter, ValidationIssueList& issues)
{
    // Unlike the receptor check, which is handed its tissue and locus, this one reads both from
    // the gene.
    CheckBrainLocus(run, emitter, emitter.GetTissue(), emitter.GetLocus(),
                    EmitterWording((emitter.GetEmitterFlags() & ClearSourceFlag) != 0), issues);
}
