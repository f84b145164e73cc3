/*
 * Drives a genome session without a window through loads, saves, reverts, autosaves and recoveries
 * on files in temporary folders. Work that a load posts for the GUI thread is queued, and the test
 * runs it when it wants the outcome applied. Questions are answered from a script that also logs
 * events in one list, so a test can compare what was asked and announced, and in which order. The
 * usual path is to load, run the queued outcome, edit, mark the document modified, and then save
 * or autosave. An autosave writes on its own thread and must be joined before its files are looked
 * at.
 */
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "io/CaptionFileStorage.h"
#include "io/FileSystem.h"
#include "io/GenomeFile.h"
#include "io/containers/PrayFile.h"
#include "model/GameVersion.h"
#include "model/Genome.h"
#include "model/GenomeReader.h"
#include "model/GenomeWriter.h"
#include "support/CaptionImages.h"
#include "support/DataFolders.h"
#include "support/FactoryGenomes.h"
#include "support/FakeAgentsFile.h"
#include "support/Fixtures.h"
#include "support/GameVersions.h"
#include "support/PrayImages.h"
#include "support/RecordingWindow.h"
#include "support/ScopedTestingHook.h"
#include "support/ScopedVariable.h"
#include "support/TempFolder.h"
#include "support/WarningRecorder.h"
#include "undo/CommandHistory.h"
#include "undo/commands/DeleteGeneCommand.h"
#include "utils/DataDirectoryManager.h"
#include "utils/Sha256.h"
#include "view/AutoSave.h"
#include "view/ContainerGenomeSource.h"
#include "view/GenomeSession.h"
#include "view/geneeditor/BatchGeneCommand.h"

namespace fs = std::filesystem;

namespace
{

// The number takes part in the path of an untitled window's recovery set. The sessions and the
// test that builds such a path by hand use this same constant, or they would look at different
// files.
constexpr int WindowNumber = 4;

// Work the load worker posts to the GUI thread waits here until the test runs it.
class PostedWork
{
public:
    // The returned function keeps a pointer to this object, so the queue must outlive every
    // session it is given to. The fixtures declare the queue before the session, which makes the
    // session go first.
    GenomeLoader::GuiThreadPost Post()
    {
        return [this](std::function<void()> work)
        {
            // The load worker posts from its own thread while the test thread may be waiting or
            // taking work out, so the queue is touched only under the lock.
            const std::lock_guard<std::mutex> lock(mutex);
            queue.push_back(std::move(work));
            posted.notify_all();
        };
    }

    // Waits for the next post without running it; false when none comes.
    bool WaitForPost()
    {
        std::unique_lock<std::mutex> lock(mutex);
        // The condition also covers a post that came before the wait began, and wakeups without a
        // post. The limit of 30 seconds turns a load that never answers into a failed test rather
        // than a hanging one.
        return posted.wait_for(lock, std::chrono::seconds(30), [this] { return !queue.empty(); });
    }

    // Waits for the next post and runs it; false when none comes.
    bool RunNext()
    {
        std::unique_lock<std::mutex> lock(mutex);
        if (!posted.wait_for(lock, std::chrono::seconds(30), [this] { return !queue.empty(); }))
            return false;
        std::function<void()> work = std::move(queue.front());
        queue.pop_front();
        // The work runs with the lock released, because it may itself post more work; the mutex is
        // not recursive, so posting under it would deadlock. That is also why the work is moved
        // out of the queue first.
        lock.unlock();
        work();
        return true;
    }

private:
    std::mutex mutex;
    std::condition_variable posted;
    std::deque<std::function<void()>> queue;
};

// A session on an untitled genome of three genes, recorded at a fixed time.
struct GenomeSessionTest : testing::Test
{
    GenomeSessionTest()
        : session(false, WindowNumber, work.Post(), [] { return std::string("Fri Jan  1 09:00:00 2027"); })
    {
        // An empty path with an empty binding makes the document untitled. Installing and binding
        // leave it unmodified, so a test that wants an autosave has to mark it modified first.
        session.Document().InstallGenome(GenomeOfFactoryGenes(C3(), {{2, 1}, {1, 0}, {0, 0}}),
                                         GenomeArrival::Read);
        session.Document().BindLoaded("", DocumentBinding());
    }

    // Asked for anew each time, so the answer follows the document: once it is bound to a file,
    // this is no longer the untitled window's set.
    std::string Set() const { return session.CurrentAutoSavePath(); }
    // An edit, and its copy written: true when the set is there.
    bool AutoSaveUnsavedWork()
    {
        // Started says only that the writing thread runs. Without the join, the check for the
        // files would race with that thread.
        session.Document().MarkModified();
        if (session.RunAutoSave(true) != AutoSaveOutcome::Started)
            return false;
        session.JoinAutoSave();
        return AutoSaveExists(Set());
    }

    // The order of these members matters: the session is built from the queue and is destroyed
    // before it and before the data folders its autosaves go to.
    DataFolders folders;
    PostedWork work;
    GenomeSession session;
};

} // namespace

TEST_F(GenomeSessionTest, keeps_the_history_until_it_is_released)
{
    ASSERT_NE(session.History(), nullptr);
    EXPECT_FALSE(session.History()->CanUndo());
    session.ReleaseHistory();
    EXPECT_EQ(session.History(), nullptr);
}

TEST(GenomeSessionEdits, every_run_of_the_history_marks_the_genome_modified_before_it_is_announced)
{
    // Selects the gene at 4 when run and at 1 when undone.
    struct SelectingCommand final : Command
    {
        // The two directions leave different positions, and the edit reports whichever was set
        // last. The listener can therefore tell a run or redo (4) from an undo (1).
        void Execute() override { selected = 4; }
        void Undo() override { selected = 1; }
        std::string GetDescription() const override { return "Select"; }
        GenomeEdit GetLastEdit() const override
        {
            GenomeEdit edit;
            edit.selectAfter = GeneSelection{GeneSelection::Kind::Genes, {selected}};
            return edit;
        }
        std::size_t selected = 0;
    };
    // Posted work is thrown away here; this test starts no load and checks only what happens
    // during the history calls themselves.
    GenomeSession session(false, 1, [](std::function<void()>) {});
    session.Document().InstallGenome(GenomeOfFactoryGenes(C3(), {{2, 4}}), GenomeArrival::Read);
    Genome* genome = session.Document().GetGenome();
    // Cleared so that the flag the listener sees must come from the run that is being announced,
    // not from the setup.
    genome->SetModified(false);
    std::vector<std::size_t> heard;
    session.AddEditListener(
        [&](const GenomeEdit& edit)
        {
            EXPECT_TRUE(genome->IsModified());
            // Cleared again inside the listener, so that the undo and the redo each have to set
            // the flag themselves. Without this, the first run would leave it set and the later
            // two checks would prove nothing.
            genome->SetModified(false);
            heard.push_back(edit.selectAfter->positions.front());
        });
    session.History()->Execute(std::make_unique<SelectingCommand>());
    session.History()->Undo();
    session.History()->Redo();
    // Execute gives 4, Undo gives 1 and Redo runs the command again for 4. Three entries also show
    // that each run was announced exactly once.
    EXPECT_EQ(heard, (std::vector<std::size_t>{4, 1, 4}));
}

namespace
{

// Work posted to the GUI thread, held until the test runs the turn.
struct PostedTurn
{
    GenomeLoader::GuiThreadPost Post()
    {
        // There is no lock here, so this queue is only for work posted from the test's own thread,
        // unlike the one that serves the load worker.
        return [this](std::function<void()> work) { queued.push_back(std::move(work)); };
    }
    // Runs what was posted before the turn; how much that was.
    std::size_t Run()
    {
        // The queue is emptied before the work runs, so anything that work posts waits for the
        // next turn. It also keeps the list being walked from growing under the loop.
        const std::vector<std::function<void()>> turn = std::move(queued);
        queued.clear();
        for (const std::function<void()>& work : turn)
            work();
        return turn.size();
    }

    std::vector<std::function<void()>> queued;
};

// Answers only whether an autosave may run now.
struct AutoSavePermission final : SessionQuestions
{
    // Every question but the one about autosave gets an answer that changes nothing: a cancel, a
    // refusal or an empty choice.
    DiscardAnswer AskDiscard(const std::string&) override { return DiscardAnswer::Cancel; }
    std::string AskSaveAsName(const std::optional<SaveAsPlace>&) override { return {}; }
    void RememberSaveFolder(const std::string&) override {}
    bool AskSaveAnyway(SaveRisk, const std::string&) override { return false; }
    EggCheck CheckEgg(int, const std::string&) override { return {}; }
    std::optional<OtherWindow> FindOtherWindowShowing(const std::string&) override { return std::nullopt; }
    bool RaiseOtherWindowShowing(const std::string&, const std::string&) override { return false; }
    std::optional<std::string> ChooseContainerGenome(const std::vector<std::string>&, bool) override
    {
        return std::nullopt;
    }
    bool AskRecover(const std::string&) override { return false; }
    bool AskRevert() override { return false; }
    std::optional<NewGenomeChoice> ChooseNewGenomeKind() override { return std::nullopt; }
    bool IsClosing() override { return false; }
    bool IsAutoSaveAllowed() override { return allowed; }
    void Tell(const SessionMessage&) override {}

    // Read each time the session asks, so a change takes effect at the next question.
    bool allowed = true;
};

} // namespace

TEST(GenomeSessionAutoSave, each_burst_of_edits_is_copied_once_on_the_next_turn_while_it_is_allowed)
{
    using Edits = std::function<void(CommandHistory&, RecordingWindow&)>;
    const Edits deleteFirstGene = [](CommandHistory& history, RecordingWindow& window)
    { history.Execute(std::make_unique<DeleteGeneCommand>(window.GetGenome(), 0, false)); };
    // A row first runs its optional preparation, then its burst, and says whether a copy should
    // exist after one turn. A row without preparation leaves that function empty, which tests as
    // false below.
    const struct
    {
        const char* name;
        Edits before; // run, copied and saved before the burst
        Edits burst;
        bool allowed;
        bool copied;
    } rows[] = {
        {"an edit", {}, deleteFirstGene, true, true},
        {"two edits before the turn",
         {},
         [&](CommandHistory& history, RecordingWindow& window)
         {
             // Both deletions happen before the turn runs, yet one piece of posted work is
             // expected below: the second edit joins the copy already pending.
             deleteFirstGene(history, window);
             deleteFirstGene(history, window);
         },
         true,
         true},
        {"an edit while autosave is not allowed", {}, deleteFirstGene, false, false},
        {"an undo and a redo", deleteFirstGene,
         [](CommandHistory& history, RecordingWindow&)
         {
             history.Undo();
             history.Redo();
         },
         true, true},
        {"a batch of deletions",
         {},
         [](CommandHistory& history, RecordingWindow& window)
         {
             // Both deletions go through a single Execute, so the history runs once for the whole
             // batch.
             auto batch = MakeBatchGeneCommand("Delete Multiple Genes", window.GetGenome());
             batch->AddGeneDeletion(2);
             batch->AddGeneDeletion(0);
             history.Execute(std::move(batch));
         },
         true,
         true},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Folders, queue, window and session are made new for each row, so no pending copy or
        // leftover set from one row can be counted in the next.
        const DataFolders folders;
        PostedTurn turn;
        RecordingWindow window;
        GenomeSession session(false, WindowNumber, turn.Post());
        AutoSavePermission permission;
        permission.allowed = row.allowed;
        // The session keeps a pointer to the answers and asks them when it wants to copy; the
        // value for the row is set before the first edit.
        session.SetQuestions(&permission);
        // Commands take their genome from the window, so the window has to point at the session's
        // document before the first command is made.
        window.document = &session.Document();
        session.Document().InstallGenome(GenomeOfFactoryGenes(C3(), {{2, 1}, {1, 0}, {0, 0}, {1, 0}}),
                                         GenomeArrival::Read);
        session.Document().BindLoaded("", DocumentBinding());
        // An undo needs something to undo. The preparing edit is made and its turn run, then its
        // copy is deleted and the document marked saved, so that the burst starts like the other
        // rows: unmodified and without a set.
        if (row.before)
        {
            row.before(*session.History(), window);
            turn.Run();
            session.DeleteAutoSaveFiles();
            session.Document().MarkSaved();
        }
        const std::string set = session.CurrentAutoSavePath();
        // Without this, a copy left over from the preparation could pass for one made by the
        // burst.
        ASSERT_FALSE(AutoSaveExists(set));

        row.burst(*session.History(), window);
        EXPECT_TRUE(session.Document().IsModified());
        // Pending also in the row where autosave is not allowed: the edit always queues the turn,
        // and the permission decides only when that turn runs.
        EXPECT_TRUE(session.IsAutoSavePending());
        EXPECT_FALSE(AutoSaveExists(set)) << "copied before the turn";
        // Exactly one piece of work, even for two edits or for an undo with a redo. The copy
        // itself then goes to its own thread, which is why the join follows before the files are
        // checked.
        EXPECT_EQ(turn.Run(), 1u);
        session.JoinAutoSave();
        EXPECT_FALSE(session.IsAutoSavePending());
        EXPECT_EQ(AutoSaveExists(set), row.copied);
        // The finished copy has posted nothing further, so one burst cannot lead to an endless
        // chain of copies.
        EXPECT_EQ(turn.Run(), 0u);
    }
}

