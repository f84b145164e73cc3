// Edits that bring notes into a full note store: the edit stands, and the user learns which
// gene went without its notes.
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "support/LabelledGenes.h"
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
    // Subtype and id together spell the counter, since an id ends at 255: 256 gives 3.1.0. The
    // first record is 3.0.0, which several tests remove to free exactly one place.
    for (int i = 0; !captions.IsFull(); ++i)
        captions.SetNote(3, i / 256, i % 256, "filler", "");
}

void FillRuleNotes(Genome& genome)
{
    SVRuleNotesManager& ruleNotes = genome.GetRuleNotes();
    // One note on rule 0 for each key, so the store fills up key by key.
    for (int i = 0; !ruleNotes.IsFull(); ++i)
        ruleNotes.SetNote(3, i / 256, i % 256, 0, Notes("filler"));
}

std::unique_ptr<Gene> GeneWithKey(std::uint8_t id)
{
    auto gene = std::make_unique<TestGene>(2, 4, 1, "new");
    gene->SetId(id);
    return gene;
}

// One item for gene 2.4.9, the key that the expected warnings name. The flags choose which store
// the item needs room in.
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

// Runs the command and hands back what its run reports.
GenomeEdit RunOnce(Command&& command)
{
    // The command may be a temporary that ends with the caller's expression, so the edit is handed
    // back by value.
    command.Execute();
    return command.GetLastEdit();
}

// Gene 1, keyed 2-4-9 with a caption, deleted; the caption store filled meanwhile; the deletion
// undone, which brings the gene back without its caption.
std::unique_ptr<DeleteGeneCommand> UndoneDeletionOfCaptionedGene(LabelledGenome& bare)
{
    // Expects a full caption store. Removing one filler makes room for the caption, and the
    // deletion frees that place again because no other gene has the key. The filler then goes back
    // in before the undo, which therefore finds the store full.
    Genome& genome = *bare.genome;
    genome.GetGene(1)->SetId(9);
    genome.GetAnnotations().RemoveNote(3, 0, 0);
    genome.GetAnnotations().SetNote(2, 4, 9, "009 Walk", "");
    auto command = std::make_unique<DeleteGeneCommand>(bare.genome.get(), 1, false);
    command->Execute();
    genome.GetAnnotations().SetNote(3, 0, 0, "filler", "");
    command->Undo();
    return command;
}

} // namespace

TEST(FullNoteStores, edits_go_in_and_the_user_is_told_which_gene_lost_what)
{
    // Both texts name gene 2.4.9, so each row has to end with a gene of that key that lost
    // something.
    const std::string captionLost = "The caption and notes of gene 2.4.9 were not stored: the genome's "
                                    "caption store is full (it holds 2000 records).";
    const std::string ruleNotesLost = "The SV-rule notes of gene 2.4.9 were not stored: the genome's "
                                      "SV-rule notes store is full (it holds 2000 records).";
    const struct
    {
        const char* edit;
        bool fillCaptions;
        bool fillRuleNotes;
        // Runs the edit on a genome that holds gene 2.4.0 and gene 2.4.1; the last run's edit.
        std::function<GenomeEdit(LabelledGenome&)> run;
        // Exactly one warning is expected per edit; when both stores are full, the two sentences
        // share it, separated by a line break.
        std::string warning;
    } rows[] = {
        {"insert with a caption", true, false,
         [](LabelledGenome& bare)
         { return RunOnce(InsertGeneCommand(bare.genome.get(), ItemsWithNotes(true, false), 1)); },
         captionLost},
        {"insert with rule notes", false, true,
         [](LabelledGenome& bare)
         { return RunOnce(InsertGeneCommand(bare.genome.get(), ItemsWithNotes(false, true), 1)); },
         ruleNotesLost},
        {"insert with both", true, true,
         [](LabelledGenome& bare)
         { return RunOnce(InsertGeneCommand(bare.genome.get(), ItemsWithNotes(true, true), 1)); },
         captionLost + "\n" + ruleNotesLost},
        {"paste over a gene", true, true,
         [](LabelledGenome& bare)
         {
             return RunOnce(ReplaceGeneCommand(
                 bare.genome.get(), 1, GeneWithKey(9),
                 {.keepExisting = false, .caption = "009 Walk", .ruleNotes = {{1, Notes("rule")}}}));
         },
         captionLost + "\n" + ruleNotesLost},
        {"renumber a gene another gene shares", true, false,
         [](LabelledGenome& bare)
         {
             // The freed place goes to the caption of 2.4.1, so the store is full again. A second
             // gene then takes the same key, which must keep its record after the renumbering, so
             // 2.4.9 needs an additional one. Without that gene the record could simply move.
             bare.genome->GetAnnotations().RemoveNote(3, 0, 0);
             bare.genome->GetAnnotations().SetNote(2, 4, 1, "Walk", "");
             bare.AddGenes({{2, 4, 1}});
             return RunOnce(ChangeIDCommand(bare.genome.get(), 1, 9, false));
         },
         captionLost},
        {"rename", true, false,
         [](LabelledGenome& bare)
         {
             // The id is set directly on the gene, so the rename is the first to ask for a record
             // under 2.4.9.
             bare.genome->GetGene(1)->SetId(9);
             return RunOnce(RenameGeneCommand(bare.genome.get(), 1, "009 Walk"));
         },
         captionLost},
        {"notes edit", true, false,
         [](LabelledGenome& bare)
         {
             // The annotation needs a caption record too, so a notes edit that adds the first text
             // of a key meets the same full store.
             bare.genome->GetGene(1)->SetId(9);
             return RunOnce(EditGeneNotesCommand(bare.genome.get(), 1, "walks"));
         },
         captionLost},
        {"undo of a delete", true, false,
         [](LabelledGenome& bare) { return UndoneDeletionOfCaptionedGene(bare)->GetLastEdit(); },
         captionLost},
        {"redo of a dialog edit", true, false,
         [](LabelledGenome& bare)
         {
             // The transaction begins while 2.4.9 has no caption and is committed once it has one,
             // so undo removes the record and redo writes it again. Putting the filler back
             // between the two takes the place that the redo needs. The first Execute loses
             // nothing, because the caption is still stored then.
             Genome& genome = *bare.genome;
             genome.GetGene(1)->SetId(9);
             genome.GetAnnotations().RemoveNote(3, 0, 0);
             auto transaction = BeginDialogTransaction(bare.genome.get(), genome.GetGene(1));
             genome.GetAnnotations().SetNote(2, 4, 9, "009 Walk", "");
             transaction->Commit();
             transaction->Execute();
             transaction->Undo();
             genome.GetAnnotations().SetNote(3, 0, 0, "filler", "");
             transaction->Execute();
             return transaction->GetLastEdit();
         },
         captionLost},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.edit);
        LabelledGenome bare;
        bare.AddGenes({{2, 4, 0}, {2, 4, 1}});
        // The stores are filled before the edit runs, because some rows begin by removing the
        // filler 3.0.0.
        if (row.fillCaptions)
            FillCaptions(*bare.genome);
        if (row.fillRuleNotes)
            FillRuleNotes(*bare.genome);
        const GenomeEdit edit = row.run(bare);

        // The gene must be there in spite of the lost notes: a full store costs the texts, not the
        // edit.
        EXPECT_NE(FindGeneWithKey(*bare.genome, 2, 4, 9), nullptr);
        EXPECT_EQ(edit.warnings, std::vector<std::string>{row.warning});
    }
}

