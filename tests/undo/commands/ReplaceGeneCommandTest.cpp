/*
 * Checks ReplaceGeneCommand, which puts a new gene in place of the one at a position and sees to
 * its notes. The new gene takes over the unique ID of the old one, so undo and redo can both find
 * it. By default existing notes move to the key of the new gene; with keepExisting false the given
 * notes are stored instead, even empty ones. Undo brings back the old gene and the notes of both
 * keys.
 */
#include <gtest/gtest.h>

#include "support/LabelledGenes.h"
#include "undo/commands/GeneNotesSnapshot.h"
#include "undo/commands/ReplaceGeneCommand.h"

namespace
{

SVNoteStruct Notes(const std::string& text)
{
    SVNoteStruct notes;
    notes.generalNote = text;
    return notes;
}

std::unique_ptr<TestGene> NewGene(std::uint8_t id, std::uint8_t value, std::uint8_t type = 2)
{
    auto gene = std::make_unique<TestGene>(type, 4, 1, "new");
    gene->SetId(id);
    gene->value = value;
    return gene;
}

// The cast is not checked, so the gene at the position must be a TestGene.
const TestGene& GeneAt(const LabelledGenome& bare, std::size_t position)
{
    return *static_cast<const TestGene*>(bare.genome->GetGene(position));
}

// Gene 2.4.1 captioned "One" with rule notes, between two others.
struct ReplaceFixture
{
    ReplaceFixture()
    {
        bare.AddGenes({{2, 4, 0}, {2, 4, 1}, {2, 4, 2}});
        bare.genome->GetAnnotations().SetNote(2, 4, 1, "One", "first");
        bare.genome->GetRuleNotes().SetNote(2, 4, 1, 0, Notes("one"));
        replacedID = bare.genome->GetGene(1)->GetUniqueID();
    }

    const GeneAnnotationManager& captions() const { return bare.genome->GetAnnotations(); }
    std::vector<GeneRuleNote> RuleNotes(std::uint8_t id) const
    {
        return CopyGeneRuleNotes(*bare.genome, {2, 4, id});
    }

    LabelledGenome bare;
    // Read before a command runs, to compare with the gene that takes the place.
    std::uint64_t replacedID = 0;
};

} // namespace

TEST(ReplaceGeneCommand, a_body_edit_keeps_the_key_its_notes_and_the_unique_id)
{
    ReplaceFixture f;
    ReplaceGeneCommand command(f.bare.genome.get(), 1, NewGene(1, 42));
    command.Execute();
    EXPECT_EQ(GeneAt(f.bare, 1).value, 42);
    // The gene came from NewGene, so the command must have given it the old ID.
    EXPECT_EQ(GeneAt(f.bare, 1).GetUniqueID(), f.replacedID);
    EXPECT_EQ(f.captions().GetNote(2, 4, 1).caption, "One");
    EXPECT_EQ(f.RuleNotes(1).size(), 1u);
    command.Undo();
    EXPECT_EQ(GeneAt(f.bare, 1).value, 0);
    EXPECT_EQ(GeneAt(f.bare, 1).GetLabel(), "1");
    EXPECT_EQ(GeneAt(f.bare, 1).GetUniqueID(), f.replacedID);
    command.Execute();
    EXPECT_EQ(GeneAt(f.bare, 1).value, 42) << "redo finds the gene by the shared unique ID";
}