TEST_F(GenomeSessionTest, copies_only_unsaved_work_and_only_while_autorecovery_is_on)
{
    // The first call has autorecovery on but nothing unsaved; the second has unsaved work but
    // autorecovery off. Each condition alone is enough to leave the document uncopied.
    EXPECT_EQ(session.RunAutoSave(true), AutoSaveOutcome::NotNeeded);
    session.Document().MarkModified();
    EXPECT_EQ(session.RunAutoSave(false), AutoSaveOutcome::NotNeeded);
    session.JoinAutoSave();
    EXPECT_FALSE(AutoSaveExists(Set()));
}

TEST_F(GenomeSessionTest, an_autosave_records_the_document_and_the_clock_and_a_save_removes_it)
{
    ASSERT_TRUE(AutoSaveUnsavedWork());
    const std::vector<std::string> meta = ReadAutoSaveMeta(Set());
    // A document without a path is recorded under a stand-by name in the first line. The second
    // line is the text of the clock handed to the session, which is why the fixture fixes it.
    EXPECT_EQ(meta[0], "untitled.gen");
    EXPECT_EQ(meta[1], "Fri Jan  1 09:00:00 2027");

    session.DeleteAutoSaveFiles();
    EXPECT_FALSE(AutoSaveExists(Set()));
}

TEST_F(GenomeSessionTest, an_emptied_genome_leaves_no_copy_to_recover)
{
    ASSERT_TRUE(AutoSaveUnsavedWork());
    Genome& genome = *session.Document().GetGenome();
    // The gene at 0 is removed until none is left, as the later genes move down each time.
    while (genome.GetGeneCount() > 0)
        genome.RemoveGene(0);
    // These genes are removed from the genome directly, past the history that would have marked
    // the document, so the test marks it itself. The same goes for the other direct edits further
    // down.
    session.Document().MarkModified();
    // An empty genome is not merely skipped. The copy written before is deleted too, or a crash
    // would offer genes the user had already removed.
    EXPECT_EQ(session.RunAutoSave(true), AutoSaveOutcome::Removed);
    EXPECT_FALSE(AutoSaveExists(Set()));
}

TEST_F(GenomeSessionTest, without_a_recovered_set_there_is_nothing_to_replace)
{
    session.Document().MarkModified();
    // Unsaved work is not enough: only a document that came from a recovery has a set to replace.
    // The join after it makes sure that no writing thread was started unnoticed.
    EXPECT_FALSE(session.ReplaceRecoveredSet(true));
    session.JoinAutoSave();
    EXPECT_FALSE(AutoSaveExists(Set()));
}

TEST_F(GenomeSessionTest, a_written_save_removes_the_recovery_set_and_leaves_nothing_unsaved)
{
    const TempFolder files;
    const std::string path = files.File("alpha.gen");
    ASSERT_TRUE(AutoSaveUnsavedWork());
    // Taken before CompleteSave binds the document to "alpha.gen". Asked for afterwards, it would
    // name the set of that file, and the check would miss the untitled one.
    const std::string set = Set();

    const SaveOutcome outcome = session.WriteToFile(path, false);
    EXPECT_FALSE(outcome.failure);
    EXPECT_EQ(outcome.captionWarning, "");
    // Writing and completing are two steps. WriteToFile puts the bytes on disk; CompleteSave takes
    // in the outcome, giving the document its path, clearing the modified state and removing the
    // recovery set.
    session.CompleteSave(path, outcome);
    EXPECT_FALSE(AutoSaveExists(set));
    EXPECT_FALSE(session.Document().IsModified());
    EXPECT_EQ(session.Document().GetFilePath(), path);
    EXPECT_EQ(session.Document().GetWatchedPath(), path);
    // The save's own bytes now count as what the session knows of the file, so writing it did not
    // make it look changed by someone else.
    EXPECT_EQ(session.OverwriteQuestion(path, true, false), "");
    EXPECT_FALSE(session.GenusGeneChanged(path));
}

TEST_F(GenomeSessionTest, a_genome_file_that_cannot_be_written_says_why_and_keeps_the_work_unsaved)
{
    const TempFolder files;
    session.Document().MarkModified();
    // The folder "missing" is not there, so the file cannot be created. The general text and the
    // writer's reason come in separate fields, and the document stays modified since the save was
    // never completed.
    const SaveOutcome outcome = session.WriteToFile(files.File("missing/alpha.gen"), false);
    ASSERT_TRUE(outcome.failure);
    EXPECT_EQ(outcome.failure->text, "Failed to save genome file: ");
    EXPECT_NE(outcome.failure->writerDetail, "");
    EXPECT_TRUE(session.Document().IsModified());
}

TEST_F(GenomeSessionTest, a_container_of_unknown_kind_is_not_written)
{
    DocumentBinding binding;
    // The extension ".box" belongs to no container kind the session can write, so it refuses
    // before any file is touched, and there is no writer's detail to add.
    binding.containerPath = "/games/Alpha.box";
    session.Document().BindLoaded("/games/Alpha.box", binding);
    const SaveOutcome outcome = session.WriteIntoContainer(false);
    ASSERT_TRUE(outcome.failure);
    EXPECT_EQ(outcome.failure->text, "Unknown container file type: /games/Alpha.box");
    EXPECT_EQ(outcome.failure->writerDetail, "");
}

namespace
{

// Answers the session's questions from a script and records every question, message and event
// in the order they came. A recovered genome's set gives way to the document's own at once, as the
// window has it.
class ScriptedQuestions final : public SessionQuestions, public SessionListener
{
public:
    explicit ScriptedQuestions(GenomeSession& session) : session(session) {}

    DiscardAnswer AskDiscard(const std::string&) override
    {
        heard.push_back("ask discard");
        return discard;
    }
    std::string AskSaveAsName(const std::optional<SaveAsPlace>&) override
    {
        heard.push_back("ask save as name");
        return saveAsName;
    }
    void RememberSaveFolder(const std::string& path) override
    {
        // Kept as the parent folder, so that a test can compare it with the folder of the file
        // that was written.
        rememberedFolder = fs::path(path).parent_path();
    }
    bool AskSaveAnyway(SaveRisk risk, const std::string&) override
    {
        // A risk other than the two named here is logged as the egg question, so a new kind of
        // risk would show up under that name until it gets its own.
        heard.push_back(risk == SaveRisk::ChangedOnDisk     ? "ask changed on disk"
                        : risk == SaveRisk::ReplaceExisting ? "ask replace"
                                                            : "ask egg");
        return saveAnyway;
    }
    // The egg answers in turn, the last answer again once they run out.
    EggCheck CheckEgg(int, const std::string&) override
    {
        // With the answers Pending and Gone, the first check gets Pending and each later one gets
        // Gone. The list must never be empty, since its front is read without a check.
        const EggCheck answer = eggs.front();
        if (eggs.size() > 1)
            eggs.erase(eggs.begin());
        return answer;
    }
    std::optional<OtherWindow> FindOtherWindowShowing(const std::string&) override { return other; }
    bool RaiseOtherWindowShowing(const std::string&, const std::string& genomeName) override
    {
        // Says yes only when the genome name matches too, so another window that shows a different
        // genome of the same container does not count.
        return raiseOtherFor && *raiseOtherFor == genomeName;
    }
    std::optional<std::string> ChooseContainerGenome(const std::vector<std::string>& names, bool egg) override
    {
        heard.push_back(egg ? "choose genome of egg" : "choose genome");
        // The offered names are kept apart from the log, so that a test can check the list itself
        // as well as the moment of the question.
        offeredGenomes = names;
        return chosenGenome;
    }
    bool AskRecover(const std::string& question) override
    {
        heard.push_back("ask recover");
        recoveryQuestions.push_back(question);
        return recover;
    }
    bool AskRevert() override
    {
        heard.push_back("ask revert");
        return revert;
    }
    std::optional<NewGenomeChoice> ChooseNewGenomeKind() override
    {
        heard.push_back("choose new genome");
        return newGenomeKind;
    }
    bool IsClosing() override { return false; }
    bool IsAutoSaveAllowed() override { return true; }
    void Tell(const SessionMessage& message) override
    {
        // The whole message is kept for tests of its text, while the log gets a short name.
        // Notices without a name of their own are logged as plain "tell".
        told.push_back(message);
        heard.push_back(message.notice == SessionNotice::SaveFailed          ? "tell save failed"
                        : message.notice == SessionNotice::OpenInOtherWindow ? "tell other window"
                        : message.notice == SessionNotice::CaptionWarning    ? "tell captions"
                        : message.notice == SessionNotice::LoadFailed        ? "tell load failed"
                        : message.notice == SessionNotice::FileNotFound      ? "tell file not found"
                                                                             : "tell");
    }
    void OnGenomeReplacing() override { heard.push_back("replacing"); }
    void OnGenomeReplaced(GenomeArrival arrival) override
    {
        heard.push_back(arrival == GenomeArrival::Read      ? "replaced: read"
                        : arrival == GenomeArrival::Created ? "replaced: created"
                                                            : "replaced: recovered");
        // This calls back into the session while it is still announcing the genome, and the call
        // may start an autosave. Tests that recover a genome therefore join the autosave before
        // they look at the set.
        if (arrival == GenomeArrival::Recovered)
            session.ReplaceRecoveredSet(true);
    }
    void OnDocumentStateChanged() override { heard.push_back("state changed"); }
    void OnSaveFinished() override { heard.push_back("save finished"); }
    void OnRevertStarting() override { heard.push_back("revert starting"); }
    void OnLoadStarted() override { heard.push_back("load started"); }
    void OnLoadSettled() override { heard.push_back("load settled"); }
    void OnOpenEnded(bool genomeShown) override
    {
        heard.push_back(genomeShown ? "open ended: shown" : "open ended: nothing shown");
    }

    // The texts of what was told of that kind.
    std::vector<std::string> Told(SessionNotice notice) const
    {
        std::vector<std::string> texts;
        for (const SessionMessage& message : told)
        {
            if (message.notice == notice)
                texts.push_back(message.text);
        }
        return texts;
    }
    // Counts exact entries only, so "load started" is not mixed up with other load events.
    long Count(const std::string& entry) const { return std::count(heard.begin(), heard.end(), entry); }

    GenomeSession& session;
    DiscardAnswer discard = DiscardAnswer::Save;
    std::string saveAsName;
    bool saveAnyway = true;
    // By default an egg still waits, so its genome may be written. Other tests need not think
    // about eggs at all.
    std::vector<EggCheck> eggs{{LiveEggStatus::Pending, {}}};
    std::optional<OtherWindow> other;
    // Optional rather than a plain string because an empty name is a real value: it stands for a
    // plain genome file, which has no name inside a container. No value means that no other window
    // shows anything.
    std::optional<std::string> raiseOtherFor; // the genome name another window shows
    std::optional<std::string> chosenGenome;
    bool recover = true;
    bool revert = true;
    std::optional<NewGenomeChoice> newGenomeKind = NewGenomeChoices()[2];
    fs::path rememberedFolder;
    std::vector<std::string> offeredGenomes;
    std::vector<std::string> recoveryQuestions;
    std::vector<SessionMessage> told;
    std::vector<std::string> heard;
};

// A session without a genome, whose operations the test runs through scripted questions, running
// each load's outcome as the window's event loop would.
struct GenomeSessionLoadTest : testing::Test
{
    GenomeSessionLoadTest()
    {
        // The same object takes the questions and the events, which puts both into one log and
        // makes their order comparable.
        session.SetQuestions(&script);
        session.SetListener(&script);
    }
    // Takes away whatever container source a test left in place, since it is global and would
    // reach the next test.
    ~GenomeSessionLoadTest() override { SetContainerGenomeSourceForTesting({}); }

