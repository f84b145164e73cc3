#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "model/Gene.h"
#include "undo/commands/GeneCommand.h"
#include "undo/commands/GeneLocator.h"
#include "undo/commands/GeneNotesSnapshot.h"

// One gene to insert with the caption, annotation and rule notes it brings along.
struct GeneInsertItem
{
    std::unique_ptr<Gene> gene;
    std::string caption;
    std::string annotation;
    std::vector<GeneRuleNote> ruleNotes;
};

// Inserts genes as one block, never in front of a leading Genus gene. Either every gene goes in
// or, when the genome refuses one, none does and the exception passes on.
class InsertGeneCommand : public GeneCommand
{
public:
    // The command keeps copies of the items' genes under fresh unique IDs, which every redo
    // inserts again; items without a gene are left out.
    InsertGeneCommand(Genome* genome, const std::vector<GeneInsertItem>& items, std::size_t position);
    ~InsertGeneCommand() override;

    void Execute() override;
    void Undo() override;
    std::string GetDescription() const override;

private:
    // Removes the genes inserted so far, newest first, and gives their keys their notes back;
    // returns what a full store turned away.
    UnstoredNotes RemoveInserted(Genome& genome);

    std::vector<GeneInsertItem> items;
    std::size_t position;
    // The genes the last Execute inserted.
    std::vector<GeneLocator> inserted;
    std::vector<GeneNotesSnapshot> notes;
};
