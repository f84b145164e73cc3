/*
 * Drives the cover page of a real main window against a scripted game, checking its live creature
 * tree, recent files, action buttons and pointer tips. The fixtures put a connection manager over
 * a shared ScriptedWorld, whose Answer supplies the replies to the page's scripts. Tests flip the
 * world's atomic flags, send toolkit events to the page's controls, then run the event loop until
 * the page has settled. The query counters show when a reading has begun, since the tree alone
 * cannot tell a fresh list from an equal old one. Dialog answers are queued before the press that
 * opens the dialog.
 */
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/tooltip.h>
#include <wx/toplevel.h>
#include <wx/treectrl.h>

#include "connection/ConnectionManager.h"
#include "connection/FakeAutomation.h"
#include "connection/ScriptedConnection.h"
#include "support/MainWindowFixture.h"
#include "support/ToolkitLogWindows.h"
#include "ui/comparison/ComparisonWindow.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/controls/DarkModeListCtrl.h"
#include "ui/crossover/CrossoverWindow.h"
#include "ui/pages/CoverPanel.h"
#include "ui/pages/ExportPanel.h"
#include "ui/worldmap/WorldMapWindow.h"

using CreatureConnection::ConnectionType;

namespace
{

// The later engine as the page meets it: two creatures, the second with parents, and a list
// query that can be held until the test lets it go.
struct ScriptedWorld
{
    // Atomic, like the other flags and counters here, because a held query waits on another thread
    // while the test goes on setting and reading them.
    std::atomic<bool> running{true};
    std::atomic<bool> holdList{false};
    // Raised before the gate, while listAnswers is raised after it: one query and no answer means
    // that a list query is being held.
    std::atomic<int> listQueries{0};
    std::atomic<int> listAnswers{0};
    // Answers a game gives amiss: an odd number of fields in the list, an error for the parents.
    std::atomic<bool> oddList{false};
    // Fails the parents query alone, so the creatures themselves can still be listed.
    std::atomic<bool> parentsFail{false};
    Gate listGate;

    // Picks the reply by a fragment of the script, so the wording around the fragment may change
    // without touching this. Returning false means that there is no game to answer; a game that
    // refuses a script returns true with a code other than 0.
    bool Answer(ConnectionType type, const std::string& script, std::string& reply, int& code)
    {
        // Cleared first, so that the parents error is the one path that leaves a code behind.
        code = 0;
        // No Creatures 1 or 2 is running.
        if (type == ConnectionType::OLE || !running)
            return false;
        // Each creature takes two fields, its moniker and its name as decimal character codes: 66
        // 111 98 reads Bob and 65 110 110 reads Ann. The odd list stops after BBBB, which leaves
        // three fields and no name for the second creature.
        if (script.find("enum 4 0 0") != std::string::npos)
        {
            ++listQueries;
            if (holdList)
                listGate.Wait();
            ++listAnswers;
            reply = oddList ? "AAAA|66 111 98 |BBBB|" : "AAAA|66 111 98 |BBBB|65 110 110 |";
        }
        else if (script.find("hist mon1") != std::string::npos)
        {
            // An error is still an answer: the text and the code reach the page, and the result is
            // true.
            if (parentsFail)
            {
                code = 1;
                reply = "Invalid command";
                return true;
            }
            // Five fields for each creature, in the order of the list. Bob's are NONE, empty,
            // NONE, empty, empty, so he has no parents; Ann's are AAAA, empty, XXXX, empty, empty,
            // so her mother is Bob and her father is a moniker that is not in the list.
            reply = "NONE||NONE|||AAAA||XXXX|||";
        }
        else if (script.find("wnam") != std::string::npos)
            reply = "Testworld";
        else
            reply = "connection_test";
        return true;
    }
};

// Hands the manager's work to the application's event loop with CallAfter. The work runs when a
// test lets events run, not inside Post, and Post needs wxTheApp to exist by then.
class ToolkitDispatcher final : public GuiDispatcher
{
public:
    void Post(std::function<void()> work) override { wxTheApp->CallAfter(std::move(work)); }
};

// Installs the connection manager over the scripted world before the application starts, which
// then keeps it and takes it down at its end.
class ScriptedGameInstalled
{
protected:
    // The world's flags are set before the manager is installed, so the first connection already
    // meets the game the test asked for.
    explicit ScriptedGameInstalled(bool running, bool holdList = false)
    {
        world->running = running;
        world->holdList = holdList;
        // Each connection asked for gets its own ScriptedConnection, but all of them share one
        // world. The lambdas hold the world by shared pointer, so it stays alive for as long as
        // the manager or a connection can still call it, even after the fixture is gone.
        ConnectionManager::SetInstance(std::make_unique<ConnectionManager>(
            std::make_shared<ToolkitDispatcher>(),
            [world = world](ConnectionType type)
            {
                return std::make_unique<ScriptedConnection>(
                    type, [world, type](const std::string& script, std::string& reply, int& code)
                    { return world->Answer(type, script, reply, code); });
            }));
    }

