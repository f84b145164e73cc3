/*
 * Exercises the lookup of data files, the fixed paths and the cleanup of stale user copies, mostly
 * on real files in temporary folders. A typical test builds a DataFolders, fills the "data"
 * folders on the user and program sides, and asks a manager made from those two paths. Cleanup is
 * reached through DataDirectoryManagerTesting, and its outcome is read back from the disk or from
 * recorded warnings.
 */
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/DataDirectoryManagerTesting.h"
#include "support/ScopedVariable.h"
#include "support/TempFolder.h"
#include "support/WarningRecorder.h"
#include "utils/DataDirectoryManager.h"
#include "utils/Log.h"
#include "utils/Sha256.h"

namespace fs = std::filesystem;

namespace
{

// A per-user folder and an executable folder side by side in one test folder.
class DataFolders
{
public:
    // Neither "data" folder is created here, so a test starts without one until it puts a file or
    // makes a folder there.
    DataFolders() : user(root.Path() / "user"), program(root.Path() / "program")
    {
        fs::create_directories(user);
        fs::create_directories(program);
    }

    // The digests are SHA-256 hex strings of contents that cleanup may delete even where no
    // shipped file has that name. With the default, only the shipped files serve for comparison.
    DataDirectoryManager Manager(std::vector<std::string> staleDigests = {}) const
    {
        return DataDirectoryManager(user.string(), program.string(), std::move(staleDigests));
    }

    fs::path UserData(const fs::path& relative) const { return user / "data" / relative; }
    fs::path ShippedData(const fs::path& relative) const { return program / "data" / relative; }

    static void Put(const fs::path& path, const std::string& text)
    {
        fs::create_directories(path.parent_path());
        WriteFileBytes(path, ByteVector(text.begin(), text.end()));
    }

    // Has to stay above the two paths: members are initialised in declaration order, and both
    // paths are derived from this folder.
    TempFolder root;
    fs::path user;
    fs::path program;
};

} // namespace

TEST(DataDirectoryManager, a_data_file_is_found_in_the_user_folder_first_then_the_shipped_one)
{
    DataFolders folders;
    // The manager is built before any file exists, so a lookup has to read the disk when it is
    // called, not at construction.
    const DataDirectoryManager manager = folders.Manager();
    DataFolders::Put(folders.ShippedData("both.txt"), "shipped");
    DataFolders::Put(folders.UserData("both.txt"), "user");
    DataFolders::Put(folders.ShippedData("C2/shipped.txt"), "shipped");
    fs::create_directories(folders.UserData("folder.txt"));
    DataFolders::Put(folders.ShippedData("folder.txt"), "shipped");

    EXPECT_EQ(manager.FindDataFile("both.txt"), folders.UserData("both.txt").string());
    EXPECT_EQ(manager.FindDataFile("C2/shipped.txt"), folders.ShippedData("C2/shipped.txt").string());
    // A folder of the name does not count; the next place is tried.
    EXPECT_EQ(manager.FindDataFile("folder.txt"), folders.ShippedData("folder.txt").string());
    // Where the user's copy would go.
    EXPECT_EQ(manager.FindDataFile("nowhere.txt"), folders.UserData("nowhere.txt").string());
}

TEST(DataDirectoryManager, version_data_files_live_in_the_folder_of_their_generation)
{
    // Version 0 has no folder of its own and shares "C3" with version 3.
    const struct
    {
        int version;
        const char* folder;
    } cases[] = {{1, "C1"}, {2, "C2"}, {3, "C3"}, {0, "C3"}};
    for (const auto& test : cases)
    {
        // Fresh folders for each case keep the files of one generation from answering for another.
        // The lookups then pass through three states: no file gives the user path, a shipped file
        // replaces it, and a user file wins over both.
        DataFolders folders;
        const DataDirectoryManager manager = folders.Manager();
        const fs::path relative = fs::path(test.folder) / "chemicals.txt";
        EXPECT_EQ(manager.FindVersionDataFile("chemicals.txt", test.version),
                  folders.UserData(relative).string());
        DataFolders::Put(folders.ShippedData(relative), "shipped");
        EXPECT_EQ(manager.FindVersionDataFile("chemicals.txt", test.version),
                  folders.ShippedData(relative).string());
        DataFolders::Put(folders.UserData(relative), "user");
        EXPECT_EQ(manager.FindVersionDataFile("chemicals.txt", test.version),
                  folders.UserData(relative).string());
    }
    // Folder parts of the name are not used.
    DataFolders folders;
    EXPECT_EQ(folders.Manager().FindVersionDataFile("C1/chemicals.txt", 3),
              folders.UserData("C3/chemicals.txt").string());
}

