// The crossover window's folder check and parent matches windows, driven through their controls.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/tooltip.h>
#include <wx/weakref.h>

#include "model/Genome.h"
#include "model/genes/GenusGene.h"
#include "model/genes/ReceptorGene.h"
#include "support/GameVersions.h"
#include "support/MainWindowFixture.h"
#include "support/TempFolder.h"
#include "support/WindowTesting.h"
#include "ui/controls/DarkModeListCtrl.h"
#include "ui/crossover/CrossoverFolderDialog.h"
#include "ui/crossover/CrossoverWindow.h"
#include "ui/crossover/MatchFrame.h"

namespace
{

// Drives the folder check dialog and the parent matches window with control events, on genomes
// written to temporary folders. The fixture writes a genome, opens it in the main window and hands
// back that window's crossover window, on which each test builds what it checks. Small helpers
// find a button by its label, read a list column as text and send a column click to the list's
// handler. Results and window deletions come in later events, so the tests run the event loop
// until a condition holds, and weak references tell when a window is really gone.
class CrossoverFolderTest : public MainWindowFixture
{
protected:
    ~CrossoverFolderTest() override
    {
        // Runs before the base fixture's destructor, so the main window is still there when the
        // crossover windows close. Destroying a top-level window in wxWidgets only queues its
        // deletion, so the list walked here keeps its entries during the loop.
        for (wxWindow* topLevel : wxTopLevelWindows)
            if (auto* crossover = dynamic_cast<CrossoverWindow*>(topLevel))
                crossover->Close(true);
        wxTheApp->ProcessPendingEvents();
    }

    // Twelve receptors, then the ids given; with a parentage gene first when parents are named.
    std::string WriteReceptors(const std::string& path, const std::vector<int>& ids,
                               const std::string& mum = {}, const std::string& dad = {})
    {
        Genome genome;
        genome.SetGameVersion(C3());
        // The mother's name alone decides whether the parentage gene is written; a father given
        // without a mother is ignored. The gene moves the receptors down by one: id 20 is then at
        // position 1 instead of 0.
        if (!mum.empty())
        {
            auto genus = std::make_unique<GenusGene>();
            genus->SetMum(mum);
            genus->SetDad(dad);
            genome.AddGene(std::move(genus));
        }
        std::vector<int> all;
        for (int id = 20; id < 32; ++id)
            all.push_back(id);
        all.insert(all.end(), ids.begin(), ids.end());
        for (int id : all)
        {
            auto gene = std::make_unique<ReceptorGene>();
            // Ids are stored in one byte, so they must stay within 0 to 255; 256 would become 0.
            gene->SetId(static_cast<std::uint8_t>(id));
            genome.AddGene(std::move(gene));
        }
        WriteGenomeFile(path, genome);
        return path;
    }

    CrossoverWindow& OpenCrossover(const std::string& path)
    {
        Open(path);
        window->ShowCrossoverWindow();
        return *window->GetCrossoverWindow();
    }
};

// Gives the first descendant button whose label matches exactly, or null, which callers check
// before clicking.
wxButton* ButtonLabelled(wxWindow& window, const wxString& label)
{
    for (wxWindow* child : Descendants(&window))
        if (auto* button = dynamic_cast<wxButton*>(child); button && button->GetLabel() == label)
            return button;
    return nullptr;
}

std::vector<wxString> Column(wxListCtrl& list, int column)
{
    std::vector<wxString> cells;
    for (long row = 0; row < list.GetItemCount(); ++row)
        cells.push_back(list.GetItemText(row, column));
    return cells;
}

void ClickColumn(wxListCtrl& list, int column)
{
    // The event goes straight to the handler and is handled before the call returns, so the sorted
    // rows can be read on the next line.
    wxListEvent click(wxEVT_LIST_COL_CLICK, list.GetId());
    click.SetEventObject(&list);
    click.m_col = column;
    list.GetEventHandler()->ProcessEvent(click);
}

} // namespace