    // A DNA3 genome file of that many Genus genes.
    std::string Genome3(const std::string& name, std::size_t genes = 1) const
    {
        // A file of the same name is overwritten, which one test uses to play another copy that
        // saves meanwhile.
        const std::string path = files.File(name);
        // The genes are all of one type, so files differ by their number of genes. Tests give each
        // file its own count and read from the count which genome ended up in the session.
        std::vector<std::pair<int, int>> types(genes, {2, 1});
        GenomeWriter writer(C3());
        // Recorded with ADD_FAILURE because the ASSERT macros return without a value and cannot be
        // used in a function that returns a string.
        if (!SaveGenomeFile(writer, path, *GenomeOfFactoryGenes(C3(), types)))
            ADD_FAILURE() << writer.GetError();
        return path;
    }
    // Runs the outcome of the load the operation started; false when it started none or none came.
    bool RunLoad() { return session.IsLoading() && work.RunNext(); }
    // Opens the file without asking about unsaved changes and runs its load.
    bool Load(const std::string& path) { return session.LoadGenome({path}), RunLoad(); }
    // The same for the only (or the named) genome of an ".agents" or ".egg" file: what was told
    // when no load started.
    std::optional<SessionMessage> LoadFromContainer(const std::string& path,
                                                    const std::string& genomeName = {})
    {
        // No value comes back when a load was started and run, even if that load then failed, so
        // callers expect false for the normal case. A load that never starts must tell exactly one
        // message, which is what the counts compare.
        const std::size_t toldBefore = script.told.size();
        session.LoadGenome({path, false, genomeName});
        if (RunLoad())
            return std::nullopt;
        EXPECT_FALSE(session.IsLoading());
        EXPECT_EQ(script.told.size(), toldBefore + 1);
        return script.told.size() > toldBefore ? std::optional(script.told.back()) : std::nullopt;
    }
    // An edit, and its copy written.
    void DeleteGeneAndAutoSave(std::size_t position)
    {
        // The position counts from 0 and must lie within the genome. The copy is finished when
        // this returns, so callers can look at the set at once.
        session.Document().GetGenome()->RemoveGene(position);
        session.Document().MarkModified();
        session.RunAutoSave(true);
        session.JoinAutoSave();
    }
    // Writes the genome and its captions over the file, and takes the save as the window does.
    SaveOutcome SaveWithCaptions(const std::string& path)
    {
        // Only a written genome is completed. A caption file that could not be written is not a
        // failure here: it comes back as a warning in the outcome, and the save is still
        // completed.
        SaveOutcome outcome = session.WriteToFile(path, true);
        if (!outcome.failure)
            session.CompleteSave(path, outcome);
        return outcome;
    }
    std::string RecoverySetOf(const std::string& path) const
    {
        // Built from the file's path with an empty genome name, so it fits plain genome files
        // only; a genome in a container needs its name as the last argument.
        return AutoSavePathFor(DataDirectoryManager::Instance().GetRecoveryFolder(), path, "");
    }
    const Genome& Shown() const { return *session.Document().GetGenome(); }
    ByteVector ShownBytes() const
    {
        // Serialized with the genome's own game version, this gives the bytes a save should put on
        // disk, so a test can compare a file with the session without loading it again.
        GenomeWriter writer(Shown().GetGameVersion());
        return writer.Serialize(Shown());
    }

    // The script refers to the session and the session to the queue, so they are declared in that
    // order and destroyed in reverse.
    DataFolders folders;
    TempFolder files;
    PostedWork work;
    GenomeSession session{false, WindowNumber, work.Post(),
                          [] { return std::string("Fri Jan  1 09:00:00 2027"); }};
    ScriptedQuestions script{session};
};

std::vector<fs::path> ExtractionFolders()
{
    std::vector<fs::path> found;
    // With an error code, a base folder that does not exist gives an empty list instead of an
    // exception, and that is the normal state when nothing was ever extracted.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(ExtractionBaseFolder(), error))
    {
        if (entry.path().filename().string().starts_with("Brannock_"))
            found.push_back(entry.path());
    }
    return found;
}

void MakeReadOnly(const fs::path& file)
{
    // These permissions replace the old ones, so the owner's right to write goes as well. A test
    // that wants to write the file again has to add that right back.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

// A DNA3 caption file of 3001 slots whose gene notes, captioned "c", are on keys (0, i / 256,
// i % 256).
ByteVector SlottedCaptionFileOfGeneNotes(int count)
{
    CaptionImageBuilder image;
    // All slots of the first part stay empty, and the notes of the second are followed by empty
    // slots up to 3001. The count must not exceed 3001, or the subtraction at the end would turn
    // into a huge number of slots.
    image.Count(0).EmptySlots(3001, 46).Count(static_cast<std::uint16_t>(count));
    // Splitting the index over two numbers keeps the keys distinct beyond 256 notes: note 255 gets
    // (0, 0, 255), note 256 gets (0, 1, 0) and note 300 gets (0, 1, 44).
    for (int i = 0; i < count; ++i)
        image.GeneNote(0, static_cast<std::uint16_t>(i / 256), static_cast<std::uint16_t>(i % 256), "c", "");
    return image.EmptySlots(static_cast<std::size_t>(3001 - count), 12).Raw(TrailerBytes).bytes;
}

// The question a save over what changed on disk asks first.
std::string ChangedOnDiskQuestion(const std::string& subject)
{
    // The subject opens the sentence. It is the bare file name for a genome file, and a phrase
    // such as "The captions file c3-lilo.gno" for captions.
    return subject + " has changed on disk since this window opened or last saved it. Saving now will "
                     "replace those changes.\n\nSave anyway?";
}

} // namespace

TEST_F(GenomeSessionLoadTest, a_second_load_while_one_runs_is_ignored)
{
    const std::string first = Genome3("first.gen");
    session.LoadGenome({first});
    // The load cannot settle by itself: its outcome waits in the queue until RunNext, so the
    // second request is certain to meet a running load.
    ASSERT_TRUE(session.IsLoading());
    session.LoadGenome({Genome3("second.gen")});
    ASSERT_TRUE(work.RunNext());
    EXPECT_FALSE(session.IsLoading());
    // The second request is dropped without a message and is not kept for later: one load was
    // started, and the first file is the one in place.
    EXPECT_EQ(session.Document().GetFilePath(), first);
    EXPECT_EQ(script.Count("load started"), 1);
    EXPECT_TRUE(script.Told(SessionNotice::LoadFailed).empty());
}

TEST_F(GenomeSessionLoadTest, an_agents_file_gives_up_its_genome_and_leaves_no_extracted_file)
{
    FakeAgentsFile agents;
    // The archive on disk is empty; the genome comes from the fake's block. Changing the block
    // between loads therefore stands for a different archive under the same path.
    agents.block = ReadFileBytes(Genome3("inside.gen", 2));
    const std::string archive = files.File("world.agents");
    WriteFileBytes(archive, ByteVector{});

    // Expecting false means that a load was started and run; what became of it is checked after
    // it.
    EXPECT_FALSE(LoadFromContainer(archive));
    EXPECT_EQ(Shown().GetGeneCount(), 2u);
    EXPECT_EQ(session.Document().GetShownPath(), archive);
    EXPECT_EQ(session.Document().GetContainerGenomeName(), "norn.gen");
    EXPECT_TRUE(ExtractionFolders().empty());

    agents.block = ByteVector{'b', 'a', 'd'};
    EXPECT_FALSE(LoadFromContainer(archive));
    const std::vector<std::string> loadErrors = script.Told(SessionNotice::LoadFailed);
    ASSERT_EQ(loadErrors.size(), 1u);
    // The message names the archive the user opened and not the extracted copy, which is gone by
    // then.
    EXPECT_TRUE(loadErrors[0].starts_with("Failed to load genome file:\n" + archive + "\n\nError: "));
    EXPECT_TRUE(ExtractionFolders().empty());

    agents.block = ReadFileBytes(files.File("inside.gen"));
    {
        // The reader throws instead of returning false. The exception has to end up as a message
        // of its own kind, and the extracted file has to be removed on that path too.
        const ScopedTestingHook failingReader(SetGenomeFileReaderForTesting,
                                              [](GenomeReader&, const std::string&, Genome&) -> bool
                                              { throw std::runtime_error("disk on fire"); });
        EXPECT_FALSE(LoadFromContainer(archive));
    }
    EXPECT_EQ(script.Told(SessionNotice::LoadException),
              std::vector<std::string>{"Exception loading genome: disk on fire"});
    EXPECT_TRUE(ExtractionFolders().empty());

    // Without names there is nothing to choose, so the session reports it before starting a load.
    // This is the case in which the helper hands back a message.
    agents.names.clear();
    const std::optional<SessionMessage> none = LoadFromContainer(archive);
    ASSERT_TRUE(none);
    EXPECT_FALSE(session.IsLoading());
    EXPECT_EQ(none->notice, SessionNotice::NoGenomesFound);
    EXPECT_EQ(none->text, "No genome files (.gen) found in this .agents file.");
}

namespace
{

// Counts the opens of one file, passing every call through. Active while it lives.
class OpenCounter : public FileSystem
{
public:
    // The object puts itself in place for all file access and leaves again in its destructor. Only
    // the exact path is counted, so the genome files and folders around it do not disturb the
    // number.
    explicit OpenCounter(std::string path) : path(std::move(path)) { SetFileSystemForTesting(this); }
    ~OpenCounter() override { SetFileSystemForTesting(nullptr); }
    // The global hook points at this very object. A copy would take the hook away when it died,
    // while the first one was still counting.
    OpenCounter(const OpenCounter&) = delete;
    OpenCounter& operator=(const OpenCounter&) = delete;

    int Open(const char* opened, int flags, mode_t mode) override
    {
        if (path == opened)
            ++opens;
        return FileSystem::Open(opened, flags, mode);
    }

    const std::string path;
    int opens = 0;
};

} // namespace

TEST_F(GenomeSessionLoadTest, a_container_is_read_once_for_its_genome_its_captions_and_their_digests)
{
    const std::string archive = files.File("pack.agents");
    WriteFileBytes(archive, PrayImage()
                                .Plain("FILE", "first.gen", ReadFileBytes(Genome3("first.gen", 2)))
                                .Plain("FILE", "second.gen", ReadFileBytes(Genome3("second.gen", 3)))
                                .Build());
    // Captions are stored for "second.gen" alone, and its three genes differ from the two of
    // "first.gen". Count and caption together show that both came from the chosen genome.
    auto captioned = GenomeOfFactoryGenes(C3(), {{2, 1}});
    captioned->GetAnnotations().SetNote(2, 1, 0, "from the archive", "");
    ASSERT_EQ(StoreCaptionFileInContainer(archive, "second.gen", *captioned), CaptionSaveResult::Written);
    script.chosenGenome = "second.gen";

    // Created only after the archive is built and its captions stored, as those steps open the
    // file as well.
    OpenCounter counter(archive);
    session.LoadGenome({archive});
    ASSERT_TRUE(RunLoad());
    // Checked before the overwrite question further down, which has to look at the file again to
    // compare it.
    EXPECT_EQ(counter.opens, 1);
    EXPECT_EQ(script.offeredGenomes, (std::vector<std::string>{"first.gen", "second.gen"}));
    EXPECT_EQ(Shown().GetGeneCount(), 3u);
    EXPECT_EQ(Shown().GetGeneCaption(2, 1, 0), "from the archive");
    EXPECT_TRUE(ExtractionFolders().empty());
    // The digests came from the same read: the file is as the session found it.
    EXPECT_EQ(session.OverwriteQuestion(archive, true, true), "");
}

TEST_F(GenomeSessionLoadTest,
       a_file_changed_between_its_read_and_the_loaded_genome_arriving_counts_as_changed)
{
    BRANNOCK_REQUIRE_FIXTURE(creature, "containers/lilo.creature");
    const struct
    {
        std::string path;
        std::string subject;
    } cases[] = {
        {Genome3("norn.gen", 2), "norn.gen"},
        {files.WritableCopy(creature, "lilo.creature"), "lilo.creature"},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.subject);
        session.LoadGenome({row.path});
        ASSERT_TRUE(session.IsLoading());
        // When the post arrives, the worker is done reading but nothing has reached the document
        // yet. Waiting without running holds the session in exactly that gap while the file is
        // changed.
        ASSERT_TRUE(work.WaitForPost());
        ByteVector changed = ReadFileBytes(row.path);
        // Flipping one bit of the last byte keeps the size and is certain to change the content,
        // whatever the byte was.
        changed.back() ^= 1;
        WriteFileBytes(row.path, changed);
        ASSERT_TRUE(work.RunNext());
        // The session must compare with the bytes the worker read. A digest taken when the genome
        // arrived would already include the change, and the question would never come.
        EXPECT_EQ(session.OverwriteQuestion(row.path, true, false), ChangedOnDiskQuestion(row.subject));
    }
}

