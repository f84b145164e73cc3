// The "Gene Compare" window run on real files, with every question answered by the script.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dataview.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/statusbr.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include "analysis/AnalysisGenomes.h"
#include "model/VersionNameData.h"
#include "support/Fixtures.h"
#include "support/MainWindowFixture.h"
#include "support/TestGeneDialog.h"
#include "support/WindowTesting.h"
#include "ui/SettingsView.h"
#include "ui/ThemeColors.h"
#include "ui/WxTextClipboard.h"
#include "ui/comparison/ComparisonDetailsView.h"
#include "ui/comparison/ComparisonSummaryView.h"
#include "ui/comparison/ComparisonWindow.h"
#include "ui/controls/TextRowsListCtrl.h"
#include "ui/dialogs/GeneDialogManager.h"
#include "ui/pages/GeneEditorPanel.h"

namespace
{

// Builds small receptor genomes on disk and opens them in a comparison window. The window gets no
// parent, so a test has to destroy it itself unless the window closes on its own.
class ComparisonWindowTest : public MainWindowFixture
{
protected:
    // Receptors with the ids in order; the chemical of changedId is 50.
    std::string WriteReceptors(const std::string& name, const GameVersion* version,
                               const std::vector<int>& ids, int changedId = -1)
    {
        // The position of an id in the list becomes the gene's position in the file, which is what
        // the move and position checks below count on.
        Genome genome;
        genome.SetGameVersion(version);
        for (int id : ids)
            AddGene<ReceptorGene>(genome,
                                  [&](ReceptorGene& gene)
                                  {
                                      gene.SetId(static_cast<std::uint8_t>(id));
                                      // The default changedId of -1 equals none of the ids the
                                      // tests use, so without it each gene gets chemical 1. Two
                                      // files written with the same id then differ in that gene
                                      // only when one of them names it as changedId.
                                      gene.SetChemical(id == changedId ? 50 : 1);
                                  });
        const std::string path = folder.File(name);
        WriteGenomeFile(path, genome);
        return path;
    }

    // The window reads and compares the files while it is constructed. Answers to questions it may
    // raise must therefore be scripted before this call, and the result can be read right after
    // it.
    ComparisonWindow* Compare(const std::string& left, const std::string& right, bool rightIsLive = false)
    {
        return new ComparisonWindow(nullptr, wxString::FromUTF8(left), wxString::FromUTF8(right), false,
                                    rightIsLive);
    }

    // Runs the command's handler before returning, so its effects can be checked on the next line
    // unless the command starts a load. The number travels in the event's int: a gene's position
    // for the open commands, 1 or 0 for a hide option.
    void Send(ComparisonWindow& comparison, int id, int position = -1)
    {
        wxCommandEvent command(wxEVT_MENU, id);
        command.SetInt(position);
        comparison.GetEventHandler()->ProcessEvent(command);
    }

    // Ten genes against twelve: two added, one changed and one moved.
    ComparisonWindow* CompareTenWithTwelve()
    {
        // Gene 0 goes from position 0 to 9, and gene 5 gets chemical 50 while sliding from
        // position 5 to 4. Genes 20 and 21 are new at positions 10 and 11. Genes 1 to 9 each slide
        // up by one because gene 0 left the front, which is not meant to count as a move of their
        // own.
        const std::string left = WriteReceptors("left.gen", C3(), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        const std::string right =
            WriteReceptors("right.gen", C3(), {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 20, 21}, 5);
        return Compare(left, right);
    }
};

// The summary columns' settings as they were, put back as the test ends: they are stored at once
// and outlive it.
class StoredSummaryColumns
{
public:
    // Reads one value per key, so shown[i] belongs to Keys[i] and the destructor can pair them by
    // index. Create the guard before changing any column setting, or the changed value is what
    // gets put back.
    explicit StoredSummaryColumns(SettingsView& settings) : settings(settings)
    {
        for (const char* key : Keys)
            shown.push_back(settings.ReadCompareColumnSetting("Summary", key, Default(key)));
    }
    // Runs on an early return from a failed ASSERT too, so a failing test does not pass its
    // columns on to the next one.
    ~StoredSummaryColumns()
    {
        for (std::size_t column = 0; column < shown.size(); ++column)
            settings.WriteCompareColumnSetting("Summary", Keys[column], shown[column]);
    }
    // A copy would write the remembered values a second time, perhaps over settings changed in
    // between.
    StoredSummaryColumns(const StoredSummaryColumns&) = delete;
    StoredSummaryColumns& operator=(const StoredSummaryColumns&) = delete;
    // Writes each key, true for the one given and false for the others, so earlier settings have
    // no influence. A key that is not in Keys would turn all of them off. A window takes up the
    // change when it is created afterwards.
    void ShowOnly(const std::string& key)
    {
        for (const char* column : Keys)
            settings.WriteCompareColumnSetting("Summary", column, column == key);
    }

