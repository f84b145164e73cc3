/*
 * Checks MoveGeneCommand, which moves a set of genes either by an offset or as a block to a target
 * position. An offset move shifts the genes by the same number of places, is announced as
 * GenesSwapped and reported as Moved, while a move to a position gathers the genes, is announced
 * as GeneChanged and reported as Modified. Both forms sort the given positions, stop behind a
 * leading Genus gene and send one notification per run that changes the order.
 */
#include <gtest/gtest.h>

#include "support/LabelledGenes.h"
#include "undo/commands/MoveGeneCommand.h"

namespace
{

using ChangeType = Genome::ChangeType;

// A genome of genes labelled 0 to count - 1, the first of them a Genus gene when asked, with a
// listener that records the change kinds.
struct MoveFixture
{
    MoveFixture(std::size_t count, bool genusFirst)
    {
        for (std::size_t i = 0; i < count; ++i)
            AddLabelledGenes(*genome, {{2, static_cast<std::uint8_t>(i == 0 && genusFirst ? 1 : 4),
                                        static_cast<std::uint8_t>(i)}});
        // Listening starts after the genes are added, so heard holds only what comes later. The
        // lambda holds this, so the fixture must stay at one address.
        genome->AddChangeListener([this](ChangeType type, std::uint64_t) { heard.push_back(type); });
    }

    std::string Order() const { return LabelOrder(*genome); }

    std::unique_ptr<Genome> genome = MakeEmptyGenome();
    std::vector<ChangeType> heard;
};

// The edit of a run that selects the genes at the positions. Genes moved by steps changed nothing
// else; genes put in new places at once count as changed, as the genome records them.
GenomeEdit Selecting(GeneChange kind, std::vector<std::size_t> positions, bool scrollIntoView,
                     bool keepTopRow = false)
{
    GenomeEdit edit;
    edit.orderOnly = true;
    edit.geneChanges = {kind};
    edit.selectAfter =
        GeneSelection{GeneSelection::Kind::Genes, std::move(positions), scrollIntoView, keepTopRow};
    return edit;
}

} // namespace

TEST(MoveGeneCommand, moves_and_undoes_as_the_table_says)
{
    const struct
    {
        std::size_t count;
        bool genusFirst;
        std::vector<std::size_t> positions;
        bool byOffset;
        std::int32_t offset;
        // A gap in the order before the move: genes 1 and 2 with target 5 go in front of gene 5,
        // which is positions 3 and 4 once they are taken out.
        std::size_t target;
        const char* order;
    } rows[] = {
        {8, false, {1, 2}, false, 0, 5, "0,3,4,1,2,5,6,7"},
        {8, false, {2, 1}, false, 0, 5, "0,3,4,1,2,5,6,7"},
        {8, false, {5, 6}, false, 0, 1, "0,5,6,1,2,3,4,7"},
        {8, false, {0, 7}, false, 0, 8, "1,2,3,4,5,6,0,7"},
        {7, false, {3, 4}, true, 2, 0, "0,1,2,5,6,3,4"},
        {7, false, {2, 5}, true, 10, 0, "0,1,3,2,4,6,5"},
        {7, false, {5, 2}, true, 10, 0, "0,1,3,2,4,6,5"},
        {7, false, {3, 4}, true, -2, 0, "0,3,4,1,2,5,6"},
        {7, false, {1, 3}, true, -10, 0, "1,0,3,2,4,5,6"},
        {7, true, {1, 3}, true, -10, 0, "0,1,2,3,4,5,6"},
        {7, true, {0, 2}, true, -1, 0, "0,2,1,3,4,5,6"},
        {7, true, {3}, false, 0, 0, "0,3,1,2,4,5,6"},
        {7, false, {1, 9, 1}, true, 1, 0, "0,2,1,3,4,5,6"},
    };
    // An offset is cut down until the whole set fits: genes 2 and 5 of seven with offset 10 move
    // by one, as 5 can only reach 6. Position 9 and the second 1 in {1, 9, 1} are dropped, and so
    // is a Genus gene at 0, while gene 2 given with it still moves.
    for (const auto& row : rows)
    {
        MoveFixture f(row.count, row.genusFirst);
        const std::string before = f.Order();
        auto command = row.byOffset ? MoveGeneCommand(f.genome.get(), row.positions, row.offset)
                                    : MoveGeneCommand(f.genome.get(), row.positions, row.target, false);
        command.Execute();
        EXPECT_EQ(f.Order(), row.order) << row.order;
        command.Undo();
        EXPECT_EQ(f.Order(), before) << row.order;
        command.Execute();
        EXPECT_EQ(f.Order(), row.order) << "redo of " << row.order;
    }
}

