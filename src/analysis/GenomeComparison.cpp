/*
 * Compares two gene lists and reports what was added, removed, changed or moved. Genes are grouped
 * by GeneKey, and within a key the two sides are paired by a minimum-cost assignment that prefers
 * identical genes. Once every key is paired, the longest chain of pairs in the same order on both
 * sides decides which of them moved. CompareGenePairs then walks the keys again and emits the
 * differences, which ComparisonResult can filter, count and turn into a similarity percentage. The
 * differences hold plain pointers to genes, so the result of CompareGenomes also takes ownership
 * of both genomes.
 */
#include "analysis/GenomeComparison.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <set>

#include "io/NeuronNamesFile.h"
#include "model/GameVersion.h"
#include "model/Gene.h"
#include "model/NeuronNamesRegistry.h"
#include "registry/GeneComparison.h"
#include "utils/DataDirectoryManager.h"

namespace
{

// The callback is asked once per this many genes, so a request to stop takes effect only at these
// steps.
constexpr std::int32_t ProgressInterval = 50;
constexpr std::uint8_t OrganGeneType = 3;

using GeneList = std::vector<std::pair<std::int32_t, Gene*>>;

// The derived placement among the other lobes and tracts follows the update time alone.
bool IsBrainUpdateTimeField(const std::string& name)
{
    return name == "Update Time" || name == "Update At Time" || name == "Update Slot" ||
           name == "Relative Update Time";
}

bool IsLobeOrTract(const GeneDifference& difference)
{
    // Type 0 with subtype 0 or 2 is a brain lobe or a brain tract; a brain organ, subtype 1, keeps
    // its update time rows.
    return difference.geneType == 0 && (difference.geneSubtype == 0 || difference.geneSubtype == 2);
}

// What decides that two genes read the same in every field: equal images of one class and one
// generation.
struct GeneImage
{
    std::string className;
    // Compared as a pointer: two genes match only if they share the same GameVersion object.
    const GameVersion* version = nullptr;
    ByteVector bytes;

