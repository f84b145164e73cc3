/*
 * Drives the gene library and the snippet check window through pointer moves and clicks, GTK
 * signals and menu events. The list is addressed by screen points, so a test first waits until the
 * rows are laid out, moves the pointer there and then clicks. Results arrive through the event
 * loop, so RunEventsUntil waits for the change before it is checked. Dialogs are answered by
 * handlers queued on the prompt before the action that opens them.
 */
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

#include "io/GeneLibrary.h"
#include "model/GeneSnippet.h"
#include "model/Genome.h"
#include "model/genes/ReceptorGene.h"
#include "support/LibraryWindowFixture.h"
#include "support/MainWindowFixture.h"
#include "support/MemoryTextClipboard.h"
#include "support/WindowTesting.h"
#include "ui/controls/DarkModeListCtrl.h"
#include "ui/library/GeneLibraryWindow.h"
#include "ui/library/SnippetCheckWindow.h"
#include "ui/mainwindow/MenuCommandIds.h"

namespace
{

// The library window and its snippets as the user points at them.
class GeneLibraryPointerTest : public LibraryWindowFixture
{
protected:
    // Where the row lies on the display, as the list hit-tests it; (-1, -1) while it is not laid out.
    static wxPoint PointOnRow(wxListBox& list, int row)
    {
        // Goes down the list pixel by pixel and returns a point two pixels below the first that
        // hits the row, away from its upper edge.
        for (int y = 0; y < list.GetClientSize().y; ++y)
            if (list.HitTest(wxPoint(10, y)) == row)
                return list.ClientToScreen(wxPoint(10, y + 2));
        return {-1, -1};
    }

    void MovePointerTo(const wxPoint& point)
    {
        simulator.MouseMove(point);
        // The move reaches the display asynchronously, so the click that follows must wait until
        // the pointer has arrived.
        RunEventsUntil([point] { return wxGetMousePosition() == point; });
    }

    ScopedMemoryClipboard system;
    wxUIActionSimulator simulator;
};

} // namespace

// A click shows the snippet, a double click inserts it, and a right click takes its row and offers
// the snippet menu.
TEST_F(GeneLibraryPointerTest, a_snippet_row_answers_a_click_a_double_click_and_a_right_click)
{
    // The rows are sorted by name, so Alpha is row 0 with one gene and Beta row 1 with two. The
    // different counts and IDs tell which one was shown or inserted.
    Save("Alpha", "C3", {}, {7});
    Save("Beta", "C3", {}, {8, 9});
    Open(Genome3("target.gen"));
    GeneLibraryWindow* library = ShowGeneLibraryWindow(window);
    library->Raise();
    wxListBox& list = *library->GetSnippetList();
    ASSERT_TRUE(RunEventsUntil([&] { return list.IsShownOnScreen() && PointOnRow(list, 1).y >= 0; }))
        << "the rows are laid out";

    MovePointerTo(PointOnRow(list, 1));
    simulator.MouseClick();
    ASSERT_TRUE(RunEventsUntil([&] { return library->GetNameValue()->GetLabel() == "Beta"; }))
        << library->GetNameValue()->GetLabel();
    EXPECT_EQ(library->GetGenesValue()->GetLabel(), "2");

    MovePointerTo(PointOnRow(list, 0));
    simulator.MouseDblClick();
    // The target starts with one gene, and inserting Alpha makes it two; ID 7 at index 1 shows
    // that Alpha's gene came last.
    EXPECT_TRUE(RunEventsUntil([&] { return window->GetGenome()->GetGeneCount() == 2u; }))
        << window->GetGenome()->GetGeneCount();
    ASSERT_EQ(window->GetGenome()->GetGeneCount(), 2u);
    EXPECT_EQ(window->GetGenome()->GetGene(1)->GetId(), 7);

    // Pressed on a row that is not selected, the menu is that row's. The insert showed the genome
    // window over the library.
    library->SelectRows({0});
    library->Raise();
    // Waits until the list is really the window under that point, since another window on top
    // would take the click.
    ASSERT_TRUE(RunEventsUntil([&] { return wxFindWindowAtPoint(PointOnRow(list, 1)) == &list; }));
    // Queued before the menu opens, because choosing Edit... shows the dialog. Beta in the preview
    // there proves that the right click changed the selection.
    prompt.AnswerDialog(
        [&library](wxDialog& dialog)
        {
            EXPECT_EQ(dialog.GetTitle(), "Edit Snippet");
            EXPECT_EQ(library->GetNameValue()->GetLabel(), "Beta");
            return wxID_CANCEL;
        });
    MovePointerTo(PointOnRow(list, 1));
    const PopupMenuSeen seen = ChooseFromPopupMenu(*library, "Edit...",
                                                   [this]
                                                   {
                                                       simulator.MouseDown(wxMOUSE_BTN_RIGHT);
                                                       simulator.MouseUp(wxMOUSE_BTN_RIGHT);
                                                   });
    std::vector<wxString> labels;
    for (const PopupMenuSeen::Item& item : seen.items)
        labels.push_back(item.label);
    EXPECT_EQ(labels, (std::vector<wxString>{"Insert...", "Copy", "Compare Open Genome...", "Edit...",
                                             "Export...", "Delete"}));
    EXPECT_TRUE(seen.chosen);
    EXPECT_EQ(library->GetSelectedEntries().size(), 1u);
    EXPECT_EQ(prompt.dialogTitles, std::vector<wxString>{"Edit Snippet"});
    EXPECT_TRUE(prompt.AllAnswersUsed());
}

TEST_F(GeneLibraryPointerTest, always_on_top_follows_its_box)
{
    GeneLibraryWindow* library = ShowGeneLibraryWindow(window);
    wxCheckBox& box = *library->GetAlwaysOnTopBox();
    ASSERT_FALSE(box.GetValue());
    for (const bool onTop : {true, false})
    {
        SCOPED_TRACE(onTop);
        // Setting the box from code would send no event, so the GTK click is used to make the
        // window react.
        gtk_button_clicked(GTK_BUTTON(box.GetHandle()));
        EXPECT_EQ(box.GetValue(), onTop);
        EXPECT_EQ(library->HasFlag(wxSTAY_ON_TOP), onTop);
    }
}

// The check opened from the genome window compares its genome again on Refresh.
TEST_F(GeneLibraryPointerTest, refresh_checks_the_genome_window_against_the_snippet_again)
{
    Save("Receptors", "C3", {}, {1, 200});
    Open(Genome3("mum.gen"));
    prompt.AnswerDialog([](wxDialog&) { return wxID_OK; });
    wxCommandEvent command(wxEVT_MENU, IdToolsCheckAgainstSnippet);
    window->GetEventHandler()->ProcessEvent(command);
    SnippetCheckWindow* check = nullptr;
    for (wxWindow* topLevel : wxTopLevelWindows)
        if (auto* found = dynamic_cast<SnippetCheckWindow*>(topLevel))
            check = found;
    ASSERT_NE(check, nullptr);
    ASSERT_EQ(check->GetGeneList()->GetItemCount(), 2);
    // Emptied by hand, so the rows and the summary found after the click must come from a new
    // comparison.
    check->GetGeneList()->DeleteAllItems();
    check->GetSummary()->SetLabel("");

    ClickButton(*check->GetRefreshButton());
    EXPECT_EQ(check->GetGeneList()->GetItemCount(), 2);
    EXPECT_TRUE(check->GetSummary()->GetLabel().StartsWith("'Receptors' (C3) vs. mum.gen ("))
        << check->GetSummary()->GetLabel();
    check->Destroy();
}
