/*
 * Checks the crossover analysis of two strands on made-up gene orders: which genes are lined up in
 * rows, where a crossover at a gene resumes on the other strand, and which keys the offspring then
 * lacks or repeats. The early tests use orders small enough to work out by hand. The later ones
 * use seeded random strands and compare stored totals with recomputed ones, and the alignment with
 * a simple reference version. Side 0 is the first strand passed to Analyze and side 1 the second,
 * and keys are numbered from 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <utility>
#include <vector>

#include "CrossoverTestStrands.h"

using Crossover::AlignmentRow;
using Crossover::Effect;
using Crossover::ExtraCopy;
using Crossover::npos;

TEST(CrossoverAnalysis, identical_strands_align_gene_for_gene)
{
    const auto a = Analyze(DistinctStrand(30), DistinctStrand(30));
    ASSERT_EQ(a->rows.size(), 30u);
    for (std::size_t g = 0; g < 30; ++g)
        EXPECT_EQ(a->rows[g], (AlignmentRow{g, g}));
    // No key repeats and both strands hold all 30, so each gene on each side is a point: 2 * 30.
    ASSERT_EQ(a->points.size(), 60u);
    EXPECT_EQ(a->matches.size(), 30u);
    for (std::size_t p = 0; p < a->points.size(); ++p)
    {
        EXPECT_TRUE(a->points[p].EffectEmpty());
        EXPECT_TRUE(a->PointEffect(p).Empty());
        EXPECT_TRUE(a->PointMatches(p).empty());
        // Positions 0 to 9 are points as well, but unreachable ones, so a point's existence alone
        // doesn't mean that a crossover can happen there.
        EXPECT_EQ(a->points[p].reachable, a->points[p].position >= 10);
    }
    for (const auto& match : a->matches)
        EXPECT_FALSE(match.outOfOrder);
}

TEST(CrossoverAnalysis, a_swapped_pair_is_out_of_order_and_skips_or_copies_twice)
{
    // A B C D against A C B D.
    const auto a = Analyze(KeyStrand({1, 2, 3, 4}), KeyStrand({1, 3, 2, 4}));
    // A, C and D are aligned. B has to be left out of the alignment, so it takes two rows, one for
    // each strand.
    const std::vector<AlignmentRow> rows{{0, 0}, {1, npos}, {2, 1}, {npos, 2}, {3, 3}};
    EXPECT_EQ(a->rows, rows);
    ASSERT_EQ(a->matches.size(), 4u);
    // Matches by key: A, B, C, D; only B's genes are on different rows.
    EXPECT_FALSE(a->matches[0].outOfOrder);
    EXPECT_TRUE(a->matches[1].outOfOrder);
    EXPECT_FALSE(a->matches[2].outOfOrder);
    EXPECT_EQ(a->keyMatches[1], std::vector<std::int32_t>{1});

    const auto& atB = a->points[static_cast<std::size_t>(a->pointOfGene[0][1])];
    // The offspring takes A, then goes on at the partner's B in position 2 and gets B D. C, key 2,
    // sits before that position and is lost.
    EXPECT_EQ(atB.resumePosition, 2u);
    EXPECT_FALSE(atB.reachable);
    EXPECT_EQ(a->PointEffect(static_cast<std::size_t>(a->pointOfGene[0][1])), (Effect{{2}, {}}));
    EXPECT_EQ(atB.missingKeys, 1);
    const auto& atC = a->points[static_cast<std::size_t>(a->pointOfGene[0][2])];
    // Here the offspring takes A B and goes on at the partner's C in position 1, which gives A B C
    // B D. Key 1 is there once too often.
    EXPECT_EQ(atC.resumePosition, 1u);
    EXPECT_EQ(a->PointEffect(static_cast<std::size_t>(a->pointOfGene[0][2])),
              (Effect{{}, {ExtraCopy{1, 1}}}));
    // Unreachable points involve no match.
    for (std::size_t p = 0; p < a->points.size(); ++p)
        EXPECT_TRUE(a->PointMatches(p).empty());
}

TEST(CrossoverAnalysis, a_repeated_key_crosses_back_to_its_first_copy)
{
    std::vector<int> types;
    // Gene 20 gets type 0 like gene 0, so one key has two copies far apart and the other 28 genes
    // stay unique.
    for (int i = 0; i < 30; ++i)
        types.push_back(i == 20 ? 0 : i);
    Crossover::Strand one;
    one.version = 3;
    one.byteLength = 30 * 20 + 4;
    for (int type : types)
    {
        Crossover::StrandGene gene;
        gene.type = static_cast<std::uint8_t>(type);
        gene.byteLength = 20;
        one.genes.push_back(gene);
    }
    const auto a = Analyze(one, one);
    for (int side = 0; side < 2; ++side)
    {
        // Both strands are the same, so gene 20 must behave alike from either side: it resumes at
        // position 0 of the other strand, not at its own counterpart.
        const std::int32_t p = a->pointOfGene[static_cast<std::size_t>(side)][20];
        ASSERT_GE(p, 0);
        const auto& point = a->points[static_cast<std::size_t>(p)];
        EXPECT_EQ(point.resumePosition, 0u);
        EXPECT_TRUE(point.reachable);
        // Genes 1 .. 19 twice; key 0 three times against two.
        EXPECT_EQ(a->PointEffect(static_cast<std::size_t>(p)).missing.size(), 0u);
        // The offspring is genes 0 to 19 followed by a whole strand. That makes 19 extra copies
        // for genes 1 to 19 and one for key 0, 20 in all.
        EXPECT_EQ(point.AffectedGenes(), 20);
        const auto& match =
            a->matches[static_cast<std::size_t>(a->matchOfPoint[static_cast<std::size_t>(p)])];
        EXPECT_TRUE(match.outOfOrder);
        // The match runs one way. Gene 0 on the other strand crosses to gene 0 and not to gene 20,
        // so the match has no point on that side.
        EXPECT_EQ(side == 0 ? match.partnerPoint : match.thisPoint, -1);
    }
    // Primary, side 0's secondary, side 1's secondary.
    EXPECT_EQ(a->keyMatches[0].size(), 2u);
    // Each side's point counts the other side's secondary, not its own.
    const auto secondary = static_cast<std::size_t>(a->keyMatches[0][0]);
    EXPECT_EQ(a->matchPointCounts[secondary][0], 0);
    EXPECT_EQ(a->matchPointCounts[secondary][1], 1);
}

TEST(CrossoverAnalysis, only_the_first_gene_of_a_run_is_a_crossover_point)
{
    // The three 1s stand at positions 1 to 3. A crossover is found for the first alone, and it
    // leads to the partner's only 1 at position 0. The two after it are marked with -1.
    const auto a = Analyze(KeyStrand({5, 1, 1, 1, 6}), KeyStrand({1, 5, 6}));
    EXPECT_GE(a->pointOfGene[0][1], 0);
    EXPECT_EQ(a->pointOfGene[0][2], -1);
    EXPECT_EQ(a->pointOfGene[0][3], -1);
    const auto& primary =
        a->matches[static_cast<std::size_t>(a->matchOfPoint[static_cast<std::size_t>(a->pointOfGene[0][1])])];
    EXPECT_EQ(primary.thisPosition, 1u);
    EXPECT_EQ(primary.partnerPosition, 0u);

    // A key one parent lacks is never a point, a match or missing.
    const auto b = Analyze(KeyStrand({1, 2, 9}), KeyStrand({1, 2}));
    EXPECT_EQ(b->pointOfGene[0][2], -1);
    EXPECT_EQ(b->matches.size(), 2u);
    for (std::size_t p = 0; p < b->points.size(); ++p)
        for (std::size_t key : b->PointEffect(p).missing)
            EXPECT_NE(key, 2u);
}

TEST(CrossoverAnalysis, empty_strands_give_an_empty_analysis)
{
    // With nothing on one side no key is shared, so there are no points or matches, but the
    // partner's genes still get rows of their own.
    const auto a = Analyze(KeyStrand({}), KeyStrand({1, 2}));
    EXPECT_TRUE(a->points.empty());
    EXPECT_TRUE(a->matches.empty());
    EXPECT_EQ(a->rows, (std::vector<AlignmentRow>{{npos, 0}, {npos, 1}}));
}

// The totals and counts kept for every point agree with the effects and match lists built for
// one point, on strands of few keys in many repeats and orders.
TEST(CrossoverAnalysis, kept_totals_and_counts_agree_with_each_points_effect)
{
    // The fixed seed lets a failing round be run again. The messages give the round and the point.
    std::mt19937 engine(7);
    for (int round = 0; round < 40; ++round)
    {
        const auto randomTypes = [&](std::size_t genes)
        {
            const int types = 2 + round % 6;
            Crossover::Strand strand = KeyStrand({});
            for (std::size_t g = 0; g < genes; ++g)
            {
                Crossover::StrandGene gene;
                // The number of types runs from 2 to 9 over the rounds, and a strand has at least
                // 20 genes, so repeated keys are certain.
                gene.type = static_cast<std::uint8_t>(engine() % static_cast<unsigned>(types + round % 3));
                gene.byteLength = 20;
                strand.genes.push_back(gene);
                strand.byteLength += 20;
            }
            return strand;
        };
        const auto a = Analyze(randomTypes(20 + engine() % 40), randomTypes(20 + engine() % 40));
        // Rebuilt from the match list of each point, by match and by the side the point is on, to
        // compare with the counts the analysis keeps.
        std::vector<std::array<std::int32_t, 2>> counts(a->matches.size(), {0, 0});
        for (std::size_t p = 0; p < a->points.size(); ++p)
        {
            const auto& point = a->points[p];
            const Effect effect = a->PointEffect(p);
            ASSERT_EQ(point.missingKeys, static_cast<std::int32_t>(effect.missing.size()))
                << round << " " << p;
            ASSERT_EQ(point.EffectGenes(), effect.AffectedGenes()) << round << " " << p;
            const std::vector<std::int32_t> involved = a->PointMatches(p);
            const std::int32_t own = a->matchOfPoint[p];
            // A point's own match may head its list and is then not counted, as matchPointCounts
            // holds only the points that involve a match without being its own.
            for (std::size_t i = 0; i < involved.size(); ++i)
                if (i > 0 || involved[i] != own)
                    ++counts[static_cast<std::size_t>(involved[i])][static_cast<std::size_t>(point.side)];
        }
        ASSERT_EQ(a->matchPointCounts, counts) << round;
    }
}

namespace
{
using GenePairs = std::vector<std::pair<std::size_t, std::size_t>>;

// The aligned pairs as the plain tail list finds them: for every gene of this genome, each
// partner gene with its key, from the last to the first, placed by a binary search.
GenePairs PlainTailListPairs(const Crossover::Analysis& a)
{
    struct Node
    {
        std::size_t thisPosition;
        std::size_t partnerPosition;
        std::int32_t previous;
    };
    // Each node is one pair and links back to the pair before it. Replaced tails keep their nodes,
    // because longer chains may still run through them.
    std::vector<Node> nodes;
    // tails[k] is the lowest partner position at which an ascending chain of k + 1 pairs can end,
    // and tailNodes[k] is that chain's last node. The two must grow and change together. The
    // entries in tails are strictly ascending, which the binary search needs.
    std::vector<std::size_t> tails;
    std::vector<std::int32_t> tailNodes;
    for (std::size_t j = 0; j < a.geneKeys[0].size(); ++j)
    {
        const auto& positions = a.keyPositions[1][a.geneKeys[0][j]];
        // Going from last to first keeps one gene from being used twice in a chain. With partner
        // positions 2 and 5, 5 is placed first and 2 can then only land in the same or a lower
        // slot. The other way round, 5 would be chained after 2 for the same gene.
        for (auto q = positions.rbegin(); q != positions.rend(); ++q)
        {
            const auto found = std::lower_bound(tails.begin(), tails.end(), *q);
            const auto slot = static_cast<std::size_t>(found - tails.begin());
            // On a tie the earlier node stays. This choice decides which of several equally long
            // alignments comes out, so replacing it would change the expected pairs.
            if (found != tails.end() && *found == *q)
                continue;
            // The previous slot still holds a node of an earlier gene, since whatever this gene
            // has placed so far lies at higher positions than this one.
            nodes.push_back({j, *q, slot > 0 ? tailNodes[slot - 1] : -1});
            const auto node = static_cast<std::int32_t>(nodes.size() - 1);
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
    GenePairs pairs;
    // The last tail ends a longest chain. With no shared key there is no tail, and -1 skips the
    // loop.
    for (std::int32_t n = tailNodes.empty() ? -1 : tailNodes.back(); n >= 0;
         n = nodes[static_cast<std::size_t>(n)].previous)
        pairs.emplace_back(nodes[static_cast<std::size_t>(n)].thisPosition,
                           nodes[static_cast<std::size_t>(n)].partnerPosition);
    // The links lead from the last pair to the first, while the rows are compared in ascending
    // order.
    std::reverse(pairs.begin(), pairs.end());
    return pairs;
}

GenePairs AlignedPairs(const Crossover::Analysis& a)
{
    GenePairs pairs;
    // Rows with a gene on one side only are not part of the alignment proper and are skipped.
    for (const AlignmentRow& row : a.rows)
        if (row.thisPosition != npos && row.partnerPosition != npos)
            pairs.emplace_back(row.thisPosition, row.partnerPosition);
    return pairs;
}

Crossover::Strand TypeStrand(const std::vector<int>& types)
{
    Crossover::Strand strand = KeyStrand({});
    for (const int type : types)
    {
        Crossover::StrandGene gene;
        gene.type = static_cast<std::uint8_t>(type);
        gene.byteLength = 20;
        strand.genes.push_back(gene);
        // The total length has to grow with each gene to agree with the genes in the strand.
        strand.byteLength += 20;
    }
    return strand;
}
} // namespace

// Of the many equally long alignments of keys that repeat, the one the tail list's tie-breaks
// give: on random orders of few keys, on a genome against an edited copy of itself, on a key the
// partner holds thousands of times, and on copied genes against copies with genes moved or lost.
TEST(CrossoverAnalysis, alignment_of_repeated_keys_is_the_plain_tail_lists)
{
    std::mt19937 engine(11);
    const auto randomTypes = [&](std::size_t genes, int types)
    {
        std::vector<int> order;
        for (std::size_t g = 0; g < genes; ++g)
            order.push_back(static_cast<int>(engine() % static_cast<unsigned>(types)));
        return order;
    };
    const auto edited = [&](std::vector<int> order, int edits, int types)
    {
        // Stops once erasing has emptied the list, as the remainder by a size of zero is
        // undefined.
        for (int e = 0; e < edits && !order.empty(); ++e)
        {
            const std::size_t at = engine() % order.size();
            switch (engine() % 3)
            {
            case 0:
                order.erase(order.begin() + static_cast<std::ptrdiff_t>(at));
                break;
            case 1:
                order.insert(order.begin() + static_cast<std::ptrdiff_t>(at),
                             static_cast<int>(engine() % static_cast<unsigned>(types)));
                break;
            default:
                std::swap(order[at], order[engine() % order.size()]);
            }
        }
        return order;
    };
    std::vector<std::pair<std::vector<int>, std::vector<int>>> cases;
    for (int round = 0; round < 60; ++round)
    {
        // From 1 to 8 types. With a single type every gene matches every other, so the result
        // rests on tie-breaks alone. The sizes start at 0, which allows empty strands too.
        const int types = 1 + round % 8;
        cases.emplace_back(randomTypes(engine() % 200, types), randomTypes(engine() % 200, types));
        const std::vector<int> order = randomTypes(100 + engine() % 300, types);
        // Between 0 and 6 edits, so some rounds compare an order with itself.
        cases.emplace_back(order, edited(order, round % 7, types));
    }
    // Thousands of one key on the partner's side, a few dozen of them on this side.
    std::vector<int> crowded = randomTypes(9000, 6);
    std::vector<int> sparse = randomTypes(3000, 6);
    // Types 0 to 3 all become 0, which makes about two thirds of the 9000 genes one key. On the
    // other strand all but about one 0 in 40 become 1, a type the crowded strand no longer has.
    for (int& type : crowded)
        type = type < 4 ? 0 : type;
    for (int& type : sparse)
        type = type == 0 && engine() % 40 != 0 ? 1 : type;
    cases.emplace_back(sparse, crowded);
    // The last 300 genes, slightly edited, against the full strand: a short side whose best place
    // is not obvious among thousands of equal keys.
    cases.emplace_back(edited(std::vector<int>(crowded.end() - 300, crowded.end()), 5, 6), crowded);
    // A genome of copied genes against a copy whose genes moved or went missing, and against one
    // edited on both sides, where most of the partner's copies can't be on a longest alignment.
    for (int round = 0; round < 200; ++round)
    {
        const int types = 2 + round % 30;
        const std::vector<int> period = randomTypes(3 + engine() % 60, types);
        std::vector<int> repeated;
        // Whole periods are appended until the length is at least 200 to 1180, depending on the
        // round, so the strand may end up somewhat longer.
        while (repeated.size() < 200 + static_cast<std::size_t>(round % 50) * 20)
            repeated.insert(repeated.end(), period.begin(), period.end());
        const std::size_t every = 3 + engine() % 40;
        const std::size_t distance = 1 + engine() % 25;
        std::vector<int> moved = repeated;
        // The bound keeps the second gene of each swap inside the strand.
        for (std::size_t i = every / 2; i + distance < moved.size(); i += every)
            std::swap(moved[i], moved[i + distance]);
        std::vector<int> missing;
        // Drops one gene in each group: with a group size of 3, positions 2, 5, 8 and so on go
        // missing.
        for (std::size_t i = 0; i < repeated.size(); ++i)
            if (i % every != every - 1)
                missing.push_back(repeated[i]);
        switch (round % 4)
        {
        case 0:
            cases.emplace_back(repeated, moved);
            break;
        case 1:
            cases.emplace_back(repeated, missing);
            break;
        case 2:
            cases.emplace_back(missing, moved);
            break;
        default:
            cases.emplace_back(edited(moved, round % 9, types), edited(missing, round % 5, types));
        }
    }

    for (std::size_t c = 0; c < cases.size(); ++c)
    {
        const auto a = Analyze(TypeStrand(cases[c].first), TypeStrand(cases[c].second));
        // The reference reads the keys and positions from the same analysis, so only the choice of
        // alignment is tested, not how keys are numbered. The message gives the index of the case.
        ASSERT_EQ(AlignedPairs(*a), PlainTailListPairs(*a)) << c;
    }
}
