/*
 * Checks how the folders of the first two games are found: from the user's registry, beside a
 * running game and in a Steam library under the home folder. The fixture swaps in an in-memory
 * registry, fake process folders stand for the running processes, and a temporary HOME stands for
 * the user's files. The searches return lists of labelled candidates whose paths may be empty, so
 * the tests check positions and labels as well as paths.
 */
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/C1C2InstallationFolders.h"
#include "connection/FakeProcFolder.h"
#include "support/ScopedVariable.h"
#include "support/TempFolder.h"
#include "utils/SystemRegistry.h"
#include "utils/UserRegistry.h"

using namespace CreatureConnection;

namespace
{

// The current user's registry filled by the test for its own run.
struct RegistryTest : testing::Test
{
    // The body runs once the member registry is built, and the destructor's body runs before it is
    // destroyed, so the global pointer never refers to a dead registry. Resetting it to null keeps
    // one test's values out of the next.
    RegistryTest() { SetUserRegistryForTesting(&registry); }
    ~RegistryTest() override { SetUserRegistryForTesting(nullptr); }
    InMemoryUserRegistry registry;
};

} // namespace

TEST_F(RegistryTest, the_current_world_comes_before_the_product_key)
{
    // The name stored here selects the world's own key, "World Switcher\\Norn Town\\1.0", which is
    // asked before the product key of the game.
    registry.SetText("Software\\Gameware Development\\Creatures 2\\Current World", "Name", "Norn Town");
    registry.SetText("Software\\Gameware Development\\World Switcher\\Norn Town\\1.0", "Genetics Directory",
                     "C:\\Worlds\\Norn Town\\Genetics");
    registry.SetText("Software\\Gameware Development\\Creatures 2\\1.0", "Genetics Directory",
                     "C:\\Games\\C2\\Genetics\\");
    registry.SetText("Software\\Gameware Development\\Creatures 2\\1.0", "Images Directory",
                     "C:/Games/C2/Images/");
    // The stored world path has no final backslash, so one is added. The product key's
    // "C:\\Games\\C2\\Genetics\\" is present too but loses to the world.
    EXPECT_EQ(GetC1C2RegistryDirectory(2, "Genetics Directory"), "C:\\Worlds\\Norn Town\\Genetics\\");
    // Game number 3 reads the same keys as 2 in this function, whereas the candidate lists are
    // empty for 3.
    EXPECT_EQ(GetC1C2RegistryDirectory(3, "Genetics Directory"), "C:\\Worlds\\Norn Town\\Genetics\\");
    // The world has no images value, so the product key answers. Only a backslash counts as a
    // final separator, which is why the path ending in a slash gets one more character.
    EXPECT_EQ(GetC1C2RegistryDirectory(2, "Images Directory"), "C:/Games/C2/Images/\\");
    EXPECT_EQ(GetC1C2RegistryDirectory(2, "Eggs Directory"), "");
    // Game 1 has keys of its own, so nothing stored for game 2 so far can answer for it.
    EXPECT_EQ(GetC1C2RegistryDirectory(1, "Genetics Directory"), "");

    registry.SetText("Software\\Cyberlife Technology\\Creatures\\1.0", "Genetics Directory",
                     "D:\\C1\\Genetics\\");
    // Both product keys of game 1 now hold the value. The empty one must not end the search, or
    // the path on drive D would not be found.
    registry.SetText("Software\\Gameware Development\\Creatures 1\\1.0", "Genetics Directory", "");
    EXPECT_EQ(GetC1C2RegistryDirectory(1, "Genetics Directory"), "D:\\C1\\Genetics\\")
        << "an empty value counts as absent";
}

TEST_F(RegistryTest, candidate_lists_keep_every_origin)
{
    // The registry is empty here, yet each place searched keeps its entry and label. Game 1 has
    // five genetics entries and game 2 has four.
    const std::vector<DirectoryCandidate> genetics = FindC1C2GeneticsDirectories(1);
    ASSERT_EQ(genetics.size(), 5u);
    EXPECT_EQ(genetics[0].label, "User \"Genetics Directory\" (HKCU)");
    EXPECT_EQ(genetics[1].label, "Install \"Genetics Directory\" (HKLM, Gameware Development\\Creatures 1)");
    EXPECT_EQ(FindC1C2GeneticsDirectories(2).size(), 4u);
    EXPECT_TRUE(FindC1C2GeneticsDirectories(3).empty());
    const std::vector<DirectoryCandidate> images = FindC1C2ImageDirectories(2);
    ASSERT_EQ(images.size(), 4u);
    EXPECT_EQ(images[0].label, "Images beside Creatures2.exe");
    EXPECT_EQ(FindC1C2PaletteDirectories().size(), 5u);
}

