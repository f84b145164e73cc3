/*
 * Feeds the connection diagnostics with made-up machines and checks both the list of pass or fail
 * tests and the text report. FakeSystem answers from plain fields that a test fills in beforehand.
 * RunConnectionDiagnostics turns those answers into named tests; GenerateDiagnosticReport takes
 * that list and queries the same system again for the details, so the fields must stay in place
 * between the two calls. The LocalDiagnosticsSystem tests at the end use real shared objects and a
 * made-up process folder instead of the fake.
 */
#include <cerrno>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/ConnectionDiagnostics.h"
#include "connection/FakeEngine.h"
#include "connection/FakeProcFolder.h"
#include "connection/RunningEngines.h"
#include "connection/SharedBlock.h"

using namespace CreatureConnection;

namespace
{

// Builds just the header of a shared block: the four magic bytes, the process id and the buffer
// size, with zeros elsewhere. Exactly four characters are copied without a terminator, so magic
// must point to at least four.
ByteVector Header(const char* magic, std::uint32_t processId, std::uint32_t bufferSize = 1024)
{
    ByteVector header(SharedBlock::DataOffset, 0);
    std::copy(magic, magic + 4, header.begin());
    SharedBlock::WriteU32(header.data(), SharedBlock::ProcessIdOffset, processId);
    SharedBlock::WriteU32(header.data(), SharedBlock::BufferSizeOffset, bufferSize);
    return header;
}

// A machine with nothing running unless a test puts it there.
class FakeSystem : public DiagnosticsSystem
{
public:
    std::vector<std::string> KnownGameNames() override { return GetKnownGameNames(); }
    bool IsEngineRunning() override { return engineRunning; }
    SharedBlockProbe ProbeSharedBlock(const std::string& gameName) override
    {
        // A game without an entry has no block and gives error 2, the number the report later
        // prints as "NOT FOUND (Error: 2)".
        const auto block = blocks.find(gameName);
        if (block == blocks.end())
            return {SharedBlockProbe::Outcome::NotFound, 2, {}};
        return block->second;
    }
    int OpenNamedObject(const std::string& objectName) override
    {
        // Zero means the object could be opened; another value is the error number to report.
        return objects.contains(objectName) ? 0 : 2;
    }
    // An entry in paths makes a process both running and known by its path. A stale process id is
    // simply one that has no entry.
    bool IsProcessRunning(std::uint32_t processId) override { return paths.contains(processId); }
    std::string ProcessImagePath(std::uint32_t processId) override
    {
        const auto path = paths.find(processId);
        return path == paths.end() ? std::string() : path->second;
    }
    std::optional<std::vector<ProcessEntry>> ListProcesses() override { return processes; }
    // Indexing the map adds an empty list for a game that was not set, so a test fills in only the
    // game it is about.
    std::vector<GameProcessInfo> FindRunningGameProcesses(int game) override { return gameProcesses[game]; }
    std::string DescribeProcessElevation(std::uint32_t processId) override
    {
        // Elevation hangs on the process id alone: a test that wants an elevated process gives it
        // id 1. OwnProcessId is 4242, so the program itself shows as not elevated.
        return processId == 1 ? "running as administrator" : "not running as administrator";
    }
    std::uint32_t OwnProcessId() override { return 4242; }
    ScriptProbe RunEngineScript(const std::string& script) override
    {
        // Scripts are kept in the order they were sent, so a test can check the requests as well
        // as the use made of the answer. One answer serves them all.
        scripts.push_back(script);
        return engineAnswer;
    }
    GameProbe ProbeC1C2Game(int game) override { return gameAnswers[game]; }
    std::string ReadClassesRootDefaultValue(const std::string& key, RegistryView view) override
    {
        // The view is part of the key, so the 32-bit and 64-bit registrations of one class can
        // differ.
        const auto value = classes.find({key, view});
        return value == classes.end() ? std::string() : value->second;
    }
    std::string ReadCompatibilityLayers(CompatibilityRoot root, const std::string& path) override
    {
        // The path is compared exactly, case included, so the setting is found only if the report
        // asks with the very spelling stored in layersPath. The other roots have no settings.
        return root == CompatibilityRoot::CurrentUser && path == layersPath ? "WIN98" : "";
    }
    bool PathExists(const std::string& path) override { return existing.contains(path); }
    std::vector<RunningEngineInfo> ListRunningEngines() override { return engines; }
    // The argument is ignored, so all the running engines of a test share one layout.
    std::optional<PlayerDataLayout> DescribePlayerDataLayout(const std::string&) override { return layout; }
    std::string GetConfiguredDirectory(const std::string& key, const std::string&) override
    {
        // A key that was not set gives an empty string, which the report shows as "(none)".
        return configured[key];
    }
    std::string GetGameDirectory(const std::string& key, const std::string&) override { return perUser[key]; }
    std::string LocalTimeText() override { return "2026-12-31 16:00:00"; }

