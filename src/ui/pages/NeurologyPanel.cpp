/*
 * Lets the user name the neurons of one brain lobe at a time. The list control is a working copy
 * of the current lobe's names, while the process-wide registry holds names by game version and
 * lobe. MakeLobeCurrent switches lobes, committing the rows on show to the registry before it
 * loads the next ones; files are written only by SaveNeuronNames. currentLobe says which lobe the
 * rows belong to, so deleting a lobe or changing the genome clears it, or the next switch would
 * commit to the wrong place.
 */
#include "ui/pages/NeurologyPanel.h"

#include <fstream>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dataview.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textdlg.h>

#include "io/NameFiles.h"
#include "io/NeuronNamesFile.h"
#include "model/GameVersionRegistry.h"
#include "model/Genome.h"
#include "ui/DialogCacheManager.h"
#include "ui/PageHost.h"
#include "ui/Prompt.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "view/pages/NameSlots.h"

namespace
{
// The IDs run on from the first, so IdMenuFind is 8141; a new entry in the middle shifts those
// after it. The buttons and the context menu have separate IDs because their handlers are bound to
// different event types.
enum NeurologyCommand
{
    IdLobeChooser = 8131,
    IdAddLobe,
    IdDeleteLobe,
    IdAddNeuron,
    IdEditNeuron,
    IdClearNeuron,
    IdResetDefaults,
    IdSaveNeurons,
    IdMenuEdit,
    IdMenuClear,
    IdMenuFind,
};

// Casts across from the control to its item interface, which wxChoice and wxComboBox both inherit
// beside wxControl. The result is null for a control without that interface, so callers test it.
wxItemContainer* Items(wxControl* chooser)
{
    return dynamic_cast<wxItemContainer*>(chooser);
}
} // namespace