    // Initialised before the constructor's body runs, although it is declared below it, so the
    // body can use it.
    std::shared_ptr<ScriptedWorld> world = std::make_shared<ScriptedWorld>();
};

// The order of the bases matters: ScriptedGameInstalled is constructed first, and so the manager
// is in place before MainWindowFixture begins.
class CoverFixture : public ScriptedGameInstalled, public MainWindowFixture
{
protected:
    explicit CoverFixture(bool running = true, bool holdList = false)
        : ScriptedGameInstalled(running, holdList)
    {
    }
    // Runs before the destructors of the bases, so a query still held by a test that ended early
    // is let go before the window and the scripted game are taken down.
    ~CoverFixture() override { world->listGate.Open(); }

    CoverPanel& Cover() const { return *dynamic_cast<CoverPanel*>(window->GetPage(PanelKind::Cover)); }

    // Looks the control up by its id among the page's children. The result is null when there is
    // no such control or it is of another type, and the tests use it without a check.
    template <typename Control> static Control* Find(CoverPanel& cover, int id)
    {
        return dynamic_cast<Control*>(cover.FindWindow(id));
    }

    // Sends the button event straight to the button's handlers and returns when they have
    // returned. The enabled state of the button is not consulted, so tests that care about it
    // check IsEnabled themselves.
    static void Press(CoverPanel& cover, int id)
    {
        wxWindow* button = cover.FindWindow(id);
        wxCommandEvent press(wxEVT_BUTTON, id);
        press.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(press);
    }

    // Sets the selection before sending the event, so a handler that reads the control finds the
    // new index. In the tests below, index 0 selects game 3, index 1 game 2 and index 2 game 1.
    static void ChooseGame(CoverPanel& cover, int index)
    {
        wxControl* choice = cover.GetGameChoice();
        ChoiceControlUtils::SetSelection(choice, index);
        wxCommandEvent chosen(wxEVT_CHOICE, choice->GetId());
        chosen.SetEventObject(choice);
        choice->GetEventHandler()->ProcessEvent(chosen);
    }

    // Creature labels, each parent entry indented under its creature.
    static std::vector<std::string> TreeLines(wxTreeCtrl* tree)
    {
        std::vector<std::string> lines;
        const wxTreeItemId root = tree->GetRootItem();
        // A tree without a root has nothing to enumerate and gives no lines.
        if (!root.IsOk())
            return lines;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId item = tree->GetFirstChild(root, cookie); item.IsOk();
             item = tree->GetNextChild(root, cookie))
        {
            lines.push_back(tree->GetItemText(item).utf8_string());
            // The inner loop needs a cookie of its own; sharing the outer one would lose the place
            // among the creatures.
            wxTreeItemIdValue inner;
            for (wxTreeItemId child = tree->GetFirstChild(item, inner); child.IsOk();
                 child = tree->GetNextChild(item, inner))
                lines.push_back("  " + tree->GetItemText(child).utf8_string());
        }
        return lines;
    }

    // Waits for two things at once: the reading is over and the tree has exactly this many lines,
    // parent entries counted. A tree that already has that many lines satisfies it at once, so
    // after a reload the tests first wait for listQueries to rise.
    bool WaitForCreatures(std::size_t lines)
    {
        return RunEventsUntil(
            [&]
            { return !Cover().IsReadingCreatures() && TreeLines(Cover().GetCreatureTree()).size() == lines; },
            5000);
    }
};

// Four lines for two creatures. The mother's moniker AAAA is in the list and is shown by name;
// XXXX is not, so the moniker itself is shown.
const std::vector<std::string> ListedWorld = {"Bob", "Ann", "  Mother: Bob", "  Father: XXXX"};

