/*
 * Drives the gene list page inside a real main window and checks what a user would see: rows,
 * filter, sort order, selection, sidebar, colours, column widths, scroll position and paint
 * counts. Tests that need a genome start from OpenLilo and skip when its file is absent; two
 * others build panels of their own from changed preferences. Input arrives as wx events handed
 * straight to handlers or, where painting or the pointer matters, through the display with a
 * simulated mouse. Rows and positions are kept apart: a row is a place in the list, a position a
 * place in the genome, and filtering or sorting makes them differ.
 */
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <numeric>
#include <set>

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/accel.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/srchctrl.h>
#include <wx/uiaction.h>

#include "app/Preferences.h"
#include "model/Gene.h"
#include "model/Genome.h"
#include "model/GenomeWriter.h"
#include "support/Fixtures.h"
#include "support/MainWindowFixture.h"
#include "support/ProcessState.h"
#include "support/ScopedAppearance.h"
#include "support/WindowTesting.h"
#include "ui/DpiScaling.h"
#include "ui/KeybindingRegistry.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/controls/ChromosomeBadge.h"
#include "ui/controls/DarkModeListCtrl.h"
#include "ui/dialogs/GeneDialogManager.h"
#include "ui/dialogs/GeneDialogOpening.h"
#include "ui/dialogs/StandardGeneDialog.h"
#include "ui/mainwindow/MenuCommandIds.h"
#include "ui/pages/GeneEditorPanel.h"
#include "undo/CommandHistory.h"
#include "undo/commands/RenameGeneCommand.h"
#include "view/geneeditor/BatchGeneCommand.h"
#include "view/geneeditor/GeneContextMenu.h"
#include "view/geneeditor/GeneEditRules.h"
#include "view/geneeditor/GeneListColumns.h"
#include "view/geneeditor/GeneNames.h"

namespace
{

// Runs the work as one batch of the session's history, which holds the gene list still until the
// batch is announced, as a multi-gene edit does.
void RunInBatch(MainWindow& window, std::function<void()> work)
{
    // Wraps the caller's closure as a command, so that genome edits and assertions run at the
    // moment the history is executing a batch. Undo is empty: this command takes back nothing that
    // the closure did.
    struct Probe final : Command
    {
        explicit Probe(std::function<void()> work) : work(std::move(work)) {}
        void Execute() override { work(); }
        void Undo() override {}
        std::string GetDescription() const override { return "Probe"; }
        std::function<void()> work;
    };
    // Ownership passes from here to the batch and then to the history, which may keep the closure
    // after this function returns. The callers capture locals by reference, so the closure must
    // have run before this function ends and must not be run again by a redo later on.
    auto batch = MakeBatchGeneCommand("Probe", window.GetGenome());
    batch->AddCommand(std::make_unique<Probe>(std::move(work)));
    window.GetCommandHistory()->Execute(std::move(batch));
}
// The helpers are static where the page or control passed in is enough; OpenLilo and PressShortcut
// also need the fixture's window. Press and Choose send their events synchronously, so a test can
// check the outcome on the next line unless the page itself defers the work to a timer.
class GeneEditorPanelTest : public MainWindowFixture
{
protected:
    // Returns null when the genome file cannot be found or the window's gene list is not a
    // GeneEditorPanel, and callers turn that into a skipped test. The page belongs to the window,
    // so the caller must not delete it.
    GeneEditorPanel* OpenLilo()
    {
        const auto path = FindFixture("genomes/c3-lilo.gen");
        if (!path)
            return nullptr;
        // Showing and sizing come before opening, so the list has a real client area by the time
        // rows are listed. Top rows, rows per page and column widths mean little without one, and
        // the resize tests measure their changes against this 1100 by 700 start.
        window->Show();
        window->SetSize(1100, 700);
        Open(path->string());
        window->ShowGeneEditorPage();
        auto* page = dynamic_cast<GeneEditorPanel*>(window->GetGeneList());
        // Listing the rows here lets a test read counts and texts straight away and take the
        // rebuild count at this point as its own baseline.
        if (page)
            page->RebuildGeneList(false);
        return page;
    }

    // Builds a key-down event by hand. The modifiers come as a bit mask, so each flag is tested
    // and set separately: wxMOD_CONTROL sets Control and leaves Shift and Alt up. The event object
    // names the window the key is meant for, which handlers can ask for.
    static wxKeyEvent Key(wxWindow* from, int code, int modifiers = wxMOD_NONE)
    {
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = code;
        key.SetControlDown((modifiers & wxMOD_CONTROL) != 0);
        key.SetShiftDown((modifiers & wxMOD_SHIFT) != 0);
        key.SetAltDown((modifiers & wxMOD_ALT) != 0);
        key.SetEventObject(from);
        return key;
    }

    // True when a command took the key, false when it went on to the control's own handling.
    static bool Press(wxWindow* target, int code, int modifiers = wxMOD_NONE)
    {
        // ProcessEvent returns false both when no handler matched and when the handler called
        // Skip. Nothing passes through the display, so a false result for an arrow key shows that
        // the key was let through, not that a row moved.
        wxKeyEvent key = Key(target, code, modifiers);
        return target->GetEventHandler()->ProcessEvent(key);
    }

    // What the window's shortcut for the key runs, as the toolkit does before the focused control sees it.
    bool PressShortcut(int code, int modifiers)
    {
        // GetCommand matches the key and its modifiers against the accelerator entries and gives
        // -1 when none fits. A match becomes a menu event with that command's id, so Ctrl+Z here
        // takes the same path as choosing the menu entry with that shortcut.
        const int command = window->GetAcceleratorTable()->GetCommand(Key(window, code, modifiers));
        if (command == -1)
            return false;
        wxCommandEvent menu(wxEVT_MENU, command);
        menu.SetEventObject(window);
        return window->ProcessWindowEvent(menu);
    }

    // Delivers the event a picked menu entry would send, without popping up the menu, which would
    // wait for a real user. The entry's enabled state is not consulted, so a handler reached this
    // way has to judge for itself whether the selection suits it.
    static void Choose(GeneEditorPanel& page, int menuId)
    {
        wxCommandEvent menu(wxEVT_MENU, menuId);
        menu.SetEventObject(&page);
        page.ProcessWindowEvent(menu);
    }

    // The search is confined to the page's own children, so a control elsewhere with the same id
    // cannot answer. The id has to name a control that exists in the page. wxWindow::IsEnabled
    // also reports false when a parent is disabled.
    static bool IsEnabled(GeneEditorPanel& page, int id)
    {
        return wxWindow::FindWindowById(id, &page)->IsEnabled();
    }

