#include "analysis/crossover/CrossoverAnalysis.h"

#include <algorithm>
#include <unordered_map>

namespace Crossover
{
namespace
{
std::uint32_t PackedKey(const StrandGene& gene)
{
    return static_cast<std::uint32_t>(gene.type) << 16 | static_cast<std::uint32_t>(gene.subtype) << 8 |
           gene.id;
}

void IndexKeys(Analysis& a)
{
    std::unordered_map<std::uint32_t, std::size_t> index;
    index.reserve(a.strands[0].genes.size() + a.strands[1].genes.size());
    for (std::size_t side = 0; side < 2; ++side)
    {
        const auto& genes = a.strands[side].genes;
        auto& keysOfGenes = a.geneKeys[side];
        keysOfGenes.reserve(genes.size());
        for (const StrandGene& gene : genes)
        {
            const auto [found, added] = index.try_emplace(PackedKey(gene), a.keys.size());
            if (added)
                a.keys.push_back(gene.Key());
            keysOfGenes.push_back(found->second);
        }
    }
}

void TabulateKeys(Analysis& a)
{
    for (std::size_t side = 0; side < 2; ++side)
    {
        a.firstPositions[side].assign(a.keys.size(), npos);
        a.keyCounts[side].assign(a.keys.size(), 0);
        a.keyPositions[side].assign(a.keys.size(), {});
        const auto& keysOfGenes = a.geneKeys[side];
        for (std::size_t g = 0; g < keysOfGenes.size(); ++g)
        {
            const std::size_t k = keysOfGenes[g];
            if (a.firstPositions[side][k] == npos)
                a.firstPositions[side][k] = g;
            ++a.keyCounts[side][k];
            a.keyPositions[side][k].push_back(g);
        }
        auto& bytes = a.bytesBefore[side];
        bytes.assign(keysOfGenes.size() + 1, 0);
        const auto& genes = a.strands[side].genes;
        for (std::size_t g = 0; g < genes.size(); ++g)
            bytes[g + 1] = bytes[g] + static_cast<std::uint64_t>(genes[g].byteLength);
    }
}

// The would-be child of a crossover at each point: the side's genes before the point, then the
// other side's from the resume position. The side's part grows gene by gene as the points move
// on, so only the other side's part is counted afresh for each point.
void FindCrossoverPoints(Analysis& a)
{
    std::vector<std::int32_t> counts(a.keys.size(), 0);
    for (std::size_t s = 0; s < 2; ++s)
    {
        const std::size_t o = 1 - s;
        const auto& keysOfGenes = a.geneKeys[s];
        const auto& otherKeys = a.geneKeys[o];
        a.pointOfGene[s].assign(keysOfGenes.size(), -1);
        std::fill(counts.begin(), counts.end(), 0);
        for (std::size_t g = 0; g < keysOfGenes.size(); ++g)
        {
            const std::size_t k = keysOfGenes[g];
            const bool startsRun = g == 0 || keysOfGenes[g - 1] != k;
            const std::size_t resume = a.firstPositions[o][k];
            if (startsRun && resume != npos)
            {
                for (std::size_t q = resume; q < otherKeys.size(); ++q)
                    ++counts[otherKeys[q]];
                CrossoverPoint point;
                point.side = static_cast<std::int32_t>(s);
                point.position = g;
                point.resumePosition = resume;
                point.reachable = g >= 10;
                point.effect = a.EffectOfCounts(counts);
                for (std::size_t q = resume; q < otherKeys.size(); ++q)
                    --counts[otherKeys[q]];
                a.pointOfGene[s][g] = static_cast<std::int32_t>(a.points.size());
                a.points.push_back(std::move(point));
            }
            ++counts[k];
        }
    }
}

void PairMatches(Analysis& a)
{
    a.matchOfPoint.assign(a.points.size(), -1);
    const auto add = [&a](Match match)
    {
        const auto index = static_cast<std::int32_t>(a.matches.size());
        if (match.thisPoint >= 0)
            a.matchOfPoint[static_cast<std::size_t>(match.thisPoint)] = index;
        if (match.partnerPoint >= 0)
            a.matchOfPoint[static_cast<std::size_t>(match.partnerPoint)] = index;
        a.matches.push_back(match);
    };
    for (std::size_t k = 0; k < a.keys.size(); ++k)
    {
        if (a.keyCounts[0][k] == 0 || a.keyCounts[1][k] == 0)
            continue;
        const std::size_t first0 = a.firstPositions[0][k];
        const std::size_t first1 = a.firstPositions[1][k];
        add({k, first0, first1, a.pointOfGene[0][first0], a.pointOfGene[1][first1], false});
        for (std::size_t t = 0; t < 2; ++t)
        {
            const auto& positions = a.keyPositions[t][k];
            for (std::size_t i = 1; i < positions.size(); ++i)
            {
                const std::int32_t point = a.pointOfGene[t][positions[i]];
                if (point < 0)
                    continue;
                if (t == 0)
                    add({k, positions[i], first1, point, -1, false});
                else
                    add({k, first0, positions[i], -1, point, false});
            }
        }
    }
}

// The longest common subsequence of the two key orders, by the tail list with its tie-breaks.
void AlignRows(Analysis& a)
{
    struct Node
    {
        std::size_t thisPosition;
        std::size_t partnerPosition;
        std::int64_t previous;
    };
    std::vector<std::size_t> tails;
    std::vector<std::int64_t> tailNodes;
    std::vector<Node> nodes;
    const auto& keys0 = a.geneKeys[0];
    for (std::size_t j = 0; j < keys0.size(); ++j)
    {
        const auto& partnerPositions = a.keyPositions[1][keys0[j]];
        for (auto q = partnerPositions.rbegin(); q != partnerPositions.rend(); ++q)
        {
            const auto found = std::lower_bound(tails.begin(), tails.end(), *q);
            const auto slot = static_cast<std::size_t>(found - tails.begin());
            if (found != tails.end() && *found == *q)
                continue;
            const std::int64_t previous = slot > 0 ? tailNodes[slot - 1] : -1;
            nodes.push_back({j, *q, previous});
            const auto node = static_cast<std::int64_t>(nodes.size() - 1);
            if (found == tails.end())
            {
                tails.push_back(*q);
                tailNodes.push_back(node);
            }
            else
            {
                *found = *q;
                tailNodes[slot] = node;
            }
        }
    }
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (std::int64_t node = tailNodes.empty() ? -1 : tailNodes.back(); node >= 0;
         node = nodes[static_cast<std::size_t>(node)].previous)
    {
        const Node& n = nodes[static_cast<std::size_t>(node)];
        pairs.emplace_back(n.thisPosition, n.partnerPosition);
    }
    std::reverse(pairs.begin(), pairs.end());

    const std::size_t count0 = a.geneKeys[0].size();
    const std::size_t count1 = a.geneKeys[1].size();
    a.rowOfGene[0].assign(count0, npos);
    a.rowOfGene[1].assign(count1, npos);
    a.rows.reserve(count0 + count1 - pairs.size());
    const auto emit = [&a](std::size_t p0, std::size_t p1)
    {
        if (p0 != npos)
            a.rowOfGene[0][p0] = a.rows.size();
        if (p1 != npos)
            a.rowOfGene[1][p1] = a.rows.size();
        a.rows.push_back({p0, p1});
    };
    std::size_t cursor0 = 0;
    std::size_t cursor1 = 0;
    for (const auto& [p0, p1] : pairs)
    {
        for (; cursor0 < p0; ++cursor0)
            emit(cursor0, npos);
        for (; cursor1 < p1; ++cursor1)
            emit(npos, cursor1);
        emit(p0, p1);
        cursor0 = p0 + 1;
        cursor1 = p1 + 1;
    }
    for (; cursor0 < count0; ++cursor0)
        emit(cursor0, npos);
    for (; cursor1 < count1; ++cursor1)
        emit(npos, cursor1);
}

void CrossReference(Analysis& a)
{
    a.keyMatches.assign(a.keys.size(), {});
    for (std::size_t m = 0; m < a.matches.size(); ++m)
    {
        Match& match = a.matches[m];
        match.outOfOrder = a.rowOfGene[0][match.thisPosition] != a.rowOfGene[1][match.partnerPosition];
        if (match.outOfOrder)
            a.keyMatches[match.key].push_back(static_cast<std::int32_t>(m));
    }
    a.pointMatches.assign(a.points.size(), {});
    a.matchPointCounts.assign(a.matches.size(), {0, 0});
    // The point that last listed each match, so that a match is listed once per point.
    std::vector<std::size_t> listedFor(a.matches.size(), npos);
    for (std::size_t p = 0; p < a.points.size(); ++p)
    {
        const CrossoverPoint& point = a.points[p];
        if (!point.reachable || point.effect.Empty())
            continue;
        auto& involved = a.pointMatches[p];
        const auto own = static_cast<std::size_t>(a.matchOfPoint[p]);
        if (a.matches[own].outOfOrder)
        {
            involved.push_back(static_cast<std::int32_t>(own));
            listedFor[own] = p;
        }
        const auto involve = [&](std::size_t key)
        {
            for (const std::int32_t m : a.keyMatches[key])
            {
                const auto match = static_cast<std::size_t>(m);
                if (listedFor[match] == p)
                    continue;
                listedFor[match] = p;
                involved.push_back(m);
                ++a.matchPointCounts[match][static_cast<std::size_t>(point.side)];
            }
        };
        for (const std::size_t key : point.effect.missing)
            involve(key);
        for (const ExtraCopy& extra : point.effect.extra)
            involve(extra.key);
    }
}
} // namespace

std::int32_t Effect::AffectedGenes() const
{
    std::int32_t total = static_cast<std::int32_t>(missing.size());
    for (const ExtraCopy& copy : extra)
        total += copy.count;
    return total;
}

int RiskClass(std::int32_t affectedGenes)
{
    if (affectedGenes <= 0)
        return 0;
    return affectedGenes < 10 ? 1 : 2;
}

Effect Analysis::EffectOfCounts(const std::vector<std::int32_t>& counts) const
{
    Effect effect;
    for (std::size_t k = 0; k < keys.size(); ++k)
    {
        const std::int32_t a = keyCounts[0][k];
        const std::int32_t b = keyCounts[1][k];
        const std::int32_t c = counts[k];
        if (a > 0 && b > 0 && c == 0)
            effect.missing.push_back(k);
        else if (c > std::max(a, b))
            effect.extra.push_back({k, c - std::max(a, b)});
    }
    return effect;
}

bool Analysis::RandomEventsPossible(SimulationOptions options) const
{
    const std::int32_t version = strands[0].version;
    return (options & OptionRandomEvents) != 0 && version >= 1 && version <= 3 &&
           version == strands[1].version;
}

std::shared_ptr<const Analysis> AnalyzeCrossover(Strand thisStrand, Strand partnerStrand)
{
    auto analysis = std::make_shared<Analysis>();
    Analysis& a = *analysis;
    a.strands[0] = std::move(thisStrand);
    a.strands[1] = std::move(partnerStrand);
    IndexKeys(a);
    TabulateKeys(a);
    FindCrossoverPoints(a);
    PairMatches(a);
    AlignRows(a);
    CrossReference(a);
    return analysis;
}

} // namespace Crossover
