/*
 * Exercises saving a file by writing a temporary sibling and renaming it over the target. Each
 * test works in a temporary folder of its own and then checks the target's bytes, its permissions
 * or the full folder listing, where a forgotten temporary file would show up. Failures, a
 * competing save and a missing rename feature are brought in through a process-wide file system
 * replacement, which must be removed again before the next test. The kill test forks, so that the
 * process that dies is not the test runner.
 */
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <utility>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "io/AtomicFile.h"
#include "io/GenomeFile.h"
#include "model/GameVersionRegistry.h"
#include "model/Genome.h"
#include "model/GenomeWriter.h"
#include "model/genes/GaitGene.h"
#include "support/FailingFileSystem.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace
{

// Directory iteration has no defined order, so the names are sorted to let a test compare the
// whole listing with a fixed vector. Folders inside are listed but not entered.
std::vector<fs::path> Entries(const fs::path& folder)
{
    std::vector<fs::path> entries;
    for (const auto& entry : fs::directory_iterator(folder))
        entries.push_back(entry.path().filename());
    std::sort(entries.begin(), entries.end());
    return entries;
}

} // namespace

TEST(AtomicFile, writes_new_and_empty_targets)
{
    TempFolder folder;
    const std::string target = folder.File("a.gen");
    ASSERT_TRUE(WriteFileAtomically(target, ByteVector{1, 0, 2}));
    EXPECT_EQ(ReadFileBytes(target), (ByteVector{1, 0, 2}));
    // Saving no bytes over the three written before must leave an existing file of size 0, neither
    // the old content nor a deleted file.
    ASSERT_TRUE(WriteFileAtomically(target, ByteVector{}));
    EXPECT_TRUE(fs::exists(target));
    EXPECT_EQ(fs::file_size(target), 0u);
    EXPECT_EQ(Entries(folder.Path()), std::vector<fs::path>{"a.gen"});
}

TEST(AtomicFile, a_stale_temporary_file_is_replaced_and_never_survives)
{
    TempFolder folder;
    const std::string target = folder.File("a.gen");
    // The stale file is longer than the new content. If it were reused without being emptied, the
    // target would end up with 100 bytes instead of 1.
    WriteFileBytes(target + ".tmp", ByteVector(100, 9));
    ASSERT_TRUE(WriteFileAtomically(target, ByteVector{5}));
    EXPECT_EQ(ReadFileBytes(target), ByteVector{5});
    EXPECT_FALSE(fs::exists(target + ".tmp"));
}

TEST(AtomicFile, a_target_ending_in_tmp_gets_a_second_suffix)
{
    TempFolder folder;
    const std::string target = folder.File("x.tmp");
    // The suffix is appended and does not replace an extension: "x.tmp" is written through
    // "x.tmp.tmp". Otherwise the temporary file would be the target itself.
    TemporaryFile file(target);
    EXPECT_EQ(file.GetPath(), target + ".tmp");
    ASSERT_TRUE(file.Write(ByteVector{1}));
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(ReadFileBytes(target), ByteVector{1});
}

TEST(AtomicFile, failures_leave_the_target_and_no_temporary_file)
{
    TempFolder folder;
    // The parent folder does not exist. The save has to fail without creating it, which the empty
    // listing confirms.
    EXPECT_FALSE(WriteFileAtomically(folder.File("missing/a.gen"), ByteVector{1}));
    EXPECT_TRUE(Entries(folder.Path()).empty());

    // A directory cannot be replaced by a file.
    const std::string target = folder.File("occupied");
    fs::create_directory(target);
    WriteFileBytes(target + "/inside", ByteVector{7});
    EXPECT_FALSE(WriteFileAtomically(target, ByteVector{1}));
    // The listing does not descend, so "inside" is not expected here, while a leftover
    // "occupied.tmp" would break the comparison.
    EXPECT_EQ(Entries(folder.Path()), std::vector<fs::path>{"occupied"});

    TemporaryFile dropped(folder.File("b.gen"));
    ASSERT_TRUE(dropped.Write(ByteVector{1}));
}

TEST(AtomicFile, an_uncommitted_temporary_file_is_deleted)
{
    TempFolder folder;
    {
        // The inner block ends this object's life without a Commit, so its destructor has to
        // delete the file before the folder is listed.
        TemporaryFile file(folder.File("b.gen"));
        ASSERT_TRUE(file.Write(ByteVector{1}));
    }
    EXPECT_TRUE(Entries(folder.Path()).empty());
}

