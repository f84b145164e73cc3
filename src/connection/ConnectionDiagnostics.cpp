/*
 * Checks whether the games can be reached and writes the findings as text. Each check asks the
 * DiagnosticsSystem interface for facts and turns them into a name, a pass flag and details, so
 * nothing here touches the operating system directly. The runner collects the checks in a fixed
 * order. The report generator takes that finished list, prints and counts it, then queries the
 * system again for sections on shared objects, processes, registration and folders. Those sections
 * append to one string, so the order of the calls is the order of the text.
 */
#include "connection/ConnectionDiagnostics.h"

#include <array>
#include <string_view>

#include "connection/SharedBlock.h"
#include "utils/AsciiText.h"

namespace CreatureConnection
{

namespace
{

constexpr std::array<std::string_view, 5> EngineExecutableNames{"c2e.exe", "lc2e.exe", "engine.exe",
                                                                "creatures3.exe", "dockingstation.exe"};
constexpr const char* SharedMemoryCheckName = "C3/DS Shared Memory Check";
constexpr std::size_t ReportNameColumns = 40;

// Compares the whole name, ignoring ASCII case: "Engine.EXE" matches, but a name with a folder in
// front does not.
bool IsEngineExecutable(const std::string& executableName)
{
    const std::string lower = ToLowerAscii(executableName);
    for (std::string_view name : EngineExecutableNames)
    {
        if (lower == name)
            return true;
    }
    return false;
}

// A value other than 1 counts as Creatures 2, here and in GameExecutable, so callers must pass
// only 1 or 2.
const char* GameName(int game)
{
    return game == 1 ? "Creatures 1" : "Creatures 2";
}

const char* GameExecutable(int game)
{
    return game == 1 ? "Creatures.exe" : "Creatures2.exe";
}

std::string Number(std::uint64_t value)
{
    return std::to_string(value);
}

DiagnosticTest SharedMemoryCheck(DiagnosticsSystem& system)
{
    for (const std::string& game : system.KnownGameNames())
    {
        // A block that exists but cannot be mapped still passes here. This check is about
        // existence only; SharedMemoryProcessCheck looks at the content.
        if (system.ProbeSharedBlock(game).outcome != SharedBlockProbe::Outcome::NotFound)
            return {SharedMemoryCheckName, true, "Found: " + game};
    }
    return {SharedMemoryCheckName, false, "No shared memory interface found"};
}

// Passes at the first known game whose block names a running process. A bad block does not end the
// search, because a later game may still have a good one. On failure the details describe the last
// block that was found, and they stay empty when there was none.
DiagnosticTest SharedMemoryProcessCheck(DiagnosticsSystem& system)
{
    DiagnosticTest test{"C3/DS Shared Memory Process ID", false, ""};
    for (const std::string& game : system.KnownGameNames())
    {
        const SharedBlockProbe block = system.ProbeSharedBlock(game);
        if (block.outcome == SharedBlockProbe::Outcome::NotFound)
            continue;
        if (block.outcome == SharedBlockProbe::Outcome::NotMapped)
        {
            test.details = "Failed to map memory view";
            continue;
        }
        // The size test must come first: it guarantees that the four bytes of the process ID are
        // present before anything reads the header.
        if (block.header.size() < SharedBlock::ProcessIdOffset + 4 ||
            !SharedBlock::HasMagic(block.header.data()))
        {
            test.details = "Invalid magic cookie";
            continue;
        }
        const std::uint32_t processId =
            SharedBlock::ReadU32(block.header.data(), SharedBlock::ProcessIdOffset);
        // A readable block is not enough, since the process that filled it may have ended. Only a
        // live process ID passes.
        if (system.IsProcessRunning(processId))
            return {test.name, true, "PID " + Number(processId) + " (" + game + ")"};
        test.details = "PID " + Number(processId) + " no longer running";
    }
    return test;
}

DiagnosticTest ConnectionTest(DiagnosticsSystem& system)
{
    const ScriptProbe run = system.RunEngineScript("outs \"test\"");
    // Needs both results: executed says the script was run at all, and code 0 says the engine
    // accepted it.
    if (run.executed && run.resultCode == 0)
        return {"C3/DS Shared Memory Connection Test", true,
                "Successfully connected to " + run.transport + " and executed test command"};
    return {"C3/DS Shared Memory Connection Test", false, "Connection failed: " + run.lastError};
}

DiagnosticTest ProcessSearch(DiagnosticsSystem& system)
{
    DiagnosticTest test{"C3/DS Engine Process Search", false, "No engine processes found"};
    // No list means the processes could not be enumerated. The check then fails with the same
    // words as for a list without a match.
    const auto processes = system.ListProcesses();
    if (!processes)
        return test;
    std::string found;
    std::size_t matches = 0;
    for (const ProcessEntry& process : *processes)
    {
        if (!IsEngineExecutable(process.executableName))
            continue;
        // The counter is tested before it is raised, so only later matches get a comma. Two
        // matches give "c2e.exe (PID 10), engine.exe (PID 20)".
        found += (matches++ == 0 ? "" : ", ") + ToLowerAscii(process.executableName) + " (PID " +
                 Number(process.processId) + ")";
    }
    if (matches == 0)
        return test;
    return {test.name, true, "Matching processes found (" + Number(matches) + "): " + found};
}

// Separates two kinds of failure. A script that never ran is explained by the connection's last
// error, while a script the engine refused is explained by the result code and the reply text.
DiagnosticTest CommandTest(DiagnosticsSystem& system)
{
    const char* name = "C3/DS CAOS Command Execution Test";
    const ScriptProbe run = system.RunEngineScript("outs \"Brannock test\"");
    if (!run.executed)
        return {name, false, "Failed to execute: " + run.lastError};
    if (run.resultCode != 0)
        return {name, false, "CAOS error (code " + std::to_string(run.resultCode) + "): " + run.reply};
    return {name, true, "Successfully executed test command"};
}

DiagnosticTest GameProcessTest(DiagnosticsSystem& system, int game)
{
    DiagnosticTest test{std::string(GameName(game)) + " Process", false, ""};
    const std::vector<GameProcessInfo> processes = system.FindRunningGameProcesses(game);
    if (processes.empty())
    {
        test.details = std::string(GameExecutable(game)) + " is not running";
        return test;
    }
    test.passed = true;
    // One process is enough to pass, but each is listed, separated by "; ", so that several copies
    // of a game running at once show up.
    for (const GameProcessInfo& process : processes)
    {
        if (!test.details.empty())
            test.details += "; ";
        test.details += process.exeName + " (PID " + Number(process.processId) + ", " +
                        system.DescribeProcessElevation(process.processId) + "), " +
                        (process.fullPath.empty() ? std::string("path unreadable") : process.fullPath);
    }
    return test;
}

DiagnosticTest GameAutomationTest(DiagnosticsSystem& system, int game)
{
    const GameProbe probe = system.ProbeC1C2Game(game);
    DiagnosticTest test{std::string(GameName(game)) + " OLE Connection", false, probe.error};
    // The script prints the number 1, so only the exact reply "1" with code 0 passes. An empty
    // reply fails even when the call itself went through.
    test.passed = probe.executed && probe.resultCode == 0 && probe.reply == "1";
    // Once the script has run, the details switch from the probe's error to what came back. A
    // wrong reply is therefore visible in the failure line as well.
    if (probe.executed)
        test.details = "\"dde: putv 1\" replied \"" + probe.reply + "\" with error code " +
                       std::to_string(probe.resultCode) + " in " + std::to_string(probe.elapsedMs) + " ms";
    return test;
}

// The report's sections past the check results, each probed afresh.
void AppendNamedObjects(std::string& report, DiagnosticsSystem& system)
{
    report += "\nC3/DS Windows IPC Objects:\n";
    // Opens one object by its full name and writes one line for it; error 0 means that it could be
    // opened.
    const auto object = [&](const char* label, const std::string& name)
    {
        const int error = system.OpenNamedObject(name);
        report += std::string("  ") + label + " (" + name + "): ";
        // The cast to unsigned comes before the widening to 64 bits. An error of -1 prints as
        // 4294967295 and not as a 20-digit number.
        report +=
            error == 0 ? std::string("EXISTS\n") : "NOT FOUND (Error: " + Number(unsigned(error)) + ")\n";
    };
    for (const std::string& game : system.KnownGameNames())
    {
        report += "\nGame: " + game + "\n";
        object("Mutex", game + "_mutex");
        object("Request Event", game + "_request");
        object("Result Event", game + "_result");
        const std::string mapping = game + "_mem";
        // The mapping goes through the block probe and not through the lambda above, because its
        // header is needed for the lines below.
        const SharedBlockProbe block = system.ProbeSharedBlock(game);
        if (block.outcome == SharedBlockProbe::Outcome::NotFound)
        {
            report += "  Shared Memory (" + mapping +
                      "): NOT FOUND (Error: " + Number(unsigned(block.error)) + ")\n";
            continue;
        }
        report += "  Shared Memory (" + mapping + "): EXISTS\n";
        if (block.outcome == SharedBlockProbe::Outcome::NotMapped)
        {
            report += "    Failed to map view (Error: " + Number(unsigned(block.error)) + ")\n";
            continue;
        }
        // The header must reach to the end of the buffer size field, which is printed below. This
        // differs from SharedMemoryProcessCheck, which needs only the process ID.
        if (block.header.size() < SharedBlock::BufferSizeOffset + 4 ||
            !SharedBlock::HasMagic(block.header.data()))
        {
            report += "    Magic Cookie: INVALID (expected 'c2e@')\n";
            continue;
        }
        const std::uint32_t processId =
            SharedBlock::ReadU32(block.header.data(), SharedBlock::ProcessIdOffset);
        report += "    Magic Cookie: VALID (c2e@)\n";
        report += "    Server Process ID: " + Number(processId) + "\n";
        report += "    Buffer Size: " +
                  Number(SharedBlock::ReadU32(block.header.data(), SharedBlock::BufferSizeOffset)) +
                  " bytes\n";
        // A Windows file mapping lasts as long as some process holds it open, so the ID stored in
        // it can outlast the process it names.
        if (!system.IsProcessRunning(processId))
        {
            report += "    Process Status: NOT RUNNING (PID may be stale)\n";
            continue;
        }
        report += "    Process Status: RUNNING\n";
        if (const std::string path = system.ProcessImagePath(processId); !path.empty())
            report += "    Process Path: " + path + "\n";
    }
}

void AppendEngineProcesses(std::string& report, DiagnosticsSystem& system)
{
    report += "\nRunning C3/DS Engine Processes:\n";
    const auto processes = system.ListProcesses();
    // Reported apart from an empty result, so that a failed enumeration is not read as "no engine
    // running".
    if (!processes)
    {
        report += "  Failed to enumerate processes\n";
        return;
    }
    bool any = false;
    for (const ProcessEntry& process : *processes)
    {
        if (!IsEngineExecutable(process.executableName))
            continue;
        any = true;
        report += "  Found: " + process.executableName + " (PID: " + Number(process.processId) + ")\n";
        if (const std::string path = system.ProcessImagePath(process.processId); !path.empty())
            report += "    Path: " + path + "\n";
    }
    if (!any)
        report += "  No C3/DS engine processes found\n";
}

// Keeps the first spelling of a path and the order of arrival. Case is ignored because Windows
// paths normally differ in case without naming different files. An empty path, as from a process
// whose path is unreadable, is dropped.
void AddPathOnce(std::vector<std::string>& paths, const std::string& path)
{
    if (path.empty())
        return;
    for (const std::string& known : paths)
    {
        if (EqualsIgnoreCaseAscii(known, path))
            return;
    }
    paths.push_back(path);
}

// Gathers the game's executable paths from two sources, the registered server commands and the
// running processes, and then lists the compatibility settings once for each distinct path. The
// registered copy and the running copy can differ, and then both appear.
void AppendAutomationGame(std::string& report, DiagnosticsSystem& system, int game)
{
    const std::string programId = game == 1 ? "SFC.OLE" : "SFC2.OLE";
    report += std::string("\n") + GameName(game) + "\n";
    std::vector<std::string> paths;
    // The program ID leads to the class ID, and the class ID leads to the server command. Without
    // a class ID there is no key to look under, so the server lines are left out.
    const std::string classId =
        system.ReadClassesRootDefaultValue(programId + "\\CLSID", RegistryView::Default);
    report +=
        "  " + programId + " CLSID: " + (classId.empty() ? std::string("NOT REGISTERED") : classId) + "\n";
    if (!classId.empty())
    {
        // Windows keeps separate 32-bit and 64-bit registry views, and a server may be registered
        // in just one of them, so each gets its own line.
        for (const auto& [label, view] :
             {std::pair{"32-bit", RegistryView::Bits32}, std::pair{"64-bit", RegistryView::Bits64}})
        {
            const std::string server =
                system.ReadClassesRootDefaultValue("CLSID\\" + classId + "\\LocalServer32", view);
            report += std::string("  LocalServer32 (") + label +
                      " view): " + (server.empty() ? std::string("NOT FOUND") : server) + "\n";
            // The command may carry quotes and arguments, but the compatibility settings are
            // looked up by the bare path.
            if (!server.empty())
                AddPathOnce(paths, ServerPathFromCommand(server, system));
        }
    }
    const std::vector<GameProcessInfo> processes = system.FindRunningGameProcesses(game);
    if (processes.empty())
        report += std::string("  Process: ") + GameExecutable(game) + " NOT RUNNING\n";
    for (const GameProcessInfo& process : processes)
    {
        report += "  Process: " + process.exeName + " (PID " + Number(process.processId) + ")\n";
        report +=
            "    Path: " + (process.fullPath.empty() ? std::string("unreadable") : process.fullPath) + "\n";
        report += "    Elevation: " + system.DescribeProcessElevation(process.processId) + "\n";
        AddPathOnce(paths, process.fullPath);
    }
    for (const std::string& path : paths)
    {
        report += "  Compatibility settings for " + path + ":\n";
        for (const auto& [label, root] :
             {std::pair{"HKCU (this user)", CompatibilityRoot::CurrentUser},
              std::pair{"HKLM 64-bit view (all users)", CompatibilityRoot::LocalMachine64},
              std::pair{"HKLM 32-bit view (all users)", CompatibilityRoot::LocalMachine32}})
        {
            // Each root is read on its own, so the report shows whether a setting belongs to this
            // user or to all users.
            const std::string layers = system.ReadCompatibilityLayers(root, path);
            report +=
                std::string("    ") + label + ": " + (layers.empty() ? std::string("none") : layers) + "\n";
        }
    }
}

void AppendGameFolders(std::string& report, DiagnosticsSystem& system)
{
    static constexpr const char* DirectoryKeys[] = {"Worlds Directory", "Exported Creatures Directory",
                                                    "Genetics Directory", "Resource Files Directory"};
    report += "\nc2e Game Folders:\n";
    const std::vector<RunningEngineInfo> engines = system.ListRunningEngines();
    if (engines.empty())
        report += "  No c2e engine running\n";
    for (const RunningEngineInfo& engine : engines)
    {
        const std::string& machineCfg = engine.machineCfgPath;
        report += "  " + engine.gameName + " (" + machineCfg + ")\n";
        const std::optional<PlayerDataLayout> layout = system.DescribePlayerDataLayout(machineCfg);
        // Without a layout the folder lines would have no basis, so this engine ends here and the
        // loop goes on with the next one.
        if (!layout)
        {
            report += "    Player data: unknown (machine.cfg or user.cfg can't be read)\n";
            continue;
        }
        report += std::string("    Player data: ") +
                  (layout->useDocuments ? "Documents (split install)" : "game folder") + ", because " +
                  layout->reason + "\n";
        for (const char* key : DirectoryKeys)
        {
            // Both lookups use this engine's own machine.cfg, so engines running side by side are
            // not mixed up. The second path is printed only when it differs from the configured
            // one.
            const std::string configured = system.GetConfiguredDirectory(key, machineCfg);
            const std::string perUser = system.GetGameDirectory(key, machineCfg);
            report +=
                std::string("    ") + key + ": " + (configured.empty() ? std::string("(none)") : configured);
            if (perUser != configured)
                report += "  (per-user copy: " + perUser + ")";
            report += "\n";
        }
    }
}

} // namespace

// Returns ten results, or eleven when the process search is added. A failed check does not stop
// the later ones, so the list shows everything that works and everything that does not.
std::vector<DiagnosticTest> RunConnectionDiagnostics(DiagnosticsSystem& system,
                                                     const DiagnosticsPlatform& platform)
{
    std::vector<DiagnosticTest> tests;
    tests.push_back({"Platform Detection", true, platform.osDescription});
    const bool engineRunning = system.IsEngineRunning();
    tests.push_back({"C3/DS Engine Process Detection", engineRunning,
                     engineRunning ? "Engine process found" : "No engine process detected"});
    tests.push_back(SharedMemoryCheck(system));
    tests.push_back(SharedMemoryProcessCheck(system));
    tests.push_back(ConnectionTest(system));
    // Index 2 is the shared memory check, so a test inserted above it would change what this line
    // asks. The process search runs only when no block was found, to tell a game that is not
    // running from one without an interface.
    if (!tests[2].passed)
        tests.push_back(ProcessSearch(system));
    tests.push_back(CommandTest(system));
    for (int game : {1, 2})
    {
        tests.push_back(GameProcessTest(system, game));
        tests.push_back(GameAutomationTest(system, game));
    }
    return tests;
}

std::string FormatDiagnosticLine(const DiagnosticTest& test)
{
    std::string line = test.name;
    // Pads short names so that the results line up: "Creatures 1 Process" has 19 characters and
    // gets 21 spaces. The guard also prevents the unsigned subtraction from wrapping; a longer
    // name is printed whole and pushes its result to the right.
    if (line.size() < ReportNameColumns)
        line.append(ReportNameColumns - line.size(), ' ');
    line += test.passed ? " : PASS" : " : FAIL";
    if (!test.details.empty())
        line += " - " + test.details;
    return line + "\n";
}

// Takes the executable's path out of a registered server command. The result may be a path that
// does not exist, and an empty command gives an empty path.
std::string ServerPathFromCommand(const std::string& command, DiagnosticsSystem& system)
{
    const std::string trimmed(TrimAsciiSpace(command));
    if (trimmed.starts_with('"'))
    {
        // A quoted path ends at the next quote, so "C:\My Games\a.exe" -x gives C:\My Games\a.exe.
        // When the closing quote is missing, the rest of the text is taken.
        const std::size_t close = trimmed.find('"', 1);
        return trimmed.substr(1, close == std::string::npos ? std::string::npos : close - 1);
    }
    // Tried before cutting at a space, because an unquoted path may itself contain spaces: C:\My
    // Games\a.exe is kept whole if it exists.
    if (system.PathExists(trimmed))
        return trimmed;
    // Otherwise the first space starts the arguments, so C:\a.exe -x gives C:\a.exe. Without a
    // space the whole text is returned.
    return trimmed.substr(0, trimmed.find(' '));
}

// The test list is printed as given and not run again, while the later sections query the system
// now. The two can disagree if a game starts or stops in between.
std::string GenerateDiagnosticReport(const std::vector<DiagnosticTest>& tests, DiagnosticsSystem& system,
                                     const DiagnosticsPlatform& platform)
{
    std::string report = "Engine Connection Diagnostic Report\n";
    report += std::string(36, '=') + "\n\n";
    report += "Generated: " + system.LocalTimeText() + "\n\n";
    report += "Platform Information:\n";
    report += "  OS: " + platform.osDescription + "\n";
    report += "  Architecture: " + platform.architecture + "\n";
    report += "  wxWidgets: " + platform.toolkitVersion + "\n\n";
    report += "Connection Methods:\n  C3/DS: Shared Memory\n  Creatures 1 and 2: OLE\n\n";
    report += "Diagnostic Tests:\n-----------------\n";
    std::size_t passed = 0;
    for (const DiagnosticTest& test : tests)
    {
        report += FormatDiagnosticLine(test);
        // Counted during printing, so the summary matches the lines above it. With an empty list
        // it reads "Passed: 0/0".
        passed += test.passed ? 1 : 0;
    }
    report += "\nSummary:\n--------\nPassed: " + Number(passed) + "/" + Number(tests.size()) + "\n";
    report += "\nAdditional Information:\n" + std::string(22, '-') + "\n";
    AppendNamedObjects(report, system);
    AppendEngineProcesses(report, system);
    report += "\nCreatures 1 and 2 (OLE):\n";
    AppendAutomationGame(report, system, 1);
    AppendAutomationGame(report, system, 2);
    // The program's own elevation uses the same wording as the games' entries, so the two can be
    // compared directly.
    report +=
        "\nUser Permissions:\n  Brannock: " + system.DescribeProcessElevation(system.OwnProcessId()) + "\n";
    AppendGameFolders(report, system);
    return report;
}

} // namespace CreatureConnection
