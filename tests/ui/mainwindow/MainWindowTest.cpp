/*
 * Drives a main window the way a user would, through file opens, menu, update and close events,
 * and checks titles, status texts, pages, menus and prompts afterwards. The tests share the
 * fixture's `window`, `app`, `folder` and scripted `prompt`; an answer must be queued before the
 * step that raises its message. Loads end only after the call that starts them has returned, so
 * tests that do not go through `Open` wait with `WaitForLoad` before judging the result. Where
 * timing matters, testing hooks replace the file reader, the loading dialog's delay or the
 * container source, and queued events and timer ticks are run by hand.
 */
#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/eventfilter.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/statusbr.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include "app/Preferences.h"
#include "io/GenomeFile.h"
#include "model/Genome.h"
#include "model/GenomeReader.h"
#include "support/Fixtures.h"
#include "support/GameVersions.h"
#include "support/MainWindowFixture.h"
#include "support/ScopedTestingHook.h"
#include "support/ScriptedPrompt.h"
#include "support/StartedApp.h"
#include "support/TempFolder.h"
#include "support/WindowTesting.h"
#include "ui/GenomeFileKinds.h"
#include "ui/KeybindingRegistry.h"
#include "ui/SelectGenomeFileDialog.h"
#include "ui/controls/DarkModeListCtrl.h"
#include "ui/dialogs/GeneDialogManager.h"
#include "ui/mainwindow/GenomeLoadProgressDialog.h"
#include "ui/mainwindow/MainMenuBar.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/pages/BasePanel.h"
#include "ui/pages/CoverPanel.h"
#include "ui/pages/GeneEditorPanel.h"
#include "undo/CommandHistory.h"
#include "undo/commands/MoveGeneCommand.h"
#include "undo/commands/RenameGeneCommand.h"
#include "utils/DataDirectoryManager.h"
#include "view/ContainerGenomeSource.h"
#include "view/geneeditor/GeneEditRules.h"

namespace fs = std::filesystem;

namespace
{

// Reads the tabs in notebook order, so a page that still exists but has been taken out of the
// notebook does not appear.
std::vector<wxString> PageTitles(const MainWindow& window)
{
    std::vector<wxString> titles;
    for (std::size_t index = 0; index < window.GetNotebook()->GetPageCount(); ++index)
        titles.push_back(window.GetNotebook()->GetPageText(index));
    return titles;
}

// The full set of tabs, as shown without a genome and for a DNA3 one. Tests rely on the positions
// as well as the names: 2 is Brain, 3 is Gene Editor, 7 is Poses.
const std::vector<wxString> AllPages = {"Cover",        "Genotype",  "Brain", "Gene Editor", "Organ View",
                                        "Biochemistry", "Neurology", "Poses", "Variables",   "Export"};

// The result is null when the page is not a BasePanel, because the dynamic cast then fails.
BasePanel* PageOf(const MainWindow& window, PanelKind kind)
{
    return dynamic_cast<BasePanel*>(window.GetPage(kind));
}

// Records every window that the "Loading Genome" dialog shows.
class ShowWatcher final : public wxEventFilter
{
public:
    // Filters sit in one application-wide chain that holds plain pointers. The watcher therefore
    // sees the events of every window, and must take itself out before it dies or the chain would
    // point at a dead object.
    ShowWatcher() { wxEvtHandler::AddFilter(this); }
    ~ShowWatcher() override { wxEvtHandler::RemoveFilter(this); }

    int FilterEvent(wxEvent& event) override
    {
        // The type check comes first because it is what makes the static cast to wxShowEvent below
        // valid.
        if (event.GetEventType() == wxEVT_SHOW)
        {
            auto* shown = dynamic_cast<wxTopLevelWindow*>(event.GetEventObject());
            // wxEVT_SHOW is sent for hiding too, so IsShown keeps one dialog that opens and closes
            // from counting twice.
            if (shown && shown->GetTitle() == "Loading Genome" && static_cast<wxShowEvent&>(event).IsShown())
                ++loadingDialogsShown;
        }
        // Event_Skip lets the event go on to its normal handlers, so watching does not change what
        // the window does.
        return Event_Skip;
    }

    int loadingDialogsShown = 0;
};

// Lists what is left on disk by name prefix alone, so an empty result means that no extraction
// folder remains, whichever load made it.
std::vector<fs::path> ExtractionFolders()
{
    std::vector<fs::path> found;
    // Where the program puts them, wherever the environment's cache folder is.
    const fs::path base = ExtractionBaseFolder();
    // With the error code, a base folder that does not exist gives an empty iteration instead of
    // an exception, and so counts as nothing left behind.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(base, error))
    {
        if (entry.path().filename().string().starts_with("Brannock_"))
            found.push_back(entry.path());
    }
    return found;
}

} // namespace

