/*
 * Answers the questions of the diagnostics from the running Linux system. Shared memory and
 * semaphores are probed here with POSIX calls, scripts run on connections that are closed before
 * the answer is returned, and registry values come from the user and machine stores. Most other
 * methods pass the question on to functions of the connection layer. The methods keep no state in
 * the object, so they can be called in any order; a failure comes back as an error number, a text
 * or an empty value.
 */
#include "connection/DiagnosticsSystem.h"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string_view>

#include <fcntl.h>
#include <semaphore.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "connection/ConnectionFactory.h"
#include "connection/ConnectionManager.h"
#include "connection/DirectoryKeys.h"
#include "connection/EngineObjects.h"
#include "connection/RunningEngines.h"
#include "connection/SharedBlock.h"
#include "utils/AsciiText.h"
#include "utils/SystemRegistry.h"

namespace CreatureConnection
{

namespace
{

const ProcessTable& SystemProcessTable()
{
    // Built on first use and shared by the methods that read the process list; the language makes
    // this first construction thread-safe.
    static const ProcessTable table;
    return table;
}

// The common tail of three keys; ReadCompatibilityLayers puts the part that depends on the root in
// front.
const std::string LayersSubkey = "Microsoft\\Windows NT\\CurrentVersion\\AppCompatFlags\\Layers";

} // namespace

std::vector<std::string> LocalDiagnosticsSystem::KnownGameNames()
{
    return GetKnownGameNames();
}

bool LocalDiagnosticsSystem::IsEngineRunning()
{
    // The namespace has to be written out: the bare name would find this member and call it again
    // without end. The same holds for the other methods that share a name with the function they
    // call.
    return CreatureConnection::IsEngineRunning();
}

SharedBlockProbe LocalDiagnosticsSystem::ProbeSharedBlock(const std::string& gameName)
{
    SharedBlockProbe probe;
    // Without O_CREAT a probe cannot create the block it looks for. Write access is asked for
    // although the mapping below only reads, so a block this user may only read is reported with
    // EACCES.
    const int descriptor = shm_open(SharedBlock::MappingName(gameName).c_str(), O_RDWR, 0);
    if (descriptor < 0)
    {
        probe.error = errno;
        return probe;
    }
    // From here on the object is known to exist, so the early returns below report NotMapped
    // instead of NotFound.
    probe.outcome = SharedBlockProbe::Outcome::NotMapped;
    struct stat info
    {
    };
    if (fstat(descriptor, &info) != 0 || info.st_size <= 0)
    {
        probe.error = info.st_size <= 0 ? EINVAL : errno;
        close(descriptor);
        return probe;
    }
    // Only the header is looked at, so only it is mapped; a block shorter than that is read as far
    // as it goes, never past its end.
    const std::size_t length =
        std::min<std::size_t>(static_cast<std::size_t>(info.st_size), SharedBlock::DataOffset);
    void* address = mmap(nullptr, length, PROT_READ, MAP_SHARED, descriptor, 0);
    if (address == MAP_FAILED)
    {
        probe.error = errno;
        close(descriptor);
        return probe;
    }
    probe.outcome = SharedBlockProbe::Outcome::Mapped;
    const auto* bytes = static_cast<const std::uint8_t*>(address);
    // Copied out because the mapped bytes are gone after munmap.
    probe.header.assign(bytes, bytes + length);
    munmap(address, length);
    close(descriptor);
    return probe;
}

int LocalDiagnosticsSystem::OpenNamedObject(const std::string& objectName)
{
    // With no flags sem_open only opens an existing semaphore. sem_close gives up this handle and
    // leaves the name in place for the game.
    sem_t* handle = sem_open(SharedBlock::ObjectName(objectName).c_str(), 0);
    if (handle == SEM_FAILED)
        return errno;
    sem_close(handle);
    return 0;
}

bool LocalDiagnosticsSystem::IsProcessRunning(std::uint32_t processId)
{
    return ProcessExists(processId);
}

std::string LocalDiagnosticsSystem::ProcessImagePath(std::uint32_t processId)
{
    return SystemProcessTable().ExecutablePath(processId);
}

std::optional<std::vector<ProcessEntry>> LocalDiagnosticsSystem::ListProcesses()
{
    return SystemProcessTable().List();
}

std::vector<GameProcessInfo> LocalDiagnosticsSystem::FindRunningGameProcesses(int game)
{
    return CreatureConnection::FindRunningGameProcesses(game);
}

std::string LocalDiagnosticsSystem::DescribeProcessElevation(std::uint32_t processId)
{
    return CreatureConnection::DescribeProcessElevation(processId);
}

std::uint32_t LocalDiagnosticsSystem::OwnProcessId()
{
    return static_cast<std::uint32_t>(getpid());
}

ScriptProbe LocalDiagnosticsSystem::RunEngineScript(const std::string& script)
{
    const ConnectionType type = ChooseEngineConnectionType(ReadEngineTransportSigns());
    const std::unique_ptr<IConnection> connection = CreateConnection(type);
    ScriptProbe probe;
    // For the other kind the transport keeps the default text of ScriptProbe.
    if (type == ConnectionType::Socket)
        probe.transport = "TCP port " + std::to_string(connection->GetSettings().port);
    probe.executed = connection->Execute(script, probe.reply, probe.resultCode);
    // Read before Disconnect, so the text belongs to the script and not to the closing.
    probe.lastError = connection->GetStatus().lastError;
    connection->Disconnect();
    return probe;
}

GameProbe LocalDiagnosticsSystem::ProbeC1C2Game(int game)
{
    const auto started = std::chrono::steady_clock::now();
    // The leading colons choose the global function over this member. The time is taken before the
    // connection is closed, so closing does not count.
    ProbeC1C2Result result = ::ProbeC1C2Game(game);
    const auto elapsed = std::chrono::steady_clock::now() - started;
    // Filled by position: reply and error are both strings, so swapping them, or those fields of
    // GameProbe, would still compile.
    GameProbe probe{result.ok, result.code, result.reply, result.error,
                    std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()};
    if (result.connection)
        result.connection->Disconnect();
    return probe;
}

std::string LocalDiagnosticsSystem::ReadClassesRootDefaultValue(const std::string& key, RegistryView view)
{
    // The classes root is the user's classes over the machine's; the 32-bit view of a class
    // key lies below Wow6432Node where the registry has one.
    const std::string classes = "Software\\Classes\\";
    std::vector<std::string> candidates;
    if (view == RegistryView::Bits32)
        candidates.push_back(classes + "Wow6432Node\\" + key);
    candidates.push_back(classes + key);
    // The user's store is searched completely before the machine's. For Bits32 the order is user
    // Wow6432Node, user plain, machine Wow6432Node, machine plain; Default and Bits64 both look at
    // the plain key alone.
    for (UserRegistry* registry : {&GetUserRegistry(), &GetMachineRegistry()})
    {
        for (const std::string& candidate : candidates)
        {
            // An empty value counts as missing, so an empty entry of the user does not hide a
            // filled one of the machine.
            if (const auto value = registry->ReadText(candidate, ""); value && !value->empty())
                return *value;
        }
    }
    return {};
}

std::string LocalDiagnosticsSystem::ReadCompatibilityLayers(CompatibilityRoot root, const std::string& path)
{
    std::optional<std::string> layers;
    // The program's path is the name of the value, not a part of the key.
    switch (root)
    {
    case CompatibilityRoot::CurrentUser:
        layers = GetUserRegistry().ReadText("Software\\" + LayersSubkey, path);
        break;
    case CompatibilityRoot::LocalMachine64:
        layers = GetMachineRegistry().ReadText("Software\\" + LayersSubkey, path);
        break;
    case CompatibilityRoot::LocalMachine32:
        layers = GetMachineRegistry().ReadText("Software\\Wow6432Node\\" + LayersSubkey, path);
        break;
    }
    return layers.value_or(std::string());
}

bool LocalDiagnosticsSystem::PathExists(const std::string& path)
{
    std::error_code error;
    // The overload with an error code does not throw; a path that cannot be examined counts as
    // absent.
    return std::filesystem::exists(path, error);
}

std::vector<RunningEngineInfo> LocalDiagnosticsSystem::ListRunningEngines()
{
    return CreatureConnection::ListRunningEngines();
}

std::optional<PlayerDataLayout>
LocalDiagnosticsSystem::DescribePlayerDataLayout(const std::string& machineCfgPath)
{
    detail::DirectoryEnvironment environment;
    // No layout comes back in two cases: the machine configuration cannot be read, or the user
    // configuration is absent or does not parse. The answer may be taken from the cache of
    // GetPlayerDataLayout and so be almost a second old.
    if (!BuildDirectoryEnvironment(machineCfgPath, environment))
        return std::nullopt;
    return GetPlayerDataLayout(environment);
}

std::string LocalDiagnosticsSystem::GetConfiguredDirectory(const std::string& key,
                                                           const std::string& machineCfgPath)
{
    return CreatureConnection::GetConfiguredDirectory(key, machineCfgPath);
}

std::string LocalDiagnosticsSystem::GetGameDirectory(const std::string& key,
                                                     const std::string& machineCfgPath)
{
    return CreatureConnection::GetGameDirectory(key, machineCfgPath);
}

std::string LocalDiagnosticsSystem::LocalTimeText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

std::string DescribeProcessElevation(std::uint32_t processId, const std::string& procRoot)
{
    std::ifstream status(procRoot + "/" + std::to_string(processId) + "/status");
    // Opening a stream need not set errno, so zero is reported as ENOENT.
    if (!status)
        return "elevation unreadable (error " + std::to_string(errno == 0 ? ENOENT : errno) + ")";
    std::string line;
    while (std::getline(status, line))
    {
        if (!line.starts_with("Uid:"))
            continue;
        // Real, effective, saved and file-system user: the effective one decides the rights.
        std::string_view fields(line);
        fields.remove_prefix(4);
        // Only the first two numbers are needed. For the numbers 1000 0 0 0 the real user is 1000
        // and the effective one 0, which gives "running as administrator".
        unsigned long ids[2] = {};
        bool read = true;
        for (unsigned long& id : ids)
        {
            fields = TrimAsciiSpace(fields);
            const auto [end, error] = std::from_chars(fields.data(), fields.data() + fields.size(), id);
            // One bad number spoils the line for good, even if the next one parses.
            read = read && error == std::errc();
            fields.remove_prefix(static_cast<std::size_t>(end - fields.data()));
        }
        if (read)
            return ids[1] == 0 ? "running as administrator" : "not running as administrator";
    }
    // Reached when the file has no usable Uid line.
    return "elevation unreadable (error " + std::to_string(EINVAL) + ")";
}

} // namespace CreatureConnection