TEST_F(GenomeSessionLoadTest, a_completion_that_dies_with_its_session_still_removes_the_extracted_file)
{
    FakeAgentsFile agents;
    agents.block = ReadFileBytes(Genome3("inside.gen"));
    const std::string archive = files.File("world.agents");
    WriteFileBytes(archive, ByteVector{});
    {
        // Declared before the session, so it is destroyed after it. The completion is then dropped
        // without ever having run, and the removal of the extracted file must not depend on its
        // being run.
        PostedWork unrun;
        GenomeSession doomed(false, 90, unrun.Post());
        ScriptedQuestions doomedScript(doomed);
        doomed.SetQuestions(&doomedScript);
        doomed.SetListener(&doomedScript);
        doomed.LoadGenome({archive});
        ASSERT_TRUE(doomed.IsLoading());
        // Shows that there is something to clean up; without it the check after the block would
        // pass even if nothing had been extracted.
        ASSERT_FALSE(ExtractionFolders().empty());
        // The session waits for the worker as it goes; the completion then goes with the queue unrun.
    }
    EXPECT_TRUE(ExtractionFolders().empty());
}

TEST_F(GenomeSessionLoadTest, an_exported_creature_opens_and_saves_back_into_its_genome_block_alone)
{
    BRANNOCK_REQUIRE_FIXTURE(creature, "containers/lilo.creature");
    BRANNOCK_REQUIRE_FIXTURE(lilo, "genomes/c3-lilo.gen");
    const std::string copy = files.WritableCopy(creature, "lilo.creature");
    Genome expected;
    GenomeReader reader;
    // The plain genome file is the measure for what the creature holds: its gene count is compared
    // after the load, and one less is expected after the save.
    ASSERT_TRUE(LoadGenomeFile(reader, lilo.string(), expected));
    ASSERT_TRUE(Load(copy));
    EXPECT_EQ(Shown().GetGeneCount(), expected.GetGeneCount());
    EXPECT_EQ(session.Document().GetContainerPath(), copy);

    session.Document().GetGenome()->RemoveGene(5);
    session.Document().MarkModified();
    ASSERT_EQ(session.Document().DecideSave(), SaveAction::IntoContainer);
    EXPECT_EQ(session.OverwriteQuestion(copy, true, true), "");
    const SaveOutcome outcome = session.WriteIntoContainer(true);
    ASSERT_FALSE(outcome.failure) << outcome.failure->text << outcome.failure->writerDetail;
    // The empty path says that the document did not move to a file of its own, so it stays bound
    // to the container.
    session.CompleteSave(std::string(), outcome);
    EXPECT_FALSE(session.Document().IsModified());

    std::string error;
    std::vector<PrayChunk> before;
    std::vector<PrayChunk> after;
    // The saved copy is compared with the untouched fixture. Chunks must keep their number, order
    // and names, and those other than the genome's keep their stored bytes exactly.
    ASSERT_TRUE(ReadPrayChunks(error, creature.string(), before)) << error;
    ASSERT_TRUE(ReadPrayChunks(error, copy, after)) << error;
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t index = 0; index < before.size(); ++index)
    {
        EXPECT_EQ(after[index].name, before[index].name);
        if (before[index].type != "GENE")
        {
            EXPECT_EQ(after[index].storedData, before[index].storedData) << before[index].name;
        }
    }
    Genome saved;
    GenomeReader savedReader;
    ASSERT_TRUE(LoadGenomeFile(savedReader, copy, saved));
    EXPECT_EQ(saved.GetGeneCount(), expected.GetGeneCount() - 1);
}

TEST_F(GenomeSessionLoadTest, edits_leave_a_recovery_set_that_a_save_removes)
{
    const std::string path = Genome3("norn.gen", 3);
    ASSERT_TRUE(Load(path));
    const std::string set = RecoverySetOf(path);
    DeleteGeneAndAutoSave(2);
    ASSERT_TRUE(AutoSaveExists(set));
    // The copy is a complete genome file with the same bytes a save would write, not a record of
    // changes.
    EXPECT_EQ(ReadFileBytes(set), ShownBytes());
    const ByteVector meta = ReadFileBytes(set + ".meta");
    const std::string text(meta.begin(), meta.end());
    EXPECT_TRUE(text.starts_with(path + "\r\n"));
    // What the unsaved work is based on: the file as the window read it, without captions.
    EXPECT_TRUE(text.ends_with("\r\n\r\n" + Sha256HexOfFile(path) + "\r\nnone\r\n"));
    // The lines are the path, the time, an empty one, the digest of the genome file and "none" for
    // the captions, each ended by a line break, which makes five.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5);

    const SaveOutcome outcome = session.WriteToFile(path, true);
    ASSERT_FALSE(outcome.failure);
    session.CompleteSave(path, outcome);
    EXPECT_FALSE(fs::exists(set));

    // Of three genes, one went before the save and one goes here, so a single gene is left for the
    // last step of this test. The change is unsaved, but autorecovery is off for this call, so no
    // set appears.
    session.Document().GetGenome()->RemoveGene(1);
    session.Document().MarkModified();
    EXPECT_EQ(session.RunAutoSave(false), AutoSaveOutcome::NotNeeded);
    EXPECT_FALSE(fs::exists(set));

    // Deleting the last gene removes the copy it would have left.
    DeleteGeneAndAutoSave(0);
    EXPECT_FALSE(fs::exists(set));
}

TEST_F(GenomeSessionLoadTest, a_set_left_by_a_crash_is_offered_when_its_file_opens)
{
    const std::string path = Genome3("norn.gen", 3);
    // The set's path is derived from the path of the genome file, which is how opening that file
    // finds it. The file has three genes and the crashed work five, so the count shows which one
    // was taken.
    const std::string set = RecoverySetOf(path);
    fs::create_directories(fs::path(set).parent_path());
    WriteAutoSave({ReadFileBytes(Genome3("crashed.gen", 5)), {}, set, path, "Thu Dec 31 03:00:00 2026", ""});

    script.recover = true;
    ASSERT_TRUE(Load(path));
    EXPECT_EQ(script.recoveryQuestions,
              std::vector<std::string>{
                  "Recover unsaved changes to norn?\nLast autosave at Thu Dec 31 03:00:00 2026."});
    ASSERT_NE(session.Document().GetGenome(), nullptr);
    EXPECT_EQ(Shown().GetGeneCount(), 5u);
    EXPECT_TRUE(session.Document().IsModified());
    EXPECT_EQ(session.Document().GetFilePath(), path);
    // Recovered work gets a set of its own at once, so a second crash would not lose it. That set
    // is written on a thread, hence the join before the check.
    session.JoinAutoSave();
    EXPECT_TRUE(AutoSaveExists(set));

    // Turned down, the set goes and the file opens as it is on disk.
    const std::string other = Genome3("other.gen", 2);
    const std::string otherSet = RecoverySetOf(other);
    WriteAutoSave({ReadFileBytes(files.File("crashed.gen")), {}, otherSet, other, "then", ""});
    // This session shares the queue with the first one. That works because the first has no load
    // running, so the next post can only be from the second.
    GenomeSession second(false, WindowNumber + 1, work.Post());
    ScriptedQuestions secondScript(second);
    second.SetQuestions(&secondScript);
    second.SetListener(&secondScript);
    secondScript.recover = false;
    second.LoadGenome({other});
    // The question comes before the load is started, as the answer decides which file is to be
    // read.
    EXPECT_EQ(secondScript.recoveryQuestions.size(), 1u);
    ASSERT_TRUE(second.IsLoading());
    ASSERT_TRUE(work.RunNext());
    EXPECT_FALSE(fs::exists(otherSet));
    EXPECT_EQ(second.Document().GetGenome()->GetGeneCount(), 2u);
    EXPECT_FALSE(second.Document().IsModified());
}

TEST_F(GenomeSessionLoadTest, a_recovery_over_a_file_saved_meanwhile_asks_before_saving_over_it)
{
    // Three states can be told apart by their genes: three in the file B started from, two in B's
    // unsaved work, and one in the file as A saved it afterwards.
    const std::string path = Genome3("c3-lilo.gen", 3);
    const std::string set = RecoverySetOf(path);
    fs::create_directories(fs::path(set).parent_path());
    // Copy B, killed with a deletion unsaved, left its work with what it was based on.
    const std::string base = Sha256HexOfFile(path);
    WriteAutoSave(
        {ReadFileBytes(Genome3("b.gen", 2)), {}, set, path, "Thu Dec 31 03:00:00 2026", "", base, "none"});
    // Copy A saved another deletion meanwhile.
    Genome3("c3-lilo.gen", 1);

    script.recover = true;
    // The recovered genome has B's two genes, but the file it will be saved to is now A's. Without
    // the recorded digest of the base, the session would take A's file for the one it knows and
    // replace it unasked.
    ASSERT_TRUE(Load(path));
    ASSERT_EQ(Shown().GetGeneCount(), 2u);
    EXPECT_EQ(session.OverwriteQuestion(path, true, true), ChangedOnDiskQuestion("c3-lilo.gen"));

    // The recovered work, autosaved again, is still based on what B had read.
    session.JoinAutoSave();
    ASSERT_TRUE(AutoSaveExists(set));
    // Entry 3 is the fourth line of the record. If the new set took the digest of the present file
    // instead, a second crash would lose the fact that A's save was never seen.
    EXPECT_EQ(ReadAutoSaveMeta(set)[3], base);

    const SaveOutcome outcome = session.WriteToFile(path, true);
    ASSERT_FALSE(outcome.failure);
    session.CompleteSave(path, outcome);
    EXPECT_FALSE(session.Document().IsModified());
    // The two-gene work has replaced A's file of one gene. Once the save is completed, its own
    // bytes are the new base, so the question falls silent.
    EXPECT_EQ(ReadFileBytes(path).size(), ReadFileBytes(files.File("b.gen")).size());
    EXPECT_EQ(session.OverwriteQuestion(path, true, true), "");
}

TEST_F(GenomeSessionLoadTest, saving_over_a_file_changed_on_disk_asks_first)
{
    const std::string path = Genome3("norn.gen", 2);
    ASSERT_TRUE(Load(path));

    // A new modification time alone changes nothing.
    fs::last_write_time(path, fs::last_write_time(path) + std::chrono::hours(1));
    EXPECT_EQ(session.OverwriteQuestion(path, true, true), "");

    ByteVector changed = ReadFileBytes(path);
    changed.back() ^= 1;
    // Here the content changes, while above only the time did. The session goes by the content, so
    // a backup tool or a sync that touches the file raises no question.
    WriteFileBytes(path, changed);
    EXPECT_EQ(session.OverwriteQuestion(path, true, true), ChangedOnDiskQuestion("norn.gen"));
}

TEST_F(GenomeSessionLoadTest, a_save_of_captions_over_those_another_copy_saved_meanwhile_asks_first)
{
    const std::string path = Genome3("c3-lilo.gen", 3);
    ASSERT_TRUE(Load(path));

    // Another running copy renames a gene and saves: only the captions file changes.
    Genome theirs;
    // The other copy is played by a genome read from the same file on its own, so the session
    // knows nothing of the note set on it.
    GenomeReader reader;
    ASSERT_TRUE(LoadGenomeFile(reader, path, theirs));
    const Gene& first = *theirs.GetGene(0);
    theirs.GetAnnotations().SetNote(first.GetType(), first.GetSubtype(), first.GetId(), "Theirs", "");
    ASSERT_EQ(SaveCaptionFileForGenome(path, theirs), CaptionSaveResult::Written);
    // There was no caption file when the session loaded the genome, so its appearance alone counts
    // as a change. The genome file itself is untouched, and the question names the captions file
    // instead.
    EXPECT_EQ(session.OverwriteQuestion(path, true, true),
              ChangedOnDiskQuestion("The captions file c3-lilo.gno"));
    // A save that leaves the captions alone has nothing to ask.
    EXPECT_EQ(session.OverwriteQuestion(path, true, false), "");

    const SaveOutcome outcome = session.WriteToFile(path, true);
    ASSERT_FALSE(outcome.failure);
    session.CompleteSave(path, outcome);
    // What it wrote is what counts from then on.
    EXPECT_EQ(session.OverwriteQuestion(path, true, true), "");
}

TEST_F(GenomeSessionLoadTest, a_genome_without_genes_is_never_written)
{
    const std::string path = Genome3("norn.gen", 2);
    ASSERT_TRUE(Load(path));
    const ByteVector before = ReadFileBytes(path);
    // The higher position is removed first, since removing the gene at 0 first would move the
    // other one down to 0.
    session.Document().GetGenome()->RemoveGene(1);
    session.Document().GetGenome()->RemoveGene(0);
    session.Document().MarkModified();
    const SaveOutcome outcome = session.WriteToFile(path, true);
    ASSERT_TRUE(outcome.failure);
    EXPECT_EQ(outcome.failure->text + outcome.failure->writerDetail,
              "Failed to save genome file: Cannot save a genome with no genes");
    // The refusal comes before the file is opened for writing, so the old genome is still whole on
    // disk.
    EXPECT_EQ(ReadFileBytes(path), before);
    EXPECT_TRUE(session.Document().IsModified());
}

