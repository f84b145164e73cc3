/*
 * Shows the genome as a tree of gene categories, each with a count and a difference, and the genes
 * of a category beneath it. RefreshDisplay rebuilds the category rows and gives each one that has
 * genes a placeholder child, which FillCategory swaps for the real genes when the row is opened.
 * The data on each row tells a category (kind 0, with its index) from a gene (kind 1, with its
 * unique id). Genes are looked up by that id at each use, so no row holds a pointer that an edit
 * could leave dangling. Opening or finding a gene is left to the page host.
 */
#include "ui/pages/GenotypePanel.h"

#include <vector>

#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/treelist.h>

#include "model/Gene.h"
#include "ui/PageHost.h"
#include "view/pages/GenotypeSummary.h"

namespace
{

// Marks the placeholder child. It is negative, so it cannot be mistaken for a category index, and
// it differs from the -1 that gene rows carry.
constexpr int kPlaceholderCategory = -999;
constexpr int kFindInGeneEditorId = 1001;

} // namespace

GenotypePanel::GenotypePanel(wxWindow* parent) : BasePanel(parent)
{
    CreateControls();
}

GenotypePanel::~GenotypePanel()
{
    // The loop walks a copy and the member is already empty, so whatever a closing dialog does to
    // openEditors cannot disturb the iteration.
    const auto editors = openEditors;
    openEditors.clear();
    for (const auto& [id, dialog] : editors)
        dialog->Close(true);
}

void GenotypePanel::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, "");
    wxStaticBox* parent = box->GetStaticBox();
    treeList =
        new wxTreeListCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTL_SINGLE, "wxTreeListCtrl");
    treeList->AppendColumn("Gene Type", FromDIP(400), wxALIGN_LEFT, wxCOL_RESIZABLE);
    treeList->AppendColumn("Total Present", FromDIP(120), wxALIGN_LEFT, wxCOL_RESIZABLE);
    treeList->AppendColumn("Mutations from C3 Release", FromDIP(200), wxALIGN_LEFT, wxCOL_RESIZABLE);
    treeList->SetMinSize(FromDIP(wxSize(200, 100)));
    box->Add(treeList, 1, wxEXPAND | wxALL, 5);
    summaryLabel = new wxStaticText(parent, wxID_ANY, "0 genes total.");
    box->Add(summaryLabel, 0, wxALL, 5);
    sizer->Add(box, 1, wxEXPAND | wxALL, 5);
    // Laid out now, at a size with room for the tree's header and scrollbars, so the window's
    // first size allocation never squeezes them into a few pixels (GTK warns of negative sizes).
    SetSizer(sizer);
    Fit();

    treeList->Bind(wxEVT_TREELIST_ITEM_ACTIVATED, &GenotypePanel::OnItemActivated, this);
    treeList->Bind(wxEVT_TREELIST_ITEM_EXPANDING, &GenotypePanel::OnItemExpanding, this);
    treeList->Bind(wxEVT_TREELIST_ITEM_CONTEXT_MENU, &GenotypePanel::OnItemContextMenu, this);
    // Comes after the columns are added, since each row also sets text in columns 1 and 2.
    ResetCategoryRows();
}

// Puts the tree back to one closed, childless row per category. The tree owns the data objects, so
// clearing the items frees the old ones.
void GenotypePanel::ResetCategoryRows()
{
    treeList->DeleteAllItems();
    const auto& categories = GenotypeCategories();
    for (std::size_t i = 0; i < categories.size(); ++i)
    {
        const wxTreeListItem item = treeList->AppendItem(treeList->GetRootItem(), categories[i].title);
        treeList->SetItemText(item, 1, "0");
        treeList->SetItemText(item, 2, "-");
        // The index stored here is what FillCategory later uses to ask for the category's genes.
        treeList->SetItemData(item, new TreeItemData(0, static_cast<int>(i)));
    }
}

void GenotypePanel::RefreshDisplay()
{
    Genome* genome = GetGenome();
    if (!genome)
    {
        ResetCategoryRows();
        summaryLabel->SetLabel("0 genes total.");
        return;
    }
    const GenotypeSummary summary = SummariseGenotype(genome);

    // The reset below deletes every item, so open rows are remembered by their order, which is the
    // same after each reset.
    std::vector<bool> expanded;
    for (wxTreeListItem item = treeList->GetFirstChild(treeList->GetRootItem());
         item.IsOk() && expanded.size() < kGenotypeCategoryCount; item = treeList->GetNextSibling(item))
        expanded.push_back(treeList->IsExpanded(item));

    treeList->Freeze();
    ResetCategoryRows();
    std::vector<wxTreeListItem> rows;
    for (wxTreeListItem item = treeList->GetFirstChild(treeList->GetRootItem()); item.IsOk();
         item = treeList->GetNextSibling(item))
        rows.push_back(item);
    for (std::size_t i = 0; i < rows.size() && i < summary.rows.size(); ++i)
    {
        const GenotypeRow& row = summary.rows[i];
        treeList->SetItemText(rows[i], 1, wxString::FromUTF8(row.countText));
        treeList->SetItemText(rows[i], 2, wxString::FromUTF8(row.differenceText));
        // A row without children offers nothing to expand, so the placeholder is what lets the
        // user open it. The genes themselves are not listed until then.
        if (row.count > 0 && !treeList->GetFirstChild(rows[i]).IsOk())
        {
            const wxTreeListItem placeholder = treeList->AppendItem(rows[i], "Loading...");
            treeList->SetItemData(placeholder, new TreeItemData(0, kPlaceholderCategory));
        }
    }
    for (std::size_t i = 0; i < rows.size() && i < expanded.size(); ++i)
        if (expanded[i])
        {
            // Filled before it is expanded, so the placeholder is not what shows. Should the
            // expanding event call FillCategory again, it finds real genes and leaves them.
            FillCategory(rows[i]);
            treeList->Expand(rows[i]);
        }
    treeList->Thaw();
    summaryLabel->SetLabel(wxString::FromUTF8(summary.totalLine));
}

