/*
 * Drives PreferencesDialog and the header dialog it opens by sending events to their controls or
 * calling their handlers directly, then checks the controls, the settings object, the file on disk
 * and the process-wide key bindings. A ScriptedPrompt answers the questions the dialogs ask and
 * records them, so a test queues each answer before the step that asks and looks at the record
 * afterwards. Edits stay pending in the dialog until Apply or OK, and many checks look at both
 * sides of that point. The fixture gives each test its own folder, settings, prompt and parent
 * frame, while the key bindings and the appearance switch outlive a test and are put back.
 */
#include "ui/dialogs/PreferencesDialog.h"

#include <array>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/fileconf.h>
#include <wx/frame.h>
#include <wx/radiobut.h>
#include <wx/stdpaths.h>
#include <wx/textctrl.h>
#include <wx/wfstream.h>

#include "app/Preferences.h"
#include "support/ScriptedPrompt.h"
#include "support/TempFolder.h"
#include "support/WindowTesting.h"
#include "ui/Appearance.h"
#include "ui/KeybindingRegistry.h"
#include "ui/SettingsView.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/dialogs/EditDefaultHeaderDialog.h"

namespace
{
// Sends the button its own wxEVT_BUTTON and returns once the handlers have run, so a test can
// check the outcome on the next line. The button must not be null, and since the event is sent
// directly, its enabled state plays no part.
void Click(wxButton* button)
{
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
}

// SetValue changes the tick without sending an event, so the dialog would not notice it. The event
// is therefore built by hand, with the int that wxCommandEvent::IsChecked reads.
void Toggle(wxCheckBox* box, bool ticked)
{
    box->SetValue(ticked);
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetEventObject(box);
    event.SetInt(ticked ? 1 : 0);
    box->ProcessWindowEvent(event);
}

// Builds the key event that the tests pass straight to OnCharHook. The key code is a public field
// of wxKeyEvent without a setter, while the modifiers have setters.
wxKeyEvent Key(int code, bool ctrl = false, bool shift = false)
{
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = code;
    key.SetControlDown(ctrl);
    key.SetShiftDown(shift);
    return key;
}

// A parent that counts the applied notices of the dialog.
class NoticeCounter final : public wxFrame
{
public:
    NoticeCounter() : wxFrame(nullptr, wxID_ANY, "parent")
    {
        // The binding sees only menu events with the id wxID_APPLY that reach this frame, so
        // `notices` leaves out other commands.
        Bind(
            wxEVT_MENU, [this](wxCommandEvent&) { ++notices; }, wxID_APPLY);
    }
    int notices = 0;
};

// Settings whose auto-discovery finds the folders the test gives, none included, and that hold
// the given settings otherwise; nothing is written anywhere.
class DiscoveredFolders final : public SettingsView
{
public:
    // The base is copied from the given settings, so what a dialog stores here does not reach the
    // fixture's own `settings`. The array holds the found folder of game 1, 2 and 3 in that order,
    // an empty string meaning none.
    DiscoveredFolders(const SettingsView& settings, std::array<std::string, 3> discovered)
        : SettingsView(settings), discovered(std::move(discovered))
    {
    }

