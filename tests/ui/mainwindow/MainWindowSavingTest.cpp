/*
 * Drives a real main window through saving, recovery and reopening, and checks what reaches the
 * genome file, the captions file beside it, the recovery set and the title. In most tests a genome
 * file is made, a window opens it, an edit goes through the command history and a menu command
 * runs; the bytes on disk are then compared with a fresh serialisation or with bytes read earlier.
 * Answers to prompts and file dialogs are queued before the command that raises them, and the
 * recorded messages show what was asked. Autosaves start from queued work and finish on a thread,
 * so a test flushes that work and joins the thread before it looks at a set.
 */
#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <system_error>

#include <unistd.h>

#include <gtest/gtest.h>
#include <wx/choicdlg.h>
#include <wx/menu.h>
#include <wx/slider.h>
#include <wx/toplevel.h>

#include "app/Preferences.h"
#include "io/CaptionFileStorage.h"
#include "io/FileSystem.h"
#include "io/GenomeFile.h"
#include "model/GeneFactory.h"
#include "model/Genome.h"
#include "model/GenomeReader.h"
#include "model/GenomeWriter.h"
#include "model/genes/GenusGene.h"
#include "model/genes/StimulusGene.h"
#include "support/FakeAgentsFile.h"
#include "support/Fixtures.h"
#include "support/GameVersions.h"
#include "support/MainWindowFixture.h"
#include "support/RecoveryHolder.h"
#include "support/ScopedVariable.h"
#include "support/ScriptedRunningGames.h"
#include "support/ToolkitLogWindows.h"
#include "ui/DialogCacheManager.h"
#include "ui/controls/ChromosomeMapDialog.h"
#include "ui/dialogs/BrainDialogManager.h"
#include "ui/dialogs/GeneDialogManager.h"
#include "ui/dialogs/GeneDialogOpening.h"
#include "ui/dialogs/StimulusDialog.h"
#include "ui/mainwindow/MenuCommandIds.h"
#include "ui/pages/BasePanel.h"
#include "undo/CommandHistory.h"
#include "undo/commands/DeleteGeneCommand.h"
#include "undo/commands/RenameGeneCommand.h"
#include "undo/commands/ReplaceGeneCommand.h"
#include "utils/DataDirectoryManager.h"
#include "utils/Sha256.h"
#include "view/AutoSave.h"

namespace fs = std::filesystem;

namespace
{

void DeleteGene(MainWindow& window, std::size_t position)
{
    // Going through the command history is what marks the genome as modified and queues an
    // autosave; several tests rely on both.
    window.GetCommandHistory()->Execute(
        std::make_unique<DeleteGeneCommand>(window.GetGenome(), position, false));
}

// The edit, and the autosave it queues written to disk.
void DeleteGeneAndAutoSave(MainWindow& window, std::size_t position)
{
    // The order matters: the edit queues the autosave, the flush lets the window start it, and the
    // join waits for the thread that writes it. Looking for the set before the join would race
    // with that thread.
    DeleteGene(window, position);
    FlushPendingWork();
    MainWindowTesting::JoinAutoSave(window);
}

// The question a save over what changed on disk asks first, No being the default answer.
void ExpectChangedOnDiskQuestion(const PromptMessage& message, const std::string& subject)
{
    EXPECT_EQ(message.caption, "File changed on disk");
    // The subject opens the sentence, so callers pass it as it should read there: "norn.gen" for a
    // genome file, "The captions file c3-lilo.gno" with its capital for captions.
    EXPECT_EQ(message.text, subject +
                                " has changed on disk since this window opened or last saved it. Saving "
                                "now will replace those changes.\n\nSave anyway?");
    EXPECT_TRUE(message.noIsDefault);
}

// Gives a path and says nothing of whether a set lies there, which callers check for themselves.
// It fits a genome in a file of its own; for a genome inside an archive its name there is part of
// the path, so that test calls AutoSavePathFor directly.
std::string RecoverySetOf(const std::string& path)
{
    return AutoSavePathFor(DataDirectoryManager::Instance().GetRecoveryFolder(), path, "");
}

// Puts the caption setting back for the later tests of this process.
struct KeepCaptionPreference
{
    // Must stay declared before value, whose initialiser reads through it. Members are initialised
    // in this order, so swapping the two would read an unset pointer. It may not be null.
    Preferences* preferences;
    bool value = preferences->useDefaultCaptionFilesOnly;
    // A destructor also runs when a failed ASSERT leaves the test early, which an assignment on
    // the test's last line would not.
    ~KeepCaptionPreference() { preferences->useDefaultCaptionFilesOnly = value; }
};

} // namespace

// The expected bytes come from a second serialisation of the genome in memory, so the test needs
// no stored sample and holds for whatever Genome3 makes.
TEST_F(MainWindowFixture, save_writes_the_edited_genome_and_drops_the_modified_mark)
{
    const std::string path = Genome3("norn.gen", 3);
    Open(path);
    DeleteGene(*window, 1);
    // Seeing the star here gives the later title check its meaning: it proves that the save
    // removed the mark, not that it was missing all along.
    EXPECT_EQ(window->GetTitle(), TitleOf(*window, " norn*"));
    RunCommand(*window, 6004);
    GenomeWriter writer(window->GetGenome()->GetGameVersion());
    EXPECT_EQ(ReadFileBytes(path), writer.Serialize(*window->GetGenome()));
    EXPECT_EQ(window->GetTitle(), TitleOf(*window, " norn"));
    EXPECT_FALSE(window->GetGenome()->IsModified());
    // Nobody else touched the file between the opening and the save, so there is nothing to ask
    // about.
    EXPECT_TRUE(prompt.messages.empty());
}

// Shows in two ways that the change stays local: the differing bytes of the file span no more than
// one gene, and after a reload the edited gene alone differs from the original.
TEST_F(MainWindowFixture, a_gene_edited_in_its_dialog_and_saved_changes_only_that_genes_bytes)
{
    BRANNOCK_REQUIRE_FIXTURE(lilo, "genomes/c3-lilo.gen");
    const std::string path = folder.WritableCopy(lilo, "lilo.gen");
    const ByteVector before = ReadFileBytes(path);
    // Read separately before the window opens the file, because the window's own genome changes
    // with the edit and can no longer tell what the genes held.
    Genome original;
    GenomeReader reader;
    ASSERT_TRUE(LoadGenomeFile(reader, path, original));
    // A genome the reader warns about makes the window show a message while opening it, so an
    // answer is queued in that case alone.
    if (!reader.GetWarnings().empty())
        prompt.Answer(PromptAnswer::Ok);
    Open(path);
    Genome* genome = window->GetGenome();
    std::size_t position = 0;
    // dynamic_cast gives null for other kinds of gene, so this stops at the first stimulus gene or
    // at the gene count. The assertion below rules out the second before the position is used.
    while (position < genome->GetGeneCount() && !dynamic_cast<StimulusGene*>(genome->GetGene(position)))
        ++position;
    ASSERT_LT(position, genome->GetGeneCount()) << "the genome has a stimulus gene";
    const int intensity = static_cast<StimulusGene*>(genome->GetGene(position))->GetIntensity();
    // Picks a value sure to differ: 40, or 41 when the gene already holds 40. With an unchanged
    // value the file's bytes would stay the same and the search for the first difference would
    // find none.
    const int changed = intensity == 40 ? 41 : 40;

    auto* dialog = dynamic_cast<StimulusDialog*>(
        OpenOrRaiseGeneDialog(window, genome->GetGene(position), genome, position));
    ASSERT_NE(dialog, nullptr);
    wxSlider* slider = dialog->GetIntensity().slider;
    slider->SetValue(changed);
    // SetValue moves the slider without sending an event, so the event a user's drag would cause
    // is built by hand, with the slider as its source and the new value in it.
    wxCommandEvent moved(wxEVT_SLIDER, slider->GetId());
    moved.SetEventObject(slider);
    moved.SetInt(changed);
    slider->GetEventHandler()->ProcessEvent(moved);
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    ok.SetEventObject(dialog);
    // Confirms the dialog with the event its OK button would send. The flush after it lets work
    // queued by the confirmation finish before the title is read.
    dialog->ProcessWindowEvent(ok);
    FlushPendingWork();
    EXPECT_EQ(window->GetTitle(), TitleOf(*window, " lilo*"));

    RunCommand(*window, 6004);
    EXPECT_EQ(window->GetTitle(), TitleOf(*window, " lilo"));
    const ByteVector after = ReadFileBytes(path);
    // Equal sizes let the files be compared offset by offset and keep both scans below within the
    // range of after too.
    ASSERT_EQ(after.size(), before.size());
    std::size_t first = 0;
    while (first < before.size() && before[first] == after[first])
        ++first;
    ASSERT_LT(first, before.size()) << "the edit reached the file";
    // Scans back from the end and needs no lower bound: the byte at first is known to differ, so
    // the loop stops there at the latest. If a single byte at offset 500 changed, first and last
    // are both 500.
    std::size_t last = before.size() - 1;
    while (before[last] == after[last])
        --last;
    const ByteVector geneBytes = original.GetGene(position)->ToInternalBytes();
    // The difference is one less than the number of bytes spanned, so a change reaching from the
    // first to the last byte of a 20-byte gene gives 19 and still passes.
    EXPECT_LT(last - first, geneBytes.size());

    Genome saved;
    GenomeReader savedReader;
    ASSERT_TRUE(LoadGenomeFile(savedReader, path, saved));
    ASSERT_EQ(saved.GetGeneCount(), original.GetGeneCount());
    for (std::size_t index = 0; index < saved.GetGeneCount(); ++index)
    {
        SCOPED_TRACE(index);
        // Compares two truth values: bytes must be equal where index differs from position, and
        // must not be equal at position itself. An edit that was lost fails here just as one that
        // spilled into a neighbour does.
        EXPECT_EQ(saved.GetGene(index)->ToInternalBytes() == original.GetGene(index)->ToInternalBytes(),
                  index != position);
    }
    EXPECT_EQ(static_cast<const StimulusGene*>(saved.GetGene(position))->GetIntensity(), changed);
}