// Can be called repeatedly: a first child other than the placeholder means the genes are already
// there. Rows that are not categories are ignored.
void GenotypePanel::FillCategory(const wxTreeListItem& item)
{
    const auto* data = dynamic_cast<TreeItemData*>(treeList->GetItemData(item));
    if (!data || data->kind != 0)
        return;
    const wxTreeListItem first = treeList->GetFirstChild(item);
    if (first.IsOk())
    {
        const auto* firstData = dynamic_cast<TreeItemData*>(treeList->GetItemData(first));
        if (!firstData || firstData->category != kPlaceholderCategory)
            return;
        treeList->DeleteItem(first);
    }
    Genome* genome = GetGenome();
    if (!genome || data->category < 0 || data->category >= static_cast<int>(kGenotypeCategoryCount))
        return;
    PageHost* window = ContainingPageHost(this);
    for (Gene* gene : GenotypeCategoryGenes(*genome, static_cast<std::size_t>(data->category)))
    {
        // Keeps out entries that the genome cannot place, as they could not be opened or shown
        // either.
        if (!gene || genome->FindGeneIndex(gene) < 0)
            continue;
        // Without a page host to give the display name, the gene's own summary stands in.
        const wxString text =
            window ? window->GetGeneDisplayName(gene) : wxString::FromUTF8(gene->GetSummary());
        const std::string stripped = StripGenotypeSuffix(std::string(text.utf8_str()));
        const wxTreeListItem row = treeList->AppendItem(item, wxString::FromUTF8(stripped));
        treeList->SetItemData(row, new TreeItemData(1, -1, gene->GetUniqueID()));
    }
}

// Gives null for category and placeholder rows, without a genome, and when the id no longer finds
// a gene, so callers must test the result each time.
Gene* GenotypePanel::GeneOfItem(const wxTreeListItem& item) const
{
    const auto* data = item.IsOk() ? dynamic_cast<TreeItemData*>(treeList->GetItemData(item)) : nullptr;
    if (!data || data->kind != 1 || !GetGenome())
        return nullptr;
    return GetGenome()->FindGeneByUniqueID(data->geneId);
}

void GenotypePanel::OpenGeneEditor(Gene* gene)
{
    if (PageHost* window = ContainingPageHost(this))
        window->OpenGeneEditor(gene);
}

void GenotypePanel::OnItemActivated(wxTreeListEvent& event)
{
    const wxTreeListItem item = event.GetItem();
    const auto* data = item.IsOk() ? dynamic_cast<TreeItemData*>(treeList->GetItemData(item)) : nullptr;
    // Activating a gene opens it, provided the genome still has it; activating any other row that
    // carries data toggles it open or closed.
    if (data && data->kind == 1)
    {
        if (Gene* gene = GeneOfItem(item); gene && GetGenome()->FindGeneIndex(gene) >= 0)
            OpenGeneEditor(gene);
    }
    else if (data)
    {
        if (treeList->IsExpanded(item))
            treeList->Collapse(item);
        else
            treeList->Expand(item);
    }
    event.Skip();
}

void GenotypePanel::OnItemExpanding(wxTreeListEvent& event)
{
    FillCategory(event.GetItem());
    event.Skip();
}

void GenotypePanel::OnItemContextMenu(wxTreeListEvent& event)
{
    // Category and placeholder rows get no menu.
    Gene* gene = GeneOfItem(event.GetItem());
    if (!gene)
        return;
    wxMenu menu;
    menu.Append(wxID_EDIT, "&Edit Gene...\tEnter", "Open gene editor dialog");
    menu.Append(kFindInGeneEditorId, "&Find in Gene Editor", "Select this gene in the Gene Editor tab");
    // Waits until the menu closes and returns the chosen id. A dismissed menu gives an id that
    // matches neither command, so nothing happens.
    const int choice = GetPopupMenuSelectionFromUser(menu);
    // The popup ran its own loop: the gene may have gone meanwhile.
    gene = GeneOfItem(event.GetItem());
    if (!gene || GetGenome()->FindGeneIndex(gene) < 0)
        return;
    if (choice == wxID_EDIT)
        OpenGeneEditor(gene);
    else if (choice == kFindInGeneEditorId)
        if (PageHost* window = ContainingPageHost(this))
            window->ShowGene(gene);
}
