/*
 * Shows the genome as a tree of organs and their genes, and opens the chosen gene in an editor.
 * RefreshDisplay rebuilds the tree from BuildOrganTree and then restores the expanded items and
 * the selection, which it noted as text paths and a gene position because the old item handles do
 * not survive. AppendNode records each item's gene by unique ID in one of two maps, and commands
 * look the gene up again by that ID when they run. A right click stores the ID for the menu
 * command that follows.
 */
#include "ui/pages/OrganViewPanel.h"

#include <vector>

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/imaglist.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/treectrl.h>

#include "model/Gene.h"
#include "model/GeneTypes.h"
#include "ui/EmbeddedResources.h"
#include "ui/PageHost.h"
#include "ui/Prompt.h"
#include "view/pages/OrganTree.h"

namespace
{

// The Edit button and the menu's edit command have different IDs because OnEditGene serves both
// and tells by the ID whether to use the selection or the right-clicked gene.
enum OrganViewCommand
{
    IdEditGene = 8001,
    IdEditOrgan = 8002,
    IdFindOrgan = 8003,
    IdFindGene = 8004,
    IdEditContextGene = 8005,
};

// Draws a filled square with a border in a darker shade of the same colour; a lightness below 100
// darkens.
wxBitmap CreateSolidColourBitmap(const wxColour& colour, int size)
{
    wxBitmap bitmap(size, size);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(colour));
    dc.Clear();
    dc.SetPen(wxPen(colour.ChangeLightness(60), 1));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(0, 0, size, size);
    // The bitmap has to be released from the drawing context before it can be used elsewhere, such
    // as in an image list.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

wxBitmap LoadOrganViewIcon(const wxString& name, int size)
{
    // Silences log messages until the function returns, so an image that fails to load does not
    // raise a message box.
    wxLogNull quiet;
    static const struct
    {
        const char* word;
        const char* image;
        wxColour background;
    } kinds[] = {{"Organ", "organ_icon", wxColour(255, 200, 200)},
                 {"Emitter", "emitter_icon", wxColour(200, 255, 200)},
                 {"Receptor", "receptor_icon", wxColour(200, 200, 255)},
                 {"Reaction", "reaction_icon", wxColour(255, 255, 200)}};
    wxColour background(220, 220, 220);
    for (const auto& kind : kinds)
        if (name.Contains(kind.word))
        {
            const wxBitmap bitmap = LoadEmbeddedBitmap(kind.image, size);
            if (bitmap.IsOk())
                return bitmap;
            background = kind.background;
            break;
        }
    wxBitmap bitmap(size, size);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(background));
    dc.Clear();
    const wxPen grey(wxColour(100, 100, 100), 1);
    dc.SetPen(grey);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(1, 1, size - 2, size - 2);
    dc.SetBrush(wxBrush(wxColour(50, 50, 50)));
    // Draws a centred dot about half as wide as the icon. For size 16 it starts at 8 - 4 = 4 and
    // is 2 * 4 = 8 wide, which leaves 4 pixels on either side.
    dc.DrawEllipse(size / 2 - size / 4, size / 2 - size / 4, 2 * (size / 4), 2 * (size / 4));
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

} // namespace

