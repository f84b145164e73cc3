// The "Gene Compare" window run on real files, with every question answered by the script.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dataview.h>
#include <wx/notebook.h>
#include <wx/statusbr.h>
#include <wx/treectrl.h>

#include "analysis/AnalysisGenomes.h"
#include "model/VersionNameData.h"
#include "support/Fixtures.h"
#include "support/MainWindowFixture.h"
#include "support/TestGeneDialog.h"
#include "support/WindowTesting.h"
#include "ui/ThemeColors.h"
#include "ui/comparison/ComparisonDetailsView.h"
#include "ui/comparison/ComparisonSummaryView.h"
#include "ui/comparison/ComparisonWindow.h"
#include "ui/controls/TextRowsListCtrl.h"
#include "ui/dialogs/GeneDialogManager.h"

namespace
{

class ComparisonWindowTest : public MainWindowFixture
{
protected:
    // Receptors with the ids in order; the chemical of changedId is 50.
    std::string WriteReceptors(const std::string& name, const GameVersion* version,
                               const std::vector<int>& ids, int changedId = -1)
    {
        Genome genome;
        genome.SetGameVersion(version);
        for (int id : ids)
            AddGene<ReceptorGene>(genome,
                                  [&](ReceptorGene& gene)
                                  {
                                      gene.SetId(static_cast<std::uint8_t>(id));
                                      gene.SetChemical(id == changedId ? 50 : 1);
                                  });
        const std::string path = folder.File(name);
        WriteGenomeFile(path, genome);
        return path;
    }

    ComparisonWindow* Compare(const std::string& left, const std::string& right, bool rightIsLive = false)
    {
        return new ComparisonWindow(nullptr, wxString::FromUTF8(left), wxString::FromUTF8(right), false,
                                    rightIsLive);
    }

    void Send(ComparisonWindow& comparison, int id, int position = -1)
    {
        wxCommandEvent command(wxEVT_MENU, id);
        command.SetInt(position);
        comparison.GetEventHandler()->ProcessEvent(command);
    }

