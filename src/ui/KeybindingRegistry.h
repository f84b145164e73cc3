#pragma once

#include <map>
#include <string>
#include <vector>

#include "view/MenuLabels.h"

class SettingsView;
class wxAcceleratorEntry;
class wxKeyEvent;

// One command that can have a keyboard shortcut.
struct KeybindingCommand
{
    std::string id; // the key of its binding in the settings file
    std::string category;
    std::string displayName;
    int commandId;                  // the main window's menu command; -1 for commands of the gene editor page
    std::string defaultAccelerator; // may be empty
};

// The commands with shortcuts and the user's overrides of their built-in accelerators. An
// override exists only where it differs from the default; an empty one removes the shortcut.
// GUI thread only.
class KeybindingRegistry : public MenuLabels
{
public:
    static KeybindingRegistry& Instance();

    KeybindingRegistry();

    // In the fixed order in which menus and the preferences dialog list them.
    const std::vector<KeybindingCommand>& GetCommands() const { return commands; }

    std::string GetAccelerator(const std::string& id) const;
    void SetAccelerator(const std::string& id, const std::string& accelerator);
    std::string GetMenuLabel(const std::string& id, const std::string& label) const override;
    bool GetAcceleratorEntry(const std::string& id, wxAcceleratorEntry& entry) const;
    bool MatchesKeyEvent(const std::string& id, const wxKeyEvent& event) const;

    void LoadFromPreferences(const SettingsView& preferences);
    // A removed shortcut is stored as an empty binding, so that it stays removed after a restart.
    void SaveToPreferences(SettingsView& preferences) const;

private:
    void AddDefaultCommands();
    const KeybindingCommand* FindCommand(const std::string& id) const;

    std::vector<KeybindingCommand> commands;
    std::map<std::string, std::string> overrides;
};
