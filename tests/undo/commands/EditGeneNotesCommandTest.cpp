/*
 * Edits the annotation of a gene through EditGeneNotesCommand and takes it back again. Caption and
 * annotation share a record, so the command must write one without disturbing the other, even if
 * the caption changes between Execute and Undo.
 */
#include <gtest/gtest.h>

#include "support/LabelledGenes.h"
#include "undo/commands/EditGeneNotesCommand.h"

TEST(EditGeneNotesCommand, sets_the_annotation_and_keeps_the_caption_as_it_then_is)
{
    LabelledGenome bare;
    bare.AddGenes({{2, 4, 0}, {1, 2, 30}});
    GeneAnnotationManager& captions = bare.genome->GetAnnotations();
    captions.SetNote(1, 2, 30, "Reaction", "old");
    std::vector<Genome::ChangeType> heard;
    bare.genome->AddChangeListener(
        [&](Genome::ChangeType type, std::uint64_t position)
        {
            heard.push_back(type);
            // The notice has to carry the position of the edited gene, the second one.
            EXPECT_EQ(position, 1u);
        });

    // Annotations show in no dialog title.
    GenomeEdit refreshing;
    refreshing.geneChanges = {GeneChange::Modified};
    refreshing.refreshWindow = true;
    EditGeneNotesCommand command(bare.genome.get(), 1, "new");
    EXPECT_EQ(command.GetDescription(), "Edit Notes of Gene 1.2.30");
    command.Execute();
    EXPECT_EQ(captions.GetNote(1, 2, 30).caption, "Reaction");
    EXPECT_EQ(captions.GetNote(1, 2, 30).annotation, "new");
    EXPECT_EQ(command.GetLastEdit(), refreshing);
    // Renames the gene behind the command's back. An undo that put the whole old record back would
    // lose this caption.
    captions.SetNote(1, 2, 30, "Renamed", "new");
    command.Undo();
    EXPECT_EQ(command.GetLastEdit(), refreshing);
    EXPECT_EQ(captions.GetNote(1, 2, 30).caption, "Renamed");
    EXPECT_EQ(captions.GetNote(1, 2, 30).annotation, "old");
    // One notice for Execute and one for Undo; the direct caption changes send none.
    EXPECT_EQ(heard, (std::vector<Genome::ChangeType>{Genome::ChangeType::GeneChanged,
                                                      Genome::ChangeType::GeneChanged}));
}

// The genome is empty, so position 0 has no gene, and no record may be created for it.
TEST(EditGeneNotesCommand, a_command_for_a_position_without_gene_changes_nothing)
{
    LabelledGenome bare;
    EditGeneNotesCommand command(bare.genome.get(), 0, "new");
    EXPECT_EQ(command.GetDescription(), "Edit Notes of Gene");
    command.Execute();
    EXPECT_EQ(bare.genome->GetAnnotations().GetCount(), 0);
    EXPECT_EQ(command.GetLastEdit(), GenomeEdit{});
}
