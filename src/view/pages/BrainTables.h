#pragma once

#include <cstdint>
#include <string>
#include <vector>

class GameVersion;
class Gene;
class Genome;
class SVRule;

// The brain page's two tables as texts: one row per lobe gene and one per tract gene, each row
// keyed by the gene's unique ID.
struct BrainRow
{
    std::uint64_t geneUniqueId = 0;
    std::vector<std::string> cells;
};

struct BrainTables
{
    std::vector<BrainRow> lobes;
    std::vector<BrainRow> tracts;
    std::string lobeSummary = "0 neurons in 0 active lobes";
    std::string tractSummary = "0 active tracts";
};

const std::vector<std::string>& BrainLobeColumnTitles();
const std::vector<std::string>& BrainTractColumnTitles();

// A gene whose id appeared earlier among its kind is a clone and counts in no summary.
BrainTables BuildBrainTables(const Genome* genome);

// All sixteen rule lines joined with ", " (an empty line reads "stop"), cut to 37 characters and
// "..." past 40.
std::string FormatRuleSummary(const SVRule& rule, const GameVersion* version);

// Whether a change to the gene at this position can change the page: any brain gene, or a
// position outside the gene list.
bool BrainChangeNeedsRebuild(const Genome& genome, std::int64_t geneIndex);

// The lobe gene's "Find All Genes Using Lobe" menu label (by gene id) and the gene editor filter
// for its reference number; no filter when the lobe has none.
std::string FindGenesUsingLobeLabel(const Gene& lobe);
std::string LobeReferenceFilter(const Genome& genome, const Gene& lobe);

// The rule tab a gene dialog shows for a table column: 2 for the initialisation rule column, 3
// for the update rule column, 0 for any other.
int BrainRuleTabForColumn(bool isTract, int column);