    explicit GeneImage(const Gene& gene)
        : className(gene.GetClassName()), version(gene.GetGameVersion()), bytes(gene.ToInternalBytes())
    {
    }
    bool operator==(const GeneImage&) const = default;
};

// Built once per gene, so that comparing each left gene with each right one does not serialise
// them again.
std::vector<GeneImage> ImagesOf(const GeneList& genes)
{
    std::vector<GeneImage> images;
    images.reserve(genes.size());
    for (const auto& entry : genes)
        images.emplace_back(*entry.second);
    return images;
}

std::int32_t CountDifferingRows(const Gene& left, const Gene& right)
{
    // The list can also hold rows that are equal on both sides, so its size is not the number of
    // differences.
    std::int32_t count = 0;
    for (const FieldDifference& field : GetFieldDifferences(left, right))
        if (field.differs)
            ++count;
    return count;
}

using IndexPairs = std::vector<std::pair<std::size_t, std::size_t>>;

// The i-th gene of the key on one side with the i-th on the other.
IndexPairs PairsInOrder(std::size_t count)
{
    IndexPairs pairs;
    pairs.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        pairs.emplace_back(i, i);
    return pairs;
}

// The pairs (index into A, index into B) of one key.
IndexPairs PairGenesOfKey(const GeneList& left, const GeneList& right)
{
    // A key with more than MaximumCostPairedGroup genes on either side is paired by index, because
    // the matrix grows with a * b and the assignment with the cube of the longer side. The surplus
    // of the longer side stays unpaired.
    const std::size_t a = left.size();
    const std::size_t b = right.size();
    // One side without genes has no pairs; one gene each are paired whatever their differences.
    if (std::min(a, b) == 0 || (a == 1 && b == 1) || a > MaximumCostPairedGroup || b > MaximumCostPairedGroup)
        return PairsInOrder(std::min(a, b));
    // Genes standing unchanged at the same places of the key on both sides pair with no cost at
    // all, which no other assignment reaches: the common case needs no cost matrix.
    const std::vector<GeneImage> leftImages = ImagesOf(left);
    const std::vector<GeneImage> rightImages = ImagesOf(right);
    // Only the shared prefix is compared. With 3 genes on the left and 5 on the right, three equal
    // images give the pairs 0-0, 1-1 and 2-2, and right genes 3 and 4 are left over.
    const auto common = static_cast<std::ptrdiff_t>(std::min(a, b));
    if (std::equal(leftImages.begin(), leftImages.begin() + common, rightImages.begin()))
        return PairsInOrder(std::min(a, b));
    // One row per left gene and one column per right gene. Equal images cost 0 without a field
    // comparison.
    std::vector<std::vector<std::int64_t>> differing(a, std::vector<std::int64_t>(b));
    for (std::size_t i = 0; i < a; ++i)
        for (std::size_t j = 0; j < b; ++j)
            differing[i][j] =
                leftImages[i] == rightImages[j] ? 0 : CountDifferingRows(*left[i].second, *right[j].second);
    // The distance between the two indices only breaks ties, so equally good partners are taken as
    // close to their own place as possible.
    const auto costs =
        BuildPairingCosts(differing, b,
                          [](std::size_t i, std::size_t j) {
                              return std::llabs(static_cast<std::int64_t>(i) - static_cast<std::int64_t>(j));
                          });
    const std::vector<std::int32_t> assigned = AssignMinimumCost(costs);
    IndexPairs pairs;
    for (std::size_t i = 0; i < a; ++i)
    {
        // With more left genes than right ones the matrix is padded with columns from b on; a gene
        // assigned there has no partner. For a = 3 and b = 2 that is column 2.
        const std::int32_t column = assigned[i];
        if (column >= 0 && static_cast<std::size_t>(column) < b)
            pairs.emplace_back(i, static_cast<std::size_t>(column));
    }
    return pairs;
}

// Left positions of the matched pairs outside a longest chain that keeps its order on both sides.
std::set<std::int32_t> FindMovedLeftPositions(std::vector<std::pair<std::int32_t, std::int32_t>> pairs)
{
    // After sorting by left position, a chain that keeps its order is an increasing run of right
    // positions, so the task becomes finding a longest increasing subsequence.
    std::sort(pairs.begin(), pairs.end());
    // Entry L is the index of the pair with the smallest right position that ends a chain of L + 1
    // pairs. Right positions 0, 3, 1, 2 end with tails at 0, 1, 2, so the pair at 3 is the one
    // that moved.
    std::vector<std::size_t> tails;
    std::vector<std::int64_t> predecessor(pairs.size(), -1);
    for (std::size_t k = 0; k < pairs.size(); ++k)
    {
        const std::int32_t value = pairs[k].second;
        // The binary search works because the right positions behind tails are always increasing.
        const auto place =
            std::lower_bound(tails.begin(), tails.end(), value,
                             [&](std::size_t tail, std::int32_t v) { return pairs[tail].second < v; });
        if (place != tails.begin())
            predecessor[k] = static_cast<std::int64_t>(*(place - 1));
        if (place == tails.end())
            tails.push_back(k);
        else
            *place = k;
    }
    // Tails itself need not be a valid chain, since later pairs overwrite its entries. The real
    // chain is found by following predecessor back from the last tail until -1.
    std::vector<bool> inChain(pairs.size(), false);
    if (!tails.empty())
        for (auto k = static_cast<std::int64_t>(tails.back()); k >= 0;
             k = predecessor[static_cast<std::size_t>(k)])
            inChain[static_cast<std::size_t>(k)] = true;
    std::set<std::int32_t> moved;
    for (std::size_t k = 0; k < pairs.size(); ++k)
        if (!inChain[k])
            moved.insert(pairs[k].first);
    return moved;
}

// Entry p: the number of organ genes before position p.
std::vector<std::int32_t> CountOrgansBefore(const std::vector<Gene*>& genes)
{
    // One entry more than there are genes. The organ gene at position p reads entry p, so the
    // first organ is number 0; null genes count as no organ.
    std::vector<std::int32_t> counts(genes.size() + 1, 0);
    for (std::size_t p = 0; p < genes.size(); ++p)
        counts[p + 1] = counts[p] + (genes[p] && genes[p]->GetType() == OrganGeneType ? 1 : 0);
    return counts;
}

// Fills the shared registry from the data file for the left genome's version; the right genome's
// version plays no part. Without a version or an existing file the registry is left as it is.
void LoadLeftNeuronNames(const Genome& genome)
{
    const GameVersion* version = genome.GetGameVersion();
    if (!version)
        return;
    const std::string path =
        DataDirectoryManager::Instance().FindVersionDataFile("neuron_names.txt", version->GetVersionNumber());
    // With an error code, a failed existence check returns false instead of throwing, and the
    // names are skipped.
    std::error_code error;
    if (path.empty() || !std::filesystem::exists(path, error))
        return;
    LoadNeuronNamesFile(NeuronNamesRegistry::Instance(), path, version);
}

} // namespace