NeurologyPanel::NeurologyPanel(wxWindow* parent, PageHost* window)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE, "panel"),
      window(window)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, "Brain Lobe:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    lobeChooser = ChoiceControlUtils::CreateChoiceControl(this, IdLobeChooser, wxArrayString(), -1);
    lobeChooser->SetMinSize(wxSize(200, -1));
    row->Add(lobeChooser, 0, wxRIGHT, 10);
    addLobeButton = new wxButton(this, IdAddLobe, "Add Lobe");
    row->Add(addLobeButton, 0, wxRIGHT, 5);
    deleteLobeButton = new wxButton(this, IdDeleteLobe, "Delete Lobe");
    row->Add(deleteLobeButton, 0);
    top->Add(row, 0, wxBOTTOM, 5);
    usage = new wxStaticText(this, wxID_ANY, "");
    usage->SetForegroundColour(wxColour(100, 100, 100));
    top->Add(usage, 0, wxEXPAND);
    sizer->Add(top, 0, wxEXPAND | wxALL, 10);

    neuronList = new wxDataViewListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxDV_SINGLE);
    // Neither column is editable in place: an activatable cell only reports the activation, and
    // the name is then changed through the dialog in EditRow.
    neuronList->AppendTextColumn("Neuron ID", wxDATAVIEW_CELL_INERT, FromDIP(120), wxALIGN_LEFT,
                                 wxDATAVIEW_COL_RESIZABLE);
    neuronList->AppendTextColumn("Neuron Name", wxDATAVIEW_CELL_ACTIVATABLE, FromDIP(500), wxALIGN_LEFT,
                                 wxDATAVIEW_COL_RESIZABLE);
    sizer->Add(neuronList, 1, wxEXPAND | wxLEFT | wxRIGHT, 10);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, IdAddNeuron, "Add Neuron"), 0, wxRIGHT, 5);
    buttons->Add(new wxButton(this, IdEditNeuron, "Edit Neuron"), 0, wxRIGHT, 5);
    buttons->Add(new wxButton(this, IdClearNeuron, "Clear Neuron"), 0, wxRIGHT, 5);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, IdResetDefaults, "Reset to Defaults"), 0, wxRIGHT, 5);
    buttons->Add(new wxButton(this, IdSaveNeurons, "Save"), 0);
    sizer->Add(buttons, 0, wxEXPAND | wxALL, 10);
    SetSizer(sizer);

    // The selection is an index into lobes, which has to stay in step with the chooser's items.
    // The range test also drops the negative index that stands for no selection.
    const auto onLobe = [this](wxCommandEvent&)
    {
        const int selection = ChoiceControlUtils::GetSelection(lobeChooser);
        if (selection >= 0 && static_cast<std::size_t>(selection) < lobes.size())
            MakeLobeCurrent(lobes[static_cast<std::size_t>(selection)].id);
    };
    // The chooser is held as a plain wxControl, and a choice and a combo box report a selection by
    // different events, so both lead to the same handler.
    Bind(wxEVT_CHOICE, onLobe, IdLobeChooser);
    Bind(wxEVT_COMBOBOX, onLobe, IdLobeChooser);
    // Button clicks travel up from the child to the panel, so binding here by ID is enough. The
    // inner lambda copies the member pointer because it outlives this constructor.
    const auto command = [this](int id, void (NeurologyPanel::*run)())
    {
        Bind(
            wxEVT_BUTTON, [this, run](wxCommandEvent&) { (this->*run)(); }, id);
    };
    command(IdAddLobe, &NeurologyPanel::AddLobe);
    command(IdDeleteLobe, &NeurologyPanel::DeleteLobe);
    command(IdAddNeuron, &NeurologyPanel::AddNeuron);
    command(IdEditNeuron, &NeurologyPanel::EditSelectedNeuron);
    command(IdClearNeuron, &NeurologyPanel::ClearSelectedNeuron);
    command(IdResetDefaults, &NeurologyPanel::ResetLobeToDefaults);
    Bind(
        wxEVT_BUTTON,
        [this](wxCommandEvent&)
        {
            if (SaveNeuronNames())
                ShowMessageBox(this, "Save Complete", "Neuron names saved successfully.",
                               PromptIcon::Information);
        },
        IdSaveNeurons);
    // Both conditions are needed: changed covers edits that are still only in the list, and the
    // registry covers names committed earlier, such as those of a previous genome, for which
    // SetGenome has reset changed.
    Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& event)
        { event.Enable(changed || NeuronNamesRegistry::Instance().IsAnyModified()); },
        IdSaveNeurons);
    neuronList->Bind(wxEVT_DATAVIEW_ITEM_ACTIVATED,
                     [this](wxDataViewEvent& event)
                     {
                         const int row = neuronList->ItemToRow(event.GetItem());
                         if (row >= 0)
                             EditRow(row);
                     });
    neuronList->Bind(wxEVT_DATAVIEW_ITEM_CONTEXT_MENU,
                     [this](wxDataViewEvent& event)
                     {
                         const int row = event.GetItem().IsOk() ? neuronList->ItemToRow(event.GetItem()) : -1;
                         if (row < 0)
                             return;
                         // The menu commands act on the selected row, so the row under the pointer
                         // has to be selected before the menu opens.
                         neuronList->SelectRow(static_cast<unsigned>(row));
                         wxMenu menu;
                         menu.Append(IdMenuEdit, "Edit Neuron Name");
                         menu.Append(IdMenuClear, "Clear Neuron Name");
                         menu.AppendSeparator();
                         menu.Append(IdMenuFind, "Find All Genes Using Neuron " +
                                                     neuronList->GetTextValue(static_cast<unsigned>(row), 0));
                         // Popping the menu up on the panel sends its commands to the wxEVT_MENU
                         // handlers bound on the panel below.
                         PopupMenu(&menu);
                     });
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent&)
        {
            if (neuronList->GetSelectedRow() != wxNOT_FOUND)
                EditRow(neuronList->GetSelectedRow());
        },
        IdMenuEdit);
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent&)
        {
            if (neuronList->GetSelectedRow() == wxNOT_FOUND)
                return;
            neuronList->SetTextValue("", static_cast<unsigned>(neuronList->GetSelectedRow()), 1);
            changed = true;
        },
        IdMenuClear);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { FindGenesUsingNeuron(); }, IdMenuFind);
}

const GameVersion* NeurologyPanel::GetVersion() const
{
    return version;
}

void NeurologyPanel::Inform(const wxString& caption, const wxString& text)
{
    ShowMessageBox(this, caption, text, PromptIcon::Information);
}

// Moves the panel to another genome, or to none. Edits in the list are committed first, while
// version still belongs to the old genome; the names of that lobe would otherwise be stored under
// the new version.
void NeurologyPanel::SetGenome(Genome* newGenome)
{
    if (populated && changed && genome && !currentLobe.empty())
        CommitNeuronList();
    genome = newGenome;
    version = VersionOf(newGenome);
    // Lobes can be added and deleted only where the genome names them by ID; with lobe numbers
    // both buttons are disabled.
    const bool lobeIds = !UsesLobeNumbers(newGenome);
    addLobeButton->Enable(lobeIds);
    deleteLobeButton->Enable(lobeIds);
    if (populated)
    {
        // With currentLobe still set, PopulateLobes would commit the emptied list under the new
        // version. Clearing it also makes the first lobe the selected one, as there is no earlier
        // lobe to return to.
        currentLobe.clear();
        neuronList->DeleteAllItems();
        changed = false;
        PopulateLobes();
        UpdateLobeUsage();
    }
    Layout();
}