class CoverWithGame : public CoverFixture
{
};

class CoverWithHungGame : public CoverFixture
{
protected:
    // The hold is set from the start, so even the first list query, made while the window comes
    // up, is caught at the gate.
    CoverWithHungGame() : CoverFixture(true, true) {}
};

class CoverWithoutGame : public CoverFixture
{
protected:
    CoverWithoutGame() : CoverFixture(false) {}
};

} // namespace

TEST_F(CoverWithGame, the_running_game_s_creatures_are_listed_with_their_parents)
{
    CoverPanel& cover = Cover();
    ASSERT_TRUE(WaitForCreatures(ListedWorld.size()));
    EXPECT_EQ(TreeLines(cover.GetCreatureTree()), ListedWorld);
    EXPECT_TRUE(cover.IsConnected());
    // The text after the bracket is left open, as it is not what this test is about.
    EXPECT_TRUE(cover.GetStatusLabel()->GetLabel().StartsWith("Running Game ("));
    EXPECT_TRUE(Find<wxButton>(cover, 3007)->IsEnabled());
    EXPECT_TRUE(Find<wxButton>(cover, 3001)->IsEnabled());
    window->SetSize(window->FromDIP(wxSize(1100, 760)));
    cover.GetCreatureTree()->ExpandAll();
    // The condition is never met, so events run for the whole time given and the resized, expanded
    // window can be drawn before the screenshot.
    RunEventsUntil([] { return false; }, 200);
    EXPECT_FALSE(SaveScreenshot(*window, "cover-live-creatures.png").empty());

    // A parent entry stands for the parent.
    wxTreeCtrl* tree = cover.GetCreatureTree();
    wxTreeItemIdValue cookie;
    // Called for the cookie it sets; the first child, Bob, is not needed, and the next one is Ann.
    tree->GetFirstChild(tree->GetRootItem(), cookie);
    const wxTreeItemId ann = tree->GetNextChild(tree->GetRootItem(), cookie);
    wxTreeItemIdValue inner;
    const wxTreeItemId mother = tree->GetFirstChild(ann, inner);
    tree->SelectItem(mother);
    // AAAA is Bob's moniker. Had the entry stood for the creature it hangs under, this would be
    // Ann's BBBB.
    EXPECT_EQ(cover.GetSelectedCreatureMonikers(), std::vector<std::string>{"AAAA"});
    EXPECT_EQ(Find<wxButton>(cover, 3000)->GetLabel(), "Load Live Creature");

    // Reload reads the world again and lists the same creatures.
    const int queries = world->listQueries;
    Press(cover, 3007);
    // The old tree has the same four lines, so the wait for the creatures would succeed before the
    // reload began without this one.
    ASSERT_TRUE(RunEventsUntil([&] { return world->listQueries > queries; }, 5000));
    ASSERT_TRUE(WaitForCreatures(ListedWorld.size()));
    EXPECT_EQ(TreeLines(cover.GetCreatureTree()), ListedWorld);
}

TEST_F(CoverWithGame, answers_amiss_are_told_on_standard_output_and_never_in_a_window)
{
    CoverPanel& cover = Cover();
    ASSERT_TRUE(WaitForCreatures(ListedWorld.size()));
    // Collects the toolkit's log windows from here on; together with the count of top-level
    // windows it shows that a bad answer opened nothing.
    const ToolkitLogWindows log;
    const std::size_t windows = wxTopLevelWindows.size();
    const struct
    {
        // A reference, because an atomic cannot be copied and the row has to switch the world's
        // own flag. It can still be written through although the rows are const.
        std::atomic<bool>& fault;
        std::vector<std::string> listed;
        const char* line;
    } rows[] = {
        {world->parentsFail,
         {"Bob", "Ann"},
         "Warning: Failed to fetch parent information for creatures: CAOS error 1: Invalid command\n"},
        {world->oddList, {}, "Warning: unexpected creature list reply: AAAA|66 111 98 |BBBB|\n"},
    };
    // A failed parents query costs the parents alone, and the two names stay. A list that cannot
    // be split into pairs is dropped whole and quoted in the warning.
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.line);
        row.fault = true;
        const int queries = world->listQueries;
        // Starts just before the press, so the text compared below belongs to this reload. The
        // check that follows is not fatal, so the capture is always ended and the flag cleared for
        // the next row.
        testing::internal::CaptureStdout();
        Press(cover, 3007);
        // Both conditions are needed: before the new query starts the page may not be reading yet,
        // and once it has started the answer may still be on its way.
        EXPECT_TRUE(RunEventsUntil(
            [&] { return world->listQueries > queries && !cover.IsReadingCreatures(); }, 5000));
        FlushPendingWork();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), row.line);
        EXPECT_EQ(TreeLines(cover.GetCreatureTree()), row.listed);
        row.fault = false;
    }
    EXPECT_EQ(log.shown, std::vector<std::string>{});
    EXPECT_EQ(wxTopLevelWindows.size(), windows);
}

