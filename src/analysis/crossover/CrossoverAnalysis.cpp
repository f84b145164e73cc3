#include "analysis/crossover/CrossoverAnalysis.h"

#include <algorithm>
#include <bit>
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

// Sums of steps over positions 0 .. size - 1 (a Fenwick tree): a step at a position adds to
// every position from there on.
class StepSums
{
public:
    explicit StepSums(std::size_t size) : tree(size + 1, 0) {}

    void AddStep(std::size_t position, std::int32_t delta)
    {
        for (std::size_t i = position + 1; i < tree.size(); i += i & (~i + 1))
            tree[i] += delta;
    }
    // Adds delta to positions first .. last.
    void AddToRange(std::size_t first, std::size_t last, std::int32_t delta)
    {
        AddStep(first, delta);
        AddStep(last + 1, -delta);
    }
    std::int32_t SumTo(std::size_t position) const
    {
        std::int32_t sum = 0;
        for (std::size_t i = position + 1; i > 0; i -= i & (~i + 1))
            sum += tree[i];
        return sum;
    }

private:
    std::vector<std::int32_t> tree;
};

// What one key's count in a child adds to the effect: missing when both parents have it and the
// child lacks it, else its copies above the larger parent's count.
struct KeyLimit
{
    std::int32_t larger = 0;
    bool shared = false;

    std::int32_t Missing(std::int32_t count) const { return count == 0 && shared ? 1 : 0; }
    std::int32_t Extra(std::int32_t count) const { return std::max(0, count - larger); }
};

std::vector<KeyLimit> KeyLimits(const Analysis& a)
{
    std::vector<KeyLimit> limits(a.keys.size());
    for (std::size_t k = 0; k < a.keys.size(); ++k)
        limits[k] = {std::max(a.keyCounts[0][k], a.keyCounts[1][k]),
                     a.keyCounts[0][k] > 0 && a.keyCounts[1][k] > 0};
    return limits;
}

// The points of a side whose resume position is gene r of the other side: its key's points,
// when r is that key's first gene there.
template <typename Visit>
void VisitPointsResumingAt(const Analysis& a, std::size_t s, std::size_t r, Visit visit)
{
    const std::size_t o = 1 - s;
    const std::size_t k = a.geneKeys[o][r];
    if (a.firstPositions[o][k] != r)
        return;
    for (const std::size_t g : a.keyPositions[s][k])
        if (const std::int32_t point = a.pointOfGene[s][g]; point >= 0)
            visit(static_cast<std::size_t>(point));
}

