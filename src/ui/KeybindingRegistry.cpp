/*
 * Keeps the table of commands and, apart from it, the accelerators the user has changed. Lookups
 * ask the overrides first and fall back on the table's default; menu labels, accelerator entries
 * and key matching all go through GetAccelerator, so they agree with each other. The table is
 * filled once in the constructor, while the overrides are replaced by LoadFromPreferences and
 * altered by SetAccelerator.
 */
#include "ui/KeybindingRegistry.h"

#include <wx/accel.h>
#include <wx/defs.h>
#include <wx/event.h>

#include "ui/AcceleratorText.h"
#include "ui/SettingsView.h"
#include "ui/mainwindow/MenuCommandIds.h"

KeybindingRegistry& KeybindingRegistry::Instance()
{
    static KeybindingRegistry registry;
    return registry;
}

KeybindingRegistry::KeybindingRegistry()
{
    AddDefaultCommands();
}

// The ids are what overrides and stored settings are keyed by, so renaming one detaches the user's
// binding from its command.
void KeybindingRegistry::AddDefaultCommands()
{
    commands = {
        {"file.new", "File", "New Genome", IdFileNew, "Ctrl+N"},
        {"file.new_window", "File", "New Window", IdFileNewWindow, "Ctrl+Shift+N"},
        {"file.open", "File", "Open Genome", IdFileOpen, "Ctrl+O"},
        {"file.save", "File", "Save Genome", IdFileSave, "Ctrl+S"},
        {"file.save_as", "File", "Save Genome As", IdFileSaveAs, "Ctrl+Shift+S"},
        {"file.close", "File", "Close Window", IdFileClose, "Ctrl+W"},
        {"edit.undo", "Edit", "Undo", wxID_UNDO, "Ctrl+Z"},
        {"edit.redo", "Edit", "Redo", wxID_REDO, "Ctrl+Shift+Z"},
        {"edit.cut", "Edit", "Cut Gene", IdEditCut, "Ctrl+X"},
        {"edit.copy", "Edit", "Copy Gene", IdEditCopy, "Ctrl+C"},
        {"edit.paste", "Edit", "Paste", IdEditPaste, "Ctrl+V"},
        {"edit.paste_replace", "Edit", "Paste and Replace Matching Genes", IdEditPasteReplace,
         "Ctrl+Shift+V"},
        {"edit.paste_replace_selected", "Edit", "Paste and Replace Selected Genes",
         IdEditPasteReplaceSelected, ""},
        {"edit.paste_as_new", "Edit", "Paste New Genes at End", IdEditPasteAsNew, "Ctrl+Alt+V"},
        {"edit.select_all", "Edit", "Select All", IdEditSelectAll, "Ctrl+A"},
        {"edit.batch_edit_all", "Edit", "Batch Edit All Fields", IdEditBatchEditAll, "Ctrl+Shift+Enter"},
        {"edit.batch_edit_selective", "Edit", "Batch Edit Selected Fields", IdEditBatchEditSelective,
         "Shift+Enter"},
        {"edit.find", "Edit", "Find", IdEditFind, "Ctrl+F"},
        {"edit.jump_to_gene", "Edit", "Jump to Gene", IdEditJumpToGene, "Ctrl+G"},
        {"tools.gene_library", "Tools", "Gene Library", IdToolsGeneLibrary, "Ctrl+Shift+L"},
        {"help.contents", "Help", "Help Contents", wxID_HELP, "F1"},
        {"panel.rename", "Panel", "Rename Selected Item", -1, "F2"},
        {"panel.delete_gene", "Panel", "Delete Selected Gene(s)", -1, "Delete"},
        {"panel.edit_gene_inline", "Panel", "Open Gene Editor", -1, "Enter"},
        {"panel.move_gene_up", "Panel", "Move Gene Up", -1, "Ctrl+Up"},
        {"panel.move_gene_down", "Panel", "Move Gene Down", -1, "Ctrl+Down"},
        {"panel.move_gene_up_10", "Panel", "Move Gene Up by 10", -1, "Ctrl+Shift+Up"},
        {"panel.move_gene_down_10", "Panel", "Move Gene Down by 10", -1, "Ctrl+Shift+Down"},
    };
}