    // In the order of the summary's columns and of its header menu: with the captions off,
    // "leftnum" is column 3, the one the sort tests use.
    static constexpr const char* Keys[] = {"gutter",  "genetype",    "geneid",
                                           "leftnum", "rightnum",    "description",
                                           "caption", "leftcaption", "rightcaption"};

private:
    // The value assumed for a key that has not been stored yet: the three caption columns count as
    // hidden, the others as shown.
    static bool Default(const std::string& key)
    {
        return key != "caption" && key != "leftcaption" && key != "rightcaption";
    }
    // Held by reference, so the settings must outlive the guard.
    SettingsView& settings;
    std::vector<bool> shown;
};

// The details columns as they were, put back as the test ends: they are stored in the settings at
// once, which outlive it.
class StoredDetailsColumns
{
public:
    // Remembers the columns by index, and the destructor goes back to the table through the view.
    // The guard must therefore end while the view still exists.
    explicit StoredDetailsColumns(ComparisonDetailsView& view) : view(view)
    {
        for (unsigned column = 0; column < view.GetTable()->GetColumnCount(); ++column)
            hidden.push_back(view.GetTable()->GetColumn(column)->IsHidden());
    }
    ~StoredDetailsColumns()
    {
        // Shows columns first and hides them second, because the view refuses to hide the last one
        // shown. Say columns 0 to 8 were shown at first and only column 9 is shown now: hiding 9
        // straight away would be refused and it would stay. The first pass brings back 0 to 8,
        // after which the second can hide 9. Columns already in their old state are not toggled.
        for (const bool showing : {true, false})
            for (unsigned column = 0; column < hidden.size(); ++column)
                if (hidden[column] != showing && view.GetTable()->GetColumn(column)->IsHidden() == showing)
                    view.ToggleColumn(column);
    }
    StoredDetailsColumns(const StoredDetailsColumns&) = delete;
    StoredDetailsColumns& operator=(const StoredDetailsColumns&) = delete;

private:
    ComparisonDetailsView& view;
    std::vector<bool> hidden;
};

// The item of the table's row.
wxDataViewItem ItemOfRow(wxDataViewCtrl& table, unsigned row)
{
    // The cast is unchecked: it holds only for a table whose model is a
    // wxDataViewVirtualListModel, which turns a row number into an item.
    return static_cast<wxDataViewVirtualListModel*>(table.GetModel())->GetItem(row);
}

// A click of that mouse button on the header of the list column, as the user clicks it, that far
// into the column: a second click in the same place would make a double click.
void ClickHeader(TextRowsListCtrl& list, int column, wxMouseButton button, int along = 8)
{
    // The header has no accessor here, so it is found as the shown child that is not the rows
    // window. A failed ASSERT in this helper leaves the helper only; the calling test runs on and
    // fails at its own wait.
    wxWindow* header = nullptr;
    for (wxWindow* child : list.GetChildren())
        if (child != list.GetRowsWindow() && child->IsShown())
            header = child;
    ASSERT_NE(header, nullptr);
    // The click lands at the summed widths of the columns before, plus the given offset. For
    // column 1 and an offset of 8 that is 8 pixels past the right edge of column 0. The sum starts
    // at the header's left edge, so the list must not be scrolled sideways.
    int left = 0;
    for (int before = 0; before < column; ++before)
        left += list.GetColumnWidth(before);
    wxUIActionSimulator simulator;
    const wxPoint point = header->ClientToScreen(wxPoint(left + along, header->GetClientSize().y / 2));
    // The simulated click goes to wherever the pointer is, so the move has to arrive before the
    // button is pressed.
    simulator.MouseMove(point);
    ASSERT_TRUE(RunEventsUntil([point] { return wxGetMousePosition() == point; }));
    simulator.MouseClick(button);
}

// Lists the columns in the order shown, without hidden ones, so a test can see both which columns
// exist and what index each has now. The gutter's title is empty.
std::vector<wxString> ColumnTitles(TextRowsListCtrl& list)
{
    std::vector<wxString> titles;
    for (int column = 0; column < list.GetColumnCount(); ++column)
    {
        wxListItem item;
        // The mask says which parts of the column are asked for; the title is only dependable when
        // the text is requested.
        item.SetMask(wxLIST_MASK_TEXT);
        list.GetColumn(column, item);
        titles.push_back(item.GetText());
    }
    return titles;
}

// The genes of the rows, in the order listed.
std::vector<int> RowGenes(const std::vector<GeneDifference>& rows)
{
    std::vector<int> genes;
    for (const GeneDifference& row : rows)
        genes.push_back(row.geneId);
    return genes;
}

} // namespace

// Follows one comparison from its counts through sorting to hiding, so each step starts from the
// state the one before left.
TEST_F(ComparisonWindowTest, shows_counts_similarity_and_both_views)
{
    ComparisonWindow* comparison = CompareTenWithTwelve();
    comparison->ShowUnlessClosed();
    EXPECT_EQ(comparison->GetParent(), nullptr);
    EXPECT_EQ(comparison->GetTitle(), "Gene Compare - left vs right");
    // Only gene 0 counts as reordered, although genes 1 to 9 also sit one position lower on the
    // right: their order among themselves is the same. Gene 5 slides as well but is counted once,
    // as modified.
    EXPECT_EQ(comparison->GetStatusBar()->GetStatusText(0),
              "Left: 10 genes | Right: 12 genes | Added: 2 | Removed: 0 | Modified: 1 | Reordered: 1");
    EXPECT_EQ(comparison->GetStatusBar()->GetStatusText(1), "74.2% similar");
    EXPECT_TRUE(prompt.messages.empty());

    ComparisonSummaryView* summary = comparison->GetSummaryView();
    // One row for each difference: the moved gene 0, the changed gene 5 and the added genes 20 and
    // 21. The first is selected without a click, which is why the tree already has text.
    ASSERT_EQ(summary->GetList()->GetItemCount(), 4);
    EXPECT_EQ(summary->GetList()->GetItemText(0, 1), "Receptor");
    EXPECT_EQ(summary->GetList()->GetItemText(0, 5), "Order changed");
    EXPECT_EQ(summary->GetSelectedDifference(), &summary->GetRows()[0]);
    // Gene 0 has chemical 1 in both files, so the heading for field changes has no lines under it;
    // the move shows in the position line instead.
    EXPECT_EQ(summary->GetTreeText(),
              "Gene Information\n  Type: Receptor\n  Gene ID: 0\n  Organ: [no organ]\n"
              "  Affects: " +
                  GetChemicalName(1, C3()) + "\n  Position: 0 -> 9\nField Changes\n");
    EXPECT_TRUE(comparison->IsOpenButtonEnabled(true));
    EXPECT_TRUE(comparison->IsOpenButtonEnabled(false));

    // Added genes have no left position and show "--". The first sort gives 0, 5, --, -- and the
    // second turns it round to --, --, 5, 0.
    summary->SortByColumn(3);
    EXPECT_EQ(summary->GetList()->GetItemText(3, 3), "--") << "added genes sort last by left position";
    summary->SortByColumn(3);
    EXPECT_EQ(summary->GetList()->GetItemText(0, 3), "--");
    // Rows are tinted by their kind as they are drawn: an added gene green, a changed one yellow.
    EXPECT_EQ(summary->GetList()->GetItemBackgroundColour(0), ThemedGreenTint());
    // In the reversed order row 3 is gene 0, so the yellow tint is checked here on the gene that
    // only moved.
    EXPECT_EQ(summary->GetList()->GetItemBackgroundColour(3), ThemedYellowTint());

    const ComparisonDetailsView* table = comparison->GetDetailsView();
    EXPECT_EQ(table->GetRowCount(), 4u);
    // Sent as a checkbox event, not through Send, which makes a menu event; the option answers to
    // both. The int of 1 stands for the ticked state.
    wxCommandEvent tick(wxEVT_CHECKBOX, IdCompareHidePositionOnly);
    tick.SetInt(1);
    comparison->GetEventHandler()->ProcessEvent(tick);
    // Gene 0 differs in position alone and drops out of both views, 4 rows becoming 3. Gene 5 also
    // sits at another position but has a changed field, so it stays.
    EXPECT_EQ(summary->GetList()->GetItemCount(), 3);
    EXPECT_EQ(table->GetRowCount(), 3u);
    EXPECT_EQ(comparison->GetStatusBar()->GetStatusText(1), "74.2% similar") << "hiding changes no count";
    comparison->Destroy();
}

// Toggles columns straight on the view, without the menu, and reads the settings back after the
// first toggle.
TEST_F(ComparisonWindowTest, showing_a_details_column_is_stored_at_once)
{
    ComparisonWindow* comparison = CompareTenWithTwelve();
    ComparisonDetailsView* details = comparison->GetDetailsView();
    {
        // The inner block ends the guard before the window is destroyed, as its destructor still
        // toggles columns of this table.
        const StoredDetailsColumns stored(*details);
        EXPECT_TRUE(details->GetTable()->GetColumn(9)->IsHidden());
        details->ToggleColumn(9);
        EXPECT_FALSE(details->GetTable()->GetColumn(9)->IsHidden());
        // The fallback passed is false, so true can only come from a stored value. Column 9 and
        // the key "leftcaption" are the same column.
        EXPECT_TRUE(app.GetPreferences()->ReadCompareColumnSetting("Details", "leftcaption", false));
        // Tries to hide each shown column in turn. Once a single one is left its toggle has no
        // effect, so the loop ends with one column shown and not none.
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

// The header's menu lists every column, ticked while shown; a column chosen there is shown or
// hidden and stored at once, and the only column left is never hidden.
TEST_F(ComparisonWindowTest, the_summary_header_menu_shows_columns_and_keeps_the_last_one)
{
    // Set up before the window is created, because the window builds its columns from the stored
    // settings. With ShowOnly and the gutter switched on again, the list starts with just two
    // columns.
    StoredSummaryColumns stored(*app.GetPreferences());
    stored.ShowOnly("description");
    app.GetPreferences()->WriteCompareColumnSetting("Summary", "gutter", true);
    ComparisonWindow* comparison = CompareTenWithTwelve();
    comparison->SetSize(1200, 600);
    comparison->ShowUnlessClosed();
    ComparisonSummaryView& summary = *comparison->GetSummaryView();
    TextRowsListCtrl& list = *summary.GetList();
    ASSERT_TRUE(RunEventsUntil([&list] { return list.IsShownOnScreen(); }));
    ASSERT_EQ(ColumnTitles(list), (std::vector<wxString>{"", "Description"}));
    // Each click elsewhere on the header than the one before: two in one place make a double click.
    int along = 0;
    // Offsets go 8, 30, 8, 30 from call to call. The column is an index among the columns shown at
    // that moment, so it has to follow what earlier choices added or removed.
    const auto choose = [&](int column, const wxString& label)
    {
        along = along == 8 ? 30 : 8;
        return ChooseFromPopupMenu(summary, label,
                                   [&] { ClickHeader(list, column, wxMOUSE_BTN_RIGHT, along); });
    };

    const PopupMenuSeen seen = choose(1, "Combined Caption");
    std::vector<std::pair<wxString, bool>> items;
    for (const PopupMenuSeen::Item& item : seen.items)
        items.emplace_back(item.label, item.checked);
    // The ticks are those of the open menu, before the choice takes effect: "Combined Caption" is
    // still unticked although it is the one being chosen.
    EXPECT_EQ(items, (std::vector<std::pair<wxString, bool>>{{"Gutter", true},
                                                             {"Gene Type", false},
                                                             {"Gene ID", false},
                                                             {"Left #", false},
                                                             {"Right #", false},
                                                             {"Description", true},
                                                             {"Combined Caption", false},
                                                             {"Left Caption", false},
                                                             {"Right Caption", false}}));
    EXPECT_TRUE(seen.chosen);
    EXPECT_NEAR(seen.origin.x, wxGetMousePosition().x, 4) << "the menu opens at the mouse";
    EXPECT_NEAR(seen.origin.y, wxGetMousePosition().y, 4) << "the menu opens at the mouse";
    EXPECT_EQ(ColumnTitles(list), (std::vector<wxString>{"", "Description", "Combined Caption"}));
    EXPECT_TRUE(app.GetPreferences()->ReadCompareColumnSetting("Summary", "caption", false));
    // Showing a column builds the list anew, and the selection has to survive that as the first
    // row.
    EXPECT_EQ(summary.GetSelectedDifference(), &summary.GetRows()[0]) << "the first row selected again";

    // Each hidden column moves the rest to the left, so the header clicked is column 0 each time:
    // first the gutter, then "Description", then the lone "Combined Caption".
    choose(0, "Gutter");
    choose(0, "Description");
    ASSERT_EQ(ColumnTitles(list), (std::vector<wxString>{"Combined Caption"}));
    // Here the fallback is true, so false proves that hiding was stored. Further down the fallback
    // is false for the refused column, which proves its stored value is still true.
    EXPECT_FALSE(app.GetPreferences()->ReadCompareColumnSetting("Summary", "description", true));
    choose(0, "Combined Caption");
    EXPECT_EQ(ColumnTitles(list), (std::vector<wxString>{"Combined Caption"})) << "the last column stays";
    EXPECT_TRUE(app.GetPreferences()->ReadCompareColumnSetting("Summary", "caption", false));
    comparison->Destroy();
    // Destroy only schedules a top-level window for deletion. Waiting until it has left
    // wxTopLevelWindows keeps it from lingering into the next test, and the column guard then
    // writes its settings with the window gone.
    ASSERT_TRUE(RunEventsUntil(
        [comparison]
        {
            return std::find(wxTopLevelWindows.begin(), wxTopLevelWindows.end(), comparison) ==
                   wxTopLevelWindows.end();
        }));
}

// A hide option changed after a sort lists the rows as the comparison has them; the next click
// on the header sorted last sorts them the other way from that sort.
TEST_F(ComparisonWindowTest, a_hide_option_after_a_sort_lists_the_comparisons_order_then_reverses)
{
    StoredSummaryColumns stored(*app.GetPreferences());
    // Shows each column whose key lacks "caption", whatever was stored before, so that "Left #" is
    // at index 3 for the clicks and the texts read below.
    for (const char* key : StoredSummaryColumns::Keys)
        app.GetPreferences()->WriteCompareColumnSetting(
            "Summary", key, std::string(key).find("caption") == std::string::npos);
    ComparisonWindow* comparison = CompareTenWithTwelve();
    comparison->SetSize(1200, 600);
    comparison->ShowUnlessClosed();
    ComparisonSummaryView& summary = *comparison->GetSummaryView();
    TextRowsListCtrl& list = *summary.GetList();
    ASSERT_TRUE(RunEventsUntil([&list] { return list.IsShownOnScreen(); }));
    ASSERT_EQ(ColumnTitles(list)[3], "Left #");
    const auto leftPositions = [&list]
    {
        std::vector<wxString> shown;
        for (long row = 0; row < list.GetItemCount(); ++row)
            shown.push_back(list.GetItemText(row, 3));
        return shown;
    };
    // The count is shared by pointer because Bind keeps its own copy of the handler; a plain int
    // captured by value would count in that copy alone.
    const auto clicks = std::make_shared<int>(0);
    const auto counted = [clicks](wxListEvent& event)
    {
        // Without Skip the event would stop here and the list would not be sorted. The sort's
        // handler runs within the same event, so once the count has grown the rows are already in
        // their new order.
        event.Skip();
        ++*clicks;
    };
    list.Bind(wxEVT_LIST_COL_CLICK, counted);
    // The steps form one sequence, each continuing from the direction and filter the one before
    // left; they cannot be reordered or run alone.
    struct SortStep
    {
        const char* what;
        // A click on "Left #", else the option to hide position-only changes set so.
        bool click;
        bool hidden;
        std::vector<wxString> shown;
    };
    // The comparison lists the moved gene 0, the changed gene 5, then the added genes 20 and 21.
    const SortStep steps[] = {
        {"a sort by the left position", true, false, {"0", "5", "--", "--"}},
        {"the same sort reversed", true, false, {"--", "--", "5", "0"}},
        {"position-only changes hidden", false, true, {"5", "--", "--"}},
        {"the other way from the last sort", true, true, {"5", "--", "--"}},
        {"position-only changes shown again", false, false, {"0", "5", "--", "--"}},
        {"the other way from the last sort again", true, false, {"--", "--", "5", "0"}},
    };
    // The fourth step expects the same texts as the third, since the comparison's own order and an
    // ascending sort agree there. The last step tells them apart: its click gives descending
    // order, so the fourth must have sorted ascending, the reverse of the second step.
    for (const SortStep& step : steps)
    {
        if (step.click)
        {
            // The count before the click serves twice: its parity picks the offset, 8 for even and
            // 30 for odd, and the wait below ends when the count passes it.
            const int before = *clicks;
            // Each click elsewhere on the header than the one before: two in one place make a double click.
            ClickHeader(list, 3, wxMOUSE_BTN_LEFT, before % 2 ? 30 : 8);
            ASSERT_TRUE(RunEventsUntil([&] { return *clicks > before; })) << step.what;
        }
        else
            Send(*comparison, IdCompareHidePositionOnly, step.hidden ? 1 : 0);
        EXPECT_EQ(leftPositions(), step.shown) << step.what;
        if (!step.click)
        {
            // Left positions alone cannot tell gene 20 from 21, both being "--". Comparing gene
            // ids with the filtered result shows that a hide option restores the comparison's
            // order in full.
            EXPECT_EQ(RowGenes(summary.GetRows()), RowGenes(comparison->GetFilteredDifferences()))
                << step.what;
        }
    }
    // wxWidgets matches a functor by its address, so Unbind needs the very variable given to Bind;
    // an equal lambda written again would not be found.
    list.Unbind(wxEVT_LIST_COL_CLICK, counted);
    comparison->Destroy();
    ASSERT_TRUE(RunEventsUntil(
        [comparison]
        {
            return std::find(wxTopLevelWindows.begin(), wxTopLevelWindows.end(), comparison) ==
                   wxTopLevelWindows.end();
        }));
}

// The ids and fields are alike on both sides, so the game version is the only reason for the
// refusal.
TEST_F(ComparisonWindowTest, genomes_of_two_generations_close_the_window)
{
    const std::string left = WriteReceptors("c2.gen", C2(), {1});
    const std::string right = WriteReceptors("c3.gen", C3(), {1});
    // Scripted ahead because the constructor already asks; there is no moment between creating the
    // window and the message.
    prompt.Answer(PromptAnswer::Ok);
    ComparisonWindow* comparison = Compare(left, right);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "Version Mismatch");
    EXPECT_EQ(prompt.messages[0].text,
              "Choose two genomes from the same game version.\n\nThe left genome is from "
              "Creatures 2 and the right genome is from Creatures 3.");
    EXPECT_TRUE(comparison->IsClosing());
    // A caller shows the window without knowing whether the comparison was refused, so this call
    // must leave a closing window hidden. The test has no Destroy, as the window is already
    // closing itself.
    comparison->ShowUnlessClosed();
    EXPECT_FALSE(comparison->IsShown());
    FlushPendingWork();
}

// Unlike the version mismatch, this leaves the window open, so the test destroys it. The right
// file exists, yet its genome stays null: a side that is absent stops the reading of both.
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

// Opens the gene at position 2 of the right file three times: with the file as compared, with the
// file rewritten but the old genome still in the main window, and with the file rewritten and no
// window holding the old genome.
TEST_F(ComparisonWindowTest, a_gene_opens_in_a_main_window_only_while_its_file_is_unchanged)
{
    const std::string left = WriteReceptors("left.gen", C3(), {1, 2});
    const std::string right = WriteReceptors("right.gen", C3(), {1, 2, 3});
    // Opening a gene opens its editor; a stand-in keeps this test apart from the receptor's own.
    RegisteredTestDialog receptorEditor{GetGeneTypeInfo<ReceptorGene>()};
    // The right side is marked live so that the mark can be checked in the main window that opens
    // it.
    ComparisonWindow* comparison = Compare(left, right, true);

    Send(*comparison, IdCompareOpenInRight, 2);
    ASSERT_TRUE(WaitForLoad(*window));
    EXPECT_EQ(window->GetFilePath(), wxString::FromUTF8(right));
    EXPECT_TRUE(window->IsLiveGenome()) << "a live creature's genome stays marked";

    // Still three genes, but the one at position 2 now has id 4 instead of 3. A check by gene
    // count alone would not notice the change.
    WriteReceptors("right.gen", C3(), {1, 2, 4});
    Send(*comparison, IdCompareOpenInRight, 2);
    EXPECT_TRUE(prompt.messages.empty()) << "the window still holds the genome that was compared";

    // Puts the left genome in the main window in place of the right one. The next command has to
    // go back to right.gen on disk, which no longer matches what was compared.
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

// The summary as the user works it: a changed gene's menu shows it in either genome, the details
// tree's menu copies a line, "Copy All" the whole tree, and "Show All Fields" adds the fields
// that did not change.
TEST_F(ComparisonWindowTest, the_summary_menus_and_buttons_show_copy_and_list_every_field)
{
    // Puts the open mode back when the scope ends, also after a failed ASSERT. The braces below
    // copy the mode now in force, so this has to come before the assignment that follows.
    struct OpenModeKept
    {
        SettingsView& settings;
        int mode;
        ~OpenModeKept() { settings.geneCompareOpenMode = mode; }
    } kept{*app.GetPreferences(), app.GetPreferences()->geneCompareOpenMode};
    // Showing a gene only, so that no gene editor opens beside the windows.
    app.GetPreferences()->geneCompareOpenMode = 0;
    ComparisonWindow* comparison = CompareTenWithTwelve();
    // Must follow the comparison, which is what writes left.gen. The main window then holds the
    // left genome and not the right, the setup both menu commands are tested against.
    Open(folder.File("left.gen"));
    comparison->SetSize(1200, 600);
    comparison->ShowUnlessClosed();
    ComparisonSummaryView& summary = *comparison->GetSummaryView();
    TextRowsListCtrl& list = *summary.GetList();
    wxTreeCtrl& tree = *summary.GetTree();
    ASSERT_TRUE(RunEventsUntil([&list] { return list.IsShownOnScreen() && list.GetItemCount() == 4; }));
    // Looks the row up by kind instead of assuming its place. The bound of 4 matches the row count
    // just waited for, and ending at 4 means that no changed gene is listed.
    long changed = 0;
    while (changed < 4 &&
           summary.GetRows()[static_cast<std::size_t>(changed)].kind != DifferenceKind::CHANGED)
        ++changed;
    ASSERT_LT(changed, 4);

    wxUIActionSimulator simulator;
    // Moves the pointer and gives back where it ended, with (-1, -1) for failure. It uses EXPECT
    // because a lambda that returns a value cannot contain ASSERT.
    const auto pointTo = [](const std::function<wxPoint()>& aim, wxWindow* target)
    {
        const wxPoint point = MovePointerOnto(*target, aim);
        EXPECT_NE(point, wxPoint(-1, -1));
        return point;
    };
    // Each click somewhere else along the row: two in one place would make a double click.
    int along = 0;
    // The offset steps through 20, 40, 60, 80, 0, which puts the pointer 30, 50, 70, 90 or 10
    // pixels into the label, halfway down the row.
    const auto pointAtRow = [&](long row)
    {
        along = (along + 20) % 100;
        return pointTo(
            [&list, row, along]
            {
                wxRect bounds;
                list.GetItemRect(row, bounds, wxLIST_RECT_LABEL);
                return list.ClientToScreen(bounds.GetPosition() + wxPoint(10 + along, bounds.height / 2));
            },
            list.GetRowsWindow());
    };
    // Clicks where the pointer already is. The callers pass the result of a pointing helper as the
    // argument, so the move is done before this body starts. The labels are returned for the
    // caller to compare, as each place offers its own menu.
    const auto rightClick = [&](wxWindow& menuOwner, const wxPoint& point, const wxString& choice)
    {
        const PopupMenuSeen seen =
            ChooseFromPopupMenu(menuOwner, choice, [&simulator] { simulator.MouseClick(wxMOUSE_BTN_RIGHT); });
        EXPECT_NEAR(seen.origin.x, point.x, 4) << "the menu opens at the mouse";
        EXPECT_NEAR(seen.origin.y, point.y, 4) << "the menu opens at the mouse";
        std::vector<wxString> labels;
        for (const PopupMenuSeen::Item& item : seen.items)
            labels.push_back(item.label);
        EXPECT_TRUE(seen.chosen) << choice;
        return labels;
    };
    pointAtRow(changed);
    simulator.MouseClick(wxMOUSE_BTN_LEFT);
    // Points into the summary's rows, so it holds only while they are neither sorted nor filtered;
    // the wait compares the selection with this very element.
    const GeneDifference* difference = &summary.GetRows()[static_cast<std::size_t>(changed)];
    ASSERT_TRUE(RunEventsUntil([&] { return summary.GetSelectedDifference() == difference; }));
    // With gene 0 gone from the front of the right file, gene 5 comes one place earlier there. The
    // two numbers tell below which side's position was used: index 5 in the left window, 4 in the
    // right.
    ASSERT_EQ(difference->leftPosition, 5);
    ASSERT_EQ(difference->rightPosition, 4);

    // The left genome is open in this window; the right one opens in a window of its own.
    const std::vector<wxString> offered{"Show in Left Genome", "Show in Right Genome"};
    EXPECT_EQ(rightClick(summary, pointAtRow(changed), "Show in Left Genome"), offered);
    EXPECT_EQ(
        dynamic_cast<GeneEditorPanel*>(window->GetPage(PanelKind::GeneEditor))->GetSelectedGeneIndices(),
        std::vector<std::size_t>{5});
    // Counted before the command, so that exactly one more window proves the right genome got a
    // new one; that window is then the last in the list.
    const std::size_t windows = app.GetMainWindows().size();
    EXPECT_EQ(rightClick(summary, pointAtRow(changed), "Show in Right Genome"), offered);
    ASSERT_TRUE(RunEventsUntil([&] { return app.GetMainWindows().size() == windows + 1; }));
    MainWindow* right = app.GetMainWindows().back();
    ASSERT_TRUE(WaitForLoad(*right));
    EXPECT_EQ(right->GetFilePath(), wxString::FromUTF8(folder.File("right.gen")));
    auto* rightGenes = dynamic_cast<GeneEditorPanel*>(right->GetPage(PanelKind::GeneEditor));
    // The selection may come later than the load, so it is waited for instead of checked once.
    EXPECT_TRUE(RunEventsUntil(
        [rightGenes] { return rightGenes->GetSelectedGeneIndices() == std::vector<std::size_t>{4}; }));
    EXPECT_TRUE(prompt.messages.empty());

    // Gives empty text both when the clipboard does not open and when it holds no text, so a
    // failed read shows up as a mismatch in the caller.
    const auto clipboardText = []
    {
        WxTextClipboard clipboard;
        std::optional<std::string> text;
        if (clipboard.Open())
        {
            text = clipboard.GetText();
            clipboard.Close();
        }
        return text.value_or("");
    };
    // Run before each copy, so that text left by an earlier copy cannot make the next check pass.
    const auto emptyClipboard = []
    {
        WxTextClipboard clipboard;
        ASSERT_TRUE(clipboard.Open());
        clipboard.SetText("");
        clipboard.Close();
    };

    // The tree's menu copies the line clicked, as it reads.
    wxTreeItemIdValue cookie;
    // The root's first child is the "Gene Information" heading and its children are the lines
    // below it. The search walks the siblings and ends with an invalid item if the line is not
    // there.
    const wxTreeItemId information = tree.GetFirstChild(tree.GetRootItem(), cookie);
    wxTreeItemId geneId = tree.GetFirstChild(information, cookie);
    while (geneId.IsOk() && tree.GetItemText(geneId) != "Gene ID: 5")
        geneId = tree.GetNextSibling(geneId);
    ASSERT_TRUE(geneId.IsOk());
    const auto aimAtLine = [&tree, geneId]
    {
        wxRect line;
        // With true the rectangle covers the text alone and not the full width of the line, so 8
        // pixels in from its left lies on the words.
        tree.GetBoundingRect(geneId, line, true);
        return tree.ClientToScreen(line.GetPosition() + wxPoint(8, line.height / 2));
    };
    emptyClipboard();
    EXPECT_EQ(rightClick(summary, pointTo(aimAtLine, &tree), "Copy"), std::vector<wxString>{"Copy"});
    EXPECT_EQ(clipboardText(), "Gene ID: 5");

    wxButton* copyAll = nullptr;
    wxCheckBox* showAllFields = nullptr;
    // Neither control has an accessor used here, so both are found by label; a renamed label makes
    // the ASSERTs below fail.
    for (wxWindow* child : Descendants(&summary))
    {
        if (auto* button = dynamic_cast<wxButton*>(child); button && button->GetLabel() == "Copy All")
            copyAll = button;
        if (auto* box = dynamic_cast<wxCheckBox*>(child); box && box->GetLabel() == "Show All Fields")
            showAllFields = box;
    }
    ASSERT_NE(copyAll, nullptr);
    ASSERT_NE(showAllFields, nullptr);
    const std::string changesOnly = summary.GetTreeText();
    EXPECT_TRUE(changesOnly.starts_with("Gene Information\n  Type: Receptor\n  Gene ID: 5\n")) << changesOnly;
    emptyClipboard();
    ClickButton(*copyAll);
    EXPECT_EQ(clipboardText(), changesOnly);

    // Every field of the changed gene, the unchanged ones as plain lines; unticked, the changes alone.
    const auto fieldLines = [](const std::string& text)
    {
        // Counts the line ends from the heading on, the heading's own included: a heading with two
        // fields gives 3. Both texts compared carry that extra one, so it does not affect which is
        // greater. A text without the heading gives 0.
        const std::size_t changes = text.find("Field Changes\n");
        return changes == std::string::npos
                   ? 0
                   : std::count(text.begin() + static_cast<long>(changes), text.end(), '\n');
    };
    // Clicks the real box and reports whether its value flipped, so the same helper serves for
    // ticking and for unticking.
    const auto clickBox = [&]
    {
        const bool before = showAllFields->GetValue();
        pointTo([showAllFields]
                { return showAllFields->ClientToScreen(wxPoint(8, showAllFields->GetClientSize().y / 2)); },
                showAllFields);
        simulator.MouseClick(wxMOUSE_BTN_LEFT);
        return RunEventsUntil([&] { return showAllFields->GetValue() != before; });
    };
    ASSERT_TRUE(clickBox());
    const std::string everyField = summary.GetTreeText();
    // The part before the field list must be the same in both modes; only what follows the heading
    // may grow.
    EXPECT_TRUE(everyField.starts_with(changesOnly.substr(0, changesOnly.find("Field Changes\n"))))
        << everyField;
    EXPECT_GT(fieldLines(everyField), fieldLines(changesOnly)) << everyField;
    emptyClipboard();
    ClickButton(*copyAll);
    EXPECT_EQ(clipboardText(), everyField);
    ASSERT_TRUE(clickBox());
    EXPECT_EQ(summary.GetTreeText(), changesOnly);
    comparison->Destroy();
}

// The details table as the user works it: a row's menu shows its gene in the genomes it is in, and
// the header's menu lists every column, ticked while shown, and shows or hides the one chosen.
TEST_F(ComparisonWindowTest, the_details_row_and_header_menus_show_a_gene_and_a_column)
{
    struct OpenModeKept
    {
        SettingsView& settings;
        int mode;
        ~OpenModeKept() { settings.geneCompareOpenMode = mode; }
    } kept{*app.GetPreferences(), app.GetPreferences()->geneCompareOpenMode};
    // Showing a gene only, so that no gene editor opens beside the windows.
    app.GetPreferences()->geneCompareOpenMode = 0;
    ComparisonWindow* comparison = CompareTenWithTwelve();
    Open(folder.File("left.gen"));
    ComparisonDetailsView& details = *comparison->GetDetailsView();
    const StoredDetailsColumns stored(details);
    comparison->SetSize(1200, 600);
    comparison->ShowUnlessClosed();
    // The table sits on a notebook page. Unless that page is selected the table is not on screen
    // and cannot be clicked.
    wxNotebook* notebook = dynamic_cast<wxNotebook*>(details.GetParent());
    ASSERT_NE(notebook, nullptr);
    notebook->SetSelection(static_cast<std::size_t>(notebook->FindPage(&details)));
    wxDataViewCtrl& table = *details.GetTable();
    ASSERT_TRUE(RunEventsUntil([&] { return table.IsShownOnScreen() && details.GetRowCount() == 4; }));

    wxUIActionSimulator simulator;
    // Each click somewhere else along the row: two in one place would make a double click.
    int along = 0;
    const auto pointAtRow = [&](unsigned row)
    {
        along = (along + 20) % 100;
        const wxPoint point = MovePointerOnto(
            table,
            [&table, row, along]
            {
                const wxRect bounds = table.GetItemRect(ItemOfRow(table, row));
                return table.ClientToScreen(bounds.GetPosition() + wxPoint(10 + along, bounds.height / 2));
            });
        EXPECT_NE(point, wxPoint(-1, -1));
        return point;
    };
    // Takes the pointing as a function and calls it first, so the pointer is in place before the
    // menu is opened. The items are returned whole, because the header check needs the ticks as
    // well as the labels.
    const auto rightClick = [&](const std::function<wxPoint()>& pointTo, const wxString& choice)
    {
        const wxPoint point = pointTo();
        const PopupMenuSeen seen =
            ChooseFromPopupMenu(details, choice, [&simulator] { simulator.MouseClick(wxMOUSE_BTN_RIGHT); });
        EXPECT_NEAR(seen.origin.x, point.x, 4) << "the menu opens at the mouse";
        EXPECT_NEAR(seen.origin.y, point.y, 4) << "the menu opens at the mouse";
        EXPECT_TRUE(seen.chosen) << choice;
        return seen.items;
    };
    const auto labels = [](const std::vector<PopupMenuSeen::Item>& items)
    {
        std::vector<wxString> texts;
        for (const PopupMenuSeen::Item& item : items)
            texts.push_back(item.label);
        return texts;
    };

    // The changed gene is in both genomes, an added one in the right genome alone.
    unsigned changed = 0;
    unsigned added = 0;
    // Clicks through all four rows to learn what each holds, since the table's order is not
    // assumed. Both added genes match, so added ends as the later of their rows.
    for (unsigned row = 0; row < 4; ++row)
    {
        pointAtRow(row);
        simulator.MouseClick(wxMOUSE_BTN_LEFT);
        ASSERT_TRUE(RunEventsUntil([&] { return table.GetSelection() == ItemOfRow(table, row); }));
        ASSERT_NE(details.GetSelectedDifference(), nullptr);
        if (details.GetSelectedDifference()->kind == DifferenceKind::CHANGED)
            changed = row;
        if (details.GetSelectedDifference()->kind == DifferenceKind::ADDED)
            added = row;
    }
    const std::vector<wxString> bothGenomes =
        labels(rightClick([&] { return pointAtRow(changed); }, "Show in Left Genome"));
    ASSERT_EQ(bothGenomes, (std::vector<wxString>{"Show in Left Genome", "Show in Right Genome"}));
    EXPECT_EQ(table.GetSelection(), ItemOfRow(table, changed)) << "a right click selects its row";
    EXPECT_EQ(
        dynamic_cast<GeneEditorPanel*>(window->GetPage(PanelKind::GeneEditor))->GetSelectedGeneIndices(),
        std::vector<std::size_t>{5});
    const std::size_t windows = app.GetMainWindows().size();
    const std::vector<wxString> rightGenome =
        labels(rightClick([&] { return pointAtRow(added); }, "Show in Right Genome"));
    // An added gene has no counterpart on the left, so that side is not offered at all.
    ASSERT_EQ(rightGenome, std::vector<wxString>{"Show in Right Genome"});
    ASSERT_TRUE(RunEventsUntil([&] { return app.GetMainWindows().size() == windows + 1; }));
    MainWindow* right = app.GetMainWindows().back();
    ASSERT_TRUE(WaitForLoad(*right));
    EXPECT_EQ(right->GetFilePath(), wxString::FromUTF8(folder.File("right.gen")));
    auto* rightGenes = dynamic_cast<GeneEditorPanel*>(right->GetPage(PanelKind::GeneEditor));
    EXPECT_TRUE(RunEventsUntil(
        [rightGenes]
        {
            // The added genes are at positions 10 and 11 of the right file. Either may be the row
            // that was clicked, so the check accepts any single selection from 10 up.
            const std::vector<std::size_t> selected = rightGenes->GetSelectedGeneIndices();
            return selected.size() == 1 && selected[0] >= 10;
        }));
    EXPECT_TRUE(prompt.messages.empty());

    // The header lies above the first row.
    int header = 0;
    // Alternates between 20 and 60 pixels so that two right clicks do not meet in one place. The
    // first row starts where the header ends, so half its y is the middle of the header.
    const auto pointAtHeader = [&]
    {
        header = header == 20 ? 60 : 20;
        const wxPoint point = MovePointerOnto(table,
                                              [&table, header]
                                              {
                                                  const wxRect first = table.GetItemRect(ItemOfRow(table, 0));
                                                  return table.ClientToScreen(wxPoint(header, first.y / 2));
                                              });
        EXPECT_NE(point, wxPoint(-1, -1));
        return point;
    };
    const std::vector<PopupMenuSeen::Item> columns = rightClick(pointAtHeader, "Left Caption");
    std::vector<std::pair<wxString, bool>> items;
    for (const PopupMenuSeen::Item& item : columns)
        items.emplace_back(item.label, item.checked);
    // The place in this list is also the column's index in the table: "Status" is 7 and "Left
    // Caption" is 9, the numbers used below. As in the summary, the ticks are from before the
    // choice.
    EXPECT_EQ(items, (std::vector<std::pair<wxString, bool>>{{"Left #", true},
                                                             {"Right #", true},
                                                             {"Gene ID", true},
                                                             {"Gene Type", true},
                                                             {"Field", true},
                                                             {"Left Value", true},
                                                             {"Right Value", true},
                                                             {"Status", true},
                                                             {"Combined Caption", true},
                                                             {"Left Caption", false},
                                                             {"Right Caption", false}}));
    EXPECT_FALSE(table.GetColumn(9)->IsHidden());
    EXPECT_TRUE(app.GetPreferences()->ReadCompareColumnSetting("Details", "leftcaption", false));
    rightClick(pointAtHeader, "Status");
    EXPECT_TRUE(table.GetColumn(7)->IsHidden());
    EXPECT_FALSE(app.GetPreferences()->ReadCompareColumnSetting("Details", "status", true));
    // The window is only scheduled for deletion here, so the column guard, which ends with this
    // scope, still finds the table to restore.
    comparison->Destroy();
}

// Each export takes two scripted answers, the file to write and the message that reports the
// outcome, both queued before the command runs.
TEST_F(ComparisonWindowTest, both_reports_are_written_and_a_failed_write_is_said)
{
    ComparisonWindow* comparison = CompareTenWithTwelve();
    prompt.AnswerFile(wxString::FromUTF8(folder.File("report.html")));
    prompt.Answer(PromptAnswer::Ok);
    Send(*comparison, IdCompareExportHtml);
    prompt.AnswerFile(wxString::FromUTF8(folder.File("report.csv")));
    prompt.Answer(PromptAnswer::Ok);
    Send(*comparison, IdCompareExportCsv);
    // The folders on this path are not there, so the file cannot be created. The export has to say
    // so, and the two reports before it are unaffected.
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

// Both inputs hold the same genome, one bare and one inside a creature container, so a difference
// of any kind would point at how the container is read.
TEST_F(ComparisonWindowTest, the_genome_of_a_creature_file_equals_its_gen_file)
{
    BRANNOCK_REQUIRE_FIXTURE(genomeFile, "genomes/c3-lilo.gen");
    BRANNOCK_REQUIRE_FIXTURE(creatureFile, "containers/lilo.creature");
    BRANNOCK_REQUIRE_FIXTURE(agentsFile, "containers/rubber_ball.agents");
    ComparisonWindow* comparison = Compare(genomeFile.string(), creatureFile.string());
    EXPECT_EQ(comparison->GetStatusBar()->GetStatusText(1), "100.0% similar");
    EXPECT_EQ(comparison->GetSummaryView()->GetList()->GetItemCount(), 0);
    // With no differences there is no row to select, and the tree stays empty.
    EXPECT_TRUE(comparison->GetSummaryView()->GetTreeText().empty());

    // After the swap the left path is the creature file, which was given as the right one.
    Send(*comparison, IdCompareSwap);
    EXPECT_EQ(comparison->GetLeftPath(), wxString::FromUTF8(creatureFile.string()));
    const std::string agentsCopy = folder.File("ball.agents");
    std::filesystem::copy_file(agentsFile, agentsCopy);
    comparison->Destroy();

    // The constructor raises the warning, so the answer is queued first. This container is opened
    // as the left side against a valid genome, which leaves it as the sole cause.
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
        // Ends with the block, before the window whose rows it watches is destroyed. The cases run
        // in order on one list, so the second sort reverses the first.
        PaintWatch rows(*list->GetRowsWindow());
        for (const ActionCase& entry : cases)
        {
            // Update paints at once whatever is waiting to be painted. A count of 1 then means
            // that the action asked for a repaint and did not also paint an in-between state of
            // its own.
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
