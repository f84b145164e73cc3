#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "undo/commands/GeneCommand.h"
#include "undo/commands/GeneLocator.h"
#include "undo/commands/GeneNotesSnapshot.h"

class Gene;

// Removes one gene. A key whose last gene goes loses its caption and rule notes; Undo puts the
// gene back at its old position with them.
class DeleteGeneCommand : public GeneCommand
{
public:
    // Built for a position that holds no gene, the command changes nothing.
    DeleteGeneCommand(EditHost* window, std::size_t position, bool batched);
    ~DeleteGeneCommand() override;

    void Execute() override;
    void Undo() override;
    std::string GetDescription() const override;

private:
    std::optional<GeneLocator> locator;
    // Taken by each Execute.
    std::unique_ptr<Gene> deletedGene;
    std::vector<GeneNotesSnapshot> notes;
};
