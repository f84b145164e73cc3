/*
 * Checks InsertGeneCommand, which puts a list of genes with their captions and rule notes into a
 * genome and can take them out again. The tests build items, make the command from them and a
 * position, and run Execute and Undo in turn, comparing gene order, unique IDs, notes and the
 * reported edit. The inserted genes get IDs of their own, and the caller's items keep theirs.
 */
#include <gtest/gtest.h>

#include "support/LabelledGenes.h"
#include "undo/CommandHistory.h"
#include "undo/commands/GeneNotesSnapshot.h"
#include "undo/commands/InsertGeneCommand.h"

namespace
{

// The defaults give a gene of key 2.4.0 without texts, which is not a Genus gene.
GeneInsertItem Item(const std::string& label, std::uint8_t type = 2, std::uint8_t subtype = 4,
                    std::uint8_t id = 0, std::string caption = "", std::string annotation = "")
{
    GeneInsertItem item;
    auto gene = std::make_unique<TestGene>(type, subtype, 1, label);
    gene->SetId(id);
    item.gene = std::move(gene);
    item.caption = std::move(caption);
    item.annotation = std::move(annotation);
    return item;
}

std::vector<std::uint64_t> UniqueIDs(const Genome& genome)
{
    std::vector<std::uint64_t> ids;
    for (const Gene* gene : genome.GetGenes())
        ids.push_back(gene->GetUniqueID());
    return ids;
}

} // namespace

TEST(InsertGeneCommand, never_inserts_in_front_of_a_leading_genus_gene)
{
    const struct
    {
        bool genusFirst;
        std::size_t position;
        const char* order;
    } rows[] = {
        {true, 0, "0,A,B,1"},  {false, 0, "A,B,0,1"}, {true, 1, "0,A,B,1"},
        {false, 2, "0,1,A,B"}, {false, 9, "0,1,A,B"},
    };
    // Genes A and B go in as a block. With a Genus gene (type 2, subtype 1) in front, position 0
    // becomes 1, giving 0,A,B,1; position 9 in a genome of two genes becomes 2, the end.
    for (const auto& row : rows)
    {
        LabelledGenome bare;
        bare.AddGenes({{2, static_cast<std::uint8_t>(row.genusFirst ? 1 : 4), 0}, {2, 4, 1}});
        std::vector<GeneInsertItem> items;
        items.push_back(Item("A"));
        items.push_back(Item("B"));
        InsertGeneCommand command(bare.genome.get(), items, row.position);
        command.Execute();
        EXPECT_EQ(bare.Order(), row.order) << row.position;
        command.Undo();
        EXPECT_EQ(bare.Order(), "0,1");
    }
}

TEST(InsertGeneCommand, redo_inserts_the_same_fresh_unique_ids)
{
    LabelledGenome bare;
    std::vector<GeneInsertItem> items;
    items.push_back(Item("A"));
    items.push_back(Item("B"));
    const std::uint64_t sourceID = items[0].gene->GetUniqueID();
    InsertGeneCommand command(bare.genome.get(), items, 0);
    EXPECT_EQ(items[0].gene->GetUniqueID(), sourceID) << "the caller keeps its items";
    command.Execute();
    const std::vector<std::uint64_t> first = UniqueIDs(*bare.genome);
    EXPECT_NE(first[0], sourceID);
    command.Undo();
    EXPECT_EQ(bare.genome->GetGeneCount(), 0u);
    command.Execute();
    // The IDs must be the same after a redo, because a GeneLocator looks for a gene by its unique
    // ID first.
    EXPECT_EQ(UniqueIDs(*bare.genome), first);
}

