/*
 * Moves the application's settings between a SettingsView and the controls of the preferences
 * tabs. The button handlers pass OK, Apply, Cancel and reset to the PreferencesSession, which
 * calls back into the steps implemented here to save, load, ask or finish. LoadControls and
 * StoreControls are the two directions of the transfer and have to stay mirror images. Some edits
 * bypass StoreControls and change the settings at once, so discarding depends on reading the file
 * again. Without a settings object the session is not opened, and OK just closes the dialog.
 */
#include "ui/dialogs/PreferencesDialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "ui/Appearance.h"
#include "ui/ApplicationAccess.h"
#include "ui/ApplicationServices.h"
#include "ui/DpiScaling.h"
#include "ui/KeybindingRegistry.h"
#include "ui/PageHost.h"
#include "ui/Prompt.h"
#include "ui/SettingsView.h"
#include "ui/WorkArea.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "utils/BuildSettings.h"
#include "view/preferences/ThemeNotice.h"

namespace
{
// The Gene Colors tab creates its controls with the literal numbers 1006 and 1007, so a change
// here has to be made there too, or the handlers bound in the constructor no longer fire.
constexpr int GeneColoringId = 1006;
constexpr int ResetGeneColorsId = 1007;
constexpr int ResetToDefaultsId = 1009;
} // namespace

PreferencesDialog::PreferencesDialog(wxWindow* parent, SettingsView* settings)
    : wxDialog(parent, wxID_ANY, "Preferences", wxDefaultPosition, ScaleSizeForDpi(wxSize(750, 600), parent),
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "dialog"),
      settings(settings), session(*this)
{
    // Comes before everything that uses the control pointers: BindChangeEvents skips null ones, so
    // called earlier it would silently bind nothing.
    CreateControls();
    if (settings)
        session.Open();
    else
        EnableApply(false);
    Centre(wxBOTH);
    FitInsideWorkArea(this);
    BindChangeEvents();
    // The coloring box is not one of checkBoxes, so BindChangeEvents does not reach it. It also
    // has more to do than mark a change.
    Bind(
        wxEVT_CHECKBOX, [this](wxCommandEvent&) { UpdateGeneColoringState(), MarkModified(); },
        GeneColoringId);
    Bind(wxEVT_BUTTON, &PreferencesDialog::OnResetGeneColors, this, ResetGeneColorsId);
    Bind(wxEVT_BUTTON, &PreferencesDialog::OnResetToDefaults, this, ResetToDefaultsId);
    // The handlers do not skip their events, so wxDialog's own button handling does not close the
    // dialog. Whether and when it closes is up to the session.
    Bind(wxEVT_BUTTON, &PreferencesDialog::OnOK, this, wxID_OK);
    Bind(wxEVT_BUTTON, &PreferencesDialog::OnCancel, this, wxID_CANCEL);
    Bind(wxEVT_BUTTON, &PreferencesDialog::OnApply, this, wxID_APPLY);
    // The hook sees a key before the focused control and before the dialog's handling of Esc and
    // Enter, which recording a shortcut needs.
    Bind(wxEVT_CHAR_HOOK, &PreferencesDialog::OnCharHook, this);
    // The close box asks as Cancel does.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { session.Cancel(); });
}

PreferencesDialog::~PreferencesDialog() = default;

// Builds the notebook and the button row. The order of the calls is the order of the tabs.
void PreferencesDialog::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    notebook = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "notebook");
    CreateGeneralTab(notebook);
    CreateUITab(notebook);
    CreateDefaultHeadersTab(notebook);
    CreateGeneColorsTab(notebook);
    CreateKeyboardShortcutsTab(notebook);
    CreateAdvancedTab(notebook);
    CreatePathsTab(notebook);
    sizer->Add(notebook, 1, wxEXPAND | wxALL, FromDIP(10));
    sizer->Add(new wxStaticLine(this), 0, wxEXPAND | wxLEFT | wxRIGHT, FromDIP(10));

    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    auto* reset = new wxButton(this, ResetToDefaultsId, "Reset to Defaults");
    reset->SetToolTip("Reset all preferences to their default values");
    bottom->Add(reset, 0, wxALIGN_CENTER_VERTICAL);
    bottom->AddStretchSpacer(1);
    auto* buttons = new wxStdDialogButtonSizer();
    auto* ok = new wxButton(this, wxID_OK, "OK");
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, "Cancel"));
    applyButton = new wxButton(this, wxID_APPLY, "Apply");
    buttons->AddButton(applyButton);
    // Puts the buttons in the platform's usual order, so it has to follow the last AddButton.
    buttons->Realize();
    bottom->Add(buttons, 0);
    sizer->Add(bottom, 0, wxEXPAND | wxALL, FromDIP(10));
    SetSizer(sizer);
    ok->SetDefault();
}