    void Load() override {}
    bool Save(std::string*) override { return true; }
    void ResetToDefaults() override {}
    wxColour GetGeneColor(const std::string&) const override { return wxColour(); }
    void SetGeneColorDefaults() override {}
    void AddRecentFile(const std::string&) override {}
    // A custom folder wins over a found one. With geneticsFolderC2 empty and nothing found for
    // game 2 the result is empty too, which the folder row shows as "(not configured)".
    std::string GetGeneticsFolder(int game) const override
    {
        const std::string& custom = game == 1   ? geneticsFolderC1
                                    : game == 2 ? geneticsFolderC2
                                                : geneticsFolderC3;
        return custom.empty() ? GetDiscoveredGeneticsFolder(game) : custom;
    }
    std::string GetFirstAvailableGeneticsFolder() const override { return GetGeneticsFolder(3); }
    std::string GetDiscoveredGeneticsFolder(int game) const override
    {
        // Games count from 1 and the array from 0, so game 3 reads element 2. Only 1 to 3 are
        // valid, as the index is not checked.
        return discovered[static_cast<std::size_t>(game - 1)];
    }
    bool GetKeybinding(const std::string&, std::string&) const override { return false; }
    bool ReadCompareColumnSetting(const std::string&, const std::string&, bool shown) const override
    {
        return shown;
    }
    void WriteCompareColumnSetting(const std::string&, const std::string&, bool) override {}
    std::optional<GeneLibraryWindowSettings> ReadLibraryWindowSettings() const override
    {
        return std::nullopt;
    }
    void WriteLibraryWindowSettings(const GeneLibraryWindowSettings&) override {}
    // The readers hand back the caller's fallback, so no stored value can influence a dialog
    // opened on these settings.
    bool ReadBool(const std::string&, bool fallback) const override { return fallback; }
    std::int64_t ReadInt(const std::string&, std::int64_t fallback) const override { return fallback; }
    std::string ReadString(const std::string&, const std::string& fallback) const override
    {
        return fallback;
    }

private:
    std::array<std::string, 3> discovered;
};

// Holds what a dialog test needs. The dialogs themselves are locals of the tests, so they are gone
// before the destructor runs and gives up their parent frame.
class PreferencesDialogTest : public testing::Test
{
protected:
    PreferencesDialogTest() { parent = new NoticeCounter(); }
    ~PreferencesDialogTest() override
    {
        // The key bindings are the process's: back to their defaults for the next test.
        Preferences fresh(folder.File("fresh.ini"));
        KeybindingRegistry::Instance().LoadFromPreferences(fresh);
        // A wxFrame is given up through Destroy, which lets wxWidgets delete it when no events are
        // pending for it; that is why `parent` is a plain pointer and not a member object.
        parent->Destroy();
    }

