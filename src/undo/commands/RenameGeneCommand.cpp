#include "undo/commands/RenameGeneCommand.h"

#include <utility>

RenameGeneCommand::RenameGeneCommand(EditHost* window, std::size_t position, std::string newName)
    : GeneNoteCommand(window, position), newName(std::move(newName))
{
}
