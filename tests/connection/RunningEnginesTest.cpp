/*
 * Checks how a running engine is found from two sources: the process table and the shared memory
 * block of a game name. Fake process folders and test-made blocks supply both, so a pid such as 21
 * is only a number that ties a block to a process entry. When a directory is wanted, shared memory
 * is tried first and process names are the fallback. The last test covers the port file below HOME
 * and its default of 20001.
 */
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "connection/FakeEngine.h"
#include "connection/FakeProcFolder.h"
#include "connection/RunningEngines.h"
#include "support/ScopedVariable.h"
#include "support/TempFolder.h"

using namespace CreatureConnection;

TEST(RunningEngines, engine_processes_are_named_in_any_case)
{
    FakeProcFolder proc;
    // Arguments are separated by NUL bytes, so the length is given explicitly: 43 for the path, 1
    // for the NUL, 7 for -window and 1 for the last NUL make 52.
    proc.Add(40, std::string("C:\\Games\\Docking Station\\DockingStation.exe\0-window", 52));
    proc.Add(7, std::string("/usr/lib/lc2e/engine\0--data\0/x", 31));
    // With an empty command line the process is still known by its short name.
    proc.Add(12, "", "lc2e");
    proc.Add(3, std::string("/bin/bash\0", 10));
    // The whole file name has to match, so a longer one that starts with engine.exe does not
    // count.
    proc.Add(99, "/opt/engine.exe.bak");
    const ProcessTable table = proc.Table();

    // The pids come back in ascending order, not in the order of adding.
    EXPECT_EQ(FindEngineProcesses(table), (std::vector<std::uint32_t>{7, 12, 40}));
    // The running check knows no names without extension.
    EXPECT_TRUE(IsEngineRunning({}, table));
    FakeProcFolder withoutExtension;
    withoutExtension.Add(7, "/usr/lib/lc2e/engine");
    EXPECT_FALSE(IsEngineRunning({}, withoutExtension.Table()));
    EXPECT_EQ(FindEngineProcesses(withoutExtension.Table()), (std::vector<std::uint32_t>{7}));
    EXPECT_TRUE(FindEngineProcesses(ProcessTable("/nonexistent/proc")).empty());
}

TEST(RunningEngines, process_directory_is_the_working_directory_else_the_executables)
{
    TempFolder places;
    const std::string games = places.File("Docking Station");
    std::filesystem::create_directory(games);
    FakeProcFolder proc;
    // Process 5 has both paths and its working directory wins, without the trailing slash; 6 has
    // only the executable's path, and 8 has neither.
    proc.Add(5, "engine.exe", "x", games + "/", "/usr/bin/wine-preloader");
    proc.Add(6, "engine.exe", "x", "", "/opt/DS/engine");
    proc.Add(8, "engine.exe");
    const ProcessTable table = proc.Table();
    EXPECT_EQ(GetProcessDirectory(5, table), games);
    EXPECT_EQ(GetProcessDirectory(6, table), "/opt/DS");
    EXPECT_EQ(GetProcessDirectory(8, table), "");
    EXPECT_EQ(FindRunningEngineDirectory({}, table), games);
}

TEST(RunningEngines, the_first_games_block_names_the_engine)
{
    GameObjects impostor(UniqueGameName(), 64, "nope");
    GameObjects first(UniqueGameName());
    GameObjects second(UniqueGameName());
    ASSERT_TRUE(impostor.Made() && first.Made() && second.Made());
    SharedBlock::WriteU32(first.Block(), SharedBlock::ProcessIdOffset, 21);
    SharedBlock::WriteU32(second.Block(), SharedBlock::ProcessIdOffset, 22);

    EXPECT_EQ(ReadEnginePidFromSharedMemory(impostor.Game()), 0u);
    EXPECT_EQ(ReadEnginePidFromSharedMemory(first.Game()), 21u);
    EXPECT_EQ(ReadEnginePidFromSharedMemory(UniqueGameName()), 0u);

    FakeProcFolder proc;
    proc.Add(21, "/x", "x", "/first");
    proc.Add(22, "/x", "x", "/second");
    proc.Add(30, "engine.exe", "x", "/by-name");
    const ProcessTable table = proc.Table();
    // The impostor's pid reads as 0 and is passed over. Then the order of the list decides, so
    // second wins although first has the lower pid.
    EXPECT_EQ(FindRunningEngineDirectory({impostor.Game(), second.Game(), first.Game()}, table), "/second");
    EXPECT_EQ(FindRunningEngineDirectory({impostor.Game()}, table), "/by-name");
    // That the named objects exist is enough here, even though this block yields no pid.
    EXPECT_TRUE(IsEngineRunning({impostor.Game()}, ProcessTable("/nonexistent/proc")));
    EXPECT_FALSE(IsEngineRunning({UniqueGameName()}, ProcessTable("/nonexistent/proc")));
}

TEST(RunningEngines, port_file_below_home)
{
    TempFolder home;
    std::filesystem::create_directory(home.Path() / ".creaturesengine");
    const struct
    {
        const char* content;
        int port;
    } rows[] = {
        {"20002", 20002}, {"  20002\n", 20002}, {"65535", 65535}, {"0", 20001},
        {"65536", 20001}, {"-5", 20001},        {"port", 20001},  {"", 20001},
    };
    ScopedVariable variable("HOME", home.Path().c_str());
    for (const auto& row : rows)
    {
        // The temporary stream closes at the end of this statement, so the content is written out
        // before it is read.
        std::ofstream(home.Path() / ".creaturesengine" / "port") << row.content;
        EXPECT_EQ(ReadEnginePortFile(), row.port) << '"' << row.content << '"';
    }
    std::filesystem::remove(home.Path() / ".creaturesengine" / "port");
    EXPECT_EQ(ReadEnginePortFile(), 20001);
    // A pipe in the file's place is never opened, so nothing waits for a writer.
    ASSERT_EQ(mkfifo((home.Path() / ".creaturesengine" / "port").c_str(), 0600), 0);
    EXPECT_EQ(ReadEnginePortFile(), 20001);
    // The optional tells a missing port from a real 20001, which the result of ReadEnginePortFile
    // cannot.
    EXPECT_EQ(FindEnginePortFile(), std::nullopt);
    ScopedVariable noHome("HOME", nullptr);
    EXPECT_EQ(ReadEnginePortFile(), 20001);
}