    // Reads the file that `path` names at the time of the call, so it shows what has reached the
    // disk and not what is in memory. A file that cannot be opened gives an empty string, in which
    // a search finds nothing.
    std::string FileText() const
    {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    TempFolder folder;
    // The order of these members matters: `path` is made from `folder`, and `settings` from
    // `path`.
    std::string path = folder.File("preferences.ini");
    Preferences settings{path};
    ScriptedPrompt prompt;
    NoticeCounter* parent;
};
} // namespace

TEST_F(PreferencesDialogTest, CancelOkAndApplyKeepTheirLifeCycle)
{
    // These values are set in memory without a Save. The file check below shows that opening the
    // dialog writes them, and the end of the second block that a discarding Cancel does not lose
    // them.
    settings.recentFiles = {"a.gen"};
    settings.lastOpenFolder = "/open";
    settings.autoScripts = {{"one", "outv 1", "1"}};
    {
        PreferencesDialog dialog(parent, &settings);
        EXPECT_FALSE(dialog.GetApplyButton()->IsEnabled());
        EXPECT_NE(FileText().find("RecentFile1=a.gen"), std::string::npos) << "opening writes the file";
        wxCommandEvent event;
        dialog.OnCancel(event);
        EXPECT_TRUE(prompt.messages.empty());
        EXPECT_EQ(parent->notices, 0);
    }
    {
        PreferencesDialog dialog(parent, &settings);
        Toggle(dialog.GetAlternatingRowsBox(), false);
        EXPECT_TRUE(dialog.GetApplyButton()->IsEnabled());
        // The question comes up inside OnCancel, so its answer has to be queued first. No keeps
        // the edit: the dialog stays modified and Apply stays enabled.
        prompt.Answer(PromptAnswer::No);
        wxCommandEvent event;
        dialog.OnCancel(event);
        ASSERT_EQ(prompt.messages.size(), 1u);
        EXPECT_EQ(prompt.messages[0].caption, "Unsaved Changes");
        EXPECT_TRUE(prompt.messages[0].noIsDefault) << "Yes discards the changes";
        EXPECT_TRUE(dialog.IsModified());
        EXPECT_TRUE(dialog.GetApplyButton()->IsEnabled());

        // Reset to Defaults, then a discarding Cancel: as at the last save, memory-only values kept.
        settings.displayBytesInsteadOfFloats = true;
        // Saving makes true the last saved value. The reset then puts false in memory, and the
        // discarding Cancel has to bring true back.
        settings.Save();
        prompt.Answer(PromptAnswer::Yes);
        dialog.OnResetToDefaults(event);
        EXPECT_FALSE(settings.displayBytesInsteadOfFloats);
        prompt.Answer(PromptAnswer::Yes);
        dialog.OnCancel(event);
        EXPECT_TRUE(settings.displayBytesInsteadOfFloats);
        EXPECT_EQ(settings.recentFiles, std::vector<std::string>{"a.gen"});
        EXPECT_EQ(settings.lastOpenFolder, "/open");
        ASSERT_EQ(settings.autoScripts.size(), 1u);
        EXPECT_EQ(settings.autoScripts[0].lastResult, "1");
        // The count was 0 after the first dialog, so this whole block, with its refused Cancel,
        // its reset and its discarding Cancel, accounts for exactly one notice.
        EXPECT_EQ(parent->notices, 1);
    }
    {
        PreferencesDialog dialog(parent, &settings);
        Toggle(dialog.GetAlternatingRowsBox(), false);
        wxCommandEvent event;
        dialog.OnOK(event);
        EXPECT_EQ(parent->notices, 2) << "OK sends one notice";
        EXPECT_FALSE(settings.alternatingRowBackgrounds);
        EXPECT_NE(FileText().find("AlternatingRowBackgrounds=0"), std::string::npos);
    }
}

TEST_F(PreferencesDialogTest, TickedTypesGetTheirOwnHeaders)
{
    // The general default is set to 9 before the dialog opens, so a type ticked later can be seen
    // to start from it: 9 turns up both in the file under Genus and in the Lobe dialog.
    settings.defaultGeneHeader.mutabilityWeighting = 9;
    PreferencesDialog dialog(parent, &settings);
    Toggle(dialog.GetTypeHeaderBox("Lobe"), true);
    Toggle(dialog.GetTypeHeaderBox("Genus"), true);
    EXPECT_TRUE(dialog.IsModified());
    wxCommandEvent event;
    dialog.OnOK(event);
    const std::string text = FileText();
    // Lobe was ticked first, yet the stored list is expected as Genus;Lobe, so its order does not
    // follow the order of ticking.
    EXPECT_NE(text.find("CustomTypes=Genus;Lobe"), std::string::npos);
    // A new wxFileConfig parses the file from disk, independent of the settings object. The
    // fallback -1 in the Read below cannot be mistaken for the stored 9.
    wxFileConfig stored(wxEmptyString, wxEmptyString, wxString::FromUTF8(path));
    for (const char* key : {"UseCustom", "SwitchOn", "Duplicable", "Mutable", "Removable",
                            "MutabilityWeighting", "Sex", "Ignore", "Variant"})
        EXPECT_TRUE(stored.HasEntry(wxString("GeneHeaders/Types/Genus/") + key)) << key;
    EXPECT_EQ(stored.Read("GeneHeaders/Types/Genus/MutabilityWeighting", -1L), 9);

    // Configure starts from the type's entry and keeps its tick.
    prompt.AnswerDialog(
        [](wxDialog& edit)
        {
            EXPECT_EQ(edit.GetTitle(), "Edit Default Headers - Brain Lobe");
            auto& header = dynamic_cast<EditDefaultHeaderDialog&>(edit);
            EXPECT_EQ(header.GetDegreeText()->GetValue(), "9");
            header.GetDegreeText()->ChangeValue("40");
            // Returning wxID_OK only says how the dialog ended. Accept is what checks the typed
            // text and takes it into the header, so it has to run before the return.
            EXPECT_TRUE(header.Accept());
            return wxID_OK;
        });
    // The first argument is the key into geneHeadersByType, the second the label that appears in
    // the dialog's title.
    dialog.ConfigureHeader("Lobe", "Brain Lobe");
    EXPECT_EQ(settings.geneHeadersByType["Lobe"].mutabilityWeighting, 40);
    EXPECT_TRUE(settings.geneHeadersByType["Lobe"].useCustom);
}

TEST_F(PreferencesDialogTest, ColoursLoadResetAndFollowTheSwitch)
{
    const std::string colourPath = folder.File("colours.ini");
    {
        wxFileConfig file(wxEmptyString, wxEmptyString, wxString::FromUTF8(colourPath));
        // A value that is no colour must not reach the picker: Pose is expected at its default
        // (200, 165, 220), while the valid #010203 for Genus loads as (1, 2, 3).
        file.Write("UI/GeneColors/Pose", "nonsense");
        file.Write("UI/GeneColors/Genus", "#010203");
        file.Write("UI/GeneColoringEnabled", 0L);
        file.Flush();
    }
    Preferences coloured(colourPath);
    coloured.Load();
    // Points the fixture's path at this test's file, so the check after OK reads the file that
    // `coloured` saves to.
    path = colourPath;
    PreferencesDialog dialog(parent, &coloured);
    EXPECT_EQ(dialog.GetColourPicker("Pose")->GetColour(), wxColour(200, 165, 220));
    EXPECT_EQ(dialog.GetColourPicker("Genus")->GetColour(), wxColour(1, 2, 3));
    // The two features exclude each other: with gene colouring off the pickers are disabled and
    // the alternating rows box is enabled, and ticking the colouring box swaps that.
    EXPECT_FALSE(dialog.GetColourPicker("Pose")->IsEnabled());
    EXPECT_TRUE(dialog.GetAlternatingRowsBox()->IsEnabled());
    Toggle(dialog.GetGeneColoringBox(), true);
    EXPECT_TRUE(dialog.GetColourPicker("Pose")->IsEnabled());
    EXPECT_FALSE(dialog.GetAlternatingRowsBox()->IsEnabled());

    wxCommandEvent event;
    dialog.OnResetGeneColors(event);
    EXPECT_EQ(dialog.GetColourPicker("Genus")->GetColour(), wxColour(250, 235, 180));
    dialog.OnOK(event);
    wxFileConfig stored(wxEmptyString, wxEmptyString, wxString::FromUTF8(path));
    // The comparison ignores case, so the hex digits may be written in either. #46B4C8 is the
    // colour (70, 180, 200).
    EXPECT_TRUE(stored.Read("UI/GeneColors/Brain Lobe", "").IsSameAs("#46B4C8", false));
    EXPECT_EQ(stored.Read("UI/GeneColoringEnabled", -1L), 1);
}

TEST_F(PreferencesDialogTest, ShortcutsRecordFromKeysAndAskOnConflicts)
{
    PreferencesDialog dialog(parent, &settings);
    wxButton* open = dialog.GetShortcutButton("file.open");
    Click(open);
    EXPECT_EQ(open->GetLabel(), "Press a key combo...");
    // A modifier on its own does not complete a shortcut, so the button keeps waiting for the rest
    // of the combination.
    wxKeyEvent ctrl = Key(WXK_CONTROL, true);
    dialog.OnCharHook(ctrl);
    EXPECT_EQ(open->GetLabel(), "Press a key combo...");
    wxKeyEvent chord = Key('K', true, true);
    dialog.OnCharHook(chord);
    EXPECT_EQ(open->GetLabel(), "Ctrl+Shift+K");
    EXPECT_TRUE(dialog.IsModified());

    Click(open);
    wxKeyEvent taken = Key('N', true);
    // Ctrl+N belongs to file.new, so recording it asks first. Yes moves it: file.open shows Ctrl+N
    // and file.new is left with "(none)".
    prompt.Answer(PromptAnswer::Yes);
    dialog.OnCharHook(taken);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "Shortcut Conflict");
    EXPECT_EQ(prompt.messages[0].text, "\"Ctrl+N\" is already used by \"New Genome\".\n\nReassign it to this "
                                       "action? The other action will lose its shortcut.");
    EXPECT_EQ(open->GetLabel(), "Ctrl+N");
    EXPECT_EQ(dialog.GetShortcutButton("file.new")->GetLabel(), "(none)");
    // Recording changes only the button labels. The registry, shared by the whole process, still
    // has the old shortcut until OnApply below.
    EXPECT_EQ(KeybindingRegistry::Instance().GetAccelerator("file.open"), "Ctrl+O") << "nothing before Apply";