TEST_F(CoverWithHungGame, a_game_that_does_not_answer_never_holds_up_the_window)
{
    CoverPanel& cover = Cover();
    // Once the query is counted it is at the gate, and it stays there until this test opens it.
    ASSERT_TRUE(RunEventsUntil([&] { return world->listQueries > 0; }));
    ASSERT_TRUE(cover.IsReadingCreatures());
    // Neither the window's making nor a page hearing again that the game is connected waited for
    // the query the game holds: it has not been answered yet.
    EXPECT_EQ(world->listAnswers, 0);
    auto& exportPage = dynamic_cast<ExportPanel&>(*window->GetPage(PanelKind::Export));
    // Told directly that game 3 is connected. If the page asked the game and waited here, the
    // answer would have to pass the closed gate first.
    exportPage.OnConnectionStateChanged(3, static_cast<int>(CreatureConnection::ConnectionState::Connected),
                                        "");
    EXPECT_EQ(world->listAnswers, 0);

    // The window keeps handling its events, and a change of game is done at once: both while the
    // query is still held.
    bool handled = false;
    // The lambda refers to a local variable, so the test waits for it to run before going on.
    window->CallAfter([&] { handled = true; });
    ASSERT_TRUE(RunEventsUntil([&] { return handled; }));
    ChooseGame(cover, 1);
    EXPECT_EQ(cover.GetSelectedGame(), 2);
    // Still no answer, so the change of game above was finished without the held query.
    EXPECT_EQ(world->listAnswers, 0);

    // What the held query answers at last belongs to the game left behind.
    world->listGate.Open();
    ASSERT_TRUE(RunEventsUntil([&] { return !cover.IsReadingCreatures(); }, 5000));
    // The reply lists two creatures, but game 2 is selected by now, so they must not appear.
    EXPECT_TRUE(TreeLines(cover.GetCreatureTree()).empty());

    // holdList is still set, so the new query goes through the same gate, which is open now.
    ChooseGame(cover, 0);
    EXPECT_EQ(cover.GetSelectedGame(), 3);
    ASSERT_TRUE(WaitForCreatures(ListedWorld.size()));
    EXPECT_EQ(TreeLines(cover.GetCreatureTree()), ListedWorld);
}

TEST_F(CoverWithoutGame, without_a_game_the_page_says_so_and_offers_no_live_actions)
{
    CoverPanel& cover = Cover();
    // The page starts before the search for a game has ended, so the label is awaited, not read at
    // once.
    ASSERT_TRUE(RunEventsUntil(
        [&] { return cover.GetStatusLabel()->GetLabel() == "No running game detected"; }, 5000));
    EXPECT_FALSE(cover.IsConnected());
    EXPECT_TRUE(TreeLines(cover.GetCreatureTree()).empty());
    EXPECT_FALSE(Find<wxButton>(cover, 3007)->IsEnabled());
    EXPECT_FALSE(Find<wxButton>(cover, 3001)->IsEnabled());
    EXPECT_EQ(Find<wxButton>(cover, 3000)->GetLabel(), "Load Genome File...");
    EXPECT_EQ(cover.GetFirstChoiceLabel()->GetLabel(), "(Choose file or live creature...)");
    EXPECT_EQ(cover.GetSecondChoiceLabel()->GetLabel(), "(Choose file or live creature...)");
}