TEST(AtomicFile, a_symbolic_link_at_the_temporary_name_is_not_followed)
{
    TempFolder folder;
    const std::string victim = folder.File("victim");
    WriteFileBytes(victim, ByteVector{1, 2, 3});
    const std::string target = folder.File("a.gen");
    // The link sits at the name the save would try first. Opening it for writing in the ordinary
    // way would follow it and destroy the three bytes of the victim.
    fs::create_symlink(victim, target + ".tmp");
    ASSERT_TRUE(WriteFileAtomically(target, ByteVector{4}));
    EXPECT_EQ(ReadFileBytes(victim), (ByteVector{1, 2, 3}));
    EXPECT_EQ(ReadFileBytes(target), ByteVector{4});
    // The link is still there after a successful save, so the bytes must have gone through some
    // other temporary name.
    EXPECT_TRUE(fs::is_symlink(target + ".tmp"));
}

TEST(AtomicFile, two_writers_of_one_target_do_not_share_a_temporary_file)
{
    TempFolder folder;
    const std::string target = folder.File("a.gen");
    TemporaryFile first(target);
    // Opened while the first one still holds its temporary file, so it must neither treat that
    // file as stale nor write into it.
    TemporaryFile second(target);
    ASSERT_TRUE(first.IsOpen());
    ASSERT_TRUE(second.IsOpen());
    EXPECT_NE(first.GetPath(), second.GetPath());
    ASSERT_TRUE(first.Write(ByteVector{1}));
    ASSERT_TRUE(second.Write(ByteVector{2, 2}));
    ASSERT_TRUE(first.Commit());
    EXPECT_EQ(ReadFileBytes(target), ByteVector{1});
    // The later commit wins as a whole: the target goes from {1} to {2, 2} and never holds a
    // mixture of both.
    ASSERT_TRUE(second.Commit());
    EXPECT_EQ(ReadFileBytes(target), (ByteVector{2, 2}));
    EXPECT_EQ(Entries(folder.Path()), std::vector<fs::path>{"a.gen"});
}

// Runs another save once, as the first rename of a save is about to move its file in.
class SaveDuringRenameFileSystem : public FileSystem
{
public:
    // Installs itself for the whole process, and the destructor goes back to the default. Keep the
    // object in a scope that covers just the save under test.
    explicit SaveDuringRenameFileSystem(std::function<bool()> otherSave) : otherSave(std::move(otherSave))
    {
        SetFileSystemForTesting(this);
    }
    ~SaveDuringRenameFileSystem() override { SetFileSystemForTesting(nullptr); }
    // Copying is forbidden because the installed pointer refers to this one object, and a copy's
    // destructor would uninstall it early.
    SaveDuringRenameFileSystem(const SaveDuringRenameFileSystem&) = delete;
    SaveDuringRenameFileSystem& operator=(const SaveDuringRenameFileSystem&) = delete;

    int Rename(const char* from, const char* to) override
    {
        // The exchange empties otherSave before the call. The nested save comes through this same
        // Rename, finds nothing to run and goes straight to the real rename; without that it would
        // start itself again without end.
        if (otherSave)
            otherSaved = std::exchange(otherSave, nullptr)();
        return FileSystem::Rename(from, to);
    }

    std::function<bool()> otherSave;
    // Stays empty until the other save has run, so comparing it with true fails both when that
    // save failed and when it was never started.
    std::optional<bool> otherSaved;
};

TEST(AtomicFile, a_save_that_another_starts_while_it_renames_leaves_both_done)
{
    Genome genome;
    genome.SetGameVersion(GameVersionRegistry::Instance().GetC3());
    genome.AddGene(std::make_unique<GaitGene>());
    GenomeWriter writer;
    const ByteVector genomeBytes = writer.Serialize(genome);
    ASSERT_FALSE(genomeBytes.empty());
    // Genome saves go through the same temporary file.
    const struct
    {
        // Each row pairs a way of saving with the bytes it should leave, so plain files and
        // genomes go through the same race.
        const char* name;
        std::function<bool(const std::string&)> save;
        ByteVector saved;
    } rows[] = {
        {"a file", [](const std::string& target) { return WriteFileAtomically(target, ByteVector{1}); },
         ByteVector{1}},
        {"a genome",
         [&](const std::string& target)
         {
             GenomeWriter genomeWriter;
             return SaveGenomeFile(genomeWriter, target, genome);
         },
         genomeBytes},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        const std::string target = folder.File("a.gen");
        {
            // The other one meets the first one's finished "<target>.tmp", which is not stale.
            SaveDuringRenameFileSystem files([&] { return WriteFileAtomically(target, ByteVector{2, 2}); });
            EXPECT_TRUE(row.save(target));
            EXPECT_EQ(files.otherSaved, true);
        }
        // The nested save renames {2, 2} into place first and the outer rename follows, so the
        // outer save's bytes are the final ones.
        EXPECT_EQ(ReadFileBytes(target), row.saved);
        EXPECT_EQ(Entries(folder.Path()), std::vector<fs::path>{"a.gen"});
    }
}

