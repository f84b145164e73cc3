/*
 * Shows the lobe and tract genes in two lists and updates them item by item instead of refilling
 * them. RefreshDisplay builds both tables and hands each to FillList, which compares it with the
 * rows shown last and then keeps it for the next comparison. The flag needsRebuild is separate
 * from the base's dirty flag: a new genome or a change that touches the brain sets it, and a
 * finished fill clears it. The context menu leaves its gene's ID in contextGeneId, and the command
 * handlers take it from there through TakeContextGene.
 */
#include "ui/pages/BrainPanel.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include <wx/dataview.h>
#include <wx/dcclient.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/treelist.h>

#include "model/Gene.h"
#include "model/GeneTypes.h"
#include "model/genes/BrainTractGene.h"
#include "ui/PageHost.h"
#include "ui/dialogs/DialogLifetime.h"
#include "ui/dialogs/GeneDialogManager.h"
#include "ui/dialogs/GeneEditDialogInterface.h"
#include "ui/pages/GeneEditorPanel.h"
#include "view/pages/BrainTables.h"
#include "view/pages/PanelLayout.h"

namespace
{

enum BrainCommand
{
    IdEditGene = 3001,
    // This ID and the next must stay neighbours in this order: the constructor binds OnOpenRule to
    // the range from one to the other.
    IdOpenInitRule = 3002,
    IdOpenUpdateRule = 3003,
    IdFindInGeneEditor = 3004,
    IdFindGenesUsingLobe = 3005,
};

// Ties a list item to its gene by ID and not by pointer, so an item that outlives its gene leads
// to a lookup and not to a dangling pointer. The list owns the object once the item is inserted.
struct GeneUniqueIDData final : public wxClientData
{
    explicit GeneUniqueIDData(std::uint64_t id) : id(id) {}
    std::uint64_t id;
};

wxString CellText(const BrainRow& row, unsigned column)
{
    return column < row.cells.size() ? wxString::FromUTF8(row.cells[column]) : wxString();
}

// The item showed the row before; it gets the texts of the row after.
void ShowChangedTexts(wxTreeListCtrl* list, const wxTreeListItem& item, const BrainRow& before,
                      const BrainRow& after)
{
    // The longer row sets the count, so a cell that only the old row had is emptied: with three
    // cells before and two after, the third is compared with an empty text and cleared.
    const std::size_t columns = std::max(before.cells.size(), after.cells.size());
    for (std::size_t column = 0; column < columns; ++column)
    {
        const auto cell = [column](const BrainRow& row)
        { return column < row.cells.size() ? row.cells[column] : std::string(); };
        if (cell(before) != cell(after))
            list->SetItemText(item, static_cast<unsigned>(column), wxString::FromUTF8(cell(after)));
    }
}

// While it lives the list's view shows no model, and takes all rows at once when it gets the model
// back: added one by one, every row costs the view a pass over the rows before it.
class DetachedTreeListModel
{
public:
    explicit DetachedTreeListModel(wxTreeListCtrl* list)
        : view(list->GetDataView()), model(view ? view->GetModel() : nullptr)
    {
        if (!model)
            return;
        // The view gives up its reference when it drops the model. This extra one keeps the model
        // alive until the destructor has handed it back, which is why the release there comes
        // last.
        model->IncRef();
        view->AssociateModel(nullptr);
    }
    ~DetachedTreeListModel()
    {
        if (!model)
            return;
        view->AssociateModel(model);
        model->DecRef();
    }
    // A copy would attach the model and release the reference a second time.
    DetachedTreeListModel(const DetachedTreeListModel&) = delete;
    DetachedTreeListModel& operator=(const DetachedTreeListModel&) = delete;

private:
    wxDataViewCtrl* view;
    wxDataViewModel* model;
};

// Turns the list's items, which show the shown rows, into the rows, keeping every item whose gene
// keeps its place: an edit changes the items of the rows it changed, and the list keeps its scroll
// position.
void UpdateRows(wxTreeListCtrl* list, const std::vector<BrainRow>& shown, const std::vector<BrainRow>& rows)
{
    const wxTreeListItem root = list->GetRootItem();
    std::vector<wxTreeListItem> items;
    for (wxTreeListItem item = list->GetFirstChild(root); item.IsOk(); item = list->GetNextSibling(item))
        items.push_back(item);
    // Items and shown rows are matched by index below. If their counts differ, that match means
    // nothing, so the list is emptied and each row is inserted anew.
    if (items.size() != shown.size())
    {
        list->DeleteAllItems();
        items.clear();
    }
    // How many rows of each gene are still to be placed.
    std::unordered_map<std::uint64_t, std::size_t> unplaced;
    // A count and not a set, so that an ID occurring in several rows is kept as often as it is
    // still needed.
    for (const BrainRow& row : rows)
        ++unplaced[row.geneUniqueId];
    const auto stillWanted = [&unplaced](std::uint64_t id)
    {
        const auto found = unplaced.find(id);
        return found != unplaced.end() && found->second > 0;
    };
    wxTreeListItem previous = wxTLI_FIRST;
    std::size_t next = 0;
    // With A, B, C shown and A, C, D wanted, A is kept, B is deleted because no row wants it any
    // more, C is kept, and D is inserted after C.
    for (const BrainRow& row : rows)
    {
        while (next < items.size() && shown[next].geneUniqueId != row.geneUniqueId &&
               !stillWanted(shown[next].geneUniqueId))
            list->DeleteItem(items[next++]);
        --unplaced[row.geneUniqueId];
        if (next < items.size() && shown[next].geneUniqueId == row.geneUniqueId)
        {
            ShowChangedTexts(list, items[next], shown[next], row);
            previous = items[next++];
            continue;
        }
        // The new item goes directly behind the one placed last, or to the front when there is
        // none. InsertItem sets the first column's text, so the loop below starts at column 1.
        previous = list->InsertItem(root, previous, CellText(row, 0), wxTreeListCtrl::NO_IMAGE,
                                    wxTreeListCtrl::NO_IMAGE, new GeneUniqueIDData(row.geneUniqueId));
        for (unsigned column = 1; column < row.cells.size(); ++column)
            list->SetItemText(previous, column, CellText(row, column));
    }
    // Removes what no row claimed, including the old item of a gene that moved. With A, B shown
    // and B, A wanted, a new B goes in before A, A is kept, and the old B is deleted here.
    while (next < items.size())
        list->DeleteItem(items[next++]);
}

wxTreeListCtrl* MakeList(wxWindow* parent, const std::vector<std::string>& titles)
{
    auto* list = new wxTreeListCtrl(parent, wxID_ANY);
    // Room for the header and scrollbars, which GTK would otherwise be asked to fit into the
    // few pixels of the window's first layout.
    list->SetMinSize(list->FromDIP(wxSize(200, 100)));
    for (const std::string& title : titles)
        list->AppendColumn(wxString::FromUTF8(title), wxCOL_WIDTH_AUTOSIZE, wxALIGN_LEFT, wxCOL_RESIZABLE);
    return list;
}

} // namespace

