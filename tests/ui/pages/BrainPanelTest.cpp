/*
 * Runs the brain page inside a real main window on a loaded genome. The first test compares the
 * lobe and tract lists with tables built afresh from the same genome after each kind of edit. The
 * other two follow the page's links outwards: to the gene editor page through a filter, and to
 * gene dialogs through the context menu. Edits are made on the genome first and announced with
 * NotifyChange afterwards, and the page rebuilds some time later, so the first test waits for the
 * rebuild.
 */
#include <gtest/gtest.h>
#include <wx/dataview.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/treelist.h>

#include "model/Gene.h"
#include "model/GeneTypes.h"
#include "model/genes/BrainLobeGene.h"
#include "model/genes/BrainTractGene.h"
#include "support/PageTesting.h"
#include "support/WindowTesting.h"
#include "ui/dialogs/GeneDialogManager.h"
#include "ui/pages/BrainPanel.h"
#include "ui/pages/GeneEditorPanel.h"
#include "view/pages/BrainTables.h"

TEST_F(LiloWindowFixture, brain_page_shows_every_lobe_and_tract_and_follows_brain_edits_only)
{
    BRANNOCK_OPEN_LILO_AT(PanelKind::Brain);
    auto* page = dynamic_cast<BrainPanel*>(window->GetPage(PanelKind::Brain));
    ASSERT_NE(page, nullptr);
    Genome& genome = *window->GetGenome();
    // Type 0 holds the brain genes: subtype 0 gives the lobes, subtype 2 the tracts. The vectors
    // are snapshots and do not follow later edits.
    const std::vector<Gene*> lobes = genome.GetGenesByTypeAndSubtype(0, 0);
    const std::vector<Gene*> tracts = genome.GetGenesByTypeAndSubtype(0, 2);
    ASSERT_FALSE(lobes.empty());
    ASSERT_GE(tracts.size(), 2u);

    const BrainTables expected = BuildBrainTables(&genome);
    ASSERT_EQ(Children(page->GetLobeList(), page->GetLobeList()->GetRootItem()).size(), lobes.size());
    ASSERT_EQ(Children(page->GetTractList(), page->GetTractList()->GetRootItem()).size(), tracts.size());
    const wxTreeListItem firstLobe = page->GetLobeList()->GetFirstChild(page->GetLobeList()->GetRootItem());
    for (unsigned column = 0; column < expected.lobes[0].cells.size(); ++column)
        EXPECT_EQ(page->GetLobeList()->GetItemText(firstLobe, column),
                  wxString::FromUTF8(expected.lobes[0].cells[column]));
    EXPECT_EQ(page->GetLobeSummaryLabel()->GetLabel(), wxString::FromUTF8(expected.lobeSummary));
    // The expected texts come from the same genome, so two empty results would agree as well; this
    // rules that out.
    EXPECT_NE(page->GetLobeSummaryLabel()->GetLabel(), "0 neurons in 0 active lobes");
    EXPECT_EQ(page->GetTractSummaryLabel()->GetLabel(), wxString::FromUTF8(expected.tractSummary));
    EXPECT_GT(page->GetLobeList()->GetColumnWidth(0), 0);

    // A tract removed leaves the tract table one row shorter at once.
    const int rebuilds = page->GetRefreshCount();
    genome.RemoveGene(static_cast<std::size_t>(genome.FindGeneIndex(tracts.front())));
    genome.NotifyChange(Genome::ChangeType::GeneRemoved, Genome::AnyPosition);
    ASSERT_TRUE(WaitForRebuild(*page, rebuilds));
    // The snapshot still counts the removed tract, hence the minus one.
    EXPECT_EQ(Children(page->GetTractList(), page->GetTractList()->GetRootItem()).size(), tracts.size() - 1);

    // Edits, removals, insertions and moves change the rows in place: every item shows the texts
    // of the row at its place, and there is one item per row.
    ASSERT_GE(lobes.size(), 3u);
    ASSERT_GE(tracts.size(), 3u);
    // Compares every column of the list, not just the cells a row has: a row with fewer cells than
    // columns must leave the rest blank, which catches text left over from a row that stood there
    // before.
    const auto expectListShows = [](wxTreeListCtrl* list, const std::vector<BrainRow>& rows)
    {
        const auto items = Children(list, list->GetRootItem());
        ASSERT_EQ(items.size(), rows.size());
        for (std::size_t index = 0; index < rows.size(); ++index)
            for (unsigned column = 0; column < list->GetColumnCount(); ++column)
                EXPECT_EQ(list->GetItemText(items[index], column),
                          column < rows[index].cells.size() ? wxString::FromUTF8(rows[index].cells[column])
                                                            : wxString())
                    << "row " << index << ", column " << column;
    };
    // One round of notify, wait and compare. The caller edits the genome beforehand; the tables
    // are rebuilt after the wait, so they include that edit.
    const auto changed = [&](Genome::ChangeType type)
    {
        const int before = page->GetRefreshCount();
        genome.NotifyChange(type, Genome::AnyPosition);
        ASSERT_TRUE(WaitForRebuild(*page, before));
        const BrainTables now = BuildBrainTables(&genome);
        expectListShows(page->GetLobeList(), now.lobes);
        expectListShows(page->GetTractList(), now.tracts);
    };

    // The second lobe, so that a change in the middle of the list is covered as well as changes at
    // its ends.
    auto& lobe = dynamic_cast<BrainLobeGene&>(*lobes[1]);
    lobe.lobeId = "zzzz";
    changed(Genome::ChangeType::GeneChanged);

    // Position and copy are both taken while the tract is still in the genome. Putting the copy
    // back at the same position restores the old order, so the insertion lands inside the table
    // and not at its end.
    const std::size_t tractPosition = static_cast<std::size_t>(genome.FindGeneIndex(tracts[1]));
    std::unique_ptr<Gene> removed = tracts[1]->Clone();
    genome.RemoveGene(tractPosition);
    changed(Genome::ChangeType::GeneRemoved);
    genome.InsertGene(std::move(removed), tractPosition);
    changed(Genome::ChangeType::GeneAdded);

    // The first lobe moved behind the third.
    const auto first = static_cast<std::size_t>(genome.FindGeneIndex(lobes[0]));
    const auto third = static_cast<std::size_t>(genome.FindGeneIndex(lobes[2]));
    // The target is one past the third lobe. With lobes at positions 0, 1 and 2 the call would be
    // MoveGenes({0}, 3).
    ASSERT_TRUE(genome.MoveGenes({first}, third + 1));
    changed(Genome::ChangeType::GenesSwapped);
}