TEST_F(CoverWithoutGame, recent_files_that_exist_are_listed_and_two_of_them_are_compared)
{
    CoverPanel& cover = Cover();
    const std::string first = Genome3("first.gen");
    const std::string second = Genome3("second.gen");
    Preferences& preferences = *app.GetPreferences();
    // The file in the middle is not created, so the page has a gap to skip between two files that
    // exist.
    preferences.recentFiles = {first, folder.File("gone.gen"), second};
    cover.PopulateRecentFiles();

    DarkModeListCtrl* list = cover.GetRecentList();
    ASSERT_EQ(list->GetItemCount(), 2);
    EXPECT_EQ(list->GetItemText(0), "first.gen");
    // Row 1 shows the third recent file. Its data is 2, the index in recentFiles, and not the row
    // number.
    EXPECT_EQ(list->GetItemData(1), 2) << "items keep their place in the recent list";
    EXPECT_TRUE(Find<wxButton>(cover, 3004)->IsEnabled());

    for (long item : {0L, 1L})
        list->SetItemState(item, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    // Called directly, so the labels and buttons follow the selection set by code whether or not
    // that raised a selection event.
    cover.UpdateLoadButtonLabel();
    cover.UpdateActionButtons();
    EXPECT_EQ(Find<wxButton>(cover, 3000)->GetLabel(), "Load 2 Genomes");
    EXPECT_EQ(Find<wxButton>(cover, 3002)->GetLabel(), "Compare Genomes");
    EXPECT_EQ(cover.GetFirstChoiceLabel()->GetLabel(), "first.gen");
    EXPECT_EQ(cover.GetSecondChoiceLabel()->GetLabel(), "second.gen");

    Press(cover, 3002);
    ComparisonWindow* comparison = nullptr;
    // The new window is not handed back by the press, so it is looked for by type among the
    // top-level windows.
    for (wxWindow* top : wxTopLevelWindows)
        if (auto* found = dynamic_cast<ComparisonWindow*>(top))
            comparison = found;
    ASSERT_NE(comparison, nullptr);
    EXPECT_EQ(comparison->GetLeftPath(), wxString::FromUTF8(first));
    EXPECT_EQ(comparison->GetRightPath(), wxString::FromUTF8(second));
    // Both genomes came from the selected rows, so no file dialog was needed.
    EXPECT_TRUE(prompt.fileChoices.empty());

    Press(cover, 3003);
    CrossoverWindow* crossover = nullptr;
    for (wxWindow* top : wxTopLevelWindows)
        if (auto* found = dynamic_cast<CrossoverWindow*>(top))
            crossover = found;
    ASSERT_NE(crossover, nullptr);
    EXPECT_EQ(crossover->GetTitle(), "Crossover analysis - first.gen");
    // The first selected file is the one analysed and the second is offered as its partner.
    EXPECT_EQ(ChoiceControlUtils::GetString(crossover->GetPartnerChooser(), 0), "second.gen");
    EXPECT_TRUE(prompt.messages.empty());
    // A forced close, which the window cannot veto.
    crossover->Close(true);

    Press(cover, 3004);
    EXPECT_TRUE(preferences.recentFiles.empty());
    EXPECT_EQ(list->GetItemCount(), 0);
    EXPECT_FALSE(Find<wxButton>(cover, 3004)->IsEnabled());
}

TEST_F(CoverWithoutGame, with_nothing_chosen_both_genomes_are_asked_for_and_the_same_file_refused)
{
    CoverPanel& cover = Cover();
    const std::string genome = Genome3("only.gen");
    // The same path answers both dialogs, and the Ok closes the warning that follows. All three
    // are queued first, because the press returns after the whole exchange.
    prompt.AnswerFile(wxString::FromUTF8(genome));
    prompt.AnswerFile(wxString::FromUTF8(genome));
    prompt.Answer(PromptAnswer::Ok);
    Press(cover, 3002);

    ASSERT_EQ(prompt.fileChoices.size(), 2u);
    EXPECT_EQ(prompt.fileChoices[0].message, "Choose first genome to compare");
    EXPECT_EQ(prompt.fileChoices[1].message, "Choose second genome to compare");
    EXPECT_EQ(prompt.fileChoices[1].folder, wxString::FromUTF8(folder.Path().string()))
        << "the second dialog starts where the first ended";
    EXPECT_FALSE(prompt.fileChoices[0].wildcard.Contains("agents"));
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "Same File Selected");
    EXPECT_EQ(prompt.messages[0].icon, PromptIcon::Warning);

    // Another game forgets the chosen folder, so the next dialog starts in that game's folder.
    ChooseGame(cover, 2);
    EXPECT_EQ(cover.GetSelectedGame(), 1);
    EXPECT_TRUE(app.GetPreferences()->lastOpenFolder.empty());
}

