/*
 * Joins a wxDialog to a PreferencesSession: the dialog owns the controls and knows how to carry
 * out each step, the session decides which steps run and when. The steps are inherited privately,
 * so outside callers reach them only through the button handlers. Edits wait in different places
 * until they are stored: folders in pendingFolders, shortcuts in the ShortcutEditor, most other
 * values in the controls themselves.
 */
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <wx/dialog.h>

#include "view/preferences/PreferencesSession.h"
#include "view/preferences/ShortcutEditor.h"

class SettingsView;
class wxButton;
class wxCheckBox;
class wxColourPickerCtrl;
class wxChoice;
class wxControl;
class wxKeyEvent;
class wxNotebook;
class wxRadioButton;
class wxStaticText;

// The application's settings in seven tabs, edited in place on the settings object. The file is
// written when the dialog opens and at every OK or Apply; a Cancel that discards changes reads it
// back. After OK, Apply and such a Cancel the parent hears a wxID_APPLY menu command.
class PreferencesDialog final : public wxDialog, private PreferencesSteps
{
public:
    // settings may be null, which gives a dialog that can be looked at but stores nothing.
    // Otherwise it has to outlive the dialog.
    PreferencesDialog(wxWindow* parent, SettingsView* settings);
    ~PreferencesDialog() override;

    wxNotebook* GetNotebook() const { return notebook; }
    bool IsModified() const { return session.IsModified(); }
    wxButton* GetApplyButton() const { return applyButton; }
    // Null for a name that has no picker.
    wxColourPickerCtrl* GetColourPicker(const std::string& typeName) const;
    wxCheckBox* GetGeneColoringBox() const { return geneColoringBox; }
    wxCheckBox* GetAlternatingRowsBox() const { return checkBoxes[AlternatingRows]; }
    // Null for a key without a check box, which includes "Default".
    wxCheckBox* GetTypeHeaderBox(const std::string& key) const;
    wxButton* GetShortcutButton(const std::string& commandId) const;
    wxChoice* GetDropdownStyleChoice() const { return dropdownStyle; }
    wxControl* GetThemeChoice() const { return themeChoice; }
    // Rows of the Paths tab, in order: label and folder.
    const std::vector<std::pair<wxString, wxString>>& GetPathRows() const { return pathRows; }

    // The buttons' handlers, also for tests that act as the user.
    void OnOK(wxCommandEvent& event);
    void OnApply(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnResetToDefaults(wxCommandEvent& event);
    void OnResetGeneColors(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);
    // Changes the settings at once, without waiting for OK or Apply.
    void ToggleTypeHeader(const std::string& key, bool ticked);
    // The key picks the header to edit; the label is only for display.
    void ConfigureHeader(const std::string& key, const wxString& label);

private:
    // The check boxes with a setting each, by the order the tabs show them.
    enum CheckBox
    {
        UseDefaultCaptionFilesOnly,
        UseDefaultCaptionsAsFallback,
        AutoRecoveryEnabled,
        AlternatingRows,
        DisplayGeneBadge,
        ShowMutationReport,
        DisplayBytes,
        ShowGeneValueTooltips,
        DeleteQuietly,
        RelativeDragDrop,
        PreserveCaptions,
        AutoUpdateIDs,
        // Not a box but their number, which sizes the arrays, so it has to stay last.
        CheckBoxCount
    };
    // Indexes dropdowns. The theme's drop-down has a pointer of its own and is not counted here.
    enum Dropdown
    {
        PasteDuplicate,
        PasteNonDuplicate,
        NewGeneInsertion,
        GeneCompareOpen,
        DropdownCount
    };

    void CreateControls();
    void CreateGeneralTab(wxNotebook* book);
    void CreateUITab(wxNotebook* book);
    void CreateDefaultHeadersTab(wxNotebook* book);
    void CreateGeneColorsTab(wxNotebook* book);
    void CreateKeyboardShortcutsTab(wxNotebook* book);
    void CreateAdvancedTab(wxNotebook* book);
    void CreatePathsTab(wxNotebook* book);
    void BindChangeEvents();

    // game runs from 1 to 3 and uses slot game - 1 of the folder arrays.
    void ShowGeneticsFolder(int game);
    void ChooseGeneticsDirectory(int game);
    void UseDefaultGeneticsDirectory(int game);
    void UpdateGeneColoringState();
    void LoadGeneColors();
    void RefreshShortcutButtons();
    void OnResetAllShortcuts(wxCommandEvent& event);
    void OnDiagnoseEngineConnection(wxCommandEvent& event);
    void ApplyTheme(int theme);
    void MarkModified();

    // PreferencesSteps
    void SaveFile() override;
    void TakeSnapshot() override;
    void StoreControls() override;
    void LoadControls() override;
    void ReadFileAgain() override;
    void ResetToDefaults() override;
    void SendApplied() override;
    bool AskDiscard() override;
    bool AskReset() override;
    void Finish(bool ok) override;
    void EnableApply(bool enabled) override;

    SettingsView* settings; // not owned
    // Built from *this before the members below are initialised, so its constructor may keep the
    // reference but must not call a step.
    PreferencesSession session;

    // Taken by TakeSnapshot and put back by ReadFileAgain, so that discarding edits does not lose
    // them.
    std::string openingLastOpenFolder;
    std::string openingLastSaveFolder;
    std::vector<std::string> openingScriptResults;

    // The control pointers here and below do not own anything: wxWidgets destroys child windows
    // with their parent. They are null until their tab is built.
    wxNotebook* notebook = nullptr;
    wxButton* applyButton = nullptr;

    std::array<wxStaticText*, 3> folderDisplays{};
    // Folders as shown in the dialog, which reach the settings in StoreControls.
    std::array<std::string, 3> pendingFolders;
    std::array<wxCheckBox*, CheckBoxCount> checkBoxes{};
    wxControl* themeChoice = nullptr;
    std::array<wxControl*, DropdownCount> dropdowns{};
    wxRadioButton* sidebarExpanded = nullptr;
    wxRadioButton* sidebarHidden = nullptr;

    // Keyed like geneHeadersByType in the settings.
    std::map<std::string, wxCheckBox*> typeHeaderBoxes;

    wxCheckBox* geneColoringBox = nullptr;
    // Keyed by gene type name, the same key as in the settings' colour map.
    std::map<std::string, wxColourPickerCtrl*> colourPickers;
    wxButton* resetColoursButton = nullptr;

    // Null until the shortcuts tab is built. It holds changed bindings until StoreControls hands
    // them to the registry.
    std::unique_ptr<ShortcutEditor> shortcuts;
    std::map<std::string, wxButton*> shortcutButtons;

    wxChoice* dropdownStyle = nullptr;
    std::vector<std::pair<wxString, wxString>> pathRows;
};