TEST(AtomicFile, a_write_killed_at_any_chunk_leaves_the_old_or_the_new_file)
{
    TempFolder folder;
    const std::string target = folder.File("a.gen");
    const ByteVector oldBytes(1000, 1);
    // With chunks of 65536 bytes this makes five full ones and a last one of 17 bytes, six in all,
    // which is the value of chunks below.
    const ByteVector newBytes(5 * 65536 + 17, 2);
    const int chunks = 6;
    // Rounds 1 to 6 kill the child at that chunk. Round 7 asks for a chunk that never comes, so
    // the child finishes and the new content is expected.
    for (int killAt = 1; killAt <= chunks + 1; ++killAt)
    {
        WriteFileBytes(target, oldBytes);
        // SIGKILL cannot be caught and runs no destructors, so it has to hit a child process. The
        // parent lives on to inspect what was left on disk.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            int written = 0;
            TemporaryFile::SetWriteObserverForTesting(
                [&]
                {
                    if (++written == killAt)
                        ::raise(SIGKILL);
                });
            // The child leaves through _exit right after this, so it neither runs on into the
            // parent's checks nor destroys the parent's TempFolder.
            WriteFileAtomically(target, newBytes);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        const ByteVector now = ReadFileBytes(target);
        if (killAt <= chunks)
        {
            // Makes sure the child really died from a signal. Old bytes alone would also be seen
            // if the save had merely failed.
            EXPECT_TRUE(WIFSIGNALED(status)) << killAt;
            EXPECT_EQ(now, oldBytes) << "killed at chunk " << killAt;
        }
        else
        {
            EXPECT_EQ(now, newBytes);
        }
        // The next writer cleans up what the killed one left.
        ASSERT_TRUE(WriteFileAtomically(target, oldBytes));
        EXPECT_EQ(Entries(folder.Path()), std::vector<fs::path>{"a.gen"}) << killAt;
    }
}

TEST(AtomicFile, a_replaced_file_keeps_its_permissions_and_links_are_written_through)
{
    TempFolder folder;
    const std::string target = folder.File("private.gen");
    WriteFileBytes(target, ByteVector{1});
    // Mode 0600, narrower than what a new file usually gets, so a replacement that did not take
    // over the old mode would show.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(WriteFileAtomically(target, ByteVector{2}));
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // What the owner could not read back gets the right to, the others' rights as they were.
    fs::permissions(target, fs::perms::owner_write | fs::perms::group_read);
    // The mode before this save is 0240. The owner's read right is added and the group's is kept,
    // which gives 0640.
    ASSERT_TRUE(WriteFileAtomically(target, ByteVector{3}));
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    const std::string real = folder.File("real.gen");
    const std::string link = folder.File("link.gen");
    WriteFileBytes(real, ByteVector{3});
    fs::create_symlink(real, link);
    // The rename must land on the file the link points to. Renaming over the link itself would
    // turn it into a regular file and leave real.gen with its old byte.
    ASSERT_TRUE(WriteFileAtomically(link, ByteVector{4, 4}));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadFileBytes(real), (ByteVector{4, 4}));
}

TEST(AtomicFile, a_read_only_target_is_refused_and_stays_as_it_was)
{
    TempFolder folder;
    const std::string target = folder.File("locked.gen");
    WriteFileBytes(target, ByteVector{1, 2, 3});
    // A rename needs write permission on the folder, not on the file it replaces, so the system
    // alone would let this target be overwritten. The refusal has to come from an explicit check.
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read);
    std::string failure;
    EXPECT_FALSE(WriteFileAtomically(target, ByteVector{4}, &failure));
    EXPECT_EQ(failure, target + ": the file is read-only");
    EXPECT_EQ(ReadFileBytes(target), (ByteVector{1, 2, 3}));
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(Entries(folder.Path()), std::vector<fs::path>{"locked.gen"});
}

TEST(AtomicFile, a_name_too_long_for_the_suffix_saves_through_a_shorter_temporary_name)
{
    TempFolder folder;
    // A name of 251 characters plus ".tmp" makes exactly 255, the usual limit for one name. From
    // 252 on the suffix no longer fits, and 255 is the longest target name possible.
    for (const std::size_t length : {251u, 252u, 253u, 255u})
    {
        SCOPED_TRACE(length);
        const std::string name = std::string(length - 4, 'n') + ".gen";
        const std::string target = folder.File(name);
        TemporaryFile file(target);
        ASSERT_TRUE(file.IsOpen()) << file.GetFailure();
        EXPECT_LE(fs::path(file.GetPath()).filename().string().size(), 255u);
        ASSERT_TRUE(file.Write(ByteVector{7}));
        ASSERT_TRUE(file.Commit()) << file.GetFailure();
        EXPECT_EQ(ReadFileBytes(target), ByteVector{7});
        EXPECT_EQ(Entries(folder.Path()), std::vector<fs::path>{name});
        // Removed so that the next round's listing holds just its own file.
        fs::remove(target);
    }
}