    bool engineRunning = false;
    std::map<std::string, SharedBlockProbe> blocks;
    std::set<std::string> objects;
    std::map<std::uint32_t, std::string> paths;
    // Neither name is one the engine search looks for, so the search finds nothing until a test
    // replaces the list.
    std::optional<std::vector<ProcessEntry>> processes =
        std::vector<ProcessEntry>{{1, "bash"}, {7, "brannock"}};
    std::map<int, std::vector<GameProcessInfo>> gameProcesses;
    ScriptProbe engineAnswer{false, 0, "", "No shared memory interface found"};
    std::vector<std::string> scripts;
    std::map<int, GameProbe> gameAnswers{{1, {false, 0, "", "OLE automation is not available", 0}},
                                         {2, {false, 0, "", "OLE automation is not available", 0}}};
    std::map<std::pair<std::string, RegistryView>, std::string> classes;
    std::string layersPath;
    std::set<std::string> existing;
    std::vector<RunningEngineInfo> engines;
    std::optional<PlayerDataLayout> layout;
    std::map<std::string, std::string> configured;
    std::map<std::string, std::string> perUser;
};

const DiagnosticsPlatform Platform{"Linux 6.1.0 x86_64", "64 bit", "3.2.2"};

std::vector<std::string> Names(const std::vector<DiagnosticTest>& tests)
{
    std::vector<std::string> names;
    for (const DiagnosticTest& test : tests)
        names.push_back(test.name);
    return names;
}

// Looks a row up by name, so that tests don't depend on its position. An unknown name records a
// failure and returns a static placeholder: the reference stays valid and the caller's remaining
// checks can still run.
const DiagnosticTest& Row(const std::vector<DiagnosticTest>& tests, const std::string& name)
{
    for (const DiagnosticTest& test : tests)
    {
        if (test.name == name)
            return test;
    }
    static const DiagnosticTest missing{"(missing)", false, ""};
    ADD_FAILURE() << "no row " << name;
    return missing;
}

} // namespace

TEST(ConnectionDiagnostics, WithNoGameOnlyThePlatformPasses)
{
    FakeSystem system;
    const std::vector<DiagnosticTest> tests = RunConnectionDiagnostics(system, Platform);
    EXPECT_EQ(Names(tests),
              (std::vector<std::string>{
                  "Platform Detection", "C3/DS Engine Process Detection", "C3/DS Shared Memory Check",
                  "C3/DS Shared Memory Process ID", "C3/DS Shared Memory Connection Test",
                  "C3/DS Engine Process Search", "C3/DS CAOS Command Execution Test", "Creatures 1 Process",
                  "Creatures 1 OLE Connection", "Creatures 2 Process", "Creatures 2 OLE Connection"}));
    // These match the names above by position. The empty fourth entry belongs to the process ID
    // row, which has nothing to tell when no shared memory was found.
    const std::vector<std::string> details{"Linux 6.1.0 x86_64",
                                           "No engine process detected",
                                           "No shared memory interface found",
                                           "",
                                           "Connection failed: No shared memory interface found",
                                           "No engine processes found",
                                           "Failed to execute: No shared memory interface found",
                                           "Creatures.exe is not running",
                                           "OLE automation is not available",
                                           "Creatures2.exe is not running",
                                           "OLE automation is not available"};
    for (std::size_t row = 0; row < tests.size(); ++row)
    {
        EXPECT_EQ(tests[row].passed, row == 0) << tests[row].name;
        EXPECT_EQ(tests[row].details, details[row]) << tests[row].name;
    }
    // The connection test and the command test each send a script of their own, and the second is
    // sent even though the first has failed.
    EXPECT_EQ(system.scripts, (std::vector<std::string>{"outs \"test\"", "outs \"Brannock test\""}));
}