TEST(C1C2InstallationFolders, running_games_by_executable_name)
{
    FakeProcFolder proc;
    // Matched through the image path, because the short name in the command line does not say
    // which game it is. The reported name stays the short one.
    proc.Add(3, "CREATU~1.EXE", "x", "", "/games/c2/Creatures2.exe");
    proc.Add(4, "CREATU~2.EXE", "x", "", "/games/c1/Creatures.exe");
    // With no image given, the name in the command line is enough for a match regardless of case,
    // but the full path stays empty.
    proc.Add(5, "creatures2.exe");
    // The image is Wine's loader, so the match and the reported name come from the last part of
    // the Windows command line.
    proc.Add(6, "C:\\Games\\Creatures 2\\Creatures2.exe", "x", "", "/usr/bin/wine-preloader");
    const std::vector<GameProcessInfo> found = FindRunningGameProcesses(2, proc.Table());
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].exeName, "CREATU~1.EXE");
    EXPECT_EQ(found[0].fullPath, "/games/c2/Creatures2.exe");
    EXPECT_EQ(found[1].fullPath, "");
    EXPECT_EQ(found[2].exeName, "Creatures2.exe");
    EXPECT_EQ(FindRunningGameProcesses(1, proc.Table()).size(), 1u);
}

// The lists offer the folder of the first running Creatures 2 whose image is known, with its
// Genetics and Images folders; nothing when no such game runs.
TEST_F(RegistryTest, the_folders_beside_a_running_creatures_2)
{
    struct Process
    {
        std::uint32_t id;
        const char* commandLine;
        // Empty when the process's image cannot be read.
        const char* image;
    };
    // In the row with three processes, 3 matches by name but has no readable image, so the search
    // goes on to 5 and returns "/games/second/"; process 9 also qualifies but comes later. Under
    // Wine the image is not the game's own file, so the folder stays empty.
    const struct
    {
        const char* what;
        std::vector<Process> processes;
        std::string folder;
    } cases[] = {
        {"no game runs", {{7, "/usr/bin/bash", "/usr/bin/bash"}}, ""},
        {"the game's folder ends in a separator",
         {{7, "Creatures2.exe", "/games/c2/Creatures2.exe"}},
         "/games/c2/"},
        {"the first game whose image is known",
         {{3, "Creatures2.exe", ""},
          {5, "CREATU~1.EXE", "/games/second/Creatures2.exe"},
          {9, "creatures2.exe", "/games/third/CREATURES2.EXE"}},
         "/games/second/"},
        {"a game run by Wine offers no folder of Wine's",
         {{4, "C:\\Games\\Creatures 2\\Creatures2.exe", "/usr/bin/wine-preloader"}},
         ""},
        {"Creatures 1 is not Creatures 2", {{4, "Creatures.exe", "/games/c1/Creatures.exe"}}, ""},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.what);
        FakeProcFolder proc;
        for (const Process& process : test.processes)
            proc.Add(process.id, process.commandLine, "x", "", process.image);
        EXPECT_EQ(FindRunningCreatures2Directory(proc.Table()), test.folder);
        // Builds the expected path: "/games/c2/" and "Genetics/" give "/games/c2/Genetics/".
        // Without a folder the whole path must be empty, not the bare subfolder name.
        const auto beside = [&](const std::string& subfolder)
        { return test.folder.empty() ? std::string() : test.folder + subfolder; };

        const std::vector<DirectoryCandidate> genetics = FindC1C2GeneticsDirectories(2, proc.Table());
        // At least four, not exactly four: HOME is left alone here, and a Steam folder found under
        // it adds an entry at the end. The entry beside the game comes second in this list and
        // first among the images.
        ASSERT_GE(genetics.size(), 4u);
        EXPECT_EQ(genetics[1].label, "Genetics beside Creatures2.exe");
        EXPECT_EQ(genetics[1].path, beside("Genetics/"));
        const std::vector<DirectoryCandidate> images = FindC1C2ImageDirectories(2, proc.Table());
        ASSERT_GE(images.size(), 4u);
        EXPECT_EQ(images[0].label, "Images beside Creatures2.exe");
        EXPECT_EQ(images[0].path, beside("Images/"));
    }
}

TEST_F(RegistryTest, the_steam_release_of_both_games_is_found_under_the_home_folder)
{
    // Declared before the variables, so HOME is restored before the temporary folder is destroyed.
    const TempFolder home;
    const ScopedVariable homeVariable("HOME", home.Path().c_str());
    const ScopedVariable prefix("WINEPREFIX", nullptr);
    const std::filesystem::path games = home.Path() / ".local/share/Steam/steamapps/common";
    const std::filesystem::path albianYears = games / "Creatures The Albian Years";
    // Creates just one subfolder for each game. Game 2 then gains a genetics entry and game 1 an
    // images entry, while the genetics list of game 1 keeps its usual five.
    std::filesystem::create_directories(albianYears / "Creatures 2" / "Genetics");
    std::filesystem::create_directories(albianYears / "Creatures 1" / "Images");

    const std::vector<DirectoryCandidate> genetics = FindC1C2GeneticsDirectories(2);
    ASSERT_EQ(genetics.size(), 5u) << "the registry's four, then the Steam folder that exists";
    EXPECT_EQ(genetics.back().label, "Steam \"Creatures The Albian Years\" (" + games.string() + ")");
    EXPECT_EQ(genetics.back().path, (albianYears / "Creatures 2" / "Genetics").string() + "/");
    EXPECT_EQ(FindC1C2GeneticsDirectories(1).size(), 5u) << "no Creatures 1 Genetics folder";
    const std::vector<DirectoryCandidate> images = FindC1C2ImageDirectories(1);
    EXPECT_EQ(images.back().path, (albianYears / "Creatures 1" / "Images").string() + "/");
}