TEST_F(GenomeSessionLoadTest, a_caption_file_that_cannot_be_written_is_named_and_stays_unsaved_until_written)
{
    const std::string path = Genome3("norn.gen", 3);
    ASSERT_TRUE(Load(path));
    const fs::path captions = fs::path(path).replace_extension(".gno");
    session.Document().GetGenome()->GetAnnotations().SetNote(0, 0, 0, "Driver", "");
    // The first save goes through while the file may still be written. It creates the ".gno", so
    // that the next save meets an existing file that is read-only.
    ASSERT_TRUE(SaveWithCaptions(path).captionWarning.empty());
    ASSERT_TRUE(fs::exists(captions));
    MakeReadOnly(captions);

    session.Document().GetGenome()->GetAnnotations().SetNote(0, 0, 0, "Steerer", "");
    session.Document().MarkModified();
    const SaveOutcome outcome = SaveWithCaptions(path);
    // The genome itself was written, so the save did not fail. The document stays modified only
    // for the caption that did not reach the disk.
    EXPECT_FALSE(outcome.failure);
    EXPECT_NE(outcome.captionWarning.find("could not be saved to the .gno file."), std::string::npos);
    EXPECT_NE(outcome.captionWarning.find("read-only"), std::string::npos) << outcome.captionWarning;
    EXPECT_TRUE(session.Document().IsModified());

    // The next save that writes them leaves nothing unsaved.
    fs::permissions(captions, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_TRUE(SaveWithCaptions(path).captionWarning.empty());
    EXPECT_FALSE(session.Document().IsModified());
    CaptionFile saved;
    GeneAnnotationManager notes;
    // Takes the genome's path and finds the caption file beside it. Reading it back proves that
    // the caption kept in memory after the warning was written this time.
    ASSERT_TRUE(LoadCaptionFile(saved, path, Shown().GetGameVersion(), &notes, nullptr));
    EXPECT_EQ(notes.GetNote(0, 0, 0).caption, "Steerer");
}

TEST_F(GenomeSessionLoadTest, a_written_save_leaves_unsaved_only_the_captions_it_could_not_write)
{
    enum class Captions
    {
        Writable,
        ReadOnly,
        InReadOnlyArchive, // an ".agents" file the caption block cannot be stored in
        Unreadable,        // a ".gno" beside the genome that is no caption file
        BeyondCapacity,    // a ".gno" of more notes than the genome keeps
        // the captions saved, then their ".gno" made unreadable
        UnreadableSinceWritten,
    };
    enum class Edit
    {
        RenameCaption,
        OverlongCaption, // longer than a caption file can hold
        GenesOnly,
    };
    struct Case
    {
        const char* name;
        Captions captions;
        Edit edit;
        // False when the user keeps captions in the default files: then none are written to the
        // genome's own caption file, and that is not treated as something left unsaved.
        bool writeCaptions;
        const char* warning; // part of the warning; empty for none
        bool captionsUnsaved;
    };
    // A warning and unsaved captions are two different things. Captions count as unsaved only when
    // they were edited, were meant to be written and could not be; a row with untouched captions
    // warns about the file but ends up saved.
    const Case cases[] = {
        {"genome and captions written", Captions::Writable, Edit::RenameCaption, true, "", false},
        {"captions kept to the default files", Captions::ReadOnly, Edit::RenameCaption, false, "", false},
        {"caption file cannot be written", Captions::ReadOnly, Edit::RenameCaption, true,
         "could not be saved to the .gno file.", true},
        {"caption block cannot be stored", Captions::InReadOnlyArchive, Edit::RenameCaption, true,
         "could not be saved to the .gno file in the .agents archive.", true},
        {"caption file cannot be read", Captions::Unreadable, Edit::RenameCaption, true,
         "could not be read.\nIt was left unchanged. Use Save As", true},
        {"caption file cannot be read, captions untouched", Captions::Unreadable, Edit::GenesOnly, true,
         "could not be read.", false},
        {"caption file holds more notes than the genome keeps", Captions::BeyondCapacity, Edit::RenameCaption,
         true, "holds more notes than Brannock can keep", true},
        {"more notes than the genome keeps, captions untouched", Captions::BeyondCapacity, Edit::GenesOnly,
         true, "holds more notes than Brannock can keep", false},
        {"caption file cannot be read, captions untouched since written", Captions::UnreadableSinceWritten,
         Edit::GenesOnly, true, "could not be read.", false},
        {"caption too long for the caption file", Captions::Writable, Edit::OverlongCaption, true,
         "too long for the caption file", true},
    };
    int row = 0;
    for (const Case& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        const std::string name = "row" + std::to_string(++row);
        // Only the archive row needs the fake. It lives for that one row, so the others work on
        // plain files.
        std::optional<FakeAgentsFile> agents;
        std::string shown = files.File(name + ".agents");
        if (entry.captions == Captions::InReadOnlyArchive)
        {
            agents.emplace();
            agents->block = ReadFileBytes(Genome3(name + ".gen", 3));
            WriteFileBytes(shown, ByteVector{'P', 'R', 'A', 'Y'});
            MakeReadOnly(shown);
            ASSERT_FALSE(LoadFromContainer(shown));
        }
        else
        {
            shown = Genome3(name + ".gen", 3);
            const std::string captions = fs::path(shown).replace_extension(".gno").string();
            if (entry.captions == Captions::Unreadable)
                WriteFileBytes(captions, ByteVector{1, 2, 3});
            // One hundred notes more than the manager keeps, written before the load so that the
            // session reads an overfull file.
            if (entry.captions == Captions::BeyondCapacity)
                WriteFileBytes(captions,
                               SlottedCaptionFileOfGeneNotes(GeneAnnotationManager::Capacity + 100));
            ASSERT_TRUE(Load(shown));
        }
        Genome& genome = *session.Document().GetGenome();
        if (entry.captions == Captions::BeyondCapacity)
        {
            // Makes sure that the loaded caption file really holds notes the genome could not take
            // in; otherwise the row would test an ordinary file.
            ASSERT_GT(CountNotesBeyondCapacity(genome.GetCaptionFile()), 0u);
        }
        // Done after the load, so the file is readable and only the later write fails.
        if (entry.captions == Captions::ReadOnly)
        {
            genome.GetAnnotations().SetNote(0, 0, 0, "Driver", "");
            ASSERT_EQ(SaveCaptionFileForGenome(shown, genome), CaptionSaveResult::Written);
            MakeReadOnly(fs::path(shown).replace_extension(".gno"));
        }
        if (entry.captions == Captions::UnreadableSinceWritten)
        {
            // The caption goes through a completed save before the file is spoiled, so the session
            // knows it as written. The save that follows changes genes alone and has no caption to
            // lose.
            genome.GetAnnotations().SetNote(0, 0, 0, "Driver", "");
            session.Document().MarkModified();
            ASSERT_EQ(SaveWithCaptions(shown).captionWarning, "");
            WriteFileBytes(fs::path(shown).replace_extension(".gno"), ByteVector{1, 2, 3});
        }
        if (entry.edit != Edit::GenesOnly)
        {
            // The length is 65536, one more than the largest 16-bit number, 65535. Such a caption
            // fits in memory, as the assertion on the next step shows, but not in a caption file.
            const std::string caption =
                entry.edit == Edit::OverlongCaption ? std::string(65536, 'n') : "Steerer";
            ASSERT_TRUE(genome.GetAnnotations().SetNote(0, 0, 0, caption, ""));
        }
        session.Document().MarkModified();
        ASSERT_EQ(session.RunAutoSave(true), AutoSaveOutcome::Started);
        session.JoinAutoSave();
        const std::string set = session.CurrentAutoSavePath();
        // No caption file, the set's included, holds an overlong caption.
        const bool setHasCaptions = entry.edit != Edit::OverlongCaption;
        ASSERT_EQ(fs::exists(set + ".captions.gno"), setHasCaptions);

        const SaveOutcome outcome = agents ? session.WriteIntoContainer(entry.writeCaptions)
                                           : session.WriteToFile(shown, entry.writeCaptions);
        ASSERT_FALSE(outcome.failure);
        // Finding an empty text succeeds in any string, so the search below cannot tell a row that
        // expects no warning from one that got one. This check does.
        EXPECT_EQ(outcome.captionWarning.empty(), *entry.warning == '\0') << outcome.captionWarning;
        EXPECT_NE(outcome.captionWarning.find(entry.warning), std::string::npos) << outcome.captionWarning;
        session.CompleteSave(agents ? std::string() : shown, outcome);
        // What is left unsaved, the recovery set and the set's own caption file go together: as
        // long as a caption is unsaved, its copy must stay.
        EXPECT_EQ(session.Document().IsModified(), entry.captionsUnsaved);
        EXPECT_EQ(AutoSaveExists(set), entry.captionsUnsaved);
        EXPECT_EQ(fs::exists(set + ".captions.gno"), entry.captionsUnsaved && setHasCaptions);
    }
}

TEST_F(GenomeSessionLoadTest, a_container_genome_is_saved_back_into_its_block_and_only_its_block_is_watched)
{
    FakeAgentsFile agents;
    agents.block = ReadFileBytes(Genome3("inside.gen", 3));
    const std::string archive = files.File("world.agents");
    WriteFileBytes(archive, ByteVector{'P', 'R', 'A', 'Y'});
    ASSERT_FALSE(LoadFromContainer(archive));
    session.Document().GetGenome()->RemoveGene(2);
    session.Document().MarkModified();

    // Another block of the archive changed: nothing to ask.
    WriteFileBytes(archive, ByteVector{'P', 'R', 'A', 'Y', 1});
    // The session compares the digest of its own genome block and not that of the whole archive,
    // so the extra byte does not matter.
    EXPECT_EQ(session.OverwriteQuestion(archive, true, false), "");
    const SaveOutcome outcome = session.WriteIntoContainer(false);
    ASSERT_FALSE(outcome.failure);
    session.CompleteSave(std::string(), outcome);
    // One write, under the name the genome was loaded by, and the block now equals the shown
    // genome.
    EXPECT_EQ(agents.writes, 1);
    EXPECT_EQ(agents.writtenName, "norn.gen");
    EXPECT_EQ(agents.block, ShownBytes());
    EXPECT_FALSE(session.Document().IsModified());

    // The genome's own block changed behind the session's back.
    agents.block.back() ^= 1;
    // After the save, the written block is the base. A single changed bit in it is enough, and the
    // question names the genome and its archive.
    EXPECT_EQ(session.OverwriteQuestion(archive, true, false),
              ChangedOnDiskQuestion("The genome norn.gen in world.agents"));
}

TEST_F(GenomeSessionLoadTest, discarded_changes_keep_their_recovery_set_until_another_genome_is_in)
{
    const std::string path = Genome3("norn.gen", 3);
    ASSERT_TRUE(Load(path));
    DeleteGeneAndAutoSave(2);
    const std::string set = RecoverySetOf(path);
    ASSERT_TRUE(AutoSaveExists(set));

    // The replacement fails to load: the unsaved changes are still there, and so is their copy.
    const std::string bad = files.File("bad.gen");
    WriteFileBytes(bad, ByteVector{'b', 'a', 'd'});
    // The helper reports true because a load was started and its outcome run, although the file
    // holds no genome. The failure shows only in the message counted next.
    ASSERT_TRUE(Load(bad));
    EXPECT_EQ(script.Told(SessionNotice::LoadFailed).size(), 1u);
    EXPECT_TRUE(AutoSaveExists(set));

    // Only now does another genome take the place of the edited one, and the set with its record
    // is deleted. Doing that at the start of the load would have lost the work in the case above.
    ASSERT_TRUE(Load(Genome3("other.gen")));
    EXPECT_FALSE(fs::exists(set));
    EXPECT_FALSE(fs::exists(set + ".meta"));
}

TEST_F(GenomeSessionLoadTest, an_autosave_whose_thread_cannot_start_is_tried_again_at_the_next_edit)
{
    const std::string path = Genome3("norn.gen", 3);
    ASSERT_TRUE(Load(path));
    const std::string set = RecoverySetOf(path);
    // Throws the error a system gives when it can start no more threads, in place of starting one.
    SetAutoSaveThreadStarterForTesting(
        [](std::function<void()>) -> std::thread
        { throw std::system_error(EAGAIN, std::generic_category(), "thread"); });
    {
        const WarningRecorder log;
        session.Document().GetGenome()->RemoveGene(2);
        session.Document().MarkModified();
        EXPECT_EQ(session.RunAutoSave(true), AutoSaveOutcome::Skipped);
        // Put back before anything can end the test early, since the hook is global and would stop
        // the autosaves of later tests.
        SetAutoSaveThreadStarterForTesting({});
        ASSERT_EQ(log.warnings.size(), 1u);
        EXPECT_TRUE(log.warnings[0].starts_with("Auto-save exception: thread")) << log.warnings[0];
    }
    EXPECT_FALSE(AutoSaveExists(set));

    // The document is still modified from the first edit, and two genes are left. The session has
    // not given up on autosaving after the one that was skipped.
    DeleteGeneAndAutoSave(1);
    EXPECT_TRUE(AutoSaveExists(set));
}

TEST_F(GenomeSessionLoadTest,
       the_saved_genome_is_read_back_from_its_file_or_its_block_while_edits_are_unsaved)
{
    const std::string path = Genome3("norn.gen", 3);
    ASSERT_TRUE(Load(path));
    // Reverting needs only a saved file to go back to, while the saved genome is offered only when
    // it differs from the shown one, that is, while edits are unsaved.
    EXPECT_TRUE(session.CanRevert());
    EXPECT_FALSE(session.OffersSavedGenome());
    session.Document().GetGenome()->RemoveGene(2);
    session.Document().MarkModified();
    EXPECT_TRUE(session.OffersSavedGenome());
    Genome saved;
    // The method returns the problem, so false means that the genome was read. Its three genes are
    // those on disk, not the two in the session.
    EXPECT_FALSE(session.ReadSavedGenome(saved));
    EXPECT_EQ(saved.GetGeneCount(), 3u);
    fs::remove(path);
    EXPECT_FALSE(session.CanRevert());
    EXPECT_FALSE(session.OffersSavedGenome());
    const std::optional<ReadProblem> gone = session.ReadSavedGenome(saved);
    ASSERT_TRUE(gone);
    // For a plain file, the reason comes from the reader alone, with no text from the session; for
    // a container, further down, the session's text names the archive.
    EXPECT_EQ(gone->text, "");
    EXPECT_NE(gone->readerDetail, "");

    const std::string archive = files.File("world.agents");
    WriteFileBytes(archive, ByteVector{'P', 'R', 'A', 'Y'});
    {
        // The fake lives for this block only. The document stays bound to the archive afterwards,
        // so the next read goes to a file in which there is no genome.
        FakeAgentsFile agents;
        agents.block = ReadFileBytes(Genome3("inside.gen", 2));
        ASSERT_FALSE(LoadFromContainer(archive));
        Genome inside;
        EXPECT_FALSE(session.ReadSavedGenome(inside));
        EXPECT_EQ(inside.GetGeneCount(), 2u);
    }
    // The real archive reader finds no genome block in it.
    Genome inside;
    const std::optional<ReadProblem> missing = session.ReadSavedGenome(inside);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->text, "Could not read the genome from world.agents.");
}

