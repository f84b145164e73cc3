#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "undo/CompositeCommand.h"

class DeleteGeneCommand;
class EditHost;

// Every multi-gene edit of one window as one undo step: the gene list, the window's refresh and
// the genome's notifications are held back around the children and released once. After a
// deletion or cut no row stays selected; after its undo exactly the restored genes are.
class BatchGeneCommand final : public CompositeCommand
{
public:
    BatchGeneCommand(std::string description, EditHost* window);

    // Adds the deletion of the gene at the position, batched, and remembers the position.
    void AddGeneDeletion(std::size_t position);
    // The positions of the deletions, ascending.
    std::vector<std::size_t> GetDeletedGenePositions() const;

    void Execute() override;
    void Undo() override;

private:
    void Run(bool undo);
    // Run together, the deletions' edits become the batch's.
    void GatherDeletionEdits(bool undo);
    // Deletions alone run together, moving the remaining genes once.
    void RunChildren(bool undo);
    bool DeletesGenes() const;

    EditHost* window;
    std::vector<std::size_t> deletedPositions;
    // Owned among the children.
    std::vector<DeleteGeneCommand*> deletions;
};

std::unique_ptr<BatchGeneCommand> MakeBatchGeneCommand(std::string description, EditHost* window);
