/*
 * Checks the helpers that turn names reported by an engine into files on disk. A name must first
 * pass as a plain file name; then the folders are tried in order, and a cache key is made from the
 * path and state of the file found.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "connection/WorldMapFiles.h"
#include "support/TempFolder.h"

using namespace CreatureConnection;

TEST(WorldMapFiles, names_from_the_engine_are_plain_file_names_only)
{
    for (const char* name : {"norn_meso", "fav_place_1.c16", "a.b"})
        EXPECT_TRUE(IsPlainFileName(name)) << name;
    // Separators of both kinds, a drive colon and two dots in a row are refused. The last name
    // needs its explicit length of 3, or the string would end at the zero byte.
    for (const std::string& name :
         {std::string(""), std::string("."), std::string("../x"), std::string("a/b"), std::string("a\\b"),
          std::string("C:x"), std::string("a..b"), std::string("a\0b", 3)})
        EXPECT_FALSE(IsPlainFileName(name)) << name;
    EXPECT_EQ(FindGameDirectoryFile("Backgrounds Directory", "../../etc/passwd", ""), "");
}

TEST(WorldMapFiles, folders_are_tried_in_order_and_reported)
{
    TempFolder first;
    TempFolder second;
    std::ofstream(second.Path() / "Back.S16") << "x";
    // User has no folder, so it is reported but does not count as the first path tried. The slash
    // at the end of Beside must not be doubled in the result.
    const std::vector<DirectoryCandidate> candidates = {
        {"User", ""}, {"Install", first.Path().string()}, {"Beside", second.Path().string() + "/"}};
    std::string diagnostics;
    std::string firstTried;
    const std::string found = FindFileInFolders(candidates, "Back.S16", &diagnostics, &firstTried);
    EXPECT_EQ(found, (second.Path() / "Back.S16").string());
    EXPECT_EQ(firstTried, (first.Path() / "Back.S16").string());
    EXPECT_EQ(diagnostics, "User: (not configured)\nInstall: '" + firstTried + "'  exists=no\nBeside: '" +
                               found + "'  exists=YES\n");
    // The file name is checked here too, before a path is built from it.
    EXPECT_EQ(FindFileInFolders(candidates, "../Back.S16"), "");
}

TEST(WorldMapFiles, the_cache_key_changes_with_the_file)
{
    TempFolder folder;
    const std::string path = (folder.Path() / "room.blk").string();
    std::ofstream(path) << "abc";
    const std::string key = MakeFileCacheKey(path);
    EXPECT_TRUE(key.starts_with(path + "@")) << key;
    EXPECT_TRUE(key.ends_with("#3")) << key;
    // Appending changes the size from 3 to 4, so the key differs even if both writes get the same
    // time stamp.
    std::ofstream(path, std::ios::app) << "d";
    EXPECT_NE(MakeFileCacheKey(path), key);
    EXPECT_EQ(MakeFileCacheKey(""), "");
    // A missing file still gets a key, with -1 and size 0.
    EXPECT_EQ(MakeFileCacheKey(path + ".missing"), path + ".missing@-1#0");
}
