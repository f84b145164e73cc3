/*
 * Checks MutateGenomeCommand, which holds a whole genome state from before a mutation and one from
 * after, and switches between them. Capture builds such a state from a genome, Observe turns a
 * genome into plain values, and the tests compare what Observe sees around the runs. Genes,
 * captions, rule notes and genetic errors must change together, or not at all when a gene is
 * refused.
 */
#include <gtest/gtest.h>

#include "support/LabelledGenes.h"
#include "undo/commands/MutateGenomeCommand.h"

namespace
{

// Everything the command restores, in comparable form.
struct Observed
{
    // Unique ID and bytes together, so a restored gene must have its old identity and not just
    // equal content.
    std::vector<std::pair<std::uint64_t, ByteVector>> genes;
    std::vector<std::string> captions;
    std::vector<std::string> ruleNotes;
    std::vector<std::string> errors;

    bool operator==(const Observed&) const = default;
};

Observed Observe(const Genome& genome)
{
    Observed seen;
    for (const Gene* gene : genome.GetGenes())
        seen.genes.emplace_back(gene->GetUniqueID(), gene->ToInternalBytes());
    const GeneAnnotationManager& captions = genome.GetAnnotations();
    // Records are listed in stored order, so a restore that shuffles them counts as a difference.
    for (std::int32_t p = 0; p < captions.GetCount(); ++p)
    {
        const GeneNoteRecord& record = captions.GetRecords()[static_cast<std::size_t>(p)];
        seen.captions.push_back(std::to_string(record.geneId) + " " + record.caption + "/" +
                                record.annotation);
    }
    const SVRuleNotesManager& notes = genome.GetRuleNotes();
    for (std::int32_t p = 0; p < notes.GetCount(); ++p)
    {
        const RuleNoteRecord& record = notes.GetRecords()[static_cast<std::size_t>(p)];
        seen.ruleNotes.push_back(std::to_string(record.geneId) + ":" + std::to_string(record.ruleIndex) +
                                 " " + record.notes.generalNote);
    }
    for (const auto& [position, group] : genome.GetGeneticErrors().GetGroups())
        for (const GeneticError& error : group.errors)
            seen.errors.push_back(std::to_string(position) + " " + error.fieldName);
    return seen;
}

// Clones the genes, so the state owns its own and edits to it leave the genome alone.
GenomeState Capture(const Genome& genome)
{
    GenomeState state;
    for (const Gene* gene : genome.GetGenes())
        state.genes.push_back(gene->Clone());
    state.captions = genome.GetAnnotations();
    state.ruleNotes = genome.GetRuleNotes();
    state.geneticErrors = genome.GetGeneticErrors();
    return state;
}

GeneticErrorList Errors(std::uint64_t position, const std::string& field)
{
    GeneticErrorList list;
    GeneticError error;
    error.fieldName = field;
    list.Add(position, "Creature", "Gait", error);
    return list;
}

} // namespace

TEST(MutateGenomeCommand, undo_and_redo_restore_genes_notes_and_errors_exactly)
{
    LabelledGenome bare;
    bare.AddGenes({{2, 4, 0}, {2, 4, 1}, {2, 4, 2}});
    Genome& genome = *bare.genome;
    genome.GetAnnotations().SetNote(2, 4, 1, "One", "");
    SVNoteStruct notes;
    notes.generalNote = "rule";
    genome.GetRuleNotes().SetNote(2, 4, 2, 0, notes);
    genome.SetGeneticErrors(Errors(1, "before"));
    const Observed before = Observe(genome);

    GenomeState after = Capture(genome);
    static_cast<TestGene&>(*after.genes[0]).value = 77;
    // Removes gene 2.4.1, and the one added next has the same key, so the count stays at 3.
    after.genes.erase(after.genes.begin() + 1);
    after.genes.push_back(std::make_unique<TestGene>(2, 4, 1, "duplicated"));
    after.captions.RemoveNote(2, 4, 1);
    after.captions.SetNote(2, 4, 5, "Five", "new");
    after.ruleNotes.Clear();
    after.geneticErrors = Errors(0, "after");

    // The genome is still unchanged here, so Capture gives the state from before. The 5 shows in
    // the description and need not match the edits above.
    MutateGenomeCommand command(bare.genome.get(), Capture(genome), std::move(after), 5);
    EXPECT_EQ(command.GetDescription(), "Mutate Genome (5 mutations)");
    std::vector<Genome::ChangeType> heard;
    // Added after the setup, so that heard counts only the runs: one after Execute, three after
    // the undo and redo.
    genome.AddChangeListener([&](Genome::ChangeType type, std::uint64_t) { heard.push_back(type); });

    command.Execute();
    const Observed mutated = Observe(genome);
    EXPECT_NE(mutated, before);
    EXPECT_EQ(mutated.genes.size(), 3u);
    EXPECT_EQ(mutated.captions, (std::vector<std::string>{"5 Five/new"}));
    EXPECT_EQ(mutated.errors, (std::vector<std::string>{"0 after"}));
    EXPECT_EQ(heard.size(), 1u);
    GenomeEdit refreshing;
    refreshing.geneChanges = {GeneChange::Added};
    refreshing.refreshWindow = true;
    EXPECT_EQ(command.GetLastEdit(), refreshing);

    command.Undo();
    EXPECT_EQ(Observe(genome), before);
    command.Execute();
    EXPECT_EQ(Observe(genome), mutated);
    EXPECT_EQ(heard.size(), 3u);
}

TEST(MutateGenomeCommand, a_refused_gene_leaves_the_genome_whole)
{
    LabelledGenome bare;
    bare.genome->SetGameVersion(GameVersionRegistry::Instance().GetC1());
    bare.AddGenes({{2, 4, 0}, {2, 4, 1}});
    bare.genome->GetAnnotations().SetNote(2, 4, 1, "One", "");
    const Observed before = Observe(*bare.genome);

    GenomeState after = Capture(*bare.genome);
    after.genes.push_back(std::make_unique<TestGene>(3, 0, 2));
    // Clearing the captions makes a half-done run visible: the caption One would be gone although
    // the gene of type 3 was refused.
    after.captions.Clear();
    MutateGenomeCommand command(bare.genome.get(), Capture(*bare.genome), std::move(after), 1);
    EXPECT_THROW(command.Execute(), std::runtime_error);
    EXPECT_EQ(Observe(*bare.genome), before);
    // The batch must be closed even when Execute throws, or the genome would stay in batch mode.
    EXPECT_FALSE(bare.genome->IsBatchUpdating());
}
