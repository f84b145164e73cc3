#pragma once

#include <cstddef>
#include <string>

#include "undo/commands/GeneNoteCommand.h"

// Sets the caption of a gene's key. Each rename writes back the annotation the key had when the
// command was made.
class RenameGeneCommand : public GeneNoteCommand
{
public:
    // Built for a position that holds no gene, the command changes nothing.
    RenameGeneCommand(Genome* genome, std::size_t position, std::string newName);

    void Execute() override { StoreNote(newName, GetNoteWhenMade().annotation); }
    void Undo() override { StoreNote(GetNoteWhenMade().caption, GetNoteWhenMade().annotation); }
    std::string GetDescription() const override { return Describe("Rename Gene"); }

private:
    std::string newName;
};