OrganViewPanel::OrganViewPanel(wxWindow* parent) : BasePanel(parent)
{
    tree = new wxTreeCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                          wxTR_HAS_BUTTONS | wxTR_NO_LINES | wxTR_LINES_AT_ROOT | wxTR_TWIST_BUTTONS |
                              wxTR_HIDE_ROOT | wxTR_FULL_ROW_HIGHLIGHT);
    {
        // The block ends this silence once the icons are loaded, so later log messages appear as
        // usual.
        wxLogNull quiet;
        const int size = FromDIP(16);
        imageList = new wxImageList(size, size, true);
        const wxColour fallbacks[] = {wxColour(255, 100, 100), wxColour(100, 255, 100),
                                      wxColour(100, 100, 255), wxColour(255, 255, 100),
                                      wxColour(200, 200, 200)};
        // AppendNode uses a node's icon value directly as an index into this list, so the order
        // here has to match OrganTreeIcon. The loop below expects five entries in both arrays.
        const wxBitmap icons[] = {
            LoadOrganViewIcon("Organ.svg", size), LoadOrganViewIcon("Emitter.svg", size),
            LoadOrganViewIcon("Receptor.svg", size), LoadOrganViewIcon("Reaction.svg", size),
            wxArtProvider::GetBitmap(wxART_INFORMATION, wxART_MENU, wxSize(size, size))};
        for (int i = 0; i < 5; ++i)
            imageList->Add(icons[i].IsOk() ? icons[i] : CreateSolidColourBitmap(fallbacks[i], size));
        // The tree takes ownership of the image list and deletes it; the member is only a borrowed
        // pointer.
        tree->AssignImageList(imageList);
    }
    editButton = new wxButton(this, IdEditGene, "Edit");
    statusLabel =
        new wxStaticText(this, wxID_ANY, "No genome loaded", wxDefaultPosition, FromDIP(wxSize(300, -1)));

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(tree, 1, wxEXPAND | wxALL, FromDIP(5));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(editButton, 0, wxALL, FromDIP(5));
    row->AddStretchSpacer(1);
    row->Add(statusLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, FromDIP(5));
    sizer->Add(row, 0, wxEXPAND);
    SetSizer(sizer);

    Bind(wxEVT_BUTTON, &OrganViewPanel::OnEditGene, this, IdEditGene);
    Bind(wxEVT_MENU, &OrganViewPanel::OnEditGene, this, IdEditContextGene);
    Bind(wxEVT_UPDATE_UI, &OrganViewPanel::OnUpdateEditButton, this, IdEditGene);
    Bind(wxEVT_MENU, &OrganViewPanel::OnEditOrgan, this, IdEditOrgan);
    Bind(wxEVT_MENU, &OrganViewPanel::OnFindOrganInGeneEditor, this, IdFindOrgan);
    Bind(wxEVT_MENU, &OrganViewPanel::OnFindGeneInGeneEditor, this, IdFindGene);
    tree->Bind(wxEVT_TREE_ITEM_ACTIVATED, &OrganViewPanel::OnTreeDoubleClick, this);
    tree->Bind(wxEVT_TREE_ITEM_RIGHT_CLICK, &OrganViewPanel::OnTreeItemRightClick, this);
}

// Adds the node and then, by recursion, its children. A gene ID of 0 means the item stands for no
// gene, so it enters neither map and gets no context menu. Organs go into their own map, which is
// why GeneOfSelection does not find them.
void OrganViewPanel::AppendNode(const wxTreeItemId& parent, const OrganTreeNode& node)
{
    const int icon = static_cast<int>(node.icon);
    const wxTreeItemId item = tree->AppendItem(parent, wxString::FromUTF8(node.text), icon, icon);
    if (node.geneUniqueId != 0)
        (node.isOrgan ? organItems : geneItems)[item] = node.geneUniqueId;
    for (const OrganTreeNode& child : node.children)
        AppendNode(item, child);
}