// A full store alone is no reason to warn; a warning needs a text that found no place.
TEST(FullNoteStores, edits_that_lose_nothing_warn_nobody)
{
    LabelledGenome bare;
    bare.AddGenes({{2, 4, 0}});
    FillCaptions(*bare.genome);
    FillRuleNotes(*bare.genome);
    // Nothing to store, and a key that has its records already.
    EXPECT_TRUE(
        RunOnce(InsertGeneCommand(bare.genome.get(), ItemsWithNotes(false, false), 1)).warnings.empty());
    // The new gene brings no texts, so the full stores do not matter to this replacement.
    EXPECT_TRUE(RunOnce(ReplaceGeneCommand(bare.genome.get(), 0, GeneWithKey(7), {.keepExisting = false}))
                    .warnings.empty());
    // Swaps one filler for a record of 2.4.9, so the store is full but the key already has its
    // place. The insertion then overwrites "old" without needing another record.
    bare.genome->GetAnnotations().RemoveNote(3, 0, 0);
    bare.genome->GetAnnotations().SetNote(2, 4, 9, "old", "");
    EXPECT_TRUE(
        RunOnce(InsertGeneCommand(bare.genome.get(), ItemsWithNotes(true, false), 1)).warnings.empty());
    EXPECT_EQ(bare.genome->GetAnnotations().GetNote(2, 4, 9).caption, "009 Walk");
}

// The undo reports the lost caption. The redo deletes the gene again and stores nothing, so the
// earlier warning must not linger in its edit.
TEST(FullNoteStores, a_redo_after_an_undo_that_lost_notes_names_the_gene_and_warns_no_more)
{
    LabelledGenome bare;
    bare.AddGenes({{2, 4, 0}, {2, 4, 1}});
    FillCaptions(*bare.genome);
    const std::unique_ptr<DeleteGeneCommand> command = UndoneDeletionOfCaptionedGene(bare);
    ASSERT_EQ(command->GetLastEdit().warnings.size(), 1u);
    // Read from the restored gene, which is the one whose dialog the redo has to close.
    const std::uint64_t uniqueID = bare.genome->GetGene(1)->GetUniqueID();

    command->Execute();
    EXPECT_TRUE(command->GetLastEdit().warnings.empty());
    EXPECT_EQ(command->GetLastEdit().removedGenes, std::vector<std::uint64_t>{uniqueID});
}
