#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "connection/C1C2InstallationFolders.h"
#include "connection/DirectoryEnvironment.h"
#include "connection/ProcessTable.h"
#include "connection/RunningGames.h"
#include "utils/Bytes.h"

// What the engine connection diagnostics ask of the machine: the engine's named objects, the
// process list, temporary connections, the registry and the folders of running games. The checks
// and the report are built on this alone, so a test can give any machine it likes.
namespace CreatureConnection
{

// Opening a game's shared-memory object and mapping it.
struct SharedBlockProbe
{
    enum class Outcome
    {
        NotFound,
        NotMapped,
        Mapped,
    };
    Outcome outcome = Outcome::NotFound;
    // The system's error number when it was not found or not mapped.
    int error = 0;
    // The block's first bytes (its header, or fewer when the block is shorter).
    ByteVector header;
};

// One script run on a temporary connection of its own.
struct ScriptProbe
{
    bool executed = false;
    int resultCode = 0;
    std::string reply;
    std::string lastError;
    // How the script reached the engine: "shared memory", or "TCP port <n>" where the engine
    // serves only its script port.
    std::string transport = "shared memory";
};

// The Creatures 1/2 probe "dde: putv 1" with the time it took.
struct GameProbe
{
    bool executed = false;
    int resultCode = 0;
    std::string reply;
    std::string error;
    std::int64_t elapsedMs = 0;
};

enum class RegistryView
{
    Default,
    Bits32,
    Bits64,
};

enum class CompatibilityRoot
{
    CurrentUser,
    LocalMachine64,
    LocalMachine32,
};

class DiagnosticsSystem
{
public:
    virtual ~DiagnosticsSystem() = default;

    // The games whose named objects are looked for, in order.
    virtual std::vector<std::string> KnownGameNames() = 0;
    virtual bool IsEngineRunning() = 0;
    virtual SharedBlockProbe ProbeSharedBlock(const std::string& gameName) = 0;
    // 0 when the named semaphore ("<game>_mutex", ...) opens, else the system's error number.
    virtual int OpenNamedObject(const std::string& objectName) = 0;
    virtual bool IsProcessRunning(std::uint32_t processId) = 0;
    // Empty when it cannot be read.
    virtual std::string ProcessImagePath(std::uint32_t processId) = 0;
    virtual std::optional<std::vector<ProcessEntry>> ListProcesses() = 0;
    virtual std::vector<GameProcessInfo> FindRunningGameProcesses(int game) = 0;
    virtual std::string DescribeProcessElevation(std::uint32_t processId) = 0;
    virtual std::uint32_t OwnProcessId() = 0;
    // Runs the script in the later engine on a new connection of the kind the connection layer
    // picks for this machine, destroyed afterwards.
    virtual ScriptProbe RunEngineScript(const std::string& script) = 0;
    virtual GameProbe ProbeC1C2Game(int game) = 0;
    // The default value of a key below the classes root; empty when there is none.
    virtual std::string ReadClassesRootDefaultValue(const std::string& key, RegistryView view) = 0;
    // The compatibility layers recorded for a program; empty when none are.
    virtual std::string ReadCompatibilityLayers(CompatibilityRoot root, const std::string& path) = 0;
    virtual bool PathExists(const std::string& path) = 0;
    virtual std::vector<RunningEngineInfo> ListRunningEngines() = 0;
    virtual std::optional<PlayerDataLayout> DescribePlayerDataLayout(const std::string& machineCfgPath) = 0;
    virtual std::string GetConfiguredDirectory(const std::string& key, const std::string& machineCfgPath) = 0;
    virtual std::string GetGameDirectory(const std::string& key, const std::string& machineCfgPath) = 0;
    // "%Y-%m-%d %H:%M:%S" in local time.
    virtual std::string LocalTimeText() = 0;
};

// This machine.
class LocalDiagnosticsSystem : public DiagnosticsSystem
{
public:
    std::vector<std::string> KnownGameNames() override;
    bool IsEngineRunning() override;
    SharedBlockProbe ProbeSharedBlock(const std::string& gameName) override;
    int OpenNamedObject(const std::string& objectName) override;
    bool IsProcessRunning(std::uint32_t processId) override;
    std::string ProcessImagePath(std::uint32_t processId) override;
    std::optional<std::vector<ProcessEntry>> ListProcesses() override;
    std::vector<GameProcessInfo> FindRunningGameProcesses(int game) override;
    std::string DescribeProcessElevation(std::uint32_t processId) override;
    std::uint32_t OwnProcessId() override;
    ScriptProbe RunEngineScript(const std::string& script) override;
    GameProbe ProbeC1C2Game(int game) override;
    std::string ReadClassesRootDefaultValue(const std::string& key, RegistryView view) override;
    std::string ReadCompatibilityLayers(CompatibilityRoot root, const std::string& path) override;
    bool PathExists(const std::string& path) override;
    std::vector<RunningEngineInfo> ListRunningEngines() override;
    std::optional<PlayerDataLayout> DescribePlayerDataLayout(const std::string& machineCfgPath) override;
    std::string GetConfiguredDirectory(const std::string& key, const std::string& machineCfgPath) override;
    std::string GetGameDirectory(const std::string& key, const std::string& machineCfgPath) override;
    std::string LocalTimeText() override;
};

// Whether the process runs with the administrator's rights (as root, on Linux), read from the
// status file below the process folder.
std::string DescribeProcessElevation(std::uint32_t processId, const std::string& procRoot = "/proc");

} // namespace CreatureConnection
