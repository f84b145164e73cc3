#include <algorithm>
#include <array>
#include <optional>

#include "analysis/crossover/CrossoverAnalysis.h"
#include "utils/MersenneTwister.h"
#include "utils/StartOnWorker.h"

namespace Crossover
{
namespace
{
// Outputs at or above these limits are drawn again, so that every remainder is equally likely.
constexpr std::uint32_t GapDrawLimit = 91u * 47'197'442u;
constexpr std::uint32_t EventDrawLimit = 81u * 53'024'287u;

// The draws take the standard engine of a caller, or the faster one of the same outputs.
template <typename Engine> std::size_t DrawGap(Engine& engine)
{
    for (;;)
    {
        const std::uint32_t output = static_cast<std::uint32_t>(engine());
        if (output < GapDrawLimit)
            return 10 + output % 91;
    }
}

template <typename Engine> bool DrawEventAttempt(Engine& engine)
{
    for (;;)
    {
        const std::uint32_t output = static_cast<std::uint32_t>(engine());
        if (output < EventDrawLimit)
            return output % 81 == 0;
    }
}

template <typename Engine> bool CoinIsOdd(Engine& engine)
{
    return (engine() & 1u) != 0;
}

// Genes begin .. end - 1 of one side, held small: a child that bounces between copies of its genes
// until the genome memory is full makes thousands.
struct PathSegment
{
    std::uint32_t side;
    std::uint32_t begin;
    std::uint32_t end;
};

// What a child's crossovers are listed as: not at all, as the crossover points the statistics
// blame matches through, or as whole events for the offspring shown.
enum class CrossoverListing
{
    None,
    Points,
    Events,
};

// The child as the game copies it, without its gene counts: segments, crossovers, random events
// and why copying stopped. Each gap is held against the byte limits from the byte totals at its
// end, so a child costs its number of crossovers rather than its number of genes.
struct ChildPath
{
    std::vector<PathSegment> segments;
    std::vector<CrossoverEvent> events;
    // The points crossed at whose match is out of order, each once.
    std::vector<std::int32_t> points;
    // The path each point was last listed in, this one's number; a child crosses the same
    // points again and again.
    std::vector<std::uint32_t> pointListedIn;
    std::uint32_t number = 0;
    std::int32_t deletions = 0;
    std::int32_t duplications = 0;
    std::int32_t stopReason = StopCompleted;

    void Clear()
    {
        segments.clear();
        events.clear();
        points.clear();
        ++number;
        deletions = 0;
        duplications = 0;
        stopReason = StopCompleted;
    }
};

class PathSimulator
{
public:
    PathSimulator(const Analysis& analysis, SimulationOptions options, CrossoverListing listing)
        : a(analysis), randomEvents(analysis.RandomEventsPossible(options)), listing(listing)
    {
        const std::uint64_t longer = std::max(a.strands[0].byteLength, a.strands[1].byteLength);
        const std::int32_t version = a.strands[0].version;
        lengthLimited = version >= 3;
        lengthLimit = a.strands[0].byteLength + a.strands[1].byteLength;
        if (version == 1)
            memoryLimit = longer + 2'000'000;
        else if ((options & OptionC2OstrandEdition) != 0)
            memoryLimit = longer + 15'000'000;
        else
            memoryLimit = longer + 50'000;
        for (std::size_t side = 0; side < 2; ++side)
        {
            bytesBefore[side] = a.bytesBefore[side].data();
            geneCounts[side] = a.bytesBefore[side].size() - 1;
            const auto& points = a.pointOfGene[side];
            resumeAt[side].resize(points.size());
            for (std::size_t g = 0; g < points.size(); ++g)
                resumeAt[side][g] =
                    points[g] < 0 ? npos : a.points[static_cast<std::size_t>(points[g])].resumePosition;
            if (listing != CrossoverListing::Points)
                continue;
            blamePointAt[side].assign(points.size(), -1);
            for (std::size_t g = 0; g < points.size(); ++g)
                if (points[g] >= 0 &&
                    a.matches[static_cast<std::size_t>(a.matchOfPoint[static_cast<std::size_t>(points[g])])]
                        .outOfOrder)
                    blamePointAt[side][g] = points[g];
        }
    }

