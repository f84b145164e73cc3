/*
 * Deletes genes through DeleteGeneCommand and checks the genome, its note stores and the reported
 * edit after Execute, Undo and a redo. Notes are stored by key, so they go when the last gene of
 * that key goes, and the command keeps what it needs to put gene and notes back. The edit tells
 * the window which dialog to close and what to select, except when the deletion belongs to a
 * batch.
 */
#include <gtest/gtest.h>

#include "support/LabelledGenes.h"
#include "undo/commands/DeleteGeneCommand.h"
#include "undo/commands/GeneNotesSnapshot.h"

namespace
{

SVNoteStruct Notes(const std::string& text)
{
    SVNoteStruct notes;
    notes.generalNote = text;
    return notes;
}

// Key 0.0.3 captioned "Lobe" with notes on both rules.
void AddNotesOfKey003(Genome& genome)
{
    genome.GetAnnotations().SetNote(0, 0, 3, "Lobe", "annotation");
    genome.GetRuleNotes().SetNote(0, 0, 3, 0, Notes("init"));
    genome.GetRuleNotes().SetNote(0, 0, 3, 1, Notes("update"));
}

} // namespace

TEST(DeleteGeneCommand, deleting_the_last_gene_of_a_key_removes_its_notes_and_undo_restores_them)
{
    LabelledGenome bare;
    bare.AddGenes({{2, 4, 0}, {0, 0, 3}, {2, 4, 1}});
    AddNotesOfKey003(*bare.genome);
    // Identity and bytes are read before the deletion, to show later that the undo brings back the
    // same gene and not merely one with an equal key.
    const std::uint64_t uniqueID = bare.genome->GetGene(1)->GetUniqueID();
    const ByteVector image = bare.genome->GetGene(1)->ToInternalBytes();

    DeleteGeneCommand command(bare.genome.get(), 1, false);
    command.Execute();
    // The order lists the labels that the genes got when they were added, so "0,2" shows that the
    // middle one is gone.
    EXPECT_EQ(bare.Order(), "0,2");
    EXPECT_LT(bare.genome->GetAnnotations().FindRecord(0, 0, 3), 0);
    EXPECT_EQ(bare.genome->GetRuleNotes().GetCount(), 0);

    command.Undo();
    EXPECT_EQ(bare.Order(), "0,1,2");
    EXPECT_EQ(bare.genome->GetGene(1)->GetUniqueID(), uniqueID);
    EXPECT_EQ(bare.genome->GetGene(1)->ToInternalBytes(), image);
    EXPECT_EQ(bare.genome->GetAnnotations().GetNote(0, 0, 3).caption, "Lobe");
    EXPECT_EQ(bare.genome->GetAnnotations().GetNote(0, 0, 3).annotation, "annotation");
    EXPECT_EQ(CopyGeneRuleNotes(*bare.genome, {0, 0, 3}),
              (std::vector<GeneRuleNote>{{0, Notes("init")}, {1, Notes("update")}}));

    command.Execute();
    EXPECT_EQ(bare.Order(), "0,2") << "a redo finds the restored gene again";
}

// The gene left at the same key still uses the caption and both rule notes, so deleting its twin
// must not touch them.
TEST(DeleteGeneCommand, deleting_one_of_two_genes_of_a_key_keeps_its_notes)
{
    LabelledGenome bare;
    bare.AddGenes({{0, 0, 3}, {0, 0, 3}});
    AddNotesOfKey003(*bare.genome);
    DeleteGeneCommand command(bare.genome.get(), 0, false);
    command.Execute();
    EXPECT_EQ(bare.genome->GetAnnotations().GetNote(0, 0, 3).caption, "Lobe");
    EXPECT_EQ(bare.genome->GetRuleNotes().GetCount(), 2);
}

// Gene 2 is deleted and gene 0 is then removed behind the command's back, which leaves one gene.
// Position 2 no longer exists, so the undo puts the gene at the end, giving "1,2".
TEST(DeleteGeneCommand, undo_into_a_shorter_genome_appends)
{
    LabelledGenome bare;
    bare.AddGenes({{2, 4, 0}, {2, 4, 1}, {2, 4, 2}});
    DeleteGeneCommand command(bare.genome.get(), 2, false);
    command.Execute();
    bare.genome->RemoveGene(0);
    command.Undo();
    EXPECT_EQ(bare.Order(), "1,2");
}

