/*
 * Checks RenameGeneCommand, which changes the caption of a gene's annotation record and restores
 * the old one on undo. The annotation text is taken when the command is made and written with both
 * names.
 */
#include <gtest/gtest.h>

#include "support/LabelledGenes.h"
#include "undo/commands/RenameGeneCommand.h"

TEST(RenameGeneCommand, writes_the_annotation_it_found_back_with_each_name)
{
    LabelledGenome bare;
    bare.AddGenes({{1, 2, 30}});
    GeneAnnotationManager& captions = bare.genome->GetAnnotations();
    captions.SetNote(1, 2, 30, "Old name", "notes");
    RenameGeneCommand command(bare.genome.get(), 0, "New name");
    EXPECT_EQ(command.GetDescription(), "Rename Gene 1.2.30");
    // This change comes after the command was made, so both runs write the earlier text over it.
    captions.SetNote(1, 2, 30, "Old name", "changed meanwhile");
    // Captions show in the dialog titles.
    GenomeEdit retitling;
    retitling.geneChanges = {GeneChange::Modified};
    retitling.refreshWindow = true;
    retitling.retitleDialogs = true;
    command.Execute();
    EXPECT_EQ(captions.GetNote(1, 2, 30).caption, "New name");
    EXPECT_EQ(captions.GetNote(1, 2, 30).annotation, "notes");
    EXPECT_EQ(command.GetLastEdit(), retitling);
    command.Undo();
    EXPECT_EQ(captions.GetNote(1, 2, 30).caption, "Old name");
    EXPECT_EQ(captions.GetNote(1, 2, 30).annotation, "notes");
    EXPECT_EQ(command.GetLastEdit(), retitling);
}

TEST(RenameGeneCommand, follows_its_gene)
{
    LabelledGenome bare;
    bare.AddGenes({{2, 4, 0}, {1, 2, 30}});
    RenameGeneCommand command(bare.genome.get(), 1, "Name");
    // The gene goes from position 1 to 0, so a command that kept just the position would rename
    // gene 2.4.0.
    bare.genome->MoveGenes({1}, 0);
    command.Execute();
    EXPECT_EQ(bare.genome->GetGeneCaption(1, 2, 30), "Name");
    command.Undo();
    EXPECT_EQ(bare.genome->GetGeneCaption(1, 2, 30), "");
}

TEST(RenameGeneCommand, undoing_the_first_name_of_a_gene_leaves_no_empty_record)
{
    LabelledGenome bare;
    bare.AddGenes({{1, 2, 30}});
    const GeneAnnotationManager& captions = bare.genome->GetAnnotations();
    RenameGeneCommand command(bare.genome.get(), 0, "First name");
    command.Execute();
    EXPECT_EQ(captions.GetCount(), 1);
    command.Undo();
    // Since there was no record before, undo must remove it rather than store an empty caption.
    EXPECT_EQ(captions.GetCount(), 0);
    EXPECT_LT(captions.FindRecord(1, 2, 30), 0);
}