// Every point's missing keys and extra copies without listing its effect. A point's child holds
// side s's genes before g and side o's from r, so both are sums over keys of what each key's count
// there adds. Walking side s's genes in order gives every total with none of side o's genes;
// side o's genes are then taken in from its end back, and each one changes the totals only
// where the child had none of its key (it is no longer missing) or already had the larger
// parent's count (one more extra copy): because the side s count of a key grows with g, both are
// runs of positions, added to in one step each, and a point's total is read when the walk
// reaches its resume position.
void CountAffectedGenes(Analysis& a, std::size_t s, const std::vector<KeyLimit>& limits)
{
    const std::size_t o = 1 - s;
    const auto& ownKeys = a.geneKeys[s];
    const auto& otherKeys = a.geneKeys[o];
    std::vector<std::int32_t> counts(a.keys.size(), 0);
    std::int32_t missing = 0;
    std::int32_t extra = 0;
    for (const KeyLimit& limit : limits)
        missing += limit.Missing(0);
    for (std::size_t g = 0; g < ownKeys.size(); ++g)
    {
        if (const std::int32_t point = a.pointOfGene[s][g]; point >= 0)
        {
            a.points[static_cast<std::size_t>(point)].missingKeys = missing;
            a.points[static_cast<std::size_t>(point)].extraCopies = extra;
        }
        const KeyLimit& limit = limits[ownKeys[g]];
        std::int32_t& count = counts[ownKeys[g]];
        missing -= limit.Missing(count);
        extra -= limit.Extra(count);
        ++count;
        missing += limit.Missing(count);
        extra += limit.Extra(count);
    }

    std::fill(counts.begin(), counts.end(), 0);
    const std::size_t last = ownKeys.size() - 1;
    StepSums missingChanges(ownKeys.size());
    StepSums extraChanges(ownKeys.size());
    for (std::size_t r = otherKeys.size(); r-- > 0;)
    {
        const std::size_t k = otherKeys[r];
        const std::int32_t before = counts[k]++;
        if (before == 0 && limits[k].shared)
            missingChanges.AddToRange(0, a.firstPositions[s][k], -1);
        // Positions whose own genes of the key reach larger - before now have one extra copy more.
        const std::int32_t reach = limits[k].larger - before;
        if (reach <= 0)
            extraChanges.AddToRange(0, last, 1);
        else if (reach <= a.keyCounts[s][k])
            extraChanges.AddToRange(a.keyPositions[s][k][static_cast<std::size_t>(reach - 1)] + 1, last, 1);
        VisitPointsResumingAt(a, s, r,
                              [&](std::size_t p)
                              {
                                  CrossoverPoint& point = a.points[p];
                                  point.missingKeys += missingChanges.SumTo(point.position);
                                  point.extraCopies += extraChanges.SumTo(point.position);
                              });
    }
}

