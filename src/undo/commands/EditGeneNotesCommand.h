#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "undo/commands/GeneCommand.h"
#include "undo/commands/GeneLocator.h"

// Sets the annotation of a gene's key, keeping its caption as it then is.
class EditGeneNotesCommand : public GeneCommand
{
public:
    // Built for a position that holds no gene, the command changes nothing.
    EditGeneNotesCommand(EditHost* window, std::size_t position, std::string newAnnotation);

    void Execute() override { ApplyNotes(newAnnotation); }
    void Undo() override { ApplyNotes(oldAnnotation); }
    std::string GetDescription() const override;

private:
    void ApplyNotes(const std::string& annotation);

    std::optional<GeneLocator> locator;
    std::string oldAnnotation;
    std::string newAnnotation;
};