TEST(DataDirectoryManager, without_a_user_folder_the_version_path_is_relative)
{
    DataFolders folders;
    const DataDirectoryManager manager("", folders.program.string());
    // The two lookups differ without a user folder: this one still gives a relative path, while
    // FindDataFile gives an empty string for the same missing file.
    EXPECT_EQ(manager.FindVersionDataFile("PoseName.txt", 3), "data/C3/PoseName.txt");
    EXPECT_EQ(manager.FindDataFile("PoseName.txt"), "");
    EXPECT_EQ(manager.GetPreferencesPath(), "preferences.ini");
}

TEST(DataDirectoryManager, the_shipped_path_names_only_files)
{
    DataFolders folders;
    const DataDirectoryManager manager = folders.Manager();
    DataFolders::Put(folders.ShippedData("C3/chemicals.txt"), "shipped");
    // "C1" does not exist and "C3" is a folder, yet both give an empty string, so a caller cannot
    // tell the two cases apart by the result.
    EXPECT_EQ(manager.GetShippedDataPath("C1"), "");
    EXPECT_EQ(manager.GetShippedDataPath("C3"), "");
    EXPECT_EQ(manager.GetShippedDataPath("C3/chemicals.txt"),
              folders.ShippedData("C3/chemicals.txt").string());
    EXPECT_EQ(manager.GetShippedDataPath("C3/missing.txt"), "");
}

TEST(DataDirectoryManager, paths_that_leave_the_data_folder_are_refused)
{
    DataFolders folders;
    const DataDirectoryManager manager = folders.Manager();
    // This file really exists one level above the shipped "data" folder, so an empty answer for
    // "../secret.txt" comes from the refusal and not from a missing file.
    DataFolders::Put(folders.program / "secret.txt", "not data");
    // The second path goes down one folder and up two, so looking only at its start would miss it.
    // The absolute one matters because joining it with operator/ of fs::path discards the folder
    // on the left.
    for (const char* relative : {"../secret.txt", "C3/../../secret.txt", "/etc/passwd", ""})
    {
        EXPECT_EQ(BuildDataFilePath(relative, folders.user.string()), "") << relative;
        EXPECT_EQ(manager.FindDataFile(relative), "") << relative;
        EXPECT_EQ(manager.GetShippedDataPath(relative), "") << relative;
    }
    // Dropping the folder parts leaves these names as they are, so they need a refusal of their
    // own.
    for (const char* name : {"..", ".", ""})
        EXPECT_EQ(manager.FindVersionDataFile(name, 3), "") << name;
    EXPECT_EQ(BuildDataFilePath("C3/names.txt", "/base"), "/base/data/C3/names.txt");
}

TEST(DataDirectoryManager, the_fixed_places_are_inside_the_user_folder)
{
    const DataDirectoryManager manager("/home/u/.local/share/Brannock", "/opt/brannock");
    EXPECT_EQ(manager.GetPreferencesPath(), "/home/u/.local/share/Brannock/preferences.ini");
    EXPECT_EQ(manager.GetRecoveryFolder(), "/home/u/.local/share/Brannock/Recovery");
    EXPECT_EQ(manager.GetCrashReportsFolder(), "/home/u/.local/share/Brannock/Crash Reports");
}