// Nothing is opened here, so this pins the starting state: all ten pages are present before any
// genome has decided which of them apply.
TEST_F(MainWindowFixture, a_new_window_shows_every_page_in_order_on_the_cover_and_no_genome)
{
    EXPECT_EQ(window->GetTitle(), TitleOf(*window, ""));
    EXPECT_EQ(PageTitles(*window), AllPages);
    EXPECT_EQ(window->GetNotebook()->GetSelection(), 0);
    EXPECT_EQ(window->GetStatusBar()->GetStatusText(0), "No genome loaded");
    EXPECT_EQ(window->GetStatusBar()->GetStatusText(1), "");
    EXPECT_EQ(window->GetGenome(), nullptr);
}

TEST_F(MainWindowFixture, a_small_genome_opens_without_the_loading_dialog_and_titles_the_window)
{
    const std::string path = Genome3("norn.gen", 3);
    // Longer than any load of three genes, however busy the machine.
    const ScopedTestingHook patientDialog(SetLoadingDialogDelayForTesting, 60'000);
    // Has to exist before the load starts, since it counts only the show events sent during its
    // own life.
    ShowWatcher watcher;
    Open(path);
    ASSERT_NE(window->GetGenome(), nullptr);
    EXPECT_EQ(window->GetGenome()->GetGeneCount(), 3u);
    EXPECT_FALSE(window->GetGenome()->IsModified());
    EXPECT_EQ(window->GetTitle(), TitleOf(*window, " norn"));
    EXPECT_EQ(window->GetStatusBar()->GetStatusText(0),
              "DNA3 (Creatures 3 / Docking Station) | Genome: norn");
    EXPECT_EQ(watcher.loadingDialogsShown, 0);
    // A successful load puts the file at the head of the recent list.
    EXPECT_EQ(app.GetPreferences()->recentFiles.front(), path);
    EXPECT_TRUE(prompt.messages.empty());

    // The user can work again: no input filter is left behind to swallow commands. The count
    // outlives this test, as the window does.
    const auto commands = std::make_shared<int>(0);
    window->Bind(
        wxEVT_MENU, [commands](wxCommandEvent&) { ++*commands; }, 7777);
    // ProcessWindowEvent runs the handler before it returns, so the count can be checked on the
    // next line without running the event loop.
    wxCommandEvent command(wxEVT_MENU, 7777);
    window->ProcessWindowEvent(command);
    EXPECT_EQ(*commands, 1);
}

TEST_F(MainWindowFixture, the_real_lilo_genome_opens_with_every_gene)
{
    BRANNOCK_REQUIRE_FIXTURE(lilo, "genomes/c3-lilo.gen");
    const std::string path = lilo.string();
    // The file is read once directly, so the expected gene count comes from the file itself and
    // not from a number written here.
    Genome expected;
    GenomeReader reader;
    ASSERT_TRUE(LoadGenomeFile(reader, path, expected));
    // The window is expected to raise a prompt only when the reader has warnings, so an answer is
    // queued only in that case, and before the load.
    if (!reader.GetWarnings().empty())
        prompt.Answer(PromptAnswer::Ok);
    Open(path);
    ASSERT_NE(window->GetGenome(), nullptr);
    EXPECT_EQ(window->GetGenome()->GetGeneCount(), expected.GetGeneCount());
    EXPECT_EQ(window->GetTitle(), TitleOf(*window, " c3-lilo"));
    EXPECT_EQ(PageTitles(*window), AllPages);
}

TEST_F(MainWindowFixture, a_file_that_is_no_genome_shows_the_load_error_and_keeps_the_genome)
{
    // A good genome must be open first; otherwise there would be nothing for the failed load to
    // leave in place.
    Open(Genome3());
    Genome* before = window->GetGenome();
    const std::string bad = folder.File("notes.gen");
    WriteFileBytes(bad, ByteVector{'n', 'o', 't', ' ', 'D', 'N', 'A'});
    // The same bad file is read directly to get the reader's own error text. The expected message
    // is built from it and so follows any change in the reader's wording.
    Genome scratch;
    GenomeReader reader;
    ASSERT_FALSE(LoadGenomeFile(reader, bad, scratch));

    prompt.Answer(PromptAnswer::Ok);
    Open(bad);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "Load Error");
    EXPECT_EQ(prompt.messages[0].text, "Failed to load genome file:\n" + wxString::FromUTF8(bad) +
                                           "\n\nError: " + wxString::FromUTF8(reader.GetError()) +
                                           "\nGenetic errors: 0\nGenes loaded: 0");
    // Comparing pointers shows that the genome object itself survived, not that an equal one was
    // loaded again.
    EXPECT_EQ(window->GetGenome(), before);
    EXPECT_EQ(window->GetTitle(), TitleOf(*window, " norn"));
}

