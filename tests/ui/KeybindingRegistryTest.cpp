/*
 * Checks the table of commands and their shortcuts: the fixed defaults, the overrides laid over
 * them, and the three uses of a binding as menu label, accelerator entry and key match. An
 * override is kept only while it differs from the default, and an empty one means that the
 * shortcut was removed. Overrides travel through Preferences, which a test saves and reads back to
 * play a restart.
 */
#include <string>

#include <gtest/gtest.h>
#include <wx/accel.h>
#include <wx/event.h>

#include "app/Preferences.h"
#include "support/TempFolder.h"
#include "ui/KeybindingRegistry.h"

namespace
{

// One expected row. A commandId of -1 marks a panel command, which has no menu identifier, and an
// empty accelerator a command without a default shortcut.
struct ExpectedCommand
{
    const char* id;
    int commandId;
    const char* defaultAccelerator;
};

// The ids are the keys of the settings file and the identifiers those of the main window's menus;
// neither may change.
const ExpectedCommand Commands[] = {
    {"file.new", 6001, "Ctrl+N"},
    {"file.new_window", 6002, "Ctrl+Shift+N"},
    {"file.open", 6003, "Ctrl+O"},
    {"file.save", 6004, "Ctrl+S"},
    {"file.save_as", 6005, "Ctrl+Shift+S"},
    {"file.close", 6011, "Ctrl+W"},
    {"edit.undo", 5007, "Ctrl+Z"},
    {"edit.redo", 5008, "Ctrl+Shift+Z"},
    {"edit.cut", 6036, "Ctrl+X"},
    {"edit.copy", 6037, "Ctrl+C"},
    {"edit.paste", 6038, "Ctrl+V"},
    {"edit.paste_replace", 6039, "Ctrl+Shift+V"},
    {"edit.paste_replace_selected", 6040, ""},
    {"edit.paste_as_new", 6041, "Ctrl+Alt+V"},
    {"edit.select_all", 6043, "Ctrl+A"},
    {"edit.batch_edit_all", 6047, "Ctrl+Shift+Enter"},
    {"edit.batch_edit_selective", 6048, "Shift+Enter"},
    {"edit.find", 6049, "Ctrl+F"},
    {"edit.jump_to_gene", 6051, "Ctrl+G"},
    {"tools.gene_library", 6066, "Ctrl+Shift+L"},
    {"help.contents", 5009, "F1"},
    {"panel.rename", -1, "F2"},
    {"panel.delete_gene", -1, "Delete"},
    {"panel.edit_gene_inline", -1, "Enter"},
    {"panel.move_gene_up", -1, "Ctrl+Up"},
    {"panel.move_gene_down", -1, "Ctrl+Down"},
    {"panel.move_gene_up_10", -1, "Ctrl+Shift+Up"},
    {"panel.move_gene_down_10", -1, "Ctrl+Shift+Down"},
};

// Fills in a key event without any window or real key press. Meta defaults to false, as only one
// case needs it.
wxKeyEvent KeyPress(int keyCode, bool control, bool shift, bool alt, bool meta = false)
{
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = keyCode;
    event.SetControlDown(control);
    event.SetShiftDown(shift);
    event.SetAltDown(alt);
    event.SetMetaDown(meta);
    return event;
}

} // namespace

TEST(KeybindingRegistry, lists_the_28_commands_in_their_fixed_order)
{
    const KeybindingRegistry registry;
    const auto& commands = registry.GetCommands();
    // Has to stop the test on a difference, since the loop below indexes both lists with the same
    // i.
    ASSERT_EQ(commands.size(), std::size(Commands));
    for (std::size_t i = 0; i < commands.size(); ++i)
    {
        EXPECT_EQ(commands[i].id, Commands[i].id);
        EXPECT_EQ(commands[i].commandId, Commands[i].commandId) << Commands[i].id;
        EXPECT_EQ(commands[i].defaultAccelerator, Commands[i].defaultAccelerator) << Commands[i].id;
        // With no override set, the accelerator in force is the default.
        EXPECT_EQ(registry.GetAccelerator(Commands[i].id), Commands[i].defaultAccelerator);
    }
    EXPECT_EQ(commands[0].category, "File");
    EXPECT_EQ(commands[0].displayName, "New Genome");
    // Index 22 is panel.delete_gene, counted from 0 in the table above.
    EXPECT_EQ(commands[22].displayName, "Delete Selected Gene(s)");
}

// The label comes back without a tab, as wxWidgets takes the text after a tab in a menu label for
// the shortcut. An unknown id gives an empty accelerator, just like a command that has none.
TEST(KeybindingRegistry, a_command_without_accelerator_has_no_shortcut_anywhere)
{
    const KeybindingRegistry registry;
    wxAcceleratorEntry entry;
    EXPECT_EQ(registry.GetMenuLabel("edit.paste_replace_selected", "Paste and Replace"), "Paste and Replace");
    EXPECT_FALSE(registry.GetAcceleratorEntry("edit.paste_replace_selected", entry));
    EXPECT_EQ(registry.GetMenuLabel("file.new", "&New"), "&New\tCtrl+N");
    EXPECT_EQ(registry.GetAccelerator("no.such.command"), "");
}

