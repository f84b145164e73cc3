// The File, Edit, Genes and Help commands a user meets first, sent as the window's menu sends them,
// and the questions a window asks as it closes.
#include <filesystem>
#include <functional>
#include <optional>

#include <gtest/gtest.h>
#include <wx/choicdlg.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include "io/GeneLibrary.h"
#include "model/GeneFactory.h"
#include "model/GeneSnippet.h"
#include "model/NeuronNamesRegistry.h"
#include "model/VersionNameData.h"
#include "support/DataFolders.h"
#include "support/MainWindowFixture.h"
#include "support/ScopedNeuronNames.h"
#include "ui/dialogs/DialogLifetime.h"
#include "ui/dialogs/GeneDialogManager.h"
#include "ui/library/SnippetCheckWindow.h"
#include "ui/mainwindow/MenuCommandIds.h"
#include "ui/pages/GeneEditorPanel.h"
#include "undo/CommandHistory.h"
#include "undo/commands/RenameGeneCommand.h"

namespace
{

// The menu item's enabled state and text, as the window's update of it leaves them.
std::pair<bool, wxString> MenuItemState(MainWindow& window, int id)
{
    // Builds the update event by hand, so no menu has to be opened. An event that no handler
    // touched reads as disabled with an empty text, so it is the text that shows a handler has
    // run.
    wxUpdateUIEvent update(id);
    update.SetEventObject(&window);
    window.ProcessWindowEvent(update);
    return {update.GetEnabled(), update.GetText()};
}

bool IsOpenWindow(const CorvessaApp& app, const MainWindow* window)
{
    // The pointer is first only compared with the app's list and is followed just when it is found
    // there, so a window already freed can be passed in. The second test is needed because a
    // closed top-level window is destroyed later and may still be listed until then.
    const auto& windows = app.GetMainWindows();
    return std::find(windows.begin(), windows.end(), window) != windows.end() && !window->IsBeingDeleted();
}

// A window of its own with a genome open, to be closed by the test.
MainWindow* OpenSecondWindow(CorvessaApp& app, const std::string& path)
{
    MainWindow* second = app.OpenWindow(wxString::FromUTF8(path), false);
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and so cannot be
    // used in a function that returns a pointer.
    EXPECT_TRUE(WaitForLoad(*second));
    return second;
}

} // namespace

TEST_F(MainWindowFixture, undo_and_redo_of_the_edit_menu_step_through_the_history_and_name_the_step)
{
    Open(Genome3());
    EXPECT_EQ(MenuItemState(*window, wxID_REDO), std::make_pair(false, wxString("&Redo\tCtrl+Shift+Z")));
    auto rename = std::make_unique<RenameGeneCommand>(window->GetGenome(), 0, "Mother");
    // Must be read before the move below, which leaves rename empty.
    const wxString description = wxString::FromUTF8(rename->GetDescription());
    window->GetCommandHistory()->Execute(std::move(rename));
    // Asks the gene list again at each call, so every check sees the caption as it is after the
    // latest undo or redo.
    const auto caption = [this]
    { return window->GetGeneList()->GetGeneDisplayName(window->GetGenome()->GetGene(0)); };
    ASSERT_EQ(caption(), "Mother");

    RunCommand(*window, wxID_UNDO);
    EXPECT_NE(caption(), "Mother");
    // The step's description goes between "Redo " and the shortcut. Once the step is redone the
    // item falls back to its plain, disabled form.
    EXPECT_EQ(MenuItemState(*window, wxID_REDO),
              std::make_pair(true, "Redo " + description + "\tCtrl+Shift+Z"));
    RunCommand(*window, wxID_REDO);
    EXPECT_EQ(caption(), "Mother");
    EXPECT_EQ(MenuItemState(*window, wxID_REDO), std::make_pair(false, wxString("&Redo\tCtrl+Shift+Z")));
    // With nothing to redo, the key's command does nothing.
    RunCommand(*window, wxID_REDO);
    EXPECT_EQ(caption(), "Mother");
    // The surplus redo has not disturbed the history: the rename can still be undone.
    EXPECT_TRUE(window->GetCommandHistory()->CanUndo());
}

