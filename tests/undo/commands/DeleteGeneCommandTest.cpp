#include <gtest/gtest.h>

#include "support/RecordingEditHost.h"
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
    RecordingEditHost window;
    window.AddGenes({{2, 4, 0}, {0, 0, 3}, {2, 4, 1}});
    AddNotesOfKey003(*window.genome);
    const std::uint64_t uniqueID = window.genome->GetGene(1)->GetUniqueID();
    const ByteVector image = window.genome->GetGene(1)->ToInternalBytes();

    DeleteGeneCommand command(&window, 1, false);
    command.Execute();
    EXPECT_EQ(window.Order(), "0,2");
    EXPECT_LT(window.genome->GetAnnotations().FindRecord(0, 0, 3), 0);
    EXPECT_EQ(window.genome->GetRuleNotes().GetCount(), 0);

    command.Undo();
    EXPECT_EQ(window.Order(), "0,1,2");
    EXPECT_EQ(window.genome->GetGene(1)->GetUniqueID(), uniqueID);
    EXPECT_EQ(window.genome->GetGene(1)->ToInternalBytes(), image);
    EXPECT_EQ(window.genome->GetAnnotations().GetNote(0, 0, 3).caption, "Lobe");
    EXPECT_EQ(window.genome->GetAnnotations().GetNote(0, 0, 3).annotation, "annotation");
    EXPECT_EQ(CopyGeneRuleNotes(*window.genome, {0, 0, 3}),
              (std::vector<GeneRuleNote>{{0, Notes("init")}, {1, Notes("update")}}));

    command.Execute();
    EXPECT_EQ(window.Order(), "0,2") << "a redo finds the restored gene again";
}

TEST(DeleteGeneCommand, deleting_one_of_two_genes_of_a_key_keeps_its_notes)
{
    RecordingEditHost window;
    window.AddGenes({{0, 0, 3}, {0, 0, 3}});
    AddNotesOfKey003(*window.genome);
    DeleteGeneCommand command(&window, 0, false);
    command.Execute();
    EXPECT_EQ(window.genome->GetAnnotations().GetNote(0, 0, 3).caption, "Lobe");
    EXPECT_EQ(window.genome->GetRuleNotes().GetCount(), 2);
}

TEST(DeleteGeneCommand, undo_into_a_shorter_genome_appends)
{
    RecordingEditHost window;
    window.AddGenes({{2, 4, 0}, {2, 4, 1}, {2, 4, 2}});
    DeleteGeneCommand command(&window, 2, false);
    command.Execute();
    window.genome->RemoveGene(0);
    command.Undo();
    EXPECT_EQ(window.Order(), "1,2");
}

TEST(DeleteGeneCommand, closes_the_gene_dialog_retitles_the_others_and_selects_the_next_gene)
{
    const struct
    {
        std::size_t position;
        std::size_t selected;
    } rows[] = {{1, 1}, {2, 1}};
    const auto jumpTo = [](std::size_t position)
    {
        GenomeEdit edit;
        edit.selectAfter = GeneSelection{GeneSelection::Kind::JumpTo, {position}, false, false};
        edit.refreshWindow = true;
        return edit;
    };
    for (const auto& row : rows)
    {
        RecordingEditHost window;
        window.AddGenes({{2, 4, 0}, {2, 4, 1}, {2, 4, 2}});
        const std::uint64_t uniqueID = window.genome->GetGene(row.position)->GetUniqueID();
        DeleteGeneCommand command(&window, row.position, false);
        command.Execute();
        EXPECT_TRUE(window.log.Has("CloseDialogForGene " + std::to_string(uniqueID)));
        EXPECT_FALSE(window.log.Has("RefreshAfterGenomeChange"))
            << "the window refreshes when it hears the edit";
        CatchUpWithEdit(window, command.GetLastEdit());
        EXPECT_TRUE(window.log.Has("GeneDialogs.UpdateAllTitles"));
        EXPECT_TRUE(window.log.Has("BrainDialogs.UpdateAllTitles"));
        EXPECT_TRUE(window.log.Has("RefreshAfterGenomeChange"));
        EXPECT_TRUE(window.genome->IsModified());
        EXPECT_EQ(command.GetLastEdit(), jumpTo(row.selected));
        command.Undo();
        EXPECT_EQ(command.GetLastEdit(), jumpTo(row.position));
    }
}

TEST(DeleteGeneCommand, a_batched_deletion_leaves_refresh_and_selection_to_its_batch)
{
    RecordingEditHost window;
    window.AddGenes({{2, 4, 0}, {2, 4, 1}});
    DeleteGeneCommand command(&window, 1, true);
    command.Execute();
    EXPECT_EQ(command.GetLastEdit(), GenomeEdit{});
    command.Undo();
    EXPECT_EQ(command.GetLastEdit(), GenomeEdit{});
    EXPECT_FALSE(window.log.Has("UpdateTitle"));
}

TEST(DeleteGeneCommand, deleting_the_only_gene_selects_nothing)
{
    RecordingEditHost window;
    window.AddGenes({{2, 4, 0}});
    DeleteGeneCommand command(&window, 0, false);
    command.Execute();
    EXPECT_EQ(window.genome->GetGeneCount(), 0u);
    EXPECT_EQ(command.GetLastEdit().selectAfter, std::nullopt);
    EXPECT_TRUE(command.GetLastEdit().refreshWindow);
}

TEST(DeleteGeneCommand, a_command_for_a_position_without_gene_changes_nothing)
{
    RecordingEditHost window;
    window.AddGenes({{2, 4, 0}});
    DeleteGeneCommand command(&window, 1, false);
    EXPECT_EQ(command.GetDescription(), "Delete Gene");
    command.Execute();
    command.Undo();
    EXPECT_EQ(window.Order(), "0");
    EXPECT_TRUE(window.log.calls.empty());

    RecordingEditHost empty;
    empty.RemoveGenome();
    DeleteGeneCommand withoutGenome(&empty, 0, false);
    withoutGenome.Execute();
    withoutGenome.Undo();
    EXPECT_TRUE(empty.log.calls.empty());
}

TEST(DeleteGeneCommand, description_names_the_gene_key)
{
    RecordingEditHost window;
    window.AddGenes({{2, 1, 0}, {1, 2, 30}});
    EXPECT_EQ(DeleteGeneCommand(&window, 0, false).GetDescription(), "Delete Gene 2.1.0");
    EXPECT_EQ(DeleteGeneCommand(&window, 1, true).GetDescription(), "Delete Gene 1.2.30");
}
