/*
 * Tests the two guards on shared fixture files. One takes a FolderState before and after a change
 * and expects ChangedEntries to name exactly the entries touched, even when size and times were
 * put back. The other asks for the same fixture twice and shows that each caller gets its own copy
 * to write to.
 */
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/FixtureWatch.h"
#include "support/Fixtures.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace
{

// The rewrite case below turns "gene" into "gone", so the length stays eight bytes and only the
// content differs.
const ByteVector Genome = {'d', 'n', 'a', '3', 'g', 'e', 'n', 'e'};

// The file's times put back after the change, so that a listing of sizes and times misses it.
void KeepTimes(const fs::path& file, const std::function<void()>& change)
{
    struct stat before
    {
    };
    // On failure this returns from the helper alone, before the change is made; the calling test
    // goes on.
    ASSERT_EQ(::lstat(file.c_str(), &before), 0);
    change();
    // utimensat expects the access time first, then the modification time. It cannot set the
    // status change time, which still moves.
    const struct timespec times[] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
}

// What an atomic save does: another file, here of the same bytes, permissions and times, renamed
// over it.
void ReplaceByRename(const fs::path& file)
{
    const fs::path temporary = file.string() + ".tmp";
    // By the time KeepTimes restores the times, the path names the new file, so the replacement
    // gets them. The bytes and permissions have to be read before the rename, which drops the
    // original.
    KeepTimes(file,
              [&]
              {
                  WriteFileBytes(temporary, ReadFileBytes(file));
                  fs::permissions(temporary, fs::status(file).permissions());
                  fs::rename(temporary, file);
              });
}

} // namespace

TEST(SharedFixtures, the_watch_names_every_entry_a_write_added_removed_or_changed)
{
    struct Case
    {
        const char* name;
        std::function<void(const fs::path& folder)> change;
        // Adding, removing or renaming an entry also alters the folder that holds it, so "genomes"
        // is listed too; a write in place or a permission change lists the file alone.
        std::vector<std::string> changed;
    };
    const Case cases[] = {
        {"read only", [](const fs::path& folder) { ReadFileBytes(folder / "genomes/lilo.gen"); }, {}},
        {"rewritten in place, same size and times",
         [](const fs::path& folder)
         {
             const fs::path file = folder / "genomes/lilo.gen";
             KeepTimes(file, [&] { WriteFileBytes(file, {'d', 'n', 'a', '3', 'g', 'o', 'n', 'e'}); });
         },
         {"genomes/lilo.gen"}},
        {"replaced by a rename of the same bytes",
         [](const fs::path& folder) { ReplaceByRename(folder / "genomes/lilo.gen"); },
         {"genomes", "genomes/lilo.gen"}},
        {"made read-only",
         [](const fs::path& folder)
         { fs::permissions(folder / "genomes/lilo.gen", fs::perms::owner_write, fs::perm_options::remove); },
         {"genomes/lilo.gen"}},
        {"a file added beside it",
         [](const fs::path& folder) { WriteFileBytes(folder / "genomes/lilo.gno", {}); },
         {"genomes", "genomes/lilo.gno (added)"}},
        {"removed",
         [](const fs::path& folder) { fs::remove(folder / "genomes/lilo.gen"); },
         {"genomes", "genomes/lilo.gen (removed)"}},
    };
    for (const Case& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        // A new folder for each case keeps one change from showing up in the next comparison.
        const TempFolder folder;
        fs::create_directories(folder.Path() / "genomes");
        WriteFileBytes(folder.Path() / "genomes/lilo.gen", Genome);
        const FolderState before = ReadFolderState(folder.Path(), true);
        entry.change(folder.Path());
        EXPECT_EQ(ChangedEntries(before, ReadFolderState(folder.Path(), true)), entry.changed);
    }
}

TEST(SharedFixtures, find_fixture_hands_out_a_private_writable_copy_each_time)
{
    BRANNOCK_REQUIRE_FIXTURE(first, "genomes/c3-lilo.gen");
    BRANNOCK_REQUIRE_FIXTURE(second, "genomes/c3-lilo.gen");
    const fs::path shared = FixturesFolder() / "genomes/c3-lilo.gen";
    // Never written unless it is a copy.
    ASSERT_FALSE(fs::equivalent(first, shared));
    EXPECT_FALSE(fs::equivalent(first, second));
    EXPECT_EQ(first.filename(), "c3-lilo.gen");
    EXPECT_EQ(ReadFileBytes(first), ReadFileBytes(shared));
    // Emptying the first copy must leave the second as it was, which the last check compares with
    // the shared file.
    WriteFileBytes(first, {});
    EXPECT_TRUE(fs::is_empty(first));
    EXPECT_EQ(ReadFileBytes(second), ReadFileBytes(shared));
}