TEST_F(MainWindowFixture, another_game_swaps_the_pages_without_destroying_them_and_keeps_the_selection)
{
    Open(Genome3());
    wxWindow* brain = window->GetPage(PanelKind::Brain);
    // Index 2 is Brain, a page that DNA1 lacks. ChangeSelection moves the selection without
    // sending page change events.
    window->GetNotebook()->ChangeSelection(2);

    Open(Genome1());
    EXPECT_EQ(PageTitles(*window), (std::vector<wxString>{"Cover", "Genotype", "Gene Editor", "Biochemistry",
                                                          "Neurology", "Poses", "Export"}));
    // The selected Brain tab has gone, so the selection falls back to the first page.
    EXPECT_EQ(window->GetNotebook()->GetSelection(), 0);
    // The page is only taken out of the notebook: the window still hands out the same object, now
    // hidden, so pointers to it stay good across a change of game.
    EXPECT_EQ(window->GetPage(PanelKind::Brain), brain);
    EXPECT_FALSE(brain->IsShown());
    EXPECT_EQ(window->GetStatusBar()->GetStatusText(0), "DNA1 | Genome: mum");

    // Index 5 is Poses among the seven DNA1 pages, but 7 among all ten. The selection must follow
    // the page and not the number: had it stayed at 5, the tab shown would be Biochemistry.
    window->GetNotebook()->ChangeSelection(5);
    Open(Genome3("other.gen"));
    EXPECT_EQ(PageTitles(*window), AllPages);
    EXPECT_EQ(
        window->GetNotebook()->GetPageText(static_cast<std::size_t>(window->GetNotebook()->GetSelection())),
        "Poses");
    // Brain returns to its old place as the same object, not as a new page.
    EXPECT_EQ(window->GetNotebook()->GetPage(2), brain);

    // A genome of the same game leaves the notebook as it is.
    Open(Genome3("third.gen"));
    EXPECT_EQ(PageTitles(*window), AllPages);
    EXPECT_EQ(window->GetNotebook()->GetSelection(), 7);
}

TEST_F(MainWindowFixture, an_edits_warnings_show_in_order_after_the_list_took_its_selection)
{
    Open(Genome3());
    // Changes no gene. All that matters is the edit it reports: select gene 0 afterwards, and show
    // two warnings.
    struct Warned final : Command
    {
        void Execute() override {}
        void Undo() override {}
        std::string GetDescription() const override { return "Warned"; }
        GenomeEdit GetLastEdit() const override
        {
            GenomeEdit edit;
            edit.selectAfter = GeneSelection{GeneSelection::Kind::Genes, {0}, false, false};
            edit.warnings = {"first", "second"};
            return edit;
        }
    };
    GeneEditorPanel* list = window->GetGeneList();
    ASSERT_NE(list, nullptr);
    window->ShowGeneEditorPage();
    // The list gets its rows only once events run, so the test waits for them; without rows, gene
    // 0 could not be selected.
    ASSERT_TRUE(RunEventsUntil([list] { return list->GetRowCount() > 0; }));
    // Starts from an empty selection, so that finding {0} later can only be the command's doing.
    list->SelectGenes({}, false);
    std::vector<std::vector<std::size_t>> selectedWhenShown;
    // Records the selection at the moment each message appears. Looking after Execute would not
    // tell whether the selection came before or after the warnings.
    prompt.OnMessage([&] { selectedWhenShown.push_back(list->GetSelectedGeneIndices()); });
    prompt.Answer(PromptAnswer::Ok);
    prompt.Answer(PromptAnswer::Ok);
    window->GetCommandHistory()->Execute(std::make_unique<Warned>());
    // The callback refers to locals of this test, so it is dropped as soon as it has served.
    prompt.OnMessage({});
    ASSERT_EQ(prompt.messages.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i)
    {
        EXPECT_EQ(prompt.messages[i].caption, "Warning");
        EXPECT_EQ(prompt.messages[i].icon, PromptIcon::Warning);
        EXPECT_EQ(selectedWhenShown[i], std::vector<std::size_t>{0});
    }
    EXPECT_EQ(prompt.messages[0].text, "first");
    EXPECT_EQ(prompt.messages[1].text, "second");
}

TEST_F(MainWindowFixture, many_edits_in_one_handler_queue_one_autosave)
{
    Open(Genome3());
    // Runs what the load left behind, so that the count taken next is a steady baseline.
    FlushPendingWork();
    const std::size_t queued = MainWindowTesting::QueuedEventCount(*window);
    // No event runs between these edits. The first one queues the autosave and the other nine find
    // it pending, so ten edits lengthen the queue by one and not by ten.
    for (int edit = 0; edit < 10; ++edit)
        EditThroughHistory(*window);
    EXPECT_TRUE(MainWindowTesting::IsAutoSavePending(*window));
    EXPECT_EQ(MainWindowTesting::QueuedEventCount(*window), queued + 1);
    // The pending mark clears once the queued event has run.
    FlushPendingWork();
    EXPECT_FALSE(MainWindowTesting::IsAutoSavePending(*window));
}

