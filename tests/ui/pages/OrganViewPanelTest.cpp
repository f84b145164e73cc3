/*
 * Checks the organ page against the tree that BuildOrganTree makes from the same genome, so the
 * expected groups and texts follow the loaded genome. The first test compares texts, then
 * announces a gene change and waits for the rebuild to see the open group and the selection come
 * back. The second walks model and tree side by side to find an organ with receptors, sends right
 * clicks and activations as tree events, and watches which gene dialogs open and which notebook
 * page is in front.
 */
#include <functional>

#include <gtest/gtest.h>
#include <wx/stattext.h>
#include <wx/treectrl.h>

#include "model/Gene.h"
#include "support/PageTesting.h"
#include "support/WindowTesting.h"
#include "ui/dialogs/GeneDialogManager.h"
#include "ui/pages/GeneEditorPanel.h"
#include "ui/pages/OrganViewPanel.h"
#include "view/pages/OrganTree.h"

namespace
{

// Returns the direct children in tree order; grandchildren are not visited. The cookie carries the
// place of the walk between the two calls, and the walk ends at the first invalid item, so a
// parent without children gives an empty vector.
std::vector<wxTreeItemId> TreeChildren(wxTreeCtrl* tree, const wxTreeItemId& parent)
{
    std::vector<wxTreeItemId> items;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = tree->GetFirstChild(parent, cookie); item.IsOk();
         item = tree->GetNextChild(parent, cookie))
        items.push_back(item);
    return items;
}

} // namespace

TEST_F(LiloWindowFixture, organ_view_groups_the_genes_by_organ_and_keeps_open_groups_across_an_edit)
{
    BRANNOCK_OPEN_LILO_AT(PanelKind::OrganView);
    auto* page = dynamic_cast<OrganViewPanel*>(window->GetPage(PanelKind::OrganView));
    ASSERT_NE(page, nullptr);
    Genome& genome = *window->GetGenome();
    wxTreeCtrl* tree = page->GetTree();
    const OrganTree expected = BuildOrganTree(&genome);
    auto groups = TreeChildren(tree, tree->GetRootItem());
    // Fatal, because the loop below uses one index for both lists.
    ASSERT_EQ(groups.size(), expected.topLevel.size());
    // Three is the least that keeps groups[1], opened below, apart from the total line at the end:
    // with three groups they are items 1 and 2.
    ASSERT_GE(groups.size(), 3u);
    EXPECT_EQ(tree->GetItemText(groups.back()), "Total genes in organ status");
    EXPECT_EQ(page->GetStatusLabel()->GetLabel(), wxString::FromUTF8(expected.statusText));
    EXPECT_TRUE(page->GetStatusLabel()->GetLabel().StartsWith("Total genes in organs: "));
    for (std::size_t i = 0; i < groups.size(); ++i)
        EXPECT_EQ(tree->GetItemText(groups[i]), wxString::FromUTF8(expected.topLevel[i].text));
    EXPECT_FALSE(tree->IsExpanded(groups[1]));

    // An open group and its selection come back after the genome changes.
    tree->Expand(groups[1]);
    const wxString openGroup = tree->GetItemText(groups[1]);
    const wxTreeItemId summaryLine = TreeChildren(tree, groups[1]).back();
    tree->SelectItem(summaryLine);
    const wxString selected = tree->GetItemText(summaryLine);
    // Taken before the change is announced, since the wait below measures against it; a count read
    // later could already include the rebuild.
    const int rebuilds = page->GetRefreshCount();
    genome.NotifyChange(Genome::ChangeType::GeneChanged, Genome::AnyPosition);
    ASSERT_TRUE(WaitForRebuild(*page, rebuilds));
    // Item ids from before the rebuild are not relied on. The groups are read again, and the open
    // group and the selection are matched by their text.
    groups = TreeChildren(tree, tree->GetRootItem());
    ASSERT_GE(groups.size(), 2u);
    EXPECT_EQ(tree->GetItemText(groups[1]), openGroup);
    EXPECT_TRUE(tree->IsExpanded(groups[1]));
    ASSERT_TRUE(tree->GetSelection().IsOk());
    EXPECT_EQ(tree->GetItemText(tree->GetSelection()), selected);
    // A group that was closed stays closed, so a rebuild that simply opened everything would fail
    // here.
    EXPECT_FALSE(tree->IsExpanded(groups[0]));
}