    // Ten genes against twelve: two added, one changed and one moved.
    ComparisonWindow* CompareTenWithTwelve()
    {
        const std::string left = WriteReceptors("left.gen", C3(), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        const std::string right =
            WriteReceptors("right.gen", C3(), {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 20, 21}, 5);
        return Compare(left, right);
    }
};

} // namespace

TEST_F(ComparisonWindowTest, shows_counts_similarity_and_both_views)
{
    ComparisonWindow* comparison = CompareTenWithTwelve();
    comparison->ShowUnlessClosed();
    EXPECT_EQ(comparison->GetParent(), nullptr);
    EXPECT_EQ(comparison->GetTitle(), "Gene Compare - left vs right");
    EXPECT_EQ(comparison->GetStatusBar()->GetStatusText(0),
              "Left: 10 genes | Right: 12 genes | Added: 2 | Removed: 0 | Modified: 1 | Reordered: 1");
    EXPECT_EQ(comparison->GetStatusBar()->GetStatusText(1), "74.2% similar");
    EXPECT_TRUE(prompt.messages.empty());

    ComparisonSummaryView* summary = comparison->GetSummaryView();
    ASSERT_EQ(summary->GetList()->GetItemCount(), 4);
    EXPECT_EQ(summary->GetList()->GetItemText(0, 1), "Receptor");
    EXPECT_EQ(summary->GetList()->GetItemText(0, 5), "Order changed");
    EXPECT_EQ(summary->GetSelectedDifference(), &summary->GetRows()[0]);
    EXPECT_EQ(summary->GetTreeText(),
              "Gene Information\n  Type: Receptor\n  Gene ID: 0\n  Organ: [no organ]\n"
              "  Affects: " +
                  GetChemicalName(1, C3()) + "\n  Position: 0 -> 9\nField Changes\n");
    EXPECT_TRUE(comparison->IsOpenButtonEnabled(true));
    EXPECT_TRUE(comparison->IsOpenButtonEnabled(false));

    summary->SortByColumn(3);
    EXPECT_EQ(summary->GetList()->GetItemText(3, 3), "--") << "added genes sort last by left position";
    summary->SortByColumn(3);
    EXPECT_EQ(summary->GetList()->GetItemText(0, 3), "--");
    // Rows are tinted by their kind as they are drawn: an added gene green, a changed one yellow.
    EXPECT_EQ(summary->GetList()->GetItemBackgroundColour(0), ThemedGreenTint());
    EXPECT_EQ(summary->GetList()->GetItemBackgroundColour(3), ThemedYellowTint());

    const ComparisonDetailsView* table = comparison->GetDetailsView();
    EXPECT_EQ(table->GetRowCount(), 4u);
    wxCommandEvent tick(wxEVT_CHECKBOX, IdCompareHidePositionOnly);
    tick.SetInt(1);
    comparison->GetEventHandler()->ProcessEvent(tick);
    EXPECT_EQ(summary->GetList()->GetItemCount(), 3);
    EXPECT_EQ(table->GetRowCount(), 3u);
    EXPECT_EQ(comparison->GetStatusBar()->GetStatusText(1), "74.2% similar") << "hiding changes no count";
    comparison->Destroy();
}

TEST_F(ComparisonWindowTest, showing_a_details_column_is_stored_at_once)
{
    ComparisonWindow* comparison = CompareTenWithTwelve();
    ComparisonDetailsView* details = comparison->GetDetailsView();
    {
        // The columns are stored in the settings at once, which outlive the test: put them back.
        struct StoredColumns
        {
            ComparisonDetailsView* view;
            std::vector<bool> hidden;
            ~StoredColumns()
            {
                for (const bool showing : {true, false})
                    for (unsigned column = 0; column < hidden.size(); ++column)
                        if (hidden[column] != showing &&
                            view->GetTable()->GetColumn(column)->IsHidden() == showing)
                            view->ToggleColumn(column);
            }
        } stored{details, {}};
        for (unsigned column = 0; column < 11; ++column)
            stored.hidden.push_back(details->GetTable()->GetColumn(column)->IsHidden());

        EXPECT_TRUE(details->GetTable()->GetColumn(9)->IsHidden());
        details->ToggleColumn(9);
        EXPECT_FALSE(details->GetTable()->GetColumn(9)->IsHidden());
        EXPECT_TRUE(app.GetPreferences()->ReadCompareColumnSetting("Details", "leftcaption", false));
        for (unsigned column = 0; column < 11; ++column)
            if (!details->GetTable()->GetColumn(column)->IsHidden())
                details->ToggleColumn(column);
        unsigned shown = 0;
        for (unsigned column = 0; column < 11; ++column)
            shown += details->GetTable()->GetColumn(column)->IsHidden() ? 0 : 1;
        EXPECT_EQ(shown, 1u) << "the last shown column stays";
    }
    comparison->Destroy();
}

TEST_F(ComparisonWindowTest, genomes_of_two_generations_close_the_window)
{
    const std::string left = WriteReceptors("c2.gen", C2(), {1});
    const std::string right = WriteReceptors("c3.gen", C3(), {1});
    prompt.Answer(PromptAnswer::Ok);
    ComparisonWindow* comparison = Compare(left, right);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "Version Mismatch");
    EXPECT_EQ(prompt.messages[0].text,
              "Choose two genomes from the same game version.\n\nThe left genome is from "
              "Creatures 2 and the right genome is from Creatures 3.");
    EXPECT_TRUE(comparison->IsClosing());
    comparison->ShowUnlessClosed();
    EXPECT_FALSE(comparison->IsShown());
    FlushPendingWork();
}

TEST_F(ComparisonWindowTest, a_missing_left_file_is_named_and_nothing_is_read)
{
    const std::string right = WriteReceptors("right.gen", C3(), {1});
    prompt.Answer(PromptAnswer::Ok);
    ComparisonWindow* comparison = Compare(folder.File("gone.gen"), right);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "File Not Found");
    EXPECT_EQ(prompt.messages[0].text,
              "Left genome file not found:\n" + wxString::FromUTF8(folder.File("gone.gen")));
    EXPECT_EQ(comparison->GetStatusBar()->GetStatusText(0), "Ready");
    EXPECT_EQ(comparison->GetResult().rightGenome, nullptr);
    comparison->Destroy();
}

TEST_F(ComparisonWindowTest, a_gene_opens_in_a_main_window_only_while_its_file_is_unchanged)
{
    const std::string left = WriteReceptors("left.gen", C3(), {1, 2});
    const std::string right = WriteReceptors("right.gen", C3(), {1, 2, 3});
    // Opening a gene opens its editor; a stand-in keeps this test apart from the receptor's own.
    RegisteredTestDialog receptorEditor{GetGeneTypeInfo<ReceptorGene>()};
    ComparisonWindow* comparison = Compare(left, right, true);

    Send(*comparison, IdCompareOpenInRight, 2);
    ASSERT_TRUE(WaitForLoad(*window));
    EXPECT_EQ(window->GetFilePath(), wxString::FromUTF8(right));
    EXPECT_TRUE(window->IsLiveGenome()) << "a live creature's genome stays marked";

    WriteReceptors("right.gen", C3(), {1, 2, 4});
    Send(*comparison, IdCompareOpenInRight, 2);
    EXPECT_TRUE(prompt.messages.empty()) << "the window still holds the genome that was compared";

    Open(left);
    prompt.Answer(PromptAnswer::Ok);
    Send(*comparison, IdCompareOpenInRight, 2);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "File Changed");
    EXPECT_EQ(prompt.messages[0].text, "right.gen has changed since this comparison read it.\n\nUse Refresh "
                                       "Comparison to update the results.");
    comparison->Destroy();
    window->GetGeneDialogs()->CloseAll();
    FlushPendingWork();
}