    Click(dialog.GetShortcutButton("file.save"));
    // A function key is accepted without a modifier.
    wxKeyEvent f5 = Key(WXK_F5);
    dialog.OnCharHook(f5);
    EXPECT_EQ(dialog.GetShortcutButton("file.save")->GetLabel(), "F5");
    Click(dialog.GetShortcutButton("file.close"));
    // Escape ends the recording instead of being recorded, so file.close keeps Ctrl+W.
    wxKeyEvent escape = Key(WXK_ESCAPE);
    dialog.OnCharHook(escape);
    EXPECT_EQ(dialog.GetShortcutButton("file.close")->GetLabel(), "Ctrl+W");

    wxCommandEvent event;
    dialog.OnApply(event);
    EXPECT_EQ(KeybindingRegistry::Instance().GetAccelerator("file.open"), "Ctrl+N");
    EXPECT_EQ(KeybindingRegistry::Instance().GetAccelerator("file.save"), "F5");
    EXPECT_NE(FileText().find("file.open=Ctrl+N"), std::string::npos);
}

TEST_F(PreferencesDialogTest, DropdownStyleKeepsWhatItCannotShowUntilOk)
{
    struct Case
    {
        int stored;
        int selection;
        int afterOk;
    };
    // The stored 2 is the entry at index 1 and survives OK. The values 7 and 0 match no entry, so
    // nothing is selected, and OK then stores 0 for both; 7 is thus replaced only at OK, not by
    // opening the dialog.
    for (const Case c : {Case{2, 1, 2}, Case{7, wxNOT_FOUND, 0}, Case{0, wxNOT_FOUND, 0}})
    {
        settings.comboBoxImplementation = c.stored;
        PreferencesDialog dialog(parent, &settings);
        EXPECT_EQ(dialog.GetDropdownStyleChoice()->GetSelection(), c.selection) << c.stored;
        wxCommandEvent event;
        dialog.OnOK(event);
        EXPECT_EQ(settings.comboBoxImplementation, c.afterOk) << c.stored;
    }
}

