#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "analysis/crossover/CrossoverOffspring.h"
#include "analysis/crossover/CrossoverStrand.h"

namespace Crossover
{

// Side 0 is this genome, side 1 the partner; positions are gene indices into a side's strand.
constexpr std::size_t npos = static_cast<std::size_t>(-1);

struct ExtraCopy
{
    std::size_t key = 0;
    // Copies above the larger of the two parents' counts, at least 1.
    std::int32_t count = 0;
    bool operator==(const ExtraCopy&) const = default;
};

// What a set of genes does to the gene counts, against both parents.
struct Effect
{
    // Keys both parents have and the result lacks, ascending.
    std::vector<std::size_t> missing;
    // Keys with more copies than either parent has, ascending.
    std::vector<ExtraCopy> extra;

    bool Empty() const { return missing.empty() && extra.empty(); }
    // Missing keys plus the sum of extra copies.
    std::int32_t AffectedGenes() const;
    bool operator==(const Effect&) const = default;
};

// One simulated child.
struct Offspring
{
    // The runs of parent genes that make up the child, in child order.
    std::vector<Segment> segments;
    std::vector<CrossoverEvent> events;
    std::int32_t deletions = 0;
    std::int32_t duplications = 0;
    std::int32_t stopReason = StopCompleted;
    Effect effect;
};

struct CrossoverPoint
{
    // The side whose copy the crossover leaves.
    std::int32_t side = 0;
    // The first gene not copied from that side.
    std::size_t position = 0;
    // The first gene of the other side with the same key, where copying resumes.
    std::size_t resumePosition = 0;
    // The game never crosses over within the first 10 genes.
    bool reachable = false;
    // The sizes of the point's effect (Analysis::PointEffect), reachable or not: its missing keys
    // and the sum of its extra copies.
    std::int32_t missingKeys = 0;
    std::int32_t extraCopies = 0;

    bool EffectEmpty() const { return missingKeys == 0 && extraCopies == 0; }
    // The affected-gene total of the effect, reachable or not.
    std::int32_t EffectGenes() const { return missingKeys + extraCopies; }
    // The affected-gene total, 0 for a point that can't be reached.
    std::int32_t AffectedGenes() const { return reachable ? EffectGenes() : 0; }
};

struct Match
{
    std::size_t key = 0;
    std::size_t thisPosition = 0;
    std::size_t partnerPosition = 0;
    std::int32_t thisPoint = -1;
    std::int32_t partnerPoint = -1;
    // The two genes are not on one alignment row.
    bool outOfOrder = false;
};

struct AlignmentRow
{
    std::size_t thisPosition = npos;
    std::size_t partnerPosition = npos;
    bool operator==(const AlignmentRow&) const = default;
};

// Risk classes of an affected-gene count: 0 none, 1 for 1 to 9, 2 for 10 or more.
int RiskClass(std::int32_t affectedGenes);

// Everything the window, the diagram, the texts and the statistics read about one pair of
// strands. Built once and never changed; simulations only read it, so any number may run on one
// analysis at once, each with its own engine. A point's effect and the matches it involves are
// built when asked for: kept for every point they would grow with the square of the genes.
class Analysis
{
public:
    std::array<Strand, 2> strands;
    std::vector<GeneKey> keys;
    std::array<std::vector<std::size_t>, 2> geneKeys;
    std::array<std::vector<std::size_t>, 2> firstPositions;
    std::array<std::vector<std::int32_t>, 2> keyCounts;
    std::array<std::vector<std::vector<std::size_t>>, 2> keyPositions;
    std::vector<CrossoverPoint> points;
    std::array<std::vector<std::int32_t>, 2> pointOfGene;
    std::vector<Match> matches;
    std::vector<std::int32_t> matchOfPoint;
    std::vector<std::vector<std::int32_t>> keyMatches;
    std::vector<std::array<std::int32_t, 2>> matchPointCounts;
    std::vector<AlignmentRow> rows;
    std::array<std::vector<std::size_t>, 2> rowOfGene;
    // Per side, entry g is the bytes of genes 0 .. g - 1, so a run of genes is sized at once.
    std::array<std::vector<std::uint64_t>, 2> bytesBefore;

    // One count per key.
    Effect EffectOfCounts(const std::vector<std::int32_t>& counts) const;

    // The child made of the point's side's genes before its position and the other side's from
    // its resume position, against the parents.
    Effect PointEffect(std::size_t point) const;

    // The out-of-order matches a crossover at the point involves: its own match first when that
    // is out of order, then those of its missing keys and of its extra keys; empty for a point
    // that can't be reached or whose effect is empty.
    std::vector<std::int32_t> PointMatches(std::size_t point) const;

    // One child, drawing from the caller's engine.
    Offspring SimulateOffspring(std::mt19937& engine, SimulationOptions options) const;

    // count children on one engine seeded with seed, so a pair always gives the same figures. With
    // random events possible, the children are drawn again without them on a second thread.
    OffspringStatistics SimulateMany(std::int32_t count, std::uint32_t seed, SimulationOptions options) const;

    // Random deletions and duplications can happen: the option is set and both strands are of
    // the same generation, 1, 2 or 3.
    bool RandomEventsPossible(SimulationOptions options) const;
};

std::shared_ptr<const Analysis> AnalyzeCrossover(Strand thisStrand, Strand partnerStrand);

} // namespace Crossover