TEST_F(MainWindowFixture, a_genome_without_genes_is_never_written)
{
    const std::string path = Genome3("norn.gen", 2);
    Open(path);
    const ByteVector before = ReadFileBytes(path);
    // The higher position goes first. Deleting 0 first would move the other gene down and leave
    // nothing at position 1.
    DeleteGene(*window, 1);
    DeleteGene(*window, 0);
    prompt.Answer(PromptAnswer::Ok);
    RunCommand(*window, 6004);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].text, "Failed to save genome file: Cannot save a genome with no genes");
    // The refusal has to come before the file is touched; a file truncated first and refused
    // afterwards would show up here.
    EXPECT_EQ(ReadFileBytes(path), before);
}

TEST_F(MainWindowFixture, saving_over_a_file_changed_on_disk_asks_first)
{
    const std::string path = Genome3("norn.gen", 2);
    Open(path);
    DeleteGene(*window, 0);
    ByteVector changed = ReadFileBytes(path);
    // Flipping the lowest bit always changes the byte, 0 becoming 1 and 1 becoming 0, while the
    // length stays the same, so a check of the file's size alone would miss the change.
    changed.back() ^= 1;
    WriteFileBytes(path, changed);
    prompt.Answer(PromptAnswer::No, "File changed on disk");
    RunCommand(*window, 6004);
    ASSERT_EQ(prompt.messages.size(), 1u);
    ExpectChangedOnDiskQuestion(prompt.messages[0], "norn.gen");
    EXPECT_EQ(ReadFileBytes(path), changed);
}

namespace
{

// Edits a clone and swaps it in through the history instead of changing the gene in place, so that
// the genome counts as modified. Position 0 must hold a Genus gene, because the static_cast is not
// checked at run time; the case without one uses another edit.
void RenameGenusMother(MainWindow& window)
{
    std::unique_ptr<Gene> genus = window.GetGenome()->GetGene(0)->Clone();
    static_cast<GenusGene&>(*genus).SetMum("MUMA");
    window.GetCommandHistory()->Execute(
        std::make_unique<ReplaceGeneCommand>(window.GetGenome(), 0, std::move(genus)));
}

} // namespace

// The genome file of an egg waiting in the later engine becomes the hatchling's, Genus gene and
// all, while the game's history keeps the genus and parents of conception: a save that changes
// that gene asks first.
TEST_F(MainWindowFixture, saving_a_waiting_egg_whose_genus_gene_changed_asks_first)
{
    const struct
    {
        const char* name;
        const char* moniker;
        int game;
        // A plain function pointer, so the lambdas in the table can capture nothing and get the
        // window as their parameter.
        void (*edit)(MainWindow&);
        std::optional<PromptAnswer> answer; // to the question; none when none is asked
        // Whether the file holds the edited genome afterwards. It also settles the modified mark,
        // which stays exactly when nothing was written.
        bool written;
        // When false, a stimulus gene takes the first place, so neither the file nor the window's
        // genome has a Genus gene to compare.
        bool fileHasGenusGene = true;
    } cases[] = {
        {"Genus gene edited, saved anyway", "egg-moniker", 3, RenameGenusMother, PromptAnswer::Yes, true},
        {"Genus gene edited, kept", "egg-moniker", 3, RenameGenusMother, PromptAnswer::No, false},
        {"Genus gene deleted, kept", "egg-moniker", 3, [](MainWindow& egg) { DeleteGene(egg, 0); },
         PromptAnswer::No, false},
        {"another gene edited", "egg-moniker", 3, [](MainWindow& egg) { DeleteGene(egg, 1); }, std::nullopt,
         true},
        {"egg of an older game", "egg-moniker", 2, RenameGenusMother, std::nullopt, true},
        {"no egg", "", 3, RenameGenusMother, std::nullopt, true},
        {"neither the file nor the genome with a Genus gene", "egg-moniker", 3,
         [](MainWindow& egg) { DeleteGene(egg, 1); }, std::nullopt, true, false},
    };
    ScriptedRunningGames games;
    games.reply = {true, "1", ""};
    int row = 0;
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        Genome made;
        made.SetGameVersion(C3());
        if (entry.fileHasGenusGene)
            made.AddGene(CreateGene(2, 1));
        else
            made.AddGene(std::make_unique<StimulusGene>());
        // Gives the cases that leave the first gene alone something to delete at position 1. It
        // also keeps the genome from becoming empty when the Genus gene is deleted, as a save
        // refuses a genome without genes.
        made.AddGene(std::make_unique<StimulusGene>());
        const std::string path = folder.File("egg" + std::to_string(++row) + ".gen");
        WriteGenomeFile(path, made);
        // One window serves the whole table. A case that kept its file leaves the genome modified,
        // and opening the next file then asks about it. After a written case nothing is asked, and
        // an answer queued regardless would be left over and fail the check at the end.
        if (window->GetGenome() && window->GetGenome()->IsModified())
            prompt.Answer(PromptAnswer::No, "Save changes to the current genome first?");
        // A waiting egg's file opens as a live genome; without an egg the file is a plain one.
        window->OpenFile(wxString::FromUTF8(path), *entry.moniker != '\0', wxString());
        ASSERT_TRUE(WaitForLoad(*window));
        window->SetLiveMoniker(entry.moniker, entry.game);
        const ByteVector before = ReadFileBytes(path);
        entry.edit(*window);
        // Drops what was asked while the file opened, such as the question about the previous
        // case's genome, so that the count below covers the save alone.
        prompt.messages.clear();
        if (entry.answer)
            prompt.Answer(*entry.answer, "Genus gene changed");

        RunCommand(*window, 6004);
        if (entry.answer)
        {
            ASSERT_EQ(prompt.messages.size(), 1u);
            const PromptMessage& question = prompt.messages[0];
            EXPECT_EQ(question.caption, "Genus gene changed");
            EXPECT_EQ(question.text,
                      "The egg will hatch using the edited Genus gene. The game's history will "
                      "still show the genus and parents recorded at conception.\n\nSave anyway?");
            EXPECT_EQ(question.buttons, PromptButtons::YesNo);
            EXPECT_TRUE(question.noIsDefault);
            EXPECT_EQ(question.icon, PromptIcon::Warning);
            EXPECT_EQ(question.parent, window);
        }
        else
        {
            EXPECT_TRUE(prompt.messages.empty());
        }
        // Taken from the window after the save. When the answer was No the window still holds the
        // edit while the file must equal the bytes read before it, so the genome must stay
        // modified.
        const ByteVector shown = GenomeWriter(C3()).Serialize(*window->GetGenome());
        EXPECT_EQ(ReadFileBytes(path), entry.written ? shown : before);
        EXPECT_EQ(window->GetGenome()->IsModified(), !entry.written);
    }
    // An answer still queued here would mean that a question the table expects was never asked.
    EXPECT_TRUE(prompt.AllAnswersUsed());
}

