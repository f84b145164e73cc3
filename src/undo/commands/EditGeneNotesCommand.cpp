/*
 * The base constructor records the gene and its old note; the new annotation waits here for
 * Execute.
 */
#include "undo/commands/EditGeneNotesCommand.h"

#include <utility>

EditGeneNotesCommand::EditGeneNotesCommand(Genome* genome, std::size_t position, std::string newAnnotation)
    : GeneNoteCommand(genome, position), newAnnotation(std::move(newAnnotation))
{
}