    // Gives the genome position behind each row, from the top down. Four genes listed in
    // descending order of position would give 3, 2, 1, 0, which makes a changed order easy to
    // compare as a whole vector.
    static std::vector<std::size_t> ListedPositions(GeneEditorPanel& page)
    {
        std::vector<std::size_t> positions;
        for (std::size_t row = 0; row < page.GetRows().GetRowCount(); ++row)
            positions.push_back(page.GetRows().GetPositionOfRow(row));
        return positions;
    }
    // Reads the texts back from the list control rather than from the genome, so a test compares
    // what is really listed. The result is in row order and follows the current filter and sort.
    static std::vector<std::string> ColumnTexts(GeneEditorPanel& page, int column)
    {
        std::vector<std::string> texts;
        for (long row = 0; row < page.GetList()->GetItemCount(); ++row)
            texts.push_back(page.GetList()->GetItemText(row, column).utf8_string());
        return texts;
    }
};

// The text goes in through the search control rather than SetFilterQuery, which makes the delay
// timer part of the check. SetValue returns without running the event loop, so the filter in force
// can still be read as empty straight after it.
TEST_F(GeneEditorPanelTest, lists_every_gene_and_filters_by_typed_text_after_the_timer)
{
    GeneEditorPanel* page = OpenLilo();
    if (!page)
        GTEST_SKIP() << "fixture genomes/c3-lilo.gen not found";
    const Genome* genome = window->GetGenome();
    ASSERT_EQ(page->GetRowCount(), static_cast<std::int64_t>(genome->GetGeneCount()));

    page->FocusFilterBar();
    EXPECT_TRUE(page->IsFilterBarShown());
    auto* text = dynamic_cast<wxSearchCtrl*>(wxWindow::FindWindowById(GeneEditorPanel::FilterTextId, page));
    ASSERT_NE(text, nullptr);
    text->SetValue("lobe");
    // Nothing is applied until the typing pauses.
    EXPECT_EQ(page->GetFilterInForce(), "");
    // The timer can fire only while events are being processed, so the test pumps them until the
    // filter is in force, for at most 3000 ms.
    ASSERT_TRUE(RunEventsUntil([&] { return page->GetFilterInForce() == "lobe"; }, 3000));

    const auto names = ColumnTexts(*page, GeneListColumn::Description);
    const auto types = ColumnTexts(*page, GeneListColumn::Type);
    ASSERT_FALSE(names.empty());
    // A filter that did nothing would leave the full count. Together with the check for an empty
    // list above, this shows that the filter kept some genes and dropped others.
    EXPECT_LT(page->GetRowCount(), static_cast<std::int64_t>(genome->GetGeneCount()));
    for (std::size_t row = 0; row < names.size(); ++row)
    {
        // A match may come from the description or from the type, so both texts are joined before
        // the search. Lowering them first keeps the check independent of case, as with a type text
        // that starts with a capital.
        std::string both = names[row] + " " + types[row];
        // The lambda takes an unsigned char because tolower is undefined for negative values,
        // which the bytes of non-ASCII UTF-8 text would be where char is signed.
        std::transform(both.begin(), both.end(), both.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        EXPECT_NE(both.find("lobe"), std::string::npos) << "row " << row << ": " << both;
    }

    page->ClearFilter();
    EXPECT_FALSE(page->IsFilterBarShown());
    EXPECT_EQ(page->GetRowCount(), static_cast<std::int64_t>(genome->GetGeneCount()));
}

// Two keystrokes about 150 ms apart tell a restarted wait from one that runs on. If the second did
// not restart it, the wait begun by the first would end about 150 ms after the second, well under
// the 295 ms demanded below.
TEST_F(GeneEditorPanelTest, the_filter_waits_300_ms_after_the_last_keystroke_and_an_emptied_one_goes_at_once)
{
    GeneEditorPanel* page = OpenLilo();
    if (!page)
        GTEST_SKIP() << "fixture genomes/c3-lilo.gen not found";
    const auto count = static_cast<std::int64_t>(window->GetGenome()->GetGeneCount());
    page->FocusFilterBar();
    auto* text = dynamic_cast<wxSearchCtrl*>(wxWindow::FindWindowById(GeneEditorPanel::FilterTextId, page));
    ASSERT_NE(text, nullptr);
    using Clock = std::chrono::steady_clock;
    // steady_clock does not jump when the system time is set, so the differences are true elapsed
    // times.
    const auto waited = [](Clock::time_point since) { return Clock::now() - since; };

    // Each time is read before the keystroke that starts the wait, so that no wait can have
    // begun earlier than the time it is measured from.
    const Clock::time_point first = Clock::now();
    text->SetValue("lo");
    RunEventsUntil([&] { return waited(first) >= std::chrono::milliseconds(150); }, 1000);
    // Unless a slow event loop let the wait run out.
    if (waited(first) < std::chrono::milliseconds(300))
    {
        EXPECT_EQ(page->GetFilterInForce(), "");
    }
    // A further keystroke starts the wait again.
    const Clock::time_point second = Clock::now();
    text->SetValue("lob");
    ASSERT_TRUE(RunEventsUntil([&] { return page->GetFilterInForce() == "lob"; }, 3000));
    // The bound sits 5 ms under the nominal 300 ms to allow for timer granularity. Only a lower
    // bound is checked, because a busy machine may deliver the timer late.
    EXPECT_GE(waited(second), std::chrono::milliseconds(295));
    EXPECT_LT(page->GetRowCount(), count);

    // No events are pumped between this call and the checks, so an emptied text has to take effect
    // inside SetValue itself. Waiting for the timer would fail the next two lines.
    text->SetValue("");
    EXPECT_EQ(page->GetFilterInForce(), "");
    EXPECT_EQ(page->GetRowCount(), count);
}

// Numbers count from 0 and the list is neither filtered nor sorted here, so a gene's number, its
// position and its row are the same value.
TEST_F(GeneEditorPanelTest, going_to_a_gene_number_selects_its_row_and_refuses_one_past_the_end)
{
    GeneEditorPanel* page = OpenLilo();
    if (!page)
        GTEST_SKIP() << "fixture genomes/c3-lilo.gen not found";
    const std::size_t count = window->GetGenome()->GetGeneCount();
    wxListCtrl* list = page->GetList();
    // A target 40 rows from the end lies far below the first page, so the jump has to scroll as
    // well as select.
    page->GoToGeneNumber(static_cast<int>(count) - 40);
    EXPECT_EQ(page->GetSelectedGeneIndices(), std::vector<std::size_t>{count - 40});
    const long row = static_cast<long>(count) - 40;
    // Focus is a separate state from selection in a list control. It is the row that later
    // keyboard moves start from, so the jump must set both.
    EXPECT_NE(list->GetItemState(row, wxLIST_STATE_FOCUSED), 0);
    // These two checks form a half-open range. With top row 100 and 30 rows per page, rows 100 to
    // 129 are in view and row 130 is not.
    EXPECT_LE(list->GetTopItem(), row);
    EXPECT_LT(row, list->GetTopItem() + list->GetCountPerPage());

    // The answer is set before the call because the message is raised and answered while
    // GoToGeneNumber is still running.
    prompt.Answer(PromptAnswer::Ok);
    // The gene count itself is the smallest number past the end: 900 genes are numbered 0 to 899.
    // It therefore tests the exact edge of the range.
    page->GoToGeneNumber(static_cast<int>(count));
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "Invalid Gene Number");
    EXPECT_EQ(prompt.messages[0].text,
              wxString::Format("Gene number %zu is out of range.\nValid range: 0-%zu", count, count - 1));
    EXPECT_EQ(prompt.messages[0].icon, PromptIcon::Warning);
    // The refused jump must leave the selection made by the earlier, accepted one.
    EXPECT_EQ(page->GetSelectedGeneIndices(), std::vector<std::size_t>{count - 40});
}

// A rebuild asked for during a batch has to be put off and then done when the batch ends. The test
// watches the rebuild count, the row count and the top row from inside the batch, and the final
// state after it.
TEST_F(GeneEditorPanelTest, a_suspended_list_waits_for_the_batch_and_keeps_the_selection_and_view)
{
    GeneEditorPanel* page = OpenLilo();
    if (!page)
        GTEST_SKIP() << "fixture genomes/c3-lilo.gen not found";
    Genome* genome = window->GetGenome();
    const auto count = static_cast<std::int64_t>(genome->GetGeneCount());
    wxListCtrl* list = page->GetList();
    page->EnsureRowVisible(count / 2);
    // Two of the genes lie above the view and one inside it. Restoring such a selection could
    // easily scroll to its first row, which the check of the top row would catch.
    page->SelectGenes({3, 40, static_cast<std::size_t>(count / 2)}, false);
    const long top = list->GetTopItem();
    // Makes sure that rows 3 and 40 really are out of view; otherwise an unmoved top row would
    // prove little.
    ASSERT_GT(top, 40);
    const int rebuilds = page->GetRebuildCount();
    RunInBatch(*window,
               [&]
               {
                   // Removing the last gene leaves the other positions as they were, so the same
                   // three numbers must still be selected afterwards.
                   genome->RemoveGene(genome->GetGeneCount() - 1);
                   page->RebuildGeneList(false);
                   // Inside the batch the genome is already one gene shorter, yet the list still
                   // shows the old number of rows and has not been rebuilt. The new count may
                   // appear only after RunInBatch returns.
                   EXPECT_EQ(page->GetRebuildCount(), rebuilds);
                   EXPECT_EQ(page->GetRowCount(), count);
                   EXPECT_EQ(list->GetTopItem(), top);
               });
    EXPECT_EQ(page->GetRowCount(), count - 1);
    EXPECT_EQ(page->GetSelectedGeneIndices(),
              (std::vector<std::size_t>{3, 40, static_cast<std::size_t>(count / 2)}));
    EXPECT_EQ(list->GetTopItem(), top);
}

// The list hears an edit from the session's stream alone, so each one shows in one fresh build
// of its rows, as do its undo and redo; the rows and the dialog titles read the genome after it.
TEST_F(GeneEditorPanelTest, a_dialog_edit_a_batch_and_their_undo_and_redo_rebuild_the_shown_list_once)
{
    GeneEditorPanel* page = OpenLilo();
    if (!page)
        GTEST_SKIP() << "fixture genomes/c3-lilo.gen not found";
    Genome* genome = window->GetGenome();
    CommandHistory& history = *window->GetCommandHistory();
    Gene* edited = genome->GetGene(5);
    // The dialog must be a StandardGeneDialog because the test writes to its header controls
    // directly. The gene's name is read before the edit so that the undo can be compared with it.
    auto* dialog = dynamic_cast<StandardGeneDialog*>(OpenOrRaiseGeneDialog(window, edited, genome, 5));
    ASSERT_NE(dialog, nullptr);
    const wxString oldName = window->GetGeneDisplayName(edited);
    dialog->GetHeaderControls().nameText->SetValue("Renamed in its dialog");
    const std::uint8_t degree = edited->GetMutabilityDegree();
    // Picks a value that differs from the present one: a degree of 7 becomes 8 and any other
    // becomes 7. The edit is therefore a real change, and its undo shows in the Degree column.
    const std::uint8_t newDegree = degree == 7 ? 8 : 7;
    dialog->GetHeaderControls().mutableCheck->SetValue(true);
    dialog->GetHeaderControls().degreeText->SetValue(std::to_string(newDegree));
    // Another gene's open dialog, which the deletion renumbers.
    Gene* other = genome->GetGene(9);
    BaseGeneDialog* otherDialog = OpenOrRaiseGeneDialog(window, other, genome, 9);
    ASSERT_NE(otherDialog, nullptr);
    const std::size_t count = genome->GetGeneCount();

    // The steps run in order and each starts from the state the one before it left, so they cannot
    // be reordered. A null name stands for the gene before its edit, and it selects the old degree
    // as well as the old name in the checks below.
    const struct
    {
        const char* edit;
        std::function<void()> make;
        std::size_t genesAfter;
        const char* name;
    } rows[] = {
        {"OK in a gene dialog",
         [&]
         {
             wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
             ok.SetEventObject(dialog);
             dialog->ProcessWindowEvent(ok);
         },
         count, "Renamed in its dialog"},
        {"its undo", [&] { history.Undo(); }, count, nullptr},
        {"its redo", [&] { history.Redo(); }, count, "Renamed in its dialog"},
        {"a deletion of two genes",
         [&]
         {
             // Both deleted genes come before the two being watched. The edited gene therefore
             // moves from position 5 to 3 and the other from 9 to 7, which is what renumbers the
             // open dialog.
             page->SelectGenes({2, 3}, false);
             prompt.Answer(PromptAnswer::Yes);
             page->DeleteSelectedGenes();
         },
         count - 2, "Renamed in its dialog"},
        {"its undo", [&] { history.Undo(); }, count, "Renamed in its dialog"},
        {"its redo", [&] { history.Redo(); }, count - 2, "Renamed in its dialog"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.edit);
        const int rebuilds = page->GetRebuildCount();
        row.make();
        ASSERT_EQ(genome->GetGeneCount(), row.genesAfter);
        // Exactly one more rebuild is demanded. That catches a list that missed the edit and also
        // one that was rebuilt twice for it, once directly and once through the session's stream.
        EXPECT_EQ(page->GetRebuildCount(), rebuilds + 1);
        EXPECT_EQ(page->GetRowCount(), static_cast<std::int64_t>(row.genesAfter));
        // With the full count the edited gene stands at 5; with two genes gone it stands at 3. It
        // is fetched again by position on each round, so the test does not depend on the pointer
        // taken before the edits.
        const std::size_t editedAt = row.genesAfter == count ? 5 : 3;
        const Gene* shown = genome->GetGene(editedAt);
        EXPECT_EQ(shown->GetMutabilityDegree(), row.name ? newDegree : degree);
        EXPECT_EQ(page->GetList()->GetItemText(static_cast<long>(editedAt), GeneListColumn::Description),
                  row.name ? wxString(row.name) : oldName);
        EXPECT_EQ(page->GetList()->GetItemText(static_cast<long>(editedAt), GeneListColumn::Degree),
                  wxString(FormatGeneDegreeText(*shown)));
        // The other gene is found by its pointer, so the expected title carries its present
        // number: 9 with the full genome and 7 after the deletion or its redo.
        const std::size_t otherAt = static_cast<std::size_t>(genome->FindGeneIndex(other));
        EXPECT_EQ(otherDialog->GetTitle(),
                  wxString::Format("[%d] (#%zu) %s (%s)", window->GetWindowNumber(), otherAt,
                                   window->GetGeneDisplayName(other),
                                   wxString::FromUTF8(GetGeneTypeCategoryName(other))));
    }
    // The dialogs still open refer to genes of this genome, so they are closed before the fixture
    // takes the window down.
    window->GetGeneDialogs()->CloseAll();
}

// Selecting nearly the whole list and then just two rows covers both extremes of setting a
// selection. The same check runs after the selection, after a sort and after the change to a few
// rows.
TEST_F(GeneEditorPanelTest, most_rows_selected_read_back_row_for_row_through_a_sort_and_a_key)
{
    GeneEditorPanel* page = OpenLilo();
    if (!page)
        GTEST_SKIP() << "fixture genomes/c3-lilo.gen not found";
    const Genome* genome = window->GetGenome();
    wxListCtrl* list = page->GetList();
    // The genes left out are the first, one near the start and the last. The selection therefore
    // has gaps at both ends and one inside, where an error by one row would show.
    const std::set<std::size_t> left = {0, 5, genome->GetGeneCount() - 1};
    std::vector<std::size_t> chosen;
    for (std::size_t position = 0; position < genome->GetGeneCount(); ++position)
        if (!left.count(position))
            chosen.push_back(position);
    // Checks the selection from two sides: the positions the page reports and the selected state
    // of each row in the control. A page whose own notes had drifted from the list would fail one
    // of the two.
    const auto expectSelected = [&](const std::vector<std::size_t>& positions)
    {
        // A key in the list makes the page check what it noted against the list.
        Press(list, WXK_SHIFT);
        // In the order of the rows.
        std::vector<std::size_t> read = page->GetSelectedGeneIndices();
        // After the sort by description the row order is no longer the genome order. Sorting the
        // copy lets it be compared with the ascending positions expected.
        std::sort(read.begin(), read.end());
        EXPECT_EQ(read, positions);
        const std::set<std::size_t> wanted(positions.begin(), positions.end());
        for (long row = 0; row < list->GetItemCount(); ++row)
        {
            const std::size_t position = page->GetRows().GetPositionOfRow(static_cast<std::size_t>(row));
            // The comparison works both ways, so a row selected by mistake fails just as one that
            // lost its selection does.
            EXPECT_EQ(list->GetItemState(row, wxLIST_STATE_SELECTED) != 0, wanted.count(position) == 1)
                << "row " << row;
        }
    };

    page->SelectGenes(chosen, false);
    expectSelected(chosen);
    // Sorting moves the genes to other rows, so the selection has to follow the genes and not the
    // row numbers they had.
    page->SortByColumnClick(GeneListColumn::Description);
    expectSelected(chosen);
    // A few rows afterwards: none of the others stays selected.
    page->SelectGenes({3, 40}, false);
    expectSelected({3, 40});
}

TEST_F(GeneEditorPanelTest, header_clicks_sort_and_reverse_keeping_the_selected_gene)
{
    GeneEditorPanel* page = OpenLilo();
    if (!page)
        GTEST_SKIP() << "fixture genomes/c3-lilo.gen not found";
    const Genome* genome = window->GetGenome();
    const Gene* chosen = genome->GetGene(5);
    page->SelectGeneAtIndex(5);
    // Sends the event the list emits for a header click, so the page's own handler is tested
    // without needing the header's place on the screen.
    const auto clickHeader = [page](int column)
    {
        wxListEvent click(wxEVT_LIST_COL_CLICK, page->GetList()->GetId());
        click.SetEventObject(page->GetList());
        click.m_col = column;
        page->GetList()->GetEventHandler()->ProcessEvent(click);
    };
    // Lowers a copy of the text for a comparison without regard to case. The texts themselves are
    // left unchanged, because the later comparison of both directions uses them exactly.
    auto lowered = [](std::string text)
    {
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        return text;
    };
    // The texts sort as text in any case: the stages by name rather than by their order in life,
    // and the genes of either sex ("-") before the female ("F") and the male ("M") ones.
    const struct
    {
        const char* what;
        int column;
        std::size_t atLeastDistinct;
    } columns[] = {
        {"Type", GeneListColumn::Type, 2},
        {"Switch On", GeneListColumn::SwitchOn, 3},
        {"Sex", GeneListColumn::Sex, 3},
    };
    for (const auto& column : columns)
    {
        SCOPED_TRACE(column.what);
        clickHeader(column.column);
        const auto ascending = ColumnTexts(*page, column.column);
        // Makes sure the column holds enough different texts for its order to mean something. A
        // column of equal texts would pass the order check whatever the sort did.
        ASSERT_GE(std::set<std::string>(ascending.begin(), ascending.end()).size(), column.atLeastDistinct);
        for (std::size_t row = 1; row < ascending.size(); ++row)
        {
            ASSERT_LE(lowered(ascending[row - 1]), lowered(ascending[row])) << "row " << row;
            if (lowered(ascending[row - 1]) == lowered(ascending[row]))
            {
                // The strict comparison demands a stable result: two genes with the same text keep
                // the order they have in the genome, the lower position first.
                ASSERT_LT(page->GetRows().GetPositionOfRow(row - 1), page->GetRows().GetPositionOfRow(row))
                    << "equal texts in genome order, row " << row;
            }
        }
        ASSERT_EQ(page->GetSelectedGeneIndices().size(), 1u);
        EXPECT_EQ(genome->GetGene(page->GetSelectedGeneIndices().front()), chosen);
        const std::vector<std::size_t> listed = ListedPositions(*page);

        // A second click on the same column turns the direction round. The rows listed after the
        // first click were kept above, so the reversal can be checked gene by gene and not just
        // text by text.
        clickHeader(column.column);
        auto descending = ColumnTexts(*page, column.column);
        std::reverse(descending.begin(), descending.end());
        EXPECT_EQ(descending, ascending);
        // The exact reverse, genes of equal texts included.
        std::vector<std::size_t> reversed = listed;
        std::reverse(reversed.begin(), reversed.end());
        EXPECT_EQ(ListedPositions(*page), reversed);
        EXPECT_EQ(genome->GetGene(page->GetSelectedGeneIndices().front()), chosen);
    }
}

// The comparison uses the serialized bytes rather than the gene count, so a gene put back at the
// wrong place or with changed data would show.
TEST_F(GeneEditorPanelTest, deleting_a_filtered_and_sorted_gene_undoes_to_the_same_bytes)
{
    GeneEditorPanel* page = OpenLilo();
    if (!page)
        GTEST_SKIP() << "fixture genomes/c3-lilo.gen not found";
    Genome* genome = window->GetGenome();
    const ByteVector before = SerializeGenomeDNA(*genome);
    const std::size_t count = genome->GetGeneCount();

    page->SetFilterQuery("lobe");
    page->SortByColumnClick(GeneListColumn::Id);
    ASSERT_GT(page->GetRowCount(), 0);
    // The row is selected through the list control, not through the page, so the page has to learn
    // of it from the list. With the filter and the sort active, row 0 need not be gene 0.
    page->GetList()->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    ASSERT_EQ(page->GetSelectedGeneIndices().size(), 1u);
    // The pointer is kept for comparison only. After the deletion the loop below checks that no
    // remaining gene is this one, and nothing reads through the pointer.
    const Gene* doomed = genome->GetGene(page->GetSelectedGeneIndices().front());
    // A lobe's neighbours may refer to it: agree to the question when it comes.
    prompt.Answer(PromptAnswer::Yes);
    page->DeleteSelectedGenes();
    ASSERT_EQ(genome->GetGeneCount(), count - 1);
    for (std::size_t position = 0; position < genome->GetGeneCount(); ++position)
        EXPECT_NE(genome->GetGene(position), doomed);
    // The count the page reports and the number of entries in its row model must agree after the
    // deletion.
    EXPECT_EQ(page->GetRowCount(), static_cast<std::int64_t>(page->GetRows().GetRowCount()));

    window->GetCommandHistory()->Undo();
    EXPECT_EQ(genome->GetGeneCount(), count);
    EXPECT_EQ(SerializeGenomeDNA(*genome), before);
}

// Follows a whole session through the same entry points as a user: keys in the list, typed text, a
// shortcut and a menu command. The end result is judged by the saved file against the file that
// was opened.
TEST_F(GeneEditorPanelTest, a_user_filters_deletes_with_the_delete_key_and_undoes_to_the_files_bytes)
{
    const auto path = FindFixture("genomes/c3-lilo.gen");
    GeneEditorPanel* page = OpenLilo();
    if (!page)
        GTEST_SKIP() << "fixture genomes/c3-lilo.gen not found";
    Genome* genome = window->GetGenome();
    const std::size_t count = genome->GetGeneCount();
    EXPECT_EQ(page->GetRowCount(), static_cast<std::int64_t>(count));

    // Ctrl+F in the list opens the filter bar; the typed text applies when the typing pauses.
    EXPECT_TRUE(Press(page->GetList(), 'F', wxMOD_CONTROL));
    ASSERT_TRUE(page->IsFilterBarShown());
    auto* text = dynamic_cast<wxSearchCtrl*>(wxWindow::FindWindowById(GeneEditorPanel::FilterTextId, page));
    text->SetValue("lobe");
    ASSERT_TRUE(RunEventsUntil([&] { return page->GetFilterInForce() == "lobe"; }, 3000));
    ASSERT_GT(page->GetRowCount(), 1);
    EXPECT_LT(page->GetRowCount(), static_cast<std::int64_t>(count));

    // Takes the second filtered row, so the deletion has to turn a row into its genome position.
    // Deleting by row number would hit an unrelated gene wherever the two differ.
    page->GetList()->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    ASSERT_EQ(page->GetSelectedGeneIndices().size(), 1u);
    prompt.Answer(PromptAnswer::Yes);
    // The user clicked the row, so the list has the focus and Ctrl+Z undoes the genome's edit.
    page->GetList()->SetFocus();
    EXPECT_TRUE(Press(page->GetList(), WXK_DELETE));
    EXPECT_EQ(genome->GetGeneCount(), count - 1);

    // The shortcut goes through the window's accelerator table, which is looked up before the
    // focused control sees a key. This checks the binding as well as the undo behind it.
    ASSERT_TRUE(PressShortcut('Z', wxMOD_CONTROL));
    EXPECT_EQ(genome->GetGeneCount(), count);

    const std::string saved = folder.File("saved.gen");
    // The path is handed to the prompt first, because the save command asks for a file while its
    // event is being processed.
    prompt.AnswerFile(wxString::FromUTF8(saved));
    wxCommandEvent saveAs(wxEVT_MENU, IdFileSaveAs);
    saveAs.SetEventObject(window);
    window->ProcessWindowEvent(saveAs);
    // Equal bytes show two things together: the undo restored the genome completely, and loading
    // and saving it changed nothing.
    EXPECT_EQ(ReadFileBytes(saved), ReadFileBytes(*path));
}

TEST_F(GeneEditorPanelTest, list_keys_run_their_commands_and_pass_every_other_key_on)
{
    GeneEditorPanel* page = OpenLilo();
    if (!page)
        GTEST_SKIP() << "fixture genomes/c3-lilo.gen not found";
    Genome* genome = window->GetGenome();
    const std::size_t count = genome->GetGeneCount();
    wxListCtrl* list = page->GetList();

    // Ctrl+A selects every row and leaves the view where it was.
    page->SelectGeneAtIndex(count / 2);
    const long top = list->GetTopItem();
    EXPECT_TRUE(Press(list, 'A', wxMOD_CONTROL));
    EXPECT_EQ(page->GetSelectedGeneIndices().size(), count);
    EXPECT_EQ(list->GetTopItem(), top);

    // Ctrl+Backspace deletes even after the delete command moved to another key.
    {
        // The registry is shared by the whole process, so the guard holds its state for this
        // block. The shortcuts are put back at the closing brace, before the later keys are
        // pressed.
        const RestoredAtEnd shortcuts(KeybindingRegistry::Instance());
        KeybindingRegistry::Instance().SetAccelerator("panel.delete_gene", "Ctrl+D");
        prompt.Answer(PromptAnswer::Yes);
        page->SelectGeneAtIndex(5);
        // With the command moved to another key, Delete must be passed on and must not remove a
        // gene. One gene is selected at this point, so a Delete that still worked would lower the
        // count.
        EXPECT_FALSE(Press(list, WXK_DELETE));
        EXPECT_EQ(genome->GetGeneCount(), count);
        EXPECT_TRUE(Press(list, WXK_BACK, wxMOD_CONTROL));
        EXPECT_EQ(genome->GetGeneCount(), count - 1);
    }

    // Plain arrows reach the list; the list's keys do nothing in the filter text.
    EXPECT_FALSE(Press(list, WXK_DOWN));
    page->FocusFilterBar();
    auto* text = wxWindow::FindWindowById(GeneEditorPanel::FilterTextId, page);
    // A gene is selected on purpose before Delete is sent to the filter text. If the key were
    // taken as the list's command, the count below would fall by one.
    page->SelectGeneAtIndex(5);
    EXPECT_FALSE(Press(text, WXK_DELETE));
    EXPECT_EQ(genome->GetGeneCount(), count - 1);
    // Ctrl+F again in the list closes the bar.
    EXPECT_TRUE(Press(list, 'F', wxMOD_CONTROL));
    EXPECT_FALSE(page->IsFilterBarShown());
}

TEST_F(GeneEditorPanelTest,
       a_right_click_on_an_unselected_row_makes_it_the_selection_and_keeps_a_selected_one)
{
    GeneEditorPanel* page = OpenLilo();
    if (!page)
        GTEST_SKIP() << "fixture genomes/c3-lilo.gen not found";
    // With no filter and no sort, rows equal positions here. The calls cover the three cases: row
    // 3 is already selected and changes nothing, -1 stands for no row and changes nothing, and row
    // 5 is outside the selection and replaces it.
    page->SelectGenes({2, 3}, false);
    page->PrepareContextMenu(3);
    EXPECT_EQ(page->GetSelectedGeneIndices(), (std::vector<std::size_t>{2, 3}));
    page->PrepareContextMenu(-1);
    EXPECT_EQ(page->GetSelectedGeneIndices(), (std::vector<std::size_t>{2, 3}));
    page->PrepareContextMenu(5);
    EXPECT_EQ(page->GetSelectedGeneIndices(), (std::vector<std::size_t>{5}));
    EXPECT_EQ(page->GetContextRow(), 5);
}

TEST_F(GeneEditorPanelTest, the_context_menu_offers_the_organs_and_its_entries_reach_their_operations)
{
    GeneEditorPanel* page = OpenLilo();
    if (!page)
        GTEST_SKIP() << "fixture genomes/c3-lilo.gen not found";
    Genome* genome = window->GetGenome();
    const std::size_t organs = genome->GetActiveOrganGeneIndices().size();
    ASSERT_GT(organs, 0u);

    page->SelectGeneAtIndex(3);
    page->SetContextRow(3);
    const std::unique_ptr<wxMenu> menu = page->CreateContextMenu();
    // The organ entries have consecutive ids from FirstOrgan. With three organs the offsets are 0,
    // 1 and 2, so the last is found at the count minus one and the next id must find nothing.
    wxMenuItem* organItem = menu->FindItem(GeneMenuId::FirstOrgan + static_cast<int>(organs) - 1);
    ASSERT_NE(organItem, nullptr);
    EXPECT_EQ(organItem->GetItemLabelText(),
              page->GetGeneDisplayName(genome->GetGene(genome->GetActiveOrganGeneIndices().back())));
    EXPECT_EQ(menu->FindItem(GeneMenuId::FirstOrgan + static_cast<int>(organs)), nullptr);
    ASSERT_NE(menu->FindItem(GeneMenuId::NewGeneHere), nullptr);
    EXPECT_TRUE(menu->FindItem(GeneMenuId::DeleteGenes)->IsEnabled());
    // Nothing has been edited yet in this test, so there is nothing to undo and the entry has to
    // be greyed.
    EXPECT_FALSE(menu->FindItem(GeneMenuId::Undo)->IsEnabled());
    // Without a row under the pointer there is no place for a new gene, so that entry must be left
    // out altogether and not merely disabled.
    page->SetContextRow(-1);
    EXPECT_EQ(page->CreateContextMenu()->FindItem(GeneMenuId::NewGeneHere), nullptr);

    // The reference entries filter the list through the query language.
    Choose(*page, GeneMenuId::ShowRequiredGenes);
    EXPECT_EQ(page->GetFilterInForce(), "requires:3");
    EXPECT_TRUE(page->IsFilterBarShown());
    page->ClearFilter();
    page->SelectGeneAtIndex(3);
    Choose(*page, GeneMenuId::ShowDependentGenes);
    EXPECT_EQ(page->GetFilterInForce(), "depends:3");
    page->ClearFilter();

    // With two genes selected the one-gene entries do nothing.
    page->SelectGenes({4, 5}, false);
    Choose(*page, GeneMenuId::ShowRequiredGenes);
    EXPECT_EQ(page->GetFilterInForce(), "");
    const std::size_t count = genome->GetGeneCount();
    // Deleting, unlike the reference entries, works on several genes. With two selected the count
    // must fall by two.
    prompt.Answer(PromptAnswer::Yes);
    Choose(*page, GeneMenuId::DeleteGenes);
    EXPECT_EQ(genome->GetGeneCount(), count - 2);
}

TEST_F(GeneEditorPanelTest, sidebar_buttons_follow_the_selection_and_the_sidebar_folds_away)
{
    GeneEditorPanel* page = OpenLilo();
    if (!page)
        GTEST_SKIP() << "fixture genomes/c3-lilo.gen not found";
    Genome* genome = window->GetGenome();
    const std::size_t last = genome->GetGeneCount() - 1;
    // One expected state of the sidebar for a selection. The field one covers the buttons that
    // need exactly one gene and any covers Delete; the other four are the slow and fast moves in
    // either direction.
    struct ButtonCase
    {
        std::vector<std::size_t> selected;
        bool one, any, up, down, fastUp, fastDown;
    };
    // The genome starts with its Genus gene, which never moves and which no gene moves above: a
    // button is enabled only when its move would record an edit.
    const ButtonCase cases[] = {
        {{}, false, false, false, false, false, false}, {{0}, true, true, false, false, false, false},
        {{1}, true, true, false, true, false, true},    {{12, 14}, false, true, true, true, true, true},
        {{last}, true, true, true, false, true, false},
    };
    // The cases walk the edges. Gene 1 can move down but not above gene 0, the last gene can only
    // move up, and genes 12 and 14 have room both ways while the buttons for a single gene stay
    // disabled.
    for (const ButtonCase& entry : cases)
    {
        page->SelectGenes(entry.selected, false);
        const std::string name = std::to_string(entry.selected.size()) + " selected";
        EXPECT_EQ(IsEnabled(*page, GeneEditorPanel::EditButtonId), entry.one) << name;
        EXPECT_EQ(IsEnabled(*page, GeneEditorPanel::RenameButtonId), entry.one) << name;
        EXPECT_EQ(IsEnabled(*page, GeneEditorPanel::ChangeIdButtonId), entry.one) << name;
        EXPECT_EQ(IsEnabled(*page, GeneEditorPanel::DeleteButtonId), entry.any) << name;
        EXPECT_TRUE(IsEnabled(*page, GeneEditorPanel::NewButtonId)) << name;
        EXPECT_EQ(IsEnabled(*page, GeneEditorPanel::MoveUpSlowButtonId), entry.up) << name;
        EXPECT_EQ(IsEnabled(*page, GeneEditorPanel::MoveDownSlowButtonId), entry.down) << name;
        EXPECT_EQ(IsEnabled(*page, GeneEditorPanel::MoveUpFastButtonId), entry.fastUp) << name;
        EXPECT_EQ(IsEnabled(*page, GeneEditorPanel::MoveDownFastButtonId), entry.fastDown) << name;
    }

    auto* toggle = dynamic_cast<wxButton*>(wxWindow::FindWindowById(GeneEditorPanel::SidebarToggleId, page));
    ASSERT_NE(toggle, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, GeneEditorPanel::SidebarToggleId);
    click.SetEventObject(toggle);
    // The badge must already be showing this window's genome before the sidebar is folded, as the
    // later checks are about its redrawing.
    EXPECT_EQ(page->GetBadge()->GetGenome(), genome);
    toggle->Command(click);
    EXPECT_TRUE(page->IsSidebarCollapsed());
    EXPECT_EQ(toggle->GetLabel(), ">");
    EXPECT_EQ(toggle->GetToolTipText(), "Show sidebar");
    // IsShownOnScreen takes the parents into account, so it turns false when the panel holding the
    // badge is hidden, even if the badge's own shown flag is still set.
    EXPECT_FALSE(page->GetBadge()->IsShownOnScreen());

    // An edit while folded leaves the badge to be drawn when the sidebar opens.
    prompt.Answer(PromptAnswer::Yes);
    page->SelectGeneAtIndex(5);
    page->DeleteSelectedGenes();
    // Drawing the badge while it is hidden would be wasted, so the page notes that a redraw is
    // due. Opening the sidebar again must act on that note.
    EXPECT_TRUE(page->IsBadgeRefreshPending());
    toggle->Command(click);
    EXPECT_FALSE(page->IsSidebarCollapsed());
    EXPECT_EQ(toggle->GetLabel(), "<");
    EXPECT_EQ(toggle->GetToolTipText(), "Hide sidebar");
    EXPECT_TRUE(page->GetBadge()->IsShownOnScreen());
    // Opening drew the edited genome: nothing is left to redraw.
    EXPECT_FALSE(page->GetBadge()->RefreshBadge());
}

// Each action must lead to exactly one paint of the rows window. None would mean that the change
// did not reach the screen, and two would be seen as a flicker or a delayed second change.
TEST_F(GeneEditorPanelTest, an_action_paints_the_list_once_and_nothing_fades_over_it_afterwards)
{
    GeneEditorPanel* page = OpenLilo();
    if (!page)
        GTEST_SKIP() << "fixture genomes/c3-lilo.gen not found";
    page->FocusFilterBar();
    auto* text = dynamic_cast<wxSearchCtrl*>(wxWindow::FindWindowById(GeneEditorPanel::FilterTextId, page));
    ASSERT_NE(text, nullptr);
    // The expected filter is worked out before the key is appended, since the text control changes
    // at once while the filter follows later. The wait for the timer is part of the action, so the
    // paint caused by the filter falls inside the counted span.
    const auto typeInFilter = [page, text](const wxString& key)
    {
        const std::string filter = (text->GetValue() + key).utf8_string();
        text->AppendText(key);
        ASSERT_TRUE(RunEventsUntil([page, &filter] { return page->GetFilterInForce() == filter; }));
    };
    auto* list = dynamic_cast<DarkModeListCtrl*>(page->GetList());
    // Through the display, as a user's click comes: the list is then painted before it is idle.
    const auto clickHeader = [list](int column)
    {
        int x = 0;
        for (int before = 0; before < column; ++before)
            x += list->GetColumnWidth(before);
        const wxPoint rows = list->GetRowsWindow()->GetScreenPosition();
        wxUIActionSimulator mouse;
        mouse.MouseMove(rows.x + x + list->GetColumnWidth(column) / 2, rows.y - 8);
        mouse.MouseClick();
    };
    PaintWatch rows(*list->GetRowsWindow());
    // The status bar draws a changed text with the window; its texts read back say nothing of that.
    wxStatusBar* bar = window->GetStatusBar();
    PaintWatch barPaints(*bar);
    // Collects the texts of the status bar's fields, so that an action said to change them can be
    // checked for having done so.
    const auto statusTexts = [bar]
    {
        std::vector<wxString> texts;
        for (int field = 0; field < bar->GetFieldsCount(); ++field)
            texts.push_back(bar->GetStatusText(field));
        return texts;
    };
    // One user action with its name for the failure message. The flag marks the actions after
    // which the status bar must show other texts and be painted once; it is off unless a case sets
    // it.
    struct ActionCase
    {
        const char* name;
        std::function<void()> action;
        bool changesStatus = false;
    };
    // Selecting enables the sidebar's buttons and clearing disables them; a jump scrolls the rows.
    // A header click sorts the rows and a filter lists others; a delete of all but a page's worth of genes
    // also changes the status line and takes the vertical scrollbar away, and its undo brings both
    // back.
    const ActionCase cases[] = {
        {"one gene selected", [page] { page->SelectGenes({3}, false); }},
        {"the selection cleared", [page] { page->SelectGenes({}, false); }},
        {"a jump to a gene far down", [page] { page->SelectGeneAtIndex(700); }},
        {"a click on a column's header", [&clickHeader] { clickHeader(GeneListColumn::Type); }},
        {"a key typed in the filter", [&typeInFilter] { typeInFilter("e"); }},
        {"the filter's key taken back", [page] { page->ClearFilter(); }},
        {"all but ten genes deleted",
         [this, page]
         {
             // Builds the positions from 10 up to the last gene. For 100 genes the vector has 90
             // entries, and iota fills them with 10 to 99, so the first ten genes remain.
             std::vector<std::size_t> positions(window->GetGenome()->GetGeneCount() - 10);
             std::iota(positions.begin(), positions.end(), std::size_t{10});
             page->SelectGenes(positions, false);
             prompt.Answer(PromptAnswer::Yes);
             page->DeleteSelectedGenes();
         },
         true},
        {"the delete undone", [this] { window->GetCommandHistory()->Undo(); }, true},
    };
    for (const ActionCase& entry : cases)
    {
        const std::vector<wxString> textsBefore = statusTexts();
        int barPaintsBefore = 0;
        EXPECT_EQ(rows.CountPaints(
                      [&]
                      {
                          // Read inside the counted closure, just before the action. Paints of the
                          // status bar that happen before the action starts are thereby not
                          // charged to it.
                          barPaintsBefore = barPaints.GetPaints();
                          entry.action();
                      }),
                  1)
            << entry.name;
        // The other actions leave the status bar unchecked, as they make no promise about its
        // texts.
        if (entry.changesStatus)
        {
            EXPECT_NE(statusTexts(), textsBefore) << entry.name;
            EXPECT_EQ(barPaints.GetPaints() - barPaintsBefore, 1) << entry.name << ": the status bar";
        }
    }
}

TEST_F(GeneEditorPanelTest, the_last_column_ends_at_the_rows_edge_as_the_vertical_scrollbar_comes_and_goes)
{
    GeneEditorPanel* page = OpenLilo();
    if (!page)
        GTEST_SKIP() << "fixture genomes/c3-lilo.gen not found";
    auto* list = dynamic_cast<DarkModeListCtrl*>(page->GetList());
    // Wide enough for the last column to take the room left over rather than its content width.
    window->SetSize(1600, 900);
    // The new size reaches the rows window through the event loop, so its width has to be waited
    // for before any column is measured.
    ASSERT_TRUE(RunEventsUntil([list] { return list->GetRowsWindow()->GetClientSize().GetWidth() > 1200; }));
    PaintWatch rows(*list->GetRowsWindow());
    struct ScrollbarCase
    {
        const char* name;
        const char* filter;
        bool fewRows;
    };
    // The whole genome needs a vertical scrollbar; a narrow filter leaves rows that do not.
    const ScrollbarCase cases[] = {
        {"the whole genome", "", false},
        {"a few rows", "lobe", true},
        {"the whole genome again", "", false},
    };
    // The genome is listed in full, then filtered, then in full again, so the scrollbar is seen
    // both going and coming back. The columns must be refitted each time, as the width of the rows
    // window changes with it.
    for (const ScrollbarCase& entry : cases)
    {
        page->SetFilterQuery(entry.filter);
        ASSERT_TRUE(rows.WaitUntilSettled()) << entry.name;
        // Confirms that the case is what its name says: fewer rows than fit on a page need no
        // vertical scrollbar, while the whole genome does.
        ASSERT_EQ(page->GetRowCount() < page->GetRowsPerPage(), entry.fewRows) << entry.name;
        int others = 0;
        for (int column = 0; column < GeneListColumn::Type; ++column)
            others += list->GetColumnWidth(column);
        // The room is what the rows window leaves after the other columns. With a client width of
        // 1580 and 1200 taken by the columns before Type, the last column should be 380 wide and
        // end exactly at the edge.
        const int room = list->GetRowsWindow()->GetClientSize().GetWidth() - others;
        // Makes sure the leftover room is the larger of the two values compared below. Otherwise
        // the column would merely keep its content width and the check would say nothing about the
        // scrollbar.
        ASSERT_GT(room, page->GetColumnContentWidth(GeneListColumn::Type)) << entry.name;
        EXPECT_EQ(list->GetColumnWidth(GeneListColumn::Type),
                  std::max(room, page->GetColumnContentWidth(GeneListColumn::Type)))
            << entry.name;
    }
}

// The rows window can be resized after another genome replaced the one its rows were listed from,
// before the rows follow it: the columns are then fitted to nothing of the genome gone.
TEST_F(GeneEditorPanelTest, a_resize_before_the_rows_follow_a_new_genome_measures_nothing_of_the_old_one)
{
    GeneEditorPanel* page = OpenLilo();
    const auto other = FindFixture("genomes/c2-export.gen");
    if (!page || !other)
        GTEST_SKIP() << "fixture genomes/c3-lilo.gen or genomes/c2-export.gen not found";
    wxWindow* rowsWindow = dynamic_cast<DarkModeListCtrl*>(page->GetList())->GetRowsWindow();
    // Another page is brought to the front first, so the gene list is hidden while the new genome
    // opens and its rows do not follow yet.
    window->GetNotebook()->SetSelection(static_cast<int>(PanelKind::Cover));
    Open(other->string());
    // The window keeps the same panel for the new genome, so the pointer taken at the start still
    // names the list under test.
    ASSERT_EQ(window->GetGeneList(), page);
    // A size event is handed to the rows window in the gap between the new genome and the new
    // rows. Fitting the columns must not reach into genes of the replaced genome here.
    wxSizeEvent resized(rowsWindow->GetSize(), rowsWindow->GetId());
    resized.SetEventObject(rowsWindow);
    rowsWindow->GetEventHandler()->ProcessEvent(resized);
    window->ShowGeneEditorPage();
    EXPECT_EQ(page->GetRowCount(), static_cast<std::int64_t>(window->GetGenome()->GetGeneCount()));
}

TEST_F(GeneEditorPanelTest, rows_carry_their_gene_colours_or_else_alternate)
{
    GeneEditorPanel* page = OpenLilo();
    if (!page)
        GTEST_SKIP() << "fixture genomes/c3-lilo.gen not found";
    const Genome* genome = window->GetGenome();
    Preferences* preferences = app.GetPreferences();
    // The expected colour is looked up by the type name of the first gene, the same preference a
    // user can change, so the test does not fix a colour of its own.
    const wxColour genus = preferences->GetGeneColor(genome->GetGene(0)->GetTypeName());
    ASSERT_TRUE(genus.IsOk());
    EXPECT_EQ(page->GetList()->GetItemBackgroundColour(0), genus);

    // A changed preference is no edit of the genome, so a forced rebuild is needed for the rows to
    // take it up. Row 1 then carries the grey stripe and row 0 does not.
    preferences->geneColoringEnabled = false;
    preferences->alternatingRowBackgrounds = true;
    page->ForceRebuildGeneList();
    EXPECT_EQ(page->GetList()->GetItemBackgroundColour(1), wxColour(235, 235, 235));
    EXPECT_NE(page->GetList()->GetItemBackgroundColour(0), wxColour(235, 235, 235));
    preferences->geneColoringEnabled = true;
}

TEST_F(GeneEditorPanelTest, a_growing_filter_narrows_the_rows_and_keeps_the_selection)
{
    GeneEditorPanel* page = OpenLilo();
    if (!page)
        GTEST_SKIP() << "fixture genomes/c3-lilo.gen not found";
    const Genome* genome = window->GetGenome();
    page->SetFilterQuery("lob");
    ASSERT_GT(page->GetRowCount(), 1);
    page->GetList()->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    const Gene* chosen = genome->GetGene(page->GetSelectedGeneIndices().front());
    const int rebuilds = page->GetRebuildCount();

    auto* text = dynamic_cast<wxSearchCtrl*>(wxWindow::FindWindowById(GeneEditorPanel::FilterTextId, page));
    // A text that extends the one before can only narrow the result: whatever contains "lobe" also
    // contains "lob". The rows already listed are enough for that, so the rebuild count must stay
    // the same.
    text->SetValue("lobe");
    // Applies the typed text at once instead of waiting for the timer, which keeps the rebuild
    // counts below exact.
    page->ApplyPendingFilter();
    EXPECT_EQ(page->GetFilterInForce(), "lobe");
    EXPECT_EQ(page->GetRebuildCount(), rebuilds);
    EXPECT_EQ(page->GetRowCount(), static_cast<std::int64_t>(page->GetRows().GetRowCount()));
    ASSERT_EQ(page->GetSelectedGeneIndices().size(), 1u);
    EXPECT_EQ(genome->GetGene(page->GetSelectedGeneIndices().front()), chosen);

    // A shorter text rebuilds from the genome.
    text->SetValue("lo");
    page->ApplyPendingFilter();
    EXPECT_EQ(page->GetRebuildCount(), rebuilds + 1);

    // Typed while a batch edits the genome, the filter is kept and applies when the batch ends.
    const std::int64_t shown = page->GetRowCount();
    // Inside the batch the new query is already in force but the rows still show the old result.
    // The row count changes only after the batch has ended.
    RunInBatch(*window,
               [&]
               {
                   text->SetValue("0001 brain");
                   page->ApplyPendingFilter();
                   EXPECT_EQ(page->GetFilterInForce(), "0001 brain");
                   EXPECT_EQ(page->GetRowCount(), shown);
               });
    EXPECT_LT(page->GetRowCount(), shown);
}

TEST_F(GeneEditorPanelTest, hovering_the_flag_and_degree_cells_explains_them)
{
    GeneEditorPanel* page = OpenLilo();
    if (!page)
        GTEST_SKIP() << "fixture genomes/c3-lilo.gen not found";
    const Genome* genome = window->GetGenome();
    auto* list = static_cast<DarkModeListCtrl*>(page->GetList());
    wxWindow* rows = list->GetRowsWindow();
    int y = 0;
    int flags = 0;
    // Looks for row 1 by moving down one pixel at a time until the hit test reports it, so no row
    // height or header height is assumed. The check after the loop makes sure it stopped on the
    // row and not at the bottom of the window.
    while (y < rows->GetClientSize().GetHeight() && list->HitTest(wxPoint(2, y), flags) != 1)
        ++y;
    ASSERT_EQ(list->HitTest(wxPoint(2, y), flags), 1);
    // The x position is the sum of the widths to the left plus 2 pixels, which lands just inside
    // the wanted column.
    auto columnStart = [&](int column)
    {
        int x = 0;
        for (int before = 0; before < column; ++before)
            x += list->GetColumnWidth(before);
        return x + 2;
    };
    // Sends a motion event straight to the rows window and reads the tooltip it leaves there. The
    // real pointer stays where it is, and no delay for showing a tooltip is involved.
    auto hover = [&](int column)
    {
        wxMouseEvent move(wxEVT_MOTION);
        move.SetPosition(wxPoint(columnStart(column), y));
        move.SetEventObject(rows);
        rows->GetEventHandler()->ProcessEvent(move);
        return rows->GetToolTipText();
    };
    const Gene* gene = genome->GetGene(page->GetRows().GetPositionOfRow(1));
    EXPECT_EQ(hover(GeneListColumn::Flags),
              wxString::FromUTF8(FormatGeneCellTooltip(*gene, GeneListColumn::Flags)));
    EXPECT_TRUE(hover(GeneListColumn::Flags).StartsWith("Can mutate: "));
    // The description has nothing to explain, so moving onto it must take the earlier tooltip away
    // completely. The null check tells that apart from a tooltip that is merely empty.
    EXPECT_EQ(hover(GeneListColumn::Description), "");
    EXPECT_EQ(rows->GetToolTip(), nullptr);
}

TEST_F(GeneEditorPanelTest, the_sidebar_starts_as_the_preferences_say)
{
    Preferences* preferences = app.GetPreferences();
    // A startup mode of 1 means a folded sidebar and 0 an open one. The two cases set the four
    // preferences to opposite values, so an ignored preference fails in one of them.
    struct StartCase
    {
        int startupMode;
        bool deleteQuietly, relativeDrag, showBadge;
    };
    const StartCase cases[] = {{0, false, false, true}, {1, true, true, false}};
    for (const StartCase& entry : cases)
    {
        preferences->sidebarStartupMode = entry.startupMode;
        preferences->deleteQuietly = entry.deleteQuietly;
        preferences->relativeDragDrop = entry.relativeDrag;
        preferences->displayGeneBadge = entry.showBadge;
        // The preferences are read when a panel is built, so each case needs a new one. The window
        // is its parent, and the panel is removed with Destroy, as wx windows are, and not with
        // delete.
        auto* page = new GeneEditorPanel(window);
        const bool collapsed = entry.startupMode == 1;
        SCOPED_TRACE(entry.startupMode);
        EXPECT_EQ(page->IsSidebarCollapsed(), collapsed);
        auto* toggle =
            dynamic_cast<wxButton*>(wxWindow::FindWindowById(GeneEditorPanel::SidebarToggleId, page));
        EXPECT_EQ(toggle->GetLabel(), collapsed ? ">" : "<");
        EXPECT_EQ(toggle->GetToolTipText(), collapsed ? "Show sidebar" : "Hide sidebar");
        // Folding hides the panel around the badge, while the badge preference hides the badge
        // itself. The two flags are therefore read separately, which also works when the new panel
        // is not on the screen.
        EXPECT_EQ(page->GetBadge()->GetParent()->IsShown(), !collapsed);
        EXPECT_EQ(page->GetBadge()->IsShown(), entry.showBadge);
        auto box = [&](const char* label)
        {
            auto* found = dynamic_cast<wxCheckBox*>(wxWindow::FindWindowByLabel(label, page));
            return found && found->GetValue();
        };
        EXPECT_EQ(box("Skip Delete Prompt"), entry.deleteQuietly);
        EXPECT_EQ(box("Relative Drag"), entry.relativeDrag);
        // A new panel has no gene selected, so the buttons that act on a selection must start
        // disabled.
        for (int id : {GeneEditorPanel::EditButtonId, GeneEditorPanel::DeleteButtonId,
                       GeneEditorPanel::RenameButtonId, GeneEditorPanel::ChangeIdButtonId})
            EXPECT_FALSE(IsEnabled(*page, id)) << id;
        page->Destroy();
    }
    // The preferences outlive the panels built here, so they are set back before the next reader
    // sees them.
    preferences->sidebarStartupMode = 0;
    preferences->deleteQuietly = false;
    preferences->relativeDragDrop = false;
    preferences->displayGeneBadge = true;
}

TEST_F(GeneEditorPanelTest, the_filter_key_is_the_drop_down_the_preferences_ask_for_and_works_either_way)
{
    Preferences* preferences = app.GetPreferences();
    // Style 2 must give a wxComboBox and style 0 another kind of control. The rest of the loop is
    // the same for both, so the filter key has to behave alike whichever control stands behind it.
    for (int style : {0, 2})
    {
        SCOPED_TRACE(style);
        preferences->comboBoxImplementation = style;
        auto* page = new GeneEditorPanel(window);
        auto* key = dynamic_cast<wxControl*>(wxWindow::FindWindowById(GeneEditorPanel::FilterKeyId, page));
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(dynamic_cast<wxComboBox*>(key) != nullptr, style == 2);
        // The query is split at its key: "lobe_ref:" is chosen in the drop-down and 3 stays as the
        // value. The filter in force is still the two joined together.
        page->SetFilterQuery("lobe_ref:3");
        EXPECT_EQ(ChoiceControlUtils::GetString(key, ChoiceControlUtils::GetSelection(key)), "lobe_ref:");
        EXPECT_EQ(page->GetFilterInForce(), "lobe_ref:3");

        // Choosing "(All)" keeps the typed value alone.
        ChoiceControlUtils::SetSelection(key, 0);
        // Setting a selection from code sends no event, so the event of a user's choice is made by
        // hand. Its type depends on the control: a combo box and a choice report a selection
        // differently.
        wxCommandEvent chosen(style == 2 ? wxEVT_COMBOBOX : wxEVT_CHOICE, GeneEditorPanel::FilterKeyId);
        chosen.SetEventObject(key);
        key->GetEventHandler()->ProcessEvent(chosen);
        EXPECT_EQ(page->GetFilterInForce(), "3");
        page->Destroy();
    }
    preferences->comboBoxImplementation = 0;
}

TEST_F(GeneEditorPanelTest, ticking_skip_delete_prompt_stores_it_and_deletes_without_asking)
{
    GeneEditorPanel* page = OpenLilo();
    if (!page)
        GTEST_SKIP() << "fixture genomes/c3-lilo.gen not found";
    Genome* genome = window->GetGenome();
    auto* box = dynamic_cast<wxCheckBox*>(wxWindow::FindWindowByLabel("Skip Delete Prompt", page));
    ASSERT_NE(box, nullptr);
    box->SetValue(true);
    // SetValue changes the tick without sending an event, so the click is completed by hand. The
    // integer 1 is how a checkbox event carries the ticked state.
    wxCommandEvent tick(wxEVT_CHECKBOX, box->GetId());
    tick.SetEventObject(box);
    tick.SetInt(1);
    box->ProcessWindowEvent(tick);
    EXPECT_TRUE(app.GetPreferences()->deleteQuietly);

    // A receptor nothing refers to goes without a question.
    const std::size_t count = genome->GetGeneCount();
    page->SelectGeneAtIndex(3);
    page->DeleteSelectedGenes();
    EXPECT_EQ(genome->GetGeneCount(), count - 1);
    // An empty list of messages shows that no question was raised at all, not merely that one was
    // answered.
    EXPECT_TRUE(prompt.messages.empty());
    app.GetPreferences()->deleteQuietly = false;
}

TEST_F(GeneEditorPanelTest, resizing_the_page_spreads_the_columns_once_the_size_settles)
{
    GeneEditorPanel* page = OpenLilo();
    if (!page)
        GTEST_SKIP() << "fixture genomes/c3-lilo.gen not found";
    wxListCtrl* list = page->GetList();
    auto description = [&] { return list->GetColumnWidth(GeneListColumn::Description); };
    // The widths of all columns add up to the right edge of the last one. Comparing that with the
    // client width tells whether the columns fill the list.
    auto typeEnd = [&]
    {
        int end = 0;
        for (int column = 0; column < GeneListColumn::Count; ++column)
            end += list->GetColumnWidth(column);
        return end;
    };
    // The first spreading of the columns also happens through events, so it has to be over before
    // the starting width is read.
    ASSERT_TRUE(RunEventsUntil([&] { return typeEnd() >= list->GetClientSize().GetWidth(); }, 3000));
    const int before = description();
    // The change in width arrives some time after SetSize returns. The test waits for the
    // description column to grow and then checks that the columns still reach the edge.
    window->SetSize(1500, 700);
    ASSERT_TRUE(RunEventsUntil([&] { return description() > before; }, 3000));
    EXPECT_GE(typeEnd(), list->GetClientSize().GetWidth());

    // However narrow, the description keeps its minimum.
    const int wide = description();
    window->SetSize(500, 700);
    ASSERT_TRUE(RunEventsUntil([&] { return description() < wide; }, 3000));
    // The lower bound of 250 is in DPI-independent pixels, which FromDIP converts for this window.
    // The window is now too narrow for an even spread, so the column must stop at exactly this
    // width.
    EXPECT_EQ(description(), page->FromDIP(250)) << before;
}

TEST_F(GeneEditorPanelTest, a_larger_list_font_widens_the_columns_to_their_texts_in_it)
{
    GeneEditorPanel* page = OpenLilo();
    if (!page)
        GTEST_SKIP() << "fixture genomes/c3-lilo.gen not found";
    wxListCtrl* list = page->GetList();
    const wxString widestNumber = list->GetItemText(0, GeneListColumn::Position);
    // Three times the size makes the texts much wider, so column widths still based on the old
    // font would fall clearly short of them.
    list->SetFont(list->GetFont().Scaled(3.0F));
    page->FitColumns();
    // Only a lower limit is checked, as the columns may also include a margin or be widened to
    // fill the list.
    EXPECT_GE(list->GetColumnWidth(GeneListColumn::Position), list->GetTextExtent(widestNumber).GetWidth());
    EXPECT_GE(list->GetColumnWidth(GeneListColumn::Id), list->GetTextExtent("0000").GetWidth());
}
} // namespace