TEST_F(MainWindowFixture, save_in_an_untitled_window_asks_for_a_file)
{
    prompt.AnswerDialog([](wxDialog&) { return wxID_OK; });
    RunCommand(*window, 6001);
    ASSERT_NE(window->GetGenome(), nullptr);
    EditThroughHistory(*window);
    // An empty path plays the user cancelling the file dialog. The save then gives up without a
    // message and the genome stays modified.
    prompt.AnswerFile(wxString());
    RunCommand(*window, 6004);
    ASSERT_EQ(prompt.fileChoices.size(), 1u);
    EXPECT_TRUE(prompt.fileChoices[0].save);
    EXPECT_EQ(prompt.fileChoices[0].message, "Save Genome File");
    EXPECT_TRUE(window->GetGenome()->IsModified());

    const std::string target = folder.File("fresh.gen");
    prompt.AnswerFile(wxString::FromUTF8(target));
    // The cancelled attempt gave the window no path, so this save asks for a file again. Once it
    // succeeds the window takes on the chosen path and its title.
    RunCommand(*window, 6004);
    EXPECT_TRUE(fs::exists(target));
    EXPECT_EQ(window->GetFilePath(), wxString::FromUTF8(target));
    EXPECT_EQ(window->GetTitle(), TitleOf(*window, " fresh"));
}

TEST_F(MainWindowFixture, save_as_adds_the_filters_extension_and_asks_before_replacing_that_file)
{
    Open(Genome3("norn.gen", 2));
    // Typed without an extension: the genome must go to mynorn.gen, and no file called mynorn may
    // appear at any point.
    const std::string bare = folder.File("mynorn");
    prompt.AnswerFile(wxString::FromUTF8(bare));
    RunCommand(*window, 6005);
    EXPECT_TRUE(prompt.messages.empty());
    EXPECT_FALSE(fs::exists(bare));
    ASSERT_TRUE(fs::exists(bare + ".gen"));
    EXPECT_EQ(window->GetFilePath(), wxString::FromUTF8(bare + ".gen"));

    // The toolkit asked only about the typed name, so the added one is asked about here.
    const ByteVector before = ReadFileBytes(bare + ".gen");
    // Makes the genome differ from the file just written, so that the bytes tell a kept file from
    // a replaced one.
    DeleteGene(*window, 0);
    prompt.AnswerFile(wxString::FromUTF8(bare));
    prompt.Answer(PromptAnswer::No, "already exists");
    RunCommand(*window, 6005);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].text, "mynorn.gen already exists.\nDo you want to replace it?");
    EXPECT_TRUE(prompt.messages[0].noIsDefault);
    EXPECT_EQ(ReadFileBytes(bare + ".gen"), before);

    prompt.AnswerFile(wxString::FromUTF8(bare));
    prompt.Answer(PromptAnswer::Yes, "already exists");
    RunCommand(*window, 6005);
    EXPECT_NE(ReadFileBytes(bare + ".gen"), before);
    EXPECT_FALSE(fs::exists(bare));
}

TEST_F(MainWindowFixture, edits_leave_a_recovery_set_that_a_save_removes)
{
    const std::string path = Genome3("norn.gen", 3);
    Open(path);
    const std::string set = RecoverySetOf(path);
    DeleteGeneAndAutoSave(*window, 2);
    ASSERT_TRUE(AutoSaveExists(set));

    RunCommand(*window, 6004);
    EXPECT_FALSE(fs::exists(set));

    // With the setting off the same kind of edit must write nothing, so the set that the save
    // removed stays away. The setting belongs to the application and not to this window, hence the
    // switch back on below.
    app.GetPreferences()->autoRecoveryEnabled = false;
    DeleteGeneAndAutoSave(*window, 1);
    EXPECT_FALSE(fs::exists(set));
    app.GetPreferences()->autoRecoveryEnabled = true;
}

TEST_F(MainWindowFixture, a_set_left_by_a_crash_is_offered_when_its_file_opens)
{
    const std::string path = Genome3("norn.gen", 3);
    const std::string set = RecoverySetOf(path);
    // The set is written without a window to prepare the way, so the test makes the folder for it.
    fs::create_directories(fs::path(set).parent_path());
    // The lost work has five genes and the file three, so the gene count alone tells which of the
    // two the window opened.
    WriteAutoSave({ReadFileBytes(Genome3("crashed.gen", 5)), {}, set, path, "Thu Dec 31 03:00:00 2026", ""});

    prompt.Answer(PromptAnswer::Yes, "Recover Unsaved Work?");
    Open(path);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "Recover Unsaved Work?");
    EXPECT_EQ(prompt.messages[0].text,
              "Recover unsaved changes to norn?\nLast autosave at Thu Dec 31 03:00:00 2026.");
    ASSERT_NE(window->GetGenome(), nullptr);
    EXPECT_EQ(window->GetGenome()->GetGeneCount(), 5u);
    // Recovered work counts as unsaved from the start, since the file still holds the three old
    // genes.
    EXPECT_EQ(window->GetTitle(), TitleOf(*window, " norn*"));

    // No deletes the set and opens what is on disk.
    MainWindow* second = app.OpenWindow(wxString(), false);
    const std::string other = Genome3("other.gen", 2);
    const std::string otherSet = RecoverySetOf(other);
    WriteAutoSave({ReadFileBytes(Genome3("crashed.gen", 5)), {}, otherSet, other, "then", ""});
    prompt.Answer(PromptAnswer::No, "Recover Unsaved Work?");
    second->OpenFile(wxString::FromUTF8(other), false, wxString());
    ASSERT_TRUE(WaitForLoad(*second));
    EXPECT_FALSE(fs::exists(otherSet));
    EXPECT_EQ(second->GetGenome()->GetGeneCount(), 2u);
}

// The side file of a set in the shared folder is replaced by another user's file as soon as the set
// is held, between any look at it by name and a read.
class SideFileSwappedOnHold : public FileSystem
{
public:
    // The set must already be written. The foreign side file is prepared in advance under a name
    // of its own, so that a single rename is left to do at the moment of the lock. Giving a file
    // to another user takes superuser rights, and the expectation fails without them.
    explicit SideFileSwappedOnHold(std::string set) : meta(set + ".meta"), swapped(set + ".theirs")
    {
        const std::string theirs = "/elsewhere/x.gen\r\nSWAPPED\r\n\r\n";
        WriteFileBytes(swapped, ByteVector(theirs.begin(), theirs.end()));
        EXPECT_EQ(::chown(swapped.c_str(), OtherUser, static_cast<gid_t>(-1)), 0);
        SetFileSystemForTesting(this);
    }
    // The hook holds a bare pointer to this object, so it has to be cleared before the object is
    // gone.
    ~SideFileSwappedOnHold() override { SetFileSystemForTesting(nullptr); }
    // A copy would clear the hook when it was destroyed, while the original was still meant to be
    // in place.
    SideFileSwappedOnHold(const SideFileSwappedOnHold&) = delete;
    SideFileSwappedOnHold& operator=(const SideFileSwappedOnHold&) = delete;