    template <typename Engine> void Run(Engine& engine, ChildPath& path) const
    {
        if (listing == CrossoverListing::Points && path.pointListedIn.size() != a.points.size())
            path.pointListedIn.assign(a.points.size(), 0);
        if (lengthLimited)
            Walk<true>(engine, path);
        else
            Walk<false>(engine, path);
    }

private:
    // One of the two byte limits holds for a pair, so each has a walk of its own.
    template <bool LengthLimited, typename Engine> void Walk(Engine& engine, ChildPath& path) const
    {
        path.Clear();
        int side = CoinIsOdd(engine) ? 0 : 1;
        std::size_t segmentStart = 0;
        std::size_t position = 0;
        std::uint64_t bytes = 0;
        std::size_t childGenes = 0;
        const auto addSegment = [&path](int from, std::size_t begin, std::size_t end)
        {
            path.segments.push_back({static_cast<std::uint32_t>(from), static_cast<std::uint32_t>(begin),
                                     static_cast<std::uint32_t>(end)});
        };
        const auto stop = [&](std::size_t end, StopReason reason)
        {
            addSegment(side, segmentStart, end);
            path.stopReason = reason;
        };
        for (;;)
        {
            const std::size_t gap = DrawGap(engine);
            const std::uint64_t* before = bytesBefore[static_cast<std::size_t>(side)];
            const std::size_t genes = geneCounts[static_cast<std::size_t>(side)];
            const std::size_t gapEnd = std::min(position + gap, genes);
            // Most gaps end far from the limit: only the one that reaches it is searched.
            if constexpr (LengthLimited)
            {
                // The first gene that would start at or past the limit is not copied.
                const std::uint64_t target =
                    before[position] + (bytes < lengthLimit ? lengthLimit - bytes : 0);
                if (gapEnd > position && before[gapEnd - 1] >= target)
                {
                    const std::uint64_t* reached =
                        std::lower_bound(before + position, before + gapEnd, target);
                    return stop(static_cast<std::size_t>(reached - before), StopLengthLimit);
                }
            }
            else
            {
                // The first gene whose bytes and an end marker would pass the memory still belongs to
                // the child and ends it.
                const std::uint64_t room = memoryLimit - bytes - 4;
                const std::uint64_t target = before[position] + room;
                if (gapEnd > position && before[gapEnd] > target)
                {
                    const std::uint64_t* passed =
                        std::upper_bound(before + position + 1, before + gapEnd + 1, target);
                    return stop(static_cast<std::size_t>(passed - before), StopMemoryLimit);
                }
            }
            bytes += before[gapEnd] - before[position];
            if (position + gap > genes)
                return stop(genes, StopCompleted);
            position += gap;
            childGenes += gap;
            if (position >= genes)
                return stop(genes, StopCompleted);
            if (LengthLimited && bytes >= lengthLimit)
                return stop(position, StopLengthLimit);

            // No crossover inside a run of one key, nor at a key the other side lacks.
            const std::size_t resume = resumeAt[static_cast<std::size_t>(side)][position];
            if (resume == npos)
                continue;
            const int other = 1 - side;

            addSegment(side, segmentStart, position);
            const std::size_t eventAt = childGenes;
            std::int32_t kind = EventNone;
            std::size_t nextStart = resume;
            if (randomEvents && DrawEventAttempt(engine))
            {
                if (CoinIsOdd(engine))
                {
                    if ((a.strands[static_cast<std::size_t>(other)].genes[resume].flags & FlagCanBeCut) != 0)
                    {
                        kind = EventDeletion;
                        ++path.deletions;
                        nextStart = resume + 1;
                    }
                }
                else if ((a.strands[static_cast<std::size_t>(side)].genes[position].flags &
                          FlagCanDuplicate) != 0)
                {
                    kind = EventDuplication;
                    ++path.duplications;
                    addSegment(side, position, position + 1);
                    bytes += before[position + 1] - before[position];
                    ++childGenes;
                }
            }
            // Filled in its place: a copy from the stack stalls on its own stores.
            if (listing == CrossoverListing::Points)
            {
                const std::int32_t point = blamePointAt[static_cast<std::size_t>(side)][position];
                if (point >= 0 && path.pointListedIn[static_cast<std::size_t>(point)] != path.number)
                {
                    path.pointListedIn[static_cast<std::size_t>(point)] = path.number;
                    path.points.push_back(point);
                }
            }
            else if (listing == CrossoverListing::Events)
            {
                CrossoverEvent& event = path.events.emplace_back();
                event.side = side;
                event.position = position;
                event.resumePosition = resume;
                event.offspringPosition = eventAt;
                event.kind = kind;
            }
            side = other;
            segmentStart = nextStart;
            position = nextStart;
            if (!LengthLimited && bytes + 4 > memoryLimit)
                return stop(position, StopMemoryLimit);
        }
    }

