// Edits that bring notes into a full note store: the edit stands, and the user learns which
// gene went without its notes.
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "support/RecordingEditHost.h"
#include "undo/DialogTransaction.h"
#include "undo/commands/ChangeIDCommand.h"
#include "undo/commands/DeleteGeneCommand.h"
#include "undo/commands/EditGeneNotesCommand.h"
#include "undo/commands/GeneNotesSnapshot.h"
#include "undo/commands/InsertGeneCommand.h"
#include "undo/commands/RenameGeneCommand.h"
#include "undo/commands/ReplaceGeneCommand.h"

namespace
{

SVNoteStruct Notes(const std::string& text)
{
    SVNoteStruct notes;
    notes.generalNote = text;
    return notes;
}

// Fills the stores with records of organ keys, which no gene of the tests has.
void FillCaptions(Genome& genome)
{
    GeneAnnotationManager& captions = genome.GetAnnotations();
    for (int i = 0; !captions.IsFull(); ++i)
        captions.SetNote(3, i / 256, i % 256, "filler", "");
}

void FillRuleNotes(Genome& genome)
{
    SVRuleNotesManager& ruleNotes = genome.GetRuleNotes();
    for (int i = 0; !ruleNotes.IsFull(); ++i)
        ruleNotes.SetNote(3, i / 256, i % 256, 0, Notes("filler"));
}

std::unique_ptr<Gene> GeneWithKey(std::uint8_t id)
{
    auto gene = std::make_unique<TestGene>(2, 4, 1, "new");
    gene->SetId(id);
    return gene;
}

std::vector<GeneInsertItem> ItemsWithNotes(bool caption, bool ruleNotes)
{
    std::vector<GeneInsertItem> items(1);
    items[0].gene = GeneWithKey(9);
    if (caption)
        items[0].caption = "009 Walk";
    if (ruleNotes)
        items[0].ruleNotes = {{0, Notes("rule")}};
    return items;
}

std::vector<std::string> Warnings(const CallLog& log)
{
    std::vector<std::string> warnings;
    for (const std::string& call : log.calls)
    {
        if (call.starts_with("ShowWarning "))
            warnings.push_back(call.substr(12));
    }
    return warnings;
}

} // namespace

TEST(FullNoteStores, edits_go_in_and_the_user_is_told_which_gene_lost_what)
{
    const std::string captionLost = "The caption and notes of gene 2.4.9 were not stored: the genome's "
                                    "caption store is full (it holds 2000 records).";
    const std::string ruleNotesLost = "The SV-rule notes of gene 2.4.9 were not stored: the genome's "
                                      "SV-rule notes store is full (it holds 2000 records).";
    const struct
    {
        const char* edit;
        bool fillCaptions;
        bool fillRuleNotes;
        // Runs the edit on a window whose genome holds gene 2.4.0 and gene 2.4.1.
        std::function<void(RecordingEditHost&)> run;
        std::string warning;
    } rows[] = {
        {"insert with a caption", true, false,
         [](RecordingEditHost& window)
         { InsertGeneCommand(&window, ItemsWithNotes(true, false), 1).Execute(); },
         captionLost},
        {"insert with rule notes", false, true,
         [](RecordingEditHost& window)
         { InsertGeneCommand(&window, ItemsWithNotes(false, true), 1).Execute(); },
         ruleNotesLost},
        {"insert with both", true, true,
         [](RecordingEditHost& window)
         { InsertGeneCommand(&window, ItemsWithNotes(true, true), 1).Execute(); },
         captionLost + "\n" + ruleNotesLost},
        {"paste over a gene", true, true,
         [](RecordingEditHost& window)
         {
             ReplaceGeneCommand(
                 &window, 1, GeneWithKey(9),
                 {.keepExisting = false, .caption = "009 Walk", .ruleNotes = {{1, Notes("rule")}}})
                 .Execute();
         },
         captionLost + "\n" + ruleNotesLost},
        {"renumber a gene another gene shares", true, false,
         [](RecordingEditHost& window)
         {
             window.genome->GetAnnotations().RemoveNote(3, 0, 0);
             window.genome->GetAnnotations().SetNote(2, 4, 1, "Walk", "");
             window.AddGenes({{2, 4, 1}});
             ChangeIDCommand(&window, 1, 9, false).Execute();
         },
         captionLost},
        {"rename", true, false,
         [](RecordingEditHost& window)
         {
             window.genome->GetGene(1)->SetId(9);
             RenameGeneCommand(&window, 1, "009 Walk").Execute();
         },
         captionLost},
        {"notes edit", true, false,
         [](RecordingEditHost& window)
         {
             window.genome->GetGene(1)->SetId(9);
             EditGeneNotesCommand(&window, 1, "walks").Execute();
         },
         captionLost},
        {"undo of a delete", true, false,
         [](RecordingEditHost& window)
         {
             Genome& genome = *window.genome;
             genome.GetGene(1)->SetId(9);
             genome.GetAnnotations().RemoveNote(3, 0, 0);
             genome.GetAnnotations().SetNote(2, 4, 9, "009 Walk", "");
             DeleteGeneCommand command(&window, 1, false);
             command.Execute();
             genome.GetAnnotations().SetNote(3, 0, 0, "filler", "");
             command.Undo();
             ShowEditWarnings(window, command.GetLastEdit());
         },
         captionLost},
        {"redo of a dialog edit", true, false,
         [](RecordingEditHost& window)
         {
             Genome& genome = *window.genome;
             genome.GetGene(1)->SetId(9);
             genome.GetAnnotations().RemoveNote(3, 0, 0);
             auto transaction = BeginDialogTransaction(&window, genome.GetGene(1));
             genome.GetAnnotations().SetNote(2, 4, 9, "009 Walk", "");
             transaction->Commit();
             transaction->Execute();
             transaction->Undo();
             genome.GetAnnotations().SetNote(3, 0, 0, "filler", "");
             transaction->Execute();
         },
         captionLost},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.edit);
        RecordingEditHost window;
        window.AddGenes({{2, 4, 0}, {2, 4, 1}});
        if (row.fillCaptions)
            FillCaptions(*window.genome);
        if (row.fillRuleNotes)
            FillRuleNotes(*window.genome);
        row.run(window);

        EXPECT_NE(FindGeneWithKey(*window.genome, 2, 4, 9), nullptr);
        EXPECT_EQ(Warnings(window.log), std::vector<std::string>{row.warning});
    }
}

TEST(FullNoteStores, edits_that_lose_nothing_warn_nobody)
{
    RecordingEditHost window;
    window.AddGenes({{2, 4, 0}});
    FillCaptions(*window.genome);
    FillRuleNotes(*window.genome);
    // Nothing to store, and a key that has its records already.
    InsertGeneCommand(&window, ItemsWithNotes(false, false), 1).Execute();
    ReplaceGeneCommand(&window, 0, GeneWithKey(7), {.keepExisting = false}).Execute();
    window.genome->GetAnnotations().RemoveNote(3, 0, 0);
    window.genome->GetAnnotations().SetNote(2, 4, 9, "old", "");
    InsertGeneCommand(&window, ItemsWithNotes(true, false), 1).Execute();
    EXPECT_EQ(window.genome->GetAnnotations().GetNote(2, 4, 9).caption, "009 Walk");
    EXPECT_TRUE(Warnings(window.log).empty());
}