// Rebuilds lobes and the chooser's items together, in the same order, since a selection is turned
// into a lobe by its position. It neither selects a lobe nor touches the neuron rows.
void NeurologyPanel::FillLobeChooser()
{
    lobes = ListLobeChoices(genome, NeuronNamesRegistry::Instance());
    if (wxItemContainer* items = Items(lobeChooser))
        items->Clear();
    for (const LobeChoice& lobe : lobes)
        ChoiceControlUtils::Append(lobeChooser, wxString::FromUTF8(lobe.label));
}

// Refills the chooser and keeps the current lobe if it is still listed, otherwise takes the first.
// Either way MakeLobeCurrent commits the rows on show before loading, so edits survive the refill.
// With no lobes at all, the rows and currentLobe stay as they are.
void NeurologyPanel::PopulateLobes()
{
    populated = true;
    const std::string kept = currentLobe;
    FillLobeChooser();
    if (!kept.empty())
        for (std::size_t i = 0; i < lobes.size(); ++i)
            if (lobes[i].id == kept)
            {
                // Setting the selection from code is paired with a direct call to MakeLobeCurrent,
                // so the rows do not depend on a selection event.
                ChoiceControlUtils::SetSelection(lobeChooser, static_cast<int>(i));
                MakeLobeCurrent(kept);
                return;
            }
    if (!lobes.empty())
    {
        ChoiceControlUtils::SetSelection(lobeChooser, 0);
        MakeLobeCurrent(lobes[0].id);
    }
}

// The order matters: the commit files the rows under the old currentLobe, so it has to come before
// the new ID is stored. Going from lobe A to lobe B saves the rows under A and then shows B.
// Choosing the same lobe again commits and reloads it.
void NeurologyPanel::MakeLobeCurrent(const std::string& lobeId)
{
    if (!currentLobe.empty())
        CommitNeuronList();
    currentLobe = lobeId;
    PopulateNeuronList();
}

// Compares the text shown in the chooser, not the lobe's ID. When no label matches, the selection
// and the rows stay as they are.
void NeurologyPanel::SelectLobeLabelled(const std::string& label)
{
    for (std::size_t i = 0; i < lobes.size(); ++i)
        if (lobes[i].label == label)
        {
            ChoiceControlUtils::SetSelection(lobeChooser, static_cast<int>(i));
            MakeLobeCurrent(lobes[i].id);
            return;
        }
}

// Takes a snapshot of the list as UTF-8 pairs of number text and name, in display order. The
// commit and the numbering of a new neuron both work from it, so they see uncommitted rows too.
std::vector<NeuronRow> NeurologyPanel::ReadRows() const
{
    std::vector<NeuronRow> rows;
    for (unsigned row = 0; row < static_cast<unsigned>(neuronList->GetItemCount()); ++row)
        rows.emplace_back(neuronList->GetTextValue(row, 0).ToStdString(wxConvUTF8),
                          neuronList->GetTextValue(row, 1).ToStdString(wxConvUTF8));
    return rows;
}

// Replaces the rows with the registry's names for the current lobe. Rows not yet committed are
// dropped, so callers that want to keep them call CommitNeuronList first.
void NeurologyPanel::PopulateNeuronList()
{
    if (currentLobe.empty())
        return;
    neuronList->DeleteAllItems();
    for (const NeuronRow& row :
         BuildNeuronRows(NeuronNamesRegistry::Instance().GetLobeNeuronNames(GetVersion(), currentLobe)))
    {
        wxVector<wxVariant> values;
        values.push_back(wxVariant(wxString::FromUTF8(row.first)));
        values.push_back(wxVariant(wxString::FromUTF8(row.second)));
        neuronList->AppendItem(values);
    }
    UpdateLobeUsage();
}

// Copies the rows into the registry under the current version and lobe. The registry is written
// only when the names differ from those it holds, so merely looking through the lobes does not
// store anything. The changed flag is left alone.
void NeurologyPanel::CommitNeuronList()
{
    if (currentLobe.empty())
        return;
    NeuronNamesRegistry& registry = NeuronNamesRegistry::Instance();
    const NeuronNamesRegistry::NeuronNames names = CollectNeuronNames(ReadRows());
    if (names != registry.GetLobeNeuronNames(GetVersion(), currentLobe))
        registry.SetLobeNeuronNames(GetVersion(), currentLobe, names);
}

