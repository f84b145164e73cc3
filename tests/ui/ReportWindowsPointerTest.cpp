/*
 * Drives the genetic errors dialog and the all gene details window through their pointer actions,
 * menus, buttons and choice box, and checks the effect outside them: the gene selected in the main
 * window's editor, the genome's target game and the exported files. Both tests open the same
 * fixture genome and then the window that reports on it. File and message answers are queued on
 * prompt before the action that asks for them, because the asking happens while that action is
 * still running. Where the outcome arrives through the event loop, the test waits with
 * RunEventsUntil before it goes on.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dataview.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include "model/Genome.h"
#include "support/Fixtures.h"
#include "support/MainWindowFixture.h"
#include "support/WindowTesting.h"
#include "ui/AllGeneDetailsWindow.h"
#include "ui/GeneticErrorsDialog.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/controls/DarkModeListCtrl.h"
#include "ui/mainwindow/MenuCommandIds.h"
#include "ui/pages/GeneEditorPanel.h"

namespace
{

// Binary mode keeps line ends as they were written, so the "\n" in an expected heading must match
// exactly. A file that cannot be opened reads as an empty string, which then fails the comparison.
std::string ReadText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

std::vector<std::size_t> SelectedGenes(MainWindow& window)
{
    return dynamic_cast<GeneEditorPanel*>(window.GetPage(PanelKind::GeneEditor))->GetSelectedGeneIndices();
}

// Returns the first match in the order Descendants gives, or null when there is none.
template <typename Control> Control* FindDescendant(wxWindow& parent)
{
    for (wxWindow* child : Descendants(&parent))
        if (auto* control = dynamic_cast<Control*>(child))
            return control;
    return nullptr;
}

// wxWidgets deletes a closed top-level window later, from the event loop, so it can still be
// listed here. Skipping windows that are being deleted lets null mean that the window has closed.
AllGeneDetailsWindow* DetailsWindow()
{
    for (wxWindow* topLevel : wxTopLevelWindows)
        if (auto* window = dynamic_cast<AllGeneDetailsWindow*>(topLevel); window && !window->IsBeingDeleted())
            return window;
    return nullptr;
}

} // namespace

// The genetic errors' rows open their genes by a double click and by the right click's menu, the
// target game's box checks the genome again, and the export button writes the report.
TEST_F(MainWindowFixture, genetic_errors_answer_the_pointer_the_target_game_box_and_the_export_button)
{
    BRANNOCK_REQUIRE_FIXTURE(lilo, "genomes/c3-lilo.gen");
    Open(lilo.string());
    const GeneticErrorList& errors = window->GetGenome()->GetGeneticErrors();
    ASSERT_GT(errors.GetTotalCount(), 1);
    // Shown without a modal loop, so the test goes on running beside it. It lives on the heap
    // because Destroy, at the end, deletes it.
    auto* dialog = new GeneticErrorsDialog(window, errors);
    dialog->Show();
    DarkModeListCtrl& list = *FindDescendant<DarkModeListCtrl>(*dialog);
    // Row rectangles are of use once the list is on the screen and laid out, so the pointer work
    // waits for that.
    ASSERT_TRUE(RunEventsUntil([&list] { return list.IsShownOnScreen() && list.GetCountPerPage() > 1; }));
    // The gene of each row, as the dialog lists them: by gene position.
    const std::size_t first = errors.GetGroups().begin()->first;
    const std::size_t last = errors.GetGroups().rbegin()->first;
    // With the same gene at both ends, the check after the right click could pass on the selection
    // left by the double click.
    ASSERT_NE(first, last);
    wxUIActionSimulator simulator;
    const auto pointAt = [&](long row)
    {
        wxRect bounds;
        list.GetItemRect(row, bounds, wxLIST_RECT_LABEL);
        // Aims 20 pixels into the label at half its height: a label at (0, 40) that is 18 high
        // gives (20, 49) in the list, which is then turned into screen coordinates.
        const wxPoint point = list.ClientToScreen(bounds.GetPosition() + wxPoint(20, bounds.height / 2));
        simulator.MouseMove(point);
        // A simulated move takes effect with a delay; a click sent before the pointer arrives
        // would land on another place.
        RunEventsUntil([point] { return wxGetMousePosition() == point; });
    };

    pointAt(list.GetItemCount() - 1);
    simulator.MouseDblClick();
    EXPECT_TRUE(RunEventsUntil([&] { return SelectedGenes(*window) == std::vector<std::size_t>{last}; }));

    // Brought to the front so that the next click reaches its list and not a window lying over it.
    dialog->Raise();
    pointAt(0);
    // The click is handed over as a function because a popup menu holds its caller until it
    // closes; choosing an item has to happen meanwhile.
    const PopupMenuSeen seen = ChooseFromPopupMenu(*dialog, "Open Gene in Editor",
                                                   [&simulator] { simulator.MouseClick(wxMOUSE_BTN_RIGHT); });
    ASSERT_EQ(seen.items.size(), 1u);
    EXPECT_TRUE(seen.chosen);
    EXPECT_EQ(SelectedGenes(*window), std::vector<std::size_t>{first});

    // The only drop-down: the target game.
    wxControl* target = nullptr;
    // The box is recognised by its three entries and not by its class; buttons are passed over
    // before their entries are counted.
    for (wxWindow* child : dialog->GetChildren())
        if (auto* control = dynamic_cast<wxControl*>(child);
            control && !dynamic_cast<wxButton*>(control) && ChoiceControlUtils::GetCount(control) == 3)
            target = control;
    ASSERT_NE(target, nullptr);
    ChoiceControlUtils::SetSelection(target, 2);
    // The event carries the same index as the selection set above, 2, as if the user had picked
    // the third entry.
    wxCommandEvent chosen(wxEVT_CHOICE, target->GetId());
    chosen.SetEventObject(target);
    chosen.SetInt(2);
    target->GetEventHandler()->ProcessEvent(chosen);
    EXPECT_EQ(window->GetGenome()->GetTargetGame(), TargetGame::CreaturesAdventures);
    EXPECT_TRUE(dialog->BuildSummaryText().EndsWith(" for Creatures Adventures"));

    const std::string report = folder.File("errors.txt");
    prompt.AnswerFile(wxString::FromUTF8(report));
    prompt.Answer(PromptAnswer::Ok);
    ClickButton(*dynamic_cast<wxButton*>(dialog->FindWindow(6200)));
    EXPECT_TRUE(ReadText(report).starts_with("Genetic Errors Report\n")) << ReadText(report);
    EXPECT_EQ(prompt.messages.back().text, "Genetic errors report exported successfully.");
    dialog->Destroy();
}

// The details window's File menu writes each export, its rows' menu opens the row's gene, and
// Close closes the window.
TEST_F(MainWindowFixture, all_gene_details_menus_export_open_the_row_gene_and_close)
{
    BRANNOCK_REQUIRE_FIXTURE(lilo, "genomes/c3-lilo.gen");
    Open(lilo.string());
    RunCommand(*window, IdToolsAllGeneDetails);
    AllGeneDetailsWindow* details = DetailsWindow();
    ASSERT_NE(details, nullptr);
    const struct
    {
        const char* item;
        const char* fileName;
        const char* starts;
    } exports[] = {
        {"Export as HTML...", "c3-lilo_details.html", "<!DOCTYPE html>"},
        {"Export as Text...", "c3-lilo_details.txt", "ALL GENE DETAILS\n"},
        {"Export as CSV...", "c3-lilo_details.csv", "\"Gene #\","},
    };
    for (const auto& row : exports)
    {
        SCOPED_TRACE(row.item);
        const std::string path = folder.File(row.fileName);
        prompt.AnswerFile(wxString::FromUTF8(path));
        prompt.Answer(PromptAnswer::Ok);
        // The id is looked up by the item's label, so a renamed item stops the test here.
        const int id = details->GetMenuBar()->FindMenuItem("File", row.item);
        ASSERT_NE(id, wxNOT_FOUND);
        wxCommandEvent command(wxEVT_MENU, id);
        command.SetEventObject(details);
        details->ProcessWindowEvent(command);
        // The recorded name is the one the window proposed, built from the genome's file name:
        // c3-lilo.gen gives c3-lilo_details.html.
        EXPECT_EQ(prompt.fileChoices.back().fileName, row.fileName);
        EXPECT_TRUE(ReadText(path).starts_with(row.starts)) << ReadText(path).substr(0, 80);
    }

    auto* view = FindDescendant<wxDataViewCtrl>(*details);
    ASSERT_NE(view, nullptr);
    const GeneDetailTable& table = details->GetTable();
    std::size_t second = 0;
    // Positions are text, so the row of the gene at index 1 is found by comparing with "1". A
    // table without it leaves second at RowCount(), which the assertion below catches.
    while (second < table.RowCount() && table.Row(second).position != "1")
        ++second;
    ASSERT_LT(second, table.RowCount());
    // The event names its row by a model item, so the row number goes through the virtual list
    // model first.
    const wxDataViewItem item =
        static_cast<wxDataViewVirtualListModel*>(view->GetModel())->GetItem(static_cast<unsigned>(second));
    const std::vector<wxString> offered = ChooseFromMenuPoppedBy(
        *details,
        [view, item]
        {
            wxDataViewEvent event(wxEVT_DATAVIEW_ITEM_CONTEXT_MENU, view, item);
            view->ProcessWindowEvent(event);
        },
        "Open Gene in Main Window");
    EXPECT_EQ(offered, std::vector<wxString>{"Open Gene in Main Window"});
    EXPECT_EQ(SelectedGenes(*window), std::vector<std::size_t>{1});

    const int close = details->GetMenuBar()->FindMenuItem("File", "Close");
    wxCommandEvent command(wxEVT_MENU, close);
    command.SetEventObject(details);
    details->ProcessWindowEvent(command);
    // Closing finishes in the event loop, hence the wait and not a direct check.
    EXPECT_TRUE(RunEventsUntil([] { return DetailsWindow() == nullptr; }));
}
