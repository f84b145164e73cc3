#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "undo/CompositeCommand.h"

class DeleteGeneCommand;
class Genome;

// What the gene list selects once a batch is shown.
enum class BatchSelection
{
    // What the children ask for.
    AsChildrenAsk,
    // A deletion or cut: no row after it runs, exactly the restored genes after its undo.
    ClearAfterDeletion,
};

// Every multi-gene edit of one window as one undo step. The history runs it inside one batch
// update of the genome, with the gene list held still, and announces it once: its edit asks the
// list for one rebuild and the window for its title and gene labels.
class BatchGeneCommand final : public CompositeCommand
{
public:
    // The genome is the one the deletions added later take their genes from; it may be null.
    BatchGeneCommand(std::string description, Genome* genome,
                     BatchSelection selection = BatchSelection::AsChildrenAsk);

    // Adds the deletion of the gene at the position, batched, and remembers the position.
    void AddGeneDeletion(std::size_t position);
    // The same for each position in turn.
    void AddGeneDeletions(const std::vector<std::size_t>& positions);
    // The positions of the deletions, ascending.
    std::vector<std::size_t> GetDeletedGenePositions() const;

    void Execute() override;
    void Undo() override;
    bool IsBatch() const override { return true; }

private:
    void Run(bool undo);
    // Deletions alone run together, moving the remaining genes once; their one edit is the batch's.
    void RunChildren(bool undo);

    Genome* genome;
    BatchSelection selection;
    std::vector<std::size_t> deletedPositions;
    // Owned among the children.
    std::vector<DeleteGeneCommand*> deletions;
};

std::unique_ptr<BatchGeneCommand>
MakeBatchGeneCommand(std::string description, Genome* genome,
                     BatchSelection selection = BatchSelection::AsChildrenAsk);
