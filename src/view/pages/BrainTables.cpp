/*
 * Builds the text cells and summary lines of the lobe and tract tables from a genome's brain
 * genes. BuildBrainTables makes one pass over the lobes and one over the tracts, marks repeated
 * ids as clones and has FormatRuleSummary shorten both rules of each gene. The column titles, the
 * order of the cells and the column numbers in BrainRuleTabForColumn depend on each other and must
 * change together. The remaining functions decide when a gene change calls for a rebuild and make
 * the texts for finding the genes that use a lobe.
 */
#include "view/pages/BrainTables.h"

#include <unordered_set>

#include "model/BrainLobeHelpers.h"
#include "model/GeneTypes.h"
#include "model/Genome.h"
#include "model/genes/BrainLobeGene.h"
#include "model/genes/BrainTractGene.h"
#include "model/svrules/SVRuleText.h"

namespace
{
std::string UpdateTimeText(int time)
{
    return time == 0 ? "don't update" : std::to_string(time);
}

std::string BoundText(int lower, int upper)
{
    return std::to_string(lower) + " to " + std::to_string(upper);
}
} // namespace

const std::vector<std::string>& BrainLobeColumnTitles()
{
    static const std::vector<std::string> titles = {
        "Lobe ID", "Name", "Clone", "Update Time", "Tissue ID",           "Neurons",
        "X",       "Y",    "Width", "Height",      "Initialization Rule", "Update Rule"};
    return titles;
}

const std::vector<std::string>& BrainTractColumnTitles()
{
    static const std::vector<std::string> titles = {
        "Tract",    "Clone",          "Update Time",         "Source Bound", "Destination Bound",
        "Migrates", "No Connections", "Initialization Rule", "Update Rule"};
    return titles;
}

std::string FormatRuleSummary(const SVRule& rule, const GameVersion* version)
{
    std::string joined;
    for (const std::string& line : FormatSVRuleLines(rule, version))
    {
        if (!joined.empty())
            joined += ", ";
        // Since an empty line still adds "stop", the joined text is empty below only when the rule
        // gave no lines at all.
        joined += (line.empty() || line == "stop") ? std::string("stop") : line;
    }
    if (joined.empty())
        return "stop";
    // The 37 bytes kept and the three dots make exactly 40, so a text of 41 bytes is cut while one
    // of 40 stays whole.
    if (joined.size() > 40)
        return joined.substr(0, 37) + "...";
    return joined;
}

BrainTables BuildBrainTables(const Genome* genome)
{
    BrainTables tables;
    // Without a genome the tables keep their default summaries, which report zero lobes, neurons
    // and tracts.
    if (!genome)
        return tables;
    const GameVersion* version = genome->GetGameVersion();

    std::unordered_set<int> seenLobes;
    long neurons = 0;
    for (Gene* gene : genome->GetGenesOfClass<BrainLobeGene>())
    {
        const auto* lobe = dynamic_cast<const BrainLobeGene*>(gene);
        if (!lobe)
            continue;
        // The insertion fails when the id is already in the set, so for ids 1, 2, 1 the third lobe
        // is the clone. Gene order therefore decides which one counts as active.
        const bool clone = !seenLobes.insert(lobe->GetId()).second;
        const int cells = lobe->width * lobe->height;
        // A clone's row still shows its own cell count; only the total leaves it out. Two lobes of
        // 8 by 4 with the same id add 32 neurons, not 64.
        if (!clone)
            neurons += cells;
        // The twelve cells follow the order of BrainLobeColumnTitles.
        tables.lobes.push_back(
            {lobe->GetUniqueID(),
             {lobe->lobeId, genome->GetGeneCaption(lobe->GetType(), lobe->GetSubtype(), lobe->GetId()),
              clone ? "Yes" : "No", UpdateTimeText(lobe->updateTime), std::to_string(lobe->tissue),
              std::to_string(cells), std::to_string(lobe->xPosition), std::to_string(lobe->yPosition),
              std::to_string(lobe->width), std::to_string(lobe->height),
              FormatRuleSummary(lobe->initRule, version), FormatRuleSummary(lobe->updateRule, version)}});
    }
    tables.lobeSummary =
        std::to_string(neurons) + " neurons in " + std::to_string(seenLobes.size()) + " active lobes";

    // Tracts have a set of their own, so a tract that shares an id with a lobe is not taken for a
    // clone.
    std::unordered_set<int> seenTracts;
    for (Gene* gene : genome->GetGenesOfClass<BrainTractGene>())
    {
        const auto* tract = dynamic_cast<const BrainTractGene*>(gene);
        if (!tract)
            continue;
        const bool clone = !seenTracts.insert(tract->GetId()).second;
        // These nine cells follow the order of BrainTractColumnTitles.
        tables.tracts.push_back(
            {tract->GetUniqueID(),
             {tract->sourceLobeId + "->" + tract->destinationLobeId, clone ? "Yes" : "No",
              UpdateTimeText(tract->updateTime), BoundText(tract->sourceLowerBound, tract->sourceUpperBound),
              BoundText(tract->destinationLowerBound, tract->destinationUpperBound),
              tract->randomDendrites ? "Yes" : "No", tract->randomConnectionCount ? "Random" : "Specified",
              FormatRuleSummary(tract->initRule, version), FormatRuleSummary(tract->updateRule, version)}});
    }
    tables.tractSummary = std::to_string(seenTracts.size()) + " active tracts";
    return tables;
}

bool BrainChangeNeedsRebuild(const Genome& genome, std::int64_t geneIndex)
{
    // The negative check comes first because the cast would turn -1 into a huge unsigned number.
    // An index that names no gene gives nothing to judge by, so it asks for a rebuild.
    if (geneIndex < 0 || static_cast<std::uint64_t>(geneIndex) >= genome.GetGeneCount())
        return true;
    const Gene* gene = genome.GetGene(static_cast<std::size_t>(geneIndex));
    return !gene || gene->GetType() == GeneCategory::Brain;
}

std::string FindGenesUsingLobeLabel(const Gene& lobe)
{
    return "Find All Genes Using Lobe " + std::to_string(lobe.GetId());
}

std::string LobeReferenceFilter(const Genome& genome, const Gene& lobe)
{
    // The filter uses the lobe's reference number, which is looked up in the genome, while the
    // menu label uses the gene id. Reference 4 gives "lobe_ref:4", and 255 stands for no
    // reference.
    const int reference = GetLobeIndexOfGene(&genome, &lobe);
    return reference == 255 ? std::string() : "lobe_ref:" + std::to_string(reference);
}

int BrainRuleTabForColumn(bool isTract, int column)
{
    // These are the positions, counted from 0, of "Initialization Rule" in the two title lists;
    // the update rule is the next column in both.
    const int initColumn = isTract ? 7 : 10;
    if (column == initColumn)
        return 2;
    if (column == initColumn + 1)
        return 3;
    return 0;
}