TEST_F(GeneEditorPanelTest, a_forced_rebuild_shows_the_genome_even_while_a_batch_holds_the_list)
{
    GeneEditorPanel* page = OpenLilo();
    if (!page)
        GTEST_SKIP() << "fixture genomes/c3-lilo.gen not found";
    Genome* genome = window->GetGenome();
    page->SelectGenes({5}, false);
    RunInBatch(*window,
               [&]
               {
                   // The last gene goes, so position 5 still names the same gene and the selection
                   // can be compared by number after the rebuild.
                   genome->RemoveGene(genome->GetGeneCount() - 1);
                   page->RebuildGeneList(false);
                   // The ordinary request is held back by the batch: the genome has lost a gene
                   // but the list still shows the old count, one more than the genome's.
                   EXPECT_EQ(page->GetRowCount(), static_cast<std::int64_t>(genome->GetGeneCount() + 1));

                   const int rebuilds = page->GetRebuildCount();
                   // The forced rebuild ignores the hold and lists the genome as it is at this
                   // moment, in exactly one rebuild and with the selection kept.
                   page->ForceRebuildGeneList();
                   EXPECT_EQ(page->GetRebuildCount(), rebuilds + 1);
                   EXPECT_EQ(page->GetRowCount(), static_cast<std::int64_t>(genome->GetGeneCount()));
                   EXPECT_EQ(page->GetSelectedGeneIndices(), std::vector<std::size_t>{5});
                   // The rebuild must not have ended the batch to get its way; the history still
                   // has to finish it.
                   EXPECT_TRUE(window->GetCommandHistory()->IsRunningBatch());
               });
}