TEST(InsertGeneCommand, stores_the_notes_the_genes_bring_and_undo_restores_the_keys)
{
    LabelledGenome bare;
    bare.AddGenes({{2, 4, 0}});
    Genome& genome = *bare.genome;
    genome.GetAnnotations().SetNote(2, 4, 5, "Old", "old notes");
    genome.GetAnnotations().SetNote(2, 4, 6, "Kept", "");
    SVNoteStruct notes;
    notes.generalNote = "pasted";

    std::vector<GeneInsertItem> items;
    items.push_back(Item("A", 2, 4, 5, "New", "new notes"));
    items.back().ruleNotes.push_back(GeneRuleNote{1, notes});
    // B brings no texts, so the caption Kept of its key 2.4.6 must survive both the insert and the
    // undo.
    items.push_back(Item("B", 2, 4, 6));
    InsertGeneCommand command(bare.genome.get(), items, 1);
    command.Execute();
    EXPECT_EQ(genome.GetAnnotations().GetNote(2, 4, 5).caption, "New");
    EXPECT_EQ(genome.GetAnnotations().GetNote(2, 4, 5).annotation, "new notes");
    EXPECT_EQ(CopyGeneRuleNotes(genome, {2, 4, 5}), (std::vector<GeneRuleNote>{{1, notes}}));
    EXPECT_EQ(genome.GetAnnotations().GetNote(2, 4, 6).caption, "Kept")
        << "empty texts leave the record alone";

    command.Undo();
    EXPECT_EQ(genome.GetAnnotations().GetNote(2, 4, 5).caption, "Old");
    EXPECT_EQ(genome.GetAnnotations().GetNote(2, 4, 5).annotation, "old notes");
    EXPECT_TRUE(CopyGeneRuleNotes(genome, {2, 4, 5}).empty());
    EXPECT_EQ(genome.GetAnnotations().GetNote(2, 4, 6).caption, "Kept");
}

TEST(InsertGeneCommand, a_refused_gene_leaves_the_genome_as_it_was)
{
    LabelledGenome bare;
    bare.genome->SetGameVersion(GameVersionRegistry::Instance().GetC1());
    bare.AddGenes({{2, 4, 0}});
    bare.genome->GetAnnotations().SetNote(2, 4, 7, "Before", "");
    // Cleared here so that the check below sees only what the failed insert does.
    bare.genome->SetModified(false);
    std::vector<GeneInsertItem> items;
    items.push_back(Item("A", 2, 4, 7, "Pasted", ""));
    // The C1 version set above refuses a gene of type 3. A comes first in the list and its caption
    // would replace Before, so a partly done insert would show.
    items.push_back(Item("B", 3, 0, 0));

    CommandHistory history({[&] { return bare.genome.get(); }, {}});
    EXPECT_THROW(history.Execute(std::make_unique<InsertGeneCommand>(bare.genome.get(), items, 0)),
                 std::runtime_error);
    EXPECT_EQ(bare.Order(), "0");
    EXPECT_EQ(bare.genome->GetAnnotations().GetNote(2, 4, 7).caption, "Before");
    EXPECT_FALSE(bare.genome->IsModified());
    // A command that throws must not enter the history, or an undo would take back work that was
    // never done.
    EXPECT_FALSE(history.CanUndo());
}

TEST(InsertGeneCommand, shows_the_first_gene_unless_a_caller_batch_is_open)
{
    for (const bool callerBatch : {false, true})
    {
        LabelledGenome bare;
        bare.AddGenes({{2, 4, 0}, {2, 4, 1}});
        std::vector<GeneInsertItem> items;
        items.push_back(Item("A"));
        InsertGeneCommand command(bare.genome.get(), items, 1);
        // An open batch belongs to the caller, who may go on editing, so the command leaves out
        // the request to show a gene.
        if (callerBatch)
            bare.genome->BeginBatchUpdate();
        command.Execute();
        GenomeEdit expected;
        expected.geneChanges = {GeneChange::Added};
        expected.refreshWindow = true;
        expected.retitleDialogs = true;
        expected.rebuildGenesMenu = true;
        if (!callerBatch)
            expected.showGeneAt = 1;
        EXPECT_EQ(command.GetLastEdit(), expected);
    }
}

TEST(InsertGeneCommand, items_without_gene_are_left_out)
{
    LabelledGenome bare;
    std::vector<GeneInsertItem> items;
    items.push_back(Item("A"));
    items.push_back(GeneInsertItem{});
    InsertGeneCommand one(bare.genome.get(), items, 0);
    EXPECT_EQ(one.GetDescription(), "Insert Gene");
    items.push_back(Item("B"));
    items.push_back(Item("C"));
    // Of the four items, the one without a gene is not counted.
    EXPECT_EQ(InsertGeneCommand(bare.genome.get(), items, 0).GetDescription(), "Insert 3 Genes");

    // With nothing to insert, both runs must report an empty edit, so that no refresh is asked
    // for.
    InsertGeneCommand none(bare.genome.get(), {}, 0);
    none.Execute();
    EXPECT_EQ(none.GetLastEdit(), GenomeEdit{});
    none.Undo();
    EXPECT_EQ(none.GetLastEdit(), GenomeEdit{});
}
