#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "undo/Command.h"

class Genome;

// The undo and redo stacks of one window. The history owns every command on either stack; the
// two stacks together never hold more than MaxCommands, since a new command empties the redo
// stack and undo and redo only move one command across.
//
// A command that fails while it is undone or redone may leave the genome half changed, and the
// older commands would then run on a state they do not expect: such a failure empties both
// stacks before the exception passes on.
class CommandHistory
{
public:
    static constexpr std::size_t MaxCommands = 200;
    // Hears the owner's genome and what the command did to it.
    using Listener = std::function<void(Genome&, const GenomeEdit&)>;
    // The owner's genome; null while it has none.
    using GenomeSource = std::function<Genome*()>;
    // Notes worth no dialog, for the owner's log.
    using WarningLog = std::function<void(const std::string&)>;

    // What the history asks of its owner; either may be empty: the history then has no genome,
    // or logs nothing.
    struct Owner
    {
        GenomeSource genome;
        WarningLog log;
    };

    explicit CommandHistory(Owner owner);
    ~CommandHistory();
    CommandHistory(const CommandHistory&) = delete;
    CommandHistory& operator=(const CommandHistory&) = delete;

    // Runs the command and records it. False when it was not recorded: no command, or the
    // history is running another command (the new one is then dropped unrun and a warning
    // logged). A command whose Execute throws is dropped and the exception passes on.
    bool Execute(std::unique_ptr<Command> command);
    // Nothing when there is nothing to undo or redo, or while a command runs.
    void Undo();
    void Redo();
    bool CanUndo() const { return !undoStack.empty(); }
    bool CanRedo() const { return !redoStack.empty(); }
    // "Undo " or "Redo " and the command's description; empty when the stack is.
    std::string GetUndoLabel() const;
    std::string GetRedoLabel() const;
    void Clear();
    // True while a batch runs, the genome's one notice of it included: the views hold still
    // meanwhile and catch up when it is announced.
    bool IsRunningBatch() const { return runningBatch; }
    // True while any command runs, the genome's notices of it included: the pages hear that edit
    // once it is announced.
    bool IsRunningCommand() const { return runningCommand; }

    // Called after every execute, undo and redo that succeeded, while the owner has a genome:
    // once per command handed to the history, whatever it runs inside.
    void AddListener(Listener listener);

private:
    void NotifyListeners(const Command& command);
    // Runs the command, a batch inside one batch update of the genome.
    void Run(Command& command, bool undo);
    void MoveAcross(std::vector<std::unique_ptr<Command>>& from, std::vector<std::unique_ptr<Command>>& to,
                    bool undo);

    Owner owner;
    // Oldest first.
    std::vector<std::unique_ptr<Command>> undoStack;
    // The most recently undone command last.
    std::vector<std::unique_ptr<Command>> redoStack;
    // Set while a command runs, so that an edit its refresh sets off is not run inside it.
    bool busy = false;
    bool runningBatch = false;
    bool runningCommand = false;
    std::vector<Listener> listeners;
};