TEST_F(LiloWindowFixture, organ_view_menus_and_double_clicks_reach_the_item_they_are_on)
{
    BRANNOCK_OPEN_LILO_AT(PanelKind::OrganView);
    auto* page = dynamic_cast<OrganViewPanel*>(window->GetPage(PanelKind::OrganView));
    ASSERT_NE(page, nullptr);
    Genome& genome = *window->GetGenome();
    wxTreeCtrl* tree = page->GetTree();
    const OrganTree expected = BuildOrganTree(&genome);
    const std::vector<wxTreeItemId> groups = TreeChildren(tree, tree->GetRootItem());
    ASSERT_EQ(groups.size(), expected.topLevel.size());
    // An organ with receptors: its item, its "Receptors" header and two of its receptors.
    wxTreeItemId organ, header, receptor, otherReceptor;
    std::uint64_t organId = 0, receptorId = 0, otherReceptorId = 0;
    // The break below leaves only the inner loop; the outer one stops because receptor is then
    // valid. Tree items and model nodes share their indexes, which needs the tree to list groups
    // and children in the model's order.
    for (std::size_t group = 0; group < groups.size() && !receptor.IsOk(); ++group)
    {
        const OrganTreeNode& node = expected.topLevel[group];
        const std::vector<wxTreeItemId> headers = TreeChildren(tree, groups[group]);
        // Nodes that are not organs are passed over by the loop condition. Two receptors are
        // required: one to click and another to hold the selection meanwhile.
        for (std::size_t at = 0; node.isOrgan && at < node.children.size(); ++at)
            if (node.children[at].text == "Receptors" && node.children[at].children.size() >= 2)
            {
                organ = groups[group];
                organId = node.geneUniqueId;
                header = headers[at];
                receptor = TreeChildren(tree, header)[0];
                receptorId = node.children[at].children[0].geneUniqueId;
                otherReceptor = TreeChildren(tree, header)[1];
                otherReceptorId = node.children[at].children[1].geneUniqueId;
                break;
            }
    }
    ASSERT_TRUE(receptor.IsOk());
    GeneDialogManager& dialogs = *window->GetGeneDialogs();
    auto* editor = dynamic_cast<GeneEditorPanel*>(window->GetPage(PanelKind::GeneEditor));
    ASSERT_NE(editor, nullptr);
    // Goes from unique id to gene to its place in the genome, the form in which the gene editor
    // reports its selection.
    const auto positionOf = [&](std::uint64_t id)
    { return static_cast<std::size_t>(genome.FindGeneIndex(genome.FindGeneByUniqueID(id))); };
    // Builds the action that pops the menu instead of popping it, because ChooseFromMenuPoppedBy
    // runs it itself. The event names its item and leaves the selection alone.
    const auto rightClick = [tree](const wxTreeItemId& item)
    {
        return [tree, item]
        {
            wxTreeEvent click(wxEVT_TREE_ITEM_RIGHT_CLICK, tree, item);
            tree->GetEventHandler()->ProcessEvent(click);
        };
    };

    // The edit entries open the right-clicked gene, whichever is selected.
    const struct
    {
        const char* what;
        wxTreeItemId item;
        const char* entry;
        std::vector<wxString> offered;
        // The id whose dialog must open, then the id the gene editor must select. A 0 in either
        // means that this must not happen; the header's row has 0 in both and expects no entries.
        std::uint64_t opened;
        std::uint64_t shown;
    } menus[] = {
        {"an organ's edit", organ, "Edit Organ...", {"Edit Organ...", "Find in Gene Editor"}, organId, 0},
        {"an organ's find",
         organ,
         "Find in Gene Editor",
         {"Edit Organ...", "Find in Gene Editor"},
         0,
         organId},
        {"a receptor's edit",
         receptor,
         "Edit Receptor...",
         {"Edit Receptor...", "Find in Gene Editor"},
         receptorId,
         0},
        {"a receptor's find",
         receptor,
         "Find in Gene Editor",
         {"Edit Receptor...", "Find in Gene Editor"},
         0,
         receptorId},
        {"a header", header, "", {}, 0, 0},
    };
    for (const auto& menu : menus)
    {
        SCOPED_TRACE(menu.what);
        // A find in the row before leaves the gene editor in front, so the organ page is brought
        // back first.
        window->GetNotebook()->SetSelection(window->GetNotebook()->FindPage(page));
        // With another receptor selected, a menu that acted on the selection would reach the wrong
        // gene.
        tree->SelectItem(otherReceptor);
        EXPECT_EQ(ChooseFromMenuPoppedBy(*page, rightClick(menu.item), menu.entry), menu.offered);
        if (menu.opened)
        {
            EXPECT_NE(dialogs.FindDialog(menu.opened), nullptr);
            EXPECT_EQ(dialogs.GetGeneKeys().size(), 1u);
        }
        else
            EXPECT_TRUE(dialogs.GetGeneKeys().empty());
        if (menu.shown)
        {
            EXPECT_EQ(window->GetNotebook()->GetCurrentPage(), editor);
            EXPECT_EQ(editor->GetSelectedGeneIndices(), std::vector<std::size_t>{positionOf(menu.shown)});
        }
        else
            EXPECT_EQ(window->GetNotebook()->GetCurrentPage(), page);
        // The next row counts dialogs from none, so those of this row must be gone.
        dialogs.CloseAll();
    }

    // A double click edits the gene it is on; on a group or a header it folds or unfolds it.
    const auto doubleClick = [tree](const wxTreeItemId& item)
    {
        tree->SelectItem(item);
        wxTreeEvent click(wxEVT_TREE_ITEM_ACTIVATED, tree, item);
        tree->GetEventHandler()->ProcessEvent(click);
    };
    doubleClick(otherReceptor);
    EXPECT_TRUE(RunEventsUntil([&] { return dialogs.FindDialog(otherReceptorId) != nullptr; }));
    dialogs.CloseAll();
    // Activated twice: the first must change the state and the second restore it, whichever state
    // the item started in.
    for (const wxTreeItemId& item : {organ, header})
    {
        const bool wasExpanded = tree->IsExpanded(item);
        doubleClick(item);
        EXPECT_NE(tree->IsExpanded(item), wasExpanded) << tree->GetItemText(item);
        doubleClick(item);
        EXPECT_EQ(tree->IsExpanded(item), wasExpanded) << tree->GetItemText(item);
    }
    EXPECT_TRUE(dialogs.GetGeneKeys().empty());
}