    const Analysis& a;
    bool randomEvents = false;
    CrossoverListing listing = CrossoverListing::Events;
    bool lengthLimited = false;
    std::uint64_t lengthLimit = 0;
    std::uint64_t memoryLimit = 0;
    // Per side and gene, where copying resumes on the other side after a crossover there; npos
    // where none can happen.
    std::array<std::vector<std::size_t>, 2> resumeAt;
    // Per side and gene, the crossover point there when its match is out of order, else -1.
    std::array<std::vector<std::int32_t>, 2> blamePointAt;
    std::array<const std::uint64_t*, 2> bytesBefore{};
    std::array<std::size_t, 2> geneCounts{};
};

// Counts a child's genes per key and compares them with the parents, reusing its buffers.
class EffectCounter
{
public:
    explicit EffectCounter(const Analysis& analysis) : a(analysis), counts(analysis.keys.size(), 0)
    {
        parents.reserve(a.keys.size());
        for (std::size_t k = 0; k < a.keys.size(); ++k)
        {
            const std::int32_t first = a.keyCounts[0][k];
            const std::int32_t second = a.keyCounts[1][k];
            parents.push_back({std::max(first, second), first > 0 && second > 0});
        }
        for (std::size_t side = 0; side < 2; ++side)
            copyChanges[side].assign(a.geneKeys[side].size() + 1, 0);
    }

    void Measure(const std::vector<PathSegment>& segments, Effect& effect)
    {
        effect.missing.clear();
        effect.extra.clear();
        CountGenes(segments);
        // One pass over the keys in order gives both lists sorted and leaves the counts at 0.
        for (std::size_t k = 0; k < counts.size(); ++k)
        {
            const std::int32_t count = counts[k];
            if (count == 0)
            {
                if (parents[k].shared)
                    effect.missing.push_back(k);
                continue;
            }
            if (count > parents[k].larger)
                effect.extra.push_back({k, count - parents[k].larger});
            counts[k] = 0;
        }
    }

private:
    struct ParentCounts
    {
        std::int32_t larger;
        bool shared;
    };

