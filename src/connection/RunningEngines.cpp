/*
 * Looks for engines by two traces: the shared block under each game's name, and process names
 * compared with fixed lists. IsEngineRunning and FindRunningEngineDirectory ask the blocks first
 * and turn to the process table only when those give nothing. A process ID then leads to a folder
 * through GetProcessDirectory. The overloads without a ProcessTable only fill in the system's
 * table and, where needed, the known game names. The port is found separately, from a file below
 * HOME.
 */
#include "connection/RunningEngines.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <string_view>

#include "connection/EngineObjects.h"
#include "connection/SharedBlock.h"
#include "io/FileSystem.h"
#include "utils/AsciiText.h"

namespace CreatureConnection
{

namespace
{

// Entries must be lower case, since HasName lowers only the process's name. The bare names in
// EngineProcessNames are absent here: a process called "lc2e" is listed by FindEngineProcesses but
// does not by itself make IsEngineRunning true.
constexpr std::array<std::string_view, 5> RunningCheckNames{"c2e.exe", "lc2e.exe", "engine.exe",
                                                            "creatures3.exe", "dockingstation.exe"};

const std::vector<std::string>& EngineProcessNames()
{
    static const std::vector<std::string> names{
        "engine.exe", "dockingstation.exe", "creatures3.exe", "lc2e.exe", "c2e.exe",
        "engine",     "dockingstation",     "creatures3",     "lc2e",     "c2e"};
    return names;
}

// Compares whole names: "Engine.EXE" matches "engine.exe", "engine2.exe" does not.
template <typename Names> bool HasName(const Names& names, const std::string& executableName)
{
    const std::string lower = ToLowerAscii(executableName);
    for (const auto& name : names)
    {
        if (lower == name)
            return true;
    }
    return false;
}

// "/games/ds//" becomes "/games/ds", and "/" becomes empty, which sends GetProcessDirectory on to
// the executable's path.
std::string DropTrailingSlashes(std::string path)
{
    while (!path.empty() && (path.back() == '/' || path.back() == '\\'))
        path.pop_back();
    return path;
}

// Shared by all callers, but it holds only the root path; the processes are read anew at each
// call.
const ProcessTable& SystemProcesses()
{
    static const ProcessTable table;
    return table;
}

} // namespace

const std::vector<std::string>& GetKnownGameNames()
{
    static const std::vector<std::string> names{"Docking Station", "Creatures 3", "Creatures Village",
                                                "Creatures Playground", "Sea-Monkeys"};
    return names;
}

bool IsEngineRunning()
{
    return IsEngineRunning(GetKnownGameNames(), SystemProcesses());
}

bool IsEngineRunning(const std::vector<std::string>& gameNames, const ProcessTable& processes)
{
    for (const std::string& game : gameNames)
    {
        // The block's existence is enough here; its content is not looked at, unlike in
        // ReadEnginePidFromSharedMemory.
        if (SharedMapping::Exists(SharedBlock::MappingName(game)))
            return true;
    }
    const auto list = processes.List();
    if (!list)
        return false;
    for (const ProcessEntry& process : *list)
    {
        if (HasName(RunningCheckNames, process.executableName))
            return true;
    }
    return false;
}

std::uint32_t ReadEnginePidFromSharedMemory(const std::string& gameName)
{
    const auto mapping = SharedMapping::Open(SharedBlock::MappingName(gameName), false);
    // The size comes first, because a mapping shorter than ProcessIdOffset + 4 does not hold the
    // whole 4-byte ID. The ID is returned as written, without a check that the process still runs.
    if (!mapping || mapping->Size() < SharedBlock::ProcessIdOffset + 4 ||
        !SharedBlock::HasMagic(mapping->Data()))
        return 0;
    return SharedBlock::ReadU32(mapping->Data(), SharedBlock::ProcessIdOffset);
}

std::vector<std::uint32_t> FindEngineProcesses()
{
    return FindEngineProcesses(SystemProcesses());
}

std::vector<std::uint32_t> FindEngineProcesses(const ProcessTable& processes)
{
    std::vector<std::uint32_t> found;
    if (const auto list = processes.List())
    {
        for (const ProcessEntry& process : *list)
        {
            if (HasName(EngineProcessNames(), process.executableName))
                found.push_back(process.processId);
        }
    }
    return found;
}

std::string GetProcessDirectory(std::uint32_t processId)
{
    return GetProcessDirectory(processId, SystemProcesses());
}

std::string GetProcessDirectory(std::uint32_t processId, const ProcessTable& processes)
{
    if (std::string directory = DropTrailingSlashes(processes.WorkingDirectory(processId));
        !directory.empty())
        return directory;
    const std::string executable = processes.ExecutablePath(processId);
    const std::size_t slash = executable.find_last_of("/\\");
    // "/opt/ds/lc2e" gives "/opt/ds". A link that could not be read is empty, has no slash and
    // gives an empty folder.
    return slash == std::string::npos ? std::string() : executable.substr(0, slash);
}

std::string FindRunningEngineDirectory()
{
    return FindRunningEngineDirectory(GetKnownGameNames(), SystemProcesses());
}

std::string FindRunningEngineDirectory(const std::vector<std::string>& gameNames,
                                       const ProcessTable& processes)
{
    std::uint32_t processId = 0;
    for (const std::string& game : gameNames)
    {
        processId = ReadEnginePidFromSharedMemory(game);
        if (processId != 0)
            break;
    }
    // No block named a process, so the table decides. The empty check has to precede front(),
    // which is undefined on an empty vector.
    if (processId == 0)
    {
        const std::vector<std::uint32_t> engines = FindEngineProcesses(processes);
        if (engines.empty())
            return {};
        processId = engines.front();
    }
    return GetProcessDirectory(processId, processes);
}

std::optional<int> FindEnginePortFile()
{
    const char* home = std::getenv("HOME");
    if (!home)
        return std::nullopt;
    // A pipe or a folder in the file's place is not read, so it never blocks.
    const FileReadResult file = ReadRegularFile(std::string(home) + "/.creaturesengine/port", 4096);
    if (!file.IsRead())
        return std::nullopt;
    // The text is a view into the file's bytes, so the read result must live until parsing is
    // done.
    const std::string_view text =
        TrimAsciiSpace(std::string_view(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()));
    long port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    // Only the start has to be a number: "20001" and "20001 x" both give 20001, while "x", "0" and
    // "70000" give nothing.
    if (error != std::errc() || end == text.data() || port <= 0 || port > 65535)
        return std::nullopt;
    return static_cast<int>(port);
}

int ReadEnginePortFile()
{
    // A missing HOME, an unreadable file and an unusable number all end in the default.
    return FindEnginePortFile().value_or(DefaultEnginePort);
}

} // namespace CreatureConnection