TEST_F(GeneEditorPanelTest, a_range_selection_sets_the_sidebar_as_a_control_click_does)
{
    GeneEditorPanel* page = OpenLilo();
    if (!page)
        GTEST_SKIP() << "fixture genomes/c3-lilo.gen not found";
    wxListCtrl* list = page->GetList();
    wxWindow* rowsWindow = dynamic_cast<DarkModeListCtrl*>(list)->GetRowsWindow();
    // Mouse and key events go to the inner window that draws the rows, because that is where the
    // list handles them, not at the outer control.
    const auto send = [rowsWindow](wxEvent& event)
    {
        event.SetEventObject(rowsWindow);
        rowsWindow->GetEventHandler()->ProcessEvent(event);
    };
    // The row's rectangle is relative to the list, while the event needs a point in the rows
    // window, so that window's offset is taken off. A row at y 30, 20 high, with the rows window
    // at y 24 gives 30 + 10 - 24 = 16.
    const auto click = [&](long row, bool shift)
    {
        wxRect bounds;
        ASSERT_TRUE(list->GetItemRect(row, bounds));
        const wxPoint point =
            wxPoint(bounds.x + 20, bounds.y + bounds.height / 2) - rowsWindow->GetPosition();
        // A press without its release would leave the list in the middle of a click, so both are
        // sent, with the same point and the same state of Shift.
        for (const wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP})
        {
            wxMouseEvent mouse(type);
            mouse.SetPosition(point);
            mouse.SetShiftDown(shift);
            send(mouse);
        }
    };
    const auto oneSelected = [&] { return IsEnabled(*page, GeneEditorPanel::EditButtonId); };
    // Extends the selection by one row with Shift and the down arrow. It is sent as a character
    // event, the kind the rows window moves its current row on.
    const auto shiftDown = [&]
    {
        wxKeyEvent down(wxEVT_CHAR);
        down.m_keyCode = WXK_DOWN;
        down.SetShiftDown(true);
        send(down);
    };
    // The list takes no clicks before it has laid its rows out, however long that takes.
    ASSERT_TRUE(RunEventsUntil(
        [&]
        {
            click(2, false);
            return page->GetSelectedGeneIndices() == std::vector<std::size_t>{2};
        }));
    ASSERT_TRUE(oneSelected());

    shiftDown();
    EXPECT_EQ(page->GetSelectedGeneIndices(), (std::vector<std::size_t>{2, 3}));
    // The selection can be read at once, but the buttons may follow only when events are
    // processed, so their state is waited for.
    EXPECT_TRUE(RunEventsUntil([&] { return !oneSelected(); }, 2000));
    for (const int id : {GeneEditorPanel::RenameButtonId, GeneEditorPanel::ChangeIdButtonId})
        EXPECT_FALSE(IsEnabled(*page, id));
    EXPECT_TRUE(IsEnabled(*page, GeneEditorPanel::DeleteButtonId));

    click(2, false);
    ASSERT_TRUE(RunEventsUntil(oneSelected, 2000));
    // The range runs from the row of the last plain click to this one: from 2 to 6, five rows in
    // all.
    click(6, true);
    EXPECT_EQ(page->GetSelectedGeneIndices(), (std::vector<std::size_t>{2, 3, 4, 5, 6}));
    EXPECT_TRUE(RunEventsUntil([&] { return !oneSelected(); }, 2000));
    // Another range of as many rows.
    click(10, false);
    click(14, true);
    // Rows 10 to 14 are five rows, like 2 to 6 before. A page that noticed a new selection by its
    // size alone would still report the old genes.
    EXPECT_EQ(page->GetSelectedGeneIndices(), (std::vector<std::size_t>{10, 11, 12, 13, 14}));

    // A jump starts the next range where it lands, as a click there would.
    click(3, false);
    const std::size_t far = window->GetGenome()->GetGeneCount() - 10;
    page->GoToGeneNumber(static_cast<int>(far));
    shiftDown();
    EXPECT_EQ(page->GetSelectedGeneIndices(), (std::vector<std::size_t>{far, far + 1}));
}