TEST(KeybindingRegistry, accelerator_entries_exist_for_menu_commands_only)
{
    const KeybindingRegistry registry;
    wxAcceleratorEntry entry;
    ASSERT_TRUE(registry.GetAcceleratorEntry("file.new_window", entry));
    EXPECT_EQ(entry.GetFlags(), wxACCEL_CTRL | wxACCEL_SHIFT);
    EXPECT_EQ(entry.GetKeyCode(), 'N');
    EXPECT_EQ(entry.GetCommand(), 6002);
    // The panel commands do have default shortcuts, such as F2, yet get no entry; their keys are
    // matched through MatchesKeyEvent instead.
    for (const ExpectedCommand& command : Commands)
    {
        if (std::string(command.id).starts_with("panel."))
        {
            EXPECT_FALSE(registry.GetAcceleratorEntry(command.id, entry)) << command.id;
        }
    }
}

// The comparison is by exact text: "ctrl+n" names the same keys as the default "Ctrl+N" but counts
// as different and is handed back as it was written. Setting the default text again returns the
// command to its default, and an unknown id is ignored.
TEST(KeybindingRegistry, an_override_exists_only_where_it_differs_exactly)
{
    KeybindingRegistry registry;
    registry.SetAccelerator("file.new", "Ctrl+M");
    EXPECT_EQ(registry.GetAccelerator("file.new"), "Ctrl+M");
    registry.SetAccelerator("file.new", "Ctrl+N");
    EXPECT_EQ(registry.GetAccelerator("file.new"), "Ctrl+N");
    registry.SetAccelerator("file.new", "ctrl+n");
    EXPECT_EQ(registry.GetAccelerator("file.new"), "ctrl+n");
    registry.SetAccelerator("no.such.command", "Ctrl+Q");
    EXPECT_EQ(registry.GetAccelerator("no.such.command"), "");
}

// Ctrl, Shift and Alt must match exactly, so Shift+Delete is not Delete and Ctrl+Up does not
// trigger the move by ten. Meta is left out of the comparison: Delete with Meta held still
// matches.
TEST(KeybindingRegistry, key_presses_match_by_key_and_ctrl_shift_alt)
{
    KeybindingRegistry registry;
    EXPECT_TRUE(registry.MatchesKeyEvent("panel.delete_gene", KeyPress(WXK_DELETE, false, false, false)));
    EXPECT_FALSE(registry.MatchesKeyEvent("panel.delete_gene", KeyPress(WXK_DELETE, false, true, false)));
    EXPECT_TRUE(
        registry.MatchesKeyEvent("panel.delete_gene", KeyPress(WXK_DELETE, false, false, false, true)));
    EXPECT_TRUE(registry.MatchesKeyEvent("panel.move_gene_up_10", KeyPress(WXK_UP, true, true, false)));
    EXPECT_FALSE(registry.MatchesKeyEvent("panel.move_gene_up_10", KeyPress(WXK_UP, true, false, false)));
    EXPECT_FALSE(registry.MatchesKeyEvent("panel.move_gene_up", KeyPress(WXK_DOWN, true, false, false)));
    EXPECT_FALSE(registry.MatchesKeyEvent("no.such.command", KeyPress(WXK_DELETE, false, false, false)));
}

TEST(KeybindingRegistry, a_removed_shortcut_is_gone_and_stays_gone_after_a_restart)
{
    TempFolder folder;
    const std::string path = folder.File("preferences.ini");
    {
        // This block is the first run of the program; its registry and preferences are gone before
        // the second run reads the file.
        KeybindingRegistry registry;
        // An empty text is an override of its own, not a return to Ctrl+N. If it were dropped when
        // saving, the default would be back after the restart.
        registry.SetAccelerator("file.new", "");
        wxAcceleratorEntry entry;
        EXPECT_EQ(registry.GetMenuLabel("file.new", "New"), "New");
        EXPECT_FALSE(registry.GetAcceleratorEntry("file.new", entry));
        EXPECT_FALSE(registry.MatchesKeyEvent("file.new", KeyPress('N', true, false, false)));

        Preferences preferences(path);
        preferences.Load();
        // Puts the overrides into the preferences object only; the file is written by the Save
        // that follows.
        registry.SaveToPreferences(preferences);
        preferences.Save();
    }
    Preferences restarted(path);
    restarted.Load();
    KeybindingRegistry registry;
    registry.LoadFromPreferences(restarted);
    // A new registry would answer "Ctrl+N", so the empty text can only have come from the file.
    // Commands that were not stored keep their defaults.
    EXPECT_EQ(registry.GetAccelerator("file.new"), "");
    EXPECT_EQ(registry.GetAccelerator("file.open"), "Ctrl+O");
}

TEST(KeybindingRegistry, stored_bindings_become_overrides_only_when_they_differ)
{
    TempFolder folder;
    Preferences preferences(folder.File("preferences.ini"));
    // One binding equal to its default, one that differs and one for a command the registry does
    // not know.
    preferences.keybindings = {{"file.open", "Ctrl+O"}, {"file.save", "F5"}, {"plugin.command", "Ctrl+K"}};
    KeybindingRegistry registry;
    registry.SetAccelerator("edit.find", "F3");
    registry.LoadFromPreferences(preferences);
    // Loading replaces the overrides rather than adding to them: F3 was set before and is not
    // among the stored bindings, so the default is back.
    EXPECT_EQ(registry.GetAccelerator("edit.find"), "Ctrl+F");
    EXPECT_EQ(registry.GetAccelerator("file.save"), "F5");

    // Back to the default, so the F5 override ends and its stored entry has to go when the
    // bindings are saved.
    registry.SetAccelerator("file.save", "Ctrl+S");
    registry.SaveToPreferences(preferences);
    // The binding equal to the default goes; the one the registry does not know stays.
    EXPECT_EQ(preferences.keybindings, (std::map<std::string, std::string>{{"plugin.command", "Ctrl+K"}}));
}