// Makes each listed control report a change. The check boxes of the Default Headers tab are
// missing here because they report through ToggleTypeHeader.
void PreferencesDialog::BindChangeEvents()
{
    const auto changed = [this](wxCommandEvent&) { MarkModified(); };
    // The drop-downs are listed one by one, so a new value in the Dropdown enum needs its own
    // entry here. Each may be a choice or a combo box, hence the two events below.
    for (wxControl* dropdown : {themeChoice, dropdowns[0], dropdowns[1], dropdowns[2], dropdowns[3]})
    {
        if (!dropdown)
            continue;
        dropdown->Bind(wxEVT_CHOICE, changed);
        dropdown->Bind(wxEVT_COMBOBOX, changed);
    }
    for (wxCheckBox* box : checkBoxes)
    {
        if (box)
            box->Bind(wxEVT_CHECKBOX, changed);
    }
    for (wxRadioButton* button : {sidebarExpanded, sidebarHidden})
    {
        if (button)
            button->Bind(wxEVT_RADIOBUTTON, changed);
    }
    for (const auto& [name, picker] : colourPickers)
        picker->Bind(wxEVT_COLOURPICKER_CHANGED, [this](wxColourPickerEvent&) { MarkModified(); });
    if (dropdownStyle)
        dropdownStyle->Bind(wxEVT_CHOICE, changed);
}

void PreferencesDialog::MarkModified()
{
    session.MarkModified();
}

void PreferencesDialog::EnableApply(bool enabled)
{
    if (applyButton)
        applyButton->Enable(enabled);
}

// Without settings there is nothing to store, so the dialog ends at once and the session is left
// out.
void PreferencesDialog::OnOK(wxCommandEvent&)
{
    if (settings)
        session.Ok();
    else
        EndModal(wxID_OK);
}

void PreferencesDialog::OnApply(wxCommandEvent&)
{
    if (settings)
        session.Apply();
}

void PreferencesDialog::OnCancel(wxCommandEvent&)
{
    session.Cancel();
}

void PreferencesDialog::OnResetToDefaults(wxCommandEvent&)
{
    if (settings)
        session.ResetToDefaults();
}

// Reports a failed save to the user but returns nothing, so the session carries on as after a
// successful one.
void PreferencesDialog::SaveFile()
{
    std::string failure;
    if (settings->Save(&failure))
        return;
    ShowMessageBox(
        this, wxString::FromUTF8(ProductName.data(), ProductName.size()),
        wxString::FromUTF8(std::string(ProductName) + " could not save its settings:\n\n" + failure),
        PromptIcon::Error);
}

// Keeps the values that reading the file again must not replace: the last used folders and the
// scripts' last results. The list is cleared first, so a second snapshot does not append to the
// first.
void PreferencesDialog::TakeSnapshot()
{
    openingLastOpenFolder = settings->lastOpenFolder;
    openingLastSaveFolder = settings->lastSaveFolder;
    openingScriptResults.clear();
    for (const AutoScript& script : settings->autoScripts)
        openingScriptResults.push_back(script.lastResult);
}

// Undoes edits by loading the file over the settings, then puts the snapshot back on top. The key
// bindings come last, since the registry takes them from the reloaded settings.
void PreferencesDialog::ReadFileAgain()
{
    settings->Load();
    settings->lastOpenFolder = openingLastOpenFolder;
    settings->lastSaveFolder = openingLastSaveFolder;
    // Results are matched by index and both lengths limit the loop: with three saved results and
    // two scripts in the file, the third result is dropped.
    for (std::size_t i = 0; i < settings->autoScripts.size() && i < openingScriptResults.size(); ++i)
        settings->autoScripts[i].lastResult = openingScriptResults[i];
    KeybindingRegistry::Instance().LoadFromPreferences(*settings);
}