// Positions are indices into the full list, so a null entry is skipped but still uses up its
// position. Within a key the genes stay in ascending position, which pairing by index relies on.
GeneKeyMap BuildGeneKeyMap(const std::vector<Gene*>& genes)
{
    GeneKeyMap map;
    for (std::size_t position = 0; position < genes.size(); ++position)
        if (Gene* gene = genes[position])
            map[GeneKey::Of(*gene)].emplace_back(static_cast<std::int32_t>(position), gene);
    return map;
}

std::string GeneDifference::GeneTypeName() const
{
    // Rows shorter than nine are filled with null pointers, which the lookup below tests, so type
    // 0 with subtype 5 gives "Unknown".
    static const char* const names[][9] = {
        {"Brain Lobe", "Brain Organ", "Brain Tract"},
        {"Receptor", "Emitter", "Reaction", "Half-Lives", "Initial Concentration", "Neuro-Emitter"},
        {"Stimulus", "Genus", "Appearance", "Pose", "Gait", "Instinct", "Pigment", "Pigment Bleed",
         "Facial Expression"},
    };
    // Organs are numbered from 0 in list order; a negative number means none was set and is left
    // out of the name.
    if (geneType == OrganGeneType)
        return organNumber < 0 ? "Organ" : "Organ (" + std::to_string(organNumber) + ")";
    if (geneType < 3 && geneSubtype < 9 && names[geneType][geneSubtype])
        return names[geneType][geneSubtype];
    return "Unknown";
}

std::int32_t GeneDifference::CountDifferingFields() const
{
    return static_cast<std::int32_t>(std::count_if(fieldDifferences.begin(), fieldDifferences.end(),
                                                   [](const FieldDifference& field)
                                                   { return field.differs; }));
}

// Returns filtered copies and leaves the stored differences untouched. A pair with no differing
// row left to show becomes REORDERED if its position changed, and is dropped if it did not or if
// position-only entries are hidden.
std::vector<GeneDifference> ComparisonResult::FilterDifferences(bool hidePositionOnly,
                                                                bool hideBrainUpdateTime) const
{
    std::vector<GeneDifference> shown;
    for (const GeneDifference& difference : differences)
    {
        // Added and removed genes have no partner, so they are kept even though they have no
        // differing row.
        const bool pair =
            difference.kind == DifferenceKind::CHANGED || difference.kind == DifferenceKind::REORDERED;
        if (hidePositionOnly &&
            (difference.kind == DifferenceKind::REORDERED ||
             (difference.kind == DifferenceKind::CHANGED && difference.fieldDifferences.empty())))
            continue;
        // What the entry shows is settled before it is copied: most pairs of a comparison show
        // nothing, and each holds every field of its genes.
        const bool hideUpdateTimes = hideBrainUpdateTime && IsLobeOrTract(difference);
        const auto isShown = [hideUpdateTimes](const FieldDifference& field)
        { return !hideUpdateTimes || !IsBrainUpdateTimeField(field.fieldName); };
        const auto& fields = difference.fieldDifferences;
        DifferenceKind kind = difference.kind;
        if (hideUpdateTimes && kind == DifferenceKind::CHANGED &&
            std::none_of(fields.begin(), fields.end(), isShown))
        {
            if (hidePositionOnly || !difference.positionChanged)
                continue;
            kind = DifferenceKind::REORDERED;
        }
        // A row must both differ and be visible. If a lobe differs only in "Update Time" while
        // update times are hidden, this is false and the entry survives only as a move.
        const bool differs =
            std::any_of(fields.begin(), fields.end(),
                        [&](const FieldDifference& field) { return field.differs && isShown(field); });
        if (pair && !differs)
        {
            if (hidePositionOnly || !difference.positionChanged)
                continue;
            kind = DifferenceKind::REORDERED;
        }
        // Kind and rows are changed on the copy, after the decision to show it has been made.
        GeneDifference& copy = shown.emplace_back(difference);
        copy.kind = kind;
        if (hideUpdateTimes)
            std::erase_if(copy.fieldDifferences,
                          [&](const FieldDifference& field) { return !isShown(field); });
    }
    return shown;
}