TEST(ConnectionDiagnostics, ReadsTheSharedBlocksOfTheKnownGamesInOrder)
{
    // The shared memory row names the first block found, whatever its state, while the process ID
    // row goes on looking for a live engine. In the third case Docking Station belongs to process
    // 10, which is not running, so it gives only the "Found" name; Sea-Monkeys belongs to process
    // 20, which is, and supplies the process ID. The last block has the right magic but ends after
    // 4 bytes, and gets the same answer as a bad cookie.
    const struct
    {
        const char* what;
        std::map<std::string, SharedBlockProbe> blocks;
        std::map<std::uint32_t, std::string> running;
        const char* found;
        bool processPasses;
        const char* processDetails;
    } cases[] = {
        {"a leftover block with a bad cookie",
         {{"Docking Station", {SharedBlockProbe::Outcome::Mapped, 0, Header("xxxx", 10)}}},
         {},
         "Found: Docking Station",
         false,
         "Invalid magic cookie"},
        {"a block that will not map",
         {{"Creatures 3", {SharedBlockProbe::Outcome::NotMapped, 13, {}}}},
         {},
         "Found: Creatures 3",
         false,
         "Failed to map memory view"},
        {"a stale engine before a live one",
         {{"Docking Station", {SharedBlockProbe::Outcome::Mapped, 0, Header("c2e@", 10)}},
          {"Sea-Monkeys", {SharedBlockProbe::Outcome::Mapped, 0, Header("c2e@", 20)}}},
         {{20, "/games/engine"}},
         "Found: Docking Station",
         true,
         "PID 20 (Sea-Monkeys)"},
        {"only a stale engine",
         {{"Creatures Village", {SharedBlockProbe::Outcome::Mapped, 0, Header("c2e@", 10)}}},
         {},
         "Found: Creatures Village",
         false,
         "PID 10 no longer running"},
        {"a block too short for its process",
         {{"Docking Station", {SharedBlockProbe::Outcome::Mapped, 0, {'c', '2', 'e', '@'}}}},
         {},
         "Found: Docking Station",
         false,
         "Invalid magic cookie"},
    };
    for (const auto& test : cases)
    {
        FakeSystem system;
        system.blocks = test.blocks;
        system.paths = test.running;
        const std::vector<DiagnosticTest> tests = RunConnectionDiagnostics(system, Platform);
        // A run without shared memory has eleven rows; leaving out the engine process search makes
        // ten.
        EXPECT_EQ(tests.size(), 10u) << test.what << ": no process search once shared memory is found";
        EXPECT_TRUE(Row(tests, "C3/DS Shared Memory Check").passed) << test.what;
        EXPECT_EQ(Row(tests, "C3/DS Shared Memory Check").details, test.found) << test.what;
        EXPECT_EQ(Row(tests, "C3/DS Shared Memory Process ID").passed, test.processPasses) << test.what;
        EXPECT_EQ(Row(tests, "C3/DS Shared Memory Process ID").details, test.processDetails) << test.what;
    }
}

