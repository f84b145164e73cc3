/*
 * Builds the gene list's context menu and routes its commands, and the list's keys, to the panel's
 * gene operations. A right click first records the row and settles the selection in
 * PrepareContextMenu, because CreateContextMenu reads both. The selection, clipboard and organs
 * are condensed into one state, from which BuildGeneContextMenu gives a flat run of entries that
 * is then nested into a wxMenu. A chosen item comes back by id through the handlers of
 * BindMenuCommands, which act on the selection as it stands at that moment. OnListKeyDown reaches
 * many of the same operations without a menu.
 */
#include <algorithm>
#include <functional>
#include <utility>

#include <wx/control.h>
#include <wx/listctrl.h>
#include <wx/menu.h>

#include "io/GeneClipboard.h"
#include "model/Gene.h"
#include "model/GeneTypes.h"
#include "model/Genome.h"
#include "ui/KeybindingRegistry.h"
#include "ui/PageHost.h"
#include "ui/library/GeneLibraryWindow.h"
#include "ui/pages/GeneEditorPanel.h"
#include "view/geneeditor/GeneContextMenu.h"

namespace
{
// The count is filled in even without a genome; the type flags then keep their defaults. A
// position past the end of the genome is treated as no gene, not as an error.
GeneContextMenuState DescribeSelection(const Genome* genome, const std::vector<std::size_t>& selected)
{
    GeneContextMenuState state;
    state.selectedCount = selected.size();
    if (!genome || selected.empty())
        return state;
    auto geneAt = [&](std::size_t position)
    { return position < genome->GetGeneCount() ? genome->GetGene(position) : nullptr; };
    const Gene* first = geneAt(selected.front());
    // The lambda dereferences first, so the scan runs only once first is known to exist. In a
    // genome of 40 genes a selection of 3, 7 and 50 does not share a type, since 50 gives no gene.
    state.selectionSharesType = first && std::all_of(selected.begin(), selected.end(),
                                                     [&](std::size_t position)
                                                     {
                                                         const Gene* gene = geneAt(position);
                                                         return gene && gene->GetType() == first->GetType() &&
                                                                gene->GetSubtype() == first->GetSubtype();
                                                     });
    // With one type and subtype throughout, the first gene can answer for the whole selection.
    if (state.selectionSharesType)
    {
        state.selectionIsHalfLives = first->HasTypeOf(GetGeneTypeInfo<HalfLivesGene>());
        state.selectionIsGenus = first->HasTypeOf(GetGeneTypeInfo<GenusGene>());
    }
    return state;
}

// A gene's name as a menu label: its ampersands and tabs are text, not markup.
wxString NameAsMenuLabel(const std::string& name)
{
    // Escaping doubles each ampersand: "A & B" becomes "A && B", which the menu shows as "A & B"
    // rather than taking the space as a mnemonic.
    wxString label = wxControl::EscapeMnemonics(wxString::FromUTF8(name));
    // In a menu label, wx reads what follows a tab as the item's accelerator.
    label.Replace("\t", " ");
    return label;
}
} // namespace

