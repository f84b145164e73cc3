/*
 * Records key combinations for commands and holds the changes until they are taken. StartRecording
 * names the command, HandleKey judges each key, and a Conflict must be answered through
 * ResolveConflict before the change is stored. Pending entries shadow the bindings, and an empty
 * one means a cleared shortcut, which differs from having no entry.
 */
#include "view/preferences/ShortcutEditor.h"

#include <utility>

ShortcutEditor::ShortcutEditor(std::vector<ShortcutRow> rows, AcceleratorLookup bindings)
    : rows(std::move(rows)), bindings(std::move(bindings))
{
}

const ShortcutRow* ShortcutEditor::FindRow(const std::string& id) const
{
    for (const ShortcutRow& row : rows)
    {
        if (row.id == id)
            return &row;
    }
    return nullptr;
}

std::string ShortcutEditor::GetCurrentShortcut(const std::string& id) const
{
    if (const auto it = pending.find(id); it != pending.end())
        return it->second;
    return bindings(id);
}

std::string ShortcutEditor::GetButtonLabel(const std::string& id) const
{
    if (id == recording)
        return "Press a key combo...";
    const std::string current = GetCurrentShortcut(id);
    return current.empty() ? "(none)" : current;
}

void ShortcutEditor::StartRecording(const std::string& id)
{
    recording = id;
}

void ShortcutEditor::Assign(const std::string& text)
{
    // The recorded id is the map key here, so it must be used before it is cleared.
    pending[recording] = text;
    recording.clear();
}

ShortcutEditor::KeyOutcome ShortcutEditor::HandleKey(const RecordedKey& key)
{
    if (recording.empty())
        return KeyOutcome::PassOn;
    // Backspace and Escape have their special meaning only without modifiers; with Ctrl held they
    // can be recorded like other keys.
    const bool bare = !key.ctrl && !key.alt && !key.shift && !key.meta;
    if (bare && key.backspace)
    {
        Assign({});
        return KeyOutcome::Changed;
    }
    if (bare && key.escape)
    {
        recording.clear();
        return KeyOutcome::Ended;
    }
    if (key.modifierAlone || key.text.empty())
        return KeyOutcome::Ignored;
    for (const ShortcutRow& row : rows)
    {
        // Compares against the pending state, so a key just taken from another command is free
        // again. Recording stays on during a conflict because ResolveConflict still needs the id.
        if (row.id != recording && GetCurrentShortcut(row.id) == key.text)
        {
            conflictText = key.text;
            conflictId = row.id;
            return KeyOutcome::Conflict;
        }
    }
    Assign(key.text);
    return KeyOutcome::Changed;
}

std::string ShortcutEditor::GetConflictQuestion() const
{
    const ShortcutRow* other = FindRow(conflictId);
    return "\"" + conflictText + "\" is already used by \"" + (other ? other->displayName : conflictId) +
           "\".\n\nReassign it to this action? The other action will lose its shortcut.";
}

ShortcutEditor::KeyOutcome ShortcutEditor::ResolveConflict(bool reassign)
{
    if (!reassign)
    {
        recording.clear();
        return KeyOutcome::Ended;
    }
    // The empty entry hides the other command's bound accelerator; erasing it would bring that
    // accelerator back.
    pending[conflictId] = {};
    Assign(conflictText);
    return KeyOutcome::Changed;
}

void ShortcutEditor::Reset(const std::string& id)
{
    if (id == recording)
        recording.clear();
    const ShortcutRow* row = FindRow(id);
    pending[id] = row ? row->defaultAccelerator : std::string();
}

void ShortcutEditor::ResetAll()
{
    // Ended first, since the recorded command gets its default as well.
    recording.clear();
    for (const ShortcutRow& row : rows)
        pending[row.id] = row.defaultAccelerator;
}

void ShortcutEditor::Discard()
{
    recording.clear();
    pending.clear();
}

std::map<std::string, std::string> ShortcutEditor::TakePendingChanges()
{
    return std::exchange(pending, {});
}