TEST_F(ComparisonWindowTest, both_reports_are_written_and_a_failed_write_is_said)
{
    ComparisonWindow* comparison = CompareTenWithTwelve();
    prompt.AnswerFile(wxString::FromUTF8(folder.File("report.html")));
    prompt.Answer(PromptAnswer::Ok);
    Send(*comparison, IdCompareExportHtml);
    prompt.AnswerFile(wxString::FromUTF8(folder.File("report.csv")));
    prompt.Answer(PromptAnswer::Ok);
    Send(*comparison, IdCompareExportCsv);
    prompt.AnswerFile(wxString::FromUTF8(folder.File("no/such/folder.csv")));
    prompt.Answer(PromptAnswer::Ok);
    Send(*comparison, IdCompareExportCsv);

    ASSERT_EQ(prompt.messages.size(), 3u);
    EXPECT_EQ(prompt.messages[0].text, "Comparison report saved.");
    EXPECT_EQ(prompt.messages[1].caption, "Export Complete");
    EXPECT_EQ(prompt.messages[2].caption, "Export Error");
    EXPECT_EQ(prompt.messages[2].text, "Failed to export comparison");
    EXPECT_TRUE(prompt.fileChoices[0].save);
    EXPECT_EQ(prompt.fileChoices[1].wildcard, "CSV files (*.csv)|*.csv");
    EXPECT_GT(std::filesystem::file_size(folder.File("report.html")), 0u);
    EXPECT_GT(std::filesystem::file_size(folder.File("report.csv")), 0u);
    comparison->Destroy();
}

TEST_F(ComparisonWindowTest, the_genome_of_a_creature_file_equals_its_gen_file)
{
    BRANNOCK_REQUIRE_FIXTURE(genomeFile, "genomes/c3-lilo.gen");
    BRANNOCK_REQUIRE_FIXTURE(creatureFile, "containers/lilo.creature");
    BRANNOCK_REQUIRE_FIXTURE(agentsFile, "containers/rubber_ball.agents");
    ComparisonWindow* comparison = Compare(genomeFile.string(), creatureFile.string());
    EXPECT_EQ(comparison->GetStatusBar()->GetStatusText(1), "100.0% similar");
    EXPECT_EQ(comparison->GetSummaryView()->GetList()->GetItemCount(), 0);
    EXPECT_TRUE(comparison->GetSummaryView()->GetTreeText().empty());

    Send(*comparison, IdCompareSwap);
    EXPECT_EQ(comparison->GetLeftPath(), wxString::FromUTF8(creatureFile.string()));
    const std::string agentsCopy = folder.File("ball.agents");
    std::filesystem::copy_file(agentsFile, agentsCopy);
    comparison->Destroy();

    prompt.Answer(PromptAnswer::Ok);
    ComparisonWindow* agents = Compare(agentsCopy, genomeFile.string());
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "No Genomes Found");
    EXPECT_EQ(prompt.messages[0].icon, PromptIcon::Warning);
    agents->Destroy();
}

TEST_F(ComparisonWindowTest, a_sort_or_a_hide_option_paints_the_list_once)
{
    ComparisonWindow* comparison = CompareTenWithTwelve();
    comparison->ShowUnlessClosed();
    ComparisonSummaryView* summary = comparison->GetSummaryView();
    TextRowsListCtrl* list = summary->GetList();
    struct ActionCase
    {
        const char* name;
        std::function<void()> action;
    };
    // The hidden position-only change leaves a row fewer.
    const ActionCase cases[] = {
        {"a sort by the left position", [summary] { summary->SortByColumn(3); }},
        {"the same sort reversed", [summary] { summary->SortByColumn(3); }},
        {"position-only changes hidden",
         [this, comparison] { Send(*comparison, IdCompareHidePositionOnly, 1); }},
    };
    {
        PaintWatch rows(*list->GetRowsWindow());
        for (const ActionCase& entry : cases)
        {
            const auto paintedBeforeIdle = [&]
            {
                entry.action();
                // Painted before the toolkit is idle, as after mouse input.
                list->GetRowsWindow()->Update();
            };
            EXPECT_EQ(rows.CountPaints(paintedBeforeIdle), 1) << entry.name;
        }
    }
    EXPECT_EQ(list->GetItemCount(), 3);
    // Gone before the next test: a shown window is deleted only once the toolkit is idle.
    comparison->Destroy();
    ASSERT_TRUE(RunEventsUntil(
        [comparison]
        {
            return std::find(wxTopLevelWindows.begin(), wxTopLevelWindows.end(), comparison) ==
                   wxTopLevelWindows.end();
        }));
}
