#include <gtest/gtest.h>

#include "support/RecordingEditHost.h"
#include "undo/CommandHistory.h"
#include "undo/commands/GeneNotesSnapshot.h"
#include "undo/commands/InsertGeneCommand.h"

namespace
{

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
    for (const auto& row : rows)
    {
        RecordingEditHost window;
        window.AddGenes({{2, static_cast<std::uint8_t>(row.genusFirst ? 1 : 4), 0}, {2, 4, 1}});
        std::vector<GeneInsertItem> items;
        items.push_back(Item("A"));
        items.push_back(Item("B"));
        InsertGeneCommand command(&window, items, row.position);
        command.Execute();
        EXPECT_EQ(window.Order(), row.order) << row.position;
        command.Undo();
        EXPECT_EQ(window.Order(), "0,1");
    }
}

TEST(InsertGeneCommand, redo_inserts_the_same_fresh_unique_ids)
{
    RecordingEditHost window;
    std::vector<GeneInsertItem> items;
    items.push_back(Item("A"));
    items.push_back(Item("B"));
    const std::uint64_t sourceID = items[0].gene->GetUniqueID();
    InsertGeneCommand command(&window, items, 0);
    EXPECT_EQ(items[0].gene->GetUniqueID(), sourceID) << "the caller keeps its items";
    command.Execute();
    const std::vector<std::uint64_t> first = UniqueIDs(*window.genome);
    EXPECT_NE(first[0], sourceID);
    command.Undo();
    EXPECT_EQ(window.genome->GetGeneCount(), 0u);
    command.Execute();
    EXPECT_EQ(UniqueIDs(*window.genome), first);
}

TEST(InsertGeneCommand, stores_the_notes_the_genes_bring_and_undo_restores_the_keys)
{
    RecordingEditHost window;
    window.AddGenes({{2, 4, 0}});
    Genome& genome = *window.genome;
    genome.GetAnnotations().SetNote(2, 4, 5, "Old", "old notes");
    genome.GetAnnotations().SetNote(2, 4, 6, "Kept", "");
    SVNoteStruct notes;
    notes.generalNote = "pasted";

    std::vector<GeneInsertItem> items;
    items.push_back(Item("A", 2, 4, 5, "New", "new notes"));
    items.back().ruleNotes.push_back(GeneRuleNote{1, notes});
    items.push_back(Item("B", 2, 4, 6));
    InsertGeneCommand command(&window, items, 1);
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
    RecordingEditHost window;
    window.genome->SetGameVersion(GameVersionRegistry::Instance().GetC1());
    window.AddGenes({{2, 4, 0}});
    window.genome->GetAnnotations().SetNote(2, 4, 7, "Before", "");
    window.genome->SetModified(false);
    std::vector<GeneInsertItem> items;
    items.push_back(Item("A", 2, 4, 7, "Pasted", ""));
    items.push_back(Item("B", 3, 0, 0));

    CommandHistory history(&window);
    EXPECT_THROW(history.Execute(std::make_unique<InsertGeneCommand>(&window, items, 0)), std::runtime_error);
    EXPECT_EQ(window.Order(), "0");
    EXPECT_EQ(window.genome->GetAnnotations().GetNote(2, 4, 7).caption, "Before");
    EXPECT_FALSE(window.genome->IsModified());
    EXPECT_FALSE(history.CanUndo());
}

TEST(InsertGeneCommand, shows_the_first_gene_unless_a_caller_batch_is_open)
{
    for (const bool callerBatch : {false, true})
    {
        RecordingEditHost window;
        window.AddGenes({{2, 4, 0}, {2, 4, 1}});
        std::vector<GeneInsertItem> items;
        items.push_back(Item("A"));
        InsertGeneCommand command(&window, items, 1);
        if (callerBatch)
            window.genome->BeginBatchUpdate();
        command.Execute();
        EXPECT_EQ(window.log.Has("ShowGeneAt 1"), !callerBatch);
        EXPECT_TRUE(window.log.Has("RebuildGenesMenu"));
        EXPECT_TRUE(window.log.Has("GeneDialogs.UpdateAllTitles"));
        EXPECT_TRUE(window.log.Has("UpdateTitle"));
    }
}

TEST(InsertGeneCommand, items_without_gene_are_left_out)
{
    RecordingEditHost window;
    std::vector<GeneInsertItem> items;
    items.push_back(Item("A"));
    items.push_back(GeneInsertItem{});
    InsertGeneCommand one(&window, items, 0);
    EXPECT_EQ(one.GetDescription(), "Insert Gene");
    items.push_back(Item("B"));
    items.push_back(Item("C"));
    EXPECT_EQ(InsertGeneCommand(&window, items, 0).GetDescription(), "Insert 3 Genes");

    InsertGeneCommand none(&window, {}, 0);
    none.Execute();
    none.Undo();
    EXPECT_TRUE(window.log.calls.empty());
}
