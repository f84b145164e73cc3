/*
 * Renumbers a gene through ChangeIDCommand and follows the texts stored under its type, subtype
 * and id. Those texts belong to the key and not to the gene, so the command has to carry them to
 * the new key, and what it does depends on whether other genes hold the old or the new key. The
 * tests run Execute and Undo on a small genome and look up both keys after them.
 */
#include <gtest/gtest.h>

#include "support/LabelledGenes.h"
#include "undo/commands/ChangeIDCommand.h"
#include "undo/commands/GeneNotesSnapshot.h"

namespace
{

SVNoteStruct Notes(const std::string& text)
{
    SVNoteStruct notes;
    notes.generalNote = text;
    return notes;
}

// Gene 2.4.12 captioned "012 Walk" with notes on its first rule, then gene 2.4.3.
struct WalkFixture
{
    // The captioned gene is at position 0, the one that the tests renumber. The gene 2.4.3 gives
    // them a key that is already in use.
    WalkFixture()
    {
        bare.AddGenes({{2, 4, 12}, {2, 4, 3}});
        captions().SetNote(2, 4, 12, "012 Walk", "walks");
        bare.genome->GetRuleNotes().SetNote(2, 4, 12, 0, Notes("rule"));
    }

    GeneAnnotationManager& captions() { return bare.genome->GetAnnotations(); }
    std::vector<GeneRuleNote> RuleNotes(std::uint8_t id)
    {
        return CopyGeneRuleNotes(*bare.genome, {2, 4, id});
    }

    LabelledGenome bare;
};

} // namespace

TEST(ChangeIDCommand, carries_caption_and_rule_notes_to_the_new_id_and_undo_restores_both_keys)
{
    WalkFixture f;
    // The key shows in the dialog titles.
    GenomeEdit retitling;
    retitling.geneChanges = {GeneChange::Modified};
    retitling.refreshWindow = true;
    retitling.retitleDialogs = true;
    // The last argument asks for the number in the caption to follow the id, so "012 Walk" becomes
    // "007 Walk".
    ChangeIDCommand command(f.bare.genome.get(), 0, 7, true);
    command.Execute();
    EXPECT_EQ(command.GetLastEdit(), retitling);
    EXPECT_EQ(f.bare.genome->GetGene(0)->GetId(), 7);
    EXPECT_EQ(f.captions().GetNote(2, 4, 7).caption, "007 Walk");
    EXPECT_EQ(f.captions().GetNote(2, 4, 7).annotation, "walks");
    EXPECT_EQ(f.RuleNotes(7), (std::vector<GeneRuleNote>{{0, Notes("rule")}}));
    // A negative index means that the store has no record for the key.
    EXPECT_LT(f.captions().FindRecord(2, 4, 12), 0);
    EXPECT_TRUE(f.RuleNotes(12).empty());

    command.Undo();
    EXPECT_EQ(f.bare.genome->GetGene(0)->GetId(), 12);
    EXPECT_EQ(f.captions().GetNote(2, 4, 12).caption, "012 Walk");
    EXPECT_EQ(f.RuleNotes(12), (std::vector<GeneRuleNote>{{0, Notes("rule")}}));
    EXPECT_LT(f.captions().FindRecord(2, 4, 7), 0);
    EXPECT_TRUE(f.RuleNotes(7).empty());
    EXPECT_EQ(command.GetLastEdit(), retitling);
}

TEST(ChangeIDCommand, a_full_caption_store_keeps_the_caption_of_the_renumbered_gene)
{
    WalkFixture f;
    // The id has eight bits, so the counter is split over subtype and id to keep the keys
    // distinct: 300 gives 3.1.44.
    for (int i = 0; f.captions().GetCount() < GeneAnnotationManager::Capacity; ++i)
        f.captions().SetNote(3, i / 256, i % 256, "filler", "");
    ChangeIDCommand command(f.bare.genome.get(), 0, 7, true);
    command.Execute();
    EXPECT_EQ(f.captions().GetNote(2, 4, 7).caption, "007 Walk");
    // The full store has no room for an additional record, so the caption can survive only if the
    // old key's record makes way for it.
    EXPECT_EQ(f.captions().GetCount(), GeneAnnotationManager::Capacity);
}

TEST(ChangeIDCommand, keeps_the_caption_text_without_renumbering)
{
    WalkFixture f;
    ChangeIDCommand command(f.bare.genome.get(), 0, 7, false);
    command.Execute();
    EXPECT_EQ(f.captions().GetNote(2, 4, 7).caption, "012 Walk");
}

// Both genes end up as 2.4.3, and the text already stored there wins. The renumbered gene's own
// notes leave the store, yet the command must remember them for the undo.
TEST(ChangeIDCommand, an_id_another_gene_holds_carries_nothing_over)
{
    WalkFixture f;
    f.captions().SetNote(2, 4, 3, "Other", "");
    ChangeIDCommand command(f.bare.genome.get(), 0, 3, true);
    command.Execute();
    EXPECT_EQ(f.captions().GetNote(2, 4, 3).caption, "Other");
    EXPECT_TRUE(f.RuleNotes(3).empty());
    EXPECT_LT(f.captions().FindRecord(2, 4, 12), 0) << "no gene keeps the old key";
    command.Undo();
    EXPECT_EQ(f.captions().GetNote(2, 4, 12).caption, "012 Walk");
    EXPECT_EQ(f.captions().GetNote(2, 4, 3).caption, "Other");
}

TEST(ChangeIDCommand, the_old_key_keeps_its_notes_while_a_gene_has_it)
{
    WalkFixture f;
    // A second gene 2.4.12 still needs the notes after the change, so they are copied to 2.4.7
    // instead of moved.
    f.bare.AddGenes({{2, 4, 12}});
    ChangeIDCommand command(f.bare.genome.get(), 0, 7, true);
    command.Execute();
    EXPECT_EQ(f.captions().GetNote(2, 4, 12).caption, "012 Walk");
    EXPECT_EQ(f.captions().GetNote(2, 4, 7).caption, "007 Walk");
    EXPECT_EQ(f.RuleNotes(12).size(), 1u);
}

// From 12 to 12 nothing is carried, but the run still sends one notice and asks for a refresh.
TEST(ChangeIDCommand, the_same_id_only_notifies_and_refreshes)
{
    WalkFixture f;
    int heard = 0;
    f.bare.genome->AddChangeListener([&](Genome::ChangeType, std::uint64_t) { ++heard; });
    ChangeIDCommand command(f.bare.genome.get(), 0, 12, true);
    command.Execute();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(f.captions().GetCount(), 1);
    EXPECT_EQ(f.captions().GetNote(2, 4, 12).caption, "012 Walk");
    EXPECT_TRUE(command.GetLastEdit().refreshWindow);
}

TEST(ChangeIDCommand, description_and_a_position_without_gene)
{
    LabelledGenome bare;
    bare.AddGenes({{1, 2, 30}});
    EXPECT_EQ(ChangeIDCommand(bare.genome.get(), 0, 31, false).GetDescription(),
              "Change Gene ID from 30 to 31");
    // Position 4 is past the single gene, so both runs must leave the genome alone and report an
    // empty edit.
    ChangeIDCommand inert(bare.genome.get(), 4, 31, false);
    inert.Execute();
    inert.Undo();
    EXPECT_EQ(bare.genome->GetGene(0)->GetId(), 30);
    EXPECT_EQ(inert.GetLastEdit(), GenomeEdit{});
}