DifferenceCounts ComparisonResult::CountDifferences() const
{
    DifferenceCounts counts;
    for (const GeneDifference& difference : differences)
    {
        switch (difference.kind)
        {
        case DifferenceKind::ADDED:
            ++counts.added;
            break;
        case DifferenceKind::REMOVED:
            ++counts.removed;
            break;
        case DifferenceKind::CHANGED:
            // A CHANGED entry may list rows none of which differ; it then adds to no count.
            if (difference.HasDifferingField())
                ++counts.modified;
            break;
        case DifferenceKind::REORDERED:
            ++counts.reordered;
            break;
        }
    }
    return counts;
}

double ComparisonResult::ComputeSimilarity() const
{
    // Two empty genomes are identical, and returning here also avoids dividing by zero below.
    if (leftGeneCount == 0 && rightGeneCount == 0)
        return 100.0;
    const DifferenceCounts counts = CountDifferences();
    // A move weighs a tenth of a real change. With 10 and 8 genes, 2 removed, 1 modified and 5
    // reordered, the weight is 3.5 and the similarity 65.
    const double weighted = counts.added + counts.removed + counts.modified + 0.1 * counts.reordered;
    const double similarity = 100.0 - 100.0 * weighted / std::max(leftGeneCount, rightGeneCount);
    // Added and removed genes can together exceed the larger genome: 4 genes against 4 with no key
    // in common weigh 8, which would give -100.
    return similarity < 0.0 ? 0.0 : similarity;
}

// Folds several goals into one number per cell: first the fewest pairs that differ at all, then
// the fewest differing fields, then the lowest order cost. Each row of differing needs b entries,
// and orderCost must stay between 0 and the longer side's length, or the weights no longer keep
// the goals apart.
std::vector<std::vector<std::int64_t>>
BuildPairingCosts(const std::vector<std::vector<std::int64_t>>& differing, std::size_t b,
                  const std::function<std::int64_t(std::size_t, std::size_t)>& orderCost)
{
    const std::size_t a = differing.size();
    std::int64_t most = 0;
    for (const auto& row : differing)
        for (std::int64_t d : row)
            most = std::max(most, d);
    // Q outweighs every other term, and U every real pairing.
    const auto n = static_cast<std::int64_t>(std::max(a, b));
    // Each weight exceeds the largest total the lesser terms can reach over n pairs. For n = 2 and
    // most = 3, p is 5, q is 2 * (2 + 15) + 1 = 35 and u is 2 * (2 + 15 + 35) + 1 = 105.
    const std::int64_t p = n * n + 1;
    const std::int64_t q = n * (n + p * most) + 1;
    const std::int64_t u = n * (n + p * most + q) + 1;
    const auto side = static_cast<std::size_t>(n);
    // The assignment needs a square matrix. When the right side is longer, the extra rows keep
    // cost 0, so surplus right genes are absorbed for free.
    std::vector<std::vector<std::int64_t>> costs(side, std::vector<std::int64_t>(side, 0));
    for (std::size_t i = 0; i < a; ++i)
        for (std::size_t j = 0; j < side; ++j)
        {
            if (j >= b)
            {
                costs[i][j] = u;
                continue;
            }
            const std::int64_t d = differing[i][j];
            costs[i][j] = p * d + orderCost(i, j) + (d > 0 ? q : 0);
        }
    return costs;
}