TEST_F(PreferencesDialogTest, SidebarModeShowsAnyNonZeroAsHiddenAndStoresIt)
{
    struct Case
    {
        int stored;
        bool hidden;
        int afterOk;
    };
    // A stored 2 selects Hidden just as 1 does, but the radio button cannot tell them apart, so OK
    // writes 1.
    for (const Case c : {Case{0, false, 0}, Case{1, true, 1}, Case{2, true, 1}})
    {
        settings.sidebarStartupMode = c.stored;
        PreferencesDialog dialog(parent, &settings);
        auto* hidden = dynamic_cast<wxRadioButton*>(wxWindow::FindWindowByLabel("Hidden", &dialog));
        auto* expanded = dynamic_cast<wxRadioButton*>(wxWindow::FindWindowByLabel("Expanded", &dialog));
        ASSERT_TRUE(hidden && expanded);
        EXPECT_EQ(hidden->GetValue(), c.hidden) << c.stored;
        EXPECT_EQ(expanded->GetValue(), !c.hidden) << c.stored;
        wxCommandEvent event;
        dialog.OnOK(event);
        EXPECT_EQ(settings.sidebarStartupMode, c.afterOk) << c.stored;
        wxFileConfig file(wxEmptyString, wxEmptyString, wxString::FromUTF8(path));
        // With -1 as the fallback, a missing key fails the check even in the case that expects 0.
        EXPECT_EQ(file.Read("UI/SidebarStartupMode", -1L), c.afterOk) << c.stored;
    }
}