TEST_F(MainWindowFixture, hidden_pages_refresh_when_shown_or_on_their_turn)
{
    // Ticks come only from the test, however long the loads take.
    MainWindowTesting::SilenceRefreshTimer(*window);
    Open(Genome3());
    auto* genotype = dynamic_cast<BasePanel*>(window->GetPage(PanelKind::Genotype));
    BasePanel* organPage = PageOf(*window, PanelKind::OrganView);
    // Loading refreshes none of the hidden pages at once; eight of the ten are left waiting for
    // the timer or for being shown.
    EXPECT_EQ(MainWindowTesting::QueuedPageCount(*window), 8u);
    EXPECT_TRUE(genotype->IsDirty());
    EXPECT_EQ(organPage->GetRefreshCount(), 0);
    EXPECT_TRUE(organPage->IsDirty());

    // SetSelection sends the page change events that ChangeSelection leaves out. The PanelKind
    // value serves as a tab index, which holds only while the notebook has all its pages in order.
    window->GetNotebook()->SetSelection(static_cast<int>(PanelKind::OrganView));
    EXPECT_EQ(organPage->GetRefreshCount(), 1);
    MainWindowTesting::TickRefreshTimer(*window);
    EXPECT_FALSE(genotype->IsDirty());
    // Showing Organ View and one tick together shorten the queue by one, from 8 to 7.
    EXPECT_EQ(MainWindowTesting::QueuedPageCount(*window), 7u);

    // A new genome drops the old queue and fills it afresh.
    Open(Genome3("next.gen"));
    EXPECT_EQ(MainWindowTesting::QueuedPageCount(*window), 8u);
    for (int tick = 0; tick < 8; ++tick)
        MainWindowTesting::TickRefreshTimer(*window);
    EXPECT_EQ(MainWindowTesting::QueuedPageCount(*window), 0u);
    // Organ View stood at 1 from the first genome. The second adds exactly one refresh, although
    // eight ticks have run since.
    EXPECT_EQ(organPage->GetRefreshCount(), 2);
    EXPECT_FALSE(genotype->IsDirty());
}

// The genome's notices of an edit only mark the pages stale: the shown page rebuilds once, when
// the edit is announced, as it does after an undo and a redo.
TEST_F(MainWindowFixture, the_shown_page_rebuilds_once_an_edit)
{
    // Eight genes leave room for every index used below: the move from 2 to 5 and the deletion of
    // 3 and 4.
    Open(Genome3("norn.gen", 8));
    window->GetNotebook()->SetSelection(static_cast<int>(PanelKind::Genotype));
    BasePanel* genotype = PageOf(*window, PanelKind::Genotype);
    // The counts below hold for the page on show, so the test stops here if Genotype is not that
    // page.
    ASSERT_EQ(window->GetNotebook()->GetCurrentPage(), genotype);
    Genome* genome = window->GetGenome();
    CommandHistory& history = *window->GetCommandHistory();
    // The rows run in order on one genome and one history, so each depends on those before it: the
    // first undo takes back the rename, the redo restores it, and the last undo takes back the
    // deletion.
    const struct
    {
        const char* edit;
        std::function<void()> make;
    } rows[] = {
        {"a rename", [&] { history.Execute(std::make_unique<RenameGeneCommand>(genome, 1, "Ours")); }},
        {"its undo", [&] { history.Undo(); }},
        {"its redo", [&] { history.Redo(); }},
        {"a move",
         [&] { history.Execute(std::make_unique<MoveGeneCommand>(genome, std::vector<std::size_t>{2}, 5)); }},
        {"a batch deletion",
         [&] {
             // Built when the row runs, not when the table is made, so the deletion is based on
             // the genome as the move left it.
             history.Execute(MakeGeneDeletion(*genome, {3, 4}, "Delete Genes"));
         }},
        {"its undo", [&] { history.Undo(); }},
    };
    for (const auto& row : rows)
    {
        // Two rows are called "its undo" and all share the same checks, so the trace is what ties
        // a failure to its step.
        SCOPED_TRACE(row.edit);
        // Only the difference counts, as the page has already been rebuilt by the load and by
        // earlier rows.
        const int refreshes = genotype->GetRefreshCount();
        row.make();
        EXPECT_EQ(genotype->GetRefreshCount(), refreshes + 1);
        EXPECT_FALSE(genotype->IsDirty());
    }
}

TEST_F(MainWindowFixture, menus_follow_the_key_bindings_and_the_page_shown)
{
    const KeybindingRegistry defaults;
    EXPECT_EQ(BuildWindowAccelerators(defaults).size(), 21u);
    wxMenuBar* bar = window->GetMenuBar();
    ASSERT_EQ(bar->GetMenuCount(), 7u);
    EXPECT_EQ(bar->FindItem(6001)->GetItemLabel(), "&New Genome\tCtrl+N");
    EXPECT_EQ(bar->FindItem(6058)->GetItemLabel(), "&Options...");

    wxMenu* file = bar->GetMenu(0);
    // Gives the id of the item right after 6005, which shows both which item a page puts there and
    // that it goes in the right place.
    const auto itemAfterSaveAs = [&]() -> int
    {
        std::size_t position = 0;
        file->FindChildItem(6005, &position);
        return file->FindItemByPosition(position + 1)->GetId();
    };
    // The argument is a tab index in the full notebook: 5 is Biochemistry, 7 is Poses, 3 is Gene
    // Editor and 0 is Cover.
    window->UpdateNameListMenuItems(5);
    EXPECT_EQ(itemAfterSaveAs(), 6006);
    window->UpdateNameListMenuItems(7);
    EXPECT_EQ(itemAfterSaveAs(), 6007);
    // The item of the page left behind is taken out of the menu, whereas 6036 below stays in place
    // and is only disabled.
    EXPECT_EQ(file->FindChildItem(6006), nullptr);
    EXPECT_FALSE(bar->FindItem(6036)->IsEnabled());
    window->UpdateNameListMenuItems(3);
    EXPECT_TRUE(bar->FindItem(6036)->IsEnabled());
    EXPECT_TRUE(bar->FindItem(6046)->IsEnabled());
    window->UpdateNameListMenuItems(0);
    for (int id : {6006, 6007, 6008, 6009})
        EXPECT_EQ(file->FindChildItem(id), nullptr) << id;
    EXPECT_FALSE(bar->FindItem(6044)->IsEnabled());
    EXPECT_TRUE(bar->FindItem(6049)->IsEnabled());
}