TEST(DataDirectoryManager, the_user_folder_follows_xdg)
{
    {
        // The inner block ends this variable's scope before the loop below gives the same variable
        // other values.
        const ScopedVariable dataHome("XDG_DATA_HOME", "/data/home");
        EXPECT_EQ(FindUserDataFolder(), "/data/home/Brannock");
    }
    const ScopedVariable home("HOME", "/home/someone");
    // A relative, an empty and a null value all fall back to the folder under HOME. The cast gives
    // the list's elements one type; with a bare nullptr the type of the list could not be deduced.
    for (const char* dataHome : {"relative/path", "", static_cast<const char*>(nullptr)})
    {
        const ScopedVariable variable("XDG_DATA_HOME", dataHome);
        EXPECT_EQ(FindUserDataFolder(), "/home/someone/.local/share/Brannock");
    }
}

TEST(DataDirectoryManager, both_folders_are_known_from_the_start)
{
    const DataDirectoryManager& manager = DataDirectoryManager::Instance();
    EXPECT_FALSE(manager.GetUserDataFolder().empty());
    // On Linux this link names the running binary, so the expected folder does not depend on the
    // working directory.
    EXPECT_EQ(manager.GetExecutableFolder(), fs::read_symlink("/proc/self/exe").parent_path().string());
}

TEST(DataDirectoryManager, cleanup_deletes_unchanged_shipped_copies_only)
{
    DataFolders folders;
    DataFolders::Put(folders.ShippedData("C3/chemicals.txt"), "chemical names");
    DataFolders::Put(folders.ShippedData("C3/PoseName.txt"), "pose names");
    DataFolders::Put(folders.UserData("C3/chemicals.txt"), "chemical names");
    // Differs from the shipped text in one letter and has the same length, so a comparison of
    // sizes alone would wrongly delete it.
    DataFolders::Put(folders.UserData("C3/PoseName.txt"), "pose nameS");
    DataFolders::Put(folders.UserData("C3/mine.txt"), "my own");
    DataFolders::Put(folders.UserData("C1/old.txt"), "an old release's file");
    const std::string old = "an old release's file";
    // No shipped "C1/old.txt" exists, so only this digest of the content can mark the user's copy
    // as stale.
    const std::string oldDigest = Sha256Hex(reinterpret_cast<const std::uint8_t*>(old.data()), old.size());

    DataDirectoryManagerTesting::Cleanup(folders.Manager({oldDigest}));

    EXPECT_FALSE(fs::exists(folders.UserData("C3/chemicals.txt")));
    EXPECT_TRUE(fs::exists(folders.UserData("C3/PoseName.txt")));
    EXPECT_TRUE(fs::exists(folders.UserData("C3/mine.txt")));
    EXPECT_FALSE(fs::exists(folders.UserData("C1/old.txt")));
    // "old.txt" was the only entry of "C1", so the folder goes with it.
    EXPECT_FALSE(fs::exists(folders.UserData("C1")));
    EXPECT_TRUE(fs::exists(folders.ShippedData("C3/chemicals.txt")));
}

TEST(DataDirectoryManager, cleanup_removes_the_folders_left_empty)
{
    DataFolders folders;
    DataFolders::Put(folders.ShippedData("C2/chemicals.txt"), "names");
    DataFolders::Put(folders.UserData("C2/chemicals.txt"), "names");
    // Nested empty folders have to be removed from the deepest up, since "empty" is not empty
    // until "deeper" is gone.
    fs::create_directories(folders.UserData("C1/empty/deeper"));
    DataDirectoryManagerTesting::Cleanup(folders.Manager());
    EXPECT_FALSE(fs::exists(folders.user / "data"));
    // Removal stops below the user folder, which stays even when nothing is left in it.
    EXPECT_TRUE(fs::exists(folders.user));
}