TEST(ConnectionDiagnostics, ScriptChecksTellTheEnginesAnswer)
{
    // A script check passes only if the engine replied and its error code is 0. For a CAOS error
    // the connection row ends after "Connection failed: ", because the text it adds is the
    // transport error, which is empty when a reply did arrive. The command row is the one that
    // gives the code and the engine's message.
    const struct
    {
        const char* what;
        ScriptProbe answer;
        bool passes;
        const char* connection;
        const char* command;
    } cases[] = {
        {"answered",
         {true, 0, "test", ""},
         true,
         "Successfully connected to shared memory and executed test command",
         "Successfully executed test command"},
        {"a CAOS error",
         {true, 6, "Unknown command", ""},
         false,
         "Connection failed: ",
         "CAOS error (code 6): Unknown command"},
        {"no reply",
         {false, 0, "", "Timed out waiting for the engine"},
         false,
         "Connection failed: Timed out waiting for the engine",
         "Failed to execute: Timed out waiting for the engine"},
    };
    for (const auto& test : cases)
    {
        FakeSystem system;
        system.engineAnswer = test.answer;
        const std::vector<DiagnosticTest> tests = RunConnectionDiagnostics(system, Platform);
        EXPECT_EQ(Row(tests, "C3/DS Shared Memory Connection Test").passed, test.passes) << test.what;
        EXPECT_EQ(Row(tests, "C3/DS Shared Memory Connection Test").details, test.connection) << test.what;
        EXPECT_EQ(Row(tests, "C3/DS CAOS Command Execution Test").passed, test.passes) << test.what;
        EXPECT_EQ(Row(tests, "C3/DS CAOS Command Execution Test").details, test.command) << test.what;
    }
}

TEST(ConnectionDiagnostics, ListsTheProcessesItFinds)
{
    FakeSystem system;
    // Names are compared whole and without regard to case: "Engine.EXE" counts and is listed in
    // lower case, while process 41 is left out because "lc2e" lacks the extension. That leaves two
    // matches out of four.
    system.processes =
        std::vector<ProcessEntry>{{5, "bash"}, {31, "Engine.EXE"}, {40, "lc2e.exe"}, {41, "lc2e"}};
    // The second process has an empty path, which must show up as "path unreadable" instead of
    // dropping the process from the row.
    system.gameProcesses[2] = {{1, "Creatures2.exe", "C:\\Creatures 2\\Creatures2.exe"},
                               {77, "Creatures2.exe", ""}};
    // Both games answer without an error, but only the reply "1" passes, since the command asks
    // for the value 1 to be put back. The last number is the time taken, in milliseconds.
    system.gameAnswers[1] = {true, 0, "1", "", 42};
    system.gameAnswers[2] = {true, 0, "0", "", 3};
    const std::vector<DiagnosticTest> tests = RunConnectionDiagnostics(system, Platform);
    EXPECT_TRUE(Row(tests, "C3/DS Engine Process Search").passed);
    EXPECT_EQ(Row(tests, "C3/DS Engine Process Search").details,
              "Matching processes found (2): engine.exe (PID 31), lc2e.exe (PID 40)");
    EXPECT_TRUE(Row(tests, "Creatures 2 Process").passed);
    EXPECT_EQ(Row(tests, "Creatures 2 Process").details,
              "Creatures2.exe (PID 1, running as administrator), C:\\Creatures 2\\Creatures2.exe; "
              "Creatures2.exe (PID 77, not running as administrator), path unreadable");
    EXPECT_TRUE(Row(tests, "Creatures 1 OLE Connection").passed);
    EXPECT_EQ(Row(tests, "Creatures 1 OLE Connection").details,
              "\"dde: putv 1\" replied \"1\" with error code 0 in 42 ms");
    EXPECT_FALSE(Row(tests, "Creatures 2 OLE Connection").passed) << "a reply other than 1";
}