TEST_F(LiloWindowFixture, finding_the_genes_that_use_a_lobe_filters_the_gene_editor_by_its_reference)
{
    BRANNOCK_OPEN_LILO_AT(PanelKind::Brain);
    auto* page = dynamic_cast<BrainPanel*>(window->GetPage(PanelKind::Brain));
    ASSERT_NE(page, nullptr);
    Genome& genome = *window->GetGenome();
    const std::vector<Gene*> lobes = genome.GetGenesByTypeAndSubtype(0, 0);
    ASSERT_GE(lobes.size(), 2u);
    Gene* lobe = lobes[1];
    // Worked out independently of the page, as the value the editor's filter must have after the
    // call.
    const std::string filter = LobeReferenceFilter(genome, *lobe);
    // An empty filter could not be told apart from no filter at all in the checks below.
    ASSERT_FALSE(filter.empty());

    page->FindGenesUsingLobe(lobe);
    auto* editor = dynamic_cast<GeneEditorPanel*>(window->GetPage(PanelKind::GeneEditor));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(window->GetNotebook()->GetCurrentPage(), editor);
    EXPECT_EQ(editor->GetFilterInForce(), filter);

    // A tract is no lobe: nothing changes.
    editor->ClearFilter();
    window->GetNotebook()->SetSelection(0);
    page->FindGenesUsingLobe(genome.GetGenesByTypeAndSubtype(0, 2).front());
    EXPECT_EQ(window->GetNotebook()->GetSelection(), 0);
    EXPECT_EQ(editor->GetFilterInForce(), "");
}

