#include <gtest/gtest.h>

#include "support/RecordingEditHost.h"
#include "undo/commands/EditGeneNotesCommand.h"

TEST(EditGeneNotesCommand, sets_the_annotation_and_keeps_the_caption_as_it_then_is)
{
    RecordingEditHost window;
    window.AddGenes({{2, 4, 0}, {1, 2, 30}});
    GeneAnnotationManager& captions = window.genome->GetAnnotations();
    captions.SetNote(1, 2, 30, "Reaction", "old");
    std::vector<Genome::ChangeType> heard;
    window.genome->AddChangeListener(
        [&](Genome::ChangeType type, std::uint64_t position)
        {
            heard.push_back(type);
            EXPECT_EQ(position, 1u);
        });

    EditGeneNotesCommand command(&window, 1, "new");
    EXPECT_EQ(command.GetDescription(), "Edit Notes of Gene 1.2.30");
    command.Execute();
    EXPECT_EQ(captions.GetNote(1, 2, 30).caption, "Reaction");
    EXPECT_EQ(captions.GetNote(1, 2, 30).annotation, "new");
    captions.SetNote(1, 2, 30, "Renamed", "new");
    command.Undo();
    EXPECT_EQ(captions.GetNote(1, 2, 30).caption, "Renamed");
    EXPECT_EQ(captions.GetNote(1, 2, 30).annotation, "old");
    EXPECT_EQ(heard, (std::vector<Genome::ChangeType>{Genome::ChangeType::GeneChanged,
                                                      Genome::ChangeType::GeneChanged}));
    EXPECT_TRUE(window.genome->IsModified());
    EXPECT_EQ(window.log.Count("UpdateTitle"), 2u);
}

TEST(EditGeneNotesCommand, a_command_for_a_position_without_gene_changes_nothing)
{
    RecordingEditHost window;
    EditGeneNotesCommand command(&window, 0, "new");
    EXPECT_EQ(command.GetDescription(), "Edit Notes of Gene");
    command.Execute();
    EXPECT_EQ(window.genome->GetAnnotations().GetCount(), 0);
    EXPECT_TRUE(window.log.calls.empty());
}