    // Lock is given a descriptor and no name, so the name is looked up through the link that Linux
    // keeps for each open descriptor under /proc/self/fd.
    int Lock(int descriptor) override
    {
        std::error_code error;
        const fs::path locked = fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error);
        // The first lock file sets off the swap, and the rename replaces the side file in one
        // step. At a later lock the prepared file is gone, so the rename merely fills error and
        // changes nothing.
        if (!error && locked.string().ends_with(".lock"))
            fs::rename(swapped, meta, error);
        // The real lock comes after the swap, so by the time the caller holds the set its side
        // file is already the other user's.
        return FileSystem::Lock(descriptor);
    }

    // Public because the row for a set given to another user needs the same id. The group passed
    // with it is -1, which tells chown to leave the group as it is.
    static constexpr uid_t OtherUser = 54321;

private:
    // The side file's real name, onto which the file at swapped is moved. Both lie in the same
    // folder, so a rename is enough.
    std::string meta;
    std::string swapped;
};

// Sets of older builds lie in the temporary folder every user shares: only the user's own are
// taken, read once as checked, and a set recovered from there moves into the Recovery folder, kept
// as any other. Nothing is written into the shared folder, so nobody there can hide a set.
TEST_F(MainWindowFixture, a_set_left_in_the_shared_folder_is_offered_when_it_is_the_users_own)
{
    // Where the set lies and how it is named. The own name is the one it would have in the
    // Recovery folder. The stem name holds just the genome file's name, so files of the same name
    // in different folders share it, and the path noted in the set has to tell them apart.
    enum class Place
    {
        Recovery,
        OwnNameInShared,
        StemNameInShared
    };
    struct Row
    {
        const char* what;
        Place place;
        std::optional<PromptAnswer> answer; // none: never offered
        // Whether autosaving is on while the file opens. The rows with false still expect the
        // offer, as work that is already lost should be found whatever the setting says now.
        bool autoRecovery = true;
        // Makes the set, once written, no longer the user's alone.
        std::function<void(const std::string& set)> spoil = {};
        // The set's side file names a file of the same name in another folder.
        bool namesAnotherFile = false;
        // Swaps the side file while the set is being taken, unlike spoil, which is finished before
        // the file opens.
        bool sideFileSwappedOnHold = false;
    };
    const std::vector<Row> rows = {
        {"with auto-recovery off", Place::Recovery, PromptAnswer::Yes, false},
        {"own name, yes", Place::OwnNameInShared, PromptAnswer::Yes},
        {"own name, no", Place::OwnNameInShared, PromptAnswer::No},
        {"own name, yes with auto-recovery off", Place::OwnNameInShared, PromptAnswer::Yes, false},
        {"stem name, yes", Place::StemNameInShared, PromptAnswer::Yes},
        {"stem name, no", Place::StemNameInShared, PromptAnswer::No},
        {"stem name of another file", Place::StemNameInShared, std::nullopt, true, {}, true},
        {"writable by the group", Place::OwnNameInShared, std::nullopt, true,
         [](const std::string& set) { fs::permissions(set, fs::perms::group_write, fs::perm_options::add); }},
        {"a link", Place::OwnNameInShared, std::nullopt, true,
         [](const std::string& set)
         {
             // The contents move to a new name and stay whole, so it is the link alone that must
             // rule the set out.
             fs::rename(set, set + ".target");
             fs::create_symlink(set + ".target", set);
         }},
        {"given to another user", Place::OwnNameInShared, std::nullopt, true,
         [](const std::string& set)
         {
             // Genome and side file both change owner after they were written correctly, so
             // nothing but their ownership can keep the set from being offered.
             for (const std::string& file : {set, set + ".meta"})
                 EXPECT_EQ(::chown(file.c_str(), SideFileSwappedOnHold::OtherUser, static_cast<gid_t>(-1)),
                           0);
         }},
        {"its side file another user's once held",
         Place::OwnNameInShared,
         std::nullopt,
         true,
         {},
         false,
         true},
        // Where no lock can be taken, as another user's lock would be for anyone but the superuser.
        {"another user's lock beside it", Place::OwnNameInShared, PromptAnswer::Yes, true,
         [](const std::string& set) { fs::create_directory(set + ".lock"); }},
    };
    const std::string shared = folder.File("shared");
    fs::create_directories(shared);
    // Programs look up the temporary folder through TMPDIR, so this makes a folder of the test's
    // own play the shared one and keeps real sets out of the way.
    const ScopedVariable temporary("TMPDIR", shared.c_str());
    const ByteVector crashed = ReadFileBytes(Genome3("crashed.gen", 5));
    // Each row answers through a prompt of its own, so that an answer a row left unused reaches no other.
    const auto check = [&](const Row& row, const std::string& name)
    {
        ScriptedPrompt asked;
        const std::string path = Genome3(name + ".gen", 3);
        const std::string own = RecoverySetOf(path);
        // For the name norn4 the stem form is Corvessa_norn4.gen.autosave in the shared folder.
        // The own form keeps the file name of the Recovery path and changes the folder alone.
        const std::string set = row.place == Place::Recovery ? own
                                : row.place == Place::OwnNameInShared
                                    ? (fs::path(shared) / fs::path(own).filename()).string()
                                    : (fs::path(shared) / ("Corvessa_" + name + ".gen.autosave")).string();
        fs::create_directories(fs::path(set).parent_path());
        WriteAutoSave(
            {crashed, {}, set, row.namesAnotherFile ? "/elsewhere/" + name + ".gen" : path, "then", ""});
        // The set is seen to be whole before the row spoils it, so a row that then offers nothing
        // cannot owe that to a badly written set.
        ASSERT_TRUE(AutoSaveExists(set));
        if (row.spoil)
            row.spoil(set);
        // Has to be set before the file opens, since the offer is made during the opening.
        app.GetPreferences()->autoRecoveryEnabled = row.autoRecovery;
        if (row.answer)
            asked.Answer(*row.answer, "Recover Unsaved Work?");
        // Optional, so that the other rows run on the ordinary file system. It is built once the
        // set exists and reset straight after the load, before the test goes on to look at the
        // files itself.
        std::optional<SideFileSwappedOnHold> swapping;
        if (row.sideFileSwappedOnHold)
            swapping.emplace(set);

        MainWindow* opened = app.OpenWindow(wxString(), false);
        opened->OpenFile(wxString::FromUTF8(path), false, wxString());
        ASSERT_TRUE(WaitForLoad(*opened));
        swapping.reset();
        // Work recovered from the shared folder is written anew into the Recovery folder, so the
        // checks below must wait for the autosave thread.
        MainWindowTesting::JoinAutoSave(*opened);
        app.GetPreferences()->autoRecoveryEnabled = true;

        if (!row.answer)
        {
            EXPECT_TRUE(asked.messages.empty());
            EXPECT_EQ(opened->GetGenome()->GetGeneCount(), 3u);
            // symlink_status looks at the name itself without following it, so the row whose set
            // became a link finds that link still in place.
            EXPECT_TRUE(fs::exists(fs::symlink_status(set))) << "another's set stays as it was";
            return;
        }
        ASSERT_EQ(asked.messages.size(), 1u);
        // The time is shown just as it was given to WriteAutoSave, so the word "then" comes back
        // in the question.
        EXPECT_EQ(asked.messages[0].text, "Recover unsaved changes to " + name + "?\nLast autosave at then.");
        // For a set already in the Recovery folder the two paths are the same, and after a Yes
        // that set stays until the file is saved.
        if (set != own)
        {
            EXPECT_FALSE(AutoSaveExists(set)) << "recovered or refused, the set leaves the shared folder";
        }
        if (*row.answer == PromptAnswer::No)
        {
            EXPECT_EQ(opened->GetGenome()->GetGeneCount(), 3u);
            EXPECT_FALSE(AutoSaveExists(own));
            return;
        }
        EXPECT_EQ(opened->GetGenome()->GetGeneCount(), 5u);
        EXPECT_EQ(opened->GetTitle(), TitleOf(*opened, (" " + name + "*").c_str()));
        // Until it is saved, the work is kept where a later start finds it.
        ASSERT_TRUE(AutoSaveExists(own));
        // This holds for the rows with auto-recovery off too: recovered work is kept whether or
        // not new edits would be autosaved.
        EXPECT_EQ(ReadFileBytes(own), crashed);
        // The save puts the five recovered genes into the file in place of its three, after which
        // neither place needs a set any more.
        RunCommand(*opened, 6004);
        EXPECT_FALSE(fs::exists(own));
        EXPECT_FALSE(AutoSaveExists(set));
        EXPECT_EQ(ReadFileBytes(path), crashed);
    };
    for (std::size_t index = 0; index < rows.size(); ++index)
    {
        SCOPED_TRACE(rows[index].what);
        // Gives each row files and sets of its own, norn0, norn1 and so on. The windows of earlier
        // rows are not closed in between, so a shared name would find its file already open.
        check(rows[index], "norn" + std::to_string(index));
    }
}

