/*
 * Checks that CaptureGeneNotes and RestoreGeneNotes can bring the caption record and rule notes of
 * a gene key back to an earlier state. The tests fill the two note stores of a genome, capture,
 * change the stores and compare. A key is captured even when it has no notes, since restoring it
 * must then remove what was added later.
 */
#include <gtest/gtest.h>

#include "model/Genome.h"
#include "undo/commands/GeneNotesSnapshot.h"

namespace
{

SVNoteStruct Notes(const std::string& text)
{
    SVNoteStruct notes;
    notes.generalNote = text;
    notes.lineNotes[3] = text + " line";
    return notes;
}

} // namespace

TEST(GeneNotesSnapshot, captures_the_caption_record_and_every_rule_of_the_key)
{
    Genome genome;
    genome.GetAnnotations().SetNote(0, 0, 3, "Lobe", "notes");
    genome.GetRuleNotes().SetNote(0, 0, 3, 1, Notes("b"));
    genome.GetRuleNotes().SetNote(0, 0, 4, 0, Notes("other"));
    // Rule 0 is stored after rule 1, and the expected list below keeps that order instead of
    // sorting by rule index.
    genome.GetRuleNotes().SetNote(0, 0, 3, 0, Notes("a"));

    std::vector<GeneNotesSnapshot> snapshots;
    CaptureGeneNotes(snapshots, genome, {0, 0, 3});
    genome.GetAnnotations().SetNote(0, 0, 3, "Changed", "");
    CaptureGeneNotes(snapshots, genome, {0, 0, 3});
    // No notes exist for 0.0.9, yet it gets a snapshot, so two snapshots result from three
    // captures.
    CaptureGeneNotes(snapshots, genome, {0, 0, 9});
    ASSERT_EQ(snapshots.size(), 2u);
    EXPECT_EQ(snapshots[0].caption, (CaptionRecord{"Lobe", "notes"})) << "the first capture of a key holds";
    EXPECT_EQ(snapshots[0].ruleNotes, (std::vector<GeneRuleNote>{{1, Notes("b")}, {0, Notes("a")}}));
    EXPECT_FALSE(snapshots[1].HoldsNotes());
}

TEST(GeneNotesSnapshot, restore_makes_the_stores_hold_exactly_the_snapshot)
{
    Genome genome;
    genome.GetAnnotations().SetNote(0, 0, 3, "Lobe", "notes");
    genome.GetRuleNotes().SetNote(0, 0, 3, 0, Notes("a"));
    std::vector<GeneNotesSnapshot> snapshots;
    CaptureGeneNotes(snapshots, genome, {0, 0, 3});
    // Key 0.0.4 is still empty here, so the restore must delete its record, not just blank it.
    CaptureGeneNotes(snapshots, genome, {0, 0, 4});

    genome.GetAnnotations().RemoveNote(0, 0, 3);
    genome.GetRuleNotes().SetNote(0, 0, 3, 0, Notes("changed"));
    genome.GetRuleNotes().SetNote(0, 0, 3, 1, Notes("added"));
    genome.GetAnnotations().SetNote(0, 0, 4, "New", "");
    genome.GetRuleNotes().SetNote(0, 0, 4, 0, Notes("new"));
    RestoreGeneNotes(snapshots, genome);

    EXPECT_EQ(genome.GetAnnotations().GetNote(0, 0, 3).caption, "Lobe");
    EXPECT_EQ(genome.GetAnnotations().GetNote(0, 0, 3).annotation, "notes");
    EXPECT_EQ(CopyGeneRuleNotes(genome, {0, 0, 3}), (std::vector<GeneRuleNote>{{0, Notes("a")}}));
    EXPECT_LT(genome.GetAnnotations().FindRecord(0, 0, 4), 0);
    EXPECT_TRUE(CopyGeneRuleNotes(genome, {0, 0, 4}).empty());
}
