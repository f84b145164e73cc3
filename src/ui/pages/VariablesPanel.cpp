/*
 * Lists the variable names of the open genome's game version and lets the user rename and save
 * them. RefreshDisplay fills the list from the version, and a rename writes to the shared
 * VersionNameDataStore and then to the one cell it touched. The store's modified flag enables the
 * save commands. The version is looked up through the host on each use, so no genome or version
 * pointer is kept between calls.
 */
#include "ui/pages/VariablesPanel.h"

#include <wx/button.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/textdlg.h>

#include "io/NameFiles.h"
#include "model/GameVersion.h"
#include "model/Genome.h"
#include "model/VersionNameData.h"
#include "ui/KeybindingRegistry.h"
#include "ui/PageHost.h"
#include "ui/Prompt.h"
#include "ui/controls/DarkModeListCtrl.h"
#include "view/pages/NameSlots.h"

namespace
{
// Rename has one id because its button and menu entry act alike. Save has two: the button confirms
// success with a message, while the menu entry speaks up only on failure.
enum VariablesCommand
{
    IdRename = 8121,
    IdSave,
    IdSaveFromMenu,
};
} // namespace

VariablesPanel::VariablesPanel(wxWindow* parent, PageHost* window) : BasePanel(parent), window(window)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    list =
        new DarkModeListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_SINGLE_SEL);
    list->InsertColumn(0, "Variable Name", wxLIST_FORMAT_LEFT, FromDIP(200));
    list->InsertColumn(1, "Variable Description", wxLIST_FORMAT_LEFT, FromDIP(300));
    sizer->Add(list, 1, wxEXPAND | wxALL, FromDIP(5));
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, IdRename, "Rename"), 0, wxALL, FromDIP(5));
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, IdSave, "Save"), 0, wxALL, FromDIP(5));
    sizer->Add(buttons, 0, wxEXPAND | wxALL, FromDIP(5));
    SetSizer(sizer);

    for (int id : {IdRename})
    {
        Bind(
            wxEVT_BUTTON, [this](wxCommandEvent&) { RenameSelectedVariable(); }, id);
        Bind(
            wxEVT_MENU, [this](wxCommandEvent&) { RenameSelectedVariable(); }, id);
    }
    Bind(
        wxEVT_BUTTON,
        [this](wxCommandEvent&)
        {
            if (SaveVariableNames())
                ShowMessageBox(this, "Save Complete", "Variable names saved successfully.",
                               PromptIcon::Information);
        },
        IdSave);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { SaveVariableNames(); }, IdSaveFromMenu);
    // Keeps the button in step with the store's flag; the menu entry is instead enabled when
    // OnContextMenu builds the menu.
    Bind(
        wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(IsModified()); }, IdSave);
    list->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { RenameSelectedVariable(); });
    list->Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, [this](wxListEvent&) { OnContextMenu(); });
    list->Bind(wxEVT_KEY_DOWN,
               [this](wxKeyEvent& event)
               {
                   if (KeybindingRegistry::Instance().MatchesKeyEvent("panel.rename", event))
                       RenameSelectedVariable();
                   else
                       event.Skip();
               });
}

const GameVersion* VariablesPanel::GetVersion() const
{
    // Without a host or a genome the version is null, which IsModified takes as nothing to save.
    const Genome* genome = window ? window->GetDocument().GetGenome() : nullptr;
    return genome ? genome->GetGameVersion() : nullptr;
}

bool VariablesPanel::IsModified() const
{
    const GameVersion* version = GetVersion();
    return version && VersionNameDataStore::Instance().GetVersionData(version).variablesModified;
}

void VariablesPanel::RefreshDisplay()
{
    const GameVersion* version = GetVersion();
    if (version && version->GetVersionNumber() >= 3)
    {
        VersionNameData& record = VersionNameDataStore::Instance().GetVersionData(version);
        // The loaded flag covers the chemical, pose and variable names together, so an unsaved
        // edit in one of them, such as a single pose name, must keep the whole record loaded.
        if (record.loaded && !record.chemicalsModified && !record.posesModified && !record.variablesModified)
            record.loaded = false;
    }
    list->Freeze();
    list->DeleteAllItems();
    long row = 0;
    // Rows are inserted in order from 0, and RenameSelectedVariable relies on this by using the
    // row number as the variable index.
    for (const VariableRow& variable : BuildVariableRows(version))
    {
        list->InsertItem(row, wxString::FromUTF8(variable.fixedName));
        list->SetItem(row, 1, wxString::FromUTF8(variable.name));
        ++row;
    }
    list->Thaw();
}

void VariablesPanel::RenameSelectedVariable()
{
    const long row = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (row < 0)
    {
        ShowMessageBox(this, "Warning", "Nothing selected", PromptIcon::Warning);
        return;
    }
    const GameVersion* version = GetVersion();
    // A row can be selected even when the version has no variables to rename, so a valid selection
    // alone is not enough.
    if (!VariablesAvailable(version) || row >= VariableNameCount)
        return;
    const int index = static_cast<int>(row);
    wxTextEntryDialog dialog(this, "Describe " + wxString::FromUTF8(GetDefaultVariableName(index)),
                             "Describe Variable", wxString::FromUTF8(GetVariableName(index, version)));
    dialog.CentreOnParent();
    // OK with an empty text counts as a cancel, so a name cannot be blanked here.
    if (GetPrompt().ShowModalDialog(dialog) != wxID_OK || dialog.GetValue().empty())
        return;
    // Capped before it is stored, so the store and the list show the same text.
    const std::string name = CapNameText(dialog.GetValue().ToStdString(wxConvUTF8));
    if (version)
        VersionNameDataStore::Instance().SetVariableName(version, index, name);
    // Only the cell changes; a RefreshDisplay would delete the rows and lose the selection.
    list->SetItem(row, 1, wxString::FromUTF8(name));
}

bool VariablesPanel::SaveVariableNames()
{
    // Handed to the save by reference, so that the error message can name the file.
    std::string path;
    if (SaveVariableNamesFile(GetVersion(), path))
        return true;
    ShowMessageBox(this, "Error", "Error saving variable names to:\n" + wxString::FromUTF8(path),
                   PromptIcon::Error);
    return false;
}

void VariablesPanel::OnContextMenu()
{
    wxMenu menu;
    menu.Append(IdRename, "&Rename");
    menu.AppendSeparator();
    menu.Append(IdSaveFromMenu, "&Save Variable Names")->Enable(IsModified());
    PopupMenu(&menu);
}