    // A child that keeps crossing back to the same early genes copies them many times over: when
    // its genes outnumber the stretch of each side it covers, each gene of the stretch is counted
    // once with the number of segments that hold it.
    void CountGenes(const std::vector<PathSegment>& segments)
    {
        std::size_t copied = 0;
        std::array<std::size_t, 2> low{npos, npos};
        std::array<std::size_t, 2> high{0, 0};
        for (const PathSegment& segment : segments)
        {
            const auto side = static_cast<std::size_t>(segment.side);
            ++copyChanges[side][segment.begin];
            --copyChanges[side][segment.end];
            if (segment.begin >= segment.end)
                continue;
            copied += segment.end - segment.begin;
            low[side] = std::min<std::size_t>(low[side], segment.begin);
            high[side] = std::max<std::size_t>(high[side], segment.end);
        }
        std::size_t spanned = 0;
        for (std::size_t side = 0; side < 2; ++side)
            if (low[side] < high[side])
                spanned += high[side] - low[side];
        if (copied <= spanned)
        {
            for (const PathSegment& segment : segments)
            {
                const auto side = static_cast<std::size_t>(segment.side);
                copyChanges[side][segment.begin] = 0;
                copyChanges[side][segment.end] = 0;
                const std::size_t* keys = a.geneKeys[side].data();
                for (std::size_t p = segment.begin; p < segment.end; ++p)
                    ++counts[keys[p]];
            }
            return;
        }
        for (std::size_t side = 0; side < 2; ++side)
        {
            // An empty segment's two changes cancel where it stands.
            if (low[side] >= high[side])
                continue;
            std::int32_t* changes = copyChanges[side].data();
            const std::size_t* keys = a.geneKeys[side].data();
            std::int32_t copies = 0;
            for (std::size_t p = low[side]; p < high[side]; ++p)
            {
                copies += changes[p];
                changes[p] = 0;
                counts[keys[p]] += copies;
            }
            changes[high[side]] = 0;
        }
    }

    const Analysis& a;
    std::vector<std::int32_t> counts;
    std::vector<ParentCounts> parents;
    // Per side and gene, how many more segments hold the gene than its predecessor; all 0
    // between children.
    std::array<std::vector<std::int32_t>, 2> copyChanges;
};

// The rows a crossover at each point spans, when its match is out of order, and the rows of
// the genes of each key without out-of-order matches: what the blame of a child's damage looks
// up, made once for a run.
class BlameRows
{
public:
    struct Range
    {
        std::size_t match = npos;
        std::size_t firstRow = 0;
        std::size_t lastRow = 0;
    };

    explicit BlameRows(const Analysis& a) : pointRanges(a.points.size()), keyRowsStart(a.keys.size() + 1, 0)
    {
        for (std::size_t p = 0; p < a.points.size(); ++p)
        {
            const CrossoverPoint& point = a.points[p];
            const auto match = static_cast<std::size_t>(a.matchOfPoint[p]);
            if (!a.matches[match].outOfOrder)
                continue;
            const auto side = static_cast<std::size_t>(point.side);
            const std::size_t left = a.rowOfGene[side][point.position];
            const std::size_t resumed = a.rowOfGene[1 - side][point.resumePosition];
            pointRanges[p] = {match, std::min(left, resumed), std::max(left, resumed)};
        }
        for (std::size_t k = 0; k < a.keys.size(); ++k)
        {
            keyRowsStart[k + 1] = keyRowsStart[k];
            if (!a.keyMatches[k].empty())
                continue;
            // Each side's rows rise with its genes.
            const auto rowsOf = [&a, k](std::size_t side, std::size_t i)
            { return a.rowOfGene[side][a.keyPositions[side][k][i]]; };
            const std::size_t count0 = a.keyPositions[0][k].size();
            const std::size_t count1 = a.keyPositions[1][k].size();
            for (std::size_t i = 0, j = 0; i < count0 || j < count1;)
            {
                if (j == count1 || (i < count0 && rowsOf(0, i) < rowsOf(1, j)))
                    keyRows.push_back(rowsOf(0, i++));
                else
                    keyRows.push_back(rowsOf(1, j++));
            }
            keyRowsStart[k + 1] = keyRows.size();
        }
    }

    // The range of a crossover at the point; match npos when its match is in order.
    const Range& OfPoint(std::size_t point) const { return pointRanges[point]; }