TEST_F(GenomeSessionLoadTest, captions_reload_only_when_their_settings_change)
{
    const std::string path = Genome3("norn.gen", 2);
    ASSERT_TRUE(Load(path));
    // The load was made with the default choices, so asking for them again changes nothing.
    EXPECT_EQ(session.DecideCaptionReload(CaptionChoices{}), CaptionReload::Keep);
    EXPECT_EQ(session.DecideCaptionReload(CaptionChoices{true, true}), CaptionReload::Reload);
    EXPECT_EQ(session.DecideCaptionReload(CaptionChoices{false, false}), CaptionReload::Reload);
    session.Document().MarkModified();
    // The same choices that gave a plain reload above now need a question, as there is unsaved
    // work.
    EXPECT_EQ(session.DecideCaptionReload(CaptionChoices{true, true}), CaptionReload::AskFirst);
    // Remembered choices become the ones compared with, so they no longer ask for a reload even
    // though the document is still modified.
    session.RememberCaptionChoices(CaptionChoices{true, true});
    EXPECT_EQ(session.DecideCaptionReload(CaptionChoices{true, true}), CaptionReload::Keep);
}

namespace
{

using Heard = std::vector<std::string>;
// What a save without questions announces. The state changes first and the end of the save comes
// after it, so a listener that acts on the end finds the document up to date.
const Heard Saved{"state changed", "save finished"};

// Whole saves of a loaded genome, driven through scripted questions.
struct GenomeSessionSaveTest : GenomeSessionLoadTest
{
};

} // namespace

TEST_F(GenomeSessionSaveTest,
       a_save_writes_the_file_or_the_block_it_came_from_asking_first_over_changes_on_disk)
{
    enum class Kind
    {
        Gen,
        Agents,
    };
    enum class State
    {
        Clean,
        Modified,
        ChangedOnDisk,
    };
    struct Case
    {
        const char* name;
        Kind kind;
        State state;
        bool saveAnyway;
        Heard heard;
        bool written; // the shown genome is what the file or block holds
    };
    const Heard askedThenSaved{"ask changed on disk", "state changed", "save finished"};
    const Case cases[] = {
        {".gen clean", Kind::Gen, State::Clean, true, Saved, true},
        {".gen modified", Kind::Gen, State::Modified, true, Saved, true},
        {".gen changed on disk, saved anyway", Kind::Gen, State::ChangedOnDisk, true, askedThenSaved, true},
        {".gen changed on disk, kept",
         Kind::Gen,
         State::ChangedOnDisk,
         false,
         {"ask changed on disk"},
         false},
        {".agents modified", Kind::Agents, State::Modified, true, Saved, true},
        {".agents changed on disk, saved anyway", Kind::Agents, State::ChangedOnDisk, true, askedThenSaved,
         true},
        {".agents changed on disk, kept",
         Kind::Agents,
         State::ChangedOnDisk,
         false,
         {"ask changed on disk"},
         false},
    };
    int row = 0;
    // The row number goes into the file names, so no row meets a file, a digest or a recovery set
    // of an earlier one.
    for (const Case& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        const std::string name = "row" + std::to_string(++row);
        FakeAgentsFile agents;
        std::string shown;
        if (entry.kind == Kind::Agents)
        {
            agents.block = ReadFileBytes(Genome3(name + ".gen", 3));
            shown = files.File(name + ".agents");
            WriteFileBytes(shown, ByteVector{'P', 'R', 'A', 'Y'});
            ASSERT_FALSE(LoadFromContainer(shown));
        }
        else
        {
            shown = Genome3(name + ".gen", 3);
            ASSERT_TRUE(Load(shown));
        }
        // Reads what is stored now, from the file or from the fake's block, so the same checks
        // serve both kinds.
        const auto held = [&] { return entry.kind == Kind::Agents ? agents.block : ReadFileBytes(shown); };
        if (entry.state != State::Clean)
        {
            session.Document().GetGenome()->RemoveGene(2);
            session.Document().MarkModified();
        }
        if (entry.state == State::ChangedOnDisk)
        {
            // The change is made behind the session's back after its own edit, so both sides
            // differ from what was loaded, and saving would replace the other change.
            ByteVector changed = held();
            changed.back() ^= 1;
            if (entry.kind == Kind::Agents)
                agents.block = changed;
            else
                WriteFileBytes(shown, changed);
        }
        const ByteVector before = held();
        // Drops what the load announced, so that the log holds the save alone.
        script.heard.clear();
        script.saveAnyway = entry.saveAnyway;
        session.Save(false);
        EXPECT_EQ(script.heard, entry.heard);
        // True for the clean row too, where the genome shown and the one stored are the same. That
        // a clean document is saved at all shows in the log, not here.
        EXPECT_EQ(held() == ShownBytes(), entry.written);
        if (!entry.written)
        {
            EXPECT_EQ(held(), before);
        }
        // A refused save leaves the edit unsaved. A clean document has none, whatever became of
        // the save.
        EXPECT_EQ(session.Document().IsModified(), !entry.written && entry.state != State::Clean);
    }
}

TEST_F(GenomeSessionSaveTest, a_genome_about_to_be_replaced_is_saved_given_up_or_kept_as_the_user_answers)
{
    struct Case
    {
        const char* name;
        bool modified;
        DiscardAnswer answer;
        bool goOn;
        Heard heard;
        bool written;
    };
    // The clean row answers with a cancel on purpose: if the question were asked after all, the
    // call would return false and the row would fail.
    const Case cases[] = {
        {"clean: nothing to ask", false, DiscardAnswer::Cancel, true, {}, false},
        {"saved first",
         true,
         DiscardAnswer::Save,
         true,
         {"ask discard", "state changed", "save finished"},
         true},
        {"given up", true, DiscardAnswer::Discard, true, {"ask discard"}, false},
        {"cancelled", true, DiscardAnswer::Cancel, false, {"ask discard"}, false},
    };
    int row = 0;
    for (const Case& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        const std::string path = Genome3("discard" + std::to_string(++row) + ".gen", 3);
        ASSERT_TRUE(Load(path));
        if (entry.modified)
        {
            session.Document().GetGenome()->RemoveGene(2);
            session.Document().MarkModified();
        }
        const ByteVector before = ReadFileBytes(path);
        script.heard.clear();
        script.discard = entry.answer;
        // True means that the caller may go on and replace the genome. Giving up the changes also
        // returns true but leaves the file as it was, which the last check tells apart from a
        // save.
        EXPECT_EQ(session.ConfirmDiscard("Save changes before closing?", false), entry.goOn);
        EXPECT_EQ(script.heard, entry.heard);
        EXPECT_EQ(ReadFileBytes(path) != before, entry.written);
    }
}

TEST_F(GenomeSessionSaveTest, save_as_writes_a_plain_file_under_the_chosen_name_unless_it_is_refused)
{
    FakeAgentsFile agents;
    agents.block = ReadFileBytes(Genome3("inside.gen", 3));
    const std::string archive = files.File("world.agents");
    WriteFileBytes(archive, ByteVector{'P', 'R', 'A', 'Y'});
    struct Case
    {
        const char* name;
        std::string typed;
        bool existsWithExtension; // the name with ".gen" added names a file already
        bool saveAnyway;
        bool otherWindow;
        Heard heard;
        std::string written; // the file written; empty for none
    };
    const std::string copy = files.File("copy");
    // The replace question belongs to the rows where the session adds ".gen" itself and thereby
    // meets a file that was not in the typed name.
    const Case cases[] = {
        {"cancelled", "", false, true, false, {"ask save as name"}, ""},
        {"a name without an extension gets one",
         copy,
         false,
         true,
         false,
         {"ask save as name", "state changed", "save finished"},
         copy + ".gen"},
        {"the file with the extension is replaced once asked",
         copy,
         true,
         true,
         false,
         {"ask save as name", "ask replace", "state changed", "save finished"},
         copy + ".gen"},
        {"the file with the extension is kept",
         copy,
         true,
         false,
         false,
         {"ask save as name", "ask replace"},
         ""},
        {"onto the archive itself", archive, false, true, false, {"ask save as name", "tell"}, ""},
        {"onto another window's file",
         copy + ".gen",
         false,
         true,
         true,
         {"ask save as name", "tell other window"},
         ""},
    };
    for (const Case& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        // Loaded again for each row, because a successful save under a new name has moved the
        // document out of the archive.
        ASSERT_FALSE(LoadFromContainer(archive));
        session.Document().GetGenome()->RemoveGene(2);
        session.Document().MarkModified();
        // Clears away what an earlier row wrote. Removing a file that is not there is no error
        // here.
        fs::remove(copy + ".gen");
        if (entry.existsWithExtension)
            WriteFileBytes(copy + ".gen", ByteVector{'o', 'l', 'd'});
        const ByteVector before = entry.existsWithExtension ? ReadFileBytes(copy + ".gen") : ByteVector();
        script.heard.clear();
        script.saveAsName = entry.typed;
        script.saveAnyway = entry.saveAnyway;
        script.other =
            entry.otherWindow ? std::optional<OtherWindow>(OtherWindow{2, "Brannock 2"}) : std::nullopt;
        EXPECT_EQ(session.SaveAs(false), !entry.written.empty());
        EXPECT_EQ(script.heard, entry.heard);
        if (entry.written.empty())
        {
            // A refused or cancelled save must leave everything as it was: still bound to the
            // archive, still modified, and an existing file of that name untouched.
            EXPECT_TRUE(session.Document().IsInContainer());
            EXPECT_TRUE(session.Document().IsModified());
            if (entry.existsWithExtension)
            {
                EXPECT_EQ(ReadFileBytes(copy + ".gen"), before);
            }
            continue;
        }
        EXPECT_EQ(ReadFileBytes(entry.written), ShownBytes());
        EXPECT_EQ(session.Document().GetFilePath(), entry.written);
        EXPECT_FALSE(session.Document().IsInContainer());
        EXPECT_EQ(script.rememberedFolder, fs::path(entry.written).parent_path());
        // The genome came from the archive, but saving it under another name must not write to the
        // archive.
        EXPECT_EQ(agents.writes, 0);
    }
}