TEST_F(PreferencesDialogTest, BehaviourListsStartAtTheirDefaults)
{
    // Each behaviour drop-down by its tooltip, with its default entry.
    const std::pair<const char*, const char*> defaults[] = {
        {"Choose the default action when pasting genes that already exist", "Prompt for action"},
        {"Choose where to paste genes when they don't already exist in the genome", "Prompt for location"},
        {"Choose where new genes are inserted in the genome", "Prompt for location"},
        {"Choose what happens when opening a gene from Gene Compare", "Show in Gene Editor and Edit Gene"},
    };
    // Finds a list by its tooltip and returns the text of its selected entry. An empty selection
    // and a missing list come back as distinct texts, so a failure says which it was.
    const auto shown = [&](PreferencesDialog& dialog, const char* tip)
    {
        for (wxWindow* child : Descendants(&dialog))
            if (child->GetToolTipText() == tip)
            {
                auto* control = dynamic_cast<wxControl*>(child);
                const int selection = ChoiceControlUtils::GetSelection(control);
                return selection < 0 ? wxString("(none)") : ChoiceControlUtils::GetString(control, selection);
            }
        return wxString("(no such list)");
    };
    {
        Preferences fresh(folder.File("absent.ini"));
        PreferencesDialog dialog(parent, &fresh);
        for (const auto& [tip, entry] : defaults)
            EXPECT_EQ(shown(dialog, tip), entry) << "a new settings file: " << tip;
    }
    // Set before the dialog opens, so the lists start from these values and the checks below
    // depend on the reset having refreshed the controls, not only the settings.
    settings.pasteDuplicateAction = 2;
    settings.pasteNonDuplicateAction = 1;
    settings.newGeneInsertionMode = 2;
    settings.geneCompareOpenMode = 0;
    PreferencesDialog dialog(parent, &settings);
    // Reset to Defaults asks for confirmation, so the Yes has to be waiting.
    prompt.Answer(PromptAnswer::Yes);
    wxCommandEvent event;
    dialog.OnResetToDefaults(event);
    for (const auto& [tip, entry] : defaults)
        EXPECT_EQ(shown(dialog, tip), entry) << "after Reset to Defaults: " << tip;
}

TEST_F(PreferencesDialogTest, PathsListTheSevenFoldersAndOpenThemWhole)
{
    // The spaces and quotes in the name show whether the path reaches the folder opener in one
    // piece, without being split or quoted again.
    settings.geneticsFolderC2 = "/games/my \"C2\" folder";
    PreferencesDialog dialog(parent, &settings);
    const auto& rows = dialog.GetPathRows();
    // An ASSERT, because the checks below index `labels` and `rows` and would run past the end
    // with another number of rows.
    ASSERT_EQ(rows.size(), 7u);
    const char* labels[] = {"Configuration Directory", "User Data Directory",   "Auto-Recovery Directory",
                            "Crash Reports Directory", "C1 Genetics Directory", "C2 Genetics Directory",
                            "C3/DS Genetics Directory"};
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].first, labels[i]);
    EXPECT_EQ(rows[5].second, "/games/my \"C2\" folder");
    int opened = 0;
    // Walks the page depth first and clicks only the sixth button labelled "Open", the one for
    // rows[5]. The counter moves only for such buttons, because && stops at the first false
    // condition, and later ones take it past 6. The std::function lets the lambda call itself by
    // name.
    std::function<void(wxWindow*)> clickOpen = [&](wxWindow* parentWindow)
    {
        for (wxWindow* child : parentWindow->GetChildren())
        {
            if (auto* button = dynamic_cast<wxButton*>(child);
                button && button->GetLabel() == "Open" && ++opened == 6)
                Click(button);
            clickOpen(child);
        }
    };
    // Pages count from 0, so this is the seventh.
    clickOpen(dialog.GetNotebook()->GetPage(6));
    EXPECT_EQ(prompt.openedFolders, std::vector<wxString>{"/games/my \"C2\" folder"});
}