TEST(DeleteGeneCommand, names_the_gene_whose_dialog_closes_retitles_the_others_and_selects_the_next_gene)
{
    // Deleting position 1 of three selects 1 again, where the next gene has moved up. Deleting
    // position 2 leaves no next gene, so the selection falls back to the new last position, 1.
    const struct
    {
        std::size_t position;
        std::size_t selected;
    } rows[] = {{1, 1}, {2, 1}};
    // Builds the expected edit for both directions. An undo passes an empty list, because a
    // restored gene has no dialog to close.
    const auto jumpTo = [](std::size_t position, GeneChange change, std::vector<std::uint64_t> removed)
    {
        GenomeEdit edit;
        edit.geneChanges = {change};
        edit.selectAfter = GeneSelection{GeneSelection::Kind::JumpTo, {position}, false, false};
        edit.refreshWindow = true;
        edit.retitleDialogs = true;
        edit.removedGenes = std::move(removed);
        return edit;
    };
    for (const auto& row : rows)
    {
        LabelledGenome bare;
        bare.AddGenes({{2, 4, 0}, {2, 4, 1}, {2, 4, 2}});
        const std::uint64_t uniqueID = bare.genome->GetGene(row.position)->GetUniqueID();
        DeleteGeneCommand command(bare.genome.get(), row.position, false);
        command.Execute();
        EXPECT_EQ(command.GetLastEdit(), jumpTo(row.selected, GeneChange::Removed, {uniqueID}));
        command.Undo();
        // After the undo the selection goes to the restored gene, so the second row expects 2 here
        // and 1 after the deletion.
        EXPECT_EQ(command.GetLastEdit(), jumpTo(row.position, GeneChange::Added, {}));
    }
}

// The last constructor argument marks the deletion as part of a batch. The edit then keeps the
// kind of change and the gene whose dialog must close, and leaves the window's flags and selection
// unset.
TEST(DeleteGeneCommand, a_batched_deletion_leaves_refresh_and_selection_to_its_batch)
{
    LabelledGenome bare;
    bare.AddGenes({{2, 4, 0}, {2, 4, 1}});
    const std::uint64_t uniqueID = bare.genome->GetGene(1)->GetUniqueID();
    DeleteGeneCommand command(bare.genome.get(), 1, true);
    command.Execute();
    GenomeEdit closing;
    closing.geneChanges = {GeneChange::Removed};
    closing.removedGenes = {uniqueID};
    EXPECT_EQ(command.GetLastEdit(), closing);
    command.Undo();
    GenomeEdit restoring;
    restoring.geneChanges = {GeneChange::Added};
    EXPECT_EQ(command.GetLastEdit(), restoring);
}

// No position remains to jump to, so the selection stays empty while the refresh is still
// requested.
TEST(DeleteGeneCommand, deleting_the_only_gene_selects_nothing)
{
    LabelledGenome bare;
    bare.AddGenes({{2, 4, 0}});
    DeleteGeneCommand command(bare.genome.get(), 0, false);
    command.Execute();
    EXPECT_EQ(bare.genome->GetGeneCount(), 0u);
    EXPECT_EQ(command.GetLastEdit().selectAfter, std::nullopt);
    EXPECT_TRUE(command.GetLastEdit().refreshWindow);
}

// Position 1 is just past the single gene. Such a command, like one with a null genome, must get
// through Execute and Undo with an empty edit, and its description goes without a key.
TEST(DeleteGeneCommand, a_command_for_a_position_without_gene_changes_nothing)
{
    LabelledGenome bare;
    bare.AddGenes({{2, 4, 0}});
    DeleteGeneCommand command(bare.genome.get(), 1, false);
    EXPECT_EQ(command.GetDescription(), "Delete Gene");
    command.Execute();
    EXPECT_EQ(command.GetLastEdit(), GenomeEdit{});
    command.Undo();
    EXPECT_EQ(command.GetLastEdit(), GenomeEdit{});
    EXPECT_EQ(bare.Order(), "0");

    DeleteGeneCommand withoutGenome(nullptr, 0, false);
    withoutGenome.Execute();
    EXPECT_EQ(withoutGenome.GetLastEdit(), GenomeEdit{});
    withoutGenome.Undo();
    EXPECT_EQ(withoutGenome.GetLastEdit(), GenomeEdit{});
}

// The key reads type, subtype, id, and being part of a batch does not change the text.
TEST(DeleteGeneCommand, description_names_the_gene_key)
{
    LabelledGenome bare;
    bare.AddGenes({{2, 1, 0}, {1, 2, 30}});
    EXPECT_EQ(DeleteGeneCommand(bare.genome.get(), 0, false).GetDescription(), "Delete Gene 2.1.0");
    EXPECT_EQ(DeleteGeneCommand(bare.genome.get(), 1, true).GetDescription(), "Delete Gene 1.2.30");
}