void NeurologyPanel::UpdateLobeUsage()
{
    if (!currentLobe.empty())
        usage->SetLabel(wxString::FromUTF8(LobeUsageText(genome, currentLobe)));
}

void NeurologyPanel::AddLobe()
{
    wxTextEntryDialog dialog(this, "Enter a 4-character lobe ID:", "Add New Lobe", "");
    dialog.SetMaxLength(4);
    dialog.CentreOnParent();
    if (GetPrompt().ShowModalDialog(dialog) != wxID_OK)
        return;
    // The length limit of the text field stops longer input only; shorter input reaches this check
    // and is refused when no ID comes back.
    const std::optional<std::string> id = NormaliseNewLobeId(dialog.GetValue().ToStdString(wxConvUTF8));
    if (!id)
    {
        ShowMessageBox(this, "Invalid Lobe ID", "Lobe ID must be exactly 4 characters.", PromptIcon::Error);
        return;
    }
    NeuronNamesRegistry& registry = NeuronNamesRegistry::Instance();
    // A lobe that already has names is shown rather than overwritten with the single empty entry
    // below.
    if (registry.HasNeuronNames(GetVersion(), *id))
    {
        Inform("Lobe Exists", "Lobe '" + wxString::FromUTF8(*id) + "' already has custom names defined.");
        SelectLobeLabelled(*id);
        return;
    }
    // The new lobe starts with neuron 0 and an empty name. It has to be in the registry before
    // PopulateLobes, because the chooser's list is built from the registry as well as the genome.
    registry.SetLobeNeuronNames(GetVersion(), *id, {{0, ""}});
    // This first returns to the lobe that was current and commits its rows; only then is the new
    // lobe selected.
    PopulateLobes();
    SelectLobeLabelled(*id);
    changed = true;
}

void NeurologyPanel::DeleteLobe()
{
    if (currentLobe.empty())
        return Inform("No Lobe Selected", "Please select a lobe first.");
    const bool inGenome = GenomeHasLobe(genome, currentLobe);
    if (!AskYesNo(this, "Confirm Delete", wxString::FromUTF8(DeleteLobeQuestion(currentLobe, inGenome)),
                  PromptIcon::Question))
        return;
    // The ID is copied because currentLobe is cleared before the registry call. It must be empty
    // by the time the next lobe is made current, or the commit there would write to the lobe just
    // deleted.
    const std::string kept = currentLobe;
    neuronList->DeleteAllItems();
    currentLobe.clear();
    // An empty set of names is how the lobe's names are removed; the genome itself is not changed.
    NeuronNamesRegistry::Instance().SetLobeNeuronNames(GetVersion(), kept, {});
    changed = true;
    FillLobeChooser();
    // The lobe may still be listed after its names are gone, so another one is preferred. The
    // first entry is the fallback when every label equals the deleted ID.
    for (std::size_t i = 0; i < lobes.size(); ++i)
        if (lobes[i].label != kept)
        {
            ChoiceControlUtils::SetSelection(lobeChooser, static_cast<int>(i));
            return MakeLobeCurrent(lobes[i].id);
        }
    if (!lobes.empty())
    {
        ChoiceControlUtils::SetSelection(lobeChooser, 0);
        MakeLobeCurrent(lobes[0].id);
    }
}

// Adds an unnamed row numbered from the rows on show, so two additions in a row take the first one
// into account. The registry learns of it at the next commit.
void NeurologyPanel::AddNeuron()
{
    wxVector<wxVariant> values;
    values.push_back(wxVariant(wxString::Format("%d", NextNeuronNumber(ReadRows()))));
    values.push_back(wxVariant(wxString()));
    neuronList->AppendItem(values);
    changed = true;
    const int last = neuronList->GetItemCount() - 1;
    neuronList->SelectRow(static_cast<unsigned>(last));
    neuronList->EnsureVisible(neuronList->RowToItem(last));
}