// The folder rows of the General tab: what a row shows, where "Change..." starts and what the two
// buttons leave pending until OK.
TEST_F(PreferencesDialogTest, GeneticsFolderButtonsShowChooseAndClearTheRowsFolder)
{
    const std::string custom = folder.File("my genetics");
    std::filesystem::create_directory(custom);
    // One row of each kind: game 1 gets a custom folder on top of a found one, game 2 has neither,
    // and game 3 has only a found one.
    DiscoveredFolders discovery(settings,
                                {"/found/Creatures 1/Genetics", "", "/found/Docking Station/Genetics"});
    discovery.geneticsFolderC1 = custom;
    // The "Change..." buttons have the ids 1000 to 1002 and the "Use Default" buttons 1003 to
    // 1005, in game order, so 1004 is "Use Default" for game 2. The label with the folder is the
    // sibling just before "Change...", so a new control between the two would break this lookup.
    const auto shown = [](PreferencesDialog& dialog, int game)
    { return dialog.FindWindow(1000 + game - 1)->GetPrevSibling()->GetLabel(); };
    const auto press = [](PreferencesDialog& dialog, int id)
    { Click(dynamic_cast<wxButton*>(dialog.FindWindow(id))); };
    const wxString documents = wxStandardPaths::Get().GetDocumentsDir();
    {
        // Nothing configured, nothing found; cancelling the chooser changes nothing.
        PreferencesDialog dialog(parent, &discovery);
        EXPECT_EQ(shown(dialog, 1), custom);
        EXPECT_EQ(shown(dialog, 2), "(not configured)");
        EXPECT_EQ(shown(dialog, 3), "/found/Docking Station/Genetics");
        // An empty path stands for a cancelled chooser.
        prompt.AnswerFolder("");
        press(dialog, 1001);
        ASSERT_EQ(prompt.folderChoices.size(), 1u);
        EXPECT_EQ(prompt.folderChoices[0].message, "Choose Creatures 2 genetics directory");
        // With no folder to start from, the chooser opens in the user's documents folder.
        EXPECT_EQ(prompt.folderChoices[0].folder, documents);
        EXPECT_EQ(shown(dialog, 2), "(not configured)");
        EXPECT_FALSE(dialog.IsModified());
        EXPECT_FALSE(dialog.GetApplyButton()->IsEnabled());
    }
    {
        // "Use Default" on a row without a custom folder still counts as a change.
        PreferencesDialog dialog(parent, &discovery);
        press(dialog, 1004);
        EXPECT_EQ(shown(dialog, 2), "(not configured)");
        EXPECT_TRUE(dialog.IsModified());
        EXPECT_TRUE(dialog.GetApplyButton()->IsEnabled());
    }
    {
        // After "Use Default" the row shows the found folder, but "Change..." starts in the custom
        // folder the settings still hold; the chosen path is shown and stored as it came.
        PreferencesDialog dialog(parent, &discovery);
        press(dialog, 1003);
        EXPECT_EQ(shown(dialog, 1), "/found/Creatures 1/Genetics");
        // "Use Default" changes only the row; the settings keep the custom folder until OK, which
        // is why the chooser below still starts there.
        EXPECT_EQ(discovery.geneticsFolderC1, custom);
        const wxString chosen = "/elsewhere/not made yet/";
        prompt.AnswerFolder(chosen);
        press(dialog, 1000);
        // The prompt lives for the whole test, so its record still holds the choice from the first
        // dialog, and this one is at index 1.
        ASSERT_EQ(prompt.folderChoices.size(), 2u);
        EXPECT_EQ(prompt.folderChoices[1].message, "Choose Creatures 1 genetics directory");
        EXPECT_EQ(prompt.folderChoices[1].folder, custom);
        EXPECT_EQ(shown(dialog, 1), chosen);
        press(dialog, 1005);
        wxCommandEvent event;
        dialog.OnOK(event);
        // The path keeps its trailing slash and is stored although no such folder exists.
        EXPECT_EQ(discovery.geneticsFolderC1, chosen);
        EXPECT_EQ(discovery.geneticsFolderC2, "");
        EXPECT_EQ(discovery.geneticsFolderC3, "");
    }
    EXPECT_TRUE(prompt.AllAnswersUsed());
}