void OrganViewPanel::RefreshDisplay()
{
    Genome* genome = GetGenome();
    // With fewer than two items there is no state worth keeping, and the method returns right
    // after the rebuild.
    const bool keepState = tree->GetCount() >= 2;
    std::vector<wxString> expandedPaths;
    wxString selectedPath;
    int selectedPosition = -1;
    if (keepState)
    {
        // Walks the tree depth first with a vector as the stack, noting expanded items. The root
        // is left out because its path is empty.
        std::vector<wxTreeItemId> pending{tree->GetRootItem()};
        while (!pending.empty())
        {
            const wxTreeItemId item = pending.back();
            pending.pop_back();
            if (item != tree->GetRootItem() && tree->IsExpanded(item))
                expandedPaths.push_back(GetItemPath(item));
            std::vector<wxTreeItemId> children;
            wxTreeItemIdValue cookie;
            for (wxTreeItemId child = tree->GetFirstChild(item, cookie); child.IsOk();
                 child = tree->GetNextChild(item, cookie))
                children.push_back(child);
            // Children are pushed in reverse so that the first is popped first. With children A
            // and B, B is pushed before A, so A and everything below it are visited before B, and
            // parents are noted before their children.
            pending.insert(pending.end(), children.rbegin(), children.rend());
        }
        selectedPath = GetItemPath(tree->GetSelection());
        // The gene's position is noted as well as the path, because an item's text may change in
        // the rebuild. A gene that is no longer in the genome leaves the position at -1.
        if (Gene* gene = GeneOfSelection(); gene && genome)
            selectedPosition = genome->FindGeneIndex(gene);
    }

    // Holds back repainting until Thaw, so the rebuild does not flicker.
    tree->Freeze();
    tree->DeleteAllItems();
    // The maps are keyed by items that have just been deleted. They have to be emptied before
    // AppendNode fills them again, or old keys could be taken for new items.
    geneItems.clear();
    organItems.clear();
    // Built even when the genome is null, since the status text comes from it; in that case the
    // tree stays without a root.
    const OrganTree built = BuildOrganTree(genome);
    if (genome)
    {
        const wxTreeItemId root = tree->AddRoot("", static_cast<int>(OrganTreeIcon::Information));
        for (const OrganTreeNode& node : built.topLevel)
            AppendNode(root, node);
    }
    statusLabel->SetLabel(wxString::FromUTF8(built.statusText));
    tree->Thaw();
    if (!genome || !keepState)
        return;

    // Paths that no longer lead to an item are skipped, so organs that were renamed or removed
    // simply come back collapsed.
    for (const wxString& path : expandedPaths)
        if (const wxTreeItemId item = FindItemByPath(path); item.IsOk())
            tree->Expand(item);
    if (const wxTreeItemId item = FindItemByPath(selectedPath); item.IsOk())
        tree->SelectItem(item);
    // Comes after the selection by path and overrides it. Siblings with the same text share one
    // path, which finds only the first of them, while the unique ID picks the right gene. A
    // selected organ is restored by path alone.
    if (selectedPosition >= 0 && static_cast<std::size_t>(selectedPosition) < genome->GetGeneCount())
    {
        const Gene* gene = genome->GetGenes()[static_cast<std::size_t>(selectedPosition)];
        for (const auto& [item, id] : geneItems)
            if (gene && id == gene->GetUniqueID())
            {
                tree->SelectItem(item);
                tree->EnsureVisible(item);
                break;
            }
    }
}

// Joins the item texts from the top level down with slashes, as in "Liver/Receptor". The loop
// climbs from the item to the root, so the parts are joined in reverse. An invalid item, such as
// an empty selection, gives an empty path.
wxString OrganViewPanel::GetItemPath(const wxTreeItemId& item) const
{
    if (!item.IsOk())
        return wxString();
    std::vector<wxString> parts;
    for (wxTreeItemId at = item; at.IsOk() && at != tree->GetRootItem(); at = tree->GetItemParent(at))
        parts.push_back(tree->GetItemText(at));
    wxString path;
    for (auto part = parts.rbegin(); part != parts.rend(); ++part)
        path += (path.empty() && part == parts.rbegin() ? "" : "/") + *part;
    return path;
}

// Follows the path one level at a time from the root, taking the first child whose text matches
// exactly. If any part has no match the result is an invalid item, not the deepest one reached.
wxTreeItemId OrganViewPanel::FindItemByPath(const wxString& path) const
{
    if (path.empty() || !tree->GetRootItem().IsOk())
        return wxTreeItemId();
    wxTreeItemId current = tree->GetRootItem();
    for (const wxString& part : wxSplit(path, '/'))
    {
        wxTreeItemIdValue cookie;
        wxTreeItemId match;
        for (wxTreeItemId child = tree->GetFirstChild(current, cookie); child.IsOk();
             child = tree->GetNextChild(current, cookie))
            if (tree->GetItemText(child) == part)
            {
                match = child;
                break;
            }
        if (!match.IsOk())
            return wxTreeItemId();
        current = match;
    }
    return current;
}

Gene* OrganViewPanel::GeneWithId(std::uint64_t id) const
{
    Genome* genome = GetGenome();
    return genome && id ? genome->FindGeneByUniqueID(id) : nullptr;
}

// Looks only in geneItems, so a selected organ gives null, as do an empty selection and a gene
// that has left the genome since the last refresh.
Gene* OrganViewPanel::GeneOfSelection() const
{
    const wxTreeItemId selected = tree->GetSelection();
    const auto found = selected.IsOk() ? geneItems.find(selected) : geneItems.end();
    return found != geneItems.end() ? GeneWithId(found->second) : nullptr;
}

// Common end of the edit commands. A gene that is null or not in the current genome is ignored
// without a message.
void OrganViewPanel::EditGene(Gene* gene)
{
    Genome* genome = GetGenome();
    if (!genome || !gene || genome->FindGeneIndex(gene) < 0)
        return;
    if (PageHost* window = ContainingPageHost(this))
        window->OpenGeneEditor(gene);
}