TEST_F(GeneEditorPanelTest, jumping_to_a_gene_and_selecting_pasted_rows_centre_them_in_the_view)
{
    GeneEditorPanel* page = OpenLilo();
    if (!page)
        GTEST_SKIP() << "fixture genomes/c3-lilo.gen not found";
    wxListCtrl* list = page->GetList();
    const long perPage = list->GetCountPerPage();
    const long count = list->GetItemCount();
    // These two conditions give the jumps room: a page tall enough to have a middle, and enough
    // rows that the target can be centred without the end of the list cutting in.
    ASSERT_GT(perPage, 5);
    ASSERT_GT(count, 4 * perPage);
    // Rows are whole or cut at the bottom, so the middle may lie one row either way.
    const auto expectTop = [&](long top) { EXPECT_NEAR(list->GetTopItem(), top, 1); };

    // Downwards, then back up: the row lands in the middle from either side.
    const long far = 3 * perPage;
    page->GoToGeneNumber(static_cast<int>(far));
    // With 30 rows per page the target is row 90 and the expected top is 90 - 29 / 2 = 76 in whole
    // numbers. Rows 76 to 105 are then in view, 14 of them above the target and 15 below.
    expectTop(far - (perPage - 1) / 2);
    EXPECT_EQ(page->GetSelectedGeneIndices(), std::vector<std::size_t>{static_cast<std::size_t>(far)});
    const long near = perPage;
    page->GoToGeneNumber(static_cast<int>(near));
    expectTop(near - (perPage - 1) / 2);
    page->GoToGeneNumber(static_cast<int>(count - 1));
    // The last row cannot be centred, as nothing follows it to fill the lower half. The view stops
    // with the last page of rows in it, and at the other end with row 0 on top.
    expectTop(count - perPage);
    page->GoToGeneNumber(0);
    EXPECT_EQ(list->GetTopItem(), 0);

    // A block out of view is centred; one in view stays where it stands.
    const std::vector<std::size_t> block{static_cast<std::size_t>(far), static_cast<std::size_t>(far + 1),
                                         static_cast<std::size_t>(far + 2)};
    page->SelectGenes(block, true);
    // For a block the rows left over are split around it. With 30 rows per page and 3 in the
    // block, 27 / 2 = 13 rows stand above it, so a block starting at row 90 puts row 77 on top.
    expectTop(far - (perPage - 3) / 2);
    const long top = list->GetTopItem();
    // The second row of the view is visible already, so selecting it must not scroll, even though
    // scrolling was asked for.
    page->SelectGenes({static_cast<std::size_t>(top + 1)}, true);
    EXPECT_EQ(list->GetTopItem(), top);
}

