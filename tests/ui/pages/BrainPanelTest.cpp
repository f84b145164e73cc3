#include <gtest/gtest.h>
#include <wx/stattext.h>
#include <wx/treelist.h>

#include "model/Gene.h"
#include "support/PageTesting.h"
#include "ui/pages/BrainPanel.h"
#include "ui/pages/GeneEditorPanel.h"
#include "view/pages/BrainTables.h"

TEST_F(LiloWindowFixture, brain_page_shows_every_lobe_and_tract_and_follows_brain_edits_only)
{
    BRANNOCK_OPEN_LILO_AT(PanelKind::Brain);
    auto* page = dynamic_cast<BrainPanel*>(window->GetPage(PanelKind::Brain));
    ASSERT_NE(page, nullptr);
    Genome& genome = *window->GetGenome();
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
    EXPECT_NE(page->GetLobeSummaryLabel()->GetLabel(), "0 neurons in 0 active lobes");
    EXPECT_EQ(page->GetTractSummaryLabel()->GetLabel(), wxString::FromUTF8(expected.tractSummary));
    EXPECT_GT(page->GetLobeList()->GetColumnWidth(0), 0);

    // A tract removed leaves the tract table one row shorter at once.
    genome.RemoveGene(static_cast<std::size_t>(genome.FindGeneIndex(tracts.front())));
    genome.NotifyChange(Genome::ChangeType::GeneRemoved, Genome::AnyPosition);
    Settle(100);
    EXPECT_EQ(Children(page->GetTractList(), page->GetTractList()->GetRootItem()).size(), tracts.size() - 1);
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
    const std::string filter = LobeReferenceFilter(genome, *lobe);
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