void FindCrossoverPoints(Analysis& a, const std::vector<KeyLimit>& limits)
{
    for (std::size_t s = 0; s < 2; ++s)
    {
        const auto& keysOfGenes = a.geneKeys[s];
        a.pointOfGene[s].assign(keysOfGenes.size(), -1);
        for (std::size_t g = 0; g < keysOfGenes.size(); ++g)
        {
            const std::size_t k = keysOfGenes[g];
            const bool startsRun = g == 0 || keysOfGenes[g - 1] != k;
            const std::size_t resume = a.firstPositions[1 - s][k];
            if (!startsRun || resume == npos)
                continue;
            a.pointOfGene[s][g] = static_cast<std::int32_t>(a.points.size());
            a.points.push_back({static_cast<std::int32_t>(s), g, resume, g >= 10, 0, 0});
        }
    }
    for (std::size_t s = 0; s < 2; ++s)
        if (!a.geneKeys[0].empty() && !a.geneKeys[1].empty())
            CountAffectedGenes(a, s, limits);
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

// The chains of the alignment's matched pairs, each node pointing to the one before it. Tails
// replaced again and again leave nodes that no tail reaches any more: whenever the nodes have
// doubled since the last sweep, those no tail reaches are dropped.
class AlignmentChains
{
public:
    struct Node
    {
        std::uint32_t thisPosition;
        std::uint32_t partnerPosition;
        std::int32_t previous;
    };

    std::int32_t Add(std::size_t thisPosition, std::size_t partnerPosition, std::int32_t previous)
    {
        nodes.push_back({static_cast<std::uint32_t>(thisPosition),
                         static_cast<std::uint32_t>(partnerPosition), previous});
        return static_cast<std::int32_t>(nodes.size() - 1);
    }
    const Node& At(std::int32_t node) const { return nodes[static_cast<std::size_t>(node)]; }

    // Keeps the nodes the tails reach, in order, and renumbers the tails.
    void SweepWhenFull(std::vector<std::int32_t>& tailNodes)
    {
        if (nodes.size() < sweepAt)
            return;
        constexpr std::int32_t Dropped = -1;
        constexpr std::int32_t Kept = 0;
        std::vector<std::int32_t> renumbered(nodes.size(), Dropped);
        for (const std::int32_t tail : tailNodes)
            for (std::int32_t n = tail; n >= 0 && renumbered[static_cast<std::size_t>(n)] == Dropped;
                 n = nodes[static_cast<std::size_t>(n)].previous)
                renumbered[static_cast<std::size_t>(n)] = Kept;
        // A node's previous node is older, so it is renumbered first.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < nodes.size(); ++i)
        {
            if (renumbered[i] == Dropped)
                continue;
            renumbered[i] = static_cast<std::int32_t>(kept);
            Node node = nodes[i];
            if (node.previous >= 0)
                node.previous = renumbered[static_cast<std::size_t>(node.previous)];
            nodes[kept++] = node;
        }
        nodes.resize(kept);
        for (std::int32_t& tail : tailNodes)
            tail = renumbered[static_cast<std::size_t>(tail)];
        sweepAt = std::max(MinimumSweep, 2 * kept);
    }

private:
    static constexpr std::size_t MinimumSweep = 4096;
    std::vector<Node> nodes;
    std::size_t sweepAt = MinimumSweep;
};

// Per key, which of the partner's genes with that key are not a tail of the alignment, in a tree
// over the key's genes whose nodes tell whether any gene below them is free: the last free gene
// below a position is found without visiting the tails in between.
class FreePartnerGenes
{
public:
    explicit FreePartnerGenes(const std::vector<std::vector<std::size_t>>& keyPositions)
    {
        trees.reserve(keyPositions.size());
        std::size_t nodes = 0;
        for (const auto& positions : keyPositions)
        {
            const std::size_t leaves = std::bit_ceil(std::max<std::size_t>(positions.size(), 1));
            trees.push_back({nodes, leaves});
            nodes += 2 * leaves;
        }
        anyFree.assign(nodes, 0);
        for (std::size_t k = 0; k < keyPositions.size(); ++k)
            for (std::size_t i = 0; i < keyPositions[k].size(); ++i)
                Insert(k, i);
    }

    void Insert(std::size_t key, std::size_t index)
    {
        std::uint8_t* tree = anyFree.data() + trees[key].start;
        for (std::size_t node = trees[key].leaves + index; node > 0 && tree[node] == 0; node /= 2)
            tree[node] = 1;
    }
    void Erase(std::size_t key, std::size_t index)
    {
        std::uint8_t* tree = anyFree.data() + trees[key].start;
        std::size_t node = trees[key].leaves + index;
        tree[node] = 0;
        for (; node > 1 && tree[node ^ 1] == 0; node /= 2)
            tree[node / 2] = 0;
    }
    // The largest free index below end, or npos.
    std::size_t Previous(std::size_t key, std::size_t end) const
    {
        if (end == 0)
            return npos;
        const std::uint8_t* tree = anyFree.data() + trees[key].start;
        const std::size_t leaves = trees[key].leaves;
        std::size_t node = leaves + end - 1;
        if (tree[node] != 0)
            return end - 1;
        // Up to the nearest left sibling holding a free gene, then down its rightmost branch.
        for (;; node /= 2)
        {
            if (node == 1)
                return npos;
            if ((node & 1) != 0 && tree[node - 1] != 0)
                break;
        }
        for (--node; node < leaves;)
            node = tree[2 * node + 1] != 0 ? 2 * node + 1 : 2 * node;
        return node - leaves;
    }

private:
    struct Tree
    {
        std::size_t start;
        std::size_t leaves;
    };
    // Node 1 is a tree's root, nodes leaves .. 2 * leaves - 1 its positions.
    std::vector<Tree> trees;
    std::vector<std::uint8_t> anyFree;
};

// The length of a common subsequence of the two key orders, found by walking both at once and,
// where they differ, going on from the nearest place where they agree again: at most the longest
// one's, and as long for genomes that differ in a few moved or missing genes.
std::size_t GreedyCommonLength(const std::vector<std::size_t>& one, const std::vector<std::size_t>& two)
{
    constexpr std::size_t Reach = 32;
    std::size_t common = 0;
    for (std::size_t i = 0, j = 0; i < one.size() && j < two.size();)
    {
        if (one[i] == two[j])
        {
            ++common;
            ++i;
            ++j;
            continue;
        }
        std::size_t skipOne = 1;
        std::size_t skipTwo = 1;
        for (std::size_t d = 1; d <= Reach; ++d)
        {
            const bool oneLeft = i + d < one.size();
            const bool twoLeft = j + d < two.size();
            if (oneLeft && one[i + d] == two[j])
            {
                skipOne = d;
                skipTwo = 0;
                break;
            }
            if (twoLeft && one[i] == two[j + d])
            {
                skipOne = 0;
                skipTwo = d;
                break;
            }
            if (oneLeft && twoLeft && one[i + d] == two[j + d])
            {
                skipOne = d;
                skipTwo = d;
                break;
            }
        }
        i += skipOne;
        j += skipTwo;
    }
    return common;
}

// The longest common subsequence of the two key orders, by the tail list with its tie-breaks.
// Taking a gene's partner genes from the last to the first, every one that falls between the
// same two tails ends up replacing the upper one with the smallest of them, and one equal to a
// tail changes nothing; so each gap between tails holding one of the key's free partner genes
// gets its smallest, with the chain of the tail below it, and no other gene of the key is
// looked at. A genome checked against itself then costs one step per gene however often its
// keys repeat.
// Against a partner whose genes moved, keys that repeat keep chains through the partner's later
// copies, and every gene would move each of them on. A chain in slot s ending at partner gene q
// after this genome's gene j grows to at most s + 1 plus the genes left after j, and after q;
// when either falls short of a common subsequence already known to exist, neither the chain nor
// anything built on it is on the longest one, so it is never made. On the partner's side the
// shortfall grows along the tails, so those are the tails past a slot and are never appended; on
// this side they are the slots below one that rises with j, left as they are.
void AlignRows(Analysis& a)
{
    std::vector<std::size_t> tails;
    std::vector<std::int32_t> tailNodes;
    AlignmentChains chains;
    const auto& keys0 = a.geneKeys[0];
    const auto& keys1 = a.geneKeys[1];
    const auto& partnerPositions = a.keyPositions[1];
    std::vector<std::size_t> indexInKey(keys1.size());
    for (const auto& positions : partnerPositions)
        for (std::size_t i = 0; i < positions.size(); ++i)
            indexInKey[positions[i]] = i;
    FreePartnerGenes freeGenes(partnerPositions);
    const std::size_t common = GreedyCommonLength(keys0, keys1);
    const std::size_t ownSlack = keys0.size() - common;
    const std::size_t partnerSlack = keys1.size() - common;
    // Slots below this have given their tails' genes back.
    std::size_t released = 0;
    for (std::size_t j = 0; j < keys0.size(); ++j)
    {
        // A chain in a lower slot can't reach the common length with the genes left after j. The
        // slot below it stays as it is, as the chains of the lowest one are built on it; the
        // others are left behind and their genes go back to the slots above.
        const std::size_t lowest = std::min(j > ownSlack ? j - ownSlack : 0, tails.size());
        for (; released + 1 < lowest; ++released)
            freeGenes.Insert(keys1[tails[released]], indexInKey[tails[released]]);
        const std::size_t k = keys0[j];
        const auto& positions = partnerPositions[k];
        // The gaps are taken from the highest down, so the tail below each is still unchanged.
        for (std::size_t end = positions.size(); end > 0;)
        {
            const std::size_t highest = freeGenes.Previous(k, end);
            if (highest == npos || (lowest > 0 && positions[highest] <= tails[lowest - 1]))
                break;
            const auto slot =
                static_cast<std::size_t>(std::lower_bound(tails.begin() + static_cast<std::ptrdiff_t>(lowest),
                                                          tails.end(), positions[highest]) -
                                         tails.begin());
            // The key's genes in the gap are all free, as no tail lies inside it.
            end = slot == 0 ? 0
                            : static_cast<std::size_t>(
                                  std::upper_bound(positions.begin(),
                                                   positions.begin() + static_cast<std::ptrdiff_t>(highest),
                                                   tails[slot - 1]) -
                                  positions.begin());
            const std::size_t q = positions[end];
            if (slot == tails.size() && q - slot > partnerSlack)
                continue;
            const std::int32_t node = chains.Add(j, q, slot > 0 ? tailNodes[slot - 1] : -1);
            freeGenes.Erase(k, end);
            if (slot == tails.size())
            {
                tails.push_back(q);
                tailNodes.push_back(node);
                continue;
            }
            const std::size_t replaced = tails[slot];
            freeGenes.Insert(keys1[replaced], indexInKey[replaced]);
            tails[slot] = q;
            tailNodes[slot] = node;
        }
        chains.SweepWhenFull(tailNodes);
    }
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (std::int32_t node = tailNodes.empty() ? -1 : tailNodes.back(); node >= 0;
         node = chains.At(node).previous)
        pairs.emplace_back(chains.At(node).thisPosition, chains.At(node).partnerPosition);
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

void FindOutOfOrderMatches(Analysis& a)
{
    a.keyMatches.assign(a.keys.size(), {});
    for (std::size_t m = 0; m < a.matches.size(); ++m)
    {
        Match& match = a.matches[m];
        match.outOfOrder = a.rowOfGene[0][match.thisPosition] != a.rowOfGene[1][match.partnerPosition];
        if (match.outOfOrder)
            a.keyMatches[match.key].push_back(static_cast<std::int32_t>(m));
    }
}

// How many of a side's reachable points with a non-empty effect have each key among their
// missing or extra keys, for the keys with out-of-order matches. A key is missing at the points
// in a run of own positions whose resume lies past its last gene on the other side, and extra
// where the own count p before the point and the other side's count from the resume pass the
// larger parent's count: for each p a run of own positions whose resume lies at or before one
// gene of the other side. Each such run is a count of points taken when a walk over the resume
// positions, in order, has added every point resuming there or earlier.
std::vector<std::int32_t> CountKeyInvolvement(const Analysis& a, std::size_t s,
                                              const std::vector<KeyLimit>& limits)
{
    const std::size_t o = 1 - s;
    const std::size_t ownGenes = a.geneKeys[s].size();
    const std::size_t otherGenes = a.geneKeys[o].size();
    struct Query
    {
        std::size_t key;
        std::size_t first;
        std::size_t last;
        std::int32_t sign;
        std::int32_t next;
    };
    std::vector<Query> queries;
    std::vector<std::int32_t> queriesAt(otherGenes, -1);
    const auto ask =
        [&](std::size_t resume, std::size_t key, std::size_t first, std::size_t last, std::int32_t sign)
    {
        queries.push_back({key, first, last, sign, queriesAt[resume]});
        queriesAt[resume] = static_cast<std::int32_t>(queries.size() - 1);
    };
    for (std::size_t k = 0; k < a.keys.size(); ++k)
    {
        if (a.keyMatches[k].empty())
            continue;
        const auto& own = a.keyPositions[s][k];
        const auto& other = a.keyPositions[o][k];
        ask(otherGenes - 1, k, 0, own.front(), 1);
        ask(other.back(), k, 0, own.front(), -1);
        const auto otherCount = static_cast<std::int32_t>(other.size());
        for (std::size_t p = 1; p <= own.size(); ++p)
        {
            const std::int32_t needed = limits[k].larger + 1 - static_cast<std::int32_t>(p);
            if (needed > otherCount)
                continue;
            const std::size_t last = p < own.size() ? own[p] : ownGenes - 1;
            if (own[p - 1] + 1 <= last)
                ask(other[static_cast<std::size_t>(otherCount - needed)], k, own[p - 1] + 1, last, 1);
        }
    }

    std::vector<std::int32_t> involvement(a.keys.size(), 0);
    StepSums counted(ownGenes);
    for (std::size_t r = 0; r < otherGenes; ++r)
    {
        VisitPointsResumingAt(a, s, r,
                              [&](std::size_t point)
                              {
                                  const CrossoverPoint& p = a.points[point];
                                  if (p.reachable && !p.EffectEmpty())
                                      counted.AddStep(p.position, 1);
                              });
        for (std::int32_t q = queriesAt[r]; q >= 0; q = queries[static_cast<std::size_t>(q)].next)
        {
            const Query& query = queries[static_cast<std::size_t>(q)];
            const std::int32_t before = query.first > 0 ? counted.SumTo(query.first - 1) : 0;
            involvement[query.key] += query.sign * (counted.SumTo(query.last) - before);
        }
    }
    return involvement;
}

// A point involves every out-of-order match of its missing and extra keys, except its own
// match, which it lists first and never counts.
void CountMatchPoints(Analysis& a, const std::vector<KeyLimit>& limits)
{
    a.matchPointCounts.assign(a.matches.size(), {0, 0});
    for (std::size_t s = 0; s < 2; ++s)
    {
        const std::vector<std::int32_t> involvement = CountKeyInvolvement(a, s, limits);
        for (std::size_t k = 0; k < a.keys.size(); ++k)
            for (const std::int32_t m : a.keyMatches[k])
                a.matchPointCounts[static_cast<std::size_t>(m)][s] = involvement[k];
    }
    for (std::size_t p = 0; p < a.points.size(); ++p)
    {
        const CrossoverPoint& point = a.points[p];
        const auto own = static_cast<std::size_t>(a.matchOfPoint[p]);
        if (!point.reachable || point.EffectEmpty() || !a.matches[own].outOfOrder)
            continue;
        const auto s = static_cast<std::size_t>(point.side);
        const std::size_t k = a.matches[own].key;
        const auto& positions = a.keyPositions[s][k];
        const auto ownBefore = static_cast<std::int32_t>(
            std::lower_bound(positions.begin(), positions.end(), point.position) - positions.begin());
        // The child holds all of the other side's genes of the key, so the key is never missing.
        if (ownBefore + a.keyCounts[1 - s][k] > limits[k].larger)
            --a.matchPointCounts[own][s];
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

Effect Analysis::PointEffect(std::size_t p) const
{
    const CrossoverPoint& point = points[p];
    const auto s = static_cast<std::size_t>(point.side);
    std::vector<std::int32_t> counts(keys.size(), 0);
    for (std::size_t g = 0; g < point.position; ++g)
        ++counts[geneKeys[s][g]];
    const auto& otherKeys = geneKeys[1 - s];
    for (std::size_t q = point.resumePosition; q < otherKeys.size(); ++q)
        ++counts[otherKeys[q]];
    return EffectOfCounts(counts);
}

std::vector<std::int32_t> Analysis::PointMatches(std::size_t p) const
{
    std::vector<std::int32_t> involved;
    const CrossoverPoint& point = points[p];
    if (!point.reachable || point.EffectEmpty())
        return involved;
    const std::int32_t own = matchOfPoint[p];
    if (matches[static_cast<std::size_t>(own)].outOfOrder)
        involved.push_back(own);
    const auto involve = [&](std::size_t key)
    {
        for (const std::int32_t m : keyMatches[key])
            if (m != own)
                involved.push_back(m);
    };
    const Effect effect = PointEffect(p);
    for (const std::size_t key : effect.missing)
        involve(key);
    for (const ExtraCopy& extra : effect.extra)
        involve(extra.key);
    return involved;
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
    const std::vector<KeyLimit> limits = KeyLimits(a);
    FindCrossoverPoints(a, limits);
    PairMatches(a);
    AlignRows(a);
    FindOutOfOrderMatches(a);
    CountMatchPoints(a, limits);
    return analysis;
}

} // namespace Crossover