// Typing is redone in the field typed in, never in the genome.
TEST_F(MainWindowFixture, redo_with_the_focus_in_a_text_field_leaves_the_genome_alone)
{
    Open(Genome3());
    window->GetCommandHistory()->Execute(
        std::make_unique<RenameGeneCommand>(window->GetGenome(), 0, "Mother"));
    // Leaves one step to redo. Without it CanRedo would be false from the start and could not show
    // that the command passed the genome by.
    window->GetCommandHistory()->Undo();
    window->Show();
    auto* field = new wxTextCtrl(window, wxID_ANY, "typed");
    field->SetFocus();
    // Focus arrives through events, so they are run until the field has it. GTEST_SKIP leaves the
    // test at once, which is why the field is destroyed before it and again at the normal end.
    if (!RunEventsUntil([field] { return wxWindow::FindFocus() == field; }))
    {
        field->Destroy();
        GTEST_SKIP() << "the display gives no keyboard focus";
    }
    RunCommand(*window, wxID_REDO);
    EXPECT_TRUE(window->GetCommandHistory()->CanRedo());
    EXPECT_EQ(field->GetValue(), "typed");
    field->Destroy();
}

TEST_F(MainWindowFixture, open_genome_of_the_file_menu_opens_the_file_chosen_and_nothing_on_cancel)
{
    const std::string path = Genome3("chosen.gen", 3);
    prompt.AnswerFile("");
    RunCommand(*window, IdFileOpen);
    EXPECT_EQ(window->GetGenome(), nullptr);

    prompt.AnswerFile(wxString::FromUTF8(path));
    RunCommand(*window, IdFileOpen);
    // The command returns before the load is known to be finished, so the genome may be looked at
    // only after this wait.
    ASSERT_TRUE(WaitForLoad(*window));
    ASSERT_NE(window->GetGenome(), nullptr);
    EXPECT_EQ(window->GetGenome()->GetGeneCount(), 3u);
    EXPECT_EQ(window->GetFilePath(), wxString::FromUTF8(path));
    EXPECT_EQ(app.GetPreferences()->lastOpenFolder, folder.Path().string());
    EXPECT_TRUE(prompt.AllAnswersUsed());
}

// Exit asks every shown window to close: one that the user keeps open stays, the rest go.
TEST_F(MainWindowFixture, exit_closes_every_shown_window_but_one_the_user_keeps)
{
    Open(Genome3());
    // The edit is what makes this window ask before closing. The second window is left unedited
    // and must go without a question, so a single scripted Cancel is enough.
    EditThroughHistory(*window);
    MainWindow* second = OpenSecondWindow(app, Genome3("other.gen"));
    // The weak reference turns null when the frame is destroyed, so the test can ask about the
    // frame later without following a dead pointer.
    const wxWeakRef<wxFrame> tool = new wxFrame(nullptr, wxID_ANY, "tool");
    window->Show();
    second->Show();
    tool->Show();
    prompt.Answer(PromptAnswer::Cancel, "Save changes before closing?");

    // Exit is sent to the second window, yet the question comes from the first and the plain frame
    // goes too: the command reaches beyond its own window.
    RunCommand(*second, wxID_EXIT);
    EXPECT_TRUE(prompt.AllAnswersUsed());
    EXPECT_TRUE(IsOpenWindow(app, window));
    EXPECT_FALSE(IsOpenWindow(app, second));
    // Closed frames are destroyed only when pending work runs. Before this the tool frame may
    // still exist and the app's list may still hold the second window.
    FlushPendingWork();
    EXPECT_FALSE(tool);
    EXPECT_EQ(app.GetMainWindows(), std::vector<MainWindow*>{window});
}

TEST_F(MainWindowFixture, close_all_gene_windows_closes_this_windows_editors_and_empties_the_genes_menu)
{
    Open(Genome3("norn.gen", 3));
    window->OpenGeneEditor(window->GetGenome()->GetGene(1));
    window->OpenGeneEditor(window->GetGenome()->GetGene(2));
    GeneDialogManager& dialogs = *window->GetGeneDialogs();
    ASSERT_EQ(dialogs.GetGeneKeys().size(), 2u);
    // Two of the four entries stand for the open editors and the other two are there without them,
    // so the count must fall back to 2 after the command.
    ASSERT_EQ(MainWindowTesting::GenesMenu(*window)->GetMenuItemCount(), 4u);

    RunCommand(*window, IdGenesCloseAll);
    EXPECT_TRUE(dialogs.GetGeneKeys().empty());
    EXPECT_EQ(MainWindowTesting::GenesMenu(*window)->GetMenuItemCount(), 2u);
}

