// The rows of the Brain and Genotype pages as a user reaches them: a double click on a row and the
// items of its right-click menu, sent as the toolkit's tree list reports them.
#include <gtest/gtest.h>
#include <wx/dataview.h>
#include <wx/notebook.h>
#include <wx/treelist.h>

#include "model/Gene.h"
#include "model/GeneTypes.h"
#include "support/PageTesting.h"
#include "support/WindowTesting.h"
#include "ui/dialogs/GeneDialogManager.h"
#include "ui/pages/BrainPanel.h"
#include "ui/pages/GeneEditorPanel.h"
#include "ui/pages/GenotypePanel.h"
#include "view/pages/BrainTables.h"

namespace
{

// Sends row events to the data view inside the tree list and reads the outcome from the window:
// which gene dialogs are open, which page is in front and what is selected there. The pointer is
// not used, so a row need not be scrolled into view.
class TreePageRowsTest : public LiloWindowFixture
{
protected:
    static void DoubleClick(wxTreeListCtrl* list, wxTreeListItem item)
    {
        // wxTreeListCtrl wraps a wxDataViewCtrl and turns that control's events into its own, so
        // the event goes to the inner view, with the row's id as the data view's item.
        wxDataViewCtrl* view = list->GetDataView();
        wxDataViewEvent activated(wxEVT_DATAVIEW_ITEM_ACTIVATED, view, wxDataViewItem(item.GetID()));
        view->ProcessWindowEvent(activated);
    }

    // A right click on the row and a click on the item of that label; the labels offered.
    static std::vector<wxString> Choose(wxWindow& page, wxTreeListCtrl* list, wxTreeListItem item,
                                        const wxString& label)
    {
        // The click is handed over as an action, since the menu pops up while it runs. A row
        // without a menu gives an empty list, which the last check on a category relies on.
        return ChooseFromMenuPoppedBy(
            page,
            [list, item]
            {
                wxDataViewCtrl* view = list->GetDataView();
                wxDataViewEvent request(wxEVT_DATAVIEW_ITEM_CONTEXT_MENU, view, wxDataViewItem(item.GetID()));
                view->ProcessWindowEvent(request);
            },
            label);
    }

    // Whether one of the window's editors is open on the gene.
    bool EditorOpenOn(const Gene* gene) const
    {
        // Dialogs are looked up by the gene's unique id, not by its address or position.
        return window->GetGeneDialogs()->FindDialog(gene->GetUniqueID()) != nullptr;
    }

    GeneEditorPanel& GeneList() const { return *dynamic_cast<GeneEditorPanel*>(window->GetGeneList()); }

    bool ShowsGeneEditorOn(const Gene* gene) const
    {
        // Exactly one gene must be selected. The size is tested before front() is read, so an
        // empty selection gives false.
        const std::vector<std::size_t> selected = GeneList().GetSelectedGeneIndices();
        return window->GetNotebook()->GetCurrentPage() == window->GetPage(PanelKind::GeneEditor) &&
               selected.size() == 1 &&
               selected.front() == static_cast<std::size_t>(window->GetGenome()->FindGeneIndex(gene));
    }
};

} // namespace