// Resets the settings in memory; writing the file is a separate step. The registry is reloaded and
// the pending shortcuts are dropped before the buttons are relabelled, or the labels would show
// old bindings.
void PreferencesDialog::ResetToDefaults()
{
    settings->ResetToDefaults();
    KeybindingRegistry::Instance().LoadFromPreferences(*settings);
    if (shortcuts)
        shortcuts->Discard();
    RefreshShortcutButtons();
    LoadControls();
    // LoadControls does not touch these boxes, so they are cleared here.
    for (const auto& [key, box] : typeHeaderBoxes)
        box->SetValue(false);
}

// Tells the parent that settings changed. ProcessEvent runs the handler before it returns, so the
// parent has reacted by the time the session goes on.
void PreferencesDialog::SendApplied()
{
    wxWindow* parent = GetParent();
    if (!parent)
        return;
    wxCommandEvent applied(wxEVT_MENU, wxID_APPLY);
    applied.SetEventObject(this);
    parent->GetEventHandler()->ProcessEvent(applied);
}

bool PreferencesDialog::AskDiscard()
{
    return AskYesNo(this, "Unsaved Changes", "You have unsaved changes. Discard them?", PromptIcon::Question);
}

bool PreferencesDialog::AskReset()
{
    return AskYesNo(this, "Reset to Defaults",
                    "This will reset all preferences to their default values.\n\nAre you sure you want to "
                    "continue?",
                    PromptIcon::Question);
}

// EndModal is valid only while a modal loop runs. Otherwise just the return code is set, and the
// window is not closed here.
void PreferencesDialog::Finish(bool ok)
{
    if (IsModal())
        EndModal(ok ? wxID_OK : wxID_CANCEL);
    else
        SetReturnCode(ok ? wxID_OK : wxID_CANCEL);
}

// Copies the settings into the controls, skipping controls that were not created.
void PreferencesDialog::LoadControls()
{
    for (int game = 1; game <= 3; ++game)
    {
        // Game 1 uses slot 0 and game 3 slot 2. The folders wait here until StoreControls, so
        // choosing one does not touch the settings yet.
        pendingFolders[static_cast<std::size_t>(game - 1)] = game == 1   ? settings->geneticsFolderC1
                                                             : game == 2 ? settings->geneticsFolderC2
                                                                         : settings->geneticsFolderC3;
        ShowGeneticsFolder(game);
    }
    // The position in this list is the CheckBox value, so the order must match the enum and the
    // targets in StoreControls. AlternatingRows is 3 and so reads the fourth entry. A swapped pair
    // would compile and show the wrong setting.
    const std::array<bool, CheckBoxCount> values = {
        settings->useDefaultCaptionFilesOnly,
        settings->useDefaultCaptionsAsFallback,
        settings->autoRecoveryEnabled,
        settings->alternatingRowBackgrounds,
        settings->displayGeneBadge,
        settings->showMutationReportAfterLoad,
        settings->displayBytesInsteadOfFloats,
        settings->showGeneValueTooltips,
        settings->deleteQuietly,
        settings->relativeDragDrop,
        settings->preserveCaptionsOnReplace,
        settings->autoUpdatePastedGeneIDs,
    };
    for (std::size_t i = 0; i < checkBoxes.size(); ++i)
    {
        if (checkBoxes[i])
            checkBoxes[i]->SetValue(values[i]);
    }
    // A stored value outside the entries selects nothing, and is stored again unless changed.
    ChoiceControlUtils::SetSelection(themeChoice, settings->theme);
    // Listed in the order of the Dropdown enum, which also indexes dropdowns.
    const std::array<int, DropdownCount> modes = {
        settings->pasteDuplicateAction, settings->pasteNonDuplicateAction, settings->newGeneInsertionMode,
        settings->geneCompareOpenMode};
    for (std::size_t i = 0; i < dropdowns.size(); ++i)
        ChoiceControlUtils::SetSelection(dropdowns[i], modes[i]);
    if (sidebarExpanded && sidebarHidden)
    {
        // Anything but 0 shows as hidden: a stored 2 selects the hidden button and is stored as 1
        // next time.
        sidebarExpanded->SetValue(settings->sidebarStartupMode == 0);
        sidebarHidden->SetValue(settings->sidebarStartupMode != 0);
    }
    if (geneColoringBox)
        geneColoringBox->SetValue(settings->geneColoringEnabled);
    LoadGeneColors();
    if (dropdownStyle)
    {
        // The setting counts from 1 and the control from 0, so 1 to 3 select entries 0 to 2. A
        // stored 0 gives -1 and a stored 4 gives 3, and both select nothing.
        const int position = settings->comboBoxImplementation - 1;
        dropdownStyle->SetSelection(position >= 0 && position < 3 ? position : wxNOT_FOUND);
    }
    UpdateGeneColoringState();
}

