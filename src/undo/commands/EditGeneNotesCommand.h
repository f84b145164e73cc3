#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "undo/commands/GeneNoteCommand.h"

// Sets the annotation of a gene's key, keeping its caption as it then is.
class EditGeneNotesCommand : public GeneNoteCommand
{
public:
    // Built for a position that holds no gene, the command changes nothing.
    EditGeneNotesCommand(Genome* genome, std::size_t position, std::string newAnnotation);

    void Execute() override { StoreNote(std::nullopt, newAnnotation); }
    void Undo() override { StoreNote(std::nullopt, GetNoteWhenMade().annotation); }
    std::string GetDescription() const override { return Describe("Edit Notes of Gene"); }

private:
    std::string newAnnotation;
};