// Genes spread over more than a page are scrolled to from the first of them, also where the view
// is a whole number of rows tall and the list's margin below the last row would take one more.
TEST_F(GeneEditorPanelTest, genes_spread_over_more_than_a_page_are_shown_from_the_first_at_any_height)
{
    GeneEditorPanel* page = OpenLilo();
    if (!page)
        GTEST_SKIP() << "fixture genomes/c3-lilo.gen not found";
    auto* list = dynamic_cast<DarkModeListCtrl*>(page->GetList());
    wxWindow* rowsWindow = list->GetRowsWindow();
    wxRect rowBounds;
    ASSERT_TRUE(list->GetItemRect(0, rowBounds));
    // Takes the first row from what is drawn on the screen rather than from GetTopItem, so a list
    // whose own numbers differ from its picture would be caught.
    const auto firstDrawn = [list] { return ReadRowsOnScreen(*list).first; };
    for (const long perPage : {33L, 36L})
    {
        SCOPED_TRACE(perPage);
        // The rows window grows by as much as the window does.
        const int wanted = static_cast<int>(perPage) * rowBounds.height;
        // The window is changed by the difference between the wanted height and the present height
        // of the rows. At 20 pixels a row, 33 rows want 660; if 640 are there now, the window
        // grows by 20.
        window->SetSize(1100,
                        window->GetSize().GetHeight() + wanted - rowsWindow->GetClientSize().GetHeight());
        ASSERT_TRUE(RunEventsUntil([&] { return rowsWindow->GetClientSize().GetHeight() == wanted; }));
        ASSERT_EQ(list->GetCountPerPage(), perPage);
        // Starts each round from the top, so that the row found first afterwards is the result of
        // the move and not of the round before.
        page->EnsureRowVisible(0);

        page->SelectGenes({8, 513, 847}, false);
        wxCommandEvent moveDown(wxEVT_BUTTON, GeneEditorPanel::MoveDownFastButtonId);
        page->ProcessWindowEvent(moveDown);
        // The fast move shifts each gene by ten places: 8, 513 and 847 become 18, 523 and 857.
        // They span far more than a page, so not all can be shown and the first one decides the
        // view.
        ASSERT_EQ(page->GetSelectedGeneIndices(), (std::vector<std::size_t>{18, 523, 857}));
        EXPECT_EQ(firstDrawn(), 18) << "after the move";
        window->GetCommandHistory()->Undo();
        ASSERT_EQ(page->GetSelectedGeneIndices(), (std::vector<std::size_t>{8, 513, 847}));
        EXPECT_EQ(firstDrawn(), 8) << "after its undo";
        page->SelectGenes({63, 821}, true);
        EXPECT_EQ(firstDrawn(), 63) << "a selection scrolled into view";
    }
}