TEST_F(GenomeSessionSaveTest, a_waiting_eggs_genome_is_written_only_while_the_game_says_it_still_waits)
{
    struct Case
    {
        const char* name;
        std::vector<LiveEggStatus> statuses; // before the save, then after it
        bool saveAnyway;
        Heard heard;
        bool written;
    };
    // The game is asked before the write and again after it. An egg known to be gone, or one that
    // may be hatching, stops the save with a message, while an unknown state leaves the decision
    // to the user.
    const Case cases[] = {
        {"still waiting", {LiveEggStatus::Pending}, true, Saved, true},
        {"hatched while saving",
         {LiveEggStatus::Pending, LiveEggStatus::Gone},
         true,
         {"state changed", "save finished", "tell"},
         true},
        {"hatched", {LiveEggStatus::Gone}, true, {"tell"}, false},
        {"maybe hatching", {LiveEggStatus::MaybeHatching}, true, {"tell"}, false},
        {"unknown, saved anyway",
         {LiveEggStatus::Unknown},
         true,
         {"ask egg", "state changed", "save finished"},
         true},
        {"unknown, kept", {LiveEggStatus::Unknown}, false, {"ask egg"}, false},
    };
    int row = 0;
    for (const Case& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        const std::string path = Genome3("egg" + std::to_string(++row) + ".gen", 3);
        ASSERT_TRUE(Load(path));
        // From here on the document counts as the genome of a live egg, so saving has to ask about
        // that egg. The genome itself is an ordinary file.
        session.SetLiveMoniker("001-moth-abcde-fghij-klmno-pqrst", 1);
        session.Document().GetGenome()->RemoveGene(2);
        session.Document().MarkModified();
        const ByteVector before = ReadFileBytes(path);
        script.heard.clear();
        script.eggs.clear();
        // A row with one status gives that status to every check. With two, the write goes ahead
        // on Pending, and the Gone that follows adds a message after the save has finished.
        for (const LiveEggStatus status : entry.statuses)
            script.eggs.push_back({status, "The game is not connected."});
        script.saveAnyway = entry.saveAnyway;
        session.Save(false);
        EXPECT_EQ(script.heard, entry.heard);
        EXPECT_EQ(ReadFileBytes(path) == ShownBytes(), entry.written);
        if (!entry.written)
        {
            EXPECT_EQ(ReadFileBytes(path), before);
        }
    }
}

TEST_F(GenomeSessionSaveTest, a_load_or_a_new_genome_is_announced_once_the_genome_is_in_place)
{
    const std::string path = Genome3("norn.gen", 3);
    script.heard.clear();
    ASSERT_TRUE(Load(path));
    // The listener hears of the replacement before and after it, so it can let go of the old
    // genome first. The load settles only once the new genome is in place.
    EXPECT_EQ(script.heard,
              (Heard{"load started", "replacing", "replaced: read", "load settled", "open ended: shown"}));
    DeleteGeneAndAutoSave(2);
    const std::string set = RecoverySetOf(path);
    ASSERT_TRUE(AutoSaveExists(set));

    script.heard.clear();
    // Called directly, this asks nothing about the unsaved deletion: questions are the caller's
    // part. The old file's set goes with the replaced genome.
    session.ReplaceWithNewGenome(GenomeOfFactoryGenes(C3(), {{2, 1}}), CaptionChoices{});
    EXPECT_EQ(script.heard, (Heard{"replacing", "replaced: created"}));
    EXPECT_EQ(Shown().GetGeneCount(), 1u);
    EXPECT_EQ(session.Document().GetFilePath(), "");
    EXPECT_FALSE(session.Document().IsModified());
    EXPECT_FALSE(session.History()->CanUndo());
    EXPECT_FALSE(fs::exists(set));
}

