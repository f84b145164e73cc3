// The crossover window's two lists as the user reaches their genes: a right click's gene menu and
// a double click, on this genome in its own window and on a partner shown in another window.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/uiaction.h>

#include "app/Preferences.h"
#include "model/Genome.h"
#include "model/genes/ReceptorGene.h"
#include "support/MainWindowFixture.h"
#include "support/WindowTesting.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/controls/DarkModeListCtrl.h"
#include "ui/crossover/CrossoverWindow.h"
#include "ui/pages/GeneEditorPanel.h"

namespace
{

class CrossoverGeneMenuTest : public MainWindowFixture
{
protected:
    CrossoverGeneMenuTest() : openMode(app.GetPreferences()->geneCompareOpenMode)
    {
        // Showing a gene only, so that no gene editor opens beside the windows.
        app.GetPreferences()->geneCompareOpenMode = 0;
    }
    ~CrossoverGeneMenuTest() override
    {
        for (wxWindow* topLevel : wxTopLevelWindows)
            if (auto* crossover = dynamic_cast<CrossoverWindow*>(topLevel))
                crossover->Close(true);
        wxTheApp->ProcessPendingEvents();
        app.GetPreferences()->geneCompareOpenMode = openMode;
    }

    // Receptors 20 to 31 and then the ids given.
    std::string WriteReceptors(const std::string& name, const std::vector<int>& tail)
    {
        Genome genome;
        genome.SetGameVersion(C3());
        std::vector<int> ids;
        for (int id = 20; id < 32; ++id)
            ids.push_back(id);
        ids.insert(ids.end(), tail.begin(), tail.end());
        for (int id : ids)
        {
            auto gene = std::make_unique<ReceptorGene>();
            gene->SetId(static_cast<std::uint8_t>(id));
            genome.AddGene(std::move(gene));
        }
        const std::string path = folder.File(name);
        WriteGenomeFile(path, genome);
        return path;
    }

    static std::vector<std::size_t> SelectedGenes(MainWindow& shown)
    {
        return dynamic_cast<GeneEditorPanel*>(shown.GetPage(PanelKind::GeneEditor))->GetSelectedGeneIndices();
    }

    // The genome position a "#n" cell names (the first of several), none for "-".
    static std::vector<std::size_t> PositionIn(DarkModeListCtrl& list, long row, int column)
    {
        const wxString cell = list.GetItemText(row, column);
        unsigned long position = 0;
        if (!cell.StartsWith("#") || !cell.Mid(1).BeforeFirst(',').ToULong(&position))
            return {};
        return {static_cast<std::size_t>(position)};
    }

    // The pointer on the row, each time somewhere else along it: two clicks in one place would make
    // a double click.
    wxPoint PointAt(DarkModeListCtrl& list, long row)
    {
        along = (along + 20) % 100;
        const wxPoint point = MovePointerOnto(
            *list.GetRowsWindow(),
            [&list, row, this]
            {
                wxRect bounds;
                list.GetItemRect(row, bounds, wxLIST_RECT_LABEL);
                return list.ClientToScreen(bounds.GetPosition() + wxPoint(10 + along, bounds.height / 2));
            });
        EXPECT_NE(point, wxPoint(-1, -1));
        return point;
    }

    PopupMenuSeen RightClick(DarkModeListCtrl& list, long row, const wxString& choice)
    {
        const wxPoint point = PointAt(list, row);
        PopupMenuSeen seen =
            ChooseFromPopupMenu(list, choice, [this] { simulator.MouseClick(wxMOUSE_BTN_RIGHT); });
        EXPECT_NEAR(seen.origin.x, point.x, 4) << "the menu opens at the mouse";
        EXPECT_NEAR(seen.origin.y, point.y, 4) << "the menu opens at the mouse";
        return seen;
    }

    static std::vector<wxString> Labels(const PopupMenuSeen& seen)
    {
        std::vector<wxString> labels;
        for (const PopupMenuSeen::Item& item : seen.items)
            labels.push_back(item.label);
        return labels;
    }

    // A double click on the row, once the list has reported it activated.
    void DoubleClick(DarkModeListCtrl& list, long row)
    {
        const auto activations = std::make_shared<int>(0);
        const auto counted = [activations](wxListEvent& event)
        {
            event.Skip();
            ++*activations;
        };
        list.Bind(wxEVT_LIST_ITEM_ACTIVATED, counted);
        PointAt(list, row);
        simulator.MouseDblClick();
        EXPECT_TRUE(RunEventsUntil([activations] { return *activations == 1; }));
        list.Unbind(wxEVT_LIST_ITEM_ACTIVATED, counted);
    }

    // This window's genome against a second window's, which has genes 2 and 3 swapped, the
    // crossover window on the screen with a gene order row chosen.
    CrossoverWindow* CheckAgainstSecondWindow()
    {
        Open(WriteReceptors("mum.gen", {1, 2, 3, 4}));
        second = app.OpenWindow(wxString::FromUTF8(WriteReceptors("dad.gen", {1, 3, 2, 4})), false);
        EXPECT_TRUE(WaitForLoad(*second));
        window->ShowCrossoverWindow();
        CrossoverWindow* crossover = window->GetCrossoverWindow();
        crossover->RefreshPartnerChoices();
        ChoiceControlUtils::SetSelection(crossover->GetPartnerChooser(), 1);
        wxCommandEvent chosen(wxEVT_CHOICE, crossover->GetPartnerChooser()->GetId());
        chosen.SetEventObject(crossover->GetPartnerChooser());
        crossover->GetPartnerChooser()->GetEventHandler()->ProcessEvent(chosen);
        crossover->SetSize(1200, 900);
        crossover->Show();
        return crossover;
    }