TEST(ReplaceGeneCommand, a_new_id_takes_the_notes_along_and_undo_restores_both_keys)
{
    ReplaceFixture f;
    ReplaceGeneCommand command(f.bare.genome.get(), 1, NewGene(9, 42));
    command.Execute();
    EXPECT_EQ(f.captions().GetNote(2, 4, 9).caption, "One");
    EXPECT_EQ(f.captions().GetNote(2, 4, 9).annotation, "first");
    EXPECT_EQ(f.RuleNotes(9), (std::vector<GeneRuleNote>{{0, Notes("one")}}));
    // The notes move and are not copied: key 2.4.1 must have no record left.
    EXPECT_LT(f.captions().FindRecord(2, 4, 1), 0);
    EXPECT_TRUE(f.RuleNotes(1).empty());
    command.Undo();
    EXPECT_EQ(f.captions().GetNote(2, 4, 1).caption, "One");
    EXPECT_EQ(f.RuleNotes(1), (std::vector<GeneRuleNote>{{0, Notes("one")}}));
    // Key 2.4.9 had no notes before, so undo must remove its record, which means the command keeps
    // the earlier state of the new key too.
    EXPECT_LT(f.captions().FindRecord(2, 4, 9), 0);
    EXPECT_TRUE(f.RuleNotes(9).empty());
}

TEST(ReplaceGeneCommand, a_paste_stores_the_pasted_notes_even_when_empty)
{
    ReplaceFixture f;
    ReplaceGeneCommand command(f.bare.genome.get(), 1, NewGene(1, 42), {.keepExisting = false});
    command.Execute();
    // The record must exist with an empty caption: the paste overwrites it and does not remove it.
    ASSERT_GE(f.captions().FindRecord(2, 4, 1), 0);
    EXPECT_EQ(f.captions().GetNote(2, 4, 1).caption, "");
    EXPECT_TRUE(f.RuleNotes(1).empty());
    command.Undo();
    EXPECT_EQ(f.captions().GetNote(2, 4, 1).caption, "One");
    EXPECT_EQ(f.RuleNotes(1).size(), 1u);

    ReplaceGeneCommand pasted(f.bare.genome.get(), 1, NewGene(1, 7),
                              {.keepExisting = false,
                               .caption = "Pasted",
                               .annotation = "pasted notes",
                               .ruleNotes = {{1, Notes("p")}}});
    pasted.Execute();
    EXPECT_EQ(f.captions().GetNote(2, 4, 1).caption, "Pasted");
    // The pasted list replaces the old one whole, so the note of rule 0 is gone.
    EXPECT_EQ(f.RuleNotes(1), (std::vector<GeneRuleNote>{{1, Notes("p")}}));
}

TEST(ReplaceGeneCommand, a_refused_gene_changes_nothing)
{
    ReplaceFixture f;
    f.bare.genome->SetGameVersion(GameVersionRegistry::Instance().GetC1());
    // Type 3 is refused under C1. Empty notes are to be stored here, so a command that wrote them
    // before the refusal and did not restore the old ones would lose the caption One.
    ReplaceGeneCommand command(f.bare.genome.get(), 1, NewGene(1, 42, 3), {.keepExisting = false});
    EXPECT_THROW(command.Execute(), std::runtime_error);
    EXPECT_EQ(GeneAt(f.bare, 1).GetLabel(), "1");
    EXPECT_EQ(f.captions().GetNote(2, 4, 1).caption, "One");
}

TEST(ReplaceGeneCommand, description_uses_hyphens_and_a_position_without_gene_is_inert)
{
    LabelledGenome bare;
    bare.AddGenes({{2, 4, 1}});
    EXPECT_EQ(ReplaceGeneCommand(bare.genome.get(), 0, NewGene(1, 0)).GetDescription(), "Replace Gene 2-4-1");
    EXPECT_EQ(ReplaceGeneCommand(bare.genome.get(), 0, nullptr).GetDescription(), "Replace Gene");
    // The genome has one gene, so position 3 holds none. Even a run that would store notes must
    // then change nothing and report an empty edit.
    ReplaceGeneCommand inert(bare.genome.get(), 3, NewGene(1, 9), {.keepExisting = false});
    EXPECT_EQ(inert.GetDescription(), "Replace Gene");
    inert.Execute();
    EXPECT_EQ(inert.GetLastEdit(), GenomeEdit{});
    inert.Undo();
    EXPECT_EQ(GeneAt(bare, 0).value, 0);
    EXPECT_EQ(inert.GetLastEdit(), GenomeEdit{});
}