TEST(DiagnosticReport, CheckLinesFillTheNameTo40Columns)
{
    // The name is padded to 40 columns before " : ", so the 18 characters of "Platform Detection"
    // get 22 blanks. A name of 41 characters is not cut and moves the colon one column to the
    // right. The " - " appears only when there are details to follow it.
    const struct
    {
        DiagnosticTest test;
        const char* line;
    } cases[] = {
        {{"Platform Detection", true, "Linux"}, "Platform Detection                       : PASS - Linux\n"},
        {{std::string(40, 'x'), false, ""}, "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx : FAIL\n"},
        {{std::string(41, 'y'), false, "d"}, "yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy : FAIL - d\n"},
        {{"C3/DS Shared Memory Process ID", false, ""}, "C3/DS Shared Memory Process ID           : FAIL\n"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(FormatDiagnosticLine(test.test), test.line);
}

TEST(DiagnosticReport, WithNothingRunningSaysSo)
{
    FakeSystem system;
    const std::vector<DiagnosticTest> tests = RunConnectionDiagnostics(system, Platform);
    const std::string report = GenerateDiagnosticReport(tests, system, Platform);
    // The platform values and the clock text are fixed, so the head of the report can be compared
    // letter by letter as one string.
    EXPECT_TRUE(
        report.starts_with("Engine Connection Diagnostic Report\n====================================\n\n"
                           "Generated: 2026-12-31 16:00:00\n\nPlatform Information:\n"
                           "  OS: Linux 6.1.0 x86_64\n  Architecture: 64 bit\n  wxWidgets: 3.2.2\n\n"
                           "Connection Methods:\n  C3/DS: Shared Memory\n  Creatures 1 and 2: OLE\n\n"
                           "Diagnostic Tests:\n-----------------\n"
                           "Platform Detection                       : PASS - Linux 6.1.0 x86_64\n"))
        << report;
    // Each piece is looked for on its own, so the order of the sections is not checked here, only
    // the exact text and line breaks inside each one.
    for (const char* piece :
         {"\nSummary:\n--------\nPassed: 1/11\n\nAdditional Information:\n----------------------\n",
          "\nGame: Docking Station\n  Mutex (Docking Station_mutex): NOT FOUND (Error: 2)\n"
          "  Request Event (Docking Station_request): NOT FOUND (Error: 2)\n"
          "  Result Event (Docking Station_result): NOT FOUND (Error: 2)\n"
          "  Shared Memory (Docking Station_mem): NOT FOUND (Error: 2)\n",
          "\nRunning C3/DS Engine Processes:\n  No C3/DS engine processes found\n",
          "\nCreatures 1 and 2 (OLE):\n\nCreatures 1\n  SFC.OLE CLSID: NOT REGISTERED\n"
          "  Process: Creatures.exe NOT RUNNING\n\nCreatures 2\n  SFC2.OLE CLSID: NOT REGISTERED\n"
          "  Process: Creatures2.exe NOT RUNNING\n",
          "\nUser Permissions:\n  Brannock: not running as administrator\n",
          "\nc2e Game Folders:\n  No c2e engine running\n"})
        EXPECT_NE(report.find(piece), std::string::npos) << piece << "\nin\n" << report;
    // The game folders must stay the last section, with nothing after them.
    EXPECT_TRUE(report.ends_with("  No c2e engine running\n"));
    // Without a class ID there is no key to look the server up under, so the server lines are left
    // out altogether, not shown as empty.
    EXPECT_EQ(report.find("LocalServer32"), std::string::npos);
}

TEST(DiagnosticReport, DescribesTheObjectsAndProcessesThatAreThere)
{
    FakeSystem system;
    // The "_mem" object is not listed because the report takes the shared memory line from
    // ProbeSharedBlock, not from OpenNamedObject.
    system.objects = {"Docking Station_mutex", "Docking Station_request", "Docking Station_result"};
    // The three blocks cover a live engine (31 is in paths), a stale one (99 is not) and a bad
    // magic. The first also replaces the default buffer size of 1024.
    system.blocks["Docking Station"] = {SharedBlockProbe::Outcome::Mapped, 0, Header("c2e@", 31, 1048576)};
    system.blocks["Creatures 3"] = {SharedBlockProbe::Outcome::Mapped, 0, Header("c2e@", 99)};
    system.blocks["Sea-Monkeys"] = {SharedBlockProbe::Outcome::Mapped, 0, Header("bad!", 99)};
    system.paths = {{31, "/games/ds/engine.exe"}};
    system.processes = std::vector<ProcessEntry>{{31, "Engine.exe"}};
    // The expected "Passed: 3/10" is made up of the platform, the shared memory check and the
    // process ID. engineRunning stays false and the scripts get no answer, so the other rows fail.
    const std::string report =
        GenerateDiagnosticReport(RunConnectionDiagnostics(system, Platform), system, Platform);
    for (const char* piece :
         {"  Mutex (Docking Station_mutex): EXISTS\n  Request Event (Docking Station_request): EXISTS\n"
          "  Result Event (Docking Station_result): EXISTS\n"
          "  Shared Memory (Docking Station_mem): EXISTS\n    Magic Cookie: VALID (c2e@)\n"
          "    Server Process ID: 31\n    Buffer Size: 1048576 bytes\n"
          "    Process Status: RUNNING\n    Process Path: /games/ds/engine.exe\n",
          "  Shared Memory (Creatures 3_mem): EXISTS\n    Magic Cookie: VALID (c2e@)\n"
          "    Server Process ID: 99\n    Buffer Size: 1024 bytes\n"
          "    Process Status: NOT RUNNING (PID may be stale)\n",
          "  Shared Memory (Sea-Monkeys_mem): EXISTS\n    Magic Cookie: INVALID (expected 'c2e@')\n",
          "  Found: Engine.exe (PID: 31)\n    Path: /games/ds/engine.exe\n", "Passed: 3/10\n"})
        EXPECT_NE(report.find(piece), std::string::npos) << piece << "\nin\n" << report;
}

TEST(DiagnosticReport, ListsEachServerPathOnceWhateverItsCase)
{
    FakeSystem system;
    const std::string classId = "{1E0C5E61-0000-0000-0000-000000000001}";
    system.classes[{"SFC2.OLE\\CLSID", RegistryView::Default}] = classId;
    // The report prints this command as stored, with its two leading blanks and the trailing one.
    // Only the path taken from it loses the blanks, the quotes and the switch.
    system.classes[{"CLSID\\" + classId + "\\LocalServer32", RegistryView::Bits32}] =
        "  \"C:\\Creatures 2\\Creatures2.exe\" /Automation ";
    system.classes[{"CLSID\\" + classId + "\\LocalServer32", RegistryView::Bits64}] =
        "c:\\creatures 2\\CREATURES2.EXE";
    // The 64-bit command is unquoted and has a blank in its path. It is taken whole only because
    // that file exists; otherwise it would be cut at the blank to "c:\creatures".
    system.existing = {"c:\\creatures 2\\CREATURES2.EXE"};
    // This is the third spelling of one path. The two registered ones and this one differ only in
    // case, so the compatibility settings must be listed once, under the spelling met first.
    system.gameProcesses[2] = {{12, "Creatures2.exe", "C:\\CREATURES 2\\creatures2.exe"}};
    system.layersPath = "C:\\Creatures 2\\Creatures2.exe";
    const std::string report = GenerateDiagnosticReport({}, system, Platform);
    // The expected text runs on to the next section's heading, so a second compatibility block for
    // another spelling would break the match.
    const std::string expected =
        "\nCreatures 2\n  SFC2.OLE CLSID: " + classId +
        "\n  LocalServer32 (32-bit view):   \"C:\\Creatures 2\\Creatures2.exe\" /Automation \n"
        "  LocalServer32 (64-bit view): c:\\creatures 2\\CREATURES2.EXE\n"
        "  Process: Creatures2.exe (PID 12)\n    Path: C:\\CREATURES 2\\creatures2.exe\n"
        "    Elevation: not running as administrator\n"
        "  Compatibility settings for C:\\Creatures 2\\Creatures2.exe:\n"
        "    HKCU (this user): WIN98\n    HKLM 64-bit view (all users): none\n"
        "    HKLM 32-bit view (all users): none\n\nUser Permissions:";
    EXPECT_NE(report.find(expected), std::string::npos) << report;
    // An empty list of tests is valid input and gives a count of zero out of zero.
    EXPECT_NE(report.find("Passed: 0/0\n"), std::string::npos);
}

TEST(DiagnosticReport, TakesTheServerPathFromItsCommand)
{
    FakeSystem system;
    system.existing = {"C:\\Program Files\\SFC.exe"};
    // A quoted path ends at the closing quote, or at the end of the command if there is none. An
    // unquoted command is trimmed and taken whole if such a file exists, else it ends at the first
    // blank. Other.exe is not in existing, so "C:\Program Files\Other.exe /Automation" gives
    // "C:\Program".
    const struct
    {
        const char* command;
        const char* path;
    } cases[] = {
        {"\"C:\\Creatures\\Creatures.exe\" /Automation", "C:\\Creatures\\Creatures.exe"},
        {"\"C:\\Creatures\\Creatures.exe", "C:\\Creatures\\Creatures.exe"},
        {" C:\\Program Files\\SFC.exe ", "C:\\Program Files\\SFC.exe"},
        {"C:\\Program Files\\Other.exe /Automation", "C:\\Program"},
        {"Creatures.exe", "Creatures.exe"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(ServerPathFromCommand(test.command, system), test.path) << test.command;
}

TEST(DiagnosticReport, GivesTheFoldersOfEachRunningGame)
{
    FakeSystem system;
    system.engines = {{"Docking Station", "/games/ds", "/games/ds/machine.cfg", "/games/ds", 31, true, ""},
                      {"Creatures 3", "/games/c3", "/games/c3/machine.cfg", "/games/c3", 32, true, ""}};
    system.layout =
        PlayerDataLayout{true, "/home/u/Documents/Creatures/Docking Station/", "user.cfg says so"};
    // The folders cover the four combinations. The worlds folder differs between the two maps, so
    // both paths are shown; the genetics folder is the same in both, so no per-user copy is
    // mentioned. The resource folder is set only per user and shows "(none)" with the copy, and
    // the exported creatures folder is set in neither.
    system.configured = {{"Worlds Directory", "/games/ds/My Worlds/"},
                         {"Genetics Directory", "/games/ds/Genetics/"}};
    system.perUser = {{"Worlds Directory", "/home/u/Documents/Creatures/Docking Station/My Worlds/"},
                      {"Genetics Directory", "/games/ds/Genetics/"},
                      {"Resource Files Directory", "/home/u/res/"}};
    const std::string report = GenerateDiagnosticReport({}, system, Platform);
    const std::string block = "  Docking Station (/games/ds/machine.cfg)\n"
                              "    Player data: Documents (split install), because user.cfg says so\n"
                              "    Worlds Directory: /games/ds/My Worlds/  (per-user copy: "
                              "/home/u/Documents/Creatures/Docking Station/My Worlds/)\n"
                              "    Exported Creatures Directory: (none)\n"
                              "    Genetics Directory: /games/ds/Genetics/\n"
                              "    Resource Files Directory: (none)  (per-user copy: /home/u/res/)\n"
                              "  Creatures 3 (/games/c3/machine.cfg)\n";
    EXPECT_NE(report.find(block), std::string::npos) << report;
    // With no layout, the entry has to end after the "unknown" line. The configured folders are
    // still set, so ends_with would fail if they were listed anyway.
    system.layout.reset();
    EXPECT_TRUE(GenerateDiagnosticReport({}, system, Platform)
                    .ends_with("  Creatures 3 (/games/c3/machine.cfg)\n"
                               "    Player data: unknown (machine.cfg or user.cfg can't be read)\n"));
}

// The machine's own objects, under a game name of the test's own.
class OwnGameSystem : public LocalDiagnosticsSystem
{
public:
    explicit OwnGameSystem(std::string game) : game(std::move(game)) {}
    // Replacing only the list of names keeps the other probes real, yet away from the blocks of a
    // game that may be running on this machine.
    std::vector<std::string> KnownGameNames() override { return {game}; }

private:
    std::string game;
};

TEST(LocalDiagnosticsSystem, SeesALeftoverBlockAndItsObjects)
{
    const std::string game = UniqueGameName();
    OwnGameSystem system(game);
    EXPECT_EQ(system.ProbeSharedBlock(game).outcome, SharedBlockProbe::Outcome::NotFound);
    // The real system reports errno values. ENOENT is 2 on Linux, the same number FakeSystem gives
    // for something missing.
    EXPECT_EQ(system.ProbeSharedBlock(game).error, ENOENT);
    EXPECT_EQ(system.OpenNamedObject(game + "_mutex"), ENOENT);
    {
        // The wrong magic makes this a block that is found but not accepted as an engine's. The
        // braces end the object's life before the next block creates one under the same name.
        GameObjects leftover(game, 256, "junk");
        const SharedBlockProbe block = system.ProbeSharedBlock(game);
        ASSERT_EQ(block.outcome, SharedBlockProbe::Outcome::Mapped);
        // The probe hands back the header alone, without the 256 bytes of buffer that follow it.
        EXPECT_EQ(block.header.size(), SharedBlock::DataOffset);
        EXPECT_EQ(system.OpenNamedObject(game + "_mutex"), 0);
        EXPECT_EQ(system.OpenNamedObject(game + "_result"), 0);
        const std::vector<DiagnosticTest> tests = RunConnectionDiagnostics(system, Platform);
        EXPECT_EQ(Row(tests, "C3/DS Shared Memory Check").details, "Found: " + game);
        EXPECT_EQ(Row(tests, "C3/DS Shared Memory Process ID").details, "Invalid magic cookie");
    }
    {
        GameObjects live(game);
        const std::vector<DiagnosticTest> tests = RunConnectionDiagnostics(system, Platform);
        // The block carries the id of the test program itself, a process sure to be running, so it
        // counts as a live engine.
        EXPECT_EQ(Row(tests, "C3/DS Shared Memory Process ID").details,
                  "PID " + std::to_string(getpid()) + " (" + game + ")");
        const std::string report = GenerateDiagnosticReport(tests, system, Platform);
        // The match stops at the first slash of the path, because where the test program lies
        // differs from one machine to the next.
        EXPECT_NE(report.find("  Shared Memory (" + game +
                              "_mem): EXISTS\n    Magic Cookie: VALID (c2e@)\n"
                              "    Server Process ID: " +
                              std::to_string(getpid()) +
                              "\n    Buffer Size: 256 bytes\n"
                              "    Process Status: RUNNING\n    Process Path: /"),
                  std::string::npos)
            << report;
    }
}

TEST(LocalDiagnosticsSystem, ReadsElevationFromTheProcessStatus)
{
    FakeProcFolder proc;
    // Add must come before the status files are written, since an ofstream does not create missing
    // folders.
    proc.Add(10, "a");
    proc.Add(11, "b");
    const std::filesystem::path& folder = proc.Root();
    // The Uid line lists the real, effective, saved and file system ids, and the effective one
    // decides. Process 10 has 1000 then 0 and counts as administrator; process 11 has 0 then 1000
    // and does not. Each stream is a temporary that closes at the end of its statement, so the
    // text is on disk before it is read.
    std::ofstream(folder / "10" / "status") << "Name:\ta\nUid:\t1000\t0\t1000\t1000\n";
    std::ofstream(folder / "11" / "status") << "Name:\tb\nUid:\t0\t1000\t0\t0\n";
    EXPECT_EQ(DescribeProcessElevation(10, folder.string()), "running as administrator");
    EXPECT_EQ(DescribeProcessElevation(11, folder.string()), "not running as administrator");
    // Process 12 was never added, so its status can't be opened. The answer carries the error
    // number instead of claiming either state.
    EXPECT_EQ(DescribeProcessElevation(12, folder.string()), "elevation unreadable (error 2)");
}
