#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "undo/commands/GeneCommand.h"
#include "undo/commands/GeneLocator.h"
#include "undo/commands/GeneNotesSnapshot.h"

class Gene;

// The notes that go with a replacing gene. By default the replaced gene's caption and rule notes
// stay with the gene (under its new key when the key changes); without keepExisting these are
// stored for the new gene's key.
struct ReplacementNotes
{
    bool keepExisting = true;
    std::string caption{};
    std::string annotation{};
    std::vector<GeneRuleNote> ruleNotes{};
};

// Puts a new gene in the place of one gene, under the replaced gene's unique ID, so that later
// commands that recorded the old gene find its replacement.
class ReplaceGeneCommand : public GeneCommand
{
public:
    // Built for a position that holds no gene, the command changes nothing.
    ReplaceGeneCommand(Genome* genome, std::size_t position, std::unique_ptr<Gene> newGene,
                       ReplacementNotes newNotes = {});
    ~ReplaceGeneCommand() override;

    void Execute() override;
    void Undo() override;
    std::string GetDescription() const override;

private:
    std::optional<GeneLocator> locator;
    std::unique_ptr<Gene> newGene;
    std::unique_ptr<Gene> oldGene;
    ReplacementNotes newNotes;
    std::string oldCaption;
    std::string oldAnnotation;
    // The old and the new key as the stores held them before the last Execute.
    std::vector<GeneNotesSnapshot> notes;
};