// Check Again starts a run that Stop ends at once, the buttons saying so; a click on a column
// sorts by it, a second click the other way round; Close closes the dialog.
TEST_F(CrossoverFolderTest, the_folder_checks_buttons_and_column_clicks)
{
    CrossoverWindow& crossover = OpenCrossover(WriteReceptors(folder.File("mum.gen"), {1, 2, 3, 4}));
    // A folder apart from the one that holds mum.gen, so that the check finds three files and not
    // four.
    TempFolder genomes;
    for (const char* name : {"b.gen", "a.gen", "c.gen"})
        WriteReceptors((genomes.Path() / name).string(), {4, 3, 2, 1});
    // Becomes null when the dialog is deleted, which the last wait relies on; a plain pointer
    // would dangle there.
    const wxWeakRef<CrossoverFolderDialog> dialog(
        new CrossoverFolderDialog(&crossover, crossover, wxString::FromUTF8(genomes.Path().string())));
    dialog->Show();
    wxButton* checkAgain = ButtonLabelled(*dialog, "Check Again");
    wxButton* stop = dialog->GetStopButton();
    ASSERT_TRUE(checkAgain);

    ClickButton(*checkAgain);
    ASSERT_EQ(dialog->GetPaths().size(), 3u);
    ASSERT_TRUE(stop->IsEnabled());
    ClickButton(*stop);
    EXPECT_FALSE(stop->IsEnabled());
    EXPECT_FALSE(dialog->AreWorkersRunning()) << "stopped at once";

    // A stopped check must be able to start over: this run has to get through all three files.
    ClickButton(*checkAgain);
    ASSERT_TRUE(RunEventsUntil([&dialog] { return dialog->GetFinishedCount() == 3; }));
    DarkModeListCtrl& list = *dialog->GetResultsList();
    ClickColumn(list, 0);
    EXPECT_EQ(Column(list, 0), (std::vector<wxString>{"a.gen", "b.gen", "c.gen"}));
    ClickColumn(list, 0);
    EXPECT_EQ(Column(list, 0), (std::vector<wxString>{"c.gen", "b.gen", "a.gen"})) << "the other way round";

    wxButton* close = ButtonLabelled(*dialog, "Close");
    ASSERT_TRUE(close);
    ClickButton(*close);
    EXPECT_TRUE(RunEventsUntil([&dialog] { return !dialog; }));
}

// The parent matches window tells what a band is under the pointer, and Ctrl+W closes it.
TEST_F(CrossoverFolderTest, a_parent_matches_band_names_its_gene_and_ctrl_w_closes_the_window)
{
    WriteReceptors(folder.File("mum1.gen"), {1, 2, 5}, "a", "b");
    WriteReceptors(folder.File("dad1.gen"), {1, 3}, "c", "d");
    CrossoverWindow& crossover =
        OpenCrossover(WriteReceptors(folder.File("child.gen"), {1, 2, 3, 9}, "mum1", "dad1"));
    ShowParentMatches(window, &crossover);
    MatchFrame* matches = nullptr;
    for (wxWindow* child : crossover.GetChildren())
        if (auto* frame = dynamic_cast<MatchFrame*>(child))
            matches = frame;
    ASSERT_NE(matches, nullptr);
    matches->Show();
    wxPanel& bands = *matches->GetBandsPanel();
    // The pointer position below is the panel's width less one, so a panel not yet laid out would
    // put it at -1.
    ASSERT_TRUE(RunEventsUntil([&bands] { return bands.IsShownOnScreen() && bands.GetClientSize().x > 0; }));

    // The last band is the last child gene, which neither parent has.
    wxMouseEvent motion(wxEVT_MOTION);
    motion.SetEventObject(&bands);
    motion.m_x = bands.GetClientSize().x - 1;
    bands.GetEventHandler()->ProcessEvent(motion);
    // The child has the parentage gene, twelve receptors and four more, 17 rows in all, so the tip
    // names gene #16, the receptor with id 9.
    const long last = matches->GetMatchList()->GetItemCount() - 1;
    ASSERT_TRUE(bands.GetToolTip());
    EXPECT_EQ(bands.GetToolTip()->GetTip(), wxString::Format("Child gene #%ld: No exact match", last));

    const wxWeakRef<MatchFrame> frame(matches);
    PressCtrlWIn(*matches);
    EXPECT_TRUE(RunEventsUntil([&frame] { return !frame; }));
}
