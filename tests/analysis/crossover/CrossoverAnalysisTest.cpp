#include <gtest/gtest.h>

#include <array>
#include <random>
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
    ASSERT_EQ(a->points.size(), 60u);
    EXPECT_EQ(a->matches.size(), 30u);
    for (std::size_t p = 0; p < a->points.size(); ++p)
    {
        EXPECT_TRUE(a->points[p].EffectEmpty());
        EXPECT_TRUE(a->PointEffect(p).Empty());
        EXPECT_TRUE(a->PointMatches(p).empty());
        EXPECT_EQ(a->points[p].reachable, a->points[p].position >= 10);
    }
    for (const auto& match : a->matches)
        EXPECT_FALSE(match.outOfOrder);
}

TEST(CrossoverAnalysis, a_swapped_pair_is_out_of_order_and_skips_or_copies_twice)
{
    // A B C D against A C B D.
    const auto a = Analyze(KeyStrand({1, 2, 3, 4}), KeyStrand({1, 3, 2, 4}));
    const std::vector<AlignmentRow> rows{{0, 0}, {1, npos}, {2, 1}, {npos, 2}, {3, 3}};
    EXPECT_EQ(a->rows, rows);
    ASSERT_EQ(a->matches.size(), 4u);
    // Matches by key: A, B, C, D; only B's genes are on different rows.
    EXPECT_FALSE(a->matches[0].outOfOrder);
    EXPECT_TRUE(a->matches[1].outOfOrder);
    EXPECT_FALSE(a->matches[2].outOfOrder);
    EXPECT_EQ(a->keyMatches[1], std::vector<std::int32_t>{1});

    const auto& atB = a->points[static_cast<std::size_t>(a->pointOfGene[0][1])];
    EXPECT_EQ(atB.resumePosition, 2u);
    EXPECT_FALSE(atB.reachable);
    EXPECT_EQ(a->PointEffect(static_cast<std::size_t>(a->pointOfGene[0][1])), (Effect{{2}, {}}));
    EXPECT_EQ(atB.missingKeys, 1);
    const auto& atC = a->points[static_cast<std::size_t>(a->pointOfGene[0][2])];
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
        const std::int32_t p = a->pointOfGene[static_cast<std::size_t>(side)][20];
        ASSERT_GE(p, 0);
        const auto& point = a->points[static_cast<std::size_t>(p)];
        EXPECT_EQ(point.resumePosition, 0u);
        EXPECT_TRUE(point.reachable);
        // Genes 1 .. 19 twice; key 0 three times against two.
        EXPECT_EQ(a->PointEffect(static_cast<std::size_t>(p)).missing.size(), 0u);
        EXPECT_EQ(point.AffectedGenes(), 20);
        const auto& match =
            a->matches[static_cast<std::size_t>(a->matchOfPoint[static_cast<std::size_t>(p)])];
        EXPECT_TRUE(match.outOfOrder);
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
    const auto a = Analyze(KeyStrand({}), KeyStrand({1, 2}));
    EXPECT_TRUE(a->points.empty());
    EXPECT_TRUE(a->matches.empty());
    EXPECT_EQ(a->rows, (std::vector<AlignmentRow>{{npos, 0}, {npos, 1}}));
}

// The totals and counts kept for every point agree with the effects and match lists built for
// one point, on strands of few keys in many repeats and orders.
TEST(CrossoverAnalysis, kept_totals_and_counts_agree_with_each_points_effect)
{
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
                gene.type = static_cast<std::uint8_t>(engine() % static_cast<unsigned>(types + round % 3));
                gene.byteLength = 20;
                strand.genes.push_back(gene);
                strand.byteLength += 20;
            }
            return strand;
        };
        const auto a = Analyze(randomTypes(20 + engine() % 40), randomTypes(20 + engine() % 40));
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
            for (std::size_t i = 0; i < involved.size(); ++i)
                if (i > 0 || involved[i] != own)
                    ++counts[static_cast<std::size_t>(involved[i])][static_cast<std::size_t>(point.side)];
        }
        ASSERT_EQ(a->matchPointCounts, counts) << round;
    }
}