    MainWindow* second = nullptr;
    wxUIActionSimulator simulator;
    int along = 0;

private:
    int openMode;
};

} // namespace

TEST_F(CrossoverGeneMenuTest, the_gene_menu_and_a_double_click_show_the_checked_genes)
{
    CrossoverWindow* crossover = CheckAgainstSecondWindow();
    ASSERT_NE(crossover->GetAnalysis(), nullptr);
    DarkModeListCtrl& links = *crossover->GetGeneOrderList();
    DarkModeListCtrl& effects = *crossover->GetEffectsList();
    const auto laidOut = [](DarkModeListCtrl& list)
    {
        wxRect bounds;
        return list.IsShownOnScreen() && list.GetItemCount() > 0 &&
               list.GetItemRect(0, bounds, wxLIST_RECT_LABEL) && bounds.height > 0;
    };
    ASSERT_TRUE(RunEventsUntil([&] { return laidOut(links) && laidOut(effects); }));
    const std::vector<std::size_t> thisGene = PositionIn(links, 0, 2);
    const std::vector<std::size_t> partnerGene = PositionIn(links, 0, 3);
    ASSERT_EQ(thisGene.size(), 1u);
    ASSERT_EQ(partnerGene.size(), 1u);
    EXPECT_NE(thisGene, partnerGene) << "the pair stands apart in the two genomes";

    // A gene order row's menu: this genome's gene in its own window, the partner's in the window
    // that holds it.
    PopupMenuSeen seen = RightClick(links, 0, "Show This Gene");
    EXPECT_EQ(Labels(seen), (std::vector<wxString>{"Show This Gene", "Show Partner Gene"}));
    EXPECT_TRUE(seen.chosen);
    EXPECT_EQ(SelectedGenes(*window), thisGene);
    EXPECT_TRUE(RightClick(links, 0, "Show Partner Gene").chosen);
    EXPECT_EQ(SelectedGenes(*second), partnerGene);

    // A crossover effects row: a double click shows this genome's gene, its menu either one.
    const std::vector<std::size_t> thisEffect = PositionIn(effects, 0, 2);
    const std::vector<std::size_t> partnerEffect = PositionIn(effects, 0, 3);
    ASSERT_EQ(thisEffect.size(), 1u);
    ASSERT_EQ(partnerEffect.size(), 1u);
    window->ShowGeneAt(0);
    DoubleClick(effects, 0);
    EXPECT_EQ(SelectedGenes(*window), thisEffect);
    seen = RightClick(effects, 0, "Show Partner Gene");
    EXPECT_EQ(Labels(seen), (std::vector<wxString>{"Show This Gene", "Show Partner Gene"}));
    EXPECT_TRUE(seen.chosen);
    EXPECT_EQ(SelectedGenes(*second), partnerEffect);

    // A double click on a gene order row shows this genome's gene.
    window->ShowGeneAt(0);
    DoubleClick(links, 0);
    EXPECT_EQ(SelectedGenes(*window), thisGene);
    EXPECT_TRUE(prompt.messages.empty());
}

TEST_F(CrossoverGeneMenuTest, a_changed_genome_opens_no_gene_from_the_lists)
{
    CrossoverWindow* crossover = CheckAgainstSecondWindow();
    ASSERT_NE(crossover->GetAnalysis(), nullptr);
    DarkModeListCtrl& links = *crossover->GetGeneOrderList();
    ASSERT_TRUE(RunEventsUntil(
        [&links]
        {
            wxRect bounds;
            return links.IsShownOnScreen() && links.GetItemCount() > 0 &&
                   links.GetItemRect(0, bounds, wxLIST_RECT_LABEL) && bounds.height > 0;
        }));

    // The partner's window now holds another genome than the one checked.
    second->ShowGeneAt(0);
    second->GetGenome()->AddGene(std::make_unique<ReceptorGene>());
    prompt.PressReturn("The genome in that window has changed.");
    EXPECT_TRUE(RightClick(links, 0, "Show Partner Gene").chosen);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "Crossover analysis");
    EXPECT_EQ(prompt.messages[0].text,
              "The genome in that window has changed.\n\nClick Reload to check the current version.");
    EXPECT_EQ(SelectedGenes(*second), std::vector<std::size_t>{0});

    // This genome edited, its rerun still pending: its gene is not shown.
    window->ShowGeneAt(0);
    window->GetGenome()->AddGene(std::make_unique<ReceptorGene>());
    ASSERT_TRUE(crossover->IsAnalysisStale());
    // The rerun waits on its timer; held back, it stays pending while the user clicks.
    crossover->GetRefreshTimer().Stop();
    DoubleClick(links, 0);
    EXPECT_TRUE(crossover->IsAnalysisStale());
    EXPECT_EQ(SelectedGenes(*window), std::vector<std::size_t>{0});
    EXPECT_TRUE(RightClick(links, 0, "Show This Gene").chosen);
    EXPECT_EQ(SelectedGenes(*window), std::vector<std::size_t>{0});
    EXPECT_EQ(prompt.messages.size(), 1u);
}
