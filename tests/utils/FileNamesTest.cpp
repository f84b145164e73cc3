/*
 * Looks names up without regard to case in temporary folders, and counts how often a folder is
 * listed. The first test needs a file system that tells names apart by case.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "support/ScopedTestingHook.h"
#include "support/TempFolder.h"
#include "utils/FileNames.h"

namespace fs = std::filesystem;

TEST(FileNames, finds_the_first_match_in_byte_order)
{
    TempFolder folder;
    // Three names match. In byte order capitals come before small letters, so "NORN.gno" wins over
    // "Norn.gno" at the second letter, although it is created last.
    for (const char* name : {"norn.GNO", "Norn.gno", "NORN.gno", "other.gno"})
        WriteFileBytes(folder.Path() / name, ByteVector{1});
    EXPECT_EQ(FindFileIgnoringCase(folder.Path().string(), "norn.gno"),
              (folder.Path() / "NORN.gno").string());
    EXPECT_EQ(FindFileIgnoringCase(folder.Path().string(), "OTHER.GNO"),
              (folder.Path() / "other.gno").string());
    EXPECT_EQ(FindFileIgnoringCase(folder.Path().string(), "norn.gn"), "");
}

TEST(FileNames, folders_and_missing_folders_give_nothing)
{
    TempFolder folder;
    // The name matches, but a folder is no result.
    fs::create_directory(folder.Path() / "NORN.GNO");
    EXPECT_EQ(FindFileIgnoringCase(folder.Path().string(), "norn.gno"), "");
    EXPECT_EQ(FindFileIgnoringCase((folder.Path() / "missing").string(), "norn.gno"), "");
}

TEST(FileNames, each_lookup_lists_its_folder_once)
{
    TempFolder folder;
    WriteFileBytes(folder.Path() / "A.gno", ByteVector{1});
    int listings = 0;
    const ScopedTestingHook counted(SetFolderListingObserverForTesting,
                                    [&](const std::string&) { ++listings; });
    EXPECT_FALSE(FindFileIgnoringCase(folder.Path().string(), "a.gno").empty());
    // A second pass, such as an exact match tried first, would make this 2.
    EXPECT_EQ(listings, 1);
}