BrainPanel::BrainPanel(wxWindow* parent) : BasePanel(parent)
{
    CreateControls();
    Bind(wxEVT_MENU, &BrainPanel::OnEditGene, this, IdEditGene);
    // One handler serves the range of both rule commands and tells them apart by the event's ID.
    Bind(wxEVT_MENU, &BrainPanel::OnOpenRule, this, IdOpenInitRule, IdOpenUpdateRule);
    Bind(wxEVT_MENU, &BrainPanel::OnFindInGeneEditor, this, IdFindInGeneEditor);
    Bind(wxEVT_MENU, &BrainPanel::OnFindGenesUsingLobe, this, IdFindGenesUsingLobe);
}

void BrainPanel::CreateControls()
{
    lobeList = MakeList(this, BrainLobeColumnTitles());
    lobeSummaryLabel = new wxStaticText(this, wxID_ANY, "0 neurons in 0 active lobes");
    tractList = MakeList(this, BrainTractColumnTitles());
    tractSummaryLabel = new wxStaticText(this, wxID_ANY, "0 active tracts");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    const int border = FromDIP(5);
    sizer->Add(lobeList, 1, wxEXPAND | wxALL, border);
    sizer->Add(lobeSummaryLabel, 0, wxEXPAND | wxALL, border);
    sizer->Add(tractList, 1, wxEXPAND | wxALL, border);
    sizer->Add(tractSummaryLabel, 0, wxEXPAND | wxALL, border);
    SetSizer(sizer);
    Fit();
    // Both lists share the handlers, which find out from the event object which list was meant.
    for (wxTreeListCtrl* list : {lobeList, tractList})
    {
        list->Bind(wxEVT_TREELIST_ITEM_ACTIVATED, &BrainPanel::OnItemActivated, this);
        list->Bind(wxEVT_TREELIST_ITEM_CONTEXT_MENU, &BrainPanel::OnItemContextMenu, this);
    }
}

void BrainPanel::SetGenomeDeferred(Genome* newGenome)
{
    // The comparison must come before the base call, while GetGenome still returns the old genome.
    // Taking the same genome again leaves the lists as they are.
    if (newGenome != GetGenome())
        needsRebuild = true;
    BasePanel::SetGenomeDeferred(newGenome);
}