// Revert closes the gene editors before the genome they edit is read again.
TEST_F(MainWindowFixture, revert_to_saved_closes_the_gene_editors_of_the_genome_it_replaces)
{
    Open(Genome3("norn.gen", 3));
    window->OpenGeneEditor(window->GetGenome()->GetGene(1));
    ASSERT_EQ(window->GetGeneDialogs()->GetGeneKeys().size(), 1u);
    // Makes the genome modified, so that Revert has unsaved changes to ask about; the Yes below
    // lets it go on.
    EditThroughHistory(*window);
    prompt.Answer(PromptAnswer::Yes, "Discard all unsaved changes and reload the genome from disk?");
    RunCommand(*window, IdFileRevert);
    // Closed before the reading starts, not once the new genome is in.
    EXPECT_TRUE(window->GetGeneDialogs()->GetGeneKeys().empty());
    ASSERT_TRUE(WaitForLoad(*window));
    EXPECT_TRUE(prompt.AllAnswersUsed());
    EXPECT_FALSE(window->GetGenome()->IsModified());
}

TEST_F(MainWindowFixture, help_contents_tells_how_to_begin)
{
    prompt.Answer(PromptAnswer::Ok, "Help");
    RunCommand(*window, wxID_HELP);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "Help");
    EXPECT_TRUE(prompt.messages[0].text.Contains("Open a genome with File > Open Genome"))
        << prompt.messages[0].text;
    // The message box has to belong to the window that received the command.
    EXPECT_EQ(prompt.messages[0].parent, window);
}

namespace
{

// A window whose names of the genome's game are changed and not saved, with private data folders.
class UnsavedNamesTest : public MainWindowFixture
{
protected:
    // Both stores are singletons that outlive a test, so changed flags are cleared on the way in
    // and out. The folders member is built before this body runs and destroyed after the
    // destructor's body, so both resets happen while the private folders are in place.
    UnsavedNamesTest() { VersionNameDataStore::Instance().Reset(); }
    ~UnsavedNamesTest() override
    {
        VersionNameDataStore::Instance().Reset();
        NeuronNamesRegistry::Instance().ClearModified(C3());
    }

    DataFolders folders;
};

// What a row can mark as changed. The first three are flags in VersionNameDataStore, while the
// neurology state belongs to NeuronNamesRegistry and is therefore set and cleared separately.
enum class Names
{
    Chemicals,
    Poses,
    Variables,
    Neurology
};

// The neuron names are changed by the caller, for as long as the row runs.
void MarkChanged(Names names)
{
    // Sets only the flag and changes no name: the flag by itself has to bring up the question on
    // closing.
    VersionNameDataStore& store = VersionNameDataStore::Instance();
    switch (names)
    {
    case Names::Chemicals:
        store.GetVersionData(C3()).chemicalsModified = true;
        break;
    case Names::Poses:
        store.GetVersionData(C3()).posesModified = true;
        break;
    case Names::Variables:
        store.GetVersionData(C3()).variablesModified = true;
        break;
    // Nothing to do here, since a ScopedNeuronNames made in this function would end with it,
    // before the window is closed.
    case Names::Neurology:
        break;
    }
}

} // namespace

