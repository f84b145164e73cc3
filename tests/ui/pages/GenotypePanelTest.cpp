/*
 * Opens the main window on the Lilo genome at the genotype page and reads its tree, whose columns
 * hold a category, its gene count and the distance from a reference count. Categories start with a
 * placeholder child that is replaced through the event loop once they are opened, and a genome
 * change rebuilds the tree, so the tests wait before they read it again.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/treelist.h>

#include "model/Gene.h"
#include "support/PageTesting.h"
#include "ui/pages/GenotypePanel.h"

TEST_F(LiloWindowFixture, genotype_page_the_lilo_genome_is_counted_by_category_against_the_release_genome)
{
    BRANNOCK_OPEN_LILO_AT(PanelKind::Genotype);
    auto* page = dynamic_cast<GenotypePanel*>(window->GetPage(PanelKind::Genotype));
    ASSERT_NE(page, nullptr);
    Genome& genome = *window->GetGenome();
    wxTreeListCtrl* tree = page->GetTreeList();
    const auto rows = Children(tree, tree->GetRootItem());
    ASSERT_EQ(rows.size(), 16u);

    const std::size_t emitters = genome.GetGenesByTypeAndSubtype(1, 1).size();
    EXPECT_EQ(tree->GetItemText(rows[0], 0), "Chemical Emitters");
    EXPECT_EQ(tree->GetItemText(rows[0], 1), wxString::Format("%zu", emitters));
    // Both counts are signed here so that fewer than 43 emitters cannot wrap round. The page shows
    // the distance without a sign: 40 and 46 both give 3, and an empty category gives "-".
    const long distance = static_cast<long>(emitters) - 43;
    EXPECT_EQ(tree->GetItemText(rows[0], 2),
              emitters == 0 ? wxString("-") : wxString::Format("%ld", distance < 0 ? -distance : distance));
    EXPECT_EQ(page->GetSummaryLabel()->GetLabel(),
              wxString::Format("%zu genes total.", genome.GetGeneCount()));
}

TEST_F(LiloWindowFixture, genotype_page_an_opened_category_lists_its_genes_and_stays_open_across_an_edit)
{
    BRANNOCK_OPEN_LILO_AT(PanelKind::Genotype);
    auto* page = dynamic_cast<GenotypePanel*>(window->GetPage(PanelKind::Genotype));
    ASSERT_NE(page, nullptr);
    Genome& genome = *window->GetGenome();
    wxTreeListCtrl* tree = page->GetTreeList();
    wxTreeListItem organs = Children(tree, tree->GetRootItem())[12];
    ASSERT_EQ(tree->GetItemText(organs, 0), "Organs");
    const std::vector<Gene*> organGenes = genome.GetGenesByTypeAndSubtype(3, 0);
    // Two organs are needed so that one is left after the removal below.
    ASSERT_GE(organGenes.size(), 2u);
    ASSERT_EQ(Children(tree, organs).size(), 1u);
    EXPECT_EQ(tree->GetItemText(Children(tree, organs)[0], 0), "Loading...");

    tree->Expand(organs);
    // The category fills in when it opens, in place of its placeholder.
    ASSERT_TRUE(
        RunEventsUntil([&] { return tree->GetItemText(tree->GetFirstChild(organs), 0) != "Loading..."; }));
    auto genes = Children(tree, organs);
    ASSERT_EQ(genes.size(), organGenes.size());
    for (const wxTreeListItem& item : genes)
        EXPECT_FALSE(tree->GetItemText(item, 0).EndsWith(" - Organ")) << tree->GetItemText(item, 0);

    // Removing an organ rebuilds the page: the category comes back open with one row fewer,
    // and a closed one comes back with only its placeholder.
    genome.RemoveGene(static_cast<std::size_t>(genome.FindGeneIndex(organGenes.front())));
    // The count is read before the notice goes out, so the wait can tell the new rebuild from
    // earlier ones. From here on organGenes serves for its size alone, as its first pointer names
    // a removed gene.
    const int rebuilds = page->GetRefreshCount();
    genome.NotifyChange(Genome::ChangeType::GeneRemoved, 0);
    ASSERT_TRUE(WaitForRebuild(*page, rebuilds));
    // The rows are fetched again because the rebuild replaces the items held from before.
    const auto rows = Children(tree, tree->GetRootItem());
    organs = rows[12];
    EXPECT_TRUE(tree->IsExpanded(organs));
    EXPECT_EQ(Children(tree, organs).size(), organGenes.size() - 1);
    EXPECT_EQ(tree->GetItemText(organs, 1), wxString::Format("%zu", organGenes.size() - 1));
    EXPECT_FALSE(tree->IsExpanded(rows[0]));
    EXPECT_EQ(page->GetSummaryLabel()->GetLabel(),
              wxString::Format("%zu genes total.", genome.GetGeneCount()));
}
