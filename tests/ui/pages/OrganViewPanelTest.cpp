#include <gtest/gtest.h>
#include <wx/stattext.h>
#include <wx/treectrl.h>

#include "model/Gene.h"
#include "support/PageTesting.h"
#include "ui/pages/OrganViewPanel.h"
#include "view/pages/OrganTree.h"

namespace
{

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
    ASSERT_EQ(groups.size(), expected.topLevel.size());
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
    const int rebuilds = page->GetRefreshCount();
    genome.NotifyChange(Genome::ChangeType::GeneChanged, Genome::AnyPosition);
    ASSERT_TRUE(WaitForRebuild(*page, rebuilds));
    groups = TreeChildren(tree, tree->GetRootItem());
    ASSERT_GE(groups.size(), 2u);
    EXPECT_EQ(tree->GetItemText(groups[1]), openGroup);
    EXPECT_TRUE(tree->IsExpanded(groups[1]));
    ASSERT_TRUE(tree->GetSelection().IsOk());
    EXPECT_EQ(tree->GetItemText(tree->GetSelection()), selected);
    EXPECT_FALSE(tree->IsExpanded(groups[0]));
}