// Hungarian method with row and column potentials: rows are added one at a time, each along a
// cheapest augmenting path, in cubic time. The matrix must be square; entry i of the result is the
// column given to row i.
std::vector<std::int32_t> AssignMinimumCost(const std::vector<std::vector<std::int64_t>>& costs)
{
    const std::size_t n = costs.size();
    std::vector<std::int32_t> result(n, -1);
    if (n == 0)
        return result;
    // Reduced costs must stay below this bound, since a column is chosen only when its slack is
    // smaller than the starting delta.
    constexpr std::int64_t infinity = (std::int64_t{1} << 61) - 1;
    // Indices run from 1 here. u and v are the row and column potentials, p[j] is the row holding
    // column j with 0 for a free column, and way[j] is the column before j on the path.
    std::vector<std::int64_t> u(n + 1, 0);
    std::vector<std::int64_t> v(n + 1, 0);
    std::vector<std::size_t> p(n + 1, 0);
    std::vector<std::size_t> way(n + 1, 0);
    for (std::size_t i = 1; i <= n; ++i)
    {
        p[0] = i;
        std::size_t j0 = 0;
        std::vector<std::int64_t> slack(n + 1, infinity);
        std::vector<bool> visited(n + 1, false);
        do
        {
            visited[j0] = true;
            const std::size_t i0 = p[j0];
            std::int64_t delta = infinity;
            std::size_t j1 = 0;
            for (std::size_t j = 1; j <= n; ++j)
            {
                if (visited[j])
                    continue;
                const std::int64_t current = costs[i0 - 1][j - 1] - u[i0] - v[j];
                // The strict comparisons here and below keep the lowest column on a tie, so equal
                // costs always give the same assignment.
                if (current < slack[j])
                {
                    slack[j] = current;
                    way[j] = j0;
                }
                if (slack[j] < delta)
                {
                    delta = slack[j];
                    j1 = j;
                }
            }
            // Shifting the potentials by delta keeps matched cells at reduced cost 0 and brings
            // column j1 down to 0 as well. The loop starts at 0 so that the new row's potential is
            // raised too.
            for (std::size_t j = 0; j <= n; ++j)
            {
                if (visited[j])
                {
                    u[p[j]] += delta;
                    v[j] -= delta;
                }
                else
                {
                    slack[j] -= delta;
                }
            }
            j0 = j1;
        } while (p[j0] != 0);
        // Walks the path backwards, handing each column the row of the column before it. The last
        // step gives the new row its column, and no earlier row loses its place.
        do
        {
            const std::size_t j1 = way[j0];
            p[j0] = p[j1];
            j0 = j1;
        } while (j0 != 0);
    }
    for (std::size_t j = 1; j <= n; ++j)
        if (p[j] != 0)
            result[p[j] - 1] = static_cast<std::int32_t>(j - 1);
    return result;
}

bool GenomeComparer::Report(std::int32_t step, std::int32_t total, const std::string& message) const
{
    // Without a callback the work always goes on; a callback returning false asks for a stop.
    return !progressCallback || progressCallback(step, total, message);
}

ComparisonResult GenomeComparer::CompareGenomes(std::unique_ptr<Genome> left, const std::string& leftName,
                                                std::unique_ptr<Genome> right, const std::string& rightName)
{
    if (left)
        LoadLeftNeuronNames(*left);
    // A stop at this point returns an empty result, and both genomes are destroyed with the
    // parameters.
    if (!Report(50, 100, "Comparing genomes..."))
        return {};
    // A null genome is treated as one without genes, so the other side's genes all come out as
    // added or removed.
    const std::vector<Gene*> leftGenes = left ? left->GetGenes() : std::vector<Gene*>{};
    const std::vector<Gene*> rightGenes = right ? right->GetGenes() : std::vector<Gene*>{};
    ComparisonResult result = CompareGenePairs(leftGenes, rightGenes);
    result.leftName = leftName;
    result.rightName = rightName;
    // Moving the pointers leaves the genomes where they are, so the gene pointers stored in the
    // differences stay valid as long as the result keeps them.
    result.leftGenome = std::move(left);
    result.rightGenome = std::move(right);
    return result;
}