TEST_F(TreePageRowsTest, a_brain_rows_double_click_and_menu_open_find_and_filter_by_its_gene)
{
    BRANNOCK_OPEN_LILO_AT(PanelKind::Brain);
    auto* page = dynamic_cast<BrainPanel*>(window->GetPage(PanelKind::Brain));
    ASSERT_NE(page, nullptr);
    Genome& genome = *window->GetGenome();
    wxTreeListCtrl* lobes = page->GetLobeList();
    wxTreeListCtrl* tracts = page->GetTractList();
    // The second lobe row is paired with the second lobe gene, so a page that took the first row
    // for any click would fail. This counts on the rows standing in the order of the genes.
    const wxTreeListItem secondLobe = Children(lobes, lobes->GetRootItem()).at(1);
    const wxTreeListItem firstTract = Children(tracts, tracts->GetRootItem()).at(0);
    const Gene* lobe = genome.GetGenesByTypeAndSubtype(0, 0).at(1);
    const Gene* tract = genome.GetGenesByTypeAndSubtype(0, 2).at(0);
    GeneDialogManager& dialogs = *window->GetGeneDialogs();

    DoubleClick(lobes, secondLobe);
    EXPECT_TRUE(EditorOpenOn(lobe));
    dialogs.CloseAll();
    DoubleClick(tracts, firstTract);
    EXPECT_TRUE(EditorOpenOn(tract));
    dialogs.CloseAll();

    std::vector<wxString> offered = Choose(*page, lobes, secondLobe, "Edit Lobe...");
    // Fatal, as front() needs at least one entry.
    ASSERT_FALSE(offered.empty());
    EXPECT_EQ(offered.front(), "Edit Lobe...");
    EXPECT_TRUE(EditorOpenOn(lobe));
    dialogs.CloseAll();
    offered = Choose(*page, tracts, firstTract, "Edit Tract...");
    ASSERT_FALSE(offered.empty());
    EXPECT_EQ(offered.front(), "Edit Tract...");
    EXPECT_TRUE(EditorOpenOn(tract));
    dialogs.CloseAll();

    Choose(*page, tracts, firstTract, "Find in Gene Editor");
    EXPECT_TRUE(ShowsGeneEditorOn(tract));
    // The find has moved the notebook to the gene editor; the brain page goes back in front before
    // its menu is used again.
    window->GetNotebook()->SetSelection(static_cast<std::size_t>(window->GetNotebook()->FindPage(page)));

    // The entry's label depends on the lobe, so it is built from the same gene instead of being
    // written out here.
    const wxString usingLobe = wxString::FromUTF8(FindGenesUsingLobeLabel(*lobe));
    offered = Choose(*page, lobes, secondLobe, usingLobe);
    EXPECT_NE(std::find(offered.begin(), offered.end(), usingLobe), offered.end());
    EXPECT_EQ(window->GetNotebook()->GetCurrentPage(), window->GetPage(PanelKind::GeneEditor));
    EXPECT_EQ(GeneList().GetFilterInForce(), LobeReferenceFilter(genome, *lobe));
    GeneList().ClearFilter();
    // Finding and filtering open no dialog, and those of the edits were closed above.
    EXPECT_TRUE(dialogs.GetGeneKeys().empty());
}

TEST_F(TreePageRowsTest, a_genotype_rows_double_click_opens_its_gene_or_its_category_and_its_menu_finds_it)
{
    BRANNOCK_OPEN_LILO_AT(PanelKind::Genotype);
    auto* page = dynamic_cast<GenotypePanel*>(window->GetPage(PanelKind::Genotype));
    ASSERT_NE(page, nullptr);
    wxTreeListCtrl* tree = page->GetTreeList();
    // The row is taken by position; the label check right after makes sure that row 12 is the
    // organ category.
    const wxTreeListItem organs = Children(tree, tree->GetRootItem()).at(12);
    ASSERT_EQ(tree->GetItemText(organs, 0), "Organs");

    // A category opens and closes.
    DoubleClick(tree, organs);
    EXPECT_TRUE(tree->IsExpanded(organs));
    // The rows of a category arrive some time after it is opened, with a "Loading..." row in their
    // place until then. Without this wait the first child taken below could be that row.
    ASSERT_TRUE(
        RunEventsUntil([&] { return tree->GetItemText(tree->GetFirstChild(organs), 0) != "Loading..."; }));
    DoubleClick(tree, organs);
    EXPECT_FALSE(tree->IsExpanded(organs));
    tree->Expand(organs);

    // Read after the loading has finished and the category is open again, so it pairs with the
    // first organ gene.
    const wxTreeListItem firstOrgan = tree->GetFirstChild(organs);
    const Gene* organ = window->GetGenome()->GetGenesByTypeAndSubtype(3, 0).at(0);
    DoubleClick(tree, firstOrgan);
    EXPECT_TRUE(EditorOpenOn(organ));
    window->GetGeneDialogs()->CloseAll();

    std::vector<wxString> offered = Choose(*page, tree, firstOrgan, "Edit Gene...");
    // The whole list is compared, so an extra entry or another order fails too.
    EXPECT_EQ(offered, (std::vector<wxString>{"Edit Gene...", "Find in Gene Editor"}));
    EXPECT_TRUE(EditorOpenOn(organ));
    window->GetGeneDialogs()->CloseAll();

    Choose(*page, tree, firstOrgan, "Find in Gene Editor");
    EXPECT_TRUE(ShowsGeneEditorOn(organ));
    // A category's row has no menu.
    EXPECT_TRUE(Choose(*page, tree, organs, "Edit Gene...").empty());
}