namespace
{

// An ".agents" and an ".egg" file of two genomes each, a four-gene one and a two-gene one.
struct FakeTwoGenomeContainers
{
    explicit FakeTwoGenomeContainers(const std::string& folder)
    {
        ContainerGenomeSource source;
        const auto list = [](std::string&, const ContainerSource&, std::vector<std::string>& names)
        {
            names = {"first.gen", "second.gen"};
            return true;
        };
        // The folder is copied into the reader, and the files are read at the time of the call.
        // They may therefore be written after this object is made, as the test below does.
        const auto read =
            [folder](std::string&, const ContainerSource&, const std::string& name, ByteVector& bytes)
        {
            bytes = ReadFileBytes(folder + "/" + name);
            // No bytes count as a failed read, so a genome file that was not written cannot pass
            // for an empty genome.
            return !bytes.empty();
        };
        source.listAgentsGenomes = list;
        source.readAgentsGenome = read;
        source.listEggGenomes = list;
        source.readEggGenome = read;
        SetContainerGenomeSourceForTesting(source);
    }
    ~FakeTwoGenomeContainers() { SetContainerGenomeSourceForTesting({}); }
    // A copy would take the container source away when destroyed, while the first object was still
    // in use.
    FakeTwoGenomeContainers(const FakeTwoGenomeContainers&) = delete;
    FakeTwoGenomeContainers& operator=(const FakeTwoGenomeContainers&) = delete;
};

Heard Then(Heard first, const Heard& second)
{
    // The first list is taken by value, so the shared constants used to build the expected logs
    // are not changed by joining them.
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

const Heard ReadIn{"load started", "replacing", "replaced: read", "load settled", "open ended: shown"};
const Heard RecoveredIn{"load started", "replacing", "replaced: recovered", "load settled",
                        "open ended: shown"};

} // namespace

TEST_F(GenomeSessionSaveTest, an_open_asks_its_questions_in_order_and_writes_only_what_the_answers_say)
{
    enum class Kind
    {
        Gen,
        Agents,
        Egg,
    };
    // The window's genome before the open, or what waits for the file opened.
    enum class State
    {
        Clean,
        Modified,
        ChangedOnDisk,
        RecoverySet, // a set left behind for the file opened
        Missing,     // the file opened is gone
        OtherWindow, // another window shows it (the genome chosen in it)
    };
    struct Case
    {
        const char* name;
        Kind kind;
        State state;
        DiscardAnswer discard;
        bool saveAnyway;
        bool recover;
        bool choose; // a genome of the container is chosen, rather than the choice cancelled
        Heard heard;
        // Two can mean the edited window genome or the one opened, so the path checked at the end
        // of a row tells those apart. Five stands for recovered work, and four would be the
        // container's wrong genome.
        std::size_t genes; // shown after the open: 3 for the window's genome kept, 2 as edited
        bool windowFileWritten;
    };
    const Heard askedAndSaved{"ask discard", "state changed", "save finished"};
    // The order is the same throughout: unsaved changes first, then the genome of a container,
    // then a recovery set, and only then the load. Rows in which no question about changes is due
    // answer it with a cancel, so an unwanted question would stop the open and fail the row.
    const Case cases[] = {
        {".gen clean", Kind::Gen, State::Clean, DiscardAnswer::Cancel, true, true, true, ReadIn, 2, false},
        {".gen modified, saved first", Kind::Gen, State::Modified, DiscardAnswer::Save, true, true, true,
         Then(askedAndSaved, ReadIn), 2, true},
        {".gen modified, given up", Kind::Gen, State::Modified, DiscardAnswer::Discard, true, true, true,
         Then({"ask discard"}, ReadIn), 2, false},
        {".gen modified, cancelled",
         Kind::Gen,
         State::Modified,
         DiscardAnswer::Cancel,
         true,
         true,
         true,
         {"ask discard", "open ended: nothing shown"},
         2,
         false},
        {".gen changed on disk, saved over it", Kind::Gen, State::ChangedOnDisk, DiscardAnswer::Save, true,
         true, true, Then({"ask discard", "ask changed on disk", "state changed", "save finished"}, ReadIn),
         2, true},
        {".gen changed on disk, kept",
         Kind::Gen,
         State::ChangedOnDisk,
         DiscardAnswer::Save,
         false,
         true,
         true,
         {"ask discard", "ask changed on disk", "open ended: nothing shown"},
         2,
         false},
        {".gen recovery set, recovered", Kind::Gen, State::RecoverySet, DiscardAnswer::Cancel, true, true,
         true, Then({"ask recover"}, RecoveredIn), 5, false},
        {".gen recovery set, declined", Kind::Gen, State::RecoverySet, DiscardAnswer::Cancel, true, false,
         true, Then({"ask recover"}, ReadIn), 2, false},
        {".gen gone",
         Kind::Gen,
         State::Missing,
         DiscardAnswer::Cancel,
         true,
         true,
         true,
         {"tell file not found", "open ended: nothing shown"},
         3,
         false},
        {".gen in another window",
         Kind::Gen,
         State::OtherWindow,
         DiscardAnswer::Cancel,
         true,
         true,
         true,
         {},
         3,
         false},
        {".agents genome in another window",
         Kind::Agents,
         State::OtherWindow,
         DiscardAnswer::Cancel,
         true,
         true,
         true,
         {"choose genome"},
         3,
         false},
        {".agents clean, chosen", Kind::Agents, State::Clean, DiscardAnswer::Cancel, true, true, true,
         Then({"choose genome"}, ReadIn), 2, false},
        {".agents clean, choice cancelled",
         Kind::Agents,
         State::Clean,
         DiscardAnswer::Cancel,
         true,
         true,
         false,
         {"choose genome"},
         3,
         false},
        {".agents modified, saved first", Kind::Agents, State::Modified, DiscardAnswer::Save, true, true,
         true, Then(askedAndSaved, Then({"choose genome"}, ReadIn)), 2, true},
        {".agents recovery set, recovered", Kind::Agents, State::RecoverySet, DiscardAnswer::Cancel, true,
         true, true, Then({"choose genome", "ask recover"}, RecoveredIn), 5, false},
        {".agents recovery set, declined", Kind::Agents, State::RecoverySet, DiscardAnswer::Cancel, true,
         false, true, Then({"choose genome", "ask recover"}, ReadIn), 2, false},
        {".egg clean, chosen", Kind::Egg, State::Clean, DiscardAnswer::Cancel, true, true, true,
         Then({"choose genome of egg"}, ReadIn), 2, false},
        {".egg modified, given up", Kind::Egg, State::Modified, DiscardAnswer::Discard, true, true, true,
         Then({"ask discard", "choose genome of egg"}, ReadIn), 2, false},
    };
    const FakeTwoGenomeContainers containers(files.Path().string());
    Genome3("first.gen", 4);
    Genome3("second.gen", 2);
    int row = 0;
    for (const Case& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        const std::string name = "open" + std::to_string(++row);
        const std::string windowFile = Genome3(name + "-window.gen", 3);
        // Cleared before the window's own file is loaded, since an earlier row may have left a
        // name here that would match that file.
        script.raiseOtherFor.reset();
        ASSERT_TRUE(Load(windowFile));
        std::string opened;
        switch (entry.kind)
        {
        case Kind::Gen:
            opened = Genome3(name + ".gen", 2);
            break;
        case Kind::Agents:
        case Kind::Egg:
            opened = files.File(name + (entry.kind == Kind::Egg ? ".egg" : ".agents"));
            WriteFileBytes(opened, ByteVector{'P', 'R', 'A', 'Y'});
            break;
        }
        if (entry.state == State::Modified || entry.state == State::ChangedOnDisk)
        {
            session.Document().GetGenome()->RemoveGene(2);
            session.Document().MarkModified();
        }
        if (entry.state == State::ChangedOnDisk)
        {
            // The file changed is the one the window shows, not the one being opened: it is what a
            // save before the open would replace.
            ByteVector changed = ReadFileBytes(windowFile);
            changed.back() ^= 1;
            WriteFileBytes(windowFile, changed);
        }
        const std::string genomeName = entry.kind == Kind::Gen ? "" : "second.gen";
        // The genome's name is part of the path, so the genomes of one container have separate
        // sets. It has to match the name chosen below, or the set would not be found.
        const std::string set =
            AutoSavePathFor(DataDirectoryManager::Instance().GetRecoveryFolder(), opened, genomeName);
        if (entry.state == State::RecoverySet)
        {
            fs::create_directories(fs::path(set).parent_path());
            WriteAutoSave({ReadFileBytes(Genome3(name + "-crashed.gen", 5)), {}, set, opened, "then", ""});
        }
        if (entry.state == State::Missing)
            fs::remove(opened);
        const ByteVector windowFileBefore = ReadFileBytes(windowFile);
        const ByteVector openedBefore = ReadFileBytes(opened);
        // Taken before the open, because afterwards the session may show another genome. If the
        // row saves first, these are the bytes the window's file must hold.
        const ByteVector edited = ShownBytes();
        script.heard.clear();
        script.discard = entry.discard;
        script.saveAnyway = entry.saveAnyway;
        script.recover = entry.recover;
        script.chosenGenome = entry.choose ? std::optional<std::string>("second.gen") : std::nullopt;
        script.raiseOtherFor =
            entry.state == State::OtherWindow ? std::optional<std::string>(genomeName) : std::nullopt;

        session.OpenFile({opened});
        // The result is ignored because rows that stop at a question or a message start no load;
        // the log shows which case it was.
        RunLoad();
        session.JoinAutoSave();

        EXPECT_EQ(script.heard, entry.heard);
        EXPECT_FALSE(session.IsLoading());
        EXPECT_EQ(Shown().GetGeneCount(), entry.genes);
        EXPECT_EQ(ReadFileBytes(windowFile), entry.windowFileWritten ? edited : windowFileBefore);
        // Opening only reads: the opened file keeps its bytes, and in the row where it is gone,
        // both reads find none.
        EXPECT_EQ(ReadFileBytes(opened), openedBefore);
        if (entry.kind != Kind::Gen && entry.choose)
        {
            EXPECT_EQ(script.offeredGenomes, (std::vector<std::string>{"first.gen", "second.gen"}));
        }
        // Whether a genome was shown is taken from the expected log. Other rows keep the window's
        // document, so its path is not compared with the opened one.
        const bool opens = !entry.heard.empty() && entry.heard.back() == "open ended: shown";
        if (opens)
        {
            EXPECT_EQ(session.Document().GetShownPath(), opened);
            EXPECT_EQ(session.Document().GetContainerGenomeName(), genomeName);
        }
        if (entry.state == State::RecoverySet)
        {
            // A recovered set stays as the document's unsaved work; a declined one goes.
            EXPECT_EQ(AutoSaveExists(set), entry.recover);
            EXPECT_EQ(session.Document().IsModified(), entry.recover);
        }
    }
    EXPECT_TRUE(ExtractionFolders().empty());
}

TEST_F(GenomeSessionSaveTest, an_exported_creature_or_archive_opens_its_genome_without_a_question)
{
    BRANNOCK_REQUIRE_FIXTURE(creature, "containers/lilo.creature");
    BRANNOCK_REQUIRE_FIXTURE(lilo, "genomes/c3-lilo.gen");
    BRANNOCK_REQUIRE_FIXTURE(exported, "containers/c2exp.exp");
    BRANNOCK_REQUIRE_FIXTURE(c2, "genomes/c2-export.gen");
    struct Case
    {
        const char* name;
        fs::path container;
        fs::path genome; // the genome file the container holds
        bool modified;
        Heard heard;
    };
    const Case cases[] = {
        {".creature", creature, lilo, false, ReadIn},
        {".creature over unsaved changes", creature, lilo, true, Then({"ask discard"}, ReadIn)},
        {"export", exported, c2, false, ReadIn},
    };
    int row = 0;
    for (const Case& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        ASSERT_TRUE(Load(Genome3("window" + std::to_string(++row) + ".gen", 3)));
        if (entry.modified)
        {
            session.Document().GetGenome()->RemoveGene(2);
            session.Document().MarkModified();
        }
        // Two rows use the same container, so the row number goes in front of the copy's name. The
        // session works on the copy and the fixture stays as it is.
        const std::string copy =
            files.WritableCopy(entry.container, std::to_string(row) + entry.container.filename().string());
        const ByteVector before = ReadFileBytes(copy);
        Genome expected;
        GenomeReader reader;
        ASSERT_TRUE(LoadGenomeFile(reader, entry.genome.string(), expected));
        // The answer gives up the changes; only the row with unsaved ones asks for it. No row is
        // asked to choose a genome, which is the point of the test.
        script.heard.clear();
        script.discard = DiscardAnswer::Discard;

        session.OpenFile({copy});
        ASSERT_TRUE(RunLoad());

        EXPECT_EQ(script.heard, entry.heard);
        EXPECT_EQ(Shown().GetGeneCount(), expected.GetGeneCount());
        EXPECT_EQ(session.Document().GetContainerPath(), copy);
        EXPECT_FALSE(session.Document().IsModified());
        EXPECT_EQ(ReadFileBytes(copy), before);
    }
}

TEST_F(GenomeSessionSaveTest, revert_reads_the_file_again_once_the_user_agrees)
{
    struct Case
    {
        const char* name;
        bool untitled;
        bool fileGone;
        bool revert;
        Heard heard;
        std::size_t genes;
        TargetGame game = TargetGame::Creatures3DockingStation; // the genome is set to before
        bool opensAnotherFile = false;                          // then File > Open in the same window
    };
    // Three genes mean that the file was read again. Two are left when the deletion stays, and one
    // in the untitled row, which starts from two and has no file to go back to.
    const Case cases[] = {
        {"agreed", false, false, true, Then({"ask revert", "revert starting"}, ReadIn), 3},
        {"refused", false, false, false, {"ask revert"}, 2},
        {"file gone", false, true, true, {"tell"}, 2},
        {"never saved", true, false, true, {"tell"}, 1},
        {"agreed, a game the genome's folder would not give", false, false, true,
         Then({"ask revert", "revert starting"}, ReadIn), 3, TargetGame::CreaturesAdventures},
        {"agreed on a game the folder would not give, then another file opened", false, false, true,
         Then({"ask revert", "revert starting"}, ReadIn), 3, TargetGame::CreaturesAdventures, true},
    };
    int row = 0;
    for (const Case& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        const std::string path = Genome3("revert" + std::to_string(++row) + ".gen", 3);
        ASSERT_TRUE(Load(path));
        if (entry.untitled)
            session.ReplaceWithNewGenome(GenomeOfFactoryGenes(C3(), {{2, 1}, {2, 1}}), CaptionChoices{});
        // Set on the genome before the edit, so that a reload has something to keep: reading the
        // file alone would not bring back this choice.
        session.Document().GetGenome()->SetTargetGame(entry.game);
        DeleteGeneAndAutoSave(1);
        const std::string set = session.CurrentAutoSavePath();
        ASSERT_TRUE(AutoSaveExists(set));
        if (entry.fileGone)
            fs::remove(path);
        const ByteVector before = entry.fileGone ? ByteVector() : ReadFileBytes(path);
        script.heard.clear();
        script.revert = entry.revert;

        session.Revert(CaptionChoices{});
        RunLoad();

        EXPECT_EQ(script.heard, entry.heard);
        EXPECT_EQ(Shown().GetGeneCount(), entry.genes);
        // The same condition holds for the recovery set: as long as the deletion stands, the
        // document is modified and its copy is kept, and a reload ends both.
        EXPECT_EQ(session.Document().IsModified(), entry.genes != 3);
        EXPECT_EQ(AutoSaveExists(set), entry.genes != 3);
        // The user's choice of game is no part of the file.
        EXPECT_EQ(Shown().GetTargetGame(), entry.game);
        if (!entry.fileGone)
        {
            EXPECT_EQ(ReadFileBytes(path), before);
        }
        if (entry.opensAnotherFile)
        {
            // The kept game was for the reload alone; a folder of no installation gives Docking Station.
            session.OpenFile({Genome3("after-revert" + std::to_string(row) + ".gen", 2)});
            // If the kept game stuck to the session instead of the one reload, this second file
            // would open with it.
            ASSERT_TRUE(RunLoad());
            EXPECT_EQ(Shown().GetGeneCount(), 2u);
            EXPECT_EQ(Shown().GetTargetGame(), TargetGame::Creatures3DockingStation);
        }
    }
}

TEST_F(GenomeSessionSaveTest, an_untitled_windows_set_is_read_back_or_deleted_as_the_user_answers)
{
    const std::string shared = files.File("shared");
    fs::create_directories(shared);
    // Sends the shared temporary folder into the test's own folder until the end of the test, so
    // no set is looked for or left in the real one.
    const ScopedVariable temporary("TMPDIR", shared.c_str());
    // A set an older build left in the shared folder moves into the Recovery folder when recovered.
    for (const bool recover : {false, true})
    {
        // The outer loop declines first. The session then still has no genome, which the check
        // below relies on; once a set has been recovered, a genome stays in the document.
        for (const bool older : {false, true})
        {
            SCOPED_TRACE(std::string(older ? "shared folder, " : "") + (recover ? "recovered" : "declined"));
            const std::string own =
                UntitledAutoSavePath(DataDirectoryManager::Instance().GetRecoveryFolder(), WindowNumber);
            const std::string set = older ? SharedAutoSavePath(own) : own;
            fs::create_directories(fs::path(set).parent_path());
            // The empty path marks the work as untitled, so the recovered document has no file
            // path either.
            WriteAutoSave({ReadFileBytes(Genome3("untitled-crashed.gen", 5)), {}, set, "", "then", ""});
            script.heard.clear();
            script.recover = recover;

            session.OfferUntitledRecovery(CaptionChoices{});
            RunLoad();
            session.JoinAutoSave();

            EXPECT_EQ(script.heard, recover ? Then({"ask recover"}, RecoveredIn) : Heard{"ask recover"});
            EXPECT_EQ(session.Document().GetGenome() != nullptr, recover);
            // In either case the set ends up under the window's own path or nowhere. Recovered
            // from the shared folder, it has moved: the own path exists and the shared one does
            // not.
            EXPECT_EQ(AutoSaveExists(own), recover);
            if (older)
            {
                EXPECT_FALSE(AutoSaveExists(set));
            }
            if (recover)
            {
                EXPECT_EQ(Shown().GetGeneCount(), 5u);
                EXPECT_TRUE(session.Document().IsModified());
                EXPECT_EQ(session.Document().GetFilePath(), "");
            }
            // Leaves no set behind for the next round, where it would be offered instead of the
            // one written there.
            session.DeleteAutoSaveFiles();
        }
    }
}

TEST_F(GenomeSessionSaveTest,
       a_new_genome_of_the_chosen_game_replaces_the_document_once_its_changes_are_dealt_with)
{
    struct Case
    {
        const char* name;
        bool modified;
        DiscardAnswer answer;
        // An index into the list of new genome kinds. The rows go up to 4, so the list has to keep
        // at least five entries.
        std::optional<std::size_t> kind; // the game chosen from the list; none for cancelled
        Heard heard;
        bool windowFileWritten;
    };
    const Heard created{"choose new genome", "replacing", "replaced: created"};
    // The question about unsaved changes comes before the choice of a game. The row that keeps its
    // changes therefore never reaches the choice, though a kind is set for it.
    const Case cases[] = {
        {"clean", false, DiscardAnswer::Cancel, 2, created, false},
        {"DNA2 over changes given up", true, DiscardAnswer::Discard, 1, Then({"ask discard"}, created),
         false},
        {"changes saved first", true, DiscardAnswer::Save, 4,
         Then({"ask discard", "state changed", "save finished"}, created), true},
        {"changes kept", true, DiscardAnswer::Cancel, 2, {"ask discard"}, false},
        {"game choice cancelled", false, DiscardAnswer::Cancel, std::nullopt, {"choose new genome"}, false},
    };
    int row = 0;
    for (const Case& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        const std::string path = Genome3("new" + std::to_string(++row) + ".gen", 3);
        ASSERT_TRUE(Load(path));
        if (entry.modified)
            DeleteGeneAndAutoSave(2);
        // Worked out from the file's path, because after a replacement the document no longer has
        // that path and would name another set.
        const std::string set = RecoverySetOf(path);
        const ByteVector before = ReadFileBytes(path);
        const ByteVector edited = ShownBytes();
        script.heard.clear();
        script.discard = entry.answer;
        script.newGenomeKind =
            entry.kind ? std::optional<NewGenomeChoice>(NewGenomeChoices()[*entry.kind]) : std::nullopt;

        const bool replaced = session.NewGenome(CaptionChoices{});

        EXPECT_EQ(script.heard, entry.heard);
        EXPECT_EQ(replaced, entry.heard.back() == "replaced: created");
        EXPECT_EQ(ReadFileBytes(path), entry.windowFileWritten ? edited : before);
        if (!replaced)
        {
            EXPECT_EQ(session.Document().GetFilePath(), path);
            // Nothing was replaced, so unsaved work keeps its copy; the clean row never had one.
            EXPECT_EQ(AutoSaveExists(set), entry.modified);
            continue;
        }
        const NewGenomeChoice& kind = NewGenomeChoices()[*entry.kind];
        ASSERT_EQ(Shown().GetGeneCount(), 1u);
        ASSERT_NE(Shown().GetGameVersion(), nullptr);
        // The new genome starts with a single gene, and both its version number and its target
        // game come from the chosen entry, so a mix-up of two entries would show in one of them.
        EXPECT_EQ(Shown().GetGameVersion()->GetVersionNumber(), kind.versionNumber);
        EXPECT_EQ(Shown().GetTargetGame(), kind.targetGame);
        EXPECT_EQ(session.Document().GetFilePath(), "");
        EXPECT_FALSE(session.Document().IsModified());
        EXPECT_FALSE(fs::exists(set));
    }
}