TEST_F(MainWindowFixture, new_genome_holds_one_genus_gene_of_the_chosen_game)
{
    const struct
    {
        int choice;
        const char* status;
        int version;
        TargetGame target;
    } cases[] = {
        {0, "DNA1 | Genome: Untitled", 1, TargetGame::Creatures3DockingStation},
        {1, "DNA2 | Genome: Untitled", 2, TargetGame::Creatures3DockingStation},
        {2, "DNA3 (Creatures 3 / Docking Station) | Genome: Untitled", 3,
         TargetGame::Creatures3DockingStation},
        {3, "DNA3 (Creatures Village / Playground) | Genome: Untitled", 3,
         TargetGame::CreaturesVillagePlayground},
        {4, "DNA3 (Creatures Adventures) | Genome: Untitled", 3, TargetGame::CreaturesAdventures},
    };
    for (const auto& test : cases)
    {
        prompt.AnswerDialog(
            [&test](wxDialog& dialog)
            {
                auto& choice = dynamic_cast<wxSingleChoiceDialog&>(dialog);
                // The third entry is preselected in each round, whatever the round before chose,
                // so a choice is not carried over to the next new genome.
                EXPECT_EQ(choice.GetSelection(), 2);
                choice.SetSelection(test.choice);
                return wxID_OK;
            });
        RunCommand(*window, 6001);
        const Genome* genome = window->GetGenome();
        ASSERT_NE(genome, nullptr);
        EXPECT_EQ(genome->GetGameVersion()->GetVersionNumber(), test.version);
        EXPECT_EQ(genome->GetTargetGame(), test.target);
        ASSERT_EQ(genome->GetGeneCount(), 1u);
        const Gene* genus = genome->GetGene(0);
        // Type 2 and subtype 1 are the pair that CreateGene is given above to make a Genus gene.
        EXPECT_EQ(genus->GetType(), 2);
        EXPECT_EQ(genus->GetSubtype(), 1);
        EXPECT_EQ(genus->GetId(), 1);
        EXPECT_EQ(genus->GetFlags(), 0);
        EXPECT_EQ(genus->GetMutabilityDegree(), 0);
        EXPECT_NE(genus->GetSummary().find("EVE_"), std::string::npos);
        // A fresh genome counts as unmodified. Otherwise the next round's command would first ask
        // about saving it, and no answer is queued for that.
        EXPECT_FALSE(genome->IsModified());
        EXPECT_FALSE(window->GetCommandHistory()->CanUndo());
        EXPECT_EQ(window->GetStatusBar()->GetStatusText(0), test.status);
        // Lets work queued for this genome finish before the next round replaces it.
        FlushPendingWork();
    }

    // Cancel keeps the genome and its history.
    Genome* kept = window->GetGenome();
    EditThroughHistory(*window);
    // The edit makes the command ask about saving first. No goes on to the choice of game, and it
    // is that second dialog which is cancelled.
    prompt.Answer(PromptAnswer::No, "Save changes to the current genome first?");
    prompt.AnswerDialog([](wxDialog&) { return wxID_CANCEL; });
    RunCommand(*window, 6001);
    // Compares addresses: a cancelled dialog must leave the very same genome object in the window,
    // not an equal one.
    EXPECT_EQ(window->GetGenome(), kept);
    EXPECT_TRUE(kept->IsModified());
}

TEST_F(MainWindowFixture, save_writes_a_container_genome_back_and_asks_when_its_block_changed)
{
    FakeAgentsFile agents;
    // The fake holds no caption block to store captions in.
    const KeepCaptionPreference keep{app.GetPreferences()};
    app.GetPreferences()->useDefaultCaptionFilesOnly = true;
    // The window's genome comes from this block and not from the archive's bytes on disk, which is
    // why a few bytes are enough for the archive file below.
    agents.block = ReadFileBytes(Genome3("inside.gen", 3));
    const std::string archive = folder.File("world.agents");
    WriteFileBytes(archive, ByteVector{'P', 'R', 'A', 'Y'});
    Open(archive);
    DeleteGene(*window, 2);

    RunCommand(*window, 6004);
    EXPECT_TRUE(prompt.messages.empty());
    EXPECT_EQ(agents.writes, 1);
    EXPECT_FALSE(window->GetGenome()->IsModified());

    // The genome's own block changed behind the window's back.
    DeleteGene(*window, 1);
    // Changes the genome's block alone. The archive file keeps its bytes, so the question can come
    // only from comparing the block itself.
    agents.block.back() ^= 1;
    prompt.Answer(PromptAnswer::No, "File changed on disk");
    RunCommand(*window, 6004);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(
        prompt.messages[0].text,
        "The genome norn.gen in world.agents has changed on disk since this window opened or last saved it. "
        "Saving now will replace those changes.\n\nSave anyway?");
    // Still the one write of the first save: No stops the second before it reaches the archive.
    EXPECT_EQ(agents.writes, 1);
}

TEST_F(MainWindowFixture, save_as_of_a_container_genome_writes_a_plain_file_elsewhere)
{
    FakeAgentsFile agents;
    agents.block = ReadFileBytes(Genome3("inside.gen", 2));
    const std::string archive = folder.File("Alpha.agents");
    WriteFileBytes(archive, ByteVector{});
    Open(archive);
    DeleteGene(*window, 1);

    // Picks the archive itself as the target. A plain genome file would wipe out everything else
    // in it, so this is refused with a message that can only be acknowledged, not offered as a
    // replacement.
    prompt.AnswerFile(wxString::FromUTF8(archive));
    prompt.Answer(PromptAnswer::Ok, "Save As writes a plain genome file");
    RunCommand(*window, 6005);
    // The proposed name is the archive's with the genome extension, Alpha.agents giving Alpha.gen,
    // so accepting it does not hit the archive.
    EXPECT_EQ(prompt.fileChoices.back().fileName, "Alpha.gen");
    EXPECT_EQ(prompt.messages.back().text,
              "Save As writes a plain genome file, which would replace this archive's "
              "contents. Use Save to write the genome back into it.");

    // A failed write leaves the window tied to its archive.
    prompt.AnswerFile(wxString::FromUTF8(folder.File("no/such/folder/x.gen")));
    prompt.Answer(PromptAnswer::Ok, "Failed to save genome file");
    RunCommand(*window, 6005);
    EXPECT_TRUE(window->IsShowingFile(wxString::FromUTF8(archive), "norn.gen"));

    const std::string plain = folder.File("Alpha.gen");
    prompt.AnswerFile(wxString::FromUTF8(plain));
    RunCommand(*window, 6005);
    EXPECT_TRUE(fs::exists(plain));
    EXPECT_TRUE(window->IsShowingFile(wxString::FromUTF8(plain), ""));
    // Three attempts have run, one refused, one failed and one successful, and none of them may
    // have written into the archive.
    EXPECT_EQ(agents.writes, 0);
}

