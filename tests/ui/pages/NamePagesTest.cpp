/*
 * Drives the chemical, pose, variable and neuron name pages inside a main window and checks what
 * they show, ask, store and write to disk. A test opens a fresh genome of a chosen generation,
 * gets a page, queues the dialog answers and then runs a command, by a direct call or by simulated
 * mouse and key input. Answers have to be queued first, because the dialogs come up while the
 * command is running. The pages work on two process-wide stores, VersionNameDataStore and
 * NeuronNamesRegistry, so the fixture clears names between tests. Tests that measure layout or
 * painting first run events until the window has reached the state they need.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dataview.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/srchctrl.h>
#include <wx/stattext.h>
#include <wx/textdlg.h>
#include <wx/uiaction.h>

#include <gdk/gdkkeysyms.h>

#include "model/NeuronNamesRegistry.h"
#include "model/VersionNameData.h"
#include "model/genes/BrainLobeGene.h"
#include "support/DataFolders.h"
#include "support/Fixtures.h"
#include "support/MainWindowFixture.h"
#include "support/WindowTesting.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/controls/DarkModeListCtrl.h"
#include "ui/pages/BiochemistryPanel.h"
#include "ui/pages/GeneEditorPanel.h"
#include "ui/pages/NeurologyPanel.h"
#include "ui/pages/VariablesPanel.h"
#include "view/pages/PanelLayout.h"

namespace fs = std::filesystem;

namespace
{
// A window on a fresh genome, with private data folders and name records read anew.
class NamePagesTest : public MainWindowFixture
{
protected:
    // The folders member is already built when this body runs, so names loaded after the reset are
    // looked up with the test's own folders in place.
    NamePagesTest() { VersionNameDataStore::Instance().Reset(); }
    // Runs before the folders member is destroyed. Both stores outlive the test, so names left in
    // them would show up in the next one.
    ~NamePagesTest() override
    {
        VersionNameDataStore::Instance().Reset();
        // The registry is emptied lobe by lobe: storing an empty set of names for each named lobe
        // removes what the test put there, for all three generations.
        for (const GameVersion* version : {C1(), C2(), C3()})
        {
            NeuronNamesRegistry& registry = NeuronNamesRegistry::Instance();
            for (const std::string& lobe : registry.GetNamedLobeIds(version))
                registry.SetLobeNeuronNames(version, lobe, {});
            // Has to come after the loop, since storing names marks the generation as modified,
            // and that mark would otherwise reach the next test.
            registry.ClearModified(version);
        }
    }

    // The file name is fixed, so a second call in one test writes its genome to the same path and
    // opens it in the same window.
    void OpenGenome(const GameVersion* version)
    {
        const std::string path = folder.File("names.gen");
        WriteGenomeFile(path, version);
        Open(path);
    }

    // Returns null when the page of that kind is not a Page, which callers check with ASSERT_NE.
    // The refresh makes names that were put in the store before this call appear in the page's
    // rows; names stored later need another refresh or a command of the page.
    template <typename Page> Page* PageOf(PanelKind kind)
    {
        auto* page = dynamic_cast<Page*>(window->GetPage(kind));
        // A null page gives a null base here as well, so a page of the wrong type is passed over
        // without a refresh.
        if (auto* base = dynamic_cast<BasePanel*>(page))
            base->ForceRefresh();
        return page;
    }

    // Queues one reply, and replies are used in the order queued: a command that asks for a name
    // and then a description needs two calls in that order. The cast to a reference throws if the
    // dialog that opens is not a text entry.
    void TypeInNextDialog(const wxString& text)
    {
        prompt.AnswerDialog(
            [text](wxDialog& dialog)
            {
                dynamic_cast<wxTextEntryDialog&>(dialog).SetValue(text);
                return wxID_OK;
            });
    }

    // Sets the state of this one row and does not itself clear another. Tests that need a sole
    // selection clear the other rows themselves.
    static void Select(NameListPanel& page, long row)
    {
        page.GetList()->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    }

    // As a member it lives from before the constructor body until after the destructor body, so
    // both resets run while the private folders exist.
    DataFolders folders;
};
} // namespace

TEST_F(NamePagesTest, deleting_a_chemical_asks_then_empties_its_slot)
{
    OpenGenome(C3());
    auto* page = PageOf<BiochemistryPanel>(PanelKind::Biochemistry);
    ASSERT_NE(page, nullptr);
    // Chemical 0 is the one in use, shown as "<nothing>", which leaves 256 - 1 = 255 free slots on
    // a fresh genome.
    EXPECT_EQ(page->GetStatusText(), "1 chemical in use, 255 slots free");
    EXPECT_EQ(page->GetRows().size(), 256u);
    EXPECT_EQ(page->GetCellText(0, 1), "<nothing>");
    EXPECT_TRUE(page->CatalogueCommandsEnabled());

    // Stored behind the page's back, with no refresh; the question asked by the delete below still
    // has to carry this name.
    VersionNameDataStore::Instance().SetChemicalName(C3(), 5, "Starch");
    VersionNameDataStore::Instance().SetChemicalCaption(C3(), 5, "stored sugar");
    Select(*page, 5);
    prompt.Answer(PromptAnswer::Yes);
    page->DeleteSelected();
    // The question is the only message: a confirmed deletion ends without a further notice.
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "Confirm Deletion");
    EXPECT_EQ(prompt.messages[0].text, "Are you sure you wish to delete 'Starch'?");
    // An empty slot shows its own number in the name column and nothing as description.
    EXPECT_EQ(page->GetCellText(5, 1), "5");
    EXPECT_EQ(page->GetCellText(5, 2), "");

    // The slot is empty now: a second delete is refused.
    prompt.Answer(PromptAnswer::Ok);
    page->DeleteSelected();
    EXPECT_EQ(prompt.messages.back().text, "Chemical 5 is already deleted");
    // Chemical 0 counts as no selection.
    Select(*page, 0);
    // Row 5 is still selected from the deletion. It is cleared so that row 0 alone is left, which
    // the page then treats as nothing selected.
    page->GetList()->SetItemState(5, 0, wxLIST_STATE_SELECTED);
    prompt.Answer(PromptAnswer::Ok);
    page->RenameSelected();
    EXPECT_EQ(prompt.messages.back().text, "No chemical selected");
}

// The ways a user reaches a chemical's commands from its row: the row's menu at the mouse, a
// double click or Enter on the row, and Escape in the search field.
TEST_F(NamePagesTest, a_chemicals_row_menu_double_click_enter_and_escape_reach_its_commands)
{
    OpenGenome(C3());
    VersionNameDataStore::Instance().SetChemicalName(C3(), 5, "Starch");
    VersionNameDataStore::Instance().SetChemicalCaption(C3(), 5, "stored sugar");
    auto* page = PageOf<BiochemistryPanel>(PanelKind::Biochemistry);
    ASSERT_NE(page, nullptr);
    // The simulated pointer works on real screen positions, so the window has to be shown and its
    // tab in front before a row can be hit.
    window->Show();
    window->SetSize(1000, 700);
    // The kind serves as the tab's index here, which holds only while the notebook keeps its tabs
    // in the order of PanelKind.
    window->GetNotebook()->SetSelection(static_cast<int>(PanelKind::Biochemistry));
    DarkModeListCtrl& list = *page->GetList();
    // More than 10 rows in view means that rows 0, 5 and 7, the ones clicked below, can be reached
    // without scrolling.
    ASSERT_TRUE(RunEventsUntil([&list] { return list.IsShownOnScreen() && list.GetCountPerPage() > 10; }));
    wxUIActionSimulator simulator;
    // Each click somewhere else along the row: two clicks in one place would make a double click.
    int along = 0;
    // Moves the pointer onto a row and returns the screen position aimed at, which the menu's
    // position is later compared with.
    const auto pointAt = [&](long row)
    {
        wxRect bounds;
        list.GetItemRect(row, bounds, wxLIST_RECT_LABEL);
        // The offset runs 20, 40, 60, 80, 0 and round again, so the pointer lands between 10 and
        // 90 pixels into the label and no two moves in a row give the same spot.
        along = (along + 20) % 100;
        const wxPoint point =
            list.ClientToScreen(bounds.GetPosition() + wxPoint(10 + along, bounds.height / 2));
        simulator.MouseMove(point);
        // The pointer arrives some time after the move is sent. A click sent earlier could land on
        // the row it was over before.
        RunEventsUntil([point] { return wxGetMousePosition() == point; });
        return point;
    };
    struct Asked
    {
        wxString caption;
        wxString message;
        wxString initial;
    };
    // Grows by one entry for each dialog answered, in the order they opened, so its size also
    // tells how many dialogs a step brought up.
    std::vector<Asked> asked;
    // Queues a reply like TypeInNextDialog, but also records what the dialog showed.
    const auto type = [this, &asked](const wxString& text)
    {
        prompt.AnswerDialog(
            [&asked, text](wxDialog& dialog)
            {
                auto& entry = dynamic_cast<wxTextEntryDialog&>(dialog);
                // The initial value is read before SetValue overwrites it further down; it shows
                // which name or description the dialog was opened with.
                Asked seen{dialog.GetTitle(), {}, entry.GetValue()};
                // The dialog's message is laid out as static text among its children, so the
                // message is put together from their labels, with no separator between them.
                for (wxWindow* child : Descendants(&dialog))
                    if (auto* label = dynamic_cast<wxStaticText*>(child))
                        seen.message += label->GetLabel();
                asked.push_back(seen);
                entry.SetValue(text);
                return wxID_OK;
            });
    };
    using Items = std::vector<std::pair<wxString, bool>>;
    // Reduces a menu to label and enabled state, so that one comparison checks the items, their
    // order and which of them are greyed.
    const auto itemsOf = [](const PopupMenuSeen& seen)
    {
        Items items;
        for (const PopupMenuSeen::Item& item : seen.items)
            items.emplace_back(item.label, item.enabled);
        return items;
    };
    // The click is handed over as a callback, so that it is sent once ChooseFromPopupMenu is ready
    // to catch the menu it opens. A dialog that the chosen item opens must have its answer queued
    // before this is called.
    const auto rightClick = [&](long row, const wxString& choice)
    {
        const wxPoint point = pointAt(row);
        PopupMenuSeen seen =
            ChooseFromPopupMenu(*page, choice, [&simulator] { simulator.MouseClick(wxMOUSE_BTN_RIGHT); });
        // Beside the pointer, by no more than the theme's margin of a menu.
        EXPECT_NEAR(seen.origin.x, point.x, 4) << "the menu opens at the mouse";
        EXPECT_NEAR(seen.origin.y, point.y, 4) << "the menu opens at the mouse";
        return seen;
    };
    const Items named{{"Rename", true},
                      {"Edit Description", true},
                      {"Delete", true},
                      {"Find All Genes Using This Chemical", true},
                      {"New Chemical Here", true},
                      {"New Chemical", true}};
    // Renaming, describing and deleting need a name to work on. Finding genes stays enabled, since
    // it searches by the chemical's number and not by its name.
    const Items empty{{"Rename", false},           {"Edit Description", false},
                      {"Delete", false},           {"Find All Genes Using This Chemical", true},
                      {"New Chemical Here", true}, {"New Chemical", true}};

    // The menu of an empty slot offers only what an empty slot takes; its row is the one chosen.
    PopupMenuSeen seen = rightClick(7, "");
    EXPECT_EQ(itemsOf(seen), empty);
    type("  Glucose ");
    seen = rightClick(5, "Rename");
    EXPECT_EQ(itemsOf(seen), named);
    EXPECT_TRUE(seen.chosen);
    type(" sweet ");
    rightClick(5, "Edit Description");
    // One dialog for the rename and one for the description; the first menu, on slot 7, opened
    // none.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].caption, "Rename Chemical");
    EXPECT_EQ(asked[0].message, "Rename Chemical 'Starch'");
    EXPECT_EQ(asked[0].initial, "Starch");
    EXPECT_EQ(asked[1].caption, "Edit Chemical Caption");
    EXPECT_EQ(asked[1].message, "Edit Caption 'stored sugar'");
    EXPECT_EQ(asked[1].initial, "stored sugar");
    EXPECT_EQ(page->GetCellText(5, 1), "Glucose") << "a new name is trimmed";
    EXPECT_EQ(page->GetCellText(5, 2), " sweet ") << "a description is kept as typed";

    // A double click renames a named chemical; Enter on an empty slot names it there.
    asked.clear();
    pointAt(5);
    type("Maltose");
    simulator.MouseDblClick();
    // The simulated double click is only input waiting for the toolkit. The dialog opens and is
    // answered while events are run here.
    ASSERT_TRUE(RunEventsUntil([&asked] { return asked.size() == 1; }));
    EXPECT_EQ(asked[0].caption, "Rename Chemical");
    EXPECT_EQ(page->GetCellText(5, 1), "Maltose");
    // Row -1 stands for all rows, so nothing is left selected when row 7 is chosen next.
    list.SetItemState(-1, 0, wxLIST_STATE_SELECTED);
    // Enter acts on the row that has the list's keyboard cursor, so the row is given the focused
    // state along with the selected one.
    list.SetItemState(7, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                      wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    list.SetFocus();
    // Naming an empty slot asks twice, first for the name and then for the description, so two
    // replies are queued.
    type("Amylase");
    type("enzyme");
    PressKeyIn(*window, GDK_KEY_Return);
    // One dialog from the double click and two from Enter make three.
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[1].caption, "Name Chemical");
    EXPECT_EQ(asked[1].message, "Enter a name for chemical 7");
    EXPECT_EQ(asked[2].caption, "Caption for new Chemical");
    EXPECT_EQ(page->GetCellText(7, 1), "Amylase");
    EXPECT_EQ(page->GetCellText(7, 2), "enzyme");
    // The reserved chemical 0 takes no activation.
    pointAt(0);
    simulator.MouseDblClick();
    // The selected state of row 0 shows that the click has reached the list. Checking the dialogs
    // sooner would prove nothing.
    ASSERT_TRUE(RunEventsUntil([&list] { return list.GetItemState(0, wxLIST_STATE_SELECTED) != 0; }));
    // Gives a dialog that the double click might have opened the time to appear before the count
    // is checked.
    FlushPendingWork();
    EXPECT_EQ(asked.size(), 3u);
    // The double click on chemical 0 is passed over in silence, with no message box either.
    EXPECT_TRUE(prompt.messages.empty());

    // Escape in the search field hides it and lists every slot again, the list focused.
    page->ToggleSearch();
    wxSearchCtrl* search = nullptr;
    // The field is found by its type among the page's descendants; with more than one, the last
    // found would be taken.
    for (wxWindow* child : Descendants(page))
        if (auto* box = dynamic_cast<wxSearchCtrl*>(child))
            search = box;
    ASSERT_NE(search, nullptr);
    // The lower case text still finds "Maltose", so the search does not depend on case.
    search->SetValue("maltose");
    // The search normally waits a moment after typing. This runs it at once, so the row count can
    // be checked without a delay.
    page->ApplyPendingSearch();
    ASSERT_EQ(page->GetRows().size(), 1u);
    ASSERT_TRUE(search->IsShownOnScreen());
    PressEscapeIn(*window);
    EXPECT_FALSE(search->IsShownOnScreen());
    EXPECT_EQ(page->GetRows().size(), 256u);
    EXPECT_EQ(search->GetValue(), "");
    // The list draws its rows in a child window that may hold the focus in its place, so a direct
    // child of the list counts too.
    const wxWindow* focus = wxWindow::FindFocus();
    EXPECT_TRUE(focus == &list || (focus && focus->GetParent() == &list)) << "the list takes the keys";
}

// A search typed while the list is scrolled to its end shows its matches from the first row, and
// hiding the search shows the whole list from its first row: never an empty view while names match.
TEST_F(NamePagesTest, a_search_shows_its_rows_from_the_first_after_the_list_was_scrolled_down)
{
    OpenGenome(C3());
    // Gives 100 names, "Zymase 100" to "Zymase 199". The search "zymase" finds all 100, "zymase 1"
    // finds the same 100, and "zymase 19" finds the 10 from 190 to 199.
    for (int number = 100; number < 200; ++number)
        VersionNameDataStore::Instance().SetChemicalName(C3(), number, "Zymase " + std::to_string(number));
    auto* page = PageOf<BiochemistryPanel>(PanelKind::Biochemistry);
    ASSERT_NE(page, nullptr);
    DarkModeListCtrl& list = *page->GetList();
    // The bounds keep the cases below meaningful: more than 10 rows to a page, so 10 matches fit
    // without scrolling, and fewer than 90, so 100 matches do not.
    ASSERT_GT(list.GetCountPerPage(), 10);
    ASSERT_LT(list.GetCountPerPage(), 90);
    page->ToggleSearch();
    wxSearchCtrl* search = nullptr;
    for (wxWindow* child : Descendants(page))
        if (auto* box = dynamic_cast<wxSearchCtrl*>(child))
            search = box;
    ASSERT_NE(search, nullptr);
    // Scrolls to the last row and makes sure that the first row has left the view; otherwise the
    // checks for row 0 would pass without the page doing anything.
    const auto scrollToEnd = [&]
    {
        list.EnsureVisible(list.GetItemCount() - 1);
        // A failed ASSERT leaves only this lambda, not the test, though the test is still reported
        // as failed.
        ASSERT_GT(ReadRowsOnScreen(list).first, 0);
    };
    const auto searchFor = [&](const char* text)
    {
        search->SetValue(text);
        page->ApplyPendingSearch();
    };

    // With 256 rows and fewer than 90 to a page, the first row shown is beyond 166. A result of
    // 100 rows ends above that, so a kept scroll position would show nothing.
    scrollToEnd();
    searchFor("zymase");
    ASSERT_EQ(list.GetItemCount(), 100);
    RowsOnScreen shown = ReadRowsOnScreen(list);
    EXPECT_EQ(shown.first, 0) << "a search ending above the rows shown";
    EXPECT_EQ(shown.count, list.GetCountPerPage());

    scrollToEnd();
    searchFor("zymase 19");
    ASSERT_EQ(list.GetItemCount(), 10);
    shown = ReadRowsOnScreen(list);
    EXPECT_EQ(shown.first, 0) << "a search with fewer rows than a page";
    EXPECT_EQ(shown.count, 10);

    // Goes back from 10 rows to 100 so the list can be scrolled again. The search after that
    // leaves the same 100 rows, so the list has to return to its top even when the row count does
    // not change.
    searchFor("zymase");
    scrollToEnd();
    searchFor("zymase 1");
    ASSERT_EQ(list.GetItemCount(), 100);
    EXPECT_EQ(ReadRowsOnScreen(list).first, 0) << "a search with more rows than a page";

    scrollToEnd();
    // The field is open at this point, so this toggle hides it and brings back all 256 rows.
    page->ToggleSearch();
    shown = ReadRowsOnScreen(list);
    EXPECT_EQ(shown.first, 0) << "the search hidden";
    EXPECT_EQ(shown.count, list.GetCountPerPage());
}

// Checks that the column widths add up to the width of the rows' window each time a search takes
// the vertical scrollbar away or brings it back.
TEST_F(NamePagesTest, the_last_column_ends_at_the_rows_edge_with_or_without_a_vertical_scrollbar)
{
    OpenGenome(C3());
    // Five matches are fewer than a page holds, so the search for them needs no scrollbar.
    for (int number = 100; number < 105; ++number)
        VersionNameDataStore::Instance().SetChemicalName(C3(), number, "Zymase " + std::to_string(number));
    auto* page = PageOf<BiochemistryPanel>(PanelKind::Biochemistry);
    ASSERT_NE(page, nullptr);
    window->Show();
    window->SetSize(1100, 700);
    window->GetNotebook()->SetSelection(static_cast<int>(PanelKind::Biochemistry));
    DarkModeListCtrl& list = *page->GetList();
    wxWindow& rowsWindow = *list.GetRowsWindow();
    // Waits until the resized window has been laid out. The limit goes through FromDIP so that it
    // scales with the display's pixel density.
    ASSERT_TRUE(RunEventsUntil([&] { return rowsWindow.GetClientSize().GetWidth() > page->FromDIP(600); }));
    page->ToggleSearch();
    wxSearchCtrl* search = nullptr;
    for (wxWindow* child : Descendants(page))
        if (auto* box = dynamic_cast<wxSearchCtrl*>(child))
            search = box;
    ASSERT_NE(search, nullptr);
    PaintWatch rows(rowsWindow);
    struct ScrollbarCase
    {
        const char* name;
        const char* search;
        // True when the rows left fit on one page, so that no vertical scrollbar is needed.
        bool fewRows;
    };
    // The order matters, since each case starts from the state the one before it left: the
    // scrollbar is there, goes away, then comes back.
    const ScrollbarCase cases[] = {
        {"every slot", "", false},
        {"a search for a few rows", "zymase", true},
        {"every slot again", "", false},
    };
    for (const ScrollbarCase& entry : cases)
    {
        search->SetValue(entry.search);
        page->ApplyPendingSearch();
        ASSERT_TRUE(rows.WaitUntilSettled()) << entry.name;
        // Confirms that the case really has the row count it stands for before widths are
        // compared.
        ASSERT_EQ(list.GetItemCount() < list.GetCountPerPage(), entry.fewRows) << entry.name;
        int columns = 0;
        // The client width leaves out the space a scrollbar takes. A larger sum of columns would
        // call for sideways scrolling, and a smaller one would leave a gap at the right edge.
        for (int column = 0; column < list.GetColumnCount(); ++column)
            columns += list.GetColumnWidth(column);
        EXPECT_EQ(columns, rowsWindow.GetClientSize().GetWidth()) << entry.name;
    }
}

// A window made wider and taller while a name list is scrolled to its end with its last row
// selected: the list stays at its end, the selected row drawn.
TEST_F(NamePagesTest, a_list_at_its_end_stays_there_when_the_window_grows)
{
    OpenGenome(C3());
    window->Show();
    const struct
    {
        const char* name;
        PanelKind kind;
    } cases[] = {{"chemicals", PanelKind::Biochemistry}, {"poses", PanelKind::Poses}};
    for (const auto& entry : cases)
    {
        auto* page = PageOf<NameListPanel>(entry.kind);
        ASSERT_NE(page, nullptr) << entry.name;
        // The tab is looked up from the page itself, so this does not depend on the order of the
        // tabs.
        window->GetNotebook()->SetSelection(window->GetNotebook()->FindPage(page));
        DarkModeListCtrl& list = *page->GetList();
        PaintWatch rows(*list.GetRowsWindow());
        // Returns true once the rows' window has changed size and its painting has come to rest.
        // The size asked for must differ from the present one, or the first wait has nothing to
        // see and the result is false.
        const auto resize = [&](int width, int height)
        {
            const wxSize before = list.GetRowsWindow()->GetClientSize();
            window->SetSize(width, height);
            return RunEventsUntil([&] { return list.GetRowsWindow()->GetClientSize() != before; }) &&
                   rows.WaitUntilSettled();
        };
        ASSERT_TRUE(resize(1100, 600)) << entry.name;
        const long last = list.GetItemCount() - 1;
        // With more than two pages of rows, the list still has to scroll after the window has
        // grown from 600 to 896 pixels in height.
        ASSERT_GT(last, 2 * list.GetCountPerPage()) << entry.name;
        Select(*page, last);
        list.EnsureVisible(last);
        // Rows count from 0. For example, 256 rows with 20 to a page have last = 255, so the first
        // row shown is 255 + 1 - 20 = 236.
        ASSERT_EQ(ReadRowsOnScreen(list).first, last + 1 - list.GetCountPerPage()) << entry.name;

        ASSERT_TRUE(resize(1547, 896)) << entry.name;
        const RowsOnScreen shown = ReadRowsOnScreen(list);
        // The page size is read again, as it has grown with the window. With 30 rows to a page the
        // first row must move back from 236 to 226; staying at 236 would leave ten empty lines
        // below the last row.
        EXPECT_EQ(shown.first, last + 1 - list.GetCountPerPage()) << entry.name;
        EXPECT_EQ(shown.first + shown.count, last + 1) << entry.name << ": the selected last row drawn";
        // The list's own idea of its top row must agree with the rows that were found on screen.
        EXPECT_EQ(list.GetTopItem(), shown.first) << entry.name;
    }
}

// The buttons follow the selection without the list being painted again frame after frame.
TEST_F(NamePagesTest, a_selection_that_enables_or_disables_the_buttons_paints_the_list_once)
{
    OpenGenome(C3());
    VersionNameDataStore::Instance().SetChemicalName(C3(), 5, "Starch");
    auto* page = PageOf<BiochemistryPanel>(PanelKind::Biochemistry);
    ASSERT_NE(page, nullptr);
    window->Show();
    window->GetNotebook()->SetSelection(static_cast<int>(PanelKind::Biochemistry));
    PaintWatch rows(*page->GetList()->GetRowsWindow());
    // Selects in code, with no pointer involved. Both calls run inside the counted step, so
    // clearing the old selection is part of the paints allowed.
    const auto selectOnly = [page](long row)
    {
        page->GetList()->SetItemState(-1, 0, wxLIST_STATE_SELECTED);
        Select(*page, row);
    };
    // As the user selects: the buttons then follow only once the toolkit is idle, after the rows
    // were painted, unless the page has them follow at once.
    wxUIActionSimulator simulator;
    // The pointer over the row first, as it comes to rest there before a click.
    const auto pointAt = [page, &simulator](long row)
    {
        DarkModeListCtrl& list = *page->GetList();
        list.SetItemState(-1, 0, wxLIST_STATE_SELECTED);
        wxRect bounds;
        list.GetItemRect(row, bounds, wxLIST_RECT_LABEL);
        simulator.MouseMove(list.ClientToScreen(bounds.GetPosition() + wxPoint(20, bounds.height / 2)));
    };
    // Presses without moving the pointer, so it relies on pointAt having been called for the same
    // row. It ends as soon as the row is selected.
    const auto clickOnly = [page, &simulator](long row)
    {
        DarkModeListCtrl& list = *page->GetList();
        simulator.MouseClick();
        ASSERT_TRUE(
            RunEventsUntil([&list, row] { return list.GetItemState(row, wxLIST_STATE_SELECTED) != 0; }));
    };
    struct SelectionCase
    {
        const char* name;
        long row;
        bool clicked;
        // The list's own dirty paint and its real one where the selection is set in code.
        int mostPaints;
    };
    // Selecting the named chemical turns the buttons for named slots on, and selecting the empty
    // slot turns them off, so both changes are measured for code and for a click.
    const SelectionCase cases[] = {{"a named chemical", 5, false, 2},
                                   {"an empty slot", 7, false, 2},
                                   {"a click on a named chemical", 5, true, 1},
                                   {"a click on an empty slot", 7, true, 1}};
    for (const SelectionCase& entry : cases)
    {
        // Moving the pointer and clearing the old selection happen before counting starts, so the
        // count is for the click and what follows from it.
        if (entry.clicked)
            pointAt(entry.row);
        const int paints = rows.CountPaints(
            [&]
            {
                if (entry.clicked)
                    clickOnly(entry.row);
                else
                    selectOnly(entry.row);
            });
        // A negative result stands for a count that could not be taken. Without this check it
        // would pass the upper limit below.
        ASSERT_GE(paints, 0) << entry.name;
        EXPECT_LE(paints, entry.mostPaints) << entry.name;
    }
}

TEST_F(NamePagesTest, a_search_that_leaves_few_rows_paints_the_list_once)
{
    OpenGenome(C3());
    for (int number = 100; number < 200; ++number)
        VersionNameDataStore::Instance().SetChemicalName(C3(), number, "Zymase " + std::to_string(number));
    // Only poses 0 to 99 get names, which settles the matches for "zymase pose 1": pose 1 and
    // poses 10 to 19, 11 in all.
    for (int number = 0; number < 100; ++number)
        VersionNameDataStore::Instance().SetPoseName(C3(), number, "Zymase pose " + std::to_string(number));
    window->Show();
    struct PageCase
    {
        const char* name;
        PanelKind kind;
        const char* search;
        int rowsLeft;
    };
    const PageCase cases[] = {{"chemicals", PanelKind::Biochemistry, "zymase 19", 10},
                              {"poses", PanelKind::Poses, "zymase pose 1", 11}};
    for (const PageCase& entry : cases)
    {
        auto* page = PageOf<NameListPanel>(entry.kind);
        ASSERT_NE(page, nullptr) << entry.name;
        window->GetNotebook()->SetSelection(window->GetNotebook()->FindPage(page));
        page->ToggleSearch();
        wxSearchCtrl* search = nullptr;
        for (wxWindow* child : Descendants(page))
            if (auto* box = dynamic_cast<wxSearchCtrl*>(child))
                search = box;
        ASSERT_NE(search, nullptr) << entry.name;
        PaintWatch rows(*page->GetList()->GetRowsWindow());
        ASSERT_TRUE(rows.WaitUntilSettled()) << entry.name;
        // Both counts below are taken from this point. The key alone must add nothing, so the
        // single paint counted at the end belongs to the search.
        const int settled = rows.GetPaints();
        // The key sets the field's clear icon (the search waits for the next key, as after the last
        // one); the search then leaves rows that need no scrollbar.
        search->ChangeValue(entry.search);
        ASSERT_TRUE(rows.WaitUntilSettled()) << entry.name;
        EXPECT_EQ(rows.GetPaints() - settled, 0) << entry.name << ": the key alone";
        // ChangeValue sends no text event, so the field's new text has not started a search; it is
        // applied here by hand.
        page->ApplyPendingSearch();
        ASSERT_EQ(page->GetList()->GetItemCount(), entry.rowsLeft) << entry.name;
        ASSERT_TRUE(rows.WaitUntilSettled()) << entry.name;
        EXPECT_EQ(rows.GetPaints() - settled, 1) << entry.name << ": the rows it leaves";
    }
}

// Follows a name from the dialogs into the store, on to the user's file and back again.
TEST_F(NamePagesTest, saving_the_chemicals_writes_the_user_file_and_refreshes_the_gene_list)
{
    OpenGenome(C2());
    auto* page = PageOf<BiochemistryPanel>(PanelKind::Biochemistry);
    ASSERT_NE(page, nullptr);
    // The catalogue commands are off for a C2 genome, while the C3 genome of the first test has
    // them on.
    EXPECT_FALSE(page->CatalogueCommandsEnabled());
    Select(*page, 3);
    // The name is queued before the description, the order in which AddNameHere asks for them. The
    // name is stored without its outer spaces.
    TypeInNextDialog("  Glucose ");
    TypeInNextDialog("sugar");
    page->AddNameHere();
    EXPECT_EQ(page->GetCellText(3, 1), "Glucose");
    ASSERT_TRUE(page->SaveChemicalNames());
    EXPECT_TRUE(fs::exists(folders.User("C2", "chemicals.txt")));
    // A successful save takes the modified mark off the generation's chemicals.
    EXPECT_FALSE(VersionNameDataStore::Instance().GetVersionData(C2()).chemicalsModified);
    // Drops the names held in memory, so the lookup that follows can find "Glucose" only by
    // reading the saved file.
    VersionNameDataStore::Instance().Reset();
    EXPECT_EQ(GetChemicalName(3, C2()), "Glucose");
}

TEST_F(NamePagesTest, a_catalogue_import_asks_replaces_the_names_and_says_how_many)
{
    BRANNOCK_REQUIRE_FIXTURE(catalogue, "catalogues/ChemicalNames.catalogue");
    OpenGenome(C3());
    auto* page = PageOf<BiochemistryPanel>(PanelKind::Biochemistry);
    ASSERT_NE(page, nullptr);
    // The import takes its answers in this order: the file to read, Yes to replacing the names,
    // and OK to the closing notice.
    prompt.AnswerFile(wxString::FromUTF8(catalogue.string()));
    prompt.Answer(PromptAnswer::Yes);
    prompt.Answer(PromptAnswer::Ok);
    page->ImportFromCatalogue();
    ASSERT_EQ(prompt.messages.size(), 2u);
    EXPECT_EQ(prompt.messages[0].text,
              "Import 256 chemical names from catalogue?\n\nThis will replace current chemical names.");
    EXPECT_TRUE(prompt.messages[0].noIsDefault) << "Yes replaces the names";
    EXPECT_EQ(prompt.messages[1].caption, "Import Complete");
    EXPECT_EQ(prompt.messages[1].text, "Successfully imported 256 chemical names from catalogue.");
    // A chemical without a name reads as its own number, so anything other than "1" shows that a
    // name was brought in.
    EXPECT_NE(GetChemicalName(1, C3()), "1");
    // The import changes the names in memory and marks them as modified; writing them to the
    // user's file is a separate step.
    EXPECT_TRUE(VersionNameDataStore::Instance().GetVersionData(C3()).chemicalsModified);

    const std::string tag = folder.File("tag.catalogue");
    // This file can be read, but "chemical_names" is a TAG in it and not an ARRAY, so the import
    // fails on what is missing and not on the format. The unnamed stream closes at the end of the
    // statement, which puts the text on disk before the page opens the file.
    std::ofstream(tag) << "TAG \"chemical_names\"\n\"a\"\n";
    prompt.AnswerFile(wxString::FromUTF8(tag));
    // One OK is enough, since the error comes before the question about replacing the names.
    prompt.Answer(PromptAnswer::Ok);
    page->ImportFromCatalogue();
    EXPECT_EQ(prompt.messages.back().caption, "Import Error");
    EXPECT_EQ(prompt.messages.back().text, "The catalogue file has no \"chemical_names\" array.");
}

TEST_F(NamePagesTest, export_without_a_template_says_which_file_it_lacks_and_asks_nothing_more)
{
    OpenGenome(C3());
    auto* page = PageOf<BiochemistryPanel>(PanelKind::Biochemistry);
    ASSERT_NE(page, nullptr);
    // No file choice is queued: the template is looked for before the user is asked where to save,
    // and the test's private folders hold none.
    prompt.Answer(PromptAnswer::Ok);
    page->ExportAsCatalogue();
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "Export Error");
    EXPECT_TRUE(prompt.messages[0].text.StartsWith("Couldn't read the chemical catalogue template:\n"));
}

namespace
{
// Presses the first button whose label equals the given text exactly. Without a match it records a
// failure and returns, and the calling test goes on.
void ClickLabelled(wxWindow& page, const wxString& label)
{
    for (wxWindow* child : Descendants(&page))
        if (auto* button = dynamic_cast<wxButton*>(child); button && button->GetLabel() == label)
        {
            ClickButton(*button);
            // Leaves the loop after one press, so the walk over the page's children does not go on
            // after a command that may have changed them.
            return;
        }
    ADD_FAILURE() << "no button " << label;
}
} // namespace

// Importing the template and exporting again gives the template back byte for byte, through the
// page's two buttons and their file dialogs.
TEST_F(NamePagesTest, the_catalogue_buttons_import_and_export_the_names_through_their_dialogs)
{
    BRANNOCK_REQUIRE_FIXTURE(catalogue, "catalogues/ChemicalNames.catalogue");
    const ByteVector shipped = ReadFileBytes(catalogue);
    // The export fills in a template, so the fixture is put into the user folder under the name
    // the export looks for.
    folders.Place("user", "C3", "ChemicalNames.catalogue", shipped);
    OpenGenome(C3());
    auto* page = PageOf<BiochemistryPanel>(PanelKind::Biochemistry);
    ASSERT_NE(page, nullptr);
    const std::string imported = folder.WritableCopy(catalogue, "names.catalogue");
    prompt.AnswerFile(wxString::FromUTF8(imported));
    // The second argument is a piece of the message that this answer is meant for.
    prompt.Answer(PromptAnswer::Yes, "Import 256 chemical names");
    prompt.Answer(PromptAnswer::Ok, "Successfully imported");
    ClickLabelled(*page, "Import From Catalogue");
    ASSERT_EQ(prompt.fileChoices.size(), 1u);
    EXPECT_EQ(prompt.fileChoices[0].message, "Import Chemical Names from Catalogue");
    EXPECT_FALSE(prompt.fileChoices[0].save);

    const std::string exported = folder.File("out.catalogue");
    prompt.AnswerFile(wxString::FromUTF8(exported));
    prompt.Answer(PromptAnswer::Ok, "Successfully exported");
    ClickLabelled(*page, "Export As Catalogue");
    ASSERT_EQ(prompt.fileChoices.size(), 2u);
    EXPECT_EQ(prompt.fileChoices[1].message, "Export Chemical Names as Catalogue");
    // The save dialog offers the template's own file name.
    EXPECT_EQ(prompt.fileChoices[1].fileName, "ChemicalNames.catalogue");
    EXPECT_TRUE(prompt.fileChoices[1].save);
    // Two messages come from the import, the question and the notice, and one from the export.
    ASSERT_EQ(prompt.messages.size(), 3u);
    EXPECT_EQ(prompt.messages[2].caption, "Export Complete");
    EXPECT_EQ(prompt.messages[2].text,
              "Successfully exported chemical names to:\n" + wxString::FromUTF8(exported));
    // Equal bytes show that the names, their order and the text around them survive the way in and
    // out.
    EXPECT_EQ(ReadFileBytes(exported), shipped);
    // An unused answer would mean that a dialog expected above never opened.
    EXPECT_TRUE(prompt.AllAnswersUsed());
}

// A file that does not parse is named with the reader's message; a template whose array is one
// short stops the export before its save dialog.
TEST_F(NamePagesTest, a_catalogue_that_does_not_parse_or_a_short_template_is_refused_with_the_cause)
{
    const std::string broken = folder.File("broken.catalogue");
    // The quote is never closed, so reading fails inside the array.
    std::ofstream(broken) << "ARRAY \"chemical_names\" 1\n\"unclosed\n";
    // The header says 255 and 255 names follow, numbered 0 to 254, so the file itself reads well.
    // It is refused because the page has 256 chemicals.
    std::string shortTemplate = "ARRAY \"chemical_names\" 255\n";
    for (int name = 0; name < 255; ++name)
        shortTemplate += "\"" + std::to_string(name) + "\"\n";
    const fs::path templatePath = folders.Place("user", "C3", "ChemicalNames.catalogue",
                                                ByteVector(shortTemplate.begin(), shortTemplate.end()));
    OpenGenome(C3());
    auto* page = PageOf<BiochemistryPanel>(PanelKind::Biochemistry);
    ASSERT_NE(page, nullptr);
    // Kept to show that a failed import leaves the names as they were.
    const std::string before = GetChemicalName(1, C3());

    prompt.AnswerFile(wxString::FromUTF8(broken));
    prompt.Answer(PromptAnswer::Ok, "Failed to parse catalogue file");
    ClickLabelled(*page, "Import From Catalogue");
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "Import Error");
    EXPECT_TRUE(prompt.messages[0].text.StartsWith("Failed to parse catalogue file:\n\n"))
        << prompt.messages[0].text;
    // The text has to be longer than its heading, which shows that a cause follows it.
    EXPECT_GT(prompt.messages[0].text.length(), wxString("Failed to parse catalogue file:\n\n").length());
    EXPECT_EQ(GetChemicalName(1, C3()), before);

    prompt.Answer(PromptAnswer::Ok, "can't be used");
    ClickLabelled(*page, "Export As Catalogue");
    ASSERT_EQ(prompt.messages.size(), 2u);
    EXPECT_EQ(prompt.messages[1].caption, "Export Error");
    const wxString head = "The chemical catalogue template can't be used:\n" +
                          wxString::FromUTF8(templatePath.string()) + "\n\n";
    EXPECT_TRUE(prompt.messages[1].text.StartsWith(head)) << prompt.messages[1].text;
    // The message gives the number of names the template holds, so the user can see what is wrong
    // with it.
    EXPECT_NE(prompt.messages[1].text.find("255"), wxString::npos) << prompt.messages[1].text;
    // The one file dialog is that of the import before.
    EXPECT_EQ(prompt.fileChoices.size(), 1u);
}

// The command sets the gene editor's filter from the number of the selected slot.
TEST_F(NamePagesTest, find_all_genes_filters_the_gene_list_by_the_name)
{
    OpenGenome(C3());
    auto* chemicals = PageOf<BiochemistryPanel>(PanelKind::Biochemistry);
    auto* poses = PageOf<PosesPanel>(PanelKind::Poses);
    ASSERT_NE(chemicals, nullptr);
    ASSERT_NE(poses, nullptr);
    auto* editor = dynamic_cast<GeneEditorPanel*>(window->GetPage(PanelKind::GeneEditor));
    ASSERT_NE(editor, nullptr);

    // Chemical 0 can be searched for, even though renaming treats it as no selection.
    Select(*chemicals, 0);
    chemicals->FindGenesUsing();
    // The filter waits a moment after it is set, as a search does; this puts it in force at once
    // so that it can be read.
    editor->ApplyPendingFilter();
    EXPECT_EQ(editor->GetFilterInForce(), "chemical_ref:0");
    // The command also brings the gene editor to the front.
    EXPECT_EQ(window->GetNotebook()->GetCurrentPage(), editor);

    Select(*poses, 7);
    poses->FindGenesUsing();
    editor->ApplyPendingFilter();
    // The second command replaces the first filter and does not add to it.
    EXPECT_EQ(editor->GetFilterInForce(), "pose_ref:7");
}

TEST_F(NamePagesTest, a_dna1_pose_page_counts_100_slots_and_adds_below_them)
{
    OpenGenome(C1());
    auto* page = PageOf<PosesPanel>(PanelKind::Poses);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetRows().size(), 100u);
    // No pose is reserved, so a fresh genome starts with none in use, unlike the chemicals with
    // their slot 0.
    EXPECT_EQ(page->GetStatusText(), "0 poses in use, 100 slots free");
    // The first reply gives a name and the second cancels the description, to see whether half an
    // entry is kept.
    TypeInNextDialog("Sit");
    prompt.AnswerDialog([](wxDialog&) { return wxID_CANCEL; });
    page->AddName();
    // Cancelling the description stores nothing, not even the name.
    EXPECT_EQ(page->GetCellText(0, 1), "0");
    TypeInNextDialog("Sit");
    TypeInNextDialog("");
    page->AddName();
    // AddName works without a selection and takes the lowest free slot, here 0.
    EXPECT_EQ(page->GetCellText(0, 1), "Sit");
    EXPECT_EQ(page->GetStatusText(), "1 pose in use, 99 slots free");
    // The search for a selected row starts before the first one and gives its index, or -1 for
    // none; 0 means the new pose has been selected.
    EXPECT_EQ(page->GetList()->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 0);
}

TEST_F(NamePagesTest, the_variables_page_is_a_notice_before_dna3_and_saves_renamed_names)
{
    OpenGenome(C2());
    auto* page = PageOf<VariablesPanel>(PanelKind::Variables);
    ASSERT_NE(page, nullptr);
    page->RefreshDisplay();
    // The single row is a notice that stands in for the variables.
    ASSERT_EQ(page->GetList()->GetItemCount(), 1);
    EXPECT_EQ(page->GetList()->GetItemText(0, 0), "Not Available");
    EXPECT_EQ(page->GetList()->GetItemText(0, 1), "SVRule variables are not supported in C1/C2");
    // Saving with no variables to write counts as success and not as an error.
    EXPECT_TRUE(page->SaveVariableNames());

    // The same page object is used for the second genome and refreshed by hand, so its list is
    // rebuilt for the new generation.
    OpenGenome(C3());
    page->RefreshDisplay();
    ASSERT_EQ(page->GetList()->GetItemCount(), 16);
    page->GetList()->SetItemState(2, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    TypeInNextDialog(" Fear ");
    page->RenameSelectedVariable();
    // A variable's name keeps its outer spaces, unlike a chemical's, which is trimmed.
    EXPECT_EQ(page->GetList()->GetItemText(2, 1), " Fear ");
    ASSERT_TRUE(page->SaveVariableNames());
    EXPECT_TRUE(fs::exists(folders.User("C3", "VariableName.txt")));
}

TEST_F(NamePagesTest, neurology_adds_a_lobe_in_lower_case_and_refuses_a_short_one)
{
    OpenGenome(C3());
    auto* page = dynamic_cast<NeurologyPanel*>(window->GetPage(PanelKind::Neurology));
    ASSERT_NE(page, nullptr);
    page->PopulateLobes();

    // Four characters are typed, but two are trailing spaces. The refusal shows that they are
    // removed before the length is checked, leaving 2.
    TypeInNextDialog("ab  ");
    prompt.Answer(PromptAnswer::Ok);
    page->AddLobe();
    EXPECT_EQ(prompt.messages.back().caption, "Invalid LobE ID" == std::string() ? "" : "Invalid Lobe ID");
    EXPECT_EQ(prompt.messages.back().text, "Lobe ID must be exactly 4 characters.");

    TypeInNextDialog("VERB");
    page->AddLobe();
    EXPECT_EQ(page->GetCurrentLobe(), "verb");
    EXPECT_TRUE(page->HasUnsavedChanges());
    // A new lobe starts with one row, for neuron 0, so that there is a name to fill in.
    ASSERT_EQ(page->GetNeuronList()->GetItemCount(), 1);
    // Puts the text straight into the name column of row 0, as an edit in the cell would. The
    // arguments are value, row and column.
    page->GetNeuronList()->SetTextValue("Eat", 0, 1);
    page->AddNeuron();
    EXPECT_EQ(page->GetNeuronList()->GetTextValue(1, 0), "1");
    ASSERT_TRUE(page->SaveNeuronNames());
    EXPECT_FALSE(page->HasUnsavedChanges());
    // Neuron 1 was added but never named, so it is left out of what is stored.
    EXPECT_EQ(NeuronNamesRegistry::Instance().GetLobeNeuronNames(C3(), "verb"),
              (NeuronNamesRegistry::NeuronNames{{0, "Eat"}}));
    EXPECT_TRUE(fs::exists(folders.User("C3", "neuron_names.txt")));
}

// A neuron's row is renamed from its menu at the mouse, by a double click and by Enter, and
// cleared from its menu.
TEST_F(NamePagesTest, a_neurons_row_menu_double_click_and_enter_edit_its_name)
{
    OpenGenome(C3());
    // Stored before PopulateLobes is called, which reads the lobes that the page offers.
    NeuronNamesRegistry::Instance().SetLobeNeuronNames(C3(), "verb", {{0, "Eat"}, {1, "Drink"}, {2, "Rest"}});
    auto* page = dynamic_cast<NeurologyPanel*>(window->GetPage(PanelKind::Neurology));
    ASSERT_NE(page, nullptr);
    window->Show();
    window->SetSize(1000, 700);
    window->GetNotebook()->SetSelection(window->GetNotebook()->FindPage(page));
    page->PopulateLobes();
    ASSERT_EQ(page->GetCurrentLobe(), "verb");
    wxDataViewListCtrl& list = *page->GetNeuronList();
    ASSERT_TRUE(RunEventsUntil([&list] { return list.IsShownOnScreen() && list.GetItemCount() == 3; }));
    wxUIActionSimulator simulator;
    int along = 0;
    // Aims at the name column. It returns nothing because ASSERT_FALSE works only in a function
    // without a return value, so callers read the pointer's position afterwards.
    const auto pointAt = [&](int row)
    {
        const wxRect bounds = list.GetItemRect(list.RowToItem(row), list.GetColumn(1));
        // An empty rectangle means the row is not visible, so there is no place to click.
        ASSERT_FALSE(bounds.IsEmpty());
        // Each click somewhere else along the row: two clicks in one place would make a double click.
        along = (along + 20) % 100;
        const wxPoint point = list.GetMainWindow()->ClientToScreen(bounds.GetPosition() +
                                                                   wxPoint(10 + along, bounds.height / 2));
        simulator.MouseMove(point);
        RunEventsUntil([point] { return wxGetMousePosition() == point; });
    };
    // Each dialog is kept as one line made of its title, its message and, in square brackets, the
    // value it opened with.
    std::vector<wxString> asked;
    const auto type = [this, &asked](const wxString& text)
    {
        prompt.AnswerDialog(
            [&asked, text](wxDialog& dialog)
            {
                auto& entry = dynamic_cast<wxTextEntryDialog&>(dialog);
                wxString message;
                for (wxWindow* child : Descendants(&dialog))
                    if (auto* label = dynamic_cast<wxStaticText*>(child))
                        message += label->GetLabel();
                asked.push_back(dialog.GetTitle() + ": " + message + " [" + entry.GetValue() + "]");
                entry.SetValue(text);
                return wxID_OK;
            });
    };
    const auto rightClick = [&](int row, const wxString& choice)
    {
        pointAt(row);
        const wxPoint point = wxGetMousePosition();
        const PopupMenuSeen seen =
            ChooseFromPopupMenu(*page, choice, [&simulator] { simulator.MouseClick(wxMOUSE_BTN_RIGHT); });
        EXPECT_NEAR(seen.origin.x, point.x, 4) << "the menu opens at the mouse";
        EXPECT_NEAR(seen.origin.y, point.y, 4) << "the menu opens at the mouse";
        EXPECT_TRUE(seen.chosen) << choice;
        std::vector<wxString> items;
        for (const PopupMenuSeen::Item& item : seen.items)
            items.push_back(item.label);
        return items;
    };

    type("Sip");
    // The last item carries the number of the neuron clicked, so the menu is made for the row.
    EXPECT_EQ(
        rightClick(1, "Edit Neuron Name"),
        (std::vector<wxString>{"Edit Neuron Name", "Clear Neuron Name", "Find All Genes Using Neuron 1"}));
    EXPECT_EQ(list.GetSelectedRow(), 1) << "the row clicked is the one the menu acts on";
    // Clearing a name asks nothing, so no reply is queued for it.
    rightClick(2, "Clear Neuron Name");
    pointAt(0);
    type("Feed");
    simulator.MouseDblClick();
    // The first dialog came from the menu on row 1, and the double click on row 0 brings the
    // second.
    ASSERT_TRUE(RunEventsUntil([&asked] { return asked.size() == 2; }));
    // From the row clicked down to the last, as the keys move the list's cursor.
    list.SetFocus();
    PressKeyIn(*window, GDK_KEY_Down);
    PressKeyIn(*window, GDK_KEY_Down);
    // Two steps down from row 0 lead to row 2. This is checked first so that Enter is known to act
    // on the right row.
    ASSERT_EQ(list.GetSelectedRow(), 2);
    type("Sleep");
    PressKeyIn(*window, GDK_KEY_Return);
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0], "Edit Neuron Name: Enter name for Neuron 1: [Drink]");
    EXPECT_EQ(asked[1], "Edit Neuron Name: Enter name for Neuron 0: [Eat]");
    EXPECT_EQ(asked[2], "Edit Neuron Name: Enter name for Neuron 2: []") << "its name was cleared";
    EXPECT_EQ(list.GetTextValue(0, 1), "Feed");
    EXPECT_EQ(list.GetTextValue(1, 1), "Sip");
    EXPECT_EQ(list.GetTextValue(2, 1), "Sleep");
    EXPECT_TRUE(page->HasUnsavedChanges());
}

TEST_F(NamePagesTest, a_failed_neuron_save_stops_before_the_next_generation)
{
    OpenGenome(C3());
    auto* page = dynamic_cast<NeurologyPanel*>(window->GetPage(PanelKind::Neurology));
    ASSERT_NE(page, nullptr);
    // Both generations hold unsaved names, so the save has work to do for C2 and then for C3.
    NeuronNamesRegistry::Instance().SetLobeNeuronNames(C2(), "3", {{0, "two"}});
    NeuronNamesRegistry::Instance().SetLobeNeuronNames(C3(), "verb", {{0, "three"}});
    // A folder where the C2 file should go makes its write fail.
    fs::create_directories(folders.User("C2", "neuron_names.txt"));
    prompt.Answer(PromptAnswer::Ok);
    EXPECT_FALSE(page->SaveNeuronNames());
    // A single message shows that the save gives up at the first failure.
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].text, "Failed to save neuron names to file.");
    EXPECT_FALSE(fs::exists(folders.User("C3", "neuron_names.txt")));
    // The C3 names keep their modified mark, so a later save can still write them.
    EXPECT_TRUE(NeuronNamesRegistry::Instance().IsModified(C3()));
}

TEST_F(NamePagesTest, reset_to_defaults_without_the_shipped_file_keeps_the_lobe_names)
{
    OpenGenome(C3());
    auto* page = dynamic_cast<NeurologyPanel*>(window->GetPage(PanelKind::Neurology));
    ASSERT_NE(page, nullptr);
    NeuronNamesRegistry::Instance().SetLobeNeuronNames(C3(), "driv", {{0, "hunger"}});
    page->PopulateLobes();
    ASSERT_EQ(page->GetCurrentLobe(), "driv");
    // Yes accepts the replacement, and OK then closes the notice that there is no file to take the
    // defaults from.
    prompt.Answer(PromptAnswer::Yes);
    prompt.Answer(PromptAnswer::Ok);
    page->ResetLobeToDefaults();
    EXPECT_TRUE(prompt.messages.front().noIsDefault) << "Yes replaces the lobe's names";
    EXPECT_EQ(prompt.messages.back().text, "Could not find default neuron_names.txt file.");
    EXPECT_EQ(NeuronNamesRegistry::Instance().GetLobeNeuronNames(C3(), "driv"),
              (NeuronNamesRegistry::NeuronNames{{0, "hunger"}}));

    // Puts the defaults into the program folder, where shipped files are looked for. The page is
    // not opened again, so the reset has to look for the file each time it runs. The lambda keeps
    // the text in one string, since both iterators must come from the same object.
    folders.Place("program", "C3", "neuron_names.txt",
                  []
                  {
                      const std::string text = "[Lobe driv]\n0=Pain\n1=Hunger\n";
                      return ByteVector(text.begin(), text.end());
                  }());
    // Only the question needs an answer this time, as a reset that works shows no notice.
    prompt.Answer(PromptAnswer::Yes);
    page->ResetLobeToDefaults();
    // The lobe had a name for neuron 0 alone, so a name in row 1 can come only from the file.
    EXPECT_EQ(page->GetNeuronList()->GetTextValue(1, 1), "Hunger");
    // A reset changes the names in memory and counts as an unsaved change until the user saves.
    EXPECT_TRUE(page->HasUnsavedChanges());
}
