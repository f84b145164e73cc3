/*
 * Checks how files of a game world are found on disk. Each test builds an installation in a
 * temporary folder and passes its machine.cfg explicitly, and the lookup goes from the
 * installation's own folder to the world's folder. Names are matched without regard to letter
 * case, results carry the spelling on disk, and the diagnostics text records each folder tried.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "connection/LiveWorldFiles.h"
#include "support/TempFolder.h"

using namespace CreatureConnection;

namespace
{

// An installation with player data in its own folder and a world named Albia.
struct Installation
{
    // The settings name just the main directory, so Genetics and other folders are found under
    // their default names below it. SplitDirectory 0 goes with player data kept inside the
    // installation.
    Installation()
    {
        std::filesystem::create_directories(folder.Path() / "Genetics");
        std::filesystem::create_directories(folder.Path() / "My Worlds" / "Albia" / "Genetics");
        std::ofstream(folder.Path() / "machine.cfg")
            << "\"Main Directory\" \"" << Main() << "\"\n\"Game Name\" \"Docking Station\"\n";
        std::ofstream(folder.Path() / "user.cfg") << "SplitDirectory 0\n";
    }
    std::string Main() const { return folder.Path().string(); }
    std::string Cfg() const { return folder.File("machine.cfg"); }
    // Parent folders are not created, so they must exist already or the file is silently not
    // written.
    void Put(const std::filesystem::path& file) const { std::ofstream(folder.Path() / file) << "x"; }

    TempFolder folder;
};

} // namespace

TEST(LiveWorldFiles, paths_and_letter_case)
{
    // An empty folder adds no separator, and an ending slash of either kind is not doubled.
    EXPECT_EQ(AppendPathComponent("", "abcd.gen"), "abcd.gen");
    EXPECT_EQ(AppendPathComponent("C:\\G\\", "abcd.gen"), "C:\\G\\abcd.gen");
    EXPECT_EQ(AppendPathComponent("/g/", "abcd.gen"), "/g/abcd.gen");
    EXPECT_EQ(AppendPathComponent("/g", "abcd.gen"), "/g/abcd.gen");

    TempFolder folder;
    std::ofstream(folder.Path() / "ABCD.GEN") << "x";
    // The answer is the name as stored, not as asked for. This needs a file system that tells
    // letter case apart.
    EXPECT_EQ(FindFileIgnoringCase(folder.File("abcd.gen")), folder.File("ABCD.GEN"));
    EXPECT_EQ(FindFileIgnoringCase(folder.File("ABCD.GEN")), folder.File("ABCD.GEN"));
    EXPECT_EQ(FindFileIgnoringCase(folder.File("other.gen")), "");
    EXPECT_EQ(FindFileIgnoringCase(folder.File("missing/abcd.gen")), "");
}

TEST(LiveWorldFiles, a_genome_only_in_the_world_folder)
{
    const Installation install;
    install.Put("My Worlds/Albia/Genetics/ABCD.GEN");
    std::string diagnostics;
    const GenomeFileLookup lookup = FindCreatureGenomeFile("abcd", "Albia", &diagnostics, install.Cfg());
    EXPECT_TRUE(lookup.found);
    EXPECT_TRUE(lookup.inWorldFolder);
    EXPECT_EQ(lookup.path, install.Main() + "/My Worlds/Albia/Genetics/ABCD.GEN");
    // The diagnostics show the name that was looked for, in lower case, while the result above has
    // the upper case name on disk.
    EXPECT_EQ(diagnostics, "Genetics folder: '" + install.Main() + "/Genetics/abcd.gen'  exists=no\n" +
                               "world Genetics folder: '" + install.Main() +
                               "/My Worlds/Albia/Genetics/abcd.gen'  exists=YES\n");

    // With copies in both places the installation's folder wins, and the search ends there,
    // leaving one diagnostics line.
    install.Put("Genetics/abcd.gen");
    diagnostics.clear();
    const GenomeFileLookup installed = FindCreatureGenomeFile("abcd", "Albia", &diagnostics, install.Cfg());
    EXPECT_EQ(installed.path, install.Main() + "/Genetics/abcd.gen");
    EXPECT_FALSE(installed.inWorldFolder);
    EXPECT_EQ(std::count(diagnostics.begin(), diagnostics.end(), '\n'), 1);

    // A failed lookup still returns the last path tried, in the world folder, so callers must test
    // found and not whether the path is empty.
    const GenomeFileLookup missing = FindCreatureGenomeFile("efgh", "Albia", nullptr, install.Cfg());
    EXPECT_FALSE(missing.found);
    EXPECT_TRUE(missing.inWorldFolder);
    EXPECT_EQ(missing.path, install.Main() + "/My Worlds/Albia/Genetics/efgh.gen");
}

TEST(LiveWorldFiles, monikers_that_are_not_file_names_are_not_looked_for)
{
    const Installation install;
    // This file lies one level above Genetics, so "../secret" would reach an existing file if the
    // moniker were joined to the folder unchecked.
    install.Put("secret.gen");
    // The length 3 keeps the NUL inside the string; without it the moniker would end after "a".
    for (const std::string& moniker :
         std::vector<std::string>{"../secret", "..", ".", "a/b", "a\\b", "c:x", std::string("a\0b", 3), ""})
    {
        const GenomeFileLookup lookup = FindCreatureGenomeFile(moniker, "Albia", nullptr, install.Cfg());
        EXPECT_FALSE(lookup.found) << moniker;
        EXPECT_EQ(lookup.path, "") << moniker;
    }
}

TEST(LiveWorldFiles, without_an_installation_every_folder_is_unknown)
{
    // The machine.cfg passed here doesn't exist, so neither folder can be worked out and the path
    // stays empty, unlike a lookup that fails inside a known installation.
    TempFolder empty;
    std::string diagnostics;
    const GenomeFileLookup lookup =
        FindCreatureGenomeFile("abcd", "", &diagnostics, empty.File("machine.cfg"));
    EXPECT_EQ(lookup.path, "");
    EXPECT_FALSE(lookup.found || lookup.inWorldFolder);
    EXPECT_EQ(diagnostics,
              "Genetics folder: (unknown)\nworld Genetics folder: (unknown - no engine or world name)\n");
    diagnostics.clear();
    EXPECT_EQ(FindFileInWorldDirectories("Backgrounds Directory", "x.blk", "", &diagnostics,
                                         empty.File("machine.cfg")),
              "");
    EXPECT_EQ(diagnostics, "Backgrounds Directory: (unknown)\n");

    // The counterpart with an installation: the background is found despite its different letter
    // case, and null diagnostics are accepted.
    const Installation install;
    std::filesystem::create_directories(install.folder.Path() / "Backgrounds");
    install.Put("Backgrounds/Sky.BLK");
    EXPECT_EQ(FindFileInWorldDirectories("Backgrounds Directory", "sky.blk", "Albia", nullptr, install.Cfg()),
              install.Main() + "/Backgrounds/Sky.BLK");
}