TEST_F(MainWindowFixture, a_caption_file_that_cannot_be_written_is_named_and_its_captions_stay_unsaved)
{
    const std::string path = Genome3("norn.gen", 3);
    Open(path);
    const fs::path captions = fs::path(path).replace_extension(".gno");
    const std::string set = RecoverySetOf(path);
    window->GetGenome()->GetAnnotations().SetNote(0, 0, 0, "Driver", "");
    DeleteGene(*window, 1);
    // This first save creates the captions file, so that there is one to take the write permission
    // from.
    RunCommand(*window, 6004);
    ASSERT_TRUE(fs::exists(captions));
    // Nobody may write the captions any more, while the genome file beside them stays writable, so
    // a single save can succeed for one and fail for the other.
    fs::permissions(captions, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    // Gives the window a caption that the file does not hold, so the failed write leaves real work
    // behind.
    window->GetGenome()->GetAnnotations().SetNote(0, 0, 0, "Steerer", "");
    DeleteGeneAndAutoSave(*window, 0);
    ASSERT_TRUE(AutoSaveExists(set));
    prompt.Answer(PromptAnswer::Ok);
    RunCommand(*window, 6004);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "Warning");
    EXPECT_NE(prompt.messages[0].text.find("could not be saved to the .gno file."), std::string::npos);
    EXPECT_NE(prompt.messages[0].text.find("read-only"), std::string::npos) << prompt.messages[0].text;

    // The genome is written; the captions are still unsaved work, kept for recovery.
    GenomeWriter writer(window->GetGenome()->GetGameVersion());
    EXPECT_EQ(ReadFileBytes(path), writer.Serialize(*window->GetGenome()));
    EXPECT_EQ(window->GetTitle(), TitleOf(*window, " norn*"));
    // The set checked next must be one written after the save, as its note of what it is based on
    // has to match the new genome file. So the queued work and the thread must both be done first.
    FlushPendingWork();
    MainWindowTesting::JoinAutoSave(*window);
    EXPECT_TRUE(AutoSaveExists(set));
    EXPECT_TRUE(fs::exists(set + ".captions.gno"));
    // What the copy is based on is the genome just written.
    EXPECT_EQ(ReadAutoSaveMeta(set)[3], Sha256HexOfFile(path));
    prompt.Answer(PromptAnswer::Cancel, "Save changes before closing?");
    // Without force a close can be vetoed, and Close then returns false. Cancelling keeps the
    // window alive for the save that follows.
    EXPECT_FALSE(window->Close(false));
    ASSERT_EQ(prompt.messages.size(), 2u);
    EXPECT_EQ(prompt.messages[1].text, "Save changes before closing?");

    // A save that writes them leaves nothing unsaved.
    fs::permissions(captions, fs::perms::owner_write, fs::perm_options::add);
    RunCommand(*window, 6004);
    EXPECT_EQ(prompt.messages.size(), 2u);
    EXPECT_EQ(window->GetTitle(), TitleOf(*window, " norn"));
    EXPECT_FALSE(fs::exists(set));
}

TEST_F(MainWindowFixture, captions_reloaded_for_new_caption_settings_are_no_unsaved_work)
{
    const std::string path = Genome3("norn.gen", 3);
    Genome beside;
    GenomeReader reader;
    ASSERT_TRUE(LoadGenomeFile(reader, path, beside));
    beside.GetAnnotations().SetNote(0, 0, 0, "Driver", "");
    ASSERT_EQ(SaveCaptionFileForGenome(path, beside), CaptionSaveResult::Written);
    const KeepCaptionPreference keep{app.GetPreferences()};
    // With this on, the window must pass over the captions written beside the genome a moment ago
    // and start without them.
    app.GetPreferences()->useDefaultCaptionFilesOnly = true;
    Open(path);
    ASSERT_EQ(window->GetGenome()->GetGeneCaption(0, 0, 0), "");

    // The genome's own captions come in, with nothing unsaved to ask about.
    app.GetPreferences()->useDefaultCaptionFilesOnly = false;
    // The window reloads its captions on this event, so changing the preference is followed by
    // sending it, as applying the settings would.
    wxCommandEvent applied(wxEVT_MENU, wxID_APPLY);
    window->GetEventHandler()->ProcessEvent(applied);
    ASSERT_TRUE(prompt.messages.empty());
    ASSERT_EQ(window->GetGenome()->GetGeneCaption(0, 0, 0), "Driver");

    // A captions file that can no longer be read loses nothing of them.
    WriteFileBytes(fs::path(path).replace_extension(".gno"), ByteVector{1, 2, 3});
    DeleteGene(*window, 1);
    // The three bytes written above make the captions file both changed and unreadable, so two
    // prompts are due: first the question about the change, then, after Yes, the message that the
    // file could not be read.
    prompt.Answer(PromptAnswer::Yes, "File changed on disk");
    prompt.Answer(PromptAnswer::Ok);
    RunCommand(*window, 6004);
    ASSERT_EQ(prompt.messages.size(), 2u);
    EXPECT_EQ(prompt.messages[0].caption, "File changed on disk");
    EXPECT_NE(prompt.messages[1].text.find("could not be read."), std::string::npos);
    // The mark goes in spite of the message, whereas the read-only captions file in the test
    // before kept it. There a caption had been edited; here none was.
    EXPECT_EQ(window->GetTitle(), TitleOf(*window, " norn"));
}

TEST_F(MainWindowFixture, a_second_window_never_takes_over_the_file_or_the_recovery_set_of_the_first)
{
    const std::string path = Genome3("norn.gen", 3);
    Open(path);
    DeleteGeneAndAutoSave(*window, 2);
    const std::string set = RecoverySetOf(path);
    ASSERT_TRUE(AutoSaveExists(set));

    MainWindow* second = app.OpenWindow(wxString::FromUTF8(Genome3("other.gen", 2)), false);
    ASSERT_TRUE(WaitForLoad(*second));
    prompt.AnswerFile(wxString::FromUTF8(path));
    prompt.Answer(PromptAnswer::Ok, "is open in window");
    // Sends the second window's genome to the file the first one has open. Allowing it would leave
    // two windows saving over each other and sharing one recovery set.
    RunCommand(*second, 6005);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].text,
              wxString::Format("norn.gen is open in window %d (\"%s\"). Close it there or choose another "
                               "file name.",
                               window->GetWindowNumber(), window->GetTitle()));
    EXPECT_TRUE(second->IsShowingFile(wxString::FromUTF8(folder.File("other.gen")), ""));

    // Closing the clean window leaves the edited one's set for a crash to find.
    second->Destroy();
    // The toolkit puts off deleting a top-level window until pending work runs, so whatever its
    // end does to recovery sets has not happened before this flush.
    FlushPendingWork();
    EXPECT_TRUE(AutoSaveExists(set));
    GenomeWriter writer(window->GetGenome()->GetGameVersion());
    // Checks the contents as well as the presence: the set must still hold the first window's two
    // remaining genes, not something the second window wrote.
    EXPECT_EQ(ReadFileBytes(set), writer.Serialize(*window->GetGenome()));
}

// The other copy is a real second process holding its set as a window of it would.
TEST_F(MainWindowFixture, a_set_another_running_copy_holds_is_neither_offered_nor_deleted)
{
    const std::string path = Genome3("shared.gen", 3);
    const std::string set = RecoverySetOf(path);
    fs::create_directories(fs::path(set).parent_path());
    RecoveryHolder other(set, Genome3("theirs.gen", 5));
    // Nobody held the set yet, so the other copy got the base path itself and not a numbered slot.
    ASSERT_EQ(other.GetSetPath(), set);

    Open(path);
    EXPECT_TRUE(prompt.messages.empty());
    EXPECT_EQ(window->GetGenome()->GetGeneCount(), 3u);
    EXPECT_TRUE(AutoSaveExists(set));

    // This copy's edits go to a place of their own; its save removes only that.
    DeleteGeneAndAutoSave(*window, 2);
    // The base path counts as the first place and is taken, so this copy's work goes to slot 2.
    const std::string own = AutoSaveSlotPath(set, 2);
    ASSERT_TRUE(AutoSaveExists(own));
    EXPECT_EQ(ReadFileBytes(set), ReadFileBytes(folder.File("theirs.gen")));
    RunCommand(*window, 6004);
    EXPECT_FALSE(fs::exists(own));
    EXPECT_TRUE(AutoSaveExists(set));

    // Once the other copy has crashed its work is offered.
    other.Kill();
    // The offer is made while a file opens, so the window moves to another file first and then
    // loads this one afresh.
    Open(Genome3("elsewhere.gen"));
    prompt.Answer(PromptAnswer::Yes, "Recover Unsaved Work?");
    Open(path);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].text,
              "Recover unsaved changes to shared?\nLast autosave at Thu Dec 31 05:00:00 2026.");
    EXPECT_EQ(window->GetGenome()->GetGeneCount(), 5u);
}