    template <typename Visit> void VisitKeyRows(std::size_t key, Visit visit) const
    {
        for (std::size_t i = keyRowsStart[key]; i < keyRowsStart[key + 1]; ++i)
            visit(keyRows[i]);
    }

private:
    std::vector<Range> pointRanges;
    std::vector<std::size_t> keyRowsStart;
    std::vector<std::size_t> keyRows;
};

// The figures of the children of one run.
class StatisticsTally
{
public:
    StatisticsTally(const Analysis& analysis, bool attribute)
        : a(analysis), counter(analysis), attributing(attribute), countedFor(analysis.matches.size(), -1),
          keyBlamedFor(analysis.keys.size(), -1), keyBlames(analysis.keys.size(), 0)
    {
        figures.matchCounts.assign(analysis.matches.size(), 0);
        if (attributing)
            blameRows.emplace(analysis);
    }

    void Add(std::int32_t child, const ChildPath& path)
    {
        counter.Measure(path.segments, effect);
        figures.deletions += path.deletions;
        figures.duplications += path.duplications;
        if (path.deletions != 0 || path.duplications != 0)
            ++figures.withRandomEvents;
        if (!effect.Empty())
            ++figures.affected;
        if (!effect.missing.empty())
            ++figures.withMissing;
        if (effect.AffectedGenes() >= 10)
            ++figures.severe;
        if (path.stopReason == StopMemoryLimit)
            ++figures.memoryLimited;
        else if (path.stopReason == StopLengthLimit)
            ++figures.lengthLimited;
        if (!effect.Empty() && attributing)
            Attribute(child, path);
    }

    // The figures so far, for the given number of simulations.
    OffspringStatistics Figures(std::int32_t simulations) const
    {
        OffspringStatistics total = figures;
        total.simulations = simulations;
        for (std::size_t k = 0; k < keyBlames.size(); ++k)
            for (const std::int32_t m : a.keyMatches[k])
                total.matchCounts[static_cast<std::size_t>(m)] += keyBlames[k];
        return total;
    }

private:
    // A row of a gene of a key being blamed, and the key's place in that list.
    struct KeyRow
    {
        std::size_t row;
        std::size_t place;
        bool operator<(const KeyRow& other) const { return row < other.row; }
    };

    // A match blamed through a crossover's rows, unless its key has blamed it in this child already.
    void Blame(std::int32_t child, std::size_t match)
    {
        if (keyBlamedFor[a.matches[match].key] == child || countedFor[match] == child)
            return;
        countedFor[match] = child;
        ++figures.matchCounts[match];
    }

    // Each range blames its match when it holds a row of any of the keys; a key no range holds
    // is unattributed. With the keys' rows in order, a range finds its first one by a binary
    // search and marks the run it holds, so the cost is the rows and the ranges, not their
    // product.
    void BlameByRanges(std::int32_t child, const std::vector<std::int32_t>& ranges)
    {
        if (ranges.empty())
        {
            figures.unattributed += static_cast<std::int32_t>(rangeKeys.size());
            return;
        }
        keyRows.clear();
        for (std::size_t i = 0; i < rangeKeys.size(); ++i)
            blameRows->VisitKeyRows(rangeKeys[i], [&](std::size_t row) { keyRows.push_back({row, i}); });
        std::sort(keyRows.begin(), keyRows.end());
        heldChanges.assign(keyRows.size() + 1, 0);
        for (const std::int32_t point : ranges)
        {
            const BlameRows::Range& range = blameRows->OfPoint(static_cast<std::size_t>(point));
            const auto first = std::lower_bound(keyRows.begin(), keyRows.end(), KeyRow{range.firstRow, 0});
            const auto last = std::upper_bound(first, keyRows.end(), KeyRow{range.lastRow, 0});
            if (first == last)
                continue;
            Blame(child, range.match);
            ++heldChanges[static_cast<std::size_t>(first - keyRows.begin())];
            --heldChanges[static_cast<std::size_t>(last - keyRows.begin())];
        }
        keyHeld.assign(rangeKeys.size(), false);
        std::int32_t holding = 0;
        for (std::size_t i = 0; i < keyRows.size(); ++i)
        {
            holding += heldChanges[i];
            if (holding > 0)
                keyHeld[keyRows[i].place] = true;
        }
        for (const bool held : keyHeld)
            if (!held)
                ++figures.unattributed;
    }