TEST_F(MainWindowFixture, the_file_menu_gives_every_item_a_letter_of_its_own_on_every_page)
{
    wxMenu* file = window->GetMenuBar()->GetMenu(0);
    for (std::size_t page = 0; page < window->GetNotebook()->GetPageCount(); ++page)
    {
        // The items in the menu depend on the page, so a clash may exist on one page only and each
        // is checked in turn.
        window->UpdateNameListMenuItems(static_cast<int>(page));
        std::map<wxUniChar, wxString> letters;
        for (const wxMenuItem* item : file->GetMenuItems())
        {
            // Drops the shortcut after the tab, so that only the visible label is searched: "&New
            // Genome\tCtrl+N" becomes "&New Genome", whose letter is N.
            const wxString label = item->GetItemLabel().BeforeFirst('\t');
            const int ampersand = label.Find('&');
            if (item->IsSeparator() || ampersand == wxNOT_FOUND)
                continue;
            // Letters are compared in upper case, as a menu letter works in either case; "&s" and
            // "&S" would clash.
            const wxUniChar letter = wxToupper(label[static_cast<std::size_t>(ampersand) + 1]);
            // emplace does not overwrite, so on a clash `entry` points at the label that had the
            // letter first, and the failure can name both items.
            const auto [entry, added] = letters.emplace(letter, label);
            EXPECT_TRUE(added) << "page " << page << ": " << label << " and " << entry->second;
        }
    }
}

TEST_F(MainWindowFixture, undo_names_the_command_it_would_undo)
{
    Open(Genome3());
    // Sends the update event by hand instead of waiting for idle time, and returns the state and
    // label that the window's handler put into it.
    const auto undoItem = [&]
    {
        wxUpdateUIEvent update(wxID_UNDO);
        update.SetEventObject(window);
        window->ProcessWindowEvent(update);
        return std::make_pair(update.GetEnabled(), update.GetText());
    };
    EXPECT_EQ(undoItem(), std::make_pair(false, wxString("&Undo\tCtrl+Z")));
    auto rename = std::make_unique<RenameGeneCommand>(window->GetGenome(), 0, "Mother");
    // The description has to be read before the command is moved into the history, as `rename` is
    // null after that.
    const wxString label = "Undo " + wxString::FromUTF8(rename->GetDescription()) + "\tCtrl+Z";
    window->GetCommandHistory()->Execute(std::move(rename));
    EXPECT_EQ(undoItem(), std::make_pair(true, label));
    EXPECT_TRUE(window->GetGenome()->IsModified());
}

TEST_F(MainWindowFixture, the_genes_menu_lists_the_open_gene_dialogs_of_this_window)
{
    Open(Genome3("norn.gen", 20));
    Genome* genome = window->GetGenome();
    wxMenu* genes = MainWindowTesting::GenesMenu(*window);
    window->RebuildGenesMenu();
    // With no gene dialog open the menu holds two fixed items, so the first dialog's entry lands
    // at position 2.
    EXPECT_EQ(genes->GetMenuItemCount(), 2u);

    auto* dialog = new wxDialog(window, wxID_ANY, "gene 12");
    window->GetGeneDialogs()->RegisterDialog(genome->GetGene(12), dialog);
    window->RebuildGenesMenu();
    ASSERT_EQ(genes->GetMenuItemCount(), 3u);
    wxMenuItem* entry = genes->FindItemByPosition(2);
    EXPECT_EQ(entry->GetId(), 10000);
    EXPECT_EQ(entry->GetItemLabelText(), "(#12) 0000 Genus (Header)");
    window->RebuildGenesMenu();
    // Rebuilding with the same dialogs keeps the very same item object instead of replacing it.
    EXPECT_EQ(genes->FindItemByPosition(2), entry);

    // A dialog of another window is not listed; one that is gone is dropped when chosen.
    auto* stranger = new wxFrame(nullptr, wxID_ANY, "other");
    window->GetGeneDialogs()->RegisterDialog(genome->GetGene(3), new wxDialog(stranger, wxID_ANY, "x"));
    window->RebuildGenesMenu();
    EXPECT_EQ(genes->GetMenuItemCount(), 3u);
    dialog->Destroy();
    // The menu has not been rebuilt since the dialog was destroyed, so entry 10000 is still there
    // and now stands for a dialog that is gone. Choosing it must clear the registration.
    wxCommandEvent choose(wxEVT_MENU, 10000);
    window->ProcessWindowEvent(choose);
    EXPECT_EQ(window->GetGeneDialogs()->FindDialog(genome->GetGene(12)->GetUniqueID()), nullptr);
    stranger->Destroy();
}