TEST_F(CoverWithoutGame,
       loading_three_recent_files_opens_the_first_here_and_the_others_in_windows_of_their_own)
{
    CoverPanel& cover = Cover();
    const std::vector<std::string> files = {Genome3("one.gen"), Genome3("two.gen"), Genome3("three.gen")};
    app.GetPreferences()->recentFiles = files;
    cover.PopulateRecentFiles();
    DarkModeListCtrl* list = cover.GetRecentList();
    ASSERT_EQ(list->GetItemCount(), 3);
    for (long item = 0; item < 3; ++item)
        list->SetItemState(item, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    cover.UpdateLoadButtonLabel();
    EXPECT_EQ(Find<wxButton>(cover, 3000)->GetLabel(), "Load 3 Genomes");

    Press(cover, 3000);
    ASSERT_TRUE(RunEventsUntil(
        [&]
        {
            for (MainWindow* shown : app.GetMainWindows())
                if (shown->IsLoading() || !shown->GetGenome())
                    return false;
            return true;
        }));
    ASSERT_EQ(app.GetMainWindows().size(), 3u);
    EXPECT_EQ(window->GetFilePath(), wxString::FromUTF8(files[0]));
    EXPECT_TRUE(app.GetMainWindows()[1]->IsShowingFile(wxString::FromUTF8(files[1]), wxString()));
    EXPECT_TRUE(app.GetMainWindows()[2]->IsShowingFile(wxString::FromUTF8(files[2]), wxString()));

    // The live world map belongs to the window, which opens one for the game the page follows.
    wxCommandEvent press(wxEVT_BUTTON, 3001);
    cover.ProcessWindowEvent(press);
    EXPECT_TRUE(prompt.messages.empty());
    const auto map =
        std::find_if(wxTopLevelWindows.begin(), wxTopLevelWindows.end(),
                     [](wxWindow* top) { return dynamic_cast<WorldMapWindow*>(top) != nullptr; });
    ASSERT_NE(map, wxTopLevelWindows.end());
    EXPECT_EQ(dynamic_cast<WorldMapWindow*>(*map)->GetGameType(), cover.GetSelectedGame());
    EXPECT_TRUE((*map)->IsShown());
}

namespace
{

// A window without a tip and one with an empty tip both read as empty text.
wxString ToolTipOf(const wxWindow& window)
{
    return window.GetToolTip() ? window.GetToolTip()->GetTip() : wxString();
}

// The pointer moved to that place of the window, as the display reports it.
void MovePointer(wxWindow& window, const wxPoint& place)
{
    // The position is relative to the given window. The real pointer does not move.
    wxMouseEvent moved(wxEVT_MOTION);
    moved.SetEventObject(&window);
    moved.SetPosition(place);
    window.GetEventHandler()->ProcessEvent(moved);
}

} // namespace

// A recent file double-clicked opens in the window, and the pointer over a row tells its path.
TEST_F(CoverWithoutGame, a_recent_files_double_click_opens_it_and_the_pointer_over_it_tells_its_path)
{
    CoverPanel& cover = Cover();
    const std::string first = Genome3("first.gen");
    // Three genes, so the gene count checked at the end shows that this file and not the first was
    // opened.
    const std::string second = Genome3("second.gen", 3);
    app.GetPreferences()->recentFiles = {first, folder.File("gone.gen"), second};
    cover.PopulateRecentFiles();
    window->Show();
    window->SetSize(window->FromDIP(wxSize(1000, 700)));
    DarkModeListCtrl& list = *cover.GetRecentList();
    ASSERT_EQ(list.GetItemCount(), 2);
    wxRect row;
    // The rectangle is of use once the list has been laid out and is on screen, so events run
    // until the row has a height.
    ASSERT_TRUE(
        RunEventsUntil([&] { return list.GetItemRect(1, row) && row.height > 0 && list.IsShownOnScreen(); }));

    // The motion goes to the child window that draws the rows, but the tip is read from the list.
    // The second place, two pixels above the bottom edge, lies below both rows and has to clear
    // the tip.
    MovePointer(*list.GetRowsWindow(), row.GetPosition() + wxPoint(4, row.height / 2));
    EXPECT_EQ(ToolTipOf(list), wxString::FromUTF8(second));
    MovePointer(*list.GetRowsWindow(), wxPoint(4, list.GetRowsWindow()->GetClientSize().y - 2));
    EXPECT_EQ(ToolTipOf(list), "");

    wxListEvent activated(wxEVT_LIST_ITEM_ACTIVATED, list.GetId());
    activated.SetEventObject(&list);
    activated.m_itemIndex = 1;
    // Carries 2, the file's index in recentFiles. Taking the row number 1 for that index would
    // lead to the file that does not exist.
    activated.m_item.SetData(list.GetItemData(1));
    list.GetEventHandler()->ProcessEvent(activated);
    ASSERT_TRUE(WaitForLoad(*window));
    EXPECT_EQ(window->GetFilePath(), wxString::FromUTF8(second));
    ASSERT_NE(window->GetGenome(), nullptr);
    EXPECT_EQ(window->GetGenome()->GetGeneCount(), 3u);
    // The opened file leads the list now.
    EXPECT_EQ(list.GetItemText(0), "second.gen");
}

// The pointer over a creature tells its moniker; a click beside the rows clears the selection,
// and a double click on a creature does what Load does.
TEST_F(CoverWithGame, the_creature_tree_tells_monikers_clears_on_a_click_beside_and_loads_on_a_double_click)
{
    CoverPanel& cover = Cover();
    ASSERT_TRUE(WaitForCreatures(ListedWorld.size()));
    window->Show();
    window->SetSize(window->FromDIP(wxSize(1000, 700)));
    wxTreeCtrl& tree = *cover.GetCreatureTree();
    wxTreeItemIdValue cookie;
    const wxTreeItemId bob = tree.GetFirstChild(tree.GetRootItem(), cookie);
    wxRect bounds;
    // The rectangle of the label text alone, awaited until the tree is laid out.
    ASSERT_TRUE(RunEventsUntil([&] { return tree.GetBoundingRect(bob, bounds, true) && bounds.height > 0; }));

    MovePointer(tree, bounds.GetPosition() + wxPoint(2, bounds.height / 2));
    EXPECT_EQ(ToolTipOf(tree), "AAAA");
    const wxPoint beside(2, tree.GetClientSize().y - 2);
    int flags = 0;
    // Makes sure that the place chosen is on no row; otherwise the checks of the tip and of the
    // cleared selection would say nothing.
    ASSERT_FALSE(tree.HitTest(beside, flags).IsOk());
    MovePointer(tree, beside);
    EXPECT_EQ(ToolTipOf(tree), "");

    tree.SelectItem(bob);
    ASSERT_EQ(cover.GetSelectedCreatureMonikers(), std::vector<std::string>{"AAAA"});
    ASSERT_EQ(Find<wxButton>(cover, 3000)->GetLabel(), "Load Live Creature");
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    press.SetEventObject(&tree);
    press.SetPosition(beside);
    tree.GetEventHandler()->ProcessEvent(press);
    EXPECT_TRUE(cover.GetSelectedCreatureMonikers().empty());
    EXPECT_EQ(Find<wxButton>(cover, 3000)->GetLabel(), "Load Genome File...");

    // The scripted game keeps no genome files: Load, and so the double click, asks for one.
    tree.SelectItem(bob);
    // An empty path stands for a cancelled dialog, so no genome is loaded and the window still has
    // none at the end.
    prompt.AnswerFile("");
    wxTreeEvent activated(wxEVT_TREE_ITEM_ACTIVATED, &tree, bob);
    tree.GetEventHandler()->ProcessEvent(activated);
    ASSERT_EQ(prompt.fileChoices.size(), 1u);
    EXPECT_EQ(prompt.fileChoices[0].message, "Open Genome File");
    EXPECT_EQ(window->GetGenome(), nullptr);
}

// Reconnect looks for a running game again, which lists its creatures anew.
TEST_F(CoverWithGame, reconnect_looks_for_the_game_again)
{
    CoverPanel& cover = Cover();
    ASSERT_TRUE(WaitForCreatures(ListedWorld.size()));
    // Noted before the press, as the tree already shows the lines awaited below.
    const int queries = world->listQueries;
    Press(cover, 3008);
    ASSERT_TRUE(RunEventsUntil([&] { return world->listQueries > queries; }, 5000));
    ASSERT_TRUE(WaitForCreatures(ListedWorld.size()));
    EXPECT_TRUE(cover.IsConnected());
}
