#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/GeneAnnotationManager.h"
#include "model/GeneticErrorList.h"
#include "model/SVRuleNotesManager.h"
#include "undo/commands/GeneCommand.h"

class Gene;

// A whole mutation of a genome, recorded as the complete state before and after it: the genes,
// both note stores and the genetic errors.
struct GenomeState
{
    std::vector<std::unique_ptr<Gene>> genes;
    GeneAnnotationManager captions;
    SVRuleNotesManager ruleNotes;
    GeneticErrorList geneticErrors;
};

class MutateGenomeCommand : public GeneCommand
{
public:
    MutateGenomeCommand(Genome* genome, GenomeState before, GenomeState after, int mutationCount);
    ~MutateGenomeCommand() override;

    void Execute() override;
    void Undo() override;
    std::string GetDescription() const override { return description; }

private:
    // Copies the state into the genome in one batch; a gene the genome refuses leaves it as it was.
    void ApplyState(const GenomeState& state);

    GenomeState before;
    GenomeState after;
    std::string description;
};