TEST_F(MainWindowFixture, recent_files_open_by_their_place_in_the_list)
{
    Preferences& preferences = *app.GetPreferences();
    // Looks the submenu up on each call, so no pointer is kept across a refresh. The result is
    // null if the File menu has no such item.
    const auto recentMenu = [&]
    {
        wxMenu* file = window->GetMenuBar()->GetMenu(0);
        for (wxMenuItem* item : file->GetMenuItems())
        {
            if (item->GetSubMenu() && item->GetItemLabelText().Contains("Recent"))
                return item->GetSubMenu();
        }
        return static_cast<wxMenu*>(nullptr);
    };
    const auto labels = [&]
    {
        std::vector<wxString> texts;
        for (wxMenuItem* item : recentMenu()->GetMenuItems())
            texts.push_back(item->IsSeparator() ? wxString("-") : item->GetItemLabel());
        return texts;
    };

    window->RefreshRecentFilesMenu();
    EXPECT_EQ(labels(), std::vector<wxString>{"(No recent files)"});
    EXPECT_FALSE(recentMenu()->FindItemByPosition(0)->IsEnabled());

    for (int index = 1; index <= 12; ++index)
        preferences.recentFiles.push_back(Genome3("g" + std::to_string(index) + ".gen"));
    window->RefreshRecentFilesMenu();
    const std::vector<wxString> shown = labels();
    // Twelve files do not give twelve file entries: the size is ten files, a separator and the
    // clear item.
    ASSERT_EQ(shown.size(), 12u);
    EXPECT_EQ(shown.front(), "&1 g1.gen");
    EXPECT_EQ(shown[9], "&10 g10.gen");
    EXPECT_EQ(shown[10], "-");
    EXPECT_EQ(shown[11], "&Clear Recent Files");

    preferences.recentFiles.resize(3);
    fs::remove(preferences.recentFiles[1]);
    window->RefreshRecentFilesMenu();
    // Numbers follow the place in the stored list, not in the menu, so a missing second file
    // leaves a gap: 1, then 3.
    EXPECT_EQ(labels(), (std::vector<wxString>{"&1 g1.gen", "&3 g3.gen", "-", "&Clear Recent Files"}));
    // Ids follow the same places: 6013 is the first file, so 6015 is the third, although it is the
    // second entry shown.
    wxCommandEvent third(wxEVT_MENU, 6015);
    window->ProcessWindowEvent(third);
    ASSERT_TRUE(WaitForLoad(*window));
    EXPECT_EQ(window->GetFilePath(), wxString::FromUTF8(folder.File("g3.gen")));

    // A file deleted after the submenu was built is refused, and window and list stay as they were.
    preferences.recentFiles = {Genome3("g2.gen"), folder.File("g3.gen")};
    window->RefreshRecentFilesMenu();
    fs::remove(folder.File("g2.gen"));
    const std::vector<std::string> listed = preferences.recentFiles;
    // Earlier messages are dropped so that the count below covers this refusal alone.
    prompt.messages.clear();
    prompt.Answer(PromptAnswer::Ok, "File Not Found");
    wxCommandEvent deleted(wxEVT_MENU, 6013);
    window->ProcessWindowEvent(deleted);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "File Not Found");
    EXPECT_EQ(prompt.messages[0].text, "File no longer exists: " + folder.File("g2.gen"));
    EXPECT_FALSE(window->IsLoading());
    EXPECT_EQ(window->GetFilePath(), wxString::FromUTF8(folder.File("g3.gen")));
    EXPECT_EQ(preferences.recentFiles, listed);

    // With none of the first ten files left there is nothing to open, nor to clear.
    preferences.recentFiles = {folder.File("gone1.gen"), folder.File("gone2.gen")};
    window->RefreshRecentFilesMenu();
    // The submenu is wholly empty here, unlike for an empty list, which shows the "(No recent
    // files)" entry.
    EXPECT_TRUE(labels().empty());
}

TEST_F(MainWindowFixture, clear_recent_files_empties_every_window_and_the_settings_file)
{
    app.GetPreferences()->recentFiles = {Genome3("a.gen"), Genome3("b.gen")};
    // Saves the two files first, so that their absence from the settings file later proves that
    // clearing wrote it again.
    ASSERT_TRUE(app.SavePreferences());
    MainWindow* second = app.OpenWindow(wxString(), false);
    for (MainWindow* each : {window, second})
        each->RefreshRecentFilesMenu();

    wxCommandEvent clear(wxEVT_MENU, 6033);
    // The command goes to the second window only; the first must change without having received
    // anything.
    second->ProcessWindowEvent(clear);
    EXPECT_TRUE(app.GetPreferences()->recentFiles.empty());
    const ByteVector saved = ReadFileBytes(DataDirectoryManager::Instance().GetPreferencesPath());
    EXPECT_EQ(std::string(saved.begin(), saved.end()).find("RecentFile"), std::string::npos);
    for (MainWindow* each : {window, second})
    {
        // The inner FindItem turns a label into an id and the outer one turns the id into an item.
        // An unknown label ends as null, which the assertion below catches.
        const wxMenuItem* recent = each->GetMenuBar()->GetMenu(0)->FindItem(
            each->GetMenuBar()->GetMenu(0)->FindItem("Recent Files"));
        ASSERT_NE(recent, nullptr);
        ASSERT_EQ(recent->GetSubMenu()->GetMenuItemCount(), 1u);
        EXPECT_EQ(recent->GetSubMenu()->FindItemByPosition(0)->GetItemLabel(), "(No recent files)");
        auto* cover = dynamic_cast<CoverPanel*>(each->GetPage(PanelKind::Cover));
        ASSERT_NE(cover, nullptr);
        EXPECT_EQ(cover->GetRecentList()->GetItemCount(), 0);
    }
}

