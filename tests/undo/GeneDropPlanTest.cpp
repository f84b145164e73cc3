/*
 * Tests the planning of a gene drag as plain calculations. PlanGeneDropMove takes the dragged
 * positions, the grabbed row and the drop target and answers with no move, an absolute target or a
 * relative offset, without carrying the move out. DragAutoScrollStep turns the pointer's height in
 * the list into a scroll step.
 */
#include "undo/GeneDropPlan.h"

#include <gtest/gtest.h>

#include "model/GameVersionRegistry.h"
#include "model/GeneFactory.h"
#include "model/Genome.h"

namespace
{

// Fills the caller's genome and returns that same object. With genusFirst set, position 0 gets the
// genus gene that the planner must keep in front.
Genome& GenomeOf(Genome& genome, std::size_t count, bool genusFirst)
{
    genome.SetGameVersion(GameVersionRegistry::Instance().GetC3());
    for (std::size_t k = 0; k < count; ++k)
        genome.AddGene(k == 0 && genusFirst ? CreateGene(2, 1) : CreateGene(1, 0));
    return genome;
}

} // namespace

TEST(GeneDropPlan, absolute_drops_move_unless_the_genes_would_land_in_place)
{
    struct Case
    {
        std::vector<std::size_t> dragged;
        std::size_t target;
        GeneDropMove::Kind kind;
    };
    // A target is the gap in front of that row. Genes 4 to 6 fill the space between gaps 4 and 7,
    // so dropping them at either end changes nothing. Genes 4 and 6 are not adjacent, so dropping
    // them at 5 does move them together.
    const Case cases[] = {
        {{4, 5, 6}, 4, GeneDropMove::Kind::None},
        {{4, 5, 6}, 7, GeneDropMove::Kind::None},
        {{4, 5, 6}, 11, GeneDropMove::Kind::Absolute},
        {{4, 5, 6}, 3, GeneDropMove::Kind::Absolute},
        {{4, 6}, 5, GeneDropMove::Kind::Absolute},
        {{8}, 9, GeneDropMove::Kind::None},
        {{8}, 8, GeneDropMove::Kind::None},
        {{8}, 12, GeneDropMove::Kind::Absolute},
    };
    Genome genome;
    GenomeOf(genome, 15, false);
    for (const Case& c : cases)
    {
        const GeneDropMove move = PlanGeneDropMove(genome, c.dragged, c.dragged.front(), c.target, false);
        EXPECT_EQ(move.kind, c.kind) << c.dragged.front() << "->" << c.target;
        if (move.kind == GeneDropMove::Kind::Absolute)
        {
            // The target comes back as given, with no allowance for dragged genes that sit before
            // it: 4 to 6 dropped at 11 still reports 11.
            EXPECT_EQ(move.target, c.target);
            EXPECT_EQ(move.positions, c.dragged);
        }
    }
}

TEST(GeneDropPlan, relative_drops_move_the_dragged_genes_by_the_rows_between)
{
    Genome genome;
    GenomeOf(genome, 15, false);
    // Row 8 dragged with 9, dropped on the row of 3 (target 4).
    const GeneDropMove move = PlanGeneDropMove(genome, {8, 9}, 8, 4, true);
    ASSERT_EQ(move.kind, GeneDropMove::Kind::Relative);
    // Target 4 is the gap below row 3, so the grabbed row 8 travels 3 - 8 = -5, and row 9 moves by
    // the same amount. Target 9 is the gap below row 8 itself, which gives 0 and therefore no
    // move.
    EXPECT_EQ(move.offset, -5);
    EXPECT_EQ(move.positions, (std::vector<std::size_t>{8, 9}));
    EXPECT_EQ(PlanGeneDropMove(genome, {8, 9}, 8, 9, true).kind, GeneDropMove::Kind::None);
}

TEST(GeneDropPlan, a_leading_genus_gene_never_moves_and_is_never_passed)
{
    Genome genome;
    GenomeOf(genome, 10, true);
    EXPECT_EQ(PlanGeneDropMove(genome, {0}, 0, 5, false).kind, GeneDropMove::Kind::None);
    // The genus gene is dropped from the selection, leaving 6, and target 0 is raised to 1 so that
    // gene 6 lands right behind it.
    const GeneDropMove move = PlanGeneDropMove(genome, {0, 6}, 6, 0, false);
    ASSERT_EQ(move.kind, GeneDropMove::Kind::Absolute);
    EXPECT_EQ(move.positions, (std::vector<std::size_t>{6}));
    EXPECT_EQ(move.target, 1u);
}

TEST(GeneDropPlan, hovering_near_an_edge_scrolls)
{
    // For a height of 300, less than 20 from an edge scrolls by 3, 20 to 49 scrolls by 1, and 50
    // or more stands still. The bottom is measured as 300 - y: 281 is 19 away and gives 3, while
    // 250 is 50 away and gives 0. Steps are negative towards the top.
    const std::pair<int, int> cases[] = {{0, -3},  {19, -3}, {20, -1}, {49, -1}, {50, 0},
                                         {250, 0}, {251, 1}, {280, 1}, {281, 3}, {299, 3}};
    for (const auto& [y, step] : cases)
        EXPECT_EQ(DragAutoScrollStep(y, 300), step) << y;
}