TEST(MoveGeneCommand, each_move_and_undo_sends_one_notification)
{
    MoveFixture f(8, false);
    MoveGeneCommand byOffset(f.genome.get(), {1, 3, 5}, 2);
    byOffset.Execute();
    EXPECT_EQ(f.heard, (std::vector<ChangeType>{ChangeType::GenesSwapped}));
    byOffset.Undo();
    EXPECT_EQ(f.heard, (std::vector<ChangeType>{ChangeType::GenesSwapped, ChangeType::GenesSwapped}));

    f.heard.clear();
    MoveGeneCommand toPosition(f.genome.get(), {1, 3}, 6, false);
    toPosition.Execute();
    toPosition.Undo();
    EXPECT_EQ(f.heard, (std::vector<ChangeType>{ChangeType::GeneChanged, ChangeType::GeneChanged}));

    f.heard.clear();
    // Gene 0 cannot go lower, so the offset becomes 0 and no change is announced.
    MoveGeneCommand clampedToNothing(f.genome.get(), {0, 1}, -3);
    clampedToNothing.Execute();
    EXPECT_TRUE(f.heard.empty());
}

TEST(MoveGeneCommand, undo_puts_each_gene_back_at_its_own_old_place)
{
    MoveFixture f(8, false);
    MoveGeneCommand command(f.genome.get(), {1, 3}, 7, false);
    command.Execute();
    ASSERT_EQ(f.Order(), "0,2,4,5,6,1,3,7");
    // The first moved gene loses its identity behind the command's back.
    auto stranger = f.genome->GetGene(5)->Clone();
    stranger->AssignFreshUniqueID();
    stranger->SetId(99);
    f.genome->ReplaceGene(5, std::move(stranger));
    // The stranger matches neither the unique ID nor the key, so undo passes it over. Gene 3 must
    // then still use its own recorded place, which requires keeping each gene paired with its old
    // position.
    command.Undo();
    EXPECT_EQ(f.Order(), "0,2,4,3,5,6,1,7") << "gene 3 returns to place 3, not to place 1";
}

TEST(MoveGeneCommand, a_clamped_offset_move_selects_where_the_genes_went)
{
    MoveFixture f(7, false);
    MoveGeneCommand command(f.genome.get(), {2, 5}, 10);
    command.Execute();
    // The offset of 10 is cut to 1, so the edit must name 3 and 6, not the places asked for.
    EXPECT_EQ(command.GetLastEdit(), Selecting(GeneChange::Moved, {3, 6}, true));
}

TEST(MoveGeneCommand, reports_an_order_change_that_selects_the_moved_genes)
{
    MoveFixture f(8, false);
    MoveGeneCommand command(f.genome.get(), {1, 2}, 5, false);
    command.Execute();
    EXPECT_EQ(command.GetLastEdit(), Selecting(GeneChange::Modified, {3, 4}, false, true));

    command.Undo();
    EXPECT_EQ(command.GetLastEdit(), Selecting(GeneChange::Modified, {1, 2}, true));
}

TEST(MoveGeneCommand, a_move_to_a_position_keeps_the_top_row_on_its_first_run_only)
{
    MoveFixture f(40, false);
    // With false as the last argument, the first run leaves the view where it is and keeps the top
    // row; the undo and the redo scroll the gene into view instead.
    MoveGeneCommand command(f.genome.get(), {20}, 2, false);
    command.Execute();
    EXPECT_EQ(command.GetLastEdit(), Selecting(GeneChange::Modified, {2}, false, true));

    command.Undo();
    command.Execute();
    EXPECT_EQ(command.GetLastEdit(), Selecting(GeneChange::Modified, {2}, true));

    MoveGeneCommand followed(f.genome.get(), {30}, 0, true);
    followed.Execute();
    EXPECT_EQ(followed.GetLastEdit(), Selecting(GeneChange::Modified, {0}, true));

    MoveGeneCommand byOffset(f.genome.get(), {30}, -1);
    byOffset.Execute();
    EXPECT_EQ(byOffset.GetLastEdit(), Selecting(GeneChange::Moved, {29}, true));
}

TEST(MoveGeneCommand, description_names_one_gene_or_counts_them)
{
    const auto genome = MakeEmptyGenome();
    AddLabelledGenes(*genome, {{2, 4, 1}, {2, 4, 2}, {2, 4, 3}, {2, 4, 4}});
    EXPECT_EQ(MoveGeneCommand(genome.get(), {0}, 3, false).GetDescription(), "Move Gene 2.4.1");
    EXPECT_EQ(MoveGeneCommand(genome.get(), {0, 1, 2}, 1).GetDescription(), "Move 3 Genes");
    // Position 7 lies beyond the four genes and is not counted.
    EXPECT_EQ(MoveGeneCommand(genome.get(), {0, 1, 7}, 1).GetDescription(), "Move 2 Genes");
}

TEST(MoveGeneCommand, without_a_genome_nothing_happens)
{
    // Without a genome no position can be checked, so the count is 0 although two were given.
    MoveGeneCommand command(nullptr, {0, 1}, 1);
    command.Execute();
    command.Undo();
    EXPECT_EQ(command.GetLastEdit(), GenomeEdit{});
    EXPECT_EQ(command.GetDescription(), "Move 0 Genes");
}
