#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/FieldDifference.h"
#include "model/GeneKey.h"
#include "model/Genome.h"

class Gene;

// Key -> (position, gene) of every gene with that key, in ascending position. Empty slots count
// as positions but have no entry.
using GeneKeyMap = std::map<GeneKey, std::vector<std::pair<std::int32_t, Gene*>>>;
GeneKeyMap BuildGeneKeyMap(const std::vector<Gene*>& genes);

// The numbers are written into reports and must not change.
enum class DifferenceKind : std::int32_t
{
    ADDED = 0,
    REMOVED = 1,
    CHANGED = 2,
    REORDERED = 3,
};

struct GeneDifference
{
    DifferenceKind kind = DifferenceKind::CHANGED;
    std::uint8_t geneType = 0;
    std::uint8_t geneSubtype = 0;
    std::uint8_t geneId = 0;
    // -1 where the gene is absent on that side.
    std::int32_t leftPosition = -1;
    std::int32_t rightPosition = -1;
    // The matched pair lies outside the largest set of genes that kept their relative order.
    bool positionChanged = false;
    // For organ genes: how many organ genes stand before it in its genome; -1 for other types.
    std::int32_t organNumber = -1;
    // Owned by the genomes of the result this difference came from.
    const Gene* leftGene = nullptr;
    const Gene* rightGene = nullptr;
    std::vector<FieldDifference> fieldDifferences;

    // The comparison's own names for gene types ("Organ (2)" with its number).
    std::string GeneTypeName() const;
    std::int32_t CountDifferingFields() const;
    bool HasDifferingField() const { return CountDifferingFields() > 0; }
};

// The counts the status line, the report cards and the similarity share.
struct DifferenceCounts
{
    std::int32_t added = 0;
    std::int32_t removed = 0;
    // CHANGED entries with at least one differing field.
    std::int32_t modified = 0;
    std::int32_t reordered = 0;
};

// One comparison: the differences in key order, and both compared genomes, which the genes of
// every difference point into. Movable, not copyable: no difference may outlive its result.
struct ComparisonResult
{
    std::vector<GeneDifference> differences;
    std::string leftName;
    std::string rightName;
    std::int32_t leftGeneCount = 0;
    std::int32_t rightGeneCount = 0;
    std::unique_ptr<Genome> leftGenome;
    std::unique_ptr<Genome> rightGenome;

    // What the window shows: position-only moves and brain update-time fields left out on request.
    std::vector<GeneDifference> FilterDifferences(bool hidePositionOnly, bool hideBrainUpdateTime) const;
    DifferenceCounts CountDifferences() const;
    // 0 to 100; always over every difference, whatever the window hides.
    double ComputeSimilarity() const;

    // The reports; false only when the file could not be written. The HTML footer links to the home
    // page, or names the program without a link when the page is empty.
    bool ExportHtml(const std::vector<GeneDifference>& shown, bool hidePositionOnly, bool hideBrainUpdateTime,
                    std::string_view homePage, const std::string& path) const;
    bool ExportCsv(const std::string& path) const;
};

// Rows of the square matrix; entry r of the result is the column given to row r, -1 for none.
std::vector<std::int32_t> AssignMinimumCost(const std::vector<std::vector<std::int64_t>>& costs);

// The square cost matrix for pairing the rows (genes of one side) with b columns (genes of the
// other) by their counts of differing fields: pairs without any difference first, then the fewest
// differences, then the smallest order cost (below n * n for every pair). Filler rows cost 0,
// real rows against filler columns more than any real pairing.
std::vector<std::vector<std::int64_t>>
BuildPairingCosts(const std::vector<std::vector<std::int64_t>>& differing, std::size_t b,
                  const std::function<std::int64_t(std::size_t, std::size_t)>& orderCost);

// Groups of one key with more genes than this on either side are paired in order (the i-th with
// the i-th) instead of by cost: the cost matrix grows with the square of the group and the
// assignment with its cube, and its cost constants with the group's fourth power.
inline constexpr std::size_t MaximumCostPairedGroup = 32;

class GenomeComparer
{
public:
    // (current step, total, message) -> false to cancel. Called every 50 gene steps.
    using ProgressCallback = std::function<bool(std::int32_t, std::int32_t, const std::string&)>;
    ProgressCallback progressCallback;

    // Takes both genomes over; a result cancelled at its first report holds nothing.
    ComparisonResult CompareGenomes(std::unique_ptr<Genome> left, const std::string& leftName,
                                    std::unique_ptr<Genome> right, const std::string& rightName);
    // Only differences and counts; names and genomes stay empty.
    ComparisonResult CompareGenePairs(const std::vector<Gene*>& left, const std::vector<Gene*>& right);

private:
    bool Report(std::int32_t step, std::int32_t total, const std::string& message) const;
};