TEST(DataDirectoryManager, cleanup_leaves_hidden_entries_and_their_folders)
{
    DataFolders folders;
    DataFolders::Put(folders.ShippedData(".hidden"), "same");
    DataFolders::Put(folders.UserData(".hidden"), "same");
    // Both pairs are identical to their shipped files and would be deleted if they were not
    // hidden. Here the file's own name is ordinary and only its folder starts with a dot.
    DataFolders::Put(folders.ShippedData(".cache/names.txt"), "same");
    DataFolders::Put(folders.UserData(".cache/names.txt"), "same");
    DataDirectoryManagerTesting::Cleanup(folders.Manager());
    EXPECT_TRUE(fs::exists(folders.UserData(".hidden")));
    EXPECT_TRUE(fs::exists(folders.UserData(".cache/names.txt")));
}

TEST(DataDirectoryManager, cleanup_never_follows_links_nor_deletes_the_shipped_file_itself)
{
    DataFolders folders;
    DataFolders::Put(folders.ShippedData("C3/chemicals.txt"), "names");
    DataFolders::Put(folders.ShippedData("C3/PoseName.txt"), "poses");
    fs::create_directories(folders.UserData("C3"));
    // A link to the shipped file and a hard link that is the shipped file.
    fs::create_symlink(folders.ShippedData("C3/chemicals.txt"), folders.UserData("C3/chemicals.txt"));
    // A hard link has the same bytes as the shipped file, so comparing contents alone would take
    // it for a stale copy.
    fs::create_hard_link(folders.ShippedData("C3/PoseName.txt"), folders.UserData("C3/PoseName.txt"));
    // A linked folder full of shipped files.
    fs::create_directory_symlink(folders.ShippedData("C3"), folders.UserData("C2"));

    DataDirectoryManagerTesting::Cleanup(folders.Manager());

    EXPECT_TRUE(fs::is_symlink(folders.UserData("C3/chemicals.txt")));
    EXPECT_TRUE(fs::exists(folders.UserData("C3/PoseName.txt")));
    // These files would be lost if cleanup walked through the linked "C2" folder and deleted what
    // it found there.
    EXPECT_TRUE(fs::exists(folders.ShippedData("C3/chemicals.txt")));
    EXPECT_TRUE(fs::exists(folders.ShippedData("C3/PoseName.txt")));
}

TEST(DataDirectoryManager, cleanup_leaves_a_user_data_folder_that_is_the_shipped_one)
{
    DataFolders folders;
    DataFolders::Put(folders.ShippedData("C3/chemicals.txt"), "names");
    // Through this link each user path leads to the shipped file itself, so every file would match
    // its shipped counterpart and the only copy would be deleted.
    fs::create_directory_symlink(folders.program / "data", folders.user / "data");
    DataDirectoryManagerTesting::Cleanup(folders.Manager());
    EXPECT_TRUE(fs::exists(folders.ShippedData("C3/chemicals.txt")));
}

TEST(DataDirectoryManager, a_file_that_cannot_be_deleted_is_named_in_one_warning)
{
    DataFolders folders;
    DataFolders::Put(folders.ShippedData("C3/chemicals.txt"), "names");
    DataFolders::Put(folders.UserData("C3/chemicals.txt"), "names");
    // Kept in a variable because the replaced remover has to belong to the same manager that is
    // cleaned up below.
    DataDirectoryManager manager = folders.Manager();
    // Refused as a folder without write rights refuses it, which the super-user is never refused.
    DataDirectoryManagerTesting::SetFileRemover(manager,
                                                [](const char*)
                                                {
                                                    // The replacement reports failure as the C library
                                                    // does, with -1 and the reason in errno.
                                                    errno = EACCES;
                                                    return -1;
                                                });
    // Has to exist before the cleanup starts in order to catch the warning it gives.
    WarningRecorder recorder;
    DataDirectoryManagerTesting::Cleanup(manager);
    // Comparing the whole vector also proves that there is no second warning, for instance about
    // the "C3" folder that cannot be emptied.
    EXPECT_EQ(recorder.userWarnings, std::vector<std::string>{"Could not remove stale data file: " +
                                                              folders.UserData("C3/chemicals.txt").string()});
}
