#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "undo/commands/GeneCommand.h"
#include "undo/commands/GeneLocator.h"

// Sets the caption of a gene's key. Each rename writes back the annotation the key had when the
// command was made.
class RenameGeneCommand : public GeneCommand
{
public:
    // Built for a position that holds no gene, the command changes nothing.
    RenameGeneCommand(EditHost* window, std::size_t position, std::string newName);

    void Execute() override { ApplyName(newName); }
    void Undo() override { ApplyName(oldName); }
    std::string GetDescription() const override;

private:
    void ApplyName(const std::string& name);

    std::optional<GeneLocator> locator;
    std::string oldName;
    std::string newName;
    std::string annotation;
};