// Copies the controls into the settings, then puts changed shortcuts and a changed theme into
// effect. It does not write the file.
void PreferencesDialog::StoreControls()
{
    // Read before the drop-downs are stored, as the comparison at the end needs the old value.
    const int previousTheme = settings->theme;
    settings->geneticsFolderC1 = pendingFolders[0];
    settings->geneticsFolderC2 = pendingFolders[1];
    settings->geneticsFolderC3 = pendingFolders[2];
    // Same order as the enum and as the values in LoadControls; each entry is where that box's
    // state goes.
    const std::array<bool*, CheckBoxCount> targets = {
        &settings->useDefaultCaptionFilesOnly,
        &settings->useDefaultCaptionsAsFallback,
        &settings->autoRecoveryEnabled,
        &settings->alternatingRowBackgrounds,
        &settings->displayGeneBadge,
        &settings->showMutationReportAfterLoad,
        &settings->displayBytesInsteadOfFloats,
        &settings->showGeneValueTooltips,
        &settings->deleteQuietly,
        &settings->relativeDragDrop,
        &settings->preserveCaptionsOnReplace,
        &settings->autoUpdatePastedGeneIDs,
    };
    for (std::size_t i = 0; i < checkBoxes.size(); ++i)
    {
        if (checkBoxes[i])
            *targets[i] = checkBoxes[i]->GetValue();
    }
    // Leaves the setting alone when nothing is selected, which shows as a negative index.
    const auto store = [](wxControl* dropdown, int& setting)
    {
        const int selection = ChoiceControlUtils::GetSelection(dropdown);
        if (selection >= 0)
            setting = selection;
    };
    store(themeChoice, settings->theme);
    store(dropdowns[PasteDuplicate], settings->pasteDuplicateAction);
    store(dropdowns[PasteNonDuplicate], settings->pasteNonDuplicateAction);
    store(dropdowns[NewGeneInsertion], settings->newGeneInsertionMode);
    store(dropdowns[GeneCompareOpen], settings->geneCompareOpenMode);
    if (sidebarExpanded && sidebarHidden)
        settings->sidebarStartupMode = sidebarHidden->GetValue() ? 1 : 0;
    if (geneColoringBox)
        settings->geneColoringEnabled = geneColoringBox->GetValue();
    for (const auto& [name, picker] : colourPickers)
        settings->geneColors[name] = picker->GetColour();
    // Turns entries 0 to 2 back into 1 to 3. No selection is -1 and is stored as 0, which
    // LoadControls again shows as no selection.
    if (dropdownStyle)
        settings->comboBoxImplementation = dropdownStyle->GetSelection() + 1;

    // The order matters: the registry takes every pending binding first, then the settings copy
    // the registry, and only then do the open windows rebuild from it.
    if (shortcuts && shortcuts->HasPendingChanges())
    {
        KeybindingRegistry& registry = KeybindingRegistry::Instance();
        for (const auto& [id, accelerator] : shortcuts->TakePendingChanges())
            registry.SetAccelerator(id, accelerator);
        registry.SaveToPreferences(*settings);
        for (PageHost* window : OpenGenomeWindows())
            if (window)
                window->ApplyKeybindings();
        RefreshShortcutButtons();
    }
    // Applied last and only on a change, so an OK that leaves the theme alone does not bring up
    // the notice again.
    if (settings->theme != previousTheme)
        ApplyTheme(settings->theme);
}

// Switches the appearance and shows a message only if the outcome calls for one.
void PreferencesDialog::ApplyTheme(int theme)
{
    const AppearanceOutcome outcome = ApplyAppearance(AppearanceForThemeSetting(theme));
    if (const std::optional<ThemeNotice> notice = GetThemeNotice(outcome, theme))
        ShowMessageBox(this, wxString::FromUTF8(notice->title), wxString::FromUTF8(notice->text),
                       PromptIcon::Information);
}