// Works in two passes: all keys are paired first, because whether a pair moved depends on the
// pairs of the whole genome. If the callback asks for a stop, the differences gathered so far are
// returned.
ComparisonResult GenomeComparer::CompareGenePairs(const std::vector<Gene*>& left,
                                                  const std::vector<Gene*>& right)
{
    ComparisonResult result;
    result.leftGeneCount = static_cast<std::int32_t>(left.size());
    result.rightGeneCount = static_cast<std::int32_t>(right.size());
    const GeneKeyMap leftMap = BuildGeneKeyMap(left);
    const GeneKeyMap rightMap = BuildGeneKeyMap(right);

    // The ordered set visits each key of either side once, in key order, which is also the order
    // of the differences.
    std::set<GeneKey> keys;
    for (const auto& entry : leftMap)
        keys.insert(entry.first);
    for (const auto& entry : rightMap)
        keys.insert(entry.first);

    // Stands in for a key that one side lacks. It is static and bound by reference because
    // KeyPairing keeps pointers to the lists beyond the loop.
    static const GeneList none;
    struct KeyPairing
    {
        const GeneList* left;
        const GeneList* right;
        IndexPairs pairs;
    };
    std::vector<KeyPairing> pairings;
    pairings.reserve(keys.size());
    std::int64_t total = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> pairedPositions;
    for (const GeneKey& key : keys)
    {
        const auto leftFound = leftMap.find(key);
        const auto rightFound = rightMap.find(key);
        const GeneList& a = leftFound == leftMap.end() ? none : leftFound->second;
        const GeneList& b = rightFound == rightMap.end() ? none : rightFound->second;
        KeyPairing pairing{&a, &b, PairGenesOfKey(a, b)};
        for (const auto& [i, j] : pairing.pairs)
            pairedPositions.emplace_back(a[i].first, b[j].first);
        // Each left gene and each unpaired right gene takes one step. As the shorter side is
        // paired completely, 3 against 5 makes 3 + 2 = 5 steps, the larger size.
        total += static_cast<std::int64_t>(std::max(a.size(), b.size()));
        pairings.push_back(std::move(pairing));
    }
    const auto totalSteps = static_cast<std::int32_t>(total);
    result.differences.reserve(static_cast<std::size_t>(total));
    const std::set<std::int32_t> moved = FindMovedLeftPositions(std::move(pairedPositions));
    const std::vector<std::int32_t> leftOrgans = CountOrgansBefore(left);
    const std::vector<std::int32_t> rightOrgans = CountOrgansBefore(right);
    // The -1 for other genes matches what GeneTypeName treats as no number.
    const auto organNumber =
        [](const std::vector<std::int32_t>& organs, const Gene& gene, std::int32_t position)
    { return gene.GetType() == OrganGeneType ? organs[static_cast<std::size_t>(position)] : -1; };

    std::int32_t step = 0;
    const auto nextStep = [&]()
    {
        // Steps that are not a multiple of the interval skip the callback and go on. Step 0 does
        // report, so a stop is possible before the first gene.
        const bool goOn = step % ProgressInterval != 0 || Report(step, totalSteps, "Comparing genes...");
        ++step;
        return goOn;
    };
    for (const KeyPairing& pairing : pairings)
    {
        const GeneList& a = *pairing.left;
        const GeneList& b = *pairing.right;
        // The pair list turned into lookups by index; -1 marks a left gene without a partner,
        // which becomes REMOVED.
        std::vector<std::int64_t> partnerOfLeft(a.size(), -1);
        std::vector<bool> rightPaired(b.size(), false);
        for (const auto& [i, j] : pairing.pairs)
        {
            partnerOfLeft[i] = static_cast<std::int64_t>(j);
            rightPaired[j] = true;
        }
        for (std::size_t i = 0; i < a.size(); ++i)
        {
            if (!nextStep())
                return result;
            const auto [leftPosition, leftGene] = a[i];
            GeneDifference difference;
            difference.geneType = leftGene->GetType();
            difference.geneSubtype = leftGene->GetSubtype();
            difference.geneId = leftGene->GetId();
            difference.leftPosition = leftPosition;
            difference.leftGene = leftGene;
            difference.organNumber = organNumber(leftOrgans, *leftGene, leftPosition);
            if (partnerOfLeft[i] < 0)
            {
                difference.kind = DifferenceKind::REMOVED;
                result.differences.push_back(std::move(difference));
                continue;
            }
            const auto [rightPosition, rightGene] = b[static_cast<std::size_t>(partnerOfLeft[i])];
            difference.rightPosition = rightPosition;
            difference.rightGene = rightGene;
            // Left positions are unique, so they identify the pair in the moved set.
            difference.positionChanged = moved.contains(leftPosition);
            difference.fieldDifferences = GetFieldDifferences(*leftGene, *rightGene);
            // A moved pair with differing fields stays CHANGED and keeps positionChanged set, so
            // FilterDifferences can still turn it into a move.
            difference.kind = !difference.HasDifferingField() && difference.positionChanged
                                  ? DifferenceKind::REORDERED
                                  : DifferenceKind::CHANGED;
            // A pair that neither moved nor has any rows to list leaves no entry.
            if (difference.kind == DifferenceKind::REORDERED || !difference.fieldDifferences.empty())
                result.differences.push_back(std::move(difference));
        }
        // Right genes without a partner follow the left genes of the same key, so additions come
        // last within each key.
        for (std::size_t j = 0; j < b.size(); ++j)
        {
            if (rightPaired[j])
                continue;
            if (!nextStep())
                return result;
            const auto [rightPosition, rightGene] = b[j];
            GeneDifference difference;
            difference.kind = DifferenceKind::ADDED;
            difference.geneType = rightGene->GetType();
            difference.geneSubtype = rightGene->GetSubtype();
            difference.geneId = rightGene->GetId();
            difference.rightPosition = rightPosition;
            difference.rightGene = rightGene;
            difference.organNumber = organNumber(rightOrgans, *rightGene, rightPosition);
            result.differences.push_back(std::move(difference));
        }
    }
    // The answer is ignored, since nothing is left to stop.
    Report(totalSteps, totalSteps, "Comparison complete");
    return result;
}
