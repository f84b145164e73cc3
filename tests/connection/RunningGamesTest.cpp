/*
 * Checks how running copies of the engine are listed when two of them use the same game name. Each
 * copy's folder leads to its machine.cfg, which gives the game name, and the pid in that name's
 * shared memory decides which copy owns the interface. The other copy is still listed, with a note
 * that says why it cannot be reached.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "connection/FakeEngine.h"
#include "connection/FakeProcFolder.h"
#include "connection/RunningGames.h"

using namespace CreatureConnection;

TEST(RunningGames, copies_that_share_a_game_name_are_told_apart)
{
    const std::string game = UniqueGameName();
    GameObjects owned(game);
    ASSERT_TRUE(owned.Made());
    SharedBlock::WriteU32(owned.Block(), SharedBlock::ProcessIdOffset, 21);

    TempFolder installs;
    for (const char* name : {"b-first", "a-second", "no-config"})
        std::filesystem::create_directory(installs.Path() / name);
    for (const char* name : {"b-first", "a-second"})
        std::ofstream(installs.Path() / name / "machine.cfg")
            << "\"Game Name\" \"" << game << "\"\n\"Main Directory\" \"" << installs.File(name) << "\"\n";

    FakeProcFolder proc;
    // The owner is no engine by name; only the shared memory of its game name finds it.
    proc.Add(21, "/usr/bin/wine-preloader", "x", installs.File("b-first"));
    proc.Add(22, "engine.exe", "x", installs.File("a-second"));
    // A copy whose folder has no machine.cfg is left out, which is why three processes give two
    // entries.
    proc.Add(23, "engine.exe", "x", installs.File("no-config"));

    const std::vector<RunningEngineInfo> engines = ListRunningEngines({game}, proc.Table());
    ASSERT_EQ(engines.size(), 2u);
    // The order is not by pid: 22 comes before 21.
    EXPECT_EQ(engines[0].processId, 22u);
    EXPECT_FALSE(engines[0].hasCaosInterface);
    EXPECT_EQ(engines[0].note,
              "Another running copy already owns the game name '" + game +
                  "'. Give this copy a different \"Game Name\" in machine.cfg to connect to it.");
    EXPECT_EQ(engines[1].processId, 21u);
    EXPECT_TRUE(engines[1].hasCaosInterface);
    EXPECT_EQ(engines[1].note, "");
    EXPECT_EQ(engines[1].gameName, game);
    EXPECT_EQ(engines[1].machineCfgPath, installs.File("b-first") + "/machine.cfg");
    EXPECT_EQ(engines[1].mainDirectory, installs.File("b-first") + "/");

    const std::string unshared = UniqueGameName();
    // Opening the file again empties it, so the Main Directory line is gone and mainDirectory
    // comes back empty below.
    std::ofstream(installs.Path() / "a-second" / "machine.cfg") << "\"Game Name\" \"" << unshared << "\"\n";
    FakeProcFolder alone;
    alone.Add(30, "engine.exe", "x", installs.File("a-second"));
    const std::vector<RunningEngineInfo> unowned = ListRunningEngines({}, alone.Table());
    ASSERT_EQ(unowned.size(), 1u);
    EXPECT_EQ(unowned[0].note,
              "This copy has no CAOS interface (no shared memory for game name '" + unshared + "').");
    EXPECT_EQ(unowned[0].mainDirectory, "");
    EXPECT_TRUE(ListRunningEngines({}, ProcessTable("/nonexistent/proc")).empty());
}
