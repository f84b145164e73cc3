/*
 * Keeps a menu of this frame's open gene dialogs in step with the gene dialog manager. Whenever
 * the frame is activated, Rebuild gathers the open dialogs that descend from it, compares them
 * with the entries last shown, and replaces the menu items only when something differs. An item's
 * id leads through entryGeneKeys to a dialog key rather than to a window pointer, so a click looks
 * the dialog up afresh and copes with one that has gone since.
 */
#include "ui/mainwindow/GenesMenu.h"

#include <wx/frame.h>
#include <wx/menu.h>

#include "model/Genome.h"
#include "ui/PageHost.h"
#include "ui/dialogs/GeneDialogManager.h"
#include "ui/mainwindow/MenuCommandIds.h"

GenesMenu::GenesMenu(wxFrame& frame, PageHost& host) : frame(frame), host(host), menu(new wxMenu)
{
    menu->Append(IdGenesCloseAll, "Close All Gene Windows", "Close all open gene edit dialogs");
    menu->AppendSeparator();
    frame.Bind(wxEVT_MENU, &GenesMenu::OnCloseAll, this, IdGenesCloseAll);
    frame.Bind(wxEVT_ACTIVATE, &GenesMenu::OnActivate, this);
}

GenesMenu::~GenesMenu()
{
    frame.Unbind(wxEVT_MENU, &GenesMenu::OnCloseAll, this, IdGenesCloseAll);
    frame.Unbind(wxEVT_ACTIVATE, &GenesMenu::OnActivate, this);
    for (const auto& [id, geneKey] : entryGeneKeys)
        frame.Unbind(wxEVT_MENU, &GenesMenu::OnEntry, this, id);
}

void GenesMenu::Rebuild()
{
    GeneDialogManager* dialogs = host.GetGeneDialogs();
    Genome* genome = host.GetDocument().GetGenome();
    std::vector<GenesMenuEntry> shown;
    if (dialogs)
    {
        for (const GeneDialogManager::OpenDialog& open : dialogs->GetOpenDialogs())
        {
            if (!open.gene || !open.dialog)
                continue;
            // The manager's list can hold dialogs of other windows, so the parent chain is walked
            // up until it meets this frame or ends.
            bool ownDialog = false;
            for (wxWindow* parent = open.dialog->GetParent(); parent; parent = parent->GetParent())
            {
                if (parent == &frame)
                {
                    ownDialog = true;
                    break;
                }
            }
            if (!ownDialog)
                continue;
            const int position = genome ? genome->FindGeneIndex(open.gene) : -1;
            const wxString name = host.GetGeneDisplayName(open.gene);
            // A gene the genome does not hold has index -1 and shows as "[New]"; the first gene of
            // the genome shows as "(#0)".
            const wxString label = position < 0 ? wxString::Format("[New] %s", name)
                                                : wxString::Format("(#%d) %s", position, name);
            shown.push_back({label, open.geneKey});
        }
    }
    if (shown == entries)
        return;
    // Positions 0 and 1 hold Close All and the separator, so entries start at 2 and removing one
    // moves the next into its place. With two entries the count goes 4, 3, 2 and the loop ends.
    while (menu->GetMenuItemCount() >= 3)
    {
        wxMenuItem* item = menu->FindItemByPosition(2);
        frame.Unbind(wxEVT_MENU, &GenesMenu::OnEntry, this, item->GetId());
        menu->Destroy(item);
    }
    entryGeneKeys.clear();
    for (std::size_t index = 0; index < shown.size(); ++index)
    {
        // Ids start over at IdGenesFirstEntry on each rebuild, which is why the old bindings had
        // to go first: they would pile up on the same ids.
        const int id = IdGenesFirstEntry + static_cast<int>(index);
        menu->Append(id, shown[index].label, wxString());
        entryGeneKeys[id] = shown[index].geneKey;
        frame.Bind(wxEVT_MENU, &GenesMenu::OnEntry, this, id);
    }
    entries = std::move(shown);
}

void GenesMenu::OnEntry(wxCommandEvent& event)
{
    GeneDialogManager* dialogs = host.GetGeneDialogs();
    const auto it = entryGeneKeys.find(event.GetId());
    if (it == entryGeneKeys.end() || !dialogs)
        return;
    wxWindow* dialog = dialogs->FindDialog(it->second);
    if (!dialog)
        return;
    // The manager still lists a window that is no longer live; its registration is dropped instead
    // of raising it.
    if (!IsLiveTopLevelWindow(dialog))
    {
        dialogs->UnregisterGene(it->second);
        return;
    }
    dialog->Raise();
    dialog->SetFocus();
}

void GenesMenu::OnCloseAll(wxCommandEvent&)
{
    if (GeneDialogManager* dialogs = host.GetGeneDialogs())
        dialogs->CloseAll();
    Rebuild();
}

void GenesMenu::OnActivate(wxActivateEvent& event)
{
    // The event also comes when the frame loses activation, which needs no rebuild. Skip lets the
    // frame's other activation handlers run in both cases.
    if (event.GetActive())
        Rebuild();
    event.Skip();
}