TEST(AtomicFile, a_temporary_file_another_writer_took_is_not_left_behind)
{
    TempFolder folder;
    const std::string target = folder.File("a.gen");
    {
        // The lock of the freshly created "<target>.tmp" fails: the save goes on under another
        // name and removes the file it created.
        const FailingFileSystem failing(FailingFileSystem::Call::Lock, 1);
        TemporaryFile file(target);
        ASSERT_TRUE(file.IsOpen());
        EXPECT_NE(file.GetPath(), target + ".tmp");
        // Checked before the commit, while the second temporary file is still open: the abandoned
        // one must be gone as soon as the constructor returns.
        EXPECT_FALSE(fs::exists(target + ".tmp"));
        ASSERT_TRUE(file.Write(ByteVector{1}));
        ASSERT_TRUE(file.Commit());
    }
    EXPECT_EQ(Entries(folder.Path()), std::vector<fs::path>{"a.gen"});
}

// A file system without the refusing rename, as NFS and some FUSE ones are.
class NoRefusingRenameFileSystem : public FileSystem
{
public:
    NoRefusingRenameFileSystem() { SetFileSystemForTesting(this); }
    ~NoRefusingRenameFileSystem() override { SetFileSystemForTesting(nullptr); }
    NoRefusingRenameFileSystem(const NoRefusingRenameFileSystem&) = delete;
    NoRefusingRenameFileSystem& operator=(const NoRefusingRenameFileSystem&) = delete;

    int RefusingSystemRename(const char*, const char*) override
    {
        // EINVAL is what Linux renameat2 reports for a flag the file system does not support. The
        // caller can tell it from EEXIST, which would mean that the name is taken.
        errno = EINVAL;
        return -1;
    }
};

TEST(AtomicFile, a_new_file_is_committed_only_under_a_free_name_with_or_without_the_refusing_rename)
{
    for (const bool refusingRename : {true, false})
    {
        SCOPED_TRACE(refusingRename ? "the system refuses in the rename" : "looked at first");
        TempFolder folder;
        // Filled in the second round only. As a local of the loop body it is uninstalled at the
        // end of that round.
        std::optional<NoRefusingRenameFileSystem> withoutIt;
        if (!refusingRename)
            withoutIt.emplace();
        const std::string target = folder.File("backup");
        {
            TemporaryFile file(target, TemporaryFile::LinkAtTarget::Replace);
            ASSERT_TRUE(file.Write(ByteVector{1}));
            EXPECT_TRUE(file.CommitAsNewFile()) << file.GetFailure();
        }
        EXPECT_EQ(ReadFileBytes(target), ByteVector{1});
        {
            TemporaryFile file(target, TemporaryFile::LinkAtTarget::Replace);
            ASSERT_TRUE(file.Write(ByteVector{2}));
            // The name is taken by now, so both ways of committing must refuse, and with the same
            // message.
            EXPECT_FALSE(file.CommitAsNewFile());
            EXPECT_EQ(file.GetFailure(), target + ": File exists");
        }
        EXPECT_EQ(ReadFileBytes(target), ByteVector{1});
        // A dangling link has the name too.
        const std::string link = folder.File("link");
        // A check that follows links would report this name as free, since "nowhere" does not
        // exist. The link itself has to count as an entry.
        fs::create_symlink(folder.File("nowhere"), link);
        {
            TemporaryFile file(link, TemporaryFile::LinkAtTarget::Replace);
            ASSERT_TRUE(file.Write(ByteVector{3}));
            EXPECT_FALSE(file.CommitAsNewFile());
        }
        EXPECT_TRUE(fs::is_symlink(link));
        // Both refused commits have also cleaned up their temporary files.
        EXPECT_EQ(Entries(folder.Path()), (std::vector<fs::path>{"backup", "link"}));
    }
}

TEST(AtomicFile, a_new_file_can_be_read_and_written_by_its_owner_under_any_umask)
{
    TempFolder folder;
    const std::string target = folder.File("new.gen");
    // This mask strips the owner's write right and everything from group and others, so a file
    // created with mode 0666 would come out as 0400.
    const mode_t before = ::umask(0277);
    // The result is kept and checked later because the mask belongs to the whole process: a
    // failing ASSERT returns at once and would leave it set for the tests that follow.
    const bool written = WriteFileAtomically(target, ByteVector{1});
    ::umask(before);
    ASSERT_TRUE(written);
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // A second save shows that the first did not leave a file which the read-only check would then
    // refuse.
    EXPECT_TRUE(WriteFileAtomically(target, ByteVector{2}));
    EXPECT_EQ(ReadFileBytes(target), ByteVector{2});
}