TEST_F(PreferencesDialogTest, ThemeAsksTheAppearanceSwitchOnlyWhenChanged)
{
    std::vector<Appearance> asked;
    AppearanceOutcome answer = AppearanceOutcome::Done;
    // The call returns the switch that was in place before, kept so that the end of the test can
    // put it back. The new one notes each request and returns whatever `answer` holds at that
    // moment.
    AppearanceSwitch toolkit = SetAppearanceSwitch(
        [&](Appearance appearance)
        {
            asked.push_back(appearance);
            return answer;
        });
    struct Case
    {
        AppearanceOutcome outcome;
        const char* caption;
        // A null text means that only the caption is checked.
        const char* text;
    };
    const Case cases[] = {
        {AppearanceOutcome::Failed, "Theme Not Changed", nullptr},
        {AppearanceOutcome::CannotChangeNow, "Theme Changed",
         "Restart Brannock for the new theme to take effect."},
    };
    for (const Case& c : cases)
    {
        // The previous round's OK may have stored another theme, so each round starts again from 0
        // with empty records.
        settings.theme = 0;
        answer = c.outcome;
        asked.clear();
        prompt.messages.clear();
        {
            PreferencesDialog dialog(parent, &settings);
            wxCommandEvent event;
            dialog.OnApply(event);
            EXPECT_TRUE(asked.empty()) << "no change, no call";
            // Entry 2 is expected to ask for Appearance::Dark, once, and each of the two outcomes
            // brings up one message, answered by the Ok queued below.
            ChoiceControlUtils::SetSelection(dialog.GetThemeChoice(), 2);
            prompt.Answer(PromptAnswer::Ok);
            dialog.OnOK(event);
        }
        EXPECT_EQ(asked, std::vector<Appearance>{Appearance::Dark}) << c.caption;
        ASSERT_EQ(prompt.messages.size(), 1u) << c.caption;
        EXPECT_EQ(prompt.messages[0].caption, c.caption);
        if (c.text)
        {
            EXPECT_EQ(prompt.messages[0].text, c.text);
        }
    }
    SetAppearanceSwitch(std::move(toolkit));
}

TEST(EditDefaultHeaderDialog, RefusesNumbersOutOfRangeAndKeepsUseCustom)
{
    ScriptedPrompt prompt;
    GeneHeaderDefaults start;
    start.useCustom = true;
    // No sex button stands for 3, so the dialog is expected to select button 0, and the accepted
    // header at the end carries 0 instead of 3.
    start.sex = 3;
    EditDefaultHeaderDialog dialog(nullptr, "Default", start);
    EXPECT_EQ(dialog.GetTitle(), "Edit Default Headers - Default");
    EXPECT_EQ(ChoiceControlUtils::GetString(dialog.GetStageChoice(), 2), "Adolescent");
    EXPECT_TRUE(dialog.GetSexButton(0)->GetValue());
    struct Case
    {
        const char* degree;
        const char* variant;
        const char* message; // empty: accepted
    };
    // The degree is checked before the variant: with both wrong, as in the empty degree with
    // variant 9, the degree is reported. The pair 255 and 9 passes the degree at its upper limit
    // and fails on the variant, and 255 and 8 are both just within range.
    const Case cases[] = {
        {"256", "0", "Mutation degree must be a number between 0 and 255."},
        {"-1", "0", "Mutation degree must be a number between 0 and 255."},
        {"", "9", "Mutation degree must be a number between 0 and 255."},
        {"12a", "0", "Mutation degree must be a number between 0 and 255."},
        {"1000", "0", "Mutation degree must be a number between 0 and 255."},
        {"255", "9", "Variant must be a number between 0 and 8."},
        {"255", "8", ""},
    };
    for (const Case& c : cases)
    {
        dialog.GetDegreeText()->ChangeValue(c.degree);
        dialog.GetVariantText()->ChangeValue(c.variant);
        const std::size_t before = prompt.messages.size();
        // An answer is queued only where a refusal is expected, as an accepted entry asks nothing.
        if (*c.message)
            prompt.Answer(PromptAnswer::Ok);
        EXPECT_EQ(dialog.Accept(), !*c.message) << c.degree;
        if (*c.message)
        {
            ASSERT_EQ(prompt.messages.size(), before + 1);
            EXPECT_EQ(prompt.messages.back().text, c.message);
            EXPECT_EQ(prompt.messages.back().caption, "Invalid Input");
        }
    }
    // The last case is the accepted one, so the header holds its 255 and 8, and useCustom is still
    // as it was passed in.
    EXPECT_EQ(dialog.GetHeader().mutabilityWeighting, 255);
    EXPECT_EQ(dialog.GetHeader().variant, 8);
    EXPECT_EQ(dialog.GetHeader().sex, 0);
    EXPECT_TRUE(dialog.GetHeader().useCustom);
}