// Closing asks about each list of names changed and not saved, in order: Yes saves it and goes on,
// No goes on, Cancel keeps the window open.
TEST_F(UnsavedNamesTest, closing_asks_about_each_changed_list_of_names_in_turn)
{
    const struct
    {
        const char* what;
        std::vector<Names> changed;
        // Answers and questions run in parallel: answers[i] is given to asked[i], so both lists
        // need the same length. With {No, Cancel} for chemicals and poses, No moves on to the
        // second question and Cancel there keeps the window, so closes is false.
        std::vector<PromptAnswer> answers;
        std::vector<const char*> asked;
        bool closes;
    } rows[] = {
        {"chemicals, no",
         {Names::Chemicals},
         {PromptAnswer::No},
         {"The Chemical list has changed. Save changes?"},
         true},
        {"chemicals, cancel",
         {Names::Chemicals},
         {PromptAnswer::Cancel},
         {"The Chemical list has changed. Save changes?"},
         false},
        {"chemicals, yes",
         {Names::Chemicals},
         {PromptAnswer::Yes},
         {"The Chemical list has changed. Save changes?"},
         true},
        {"chemicals then poses, cancel at the poses",
         {Names::Chemicals, Names::Poses},
         {PromptAnswer::No, PromptAnswer::Cancel},
         {"The Chemical list has changed. Save changes?", "The Pose list has changed. Save changes?"},
         false},
        {"variables, cancel",
         {Names::Variables},
         {PromptAnswer::Cancel},
         {"The Variable list has changed. Save changes?"},
         false},
        {"neurology, cancel",
         {Names::Neurology},
         {PromptAnswer::Cancel},
         {"The Neurology configuration has changed. Save changes?"},
         false},
        {"neurology, no",
         {Names::Neurology},
         {PromptAnswer::No},
         {"The Neurology configuration has changed. Save changes?"},
         true},
    };
    int count = 0;
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        VersionNameDataStore::Instance().Reset();
        NeuronNamesRegistry::Instance().ClearModified(C3());
        // Each row closes a window of its own, with a genome file of its own: names1.gen,
        // names2.gen and so on.
        MainWindow* closing = OpenSecondWindow(app, Genome3("names" + std::to_string(++count) + ".gen"));
        // Optional, so that only the neurology rows change neuron names, and so that the change
        // can be ended at a chosen point instead of at the end of the scope.
        std::optional<ScopedNeuronNames> neurons;
        for (Names names : row.changed)
        {
            MarkChanged(names);
            if (names == Names::Neurology)
                neurons.emplace(C3(), "driv", NeuronNamesRegistry::NeuronNames{{0, "pain"}});
        }
        // A prompt made for the row takes the questions in place of the fixture's, so its messages
        // hold only what this window asked.
        ScriptedPrompt asked;
        for (std::size_t index = 0; index < row.answers.size(); ++index)
            asked.Answer(row.answers[index], row.asked[index]);

        RunCommand(*closing, IdFileClose);
        // The sizes must agree before the loop below indexes both lists, so a mismatch ends the
        // test here.
        ASSERT_EQ(asked.messages.size(), row.asked.size());
        for (std::size_t index = 0; index < row.asked.size(); ++index)
        {
            EXPECT_EQ(asked.messages[index].caption, "Brannock");
            EXPECT_EQ(asked.messages[index].text, row.asked[index]);
            EXPECT_EQ(asked.messages[index].buttons, PromptButtons::YesNoCancel);
        }
        EXPECT_EQ(IsOpenWindow(app, closing), !row.closes);
        // Only the row that answers Yes comes in here. Saving has to clear the changed flag, or
        // the next window to close would ask again.
        if (row.answers.front() == PromptAnswer::Yes)
        {
            EXPECT_FALSE(VersionNameDataStore::Instance().GetVersionData(C3()).chemicalsModified);
        }
        // A window kept open by Cancel must still be closed, or it would live on into the next
        // rows. The changed marks are cleared first because no answers are left for further
        // questions.
        if (!row.closes)
        {
            // Nothing left to ask: the window goes.
            VersionNameDataStore::Instance().Reset();
            // The scoped names end before the registry is cleared, so a mark left by putting the
            // old names back is cleared as well.
            neurons.reset();
            NeuronNamesRegistry::Instance().ClearModified(C3());
            RunCommand(*closing, IdFileClose);
            EXPECT_FALSE(IsOpenWindow(app, closing));
        }
        // Does nothing if the block above has already ended the names; for the rows that close at
        // once this is where they end.
        neurons.reset();
        NeuronNamesRegistry::Instance().ClearModified(C3());
        // Lets the closed window really be destroyed before the next row opens another.
        FlushPendingWork();
    }
}

// What Revert to Saved and Open Genome tell when there is no file to read.
TEST_F(MainWindowFixture, revert_and_open_say_why_there_is_no_file_to_read)
{
    const std::string removed = Genome3("removed.gen");
    const std::string missing = folder.File("missing.gen");
    // The rows share one window and depend on their order: "never saved" has to come first, while
    // no file has been opened. Each act performs the whole step, and its one message is compared
    // by caption and full text.
    const struct
    {
        const char* what;
        std::function<void()> act;
        const char* caption;
        wxString text;
    } rows[] = {
        {"revert, never saved", [this] { RunCommand(*window, IdFileRevert); }, "Cannot Revert",
         "This genome has not been saved to a file yet."},
        {"revert, the file gone",
         [&, this]
         {
             Open(removed);
             // Removed only after the load, so the window still has a genome and a path, and
             // Revert is the first to find the file gone.
             std::filesystem::remove(removed);
             RunCommand(*window, IdFileRevert);
         },
         "Cannot Revert", "The original file no longer exists:\n" + wxString::FromUTF8(removed)},
        {"open, no such file",
         [&, this]
         {
             prompt.AnswerFile(wxString::FromUTF8(missing));
             RunCommand(*window, IdFileOpen);
         },
         "File Not Found", "File does not exist: " + wxString::FromUTF8(missing)},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        // Messages pile up in the fixture's prompt from row to row; clearing them makes the count
        // of one below apply to this row alone.
        prompt.messages.clear();
        prompt.Answer(PromptAnswer::Ok, row.caption);
        row.act();
        ASSERT_EQ(prompt.messages.size(), 1u);
        EXPECT_EQ(prompt.messages[0].caption, row.caption);
        EXPECT_EQ(prompt.messages[0].text, row.text);
        EXPECT_TRUE(prompt.AllAnswersUsed());
    }
}

