/*
 * Finds a running engine by the names of its shared objects and passes scripts to it through one
 * block of shared memory. Connect tries the candidate names in turn and keeps the mutex, two
 * events and mapping of the first that opens fully; Execute then works on these four objects. One
 * block carries both request and reply, so Execute holds the engine's mutex from writing the
 * request until the reply is copied out. The size of the block is asked for again before each use,
 * because it can change while the connection is open.
 */
#include "connection/SharedMemoryConnection.h"

#include <algorithm>
#include <cstring>

#include "connection/ConnectionRetry.h"
#include "connection/RunningEngines.h"
#include "connection/SharedBlock.h"

namespace CreatureConnection
{

namespace
{

constexpr std::uint32_t UnmappedMaxScriptSize = 1048576;
constexpr const char* ShrunkBlockError = "The engine's shared memory became smaller than its header";

} // namespace

SharedMemoryConnection::SharedMemoryConnection() : SharedMemoryConnection(GetKnownGameNames()) {}

SharedMemoryConnection::SharedMemoryConnection(std::vector<std::string> knownGames)
    : ConnectionBase(ConnectionType::SharedMemory), knownGames(std::move(knownGames))
{
}

// Disconnect does nothing when not connected; the smart pointers release whatever is left.
SharedMemoryConnection::~SharedMemoryConnection()
{
    Disconnect();
}

// Expects Connect to have opened the mutex already. On failure the objects opened so far stay in
// the members, and Connect releases them with CloseObjects.
std::string SharedMemoryConnection::OpenGame(const std::string& game)
{
    requestEvent = NamedSemaphore::Open(SharedBlock::RequestEventName(game));
    if (!requestEvent)
        return "Failed to open request event for '" + game + "'";
    resultEvent = NamedSemaphore::Open(SharedBlock::ResultEventName(game));
    if (!resultEvent)
        return "Failed to open result event for '" + game + "'";
    // Asked separately so that a missing block gets another message than one that exists but
    // cannot be mapped.
    if (!SharedMapping::Exists(SharedBlock::MappingName(game)))
        return "Failed to open memory mapped file for '" + game + "'";
    mapping = SharedMapping::Open(SharedBlock::MappingName(game), true);
    // A block too small for its header cannot be the engine's either.
    if (!mapping || mapping->AccessibleSize() < SharedBlock::DataOffset)
        return "Failed to map shared memory for '" + game + "'";
    // Reads the first four bytes of the block, which relies on the size check above.
    if (!SharedBlock::HasMagic(mapping->Data()))
        return "Invalid shared memory magic cookie for '" + game + "'";
    return {};
}

// Also fits a half-opened game, since resetting an empty pointer does nothing. connected and
// status are left to the caller.
void SharedMemoryConnection::CloseObjects()
{
    mapping.reset();
    resultEvent.reset();
    requestEvent.reset();
    mutex.reset();
}

// Tries serverName first, then the known games if autoDetectGame is set. A serverName that is also
// a known game is tried once.
bool SharedMemoryConnection::Connect()
{
    if (connected)
        return true;
    status.state = ConnectionState::Connecting;
    status.lastError.clear();

    std::vector<std::string> candidates;
    if (!settings.serverName.empty())
        candidates.push_back(settings.serverName);
    if (settings.autoDetectGame)
    {
        for (const std::string& game : knownGames)
        {
            if (std::find(candidates.begin(), candidates.end(), game) == candidates.end())
                candidates.push_back(game);
        }
    }
    if (candidates.empty())
    {
        status.state = ConnectionState::Failed;
        status.lastError = "No game name configured (set serverName or enable autoDetectGame)";
        return false;
    }

    std::string tried;
    bool anyMutexOpened = false;
    for (const std::string& game : candidates)
    {
        if (!tried.empty())
            tried += ", ";
        tried += game;
        // The mutex decides whether a game counts as running: without it the next name is tried
        // and no failure is noted.
        mutex = NamedSemaphore::Open(SharedBlock::MutexName(game));
        if (!mutex)
            continue;
        anyMutexOpened = true;
        const std::string failure = OpenGame(game);
        if (failure.empty())
        {
            // Keeps the name that worked, so a later Connect tries this game first.
            settings.serverName = game;
            connected = true;
            status.state = ConnectionState::Connected;
            return true;
        }
        status.lastError = failure;
        CloseObjects();
    }
    status.state = ConnectionState::Failed;
    // If some mutex did open, lastError keeps the more exact text from the last OpenGame that
    // failed.
    if (!anyMutexOpened)
        status.lastError = "No running Creatures engine found (tried: " + tried + ")";
    return false;
}

// Returns early when not connected, so the Failed state of an unsuccessful Connect stays visible.
void SharedMemoryConnection::Disconnect()
{
    if (!connected)
        return;
    CloseObjects();
    connected = false;
    status.state = ConnectionState::Disconnected;
}

// Takes the smaller of the claimed size and what is mapped behind the header: a claim of 1000 with
// 524 accessible bytes gives min(1000, 524 - 24) = 500. The check for a short block keeps the
// subtraction from wrapping. Needs an open mapping.
std::uint32_t SharedMemoryConnection::DataCapacity() const
{
    const std::size_t accessible = mapping->AccessibleSize();
    if (accessible < SharedBlock::DataOffset)
        return 0;
    const std::uint32_t claimed = SharedBlock::ReadU32(mapping->Data(), SharedBlock::BufferSizeOffset);
    return static_cast<std::uint32_t>(std::min<std::size_t>(claimed, accessible - SharedBlock::DataOffset));
}

bool SharedMemoryConnection::HeaderAccessible() const
{
    return mapping->AccessibleSize() >= SharedBlock::DataOffset;
}

// Without a connection there is no block to ask, so a fixed 1 MiB is given.
std::uint32_t SharedMemoryConnection::GetMaxScriptSize() const
{
    return connected ? DataCapacity() : UnmappedMaxScriptSize;
}

// True means that the engine replied; whether the script worked is for the caller to read from
// resultCode. After the mutex is taken, each way out posts it before closing anything, because
// closing destroys the mutex object and the engine's mutex would stay taken.
bool SharedMemoryConnection::Execute(const std::string& script, std::string& reply, int& resultCode)
{
    // exchange returns the earlier value, so just one caller gets past. A refused call returns
    // before clearFlag exists and so leaves the running call's flag set.
    if (inCall.exchange(true))
    {
        status.lastError = "Reentrant call to Execute() detected - nested calls are not allowed";
        return false;
    }
    struct ClearFlag
    {
        std::atomic<bool>& flag;
        ~ClearFlag() { flag = false; }
    } clearFlag{inCall};

    // Noted before Connect, so that CloseAfterCall can tell a connection that was already open
    // from one opened for this call.
    const bool wasOpen = connected;
    if (!connected && !Connect())
        return false;
    // Used in full for the mutex and again for the result, so a call can take about twice this
    // long.
    const int timeout = EffectiveIoTimeout(settings);

    if (!mutex->Wait(timeout))
    {
        status.lastError = "Failed to acquire mutex";
        CloseAfterCall(wasOpen);
        return false;
    }

    const std::string request = settings.prefixExecute ? "execute\n" + script : script;
    std::uint8_t* block = mapping->Data();
    // The size is looked at again before every copy: the engine may have shrunk its block.
    if (!HeaderAccessible())
    {
        mutex->Post();
        status.lastError = ShrunkBlockError;
        Disconnect();
        return false;
    }
    // The extra byte is the closing zero: a capacity of 500 takes a request of at most 499 bytes.
    if (request.size() + 1 > DataCapacity())
    {
        mutex->Post();
        status.lastError = "Script too large for buffer";
        CloseAfterCall(wasOpen);
        return false;
    }
    std::memcpy(block + SharedBlock::DataOffset, request.data(), request.size());
    block[SharedBlock::DataOffset + request.size()] = 0;
    SharedBlock::WriteU32(block, SharedBlock::DataLengthOffset,
                          static_cast<std::uint32_t>(request.size() + 1));

    // Clears signals left by an earlier call that gave up; otherwise the wait below could end at
    // once and read an old reply. It must come before the post, or it could swallow the new
    // answer.
    resultEvent->Drain();
    requestEvent->Post();

    // Without a way to watch the engine's process the wait is on the result alone, for the whole
    // time-out: giving up at once would leave the engine's late reply to the next client.
    const std::uint32_t engineProcess = SharedBlock::ReadU32(block, SharedBlock::ProcessIdOffset);
    const auto process = ProcessHandle::Open(engineProcess);
    if (WaitForSignalOrEnd(*resultEvent, process.get(), timeout) != WaitOutcome::Signalled)
    {
        mutex->Post();
        // A living engine is merely slow, so the connection may stay open; for one that has gone
        // the objects are dropped, and the next call connects afresh.
        if (ProcessExists(engineProcess))
        {
            status.lastError = "Timeout waiting for response";
            CloseAfterCall(wasOpen);
        }
        else
        {
            status.lastError = "Engine process has exited";
            Disconnect();
        }
        return false;
    }

    if (!HeaderAccessible())
    {
        mutex->Post();
        status.lastError = ShrunkBlockError;
        Disconnect();
        return false;
    }
    // The engine keeps the length within its buffer; one that claims more is cut to what is mapped.
    const std::uint32_t length =
        std::min(SharedBlock::ReadU32(block, SharedBlock::DataLengthOffset), DataCapacity());
    const char* data = reinterpret_cast<const char*>(block + SharedBlock::DataOffset);
    // Drops one closing zero if there is one: a length of 3 holding "ok" and a zero gives "ok".
    // The test for 0 keeps the index from going below the data.
    std::size_t replyLength = length;
    if (replyLength > 0 && data[replyLength - 1] == '\0')
        --replyLength;
    reply.assign(data, replyLength);
    // The stored bits are read as signed, so 0xFFFFFFFF becomes -1.
    resultCode = static_cast<std::int32_t>(SharedBlock::ReadU32(block, SharedBlock::ResultCodeOffset));
    RecordReply(reply);

    mutex->Post();
    CloseAfterCall(wasOpen);
    return true;
}

// Does not connect by itself, while Execute would.
bool SharedMemoryConnection::Ping()
{
    if (!connected)
        return false;
    return PingWithShortTimeout(*this, settings.ioTimeoutMs, "outs \"ping\"");
}

// The pause is handed over as a function, so RetryWithBackoff decides when to wait.
bool SharedMemoryConnection::ConnectWithRetry(int attempts, int initialDelayMs)
{
    return RetryWithBackoff(
        attempts, initialDelayMs, [this] { return ConnectAndPing(*this); }, SleepWithJitter);
}

} // namespace CreatureConnection
