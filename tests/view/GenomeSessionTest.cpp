#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include <gtest/gtest.h>

#include "model/Genome.h"
#include "support/DataFolders.h"
#include "support/FactoryGenomes.h"
#include "support/GameVersions.h"
#include "support/TempFolder.h"
#include "undo/CommandHistory.h"
#include "view/AutoSave.h"
#include "view/GenomeSession.h"

namespace
{

constexpr int WindowNumber = 4;

// Work the load worker posts to the GUI thread waits here until the test runs it.
class PostedWork
{
public:
    GenomeLoader::GuiThreadPost Post()
    {
        return [this](std::function<void()> work)
        {
            const std::lock_guard<std::mutex> lock(mutex);
            queue.push_back(std::move(work));
            posted.notify_all();
        };
    }

    // Waits for the next post and runs it; false when none comes.
    bool RunNext()
    {
        std::unique_lock<std::mutex> lock(mutex);
        if (!posted.wait_for(lock, std::chrono::seconds(30), [this] { return !queue.empty(); }))
            return false;
        std::function<void()> work = std::move(queue.front());
        queue.pop_front();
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
        : session(false, WindowNumber, nullptr, work.Post(),
                  [] { return std::string("Fri Jan  1 09:00:00 2027"); })
    {
        session.Document().InstallGenome(GenomeOfFactoryGenes(C3(), {{2, 1}, {1, 0}, {0, 0}}),
                                         GenomeArrival::Read);
        session.Document().BindLoaded("", DocumentBinding());
    }

    std::string Set() const { return session.CurrentAutoSavePath(); }
    // An edit, and its copy written: true when the set is there.
    bool AutoSaveUnsavedWork()
    {
        session.Document().MarkModified();
        if (session.RunAutoSave(true) != AutoSaveOutcome::Started)
            return false;
        session.JoinAutoSave();
        return AutoSaveExists(Set());
    }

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

TEST_F(GenomeSessionTest, copies_only_unsaved_work_and_only_while_autorecovery_is_on)
{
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
    EXPECT_EQ(meta[0], "untitled.gen");
    EXPECT_EQ(meta[1], "Fri Jan  1 09:00:00 2027");

    session.DeleteAutoSaveFiles();
    EXPECT_FALSE(AutoSaveExists(Set()));
}

TEST_F(GenomeSessionTest, an_emptied_genome_leaves_no_copy_to_recover)
{
    ASSERT_TRUE(AutoSaveUnsavedWork());
    Genome& genome = *session.Document().GetGenome();
    while (genome.GetGeneCount() > 0)
        genome.RemoveGene(0);
    session.Document().MarkModified();
    EXPECT_EQ(session.RunAutoSave(true), AutoSaveOutcome::Removed);
    EXPECT_FALSE(AutoSaveExists(Set()));
}

TEST_F(GenomeSessionTest, without_a_recovered_set_there_is_nothing_to_replace)
{
    session.Document().MarkModified();
    EXPECT_FALSE(session.ReplaceRecoveredSet(true));
    session.JoinAutoSave();
    EXPECT_FALSE(AutoSaveExists(Set()));
}

TEST_F(GenomeSessionTest, a_written_save_removes_the_recovery_set_and_leaves_nothing_unsaved)
{
    const TempFolder files;
    const std::string path = files.File("alpha.gen");
    ASSERT_TRUE(AutoSaveUnsavedWork());
    const std::string set = Set();

    const SaveOutcome outcome = session.WriteToFile(path, false);
    EXPECT_FALSE(outcome.failure);
    EXPECT_EQ(outcome.captionWarning, "");
    session.CompleteSave(path);
    EXPECT_FALSE(AutoSaveExists(set));
    EXPECT_FALSE(session.Document().IsModified());
    EXPECT_EQ(session.Document().GetFilePath(), path);
    EXPECT_EQ(session.Document().GetWatchedPath(), path);
    EXPECT_EQ(session.OverwriteQuestion(path, true, false), "");
    EXPECT_FALSE(session.GenusGeneChanged(path));
}

TEST_F(GenomeSessionTest, a_genome_file_that_cannot_be_written_says_why_and_keeps_the_work_unsaved)
{
    const TempFolder files;
    session.Document().MarkModified();
    const SaveOutcome outcome = session.WriteToFile(files.File("missing/alpha.gen"), false);
    ASSERT_TRUE(outcome.failure);
    EXPECT_EQ(outcome.failure->text, "Failed to save genome file: ");
    EXPECT_NE(outcome.failure->writerDetail, "");
    EXPECT_TRUE(session.Document().IsModified());
}

TEST_F(GenomeSessionTest, a_container_of_unknown_kind_is_not_written)
{
    DocumentBinding binding;
    binding.containerPath = "/games/Alpha.box";
    session.Document().BindLoaded("/games/Alpha.box", binding);
    const SaveOutcome outcome = session.WriteIntoContainer(false);
    ASSERT_TRUE(outcome.failure);
    EXPECT_EQ(outcome.failure->text, "Unknown container file type: /games/Alpha.box");
    EXPECT_EQ(outcome.failure->writerDetail, "");
}