TEST_F(MainWindowFixture, untitled_windows_of_two_running_copies_write_sets_of_their_own)
{
    prompt.AnswerDialog([](wxDialog&) { return wxID_OK; });
    RunCommand(*window, 6001);
    EditThroughHistory(*window);
    FlushPendingWork();
    MainWindowTesting::JoinAutoSave(*window);
    // An untitled window has no file to name its set after, so its window number serves instead.
    // Two running copies can both have a window with that number, which is why slots are needed
    // here too.
    const std::string base =
        UntitledAutoSavePath(DataDirectoryManager::Instance().GetRecoveryFolder(), window->GetWindowNumber());
    ASSERT_TRUE(AutoSaveExists(base));
    const ByteVector ours = ReadFileBytes(base);

    // Another copy's untitled window of the same number.
    RecoveryHolder other(base, Genome3("theirs.gen", 4));
    EXPECT_EQ(other.GetSetPath(), AutoSaveSlotPath(base, 2));
    EditThroughHistory(*window);
    FlushPendingWork();
    MainWindowTesting::JoinAutoSave(*window);
    EXPECT_EQ(ReadFileBytes(base), ours);

    // Its crash leaves its own set to recover, never ours.
    other.Kill();
    // The base is still held by this window and is passed over; slot 2 belonged to the killed
    // process and is free to claim. The claim must be checked for null before its path is used.
    const std::unique_ptr<AutoSaveClaim> left = AutoSaveClaim::ClaimLeftBehind(base);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->GetSetPath(), AutoSaveSlotPath(base, 2));
    EXPECT_EQ(ReadFileBytes(left->GetSetPath()), ReadFileBytes(folder.File("theirs.gen")));
    // Untitled sets are offered to every window that starts later in this process.
    DeleteAutoSaveSet(left->GetSetPath());
}

TEST_F(MainWindowFixture, an_autosave_whose_thread_cannot_start_is_told_on_standard_output_and_tried_again)
{
    const std::string path = Genome3("norn.gen", 3);
    Open(path);
    const std::string set = RecoverySetOf(path);
    // Fails the way std::thread does when the system has no thread to give, with a system_error
    // carrying EAGAIN. The work handed in is dropped without being run.
    SetAutoSaveThreadStarterForTesting(
        [](std::function<void()>) -> std::thread
        { throw std::system_error(EAGAIN, std::generic_category(), "thread"); });
    {
        // Records windows the toolkit's log would open. Together with the count of top-level
        // windows it shows that the failure puts nothing on the screen.
        const ToolkitLogWindows log;
        const std::size_t windows = wxTopLevelWindows.size();
        // The thread is started when the queued work runs and not in the edit itself, so the
        // capture has to span the flush as well.
        testing::internal::CaptureStdout();
        DeleteGene(*window, 2);
        FlushPendingWork();
        // The wording of what() depends on the standard library, so the expected text is built
        // from an equal exception instead of being spelled out.
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  std::string("Auto-save exception: ") +
                      std::system_error(EAGAIN, std::generic_category(), "thread").what() + "\n");
        EXPECT_EQ(log.shown, std::vector<std::string>{});
        EXPECT_EQ(wxTopLevelWindows.size(), windows);
    }
    // An empty function brings back the ordinary way of starting the thread.
    SetAutoSaveThreadStarterForTesting({});
    EXPECT_FALSE(AutoSaveExists(set));
    // A failed start may not leave an autosave marked as pending. The next edit has to autosave as
    // usual, which the last two lines check.
    EXPECT_FALSE(MainWindowTesting::IsAutoSavePending(*window));

    DeleteGeneAndAutoSave(*window, 1);
    EXPECT_TRUE(AutoSaveExists(set));
}

TEST_F(MainWindowFixture, save_as_of_a_container_genome_removes_the_set_it_had_under_the_container)
{
    FakeAgentsFile agents;
    agents.block = ReadFileBytes(Genome3("inside.gen", 3));
    const std::string archive = folder.File("Beta.agents");
    WriteFileBytes(archive, ByteVector{'P', 'R', 'A', 'Y'});
    Open(archive);
    DeleteGeneAndAutoSave(*window, 2);
    const std::string set =
        AutoSavePathFor(DataDirectoryManager::Instance().GetRecoveryFolder(), archive, "norn.gen");
    ASSERT_TRUE(AutoSaveExists(set));

    const std::string plain = folder.File("Beta.gen");
    prompt.AnswerFile(wxString::FromUTF8(plain));
    RunCommand(*window, 6005);
    ASSERT_TRUE(window->IsShowingFile(wxString::FromUTF8(plain), ""));
    // The work now lives in the plain file. A set left under the archive would be offered at its
    // next opening, although nothing was lost.
    EXPECT_FALSE(fs::exists(set));
    EXPECT_FALSE(fs::exists(set + ".meta"));

    // The archive opens as it is, with nothing to recover.
    MainWindow* again = app.OpenWindow(wxString(), false);
    again->OpenFile(wxString::FromUTF8(archive), false, wxString());
    ASSERT_TRUE(WaitForLoad(*again));
    EXPECT_TRUE(prompt.messages.empty());
    // Save As wrote nothing into the archive, so its genome still has the three genes from before
    // the deletion.
    EXPECT_EQ(again->GetGenome()->GetGeneCount(), 3u);
}

TEST_F(MainWindowFixture, a_save_of_captions_over_those_another_copy_saved_meanwhile_asks_first)
{
    const std::string path = Genome3("c3-lilo.gen", 3);
    Open(path);
    const ByteVector genomeBytes = ReadFileBytes(path);

    // Another running copy renames a gene and saves: only the captions file changes.
    Genome theirs;
    GenomeReader reader;
    ASSERT_TRUE(LoadGenomeFile(reader, path, theirs));
    const Gene& first = *theirs.GetGene(0);
    // Captions are filed under a gene's type, subtype and id and not its position, so the note
    // takes all three from the gene it is meant for.
    theirs.GetAnnotations().SetNote(first.GetType(), first.GetSubtype(), first.GetId(), "Theirs", "");
    ASSERT_EQ(SaveCaptionFileForGenome(path, theirs), CaptionSaveResult::Written);
    const std::string captions = folder.File("c3-lilo.gno");
    const ByteVector theirCaptions = ReadFileBytes(captions);

    // Renaming a gene changes its caption, so both copies have edited the captions file while the
    // genome file is the same for both. The question must therefore name the captions.
    window->GetCommandHistory()->Execute(std::make_unique<RenameGeneCommand>(window->GetGenome(), 1, "Ours"));
    prompt.Answer(PromptAnswer::No, "File changed on disk");
    RunCommand(*window, 6004);
    ASSERT_EQ(prompt.messages.size(), 1u);
    ExpectChangedOnDiskQuestion(prompt.messages[0], "The captions file c3-lilo.gno");
    EXPECT_EQ(ReadFileBytes(captions), theirCaptions);
    // No stops the save as a whole: the genome file is left alone too, although the conflict was
    // in the captions.
    EXPECT_EQ(ReadFileBytes(path), genomeBytes);
    EXPECT_TRUE(window->GetGenome()->IsModified());

    prompt.Answer(PromptAnswer::Yes, "File changed on disk");
    RunCommand(*window, 6004);
    EXPECT_EQ(prompt.messages.size(), 2u);
    EXPECT_FALSE(window->GetGenome()->IsModified());
    EXPECT_NE(ReadFileBytes(captions), theirCaptions);
}

