#include "undo/commands/EditGeneNotesCommand.h"

#include <utility>

EditGeneNotesCommand::EditGeneNotesCommand(EditHost* window, std::size_t position, std::string newAnnotation)
    : GeneNoteCommand(window, position), newAnnotation(std::move(newAnnotation))
{
}