// A change of the rows or of the view's size while the list is scrolled down, to where its new rows
// end or beyond: the rows are drawn where they belong, another genome, another filter and its
// clearing from the first row or the first selected gene, anything else where the view stood, never
// an empty view while genes are listed, and the list's own top row says so too.
TEST_F(GeneEditorPanelTest, rows_changed_while_scrolled_down_are_drawn_where_they_belong)
{
    GeneEditorPanel* page = OpenLilo();
    if (!page)
        GTEST_SKIP() << "fixture genomes/c3-lilo.gen not found";
    Genome* genome = window->GetGenome();
    CommandHistory& history = *window->GetCommandHistory();
    wxListCtrl* list = page->GetList();
    const long count = list->GetItemCount();
    const long perPage = list->GetCountPerPage();
    ASSERT_GT(perPage, 5);
    // The steps below filter, delete three pages and centre rows, so the list must be long enough
    // that a page still remains to scroll in.
    ASSERT_GT(count, 8 * perPage);
    auto* text = dynamic_cast<wxSearchCtrl*>(wxWindow::FindWindowById(GeneEditorPanel::FilterTextId, page));
    ASSERT_NE(text, nullptr);
    const auto scrollToEnd = [&] { page->EnsureRowVisible(list->GetItemCount() - 1); };
    // From below, so that the middle row comes to the top of the view.
    const auto scrollToMiddle = [&]
    {
        scrollToEnd();
        page->EnsureRowVisible(list->GetItemCount() / 2);
    };
    // The notebook index is found by comparing page pointers, so it does not rest on the order of
    // the tabs. The wait lets work queued for pages finish before the view is read.
    const auto showPage = [&](PanelKind kind)
    {
        wxNotebook* notebook = window->GetNotebook();
        for (std::size_t i = 0; i < notebook->GetPageCount(); ++i)
            if (notebook->GetPage(i) == window->GetPage(kind))
                notebook->SetSelection(i);
        ASSERT_TRUE(RunEventsUntil([&] { return MainWindowTesting::QueuedPageCount(*window) == 0; }));
    };
    // A typed filter applies as the filter timer applies it.
    const auto type = [&](const char* typed)
    {
        text->SetValue(typed);
        page->ApplyPendingFilter();
    };
    // The top row when the view stands at the end of the list: 900 rows at 30 per page give 870.
    // It never falls below 0, which covers a list shorter than a page.
    const auto lastPage = [&](long)
    { return std::max<long>(0, list->GetItemCount() - list->GetCountPerPage()); };
    const auto firstRow = [](long) { return 0L; };
    const auto keptTop = [](long top) { return top; };
    // A gene in the middle of the genome, used below for the sort that turns the list round.
    const std::size_t kept = static_cast<std::size_t>(count / 2);
    // These two are filled in by a step's preparation and read by its expected top row, which is
    // why they live outside the table.
    std::size_t middle = 0;
    std::size_t firstSelected = 0;

    // Each step has a preparation, a change and the expected top row. The steps share one window
    // and build on one another: a filter, a selection or an edit left by one is the starting point
    // of the next, so moving or removing a step changes those after it.
    struct
    {
        const char* change;
        std::function<void()> before;
        std::function<void()> make;
        // The row at the top of the view afterwards, from the one at the top before.
        std::function<long(long)> top;
        // A centred row may stand one row either way, as the rows are whole or cut at the bottom.
        long slack;
    } rows[] = {
        {"a filter typed while the whole list is scrolled to its end",
         [&]
         {
             page->SelectGenes({}, false);
             scrollToEnd();
             page->FocusFilterBar();
         },
         [&] { type("Receptor"); }, firstRow, 0},
        {"a filter narrowed while its rows are scrolled to their end",
         [&]
         {
             type("re");
             scrollToEnd();
         },
         [&] { type("receptor"); }, firstRow, 0},
        {"a filter narrowed that still lists the selected gene centres it",
         [&]
         {
             // The gene is taken while the narrower filter from the step before is still in force.
             // That makes sure it is still listed once "re" has been narrowed to "receptor" again.
             middle = page->GetRows().GetPositionOfRow(page->GetRows().GetRowCount() / 2);
             type("re");
             page->SelectGenes({middle}, false);
             scrollToEnd();
         },
         [&] { type("receptor"); },
         [&](long) {
             // Computed after the change, since the gene's row depends on the new filter. If it
             // stands in row 50 and 30 rows fit, the expected top row is 50 - 14 = 36.
             return static_cast<long>(*page->GetRows().FindRowOfPosition(middle)) -
                    (list->GetCountPerPage() - 1) / 2;
         },
         1},
        {"the same filter applied again with no gene selected",
         [&]
         {
             // The filter in force is "receptor", and the one typed next differs from it only in
             // case. It lists the same genes, so the view has to stay where it is.
             page->SelectGenes({}, false);
             scrollToMiddle();
         },
         [&] { type("Receptor"); }, keptTop, 0},
        {"a filter widened with two genes selected centres the first listed",
         [&]
         {
             const GeneListRows& shown = page->GetRows();
             firstSelected = shown.GetPositionOfRow(shown.GetRowCount() / 3);
             // The last listed gene is named first and the one a third of the way down second. The
             // view must go to whichever comes first in the rows, not to whichever was given
             // first.
             page->SelectGenes({shown.GetPositionOfRow(shown.GetRowCount() - 1), firstSelected}, false);
             scrollToEnd();
         },
         [&] { type("re"); },
         [&](long)
         {
             return static_cast<long>(*page->GetRows().FindRowOfPosition(firstSelected)) -
                    (list->GetCountPerPage() - 1) / 2;
         },
         1},
        {"the filter cleared while its rows are scrolled to their end",
         [&]
         {
             page->SelectGenes({}, false);
             scrollToEnd();
         },
         [&] { page->ClearFilter(); }, firstRow, 0},
        {"an undo made while another page is shown, with no gene selected",
         [&]
         {
             // The rename gives the undo below something to take back. The undo then happens while
             // the list is hidden, and the list has to catch up on return without losing its
             // place.
             history.Execute(std::make_unique<RenameGeneCommand>(genome, 181, "Renamed one"));
             page->SelectGenes({}, false);
             scrollToMiddle();
         },
         [&]
         {
             showPage(PanelKind::Cover);
             history.Undo();
             showPage(PanelKind::GeneEditor);
         },
         keptTop, 0},
        {"a batch delete of the last pages of rows while they are on screen", scrollToEnd,
         [&]
         {
             // Collects the last three pages of positions. With 900 genes and 30 per page these
             // are 810 to 899, so the rows on screen are among those deleted and the view must
             // fall back to the new end.
             std::vector<std::size_t> doomed;
             for (long position = count - 3 * perPage; position < count; ++position)
                 doomed.push_back(static_cast<std::size_t>(position));
             history.Execute(MakeGeneDeletion(*genome, std::move(doomed), "Delete Multiple Genes"));
         },
         lastPage, 0},
        {"a header click with a gene selected above the rows on screen",
         [&]
         {
             // Takes back the deletion of the step before, so that the count read at the start of
             // the test is right again for the sum below.
             history.Undo();
             page->SortByColumnClick(GeneListColumn::Position);
             // Once the order is turned round, position p stands in row count - 1 - p. With 900
             // genes the kept gene 450 lands in row 449, and at 30 rows per page it is centred
             // with row 435 on top.
             page->SelectGenes({kept}, false);
             scrollToEnd();
         },
         // The second click on "#" sorts it descending.
         [&] { page->SortByColumnClick(GeneListColumn::Position); },
         [&](long) { return static_cast<long>(count - 1 - kept) - (perPage - 1) / 2; }, 1},
        {"a header click with no gene selected",
         [&]
         {
             page->SelectGenes({}, false);
             scrollToEnd();
         },
         [&] { page->SortByColumnClick(GeneListColumn::Type); }, keptTop, 0},
        {"another genome opened in the same window", scrollToEnd,
         [&]
         {
             // The same file is opened again, yet it counts as another genome: its genes are new
             // objects, so the view has to start from the first row.
             const auto other = FindFixture("genomes/c3-lilo.gen");
             ASSERT_TRUE(other);
             // The edits above are not saved.
             prompt.Answer(PromptAnswer::No);
             Open(other->string());
         },
         firstRow, 0},
        {"the window made wider and taller with a gene near the end selected",
         [&]
         {
             // The window is made smaller first, so that the change being tested is a real growth.
             // The wait makes sure that fewer rows fit before the list is scrolled to its end.
             window->SetSize(1100, 600);
             ASSERT_TRUE(RunEventsUntil([&] { return list->GetCountPerPage() < perPage; }));
             const GeneListRows& shown = page->GetRows();
             page->SelectGenes({shown.GetPositionOfRow(shown.GetRowCount() - 12)}, false);
             scrollToEnd();
         },
         [&]
         {
             // More rows fit after the growth than follow the old top row. The list must pull the
             // view back so that the last page is full and no blank space is left below the final
             // row.
             const long shorter = list->GetCountPerPage();
             window->SetSize(1547, 896);
             ASSERT_TRUE(RunEventsUntil([&] { return list->GetCountPerPage() > shorter; }));
         },
         lastPage, 0},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.change);
        row.before();
        const long topBefore = ReadRowsOnScreen(static_cast<DarkModeListCtrl&>(*list)).first;
        // A step that starts at the first row could not show whether the view was moved or kept,
        // so the preparation must really have scrolled down.
        ASSERT_GT(topBefore, 0);
        row.make();
        const RowsOnScreen shown = ReadRowsOnScreen(static_cast<DarkModeListCtrl&>(*list));
        const long rowCount = list->GetItemCount();
        ASSERT_GT(rowCount, list->GetCountPerPage());
        EXPECT_NEAR(shown.first, row.top(topBefore), row.slack);
        // The view must be full, or show as many rows as are left from its first one: with 900
        // rows, a first row of 880 and 30 per page, at least 20. The lower limit of 0 covers a
        // reading in which no first row was found.
        EXPECT_GE(shown.count, std::min<long>(list->GetCountPerPage(), rowCount - std::max(0L, shown.first)));
        // What is drawn and what the list reports must agree, because later scrolling and hit
        // tests start from the list's own top row.
        EXPECT_EQ(list->GetTopItem(), shown.first);
    }
}