void BrainPanel::ResetGenome(Genome* newGenome)
{
    // Set even when the pointer is unchanged, unlike in SetGenomeDeferred, so that the base's
    // rebuild really compares and fills the lists.
    needsRebuild = true;
    BasePanel::SetGenome(newGenome);
}

void BrainPanel::FillList(wxTreeListCtrl* list, std::vector<BrainRow>& shown, std::vector<BrainRow> rows)
{
    list->Freeze();
    // The model is detached just for the first fill of an empty list. A list with items stays
    // attached, since detaching would cost it its scroll position. The inner block ends before the
    // thaw, so the view has its model back by then.
    if (!list->GetFirstChild(list->GetRootItem()).IsOk() && !rows.empty())
    {
        const DetachedTreeListModel detached(list);
        UpdateRows(list, shown, rows);
    }
    else
    {
        UpdateRows(list, shown, rows);
    }
    list->Thaw();
    // The widths are measured before the rows are moved away in the next step.
    AutoSizeTreeListColumns(list, rows, cellWidths);
    shown = std::move(rows);
}

void BrainPanel::RefreshDisplay()
{
    if (!GetGenome())
    {
        lobeList->DeleteAllItems();
        tractList->DeleteAllItems();
        // Cleared along with the items, because UpdateRows relies on one shown row per item.
        shownLobes.clear();
        shownTracts.clear();
        lobeSummaryLabel->SetLabel("0 neurons in 0 active lobes");
        tractSummaryLabel->SetLabel("0 active tracts");
        needsRebuild = true;
        return;
    }
    // The base may ask for a refresh when nothing about the brain has changed; the lists are then
    // already right.
    if (!needsRebuild)
        return;
    BrainTables tables = BuildBrainTables(GetGenome());
    FillList(lobeList, shownLobes, std::move(tables.lobes));
    lobeSummaryLabel->SetLabel(wxString::FromUTF8(tables.lobeSummary));
    FillList(tractList, shownTracts, std::move(tables.tracts));
    tractSummaryLabel->SetLabel(wxString::FromUTF8(tables.tractSummary));
    needsRebuild = false;
}

void BrainPanel::OnGenomeChanged(Genome::ChangeType type, std::uint64_t position)
{
    Genome* genome = GetGenome();
    // A change that doesn't concern the brain isn't passed to the base either, so it doesn't even
    // mark the page stale.
    if (!genome || !BrainChangeNeedsRebuild(*genome, static_cast<std::int64_t>(position)))
        return;
    // Must be set before the base call, which may rebuild at once: RefreshDisplay would otherwise
    // return without doing anything.
    needsRebuild = true;
    BasePanel::OnGenomeChanged(type, position);
}

Gene* BrainPanel::GeneOfItem(wxTreeListCtrl* list, const wxTreeListItem& item) const
{
    const auto* data = item.IsOk() ? dynamic_cast<GeneUniqueIDData*>(list->GetItemData(item)) : nullptr;
    return data && GetGenome() ? GetGenome()->FindGeneByUniqueID(data->id) : nullptr;
}

Gene* BrainPanel::TakeContextGene()
{
    // An ID of 0 means that no gene is waiting. It is reset even when the lookup fails, so a
    // second command without a new menu gets null.
    Gene* gene = GetGenome() && contextGeneId ? GetGenome()->FindGeneByUniqueID(contextGeneId) : nullptr;
    contextGeneId = 0;
    return gene;
}

void BrainPanel::OpenGeneEditor(Gene* gene)
{
    // A gene that is no longer in the genome is ignored. The genome itself isn't checked, so a
    // caller may pass a gene that isn't null only while the page has a genome.
    if (!gene || GetGenome()->FindGeneIndex(gene) < 0)
        return;
    if (PageHost* window = ContainingPageHost(this))
        window->OpenGeneEditor(gene);
}

void BrainPanel::OnItemActivated(wxTreeListEvent& event)
{
    auto* list = dynamic_cast<wxTreeListCtrl*>(event.GetEventObject());
    if (list)
        OpenGeneEditor(GeneOfItem(list, event.GetItem()));
}

void BrainPanel::OnItemContextMenu(wxTreeListEvent& event)
{
    auto* list = dynamic_cast<wxTreeListCtrl*>(event.GetEventObject());
    Gene* gene = list ? GeneOfItem(list, event.GetItem()) : nullptr;
    if (!gene)
        return;
    // Stored before the popup, because the chosen command's handler reads it. Each new menu
    // overwrites an ID left by a menu that was closed without a choice.
    contextGeneId = gene->GetUniqueID();
    const bool isTract = gene->HasTypeOf(GetGeneTypeInfo<BrainTractGene>());
    wxMenu menu;
    menu.Append(IdEditGene, isTract ? "Edit Tract..." : "Edit Lobe...");
    menu.AppendSeparator();
    menu.Append(IdOpenInitRule, "Open Initialization Rule");
    menu.Append(IdOpenUpdateRule, "Open Update Rule");
    menu.AppendSeparator();
    if (!isTract)
        menu.Append(IdFindGenesUsingLobe, wxString::FromUTF8(FindGenesUsingLobeLabel(*gene)));
    menu.Append(IdFindInGeneEditor, "Find in Gene Editor");
    PopupMenu(&menu);
}