TEST_F(MainWindowFixture, a_recovery_over_a_file_saved_meanwhile_asks_before_saving_over_it)
{
    const std::string path = Genome3("c3-lilo.gen", 3);
    const std::string set = RecoverySetOf(path);
    fs::create_directories(fs::path(set).parent_path());
    // Copy B, killed with a deletion unsaved, left its work with what it was based on.
    const std::string base = Sha256HexOfFile(path);
    // The hash has to be taken before the file is overwritten below, for it records the state that
    // the lost work started from.
    WriteAutoSave(
        {ReadFileBytes(Genome3("b.gen", 2)), {}, set, path, "Thu Dec 31 03:00:00 2026", "", base, "none"});
    // Copy A saved another deletion meanwhile.
    WriteGenomeFile(path, C3(), 1);
    const ByteVector saved = ReadFileBytes(path);

    prompt.Answer(PromptAnswer::Yes, "Recover Unsaved Work?");
    Open(path);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "Recover Unsaved Work?");
    ASSERT_EQ(window->GetGenome()->GetGeneCount(), 2u);

    // The file has not changed since this window opened it. The question can come only from
    // comparing it with the base stored in the recovered set, without which A's save would be
    // replaced unasked.
    prompt.Answer(PromptAnswer::No, "File changed on disk");
    RunCommand(*window, 6004);
    ASSERT_EQ(prompt.messages.size(), 2u);
    ExpectChangedOnDiskQuestion(prompt.messages[1], "c3-lilo.gen");
    EXPECT_EQ(ReadFileBytes(path), saved) << "A's save is kept";
    EXPECT_TRUE(window->GetGenome()->IsModified());

    prompt.Answer(PromptAnswer::Yes, "File changed on disk");
    RunCommand(*window, 6004);
    EXPECT_EQ(prompt.messages.size(), 3u);
    EXPECT_FALSE(window->GetGenome()->IsModified());
}

TEST_F(MainWindowFixture, a_creature_opened_live_over_its_plain_window_is_never_saved_over)
{
    const std::string path = Genome3("001-norn-abcde.gen", 3);
    const ByteVector living = ReadFileBytes(path);
    MainWindow* plain = app.OpenWindow(wxString::FromUTF8(path), false);
    ASSERT_TRUE(WaitForLoad(*plain));
    ASSERT_FALSE(plain->IsLiveGenome());
    DeleteGene(*plain, 2);
    // The plain opening put the file at the head of the list, so its absence after the live
    // opening is a real change.
    ASSERT_EQ(app.GetPreferences()->recentFiles.front(), path);

    // The world map opens the same creature: the window that shows it is now the creature's.
    EXPECT_EQ(app.OpenWindow(wxString::FromUTF8(path), true), plain);
    EXPECT_TRUE(plain->IsLiveGenome());
    EXPECT_TRUE(std::find(app.GetPreferences()->recentFiles.begin(), app.GetPreferences()->recentFiles.end(),
                          path) == app.GetPreferences()->recentFiles.end());
    // A save in a live window asks for a file as an untitled one does. Picking the creature's own
    // file is then refused with a message, and neither the genome nor a captions file beside it is
    // written.
    prompt.AnswerFile(wxString::FromUTF8(path));
    prompt.Answer(PromptAnswer::Ok, "live creature's genome");
    RunCommand(*plain, 6004);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_NE(prompt.messages[0].text.find("live creature's genome"), wxString::npos);
    EXPECT_EQ(ReadFileBytes(path), living);
    EXPECT_FALSE(fs::exists(folder.File("001-norn-abcde.gno")));
}

TEST_F(MainWindowFixture, a_live_genome_is_kept_out_of_recent_files_so_it_is_never_reopened_writable)
{
    const std::string path = Genome3("001-norn-abcde.gen", 3);
    const ByteVector living = ReadFileBytes(path);
    // An earlier plain open, or an older build, left it in the list.
    app.GetPreferences()->recentFiles = {path, folder.File("other.gen")};

    MainWindow* live = app.OpenWindow(wxString::FromUTF8(path), true);
    ASSERT_TRUE(WaitForLoad(*live));
    // The creature's entry alone is taken out. The other one stays, even though no file of that
    // name was made.
    EXPECT_EQ(app.GetPreferences()->recentFiles, std::vector<std::string>{folder.File("other.gen")});
    wxMenu* recentMenu = MainWindowTesting::RecentFilesMenu(*live);
    ASSERT_NE(recentMenu, nullptr);
    // The label text comes without mnemonics and accelerators, so the name is searched for in
    // plain text.
    for (const wxMenuItem* item : recentMenu->GetMenuItems())
        EXPECT_EQ(item->GetItemLabelText().Find("001-norn-abcde"), wxNOT_FOUND);

    // Saving the live window never writes the creature's file, whatever the user picks.
    DeleteGene(*live, 2);
    prompt.AnswerFile(wxString::FromUTF8(path));
    prompt.Answer(PromptAnswer::Ok, "live creature's genome");
    RunCommand(*live, 6004);
    // One file dialog and one refusal: the save does not ask for another file after the forbidden
    // choice.
    ASSERT_EQ(prompt.fileChoices.size(), 1u);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_NE(prompt.messages[0].text.find("live creature's genome"), wxString::npos);
    EXPECT_EQ(ReadFileBytes(path), living);
    EXPECT_FALSE(fs::exists(folder.File("001-norn-abcde.gno")));
    EXPECT_EQ(app.GetPreferences()->recentFiles, std::vector<std::string>{folder.File("other.gen")});

    // Saved as a file of its own, the copy is no longer the game's, and is remembered.
    const std::string copy = folder.File("copy.gen");
    prompt.AnswerFile(wxString::FromUTF8(copy));
    RunCommand(*live, 6005);
    EXPECT_TRUE(fs::exists(copy));
    EXPECT_EQ(app.GetPreferences()->recentFiles.front(), copy);
    EXPECT_EQ(ReadFileBytes(path), living);
}

TEST_F(MainWindowFixture, every_receiver_hears_the_genome_that_replaced_the_last)
{
    const std::string path = Genome3("norn.gen", 2);
    Open(path);
    // The map holds the genome only while it is open, so it is opened first to be among those that
    // must follow each replacement.
    RunCommand(*window, IdViewChromosomeMap);
    ASSERT_NE(window->GetChromosomeMap(), nullptr);
    struct Case
    {
        const char* name;
        // A std::function, because the replacements capture the window and the path. Each must
        // leave a different genome object in the window, even when it opens the same file again.
        std::function<void()> replace;
    };
    const Case cases[] = {
        {"another file opened", [&] { Open(Genome3("other.gen", 3)); }},
        {"a new genome",
         [&]
         {
             prompt.AnswerDialog([](wxDialog&) { return wxID_OK; });
             RunCommand(*window, IdFileNew);
         }},
        {"the file opened again", [&] { Open(path); }},
    };
    for (const Case& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        // Only the address may be used after replace(), which can end the old genome's life.
        const Genome* before = window->GetGenome();
        entry.replace();
        const Genome* genome = window->GetGenome();
        ASSERT_NE(genome, nullptr);
        EXPECT_NE(genome, before);
        // These managers, the map and the pages each answer GetGenome() for themselves, so one
        // that missed the replacement would still point at the old genome.
        EXPECT_EQ(window->GetGeneDialogs()->GetGenome(), genome);
        EXPECT_EQ(window->GetBrainDialogs()->GetGenome(), genome);
        ASSERT_NE(window->GetChromosomeMap(), nullptr);
        EXPECT_EQ(window->GetChromosomeMap()->GetGenome(), genome);
        EXPECT_NE(window->GetDialogCache(), nullptr);
        for (int kind = 1; kind < PanelKindCount; ++kind)
        {
            // A page that does not exist or does not derive from BasePanel gives null here and is
            // passed over.
            if (auto* page = dynamic_cast<BasePanel*>(window->GetPage(static_cast<PanelKind>(kind))))
            {
                EXPECT_EQ(page->GetGenome(), genome) << kind;
            }
        }
    }
}