TEST_F(MainWindowFixture, opening_a_file_another_window_shows_raises_that_window)
{
    const std::string path = Genome3();
    Open(path);
    MainWindow* second = app.OpenWindow(wxString(), false);
    // The second window neither starts a load nor takes a genome, as the file is already shown in
    // the first.
    second->OpenFile(wxString::FromUTF8(path), false, wxString());
    EXPECT_FALSE(second->IsLoading());
    EXPECT_EQ(second->GetGenome(), nullptr);
    // Asking the application for the same file returns the window that has it instead of a new
    // one.
    EXPECT_EQ(app.OpenWindow(wxString::FromUTF8(path), false), window);
}

TEST_F(MainWindowFixture, a_window_made_for_a_file_shown_elsewhere_goes_even_while_closes_are_refused)
{
    const std::string path = Genome3();
    Open(path);
    // Atomic because the reader spins on it on the loading thread while the test sets it from the
    // main thread.
    std::atomic<bool> release{false};
    const ScopedTestingHook slowReader(
        SetGenomeFileReaderForTesting,
        [&release](GenomeReader& reader, const std::string& file, Genome& genome)
        {
            while (!release.load())
                std::this_thread::yield();
            return LoadGenomeFile(reader, file, genome);
        });
    MainWindow* busy = app.OpenWindow(wxString(), false);
    busy->OpenFile(wxString::FromUTF8(Genome3("slow.gen")), false, wxString());
    ASSERT_TRUE(busy->IsLoading());

    auto* hidden = new MainWindow(wxString::FromUTF8(path), 99, false);
    FlushPendingWork();
    // The window may already be deleted by now, so the pointer is only looked up and never
    // followed. Either outcome counts: waiting for destruction, or gone from the list of top-level
    // windows.
    EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(hidden) || !wxTopLevelWindows.Find(hidden));
    // Must come before the wait, or the reader would spin on and the load would never end. The
    // wait in turn keeps `release` alive until the reader has finished with it.
    release.store(true);
    EXPECT_TRUE(WaitForLoad(*busy));
}

TEST_F(MainWindowFixture, a_second_load_while_one_runs_is_ignored)
{
    const std::string first = Genome3("first.gen");
    window->LoadGenome(wxString::FromUTF8(first), false, wxString());
    // No event runs between the two calls, so the first load cannot have completed and the second
    // finds the window still loading.
    window->LoadGenome(wxString::FromUTF8(Genome3("second.gen")), false, wxString());
    ASSERT_TRUE(WaitForLoad(*window));
    EXPECT_EQ(window->GetFilePath(), wxString::FromUTF8(first));
    EXPECT_TRUE(prompt.messages.empty());
}

TEST_F(MainWindowFixture, cancel_at_the_save_question_keeps_the_window_open)
{
    Open(Genome3());
    // The window asks about saving only when something has changed, so an edit comes first.
    EditThroughHistory(*window);
    prompt.Answer(PromptAnswer::Cancel, "Save changes before closing?");
    EXPECT_FALSE(window->Close(false));
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "Brannock");
    EXPECT_EQ(prompt.messages[0].text, "Save changes before closing?");
    EXPECT_EQ(prompt.messages[0].buttons, PromptButtons::YesNoCancel);
    // Destroying a window can be put off until events run, so the queue is run before checking
    // that the window is still there.
    FlushPendingWork();
    EXPECT_EQ(app.GetMainWindows().front(), window);
    EXPECT_FALSE(window->IsBeingDeleted());
}