void GeneEditorPanel::BindMenuCommands()
{
    using namespace GeneMenuId;
    // Wraps a command so that it runs only with exactly one gene selected. The test is made when
    // the command fires, not when it is bound.
    auto withOne = [this](auto command)
    {
        // The command is captured by copy, as the handler outlives this call.
        return [this, command](wxCommandEvent& event)
        {
            if (GetSelectedGeneIndices().size() == 1)
                command(event);
        };
    };
    Bind(wxEVT_MENU, withOne([this](wxCommandEvent& event) { OnEditButton(event); }), EditGene);
    Bind(wxEVT_MENU, &GeneEditorPanel::OnBatchEditAllFields, this, BatchEditAllFields);
    Bind(wxEVT_MENU, &GeneEditorPanel::OnBatchEditSelectedFields, this, BatchEditSelectedFields);
    Bind(wxEVT_MENU, &GeneEditorPanel::OnRenameGene, this, RenameGene);
    Bind(wxEVT_MENU, withOne([this](wxCommandEvent&) { ChangeSelectedGeneId(); }), ChangeId);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { DeleteSelectedGenes(); }, DeleteGenes);
    Bind(wxEVT_MENU, &GeneEditorPanel::OnNewGeneAfter, this, NewGeneHere);
    // Inside a member function the bare name finds the panel's own method before the id that the
    // using directive brings in, so the id is qualified here; the paste ids below need the same.
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { ShowRequiredGenes(); }, GeneMenuId::ShowRequiredGenes);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { ShowDependentGenes(); }, GeneMenuId::ShowDependentGenes);
    Bind(wxEVT_MENU, &GeneEditorPanel::OnEditHeaders, this, EditHeaders);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { CopySelectedGenesAsText(); }, CopyGenesAsText);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { OnAddGenesToLibrary(); }, AddGenesToLibrary);
    Bind(wxEVT_MENU, &GeneEditorPanel::OnMoveToPosition, this, MoveToPosition);
    Bind(wxEVT_MENU, &GeneEditorPanel::OnMutateSelectedGenes, this, Mutate);
    // One handler serves the whole range of ids and takes the organ from the id's distance to the
    // first. The move range after it is told apart by id as well.
    Bind(wxEVT_MENU, &GeneEditorPanel::OnMoveToOrgan, this, FirstOrgan, LastOrgan);
    Bind(wxEVT_MENU, &GeneEditorPanel::OnMoveCommand, this, MoveUp, MoveToBottom);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { CopySelectedGenes(); }, CopyGenes);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { CutSelectedGenes(); }, CutGenes);
    Bind(wxEVT_MENU, &GeneEditorPanel::OnPaste, this, GeneMenuId::PasteGenes);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { PasteAndReplaceSelected(); },
        GeneMenuId::PasteAndReplaceSelected);
    // Shown for their keys only; the window's own commands undo and redo.
    Bind(
        wxEVT_MENU, [](wxCommandEvent&) {}, Undo, Redo);
}

// The caller owns the menu returned, and through it every submenu attached to it.
std::unique_ptr<wxMenu> GeneEditorPanel::CreateContextMenu()
{
    const Genome* genome = GetGenome();
    GeneContextMenuState state = DescribeSelection(genome, GetSelectedGeneIndices());
    state.clipboardHasGenes = HasClipboardGenes();
    state.clipboardGeneCount = state.clipboardHasGenes ? GetClipboardGenes().genes.size() : 0;
    // OnMoveToOrgan picks from GetActiveOrganGeneIndices by index, so the names are given in that
    // list's order.
    if (genome && state.selectedCount > 0)
    {
        for (std::size_t position : genome->GetActiveOrganGeneIndices())
            state.organNames.push_back(GetGeneDisplayName(genome->GetGene(position)).utf8_string());
    }
    // A negative row means that no row was clicked; a row past the present end counts as none too.
    state.onRow = contextRow >= 0 && contextRow < GetRowCount();

    auto menu = std::make_unique<wxMenu>();
    // A stack of the menus being filled, innermost last, with the root at the bottom. For a
    // submenu holding one item it goes from root to root and submenu, then back to root, so each
    // end must pair with an earlier begin.
    std::vector<std::pair<wxMenu*, wxString>> open{{menu.get(), wxString()}};
    for (const GeneContextMenuEntry& entry : BuildGeneContextMenu(state, KeybindingRegistry::Instance()))
    {
        wxMenu* into = open.back().first;
        switch (entry.kind)
        {
        case GeneContextMenuEntry::Kind::Item:
        {
            // Only organ entries carry gene names, which are free text. The other labels keep
            // their ampersands and tabs as mnemonics and accelerators.
            const bool named = entry.id >= GeneMenuId::FirstOrgan && entry.id <= GeneMenuId::LastOrgan;
            const wxString label = named ? NameAsMenuLabel(entry.label) : wxString::FromUTF8(entry.label);
            into->Append(entry.id, label, wxString::FromUTF8(entry.help))->Enable(entry.enabled);
            break;
        }
        case GeneContextMenuEntry::Kind::Separator:
            into->AppendSeparator();
            break;
        case GeneContextMenuEntry::Kind::BeginSubmenu:
            // Nothing owns the new submenu until its end entry attaches it to the parent menu.
            open.emplace_back(new wxMenu, wxString::FromUTF8(entry.label));
            break;
        case GeneContextMenuEntry::Kind::EndSubmenu:
        {
            // The pair is copied out before the pop destroys it; the entry then on top is the
            // parent.
            const auto [submenu, title] = open.back();
            open.pop_back();
            open.back().first->AppendSubMenu(submenu, title);
            break;
        }
        }
    }
    return menu;
}

