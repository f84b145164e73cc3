#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "undo/commands/GeneCommand.h"
#include "undo/commands/GeneLocator.h"
#include "undo/commands/GeneNotesSnapshot.h"

// A command that sets the caption and annotation stored under one gene's key, finding the gene
// again after other edits.
class GeneNoteCommand : public GeneCommand
{
protected:
    // Built for a position that holds no gene, the command changes nothing.
    GeneNoteCommand(Genome* genome, std::size_t position);

    // The key's caption and annotation when the command was made.
    const CaptionRecord& GetNoteWhenMade() const { return noteWhenMade; }
    // Stores the annotation under the gene's key with the caption, or without one with the key's
    // caption as it then is; the edit carries the warning of a full store.
    void StoreNote(const std::optional<std::string>& caption, const std::string& annotation);
    // "<action> <key>", or the action alone for a command without a gene.
    std::string Describe(const std::string& action) const;

private:
    std::optional<GeneLocator> locator;
    CaptionRecord noteWhenMade;
};