// Check Against Snippet needs a genome and a snippet, then shows the check in a window of its own.
TEST_F(MainWindowFixture, check_against_snippet_asks_for_a_snippet_and_shows_the_check)
{
    DataFolders folders;
    std::error_code ignored;
    // The overload with an error code does not throw if the directory cannot be removed. Scan then
    // brings the library singleton in line with the emptied folder, since it may still list
    // snippets found earlier.
    std::filesystem::remove_all(GeneLibrary::Instance().GetLibraryDirectory(), ignored);
    GeneLibrary::Instance().Scan();

    // The two refusals come in a fixed order: without a genome the library is not mentioned, and
    // only with one open does the empty library get its own message.
    prompt.Answer(PromptAnswer::Ok, "Please open a genome first to check against a snippet");
    RunCommand(*window, IdToolsCheckAgainstSnippet);
    Open(Genome3("norn.gen", 2));
    prompt.Answer(PromptAnswer::Ok, "Your gene library has no snippets yet.");
    RunCommand(*window, IdToolsCheckAgainstSnippet);
    ASSERT_EQ(prompt.messages.size(), 2u);
    EXPECT_EQ(prompt.messages[0].caption, "No Genome Loaded");
    EXPECT_EQ(prompt.messages[1].caption, "Empty Library");

    GeneSnippet snippet;
    snippet.name = "Sensors";
    snippet.gameVersion = "C3";
    std::vector<std::unique_ptr<Gene>> genes;
    genes.push_back(CreateGene(1, 0));
    snippet.SetGenes(genes);
    std::string path;
    // No Scan follows, so the next command has to find the saved snippet without help from the
    // test.
    ASSERT_TRUE(GeneLibrary::Instance().SaveSnippet(snippet, path)) << GeneLibrary::Instance().GetLastError();
    wxString asked;
    // Runs in place of the user when the dialog is shown: it notes the title, picks the first
    // snippet and returns OK as the dialog's result. The title is kept in a variable outside, so
    // it can be checked after the command.
    prompt.AnswerDialog(
        [&asked](wxDialog& dialog)
        {
            asked = dialog.GetTitle();
            dynamic_cast<wxSingleChoiceDialog&>(dialog).SetSelection(0);
            return static_cast<int>(wxID_OK);
        });
    RunCommand(*window, IdToolsCheckAgainstSnippet);
    EXPECT_EQ(asked, "Compare with Library Snippet");
    SnippetCheckWindow* check = nullptr;
    // The command hands back no pointer, so the check window is looked for among all top-level
    // windows, leaving out any that is already on its way to being deleted.
    for (wxWindow* topLevel : wxTopLevelWindows)
        if (auto* found = dynamic_cast<SnippetCheckWindow*>(topLevel); found && !found->IsBeingDeleted())
            check = found;
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->IsShown());
    check->Destroy();
    // The library singleton outlives this test, so the snippet is removed and the folder scanned
    // again while the test's own data folders are still in place.
    std::filesystem::remove_all(GeneLibrary::Instance().GetLibraryDirectory(), ignored);
    GeneLibrary::Instance().Scan();
    EXPECT_TRUE(prompt.AllAnswersUsed());
}

// A gene asked for before the load, as the comparison window asks for one, is selected on the gene
// list and opened in its editor once the genome is in.
TEST_F(MainWindowFixture, a_gene_asked_for_before_the_load_is_shown_and_opened_once_it_is_in)
{
    const std::string path = Genome3("norn.gen", 4);
    // Has to be set before Open, as the load is what acts on it. Position 2 counts from zero, so
    // it is the third of the four genes.
    window->SetPendingGenePositions(2, 2);
    Open(path);
    EXPECT_EQ(window->GetNotebook()->GetCurrentPage(), window->GetPage(PanelKind::GeneEditor));
    EXPECT_EQ(window->GetGeneList()->GetSelectedGeneIndices(), std::vector<std::size_t>{2});
    // Editors are looked up by the gene's unique id, not by its position, so the id is taken from
    // the loaded genome.
    const std::uint64_t key = window->GetGenome()->GetGene(2)->GetUniqueID();
    // The editor may open only after the load has finished, so events are run until its dialog is
    // found.
    EXPECT_TRUE(RunEventsUntil([&] { return window->GetGeneDialogs()->FindDialog(key) != nullptr; }));
    window->GetGeneDialogs()->CloseAll();
}