void NeurologyPanel::EditRow(int row)
{
    const unsigned index = static_cast<unsigned>(row);
    wxTextEntryDialog dialog(this, "Enter name for Neuron " + neuronList->GetTextValue(index, 0) + ":",
                             "Edit Neuron Name", neuronList->GetTextValue(index, 1));
    dialog.CentreOnParent();
    if (GetPrompt().ShowModalDialog(dialog) != wxID_OK)
        return;
    // The name goes through CapNameText before it is shown, so the list holds the same text that
    // will be committed.
    const std::string name = CapNameText(dialog.GetValue().ToStdString(wxConvUTF8));
    neuronList->SetTextValue(wxString::FromUTF8(name), index, 1);
    changed = true;
}

void NeurologyPanel::EditSelectedNeuron()
{
    const int row = neuronList->GetSelectedRow();
    if (row == wxNOT_FOUND)
        return Inform("No Selection", "Please select a neuron to edit.");
    EditRow(row);
}

void NeurologyPanel::ClearSelectedNeuron()
{
    const int row = neuronList->GetSelectedRow();
    if (row == wxNOT_FOUND)
        return Inform("No Selection", "Please select a row to clear.");
    neuronList->SetTextValue("", static_cast<unsigned>(row), 1);
    changed = true;
}

// Puts the default names of the current lobe into the registry and shows them. Like other edits,
// this reaches the user's file only on Save.
void NeurologyPanel::ResetLobeToDefaults()
{
    if (currentLobe.empty())
        return Inform("No Lobe Selected", "Please select a lobe first.");
    if (!AskYesNo(this, "Confirm Reset",
                  "Reset neuron names for lobe '" + wxString::FromUTF8(currentLobe) +
                      "' to defaults?\n\nThis will discard any custom names you've added for this lobe.",
                  PromptIcon::Question))
        return;
    // The defaults are read before anything is removed, so a missing file changes nothing.
    const std::string path = FindDefaultNeuronNamesFile(genome);
    if (path.empty())
    {
        ShowMessageBox(this, "Error", "Could not find default neuron_names.txt file.", PromptIcon::Error);
        return;
    }
    std::ifstream file(path);
    const NeuronNamesRegistry::NeuronNames names =
        file ? ReadLobeSection(file, currentLobe) : NeuronNamesRegistry::NeuronNames{};
    NeuronNamesRegistry::Instance().SetLobeNeuronNames(GetVersion(), currentLobe, names);
    // The list is reloaded directly, not through MakeLobeCurrent, which would first commit the old
    // rows over the defaults just stored.
    PopulateNeuronList();
    changed = true;
}

// Turns the selected neuron's number and the current lobe into a filter for the window's gene
// list. It does nothing without a genome, a selected row, a search or a window. The note on lobe
// clones, if there is one, is shown after the filter is applied.
void NeurologyPanel::FindGenesUsingNeuron()
{
    const int row = neuronList->GetSelectedRow();
    if (!genome || row == wxNOT_FOUND)
        return;
    const std::optional<NeuronSearch> search = FindNeuronSearch(
        genome, currentLobe, neuronList->GetTextValue(static_cast<unsigned>(row), 0).ToStdString(wxConvUTF8));
    if (!search || !window)
        return;
    window->FilterGeneList(wxString::FromUTF8(search->query));
    if (!search->cloneNote.empty())
        Inform("Multiple Lobe Clones", wxString::FromUTF8(search->cloneNote));
}

bool NeurologyPanel::SaveNeuronNames()
{
    // The rows on show may hold edits the registry has not seen, and only the registry is written
    // to file.
    if (!currentLobe.empty())
        CommitNeuronList();
    NeuronNamesRegistry& registry = NeuronNamesRegistry::Instance();
    const GameVersionRegistry& versions = GameVersionRegistry::Instance();
    // Every game version is checked, not just the current genome's, since names edited under an
    // earlier genome may still be waiting.
    for (const GameVersion* each : {versions.GetC1(), versions.GetC2(), versions.GetC3()})
    {
        if (!registry.IsModified(each))
            continue;
        const std::string path = PrepareUserNameFile(NameDataFolderName(each), "neuron_names.txt");
        if (path.empty() || !SaveNeuronNamesFile(registry, each, path))
        {
            ShowMessageBox(this, "Error", "Failed to save neuron names to file.", PromptIcon::Error);
            return false;
        }
        // The mark is cleared after each successful write. If the first version is written and the
        // second fails, the next Save skips the first and starts again at the second, and changed
        // keeps its value.
        registry.ClearModified(each);
    }
    changed = false;
    // The caches are rebuilt only after all files are written, and only when there is a window, a
    // cache and a genome.
    if (DialogCacheManager* cache = window ? window->GetDialogCache() : nullptr; cache && genome)
        cache->RebuildGenomeCaches();
    return true;
}
