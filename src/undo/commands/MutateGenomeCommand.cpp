/*
 * Switches a genome between two complete recorded states: Execute applies the one after the
 * mutation and Undo the one before. Both go through ApplyState, which only reads the state, so the
 * command can be undone and redone repeatedly.
 */
#include "undo/commands/MutateGenomeCommand.h"

#include <utility>

#include "model/Genome.h"

MutateGenomeCommand::MutateGenomeCommand(Genome* genome, GenomeState before, GenomeState after,
                                         int mutationCount)
    : GeneCommand(genome), before(std::move(before)), after(std::move(after)),
      description("Mutate Genome (" + std::to_string(mutationCount) + " mutations)")
{
}

MutateGenomeCommand::~MutateGenomeCommand() = default;

void MutateGenomeCommand::Execute()
{
    ApplyState(after);
}

void MutateGenomeCommand::Undo()
{
    ApplyState(before);
}

void MutateGenomeCommand::ApplyState(const GenomeState& state)
{
    lastEdit = {};
    Genome* genome = GetGenome();
    if (!genome)
        return;
    // Clones go to the genome and the state keeps its own genes for the next run. Empty entries
    // are dropped.
    std::vector<std::unique_ptr<Gene>> genes;
    genes.reserve(state.genes.size());
    for (const auto& gene : state.genes)
        if (gene)
            genes.push_back(gene->Clone());
    // Every gene is taken anew, as adding them all would be.
    NoteGenesChanged(genes.empty() ? GeneChange::Removed : GeneChange::Added, false);

    GenomeBatchUpdateScope batch(genome);
    // Comes before the stores are overwritten, so that an exception for a refused gene leaves the
    // notes and genetic errors untouched too.
    genome->ReplaceAllGenes(std::move(genes));
    genome->GetAnnotations() = state.captions;
    genome->GetRuleNotes() = state.ruleNotes;
    genome->SetGeneticErrors(state.geneticErrors);
}
