#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "undo/Command.h"

// Runs its children as one command: first to last, undone last to first. Its edit is theirs,
// in the order they ran.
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
    GenomeEdit GetLastEdit() const override { return lastEdit; }

protected:
    std::size_t GetChildCount() const { return children.size(); }
    // Room for that many more children, for a composite that knows how many it adds.
    void ReserveChildren(std::size_t count) { children.reserve(children.size() + count); }
    // Set by each Execute and Undo.
    GenomeEdit lastEdit;

private:
    std::vector<std::unique_ptr<Command>> children;
    std::string description;
};
