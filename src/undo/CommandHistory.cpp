/*
 * Moves commands between an undo and a redo stack, running each one before it is recorded.
 * Execute, Undo and Redo go through Run and then NotifyListeners with busy still set, so an edit
 * started by a command or a listener is turned away instead of nesting. The flags are held by
 * scope objects, which clear them on a normal return and on an exception alike.
 */
#include "undo/CommandHistory.h"

#include <utility>

#include "model/Genome.h"

namespace
{

// Clears the flag at the end instead of putting back its earlier value, so two nested scopes on
// one flag would clear it too early; the busy checks keep that from happening.
class BusyScope
{
public:
    explicit BusyScope(bool& flag, bool set = true) : flag(flag) { flag = set; }
    ~BusyScope() { flag = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& flag;
};

// Deletes the commands first to last, the order they were made in.
void DeleteAll(std::vector<std::unique_ptr<Command>>& stack)
{
    for (auto& command : stack)
        command.reset();
    stack.clear();
}

} // namespace

CommandHistory::CommandHistory(Owner owner) : owner(std::move(owner)) {}

CommandHistory::~CommandHistory()
{
    listeners.clear();
    DeleteAll(redoStack);
    DeleteAll(undoStack);
}

bool CommandHistory::Execute(std::unique_ptr<Command> command)
{
    if (busy)
    {
        if (command && owner.log)
            owner.log("The edit \"" + command->GetDescription() +
                      "\" came while another edit was running and was not made.");
        return false;
    }
    if (!command)
        return false;

    BusyScope scope(busy);
    // Runs before anything is recorded, so a throwing command leaves both stacks as they were.
    Run(*command, false);
    undoStack.push_back(std::move(command));
    DeleteAll(redoStack);
    // The 201st command drops the oldest one; the new command stays at the back, where the
    // notification reads it.
    while (undoStack.size() > MaxCommands)
        undoStack.erase(undoStack.begin());
    NotifyListeners(*undoStack.back());
    return true;
}

void CommandHistory::MoveAcross(std::vector<std::unique_ptr<Command>>& from,
                                std::vector<std::unique_ptr<Command>>& to, bool undo)
{
    if (from.empty() || busy)
        return;
    BusyScope scope(busy);
    std::unique_ptr<Command> command = std::move(from.back());
    from.pop_back();
    try
    {
        Run(*command, undo);
    }
    catch (...)
    {
        command.reset();
        Clear();
        throw;
    }
    to.push_back(std::move(command));
    NotifyListeners(*to.back());
}

void CommandHistory::Run(Command& command, bool undo)
{
    const bool batch = command.IsBatch();
    // Left last, once the genome's one notice of the batch is out.
    BusyScope commandScope(runningCommand);
    // Locals end in reverse order: the genome's batch first, while both flags are still set, then
    // runningBatch, then runningCommand. Declaring them in another order would let the batch
    // notice go out with a flag already cleared.
    BusyScope batchScope(runningBatch, batch);
    GenomeBatchUpdateScope genomeBatch(batch && owner.genome ? owner.genome() : nullptr);
    undo ? command.Undo() : command.Execute();
}

void CommandHistory::Undo()
{
    MoveAcross(undoStack, redoStack, true);
}

void CommandHistory::Redo()
{
    MoveAcross(redoStack, undoStack, false);
}

std::string CommandHistory::GetUndoLabel() const
{
    return undoStack.empty() ? std::string() : "Undo " + undoStack.back()->GetDescription();
}

std::string CommandHistory::GetRedoLabel() const
{
    return redoStack.empty() ? std::string() : "Redo " + redoStack.back()->GetDescription();
}

void CommandHistory::Clear()
{
    DeleteAll(undoStack);
    DeleteAll(redoStack);
}

void CommandHistory::AddListener(Listener listener)
{
    listeners.push_back(std::move(listener));
}

void CommandHistory::NotifyListeners(const Command& command)
{
    Genome* edited = owner.genome ? owner.genome() : nullptr;
    if (!edited)
        return;
    // Copied before the first listener runs: Clear does not look at busy, so a listener may delete
    // the command, and the edit must outlive it.
    const GenomeEdit edit = command.GetLastEdit();
    // A listener may add listeners; those added now are called from the next change on.
    const std::vector<Listener> snapshot = listeners;
    for (const Listener& listener : snapshot)
        if (listener)
            listener(*edited, edit);
}
