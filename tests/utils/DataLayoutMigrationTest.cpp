/*
 * Runs MigrateDataFolderLayout on temporary user folders and checks which files end up in
 * "data/C3" and which stay flat in "data". What the folder holds at the start decides the run: a
 * flat "chemicals.txt" without "C3" begins a move, and a pending marker lets an interrupted one go
 * on. Several tests therefore run it twice or prepare a half-finished state by hand.
 */
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>

#include "support/ScopedTestingHook.h"
#include "support/TempFolder.h"
#include "utils/DataLayoutMigration.h"

namespace fs = std::filesystem;

namespace
{

const std::vector<std::string> FlatFiles = {
    "chemicals.txt",           "PoseName.txt",     "VariableName.txt",   "neuron_names.txt",
    "ChemicalNames.catalogue", "default_norn.gno", "default_grendel.gno"};

void Put(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    WriteFileBytes(path, ByteVector(text.begin(), text.end()));
}

std::string Read(const fs::path& path)
{
    const ByteVector bytes = ReadFileBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// Directory iteration has no fixed order, so the names are sorted to make two listings comparable.
// Only paths are listed; a changed content would not show.
std::vector<std::string> Listing(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.push_back(fs::relative(entry.path(), folder).string());
    std::sort(names.begin(), names.end());
    return names;
}

// The move's opener that cannot open "PoseName.txt".
int RefusePoseNames(const char* path, int flags)
{
    // Compares the last part of the path alone, so it works in whatever temporary folder the test
    // uses. Other files go to the real open.
    if (fs::path(path).filename() != "PoseName.txt")
        return ::open(path, flags);
    errno = EACCES;
    return -1;
}

} // namespace

TEST(DataLayoutMigration, moves_the_flat_name_files_into_c3_once)
{
    TempFolder user;
    const fs::path data = user.Path() / "data";
    for (const std::string& name : FlatFiles)
        Put(data / name, "content of " + name);
    Put(data / "other.txt", "stays");

    MigrateDataFolderLayout(user.Path().string());

    for (const std::string& name : FlatFiles)
    {
        EXPECT_FALSE(fs::exists(data / name)) << name;
        EXPECT_EQ(Read(data / "C3" / name), "content of " + name);
    }
    EXPECT_TRUE(fs::is_directory(data / "C1"));
    EXPECT_TRUE(fs::is_directory(data / "C2"));
    // The new folders are open to their owner only (0700). The mask drops the bits outside the
    // ordinary read, write and execute rights before comparing.
    EXPECT_EQ(fs::status(data / "C1").permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_TRUE(fs::exists(data / "other.txt"));

    // A later start finds the new layout and changes nothing, even a new flat file.
    Put(data / "chemicals.txt", "newer");
    const auto before = Listing(data);
    MigrateDataFolderLayout(user.Path().string());
    EXPECT_EQ(Listing(data), before);
}

TEST(DataLayoutMigration, only_a_flat_chemicals_file_without_c3_starts_it)
{
    TempFolder withC3;
    // Each of the two folders fails one condition: this one has the flat file but also "C3", the
    // other has no "C3" but lacks "chemicals.txt".
    Put(withC3.Path() / "data" / "chemicals.txt", "flat");
    fs::create_directories(withC3.Path() / "data" / "C3");
    TempFolder withoutChemicals;
    Put(withoutChemicals.Path() / "data" / "PoseName.txt", "flat");

    for (const TempFolder* user : {&withC3, &withoutChemicals})
    {
        // Lists from the user folder rather than from "data", so that anything created beside
        // "data" would show as well.
        const auto before = Listing(user->Path());
        MigrateDataFolderLayout(user->Path().string());
        EXPECT_EQ(Listing(user->Path()), before);
    }
}

TEST(DataLayoutMigration, an_unfinished_move_is_finished_at_the_next_start)
{
    TempFolder user;
    const fs::path data = user.Path() / "data";
    Put(data / "chemicals.txt", "flat chemicals");
    Put(data / "PoseName.txt", "flat poses");
    // An earlier start created the folders and moved what it could before the copy of
    // "PoseName.txt" failed; the user has since edited the chemicals in their new place.
    Put(data / ".layout-migration-pending", "");
    Put(data / "C3" / "chemicals.txt", "edited chemicals");

    MigrateDataFolderLayout(user.Path().string());

    EXPECT_EQ(Read(data / "C3" / "PoseName.txt"), "flat poses");
    EXPECT_FALSE(fs::exists(data / "PoseName.txt"));
    EXPECT_EQ(Read(data / "C3" / "chemicals.txt"), "edited chemicals");
    // Where "C3" already holds a file of the name, neither content replaces the other and the flat
    // file is not deleted.
    EXPECT_EQ(Read(data / "chemicals.txt"), "flat chemicals");
    // The marker goes although a flat "chemicals.txt" remains: a name already present in "C3" does
    // not keep the move pending.
    EXPECT_FALSE(fs::exists(data / ".layout-migration-pending"));
}

TEST(DataLayoutMigration, a_copy_that_fails_is_tried_again)
{
    TempFolder user;
    const fs::path data = user.Path() / "data";
    Put(data / "chemicals.txt", "chemicals");
    Put(data / "PoseName.txt", "poses");
    Put(data / "VariableName.txt", "variables");
    // Refused as a file without read rights refuses it, which the super-user is never refused.
    {
        // The block limits the refusal to the first run, so that the second one can open the file.
        const ScopedTestingHook<int (*)(const char*, int)> refused(SetFlatFileOpenerForTesting,
                                                                   RefusePoseNames);
        MigrateDataFolderLayout(user.Path().string());
    }
    EXPECT_TRUE(fs::exists(data / "C3" / "chemicals.txt"));
    EXPECT_TRUE(fs::exists(data / "PoseName.txt"));
    // The files after the refused one are moved all the same.
    EXPECT_EQ(Read(data / "C3" / "VariableName.txt"), "variables");
    EXPECT_FALSE(fs::exists(data / "VariableName.txt"));

    // "C3" exists by now, which would keep a new move from starting, so this run has to recognise
    // that the first was left unfinished.
    MigrateDataFolderLayout(user.Path().string());
    EXPECT_EQ(Read(data / "C3" / "PoseName.txt"), "poses");
    EXPECT_FALSE(fs::exists(data / "PoseName.txt"));
}

TEST(DataLayoutMigration, linked_files_are_not_moved)
{
    TempFolder user;
    const fs::path data = user.Path() / "data";
    Put(data / "chemicals.txt", "chemicals");
    Put(user.Path() / "elsewhere.txt", "not a name file");
    // The target lies outside "data"; following the link would bring the content of an unrelated
    // file into "C3".
    fs::create_symlink(user.Path() / "elsewhere.txt", data / "PoseName.txt");

    MigrateDataFolderLayout(user.Path().string());

    EXPECT_TRUE(fs::is_symlink(data / "PoseName.txt"));
    EXPECT_FALSE(fs::exists(data / "C3" / "PoseName.txt"));
    EXPECT_EQ(Read(data / "C3" / "chemicals.txt"), "chemicals");
}