// The pointer leads into the commands vector and holds as long as that vector is not changed.
const KeybindingCommand* KeybindingRegistry::FindCommand(const std::string& id) const
{
    for (const KeybindingCommand& command : commands)
    {
        if (command.id == id)
            return &command;
    }
    return nullptr;
}

std::string KeybindingRegistry::GetAccelerator(const std::string& id) const
{
    // An override with empty text still counts as found, so a removed shortcut does not fall back
    // to its default.
    if (const auto it = overrides.find(id); it != overrides.end())
        return it->second;
    const KeybindingCommand* command = FindCommand(id);
    return command ? command->defaultAccelerator : std::string();
}

void KeybindingRegistry::SetAccelerator(const std::string& id, const std::string& accelerator)
{
    const KeybindingCommand* command = FindCommand(id);
    if (!command)
        return;
    // Setting the default again drops the override: "Ctrl+N" for file.new leaves no entry, while
    // "" for it is kept as a removal.
    if (accelerator == command->defaultAccelerator)
        overrides.erase(id);
    else
        overrides[id] = accelerator;
}

std::string KeybindingRegistry::GetMenuLabel(const std::string& id, const std::string& label) const
{
    const std::string accelerator = GetAccelerator(id);
    // wxWidgets takes the text after the tab in a menu label as the accelerator, so "Undo" becomes
    // "Undo\tCtrl+Z".
    return accelerator.empty() ? label : label + "\t" + accelerator;
}

bool KeybindingRegistry::GetAcceleratorEntry(const std::string& id, wxAcceleratorEntry& entry) const
{
    const KeybindingCommand* command = FindCommand(id);
    // A command without a menu id has nothing an accelerator table could send; such commands can
    // still be tested with MatchesKeyEvent.
    if (!command || command->commandId == -1)
        return false;
    int flags = 0;
    int keyCode = 0;
    if (!ParseAccelerator(GetAccelerator(id), flags, keyCode))
        return false;
    entry.Set(flags, keyCode, command->commandId);
    return true;
}

bool KeybindingRegistry::MatchesKeyEvent(const std::string& id, const wxKeyEvent& event) const
{
    int flags = 0;
    int keyCode = 0;
    if (!ParseAccelerator(GetAccelerator(id), flags, keyCode) || event.GetKeyCode() != keyCode)
        return false;
    // Modifiers must match exactly, not merely be included. With Ctrl+Shift held, Z matches
    // edit.redo but not edit.undo, whose flags lack Shift.
    return event.ControlDown() == ((flags & wxACCEL_CTRL) != 0) &&
           event.ShiftDown() == ((flags & wxACCEL_SHIFT) != 0) &&
           event.AltDown() == ((flags & wxACCEL_ALT) != 0);
}

void KeybindingRegistry::LoadFromPreferences(const SettingsView& preferences)
{
    // Starting from nothing keeps overrides of an earlier load from surviving when the new
    // settings no longer hold them.
    overrides.clear();
    for (const KeybindingCommand& command : commands)
    {
        std::string stored;
        // An empty stored text differs from a default such as "Ctrl+N" and so becomes an override.
        // Stored ids that are not in the table are passed over.
        if (preferences.GetKeybinding(command.id, stored) && stored != command.defaultAccelerator)
            overrides[command.id] = stored;
    }
}

void KeybindingRegistry::SaveToPreferences(SettingsView& preferences) const
{
    for (const KeybindingCommand& command : commands)
    {
        const auto it = overrides.find(command.id);
        if (it != overrides.end() && it->second != command.defaultAccelerator)
            preferences.keybindings[command.id] = it->second;
        else
            preferences.keybindings.erase(command.id);
    }
}
