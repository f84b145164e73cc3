#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "undo/commands/GeneCommand.h"
#include "undo/commands/GeneLocator.h"
#include "undo/commands/GeneNotesSnapshot.h"

// Changes a gene's id and carries its key's caption and rule notes over to the new key, unless
// another gene holds that key already; the old key keeps its notes while a gene still has it.
class ChangeIDCommand : public GeneCommand
{
public:
    // With renumberCaption set, a caption that starts with the old id gets the new one. Built for
    // a position that holds no gene, the command changes nothing.
    ChangeIDCommand(Genome* genome, std::size_t position, std::uint8_t newId, bool renumberCaption);

    void Execute() override;
    void Undo() override;
    std::string GetDescription() const override;

private:
    void AfterIdChange(Genome& genome, const Gene& gene);

    std::optional<GeneLocator> locator;
    std::uint8_t oldId = 0;
    std::uint8_t newId;
    bool renumberCaption;
    // The old and the new key as the stores held them before the last Execute.
    std::vector<GeneNotesSnapshot> notes;
};
