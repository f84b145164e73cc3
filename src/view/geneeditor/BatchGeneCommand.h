#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "undo/Command.h"

class DeleteGeneCommand;
class EditHost;

// Runs its children as one command: first to last, undone last to first.
class CompositeCommand : public Command
{
public:
    explicit CompositeCommand(std::string description);
    ~CompositeCommand() override;

    // Children are added before the composite is handed to the history, never afterwards.
    void AddCommand(std::unique_ptr<Command> command);
    bool IsEmpty() const { return children.empty(); }

    // A child that throws has the children that already ran undone, last to first, before the
    // exception passes on, so that nothing stays applied without an undo entry.
    void Execute() override;
    void Undo() override;
    std::string GetDescription() const override { return description; }

protected:
    std::size_t GetChildCount() const { return children.size(); }

private:
    std::vector<std::unique_ptr<Command>> children;
    std::string description;
};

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
    // Deletions alone run together, moving the remaining genes once.
    void RunChildren(bool undo);
    bool DeletesGenes() const;

    EditHost* window;
    std::vector<std::size_t> deletedPositions;
    // Owned among the children.
    std::vector<DeleteGeneCommand*> deletions;
};

std::unique_ptr<BatchGeneCommand> MakeBatchGeneCommand(std::string description, EditHost* window);