// The "#" column is measured from the widest digit and the others once per distinct text; on a
// real genome that must give the widths that measuring every row's text gives.
TEST_F(GeneEditorPanelTest, content_widths_on_a_real_genome_are_those_of_every_rows_texts)
{
    GeneEditorPanel* page = OpenLilo();
    if (!page)
        GTEST_SKIP() << "fixture genomes/c3-lilo.gen not found";
    wxListCtrl* list = page->GetList();
    // The list must show the whole genome, so that the texts measured below are those of all the
    // genes.
    ASSERT_EQ(list->GetItemCount(), static_cast<long>(window->GetGenome()->GetGeneCount()));
    wxClientDC dc(list);
    const wxFont normal = list->GetFont();
    const wxFont bold = normal.Bold();
    for (int column = 0; column < GeneListColumn::Count; ++column)
    {
        dc.SetFont(normal);
        // The header text is the starting value, so a column whose texts are narrower than its
        // title still has room for the title.
        int widest =
            dc.GetTextExtent(wxString::FromUTF8(std::string(GeneListColumnHeaders[column]))).GetWidth();
        // For the description the row texts do not count: its content width is that of its header
        // plus the margin, and long names do not stretch it.
        if (column != GeneListColumn::Description)
        {
            for (const std::string& text : ColumnTexts(*page, column))
            {
                // Both the normal and the bold font are measured, and the wider result counts,
                // because a text can be the widest in either.
                for (const wxFont* font : {&normal, &bold})
                {
                    dc.SetFont(*font);
                    widest = std::max(widest, dc.GetTextExtent(wxString::FromUTF8(text)).GetWidth());
                }
            }
        }
        // The Type column has a margin of 30 and the others 12, scaled for the display. The
        // comparison below is exact, so a shortcut in measuring that is off by one pixel fails.
        const int margin = ScaleForDpi(column == GeneListColumn::Type ? 30 : 12, page);
        EXPECT_EQ(page->GetColumnContentWidth(column), widest + margin) << "column " << column;
    }
}

TEST_F(GeneEditorPanelTest, columns_fit_their_texts_in_either_font_inside_the_scrollbar)
{
    GeneEditorPanel* page = OpenLilo();
    if (!page)
        GTEST_SKIP() << "fixture genomes/c3-lilo.gen not found";
    wxListCtrl* list = page->GetList();
    const int narrower = list->GetSize().GetWidth();
    window->SetSize(1600, 1000);
    // Waits until the list itself has grown. Spreading the columns earlier would fit them to the
    // old width.
    ASSERT_TRUE(RunEventsUntil([&] { return list->GetSize().GetWidth() > narrower; }));
    page->DistributeColumnWidths();
    wxWindow* rowsWindow = dynamic_cast<DarkModeListCtrl*>(list)->GetRowsWindow();

    int total = 0;
    for (int column = 0; column < GeneListColumn::Count; ++column)
        total += list->GetColumnWidth(column);
    EXPECT_EQ(total, rowsWindow->GetClientSize().GetWidth()) << "the last column ends at the scrollbar";

    wxClientDC dc(list);
    const wxFont bold = list->GetFont().Bold();
    for (int column = 0; column < GeneListColumn::Count; ++column)
    {
        // The description is not fitted to its texts, and a column of width 0 is hidden, so
        // neither can be held to this rule.
        if (column == GeneListColumn::Description || list->GetColumnWidth(column) == 0)
            continue;
        const int margin = ScaleForDpi(column == GeneListColumn::Type ? 30 : 12, page);
        for (const std::string& text : ColumnTexts(*page, column))
        {
            dc.SetFont(list->GetFont());
            const int normal = dc.GetTextExtent(wxString::FromUTF8(text)).GetWidth();
            dc.SetFont(bold);
            const int wide = std::max(normal, dc.GetTextExtent(wxString::FromUTF8(text)).GetWidth());
            // Here a column may be wider than its texts need, since spare room is shared out; it
            // must just not be narrower than the wider of the two fonts plus the margin.
            ASSERT_GE(list->GetColumnWidth(column), wide + margin) << "column " << column << ": " << text;
        }
    }
}

namespace
{

// A notch of the wheel down, turned where the pointer is over the window, as the display delivers
// it: the rows scroll and the pointer does not move.
void TurnWheelDownUnderPointer(wxWindow& window)
{
    GdkEvent* event = gdk_event_new(GDK_SCROLL);
    // The event owns a reference to its window, which gdk_event_free gives back. Without the extra
    // reference taken here the window would lose one that belongs to somebody else.
    event->scroll.window = GDK_WINDOW(g_object_ref(window.GTKGetDrawingWindow()));
    event->scroll.send_event = TRUE;
    event->scroll.direction = GDK_SCROLL_DOWN;
    event->scroll.time = GDK_CURRENT_TIME;
    const wxPoint pointer = wxGetMousePosition();
    // A scroll event carries the pointer twice, relative to the window and relative to the screen.
    // Both come from the same reading, so they cannot contradict each other.
    const wxPoint inWindow = window.ScreenToClient(pointer);
    event->scroll.x = inWindow.x;
    event->scroll.y = inWindow.y;
    event->scroll.x_root = pointer.x;
    event->scroll.y_root = pointer.y;
    // A new GDK event has no device, and GTK looks at the device when it decides where a pointer
    // event goes. The pointer of the default seat stands in as the one that turned the wheel.
    gdk_event_set_device(event,
                         gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default())));
    // Hands the event to GTK's own dispatch, so it takes the same way through the widgets as one
    // from the display. It is handled before this returns, after which the event can be freed.
    gtk_main_do_event(event);
    gdk_event_free(event);
}

} // namespace

// Under the dark appearance the list lights the row under the pointer itself.
TEST_F(GeneEditorPanelTest,
       the_hot_row_cools_off_the_list_and_none_lights_while_another_window_holds_the_mouse)
{
    // Declared first and kept for the whole test, so the dark appearance is in place when the page
    // lists its rows and is still there at the last check.
    const ScopedAppearance dark(Appearance::Dark);
    GeneEditorPanel* page = OpenLilo();
    if (!page)
        GTEST_SKIP() << "fixture genomes/c3-lilo.gen not found";
    auto* list = static_cast<DarkModeListCtrl*>(page->GetList());
    ASSERT_TRUE(RunEventsUntil([&] { return list->PaintsRowsItself(); }));
    wxWindow* rows = list->GetRowsWindow();
    // Finds the row by moving down one pixel at a time, then returns a point 3 pixels below its
    // upper edge in screen coordinates, which is what the simulated mouse needs.
    const auto onRow = [&](long row)
    {
        int y = 0;
        int flags = 0;
        while (y < rows->GetClientSize().GetHeight() && list->HitTest(wxPoint(5, y), flags) != row)
            ++y;
        return rows->ClientToScreen(wxPoint(40, y + 3));
    };
    const wxPoint onRow2 = onRow(2);
    const wxPoint onRow4 = onRow(4);
    // The window that takes the mouse, below the list.
    wxWindow* other = window->GetStatusBar();
    const wxPoint offList = other->GetScreenPosition() + wxPoint(30, 5);
    // The counter is shared, so the copy of the handler that the window keeps and this test work
    // on the same number.
    const auto motions = std::make_shared<int>(0);
    const auto countMotion = [motions](wxMouseEvent& event)
    {
        ++*motions;
        // Skip lets the motion go on to the window's other handlers, so counting it changes
        // nothing about how the window behaves.
        event.Skip();
    };
    other->Bind(wxEVT_MOTION, countMotion);
    // Each step gives the pointer's target, whether the other window holds the mouse, the row that
    // must be lit (-1 for none) and whether the wheel is turned. The steps continue from each
    // other, so the pointer's start is the target of the step before.
    const struct
    {
        const char* what;
        wxPoint to;
        bool captured;
        long hot;
        bool wheel = false;
    } steps[] = {
        {"over a row", onRow2, false, 2},
        {"off the list", offList, false, -1},
        {"back over the row", onRow2, false, 2},
        {"another window takes the mouse", onRow2, true, -1},
        {"over another row while that window holds the mouse", onRow4, true, -1},
        {"off the list, the mouse let go", offList, false, -1},
        {"over the other row", onRow4, false, 4},
        // Only a move lights a row: the one the rows bring under the pointer stays dark.
        {"the rows scrolled under the still pointer", onRow4, false, -1, true},
    };
    wxUIActionSimulator mouse;
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.what);
        // The capture is changed only where the step differs from the present state. wx keeps
        // captures on a stack and complains about a release by a window that does not hold the
        // mouse.
        if (step.captured && !other->HasCapture())
            other->CaptureMouse();
        else if (!step.captured && other->HasCapture())
            other->ReleaseMouse();
        const int before = *motions;
        // Some steps leave the pointer where it is, as when the other window takes the mouse. No
        // motion will arrive then, and waiting for one would never end well.
        const bool moves = wxGetMousePosition() != step.to;
        mouse.MouseMove(step.to);
        if (step.wheel)
        {
            const long top = list->GetTopItem();
            TurnWheelDownUnderPointer(*rows);
            ASSERT_TRUE(RunEventsUntil([&] { return list->GetTopItem() > top; })) << "the rows scroll";
        }
        // A row cools at once; while the window under the pointer, or holding the mouse, has not
        // heard of the move it may still light one.
        EXPECT_TRUE(RunEventsUntil(
            [&]
            {
                // For a step that expects no lit row, the right value may already be there before
                // the move has been heard. The wait therefore also asks for a motion counted in
                // the other window, unless the pointer did not move at all.
                return wxGetMousePosition() == step.to && list->GetHotItem() == step.hot &&
                       (step.hot != -1 || !moves || *motions > before);
            }));
        // Idle work could still light or cool a row after the wait has succeeded. Running it once
        // and checking again makes sure the state holds.
        wxTheApp->ProcessIdle();
        EXPECT_EQ(list->GetHotItem(), step.hot);
    }
    if (other->HasCapture())
        other->ReleaseMouse();
    // The same named handler object is passed as to Bind, because wx finds a bound functor by its
    // identity; an equal lambda written out again would not match.
    other->Unbind(wxEVT_MOTION, countMotion);
}