TEST_F(LiloWindowFixture, a_rule_entry_opens_the_genes_editor_on_its_rule_tab_also_when_raised)
{
    BRANNOCK_OPEN_LILO_AT(PanelKind::Brain);
    auto* page = dynamic_cast<BrainPanel*>(window->GetPage(PanelKind::Brain));
    ASSERT_NE(page, nullptr);
    // Finds a row by the text of its first column. Without a match it returns an invalid item,
    // which the loop below catches with IsOk.
    const auto rowNamed = [this](wxTreeListCtrl* list, const wxString& first)
    {
        for (const wxTreeListItem& item : Children(list, list->GetRootItem()))
            if (list->GetItemText(item, 0) == first)
                return item;
        return wxTreeListItem();
    };
    // The first tract's name is read from the list, so the table below can use a null row name for
    // it.
    const wxString firstTract = page->GetTractList()->GetItemText(
        page->GetTractList()->GetFirstChild(page->GetTractList()->GetRootItem()), 0);
    GeneDialogManager& dialogs = *window->GetGeneDialogs();
    // Remembers the lobe's editor from the first row; later lobe rows must raise this same window
    // instead of opening another.
    wxWindow* firstOpened = nullptr;
    // Each row but those that go on with the tab shown leaves the editor on its first tab.
    const struct
    {
        const char* what;
        // Text in the first column of the row to click, or null for the first tract.
        const char* row;
        bool tract;
        const char* entry;
        // The tab that must be showing after the menu entry was chosen.
        const char* tab;
        // True when the next row depends on the tab this one leaves behind. "Edit Lobe..." expects
        // "Update Rule" because the row before opened that tab and kept it; the row after starts
        // from the first tab and has to switch back.
        bool tabKept = false;
    } rows[] = {
        {"a lobe's update rule", "decn", false, "Open Update Rule", "Update Rule", true},
        {"Edit Lobe... leaves its open editor's tab", "decn", false, "Edit Lobe...", "Update Rule"},
        {"the same, its editor open", "decn", false, "Open Update Rule", "Update Rule"},
        {"its initialisation rule, its editor open", "decn", false, "Open Initialization Rule",
         "Initialization Rule"},
        {"a tract's update rule", nullptr, true, "Open Update Rule", "Update Rule", true},
        {"Edit Tract... leaves its open editor's tab", nullptr, true, "Edit Tract...", "Update Rule"},
    };
    // The order of the rows matters, because the dialogs stay open from one row to the next.
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        wxTreeListCtrl* list = row.tract ? page->GetTractList() : page->GetLobeList();
        const wxTreeListItem item = rowNamed(list, row.row ? wxString(row.row) : firstTract);
        ASSERT_TRUE(item.IsOk());
        // Picks row.entry from the menu that the lambda brings up and returns the labels that were
        // offered.
        const std::vector<wxString> offered = ChooseFromMenuPoppedBy(
            *page,
            [list, item]
            {
                // wxTreeListCtrl wraps a data view control, which is where context menu events
                // come from. The request is therefore built for the inner view, with the tree
                // item's id turned into a data view item.
                wxDataViewCtrl* view = list->GetDataView();
                wxDataViewEvent request(wxEVT_DATAVIEW_ITEM_CONTEXT_MENU, view, wxDataViewItem(item.GetID()));
                view->ProcessWindowEvent(request);
            },
            row.entry);
        ASSERT_FALSE(offered.empty());
        EXPECT_EQ(offered.front(), row.tract ? "Edit Tract..." : "Edit Lobe...");
        // Looks among the open dialogs for the one whose gene is of the row's kind. This is
        // unambiguous as long as one lobe and one tract editor are open.
        wxWindow* dialog = nullptr;
        for (const std::uint64_t key : dialogs.GetGeneKeys())
            if (window->GetGenome()->FindGeneByUniqueID(key)->HasTypeOf(
                    row.tract ? GetGeneTypeInfo<BrainTractGene>() : GetGeneTypeInfo<BrainLobeGene>()))
                dialog = dialogs.FindDialog(key);
        ASSERT_NE(dialog, nullptr);
        if (!row.tract)
        {
            if (!firstOpened)
                firstOpened = dialog;
            EXPECT_EQ(dialog, firstOpened) << "a second editor of the lobe";
        }
        wxNotebook* tabs = nullptr;
        for (wxWindow* child : Descendants(dialog))
            if ((tabs = dynamic_cast<wxNotebook*>(child)))
                break;
        ASSERT_NE(tabs, nullptr);
        EXPECT_EQ(tabs->GetPageText(static_cast<std::size_t>(tabs->GetSelection())), row.tab);
        // The rule tab opens on the rule itself.
        wxNotebook* rule = nullptr;
        // Searches just the current tab, because the dialog's outer notebook and the other tabs
        // would otherwise get in the way.
        for (wxWindow* child : Descendants(tabs->GetCurrentPage()))
            if ((rule = dynamic_cast<wxNotebook*>(child)))
                break;
        ASSERT_NE(rule, nullptr);
        EXPECT_EQ(rule->GetPageText(static_cast<std::size_t>(rule->GetSelection())), "Rule");
        // Back to the first tab, so that the next row cannot pass merely because the right tab was
        // already showing.
        if (!row.tabKept)
            tabs->SetSelection(0);
    }
    // Six menu choices leave two editors, one for the lobe and one for the tract, so opened ones
    // were reused.
    EXPECT_EQ(dialogs.GetGeneKeys().size(), 2u);
    dialogs.CloseAll();
}
