/*
 * Runs a list of child commands as one and gathers their edits into lastEdit along the way. When a
 * child throws, the children already dealt with are turned back before the exception passes on.
 */
#include "undo/CompositeCommand.h"

CompositeCommand::CompositeCommand(std::string description) : description(std::move(description)) {}

CompositeCommand::~CompositeCommand()
{
    // First to last, as they were added.
    for (auto& child : children)
        child.reset();
}

void CompositeCommand::AddCommand(std::unique_ptr<Command> command)
{
    if (command)
        children.push_back(std::move(command));
}

void CompositeCommand::Execute()
{
    lastEdit = {};
    std::size_t done = 0;
    try
    {
        for (; done < children.size(); ++done)
        {
            children[done]->Execute();
            AppendEdit(lastEdit, children[done]->GetLastEdit());
        }
    }
    catch (...)
    {
        // If the third of five children throws, done is 2, and children 1 and 0 are undone; the
        // failing one is not.
        while (done > 0)
            children[--done]->Undo();
        throw;
    }
}

void CompositeCommand::Undo()
{
    lastEdit = {};
    std::size_t remaining = children.size();
    try
    {
        for (; remaining > 0; --remaining)
        {
            children[remaining - 1]->Undo();
            AppendEdit(lastEdit, children[remaining - 1]->GetLastEdit());
        }
    }
    catch (...)
    {
        // Here remaining still counts the child that threw: with five children and index 2 failing
        // it is 3, so children 3 and 4 are executed again.
        for (std::size_t redo = remaining; redo < children.size(); ++redo)
            children[redo]->Execute();
        throw;
    }
}