    // A key with out-of-order matches blames every one of them: that is counted once for the key
    // and handed to its matches at the end, and taken first so that the crossovers' rows don't
    // blame them again. The rows are looked at only for the keys without such matches.
    void Attribute(std::int32_t child, const ChildPath& path)
    {
        rangeKeys.clear();
        const auto take = [&](std::size_t key)
        {
            if (a.keyMatches[key].empty())
            {
                rangeKeys.push_back(key);
                return;
            }
            keyBlamedFor[key] = child;
            ++keyBlames[key];
        };
        for (const std::size_t key : effect.missing)
            take(key);
        for (const ExtraCopy& extra : effect.extra)
            take(extra.key);
        if (rangeKeys.empty())
            return;
        // A crossover's range depends only on its point.
        BlameByRanges(child, path.points);
    }

    const Analysis& a;
    EffectCounter counter;
    bool attributing;
    std::optional<BlameRows> blameRows;
    // The last child that counted each match, so that a match counts once per child.
    std::vector<std::int32_t> countedFor;
    // The last child in which each key blamed its out-of-order matches, and in how many it did.
    std::vector<std::int32_t> keyBlamedFor;
    std::vector<std::int32_t> keyBlames;
    // Scratch of one child: the keys blamed through its ranges, their rows.
    std::vector<std::size_t> rangeKeys;
    std::vector<KeyRow> keyRows;
    std::vector<std::int32_t> heldChanges;
    std::vector<bool> keyHeld;
    Effect effect;
    OffspringStatistics figures;
};

// Every child drawn in turn on the one engine and tallied at once.
OffspringStatistics SimulateRun(const Analysis& analysis, std::int32_t count, std::uint32_t seed,
                                SimulationOptions options, bool attribute)
{
    const PathSimulator simulator(analysis, options,
                                  attribute ? CrossoverListing::Points : CrossoverListing::None);
    MersenneTwister engine(seed);
    StatisticsTally tally(analysis, attribute);
    ChildPath path;
    for (std::int32_t child = 0; child < count; ++child)
    {
        simulator.Run(engine, path);
        tally.Add(child, path);
    }
    return tally.Figures(count);
}
} // namespace

Offspring Analysis::SimulateOffspring(std::mt19937& engine, SimulationOptions options) const
{
    ChildPath path;
    PathSimulator(*this, options, CrossoverListing::Events).Run(engine, path);
    Offspring child;
    EffectCounter(*this).Measure(path.segments, child.effect);
    child.segments.reserve(path.segments.size());
    for (const PathSegment& segment : path.segments)
        child.segments.push_back({static_cast<std::int32_t>(segment.side), segment.begin, segment.end});
    child.events = std::move(path.events);
    child.deletions = path.deletions;
    child.duplications = path.duplications;
    child.stopReason = path.stopReason;
    return child;
}

OffspringStatistics Analysis::SimulateMany(std::int32_t count, std::uint32_t seed,
                                           SimulationOptions options) const
{
    const bool randomEvents = RandomEventsPossible(options);
    if (!randomEvents)
        return SimulateRun(*this, count, seed, options, true);
    // Random events blur which match did the damage, so the blame comes from the same children
    // without them. Each run has an engine of its own from the seed, so the two go side by side.
    const auto withoutEventsRun = [this, count, seed, options]
    {
        return SimulateRun(*this, count, seed, static_cast<SimulationOptions>(options & ~OptionRandomEvents),
                           true);
    };
    std::future<OffspringStatistics> withoutEventsLater = StartOnWorker(withoutEventsRun);
    OffspringStatistics statistics = SimulateRun(*this, count, seed, options, false);
    const OffspringStatistics withoutEvents = withoutEventsLater.get();
    statistics.matchCounts = withoutEvents.matchCounts;
    statistics.unattributed = withoutEvents.unattributed;
    return statistics;
}

} // namespace Crossover