void BrainPanel::OnEditGene(wxCommandEvent&)
{
    OpenGeneEditor(TakeContextGene());
}

void BrainPanel::OnOpenRule(wxCommandEvent& event)
{
    Gene* gene = TakeContextGene();
    if (!gene)
        return;
    // The rule columns of the two tables: a tract's stand at 7 and 8, a lobe's at 10 and 11.
    const bool isTract = gene->HasTypeOf(GetGeneTypeInfo<BrainTractGene>());
    const int initColumn = isTract ? 7 : 10;
    // The update rule stands one column after the initialization rule, so Open Update Rule on a
    // tract asks for column 8 and on a lobe for column 11.
    OpenGeneEditorAtColumn(gene, event.GetId() == IdOpenInitRule ? initColumn : initColumn + 1);
}

void BrainPanel::OpenGeneEditorAtColumn(Gene* gene, int column)
{
    if (!gene)
        return;
    const std::uint64_t key = gene->GetUniqueID();
    const bool isTract = gene->HasTypeOf(GetGeneTypeInfo<BrainTractGene>());
    // Opens the editor, or raises the one open on the gene.
    OpenGeneEditor(gene);
    PageHost* window = ContainingPageHost(this);
    GeneDialogManager* dialogs = window ? window->GetGeneDialogs() : nullptr;
    wxWindow* open = dialogs ? dialogs->FindDialog(key) : nullptr;
    // The lookup may find nothing, a window that is already going away or another kind of dialog.
    // In each case the tab is left alone.
    if (auto* dialog = IsLiveTopLevelWindow(open) ? dynamic_cast<BrainComponentDialog*>(open) : nullptr)
        dialog->SelectTab(BrainRuleTabForColumn(isTract, column));
}

void BrainPanel::OnFindInGeneEditor(wxCommandEvent&)
{
    Gene* gene = TakeContextGene();
    if (PageHost* window = ContainingPageHost(this); gene && window)
        window->ShowGene(gene);
}

void BrainPanel::OnFindGenesUsingLobe(wxCommandEvent&)
{
    Gene* gene = TakeContextGene();
    FindGenesUsingLobe(gene);
}

void BrainPanel::FindGenesUsingLobe(Gene* lobe)
{
    PageHost* window = ContainingPageHost(this);
    if (!lobe || !window || !GetGenome() || !lobe->HasTypeOf(GetGeneTypeInfo<BrainLobeGene>()))
        return;
    // The page is shown even if no filter can be made; an empty filter leaves the editor's present
    // query in place.
    window->ShowGeneEditorPage();
    // The menu names the lobe's gene id; the genes refer to the lobe by its reference number.
    const std::string filter = LobeReferenceFilter(*GetGenome(), *lobe);
    auto* editor = dynamic_cast<GeneEditorPanel*>(window->GetPage(PanelKind::GeneEditor));
    if (editor && !filter.empty())
        editor->SetFilterQuery(wxString::FromUTF8(filter));
}

void AutoSizeTreeListColumns(wxTreeListCtrl* list, const std::vector<BrainRow>& rows,
                             TextWidthCache& cellWidths)
{
    const unsigned columns = list->GetColumnCount();
    std::vector<int> widths(columns, 0);
    wxClientDC dc(list);
    // GTK draws the titles bold on buttons with wider padding than the cells have.
    dc.SetFont(list->GetFont().Bold());
    for (unsigned column = 0; column < columns; ++column)
        widths[column] = dc.GetTextExtent(list->GetDataView()->GetColumn(column)->GetTitle()).GetWidth() +
                         list->FromDIP(16);
    dc.SetFont(list->GetFont());
    for (const BrainRow& row : rows)
        for (unsigned column = 0; column < columns && column < row.cells.size(); ++column)
            widths[column] = std::max(widths[column], cellWidths.GetWidth(dc, row.cells[column]));
    const int indent = list->GetDataView() ? list->GetDataView()->GetIndent() : 0;
    // Example with unscaled pixels: a title of 40 counts as 56, the widest cell is 70, so the
    // column gets 70 + 16 = 86. The first column also gets the view's indent, as its texts are
    // shifted by it.
    for (unsigned column = 0; column < columns; ++column)
        list->SetColumnWidth(column, widths[column] + list->FromDIP(16) + (column == 0 ? indent : 0));
}
