/*
 * Hands the position to the base class and keeps the new caption for every run.
 */
#include "undo/commands/RenameGeneCommand.h"

#include <utility>

RenameGeneCommand::RenameGeneCommand(Genome* genome, std::size_t position, std::string newName)
    : GeneNoteCommand(genome, position), newName(std::move(newName))
{
}