// A row that is already selected keeps the selection as it is, so a right click inside a multiple
// selection acts on all of it. A click on no row is recorded but changes no selection.
void GeneEditorPanel::PrepareContextMenu(long row)
{
    SetContextRow(row);
    // The generic list leaves the selection alone on a right click; the menu acts on the row
    // clicked, as a native list selects it first.
    if (row >= 0 && static_cast<std::size_t>(row) < rows.GetRowCount() &&
        !GetList()->GetItemState(row, wxLIST_STATE_SELECTED))
        SelectGenes({rows.GetPositionOfRow(static_cast<std::size_t>(row))}, false);
}

void GeneEditorPanel::OnContextMenu(wxListEvent& event)
{
    PrepareContextMenu(event.GetIndex());
    const std::unique_ptr<wxMenu> menu = CreateContextMenu();
    // The call returns once the menu is closed, so the menu can be freed on leaving.
    PopupMenu(menu.get());
}

// A key that runs a command is not skipped, so the list does not also act on it. Every other key
// is passed on at the end.
void GeneEditorPanel::OnListKeyDown(wxKeyEvent& event)
{
    const KeybindingRegistry& keys = KeybindingRegistry::Instance();
    // Keys from any other control must not cut, delete or move genes; only the find command is
    // answered wherever the key came from.
    const bool inList = event.GetEventObject() == GetList();
    if (inList)
    {
        // Makes the action for one step size. The offset is held by copy because the inner lambda
        // outlives the call to move.
        auto move = [this](int offset)
        { return [this, offset] { MoveSelectedGenes(offset, MoveMode::Relative, false); }; };
        // Tried in this order; the first command bound to the key runs.
        const std::pair<const char*, std::function<void()>> commands[] = {
            {"panel.rename",
             [this]
             {
                 // The handler wants a command event, so one is made up with the id of the
                 // matching button.
                 wxCommandEvent rename(wxEVT_BUTTON, RenameButtonId);
                 OnRenameGene(rename);
             }},
            {"panel.delete_gene", [this] { DeleteSelectedGenes(); }},
            {"panel.edit_gene_inline",
             [this]
             {
                 wxCommandEvent edit(wxEVT_BUTTON, EditButtonId);
                 OnEditButton(edit);
             }},
            {"panel.move_gene_up", move(-1)},
            {"panel.move_gene_down", move(1)},
            {"panel.move_gene_up_10", move(-10)},
            {"panel.move_gene_down_10", move(10)},
            {"edit.cut", [this] { CutSelectedGenes(); }},
            {"edit.copy", [this] { CopySelectedGenes(); }},
            {"edit.paste", [this] { PasteGenes(); }},
            {"edit.select_all", [this] { SelectAllRows(); }},
        };
        for (const auto& [command, run] : commands)
        {
            if (keys.MatchesKeyEvent(command, event))
            {
                run();
                return;
            }
        }
    }
    if (keys.MatchesKeyEvent("edit.find", event))
    {
        ToggleFilterBar();
        return;
    }
    // Ctrl+Backspace deletes too, whatever key the delete command is bound to.
    if (inList && event.GetKeyCode() == WXK_BACK && event.ControlDown())
    {
        DeleteSelectedGenes();
        return;
    }
    event.Skip();
}

void GeneEditorPanel::ShowRequiredGenes()
{
    ShowReferencedGenes("requires:");
}

void GeneEditorPanel::ShowDependentGenes()
{
    ShowReferencedGenes("depends:");
}

// The query names the gene by its position: for the gene at 12, ShowRequiredGenes sends
// "requires:12" to the gene list's filter. Anything but a single selection that resolves to a gene
// does nothing.
void GeneEditorPanel::ShowReferencedGenes(const char* queryKey)
{
    const Genome* genome = GetGenome();
    const std::vector<std::size_t> selected = GetSelectedGeneIndices();
    if (!genome || selected.size() != 1 || selected.front() >= genome->GetGeneCount() ||
        !genome->GetGene(selected.front()))
        return;
    PageHost* window = ContainingPageHost(this);
    auto* page = window ? window->GetGeneList() : nullptr;
    if (page)
        page->SetFilterQuery(wxString::Format("%s%zu", queryKey, selected.front()));
}

// The top-level window must itself be a PageHost, since it both opens the library and is the
// source that the positions refer to.
void GeneEditorPanel::OnAddGenesToLibrary()
{
    auto* window = dynamic_cast<PageHost*>(wxGetTopLevelParent(this));
    const std::vector<std::size_t> selected = GetSelectedGeneIndices();
    if (!window || !GetGenome() || selected.empty())
        return;
    ShowGeneLibraryWindow(window)->SaveGenesAsSnippet(*window, selected);
}
