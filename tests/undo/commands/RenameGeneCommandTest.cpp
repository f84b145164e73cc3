#include <gtest/gtest.h>

#include "support/RecordingEditHost.h"
#include "undo/commands/RenameGeneCommand.h"

TEST(RenameGeneCommand, writes_the_annotation_it_found_back_with_each_name)
{
    RecordingEditHost window;
    window.AddGenes({{1, 2, 30}});
    GeneAnnotationManager& captions = window.genome->GetAnnotations();
    captions.SetNote(1, 2, 30, "Old name", "notes");
    RenameGeneCommand command(&window, 0, "New name");
    EXPECT_EQ(command.GetDescription(), "Rename Gene 1.2.30");
    captions.SetNote(1, 2, 30, "Old name", "changed meanwhile");
    command.Execute();
    EXPECT_EQ(captions.GetNote(1, 2, 30).caption, "New name");
    EXPECT_EQ(captions.GetNote(1, 2, 30).annotation, "notes");
    command.Undo();
    EXPECT_EQ(captions.GetNote(1, 2, 30).caption, "Old name");
    EXPECT_EQ(captions.GetNote(1, 2, 30).annotation, "notes");
    EXPECT_EQ(window.log.Count("GeneDialogs.UpdateAllTitles"), 2u);
    EXPECT_EQ(window.log.Count("BrainDialogs.UpdateAllTitles"), 2u);
}

TEST(RenameGeneCommand, follows_its_gene_and_survives_missing_managers)
{
    RecordingEditHost window;
    window.AddGenes({{2, 4, 0}, {1, 2, 30}});
    window.withGeneDialogs = false;
    window.withBrainDialogs = false;
    window.withPage = false;
    RenameGeneCommand command(&window, 1, "Name");
    window.genome->MoveGenes({1}, 0);
    command.Execute();
    EXPECT_EQ(window.genome->GetGeneCaption(1, 2, 30), "Name");
    command.Undo();
    EXPECT_EQ(window.genome->GetGeneCaption(1, 2, 30), "");
    EXPECT_FALSE(window.log.Has("GeneDialogs.UpdateAllTitles"));
}

TEST(RenameGeneCommand, undoing_the_first_name_of_a_gene_leaves_no_empty_record)
{
    RecordingEditHost window;
    window.AddGenes({{1, 2, 30}});
    const GeneAnnotationManager& captions = window.genome->GetAnnotations();
    RenameGeneCommand command(&window, 0, "First name");
    command.Execute();
    EXPECT_EQ(captions.GetCount(), 1);
    command.Undo();
    EXPECT_EQ(captions.GetCount(), 0);
    EXPECT_LT(captions.FindRecord(1, 2, 30), 0);
}
