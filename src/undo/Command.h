#pragma once

#include <string>

#include "undo/GenomeEdit.h"

// One undoable change to a genome. The history runs commands strictly last in, first out: a
// command is never executed twice without an undo between, nor undone twice without an execute,
// and it finds the genome as it left it. Execute serves the first run and every redo.
class Command
{
public:
    virtual ~Command() = default;
    virtual void Execute() = 0;
    // Reverts what the last Execute did.
    virtual void Undo() = 0;
    // Shown after "Undo " and "Redo ".
    virtual std::string GetDescription() const = 0;
    // What the last Execute or Undo changed; the history announces it.
    virtual GenomeEdit GetLastEdit() const { return {}; }
    // A batch of many genes' edits: the history runs it inside one batch update of the genome and
    // the views hold still until it is announced.
    virtual bool IsBatch() const { return false; }
};