void OrganViewPanel::OnEditGene(wxCommandEvent& event)
{
    // The menu acts on the gene stored by the right click, which need not be the selected one.
    if (event.GetId() == IdEditContextGene)
        EditGene(GeneWithId(contextGeneId));
    else
        EditGene(GeneOfSelection());
}

void OrganViewPanel::OnUpdateEditButton(wxUpdateUIEvent& event)
{
    Gene* gene = GeneOfSelection();
    // The genome is not tested for null here because GeneOfSelection returns a gene only when
    // there is a genome.
    event.Enable(gene && GetGenome()->FindGeneIndex(gene) >= 0);
}

void OrganViewPanel::OnEditOrgan(wxCommandEvent&)
{
    Genome* genome = GetGenome();
    if (!genome)
        return;
    Gene* organ = genome->FindGeneByUniqueID(contextOrganId);
    // The organ may have been removed since the menu was opened. Here the user is told, whereas
    // ShowInGeneEditor just returns.
    if (!organ)
    {
        PromptMessage message;
        message.caption = "Error";
        message.text = "Could not find organ gene";
        message.icon = PromptIcon::Error;
        GetPrompt().ShowMessage(message);
        return;
    }
    EditGene(organ);
    contextOrganId = 0;
}

void OrganViewPanel::OnFindOrganInGeneEditor(wxCommandEvent&)
{
    ShowInGeneEditor(contextOrganId);
}

void OrganViewPanel::OnFindGeneInGeneEditor(wxCommandEvent&)
{
    ShowInGeneEditor(contextGeneId);
}

// Takes the ID by reference so that one method can reset either contextOrganId or contextGeneId.
// The ID is kept when no gene is found.
void OrganViewPanel::ShowInGeneEditor(std::uint64_t& contextId)
{
    Gene* gene = GeneWithId(contextId);
    if (!gene)
        return;
    if (PageHost* window = ContainingPageHost(this))
        window->ShowGene(gene);
    contextId = 0;
}

void OrganViewPanel::OnTreeDoubleClick(wxTreeEvent& event)
{
    const wxTreeItemId item = event.GetItem();
    if (geneItems.count(item))
    {
        // Opening the editor is put off until the tree has finished handling this event. The
        // made-up event carries the button's ID, so OnEditGene edits the gene selected at that
        // later time.
        CallAfter(
            [this]
            {
                wxCommandEvent edit(wxEVT_BUTTON, IdEditGene);
                OnEditGene(edit);
            });
        return;
    }
    // Items outside geneItems, organs among them, open or close instead of starting an edit; those
    // without children do nothing.
    if (item.IsOk() && tree->ItemHasChildren(item))
    {
        if (tree->IsExpanded(item))
            tree->Collapse(item);
        else
            tree->Expand(item);
    }
}

// Builds the menu for an organ or a gene and stores its ID, since the menu command that follows
// carries no item. Setting one ID resets the other to 0, so at most one is in force. Other items
// get no menu.
void OrganViewPanel::OnTreeItemRightClick(wxTreeEvent& event)
{
    Genome* genome = GetGenome();
    const wxTreeItemId item = event.GetItem();
    if (!genome || !item.IsOk())
        return;
    wxMenu menu;
    if (const auto organ = organItems.find(item); organ != organItems.end())
    {
        contextOrganId = organ->second;
        contextGeneId = 0;
        menu.Append(IdEditOrgan, "Edit Organ...");
        menu.Append(IdFindOrgan, "Find in Gene Editor");
    }
    else if (const auto found = geneItems.find(item); found != geneItems.end())
    {
        Gene* gene = genome->FindGeneByUniqueID(found->second);
        if (!gene)
            return;
        contextGeneId = found->second;
        contextOrganId = 0;
        // The subtype is the index, so 0 gives the receptor label, 1 the emitter and 2 the
        // reaction. IsOrganMemberGene guards the access: if it comes to accept a further subtype,
        // this array has to grow with it.
        const char* labels[] = {"Edit Receptor...", "Edit Emitter...", "Edit Reaction..."};
        menu.Append(IdEditContextGene, IsOrganMemberGene(gene->GetType(), gene->GetSubtype())
                                           ? labels[gene->GetSubtype()]
                                           : "Edit Gene...");
        menu.Append(IdFindGene, "Find in Gene Editor");
    }
    else
        return;
    PopupMenu(&menu);
}