TEST_F(MainWindowFixture, an_agents_file_of_one_genome_opens_it_and_tells_why_a_load_failed)
{
    const ByteVector genomeBytes = ReadFileBytes(Genome3("inside.gen", 2));
    const std::string agents = folder.File("world.agents");
    // The file can stay empty because its genomes come from the callbacks set below; it only has
    // to exist under this name.
    WriteFileBytes(agents, ByteVector{});
    std::vector<std::string> blocks = {"norn.gen"};
    ByteVector served = genomeBytes;
    ContainerGenomeSource source;
    source.listAgentsGenomes = [&](std::string&, const ContainerSource&, std::vector<std::string>& names)
    {
        names = blocks;
        return true;
    };
    source.readAgentsGenome = [&](std::string&, const ContainerSource&, const std::string&, ByteVector& bytes)
    {
        bytes = served;
        return true;
    };
    SetContainerGenomeSourceForTesting(source);

    Open(agents);
    ASSERT_NE(window->GetGenome(), nullptr);
    EXPECT_EQ(window->GetGenome()->GetGeneCount(), 2u);
    // With a single genome inside there is nothing to choose, so no dialog may appear.
    EXPECT_TRUE(prompt.dialogTitles.empty());
    // A genome in a container is identified by both file and inner name; the right file with
    // another name does not match.
    EXPECT_TRUE(window->IsShowingFile(wxString::FromUTF8(agents), "norn.gen"));
    EXPECT_FALSE(window->IsShowingFile(wxString::FromUTF8(agents), "other.gen"));

    {
        // The failing reader must stay in place until the load has ended, so the wait is inside
        // this block too.
        const ScopedTestingHook failingReader(SetGenomeFileReaderForTesting,
                                              [](GenomeReader&, const std::string&, Genome&) -> bool
                                              { throw std::runtime_error("disk on fire"); });
        prompt.Answer(PromptAnswer::Ok);
        window->LoadGenome(wxString::FromUTF8(agents), false, wxString());
        ASSERT_TRUE(WaitForLoad(*window));
    }
    EXPECT_EQ(prompt.messages.back().caption, "Error");
    EXPECT_EQ(prompt.messages.back().text, "Exception loading genome: disk on fire");
    // Covers both loads: the extracted copy is removed after the success and also after the reader
    // threw.
    EXPECT_TRUE(ExtractionFolders().empty());
}

TEST_F(MainWindowFixture, a_genome_of_several_is_chosen_in_a_dialog_or_by_name)
{
    const ByteVector genomeBytes = ReadFileBytes(Genome3("inside.gen", 4));
    const std::string agents = folder.File("pack.agents");
    WriteFileBytes(agents, ByteVector{});
    std::string extracted;
    ContainerGenomeSource source;
    source.listAgentsGenomes = [](std::string&, const ContainerSource&, std::vector<std::string>& names)
    {
        names = {"first.gen", "second.gen"};
        return true;
    };
    source.readAgentsGenome =
        [&](std::string&, const ContainerSource&, const std::string& name, ByteVector& bytes)
    {
        extracted = name;
        bytes = genomeBytes;
        return true;
    };
    SetContainerGenomeSourceForTesting(source);

    prompt.AnswerDialog(
        [](wxDialog& dialog)
        {
            // Casting to a reference throws if some other dialog turns up, so a wrong dialog
            // cannot be answered by mistake.
            auto& choice = dynamic_cast<SelectGenomeFileDialog&>(dialog);
            // Index 1 is "second.gen". Taking the second entry rather than the first shows that
            // the choice is really passed on.
            choice.GetList()->SetSelection(1);
            choice.ChooseSelected();
            return choice.GetReturnCode();
        });
    Open(agents);
    EXPECT_EQ(prompt.dialogTitles, std::vector<wxString>{"Select Genome File"});
    EXPECT_EQ(extracted, "second.gen");
    EXPECT_TRUE(window->IsShowingFile(wxString::FromUTF8(agents), "second.gen"));

    prompt.Answer(PromptAnswer::Ok);
    // Naming a genome skips the dialog. "third.gen" is not among the two listed, so the load is
    // refused at once and the window keeps the genome it had.
    window->LoadGenome(wxString::FromUTF8(agents), false, "third.gen");
    EXPECT_FALSE(window->IsLoading());
    EXPECT_EQ(prompt.messages.back().caption, "Genome Not Found");
    EXPECT_EQ(prompt.messages.back().text, "The file no longer holds the genome third.gen.");
    EXPECT_TRUE(window->IsShowingFile(wxString::FromUTF8(agents), "second.gen"));
}

TEST_F(MainWindowFixture, a_completion_that_dies_with_its_window_still_removes_the_extracted_file)
{
    const ByteVector genomeBytes = ReadFileBytes(Genome3("inside.gen"));
    const std::string agents = folder.File("world.agents");
    WriteFileBytes(agents, ByteVector{});
    ContainerGenomeSource source;
    source.listAgentsGenomes = [](std::string&, const ContainerSource&, std::vector<std::string>& names)
    {
        names = {"norn.gen"};
        return true;
    };
    source.readAgentsGenome = [&](std::string&, const ContainerSource&, const std::string&, ByteVector& bytes)
    {
        bytes = genomeBytes;
        return true;
    };
    SetContainerGenomeSourceForTesting(source);

    // Made directly with new, so that the test can delete it at a moment of its own choosing.
    auto* doomed = new MainWindow(wxString(), 90, false);
    doomed->LoadGenome(wxString::FromUTF8(agents), false, wxString());
    // Extraction happens within LoadGenome itself, so the folder must exist already; otherwise the
    // empty list at the end would prove nothing.
    ASSERT_FALSE(ExtractionFolders().empty());
    // No event runs in between: the destructor waits for the worker, whose completion then goes
    // with the window's queue unrun.
    delete doomed;
    EXPECT_TRUE(ExtractionFolders().empty());
}
