/*
 * Keeps one entry per game type, holding its connection, state, worker thread and listeners, and
 * runs scripts over that connection. ConnectIfIdle and Reconnect start a worker through
 * ConnectAsync, while StartDetection runs a thread that tries type 3, then 2, then 1; their
 * results reach the listeners through the dispatcher. requestMutex lets one Execute or Reconnect
 * run at a time, and mutex guards the entries and the world name; where both are held,
 * requestMutex is taken first. Execute sends a script only once the entry is Connected. Queued
 * callbacks share the shuttingDown flag, so they can outlive the manager.
 */
#include "connection/ConnectionManager.h"

#include <algorithm>
#include <system_error>

#include "connection/CaosText.h"
#include "connection/ConnectionFactory.h"
#include "connection/RunningEngines.h"
#include "connection/RunningGames.h"
#include "utils/AsciiText.h"

using CreatureConnection::ConnectionSettings;
using CreatureConnection::ConnectionState;
using CreatureConnection::ConnectionType;
using CreatureConnection::IConnection;

namespace
{

std::unique_ptr<ConnectionManager>& InstanceHolder()
{
    // Destroyed at exit if Shutdown never ran.
    static std::unique_ptr<ConnectionManager> instance;
    return instance;
}

bool IsCreatures1Or2(int gameType)
{
    return gameType == 1 || gameType == 2;
}

// Encodes a script for the transport that carries it, so the kind must come from the connection
// actually used. For game type 3 over shared memory, "outs wnam" becomes "execute\nouts wnam";
// over the TCP socket the same script goes out without that first line.
std::string ScriptBytes(ConnectionType kind, int gameType, const std::string& script)
{
    using namespace CreatureConnection;
    if (kind == ConnectionType::OLE)
        return script;
    if (kind == ConnectionType::C1C2Socket)
        return ToCp1252String(script);
    std::string bytes = ToCodePageString(script, GetEngineTextConversion());
    // Scripts that already start with "execute\n" or "scrp " keep their own first word, so a
    // caller may pass either form.
    if (gameType == 3 && kind == ConnectionType::SharedMemory && bytes.rfind("execute\n", 0) != 0 &&
        bytes.rfind("scrp ", 0) != 0)
        bytes.insert(0, "execute\n");
    return bytes;
}

// The counterpart of ScriptBytes: the same kind has to be given to both, or text outside ASCII
// comes back garbled. 65001 is the UTF-8 code page.
std::string ReplyText(ConnectionType kind, const std::string& bytes)
{
    using namespace CreatureConnection;
    if (kind == ConnectionType::OLE)
        return FromCodePageString(bytes, CodePageToFontEncoding(65001));
    if (kind == ConnectionType::C1C2Socket)
        return FromCp1252String(bytes);
    return DecodeEngineReply(bytes);
}

// The name a later engine gives for itself, asked on a connection not yet handed out; nothing when
// it does not answer.
std::optional<std::string> AskGameName(IConnection& connection, int gameType)
{
    const ConnectionType kind = connection.GetStatus().connectionType;
    std::string name;
    int resultCode = 0;
    if (!connection.Execute(ScriptBytes(kind, gameType, "outs gnam"), name, resultCode) || resultCode != 0)
        return std::nullopt;
    return ReplyText(kind, name);
}

// Joining a thread object that was never started or is already joined throws, hence the test.
void JoinIfJoinable(std::thread& thread)
{
    if (thread.joinable())
        thread.join();
}

} // namespace

ConnectionManager::ConnectionManager(std::shared_ptr<GuiDispatcher> dispatcher,
                                     ConnectionMaker makeConnection, EngineKindChooser chooseEngineKind)
    : dispatcher(std::move(dispatcher)), makeConnection(std::move(makeConnection)),
      chooseEngineKind(std::move(chooseEngineKind))
{
    // This block must run before makeConnection gets its default below, because an empty
    // makeConnection is what tells that no maker was passed in. With a maker passed in, the kind
    // is fixed to shared memory and the machine is not examined. The names need "this->" since the
    // parameters of the same name have been moved from.
    if (!this->chooseEngineKind)
    {
        if (this->makeConnection)
            this->chooseEngineKind = [] { return ConnectionType::SharedMemory; };
        else
            this->chooseEngineKind = [] {
                return CreatureConnection::ChooseEngineConnectionType(
                    CreatureConnection::ReadEngineTransportSigns());
            };
    }
    if (!this->makeConnection)
        this->makeConnection = [](ConnectionType type) { return CreatureConnection::CreateConnection(type); };
}

ConnectionType ConnectionManager::ConnectionKindFor(int gameType) const
{
    // The chooser is asked on each call, so a later engine that returns over another transport is
    // noticed at the next attempt.
    return IsCreatures1Or2(gameType) ? ConnectionType::OLE : chooseEngineKind();
}

ConnectionManager::~ConnectionManager()
{
    *shuttingDown = true;
    StopThreads();
    // Retired workers still run on this object, and StopThreads does not join them, so they have
    // to end here before the members are destroyed.
    for (auto& [thread, done] : retiredWorkers)
        JoinIfJoinable(thread);
    for (auto& [gameType, entry] : entries)
    {
        JoinIfJoinable(entry->worker);
        if (entry->connection && entry->connection->IsConnected())
            entry->connection->Disconnect();
    }
}

// Null before SetInstance has been called and again after Shutdown.
ConnectionManager* ConnectionManager::Instance()
{
    return InstanceHolder().get();
}

void ConnectionManager::SetInstance(std::unique_ptr<ConnectionManager> manager)
{
    // A manager already held is destroyed here, which joins its threads.
    InstanceHolder() = std::move(manager);
}

void ConnectionManager::StopThreads()
{
    // The detection thread is joined before the lock is taken, because it locks mutex itself to
    // store what it found; joining it under the lock could wait forever. Shutdown and the
    // destructor set shuttingDown first, which makes the thread skip the probes it has not begun.
    if (detectionThread.joinable())
    {
        detecting = false;
        detectionThread.join();
    }
    const std::lock_guard lock(mutex);
    for (auto& [gameType, entry] : entries)
    {
        entry->state = ConnectionState::Disconnected;
        // This join happens under the lock, which works because ConnectWorkerMain does not lock
        // mutex itself and only posts its result. Keep it that way.
        JoinIfJoinable(entry->worker);
        if (entry->connection && entry->connection->IsConnected())
            entry->connection->Disconnect();
    }
}

void ConnectionManager::Shutdown()
{
    ConnectionManager* manager = Instance();
    if (!manager)
        return;
    *manager->shuttingDown = true;
    // The flag is set before this, so callbacks still queued in the dispatcher do nothing once the
    // instance is gone.
    manager->StopThreads();
    InstanceHolder().reset();
}

// Creates the entry on first use; FindEntry only looks. Both expect the caller to hold mutex. The
// entry lives behind a pointer, so a reference to it stays valid when other game types are added.
ConnectionManager::ConnectionEntry& ConnectionManager::GetEntry(int gameType)
{
    auto& entry = entries[gameType];
    if (!entry)
        entry = std::make_unique<ConnectionEntry>();
    return *entry;
}

ConnectionManager::ConnectionEntry* ConnectionManager::FindEntry(int gameType)
{
    const auto found = entries.find(gameType);
    return found == entries.end() ? nullptr : found->second.get();
}

void ConnectionManager::AddListener(int gameType, IConnectionListener* listener)
{
    if (!listener || *shuttingDown)
        return;
    ConnectionState state = ConnectionState::Disconnected;
    std::string statusText;
    {
        const std::lock_guard lock(mutex);
        // Listening creates the entry, so a listener may register before anything has tried to
        // connect. The same listener is added once per game type, and a repeated call returns
        // without telling it the state again.
        ConnectionEntry& entry = GetEntry(gameType);
        if (std::find(entry.listeners.begin(), entry.listeners.end(), listener) != entry.listeners.end())
            return;
        entry.listeners.push_back(listener);
        state = entry.state;
        statusText = entry.statusText;
    }
    // Called without the lock, so the listener may ask the game at once.
    if (state != ConnectionState::Disconnected)
        listener->OnConnectionStateChanged(gameType, static_cast<int>(state), statusText);
}

// The list holds plain pointers that the manager does not own, so a listener has to be removed
// before it is destroyed. An unknown listener or game type is ignored.
void ConnectionManager::RemoveListener(int gameType, IConnectionListener* listener)
{
    if (!listener)
        return;
    const std::lock_guard lock(mutex);
    if (ConnectionEntry* entry = FindEntry(gameType))
    {
        const auto found = std::find(entry->listeners.begin(), entry->listeners.end(), listener);
        if (found != entry->listeners.end())
            entry->listeners.erase(found);
    }
}

void ConnectionManager::ConnectIfIdle(int gameType)
{
    if (*shuttingDown)
        return;
    // The test and the start share one lock, and ConnectAsync sets Connecting under it, so two
    // callers cannot both start an attempt. Disconnected and Failed both count as idle.
    const std::lock_guard lock(mutex);
    const ConnectionState state = GetEntry(gameType).state;
    if (state != ConnectionState::Connecting && state != ConnectionState::Connected)
        ConnectAsync(gameType);
}

void ConnectionManager::Reconnect(int gameType)
{
    if (*shuttingDown)
        return;
    // The connection is closed only between requests.
    const std::lock_guard request(requestMutex);
    const std::lock_guard lock(mutex);
    ConnectionEntry& entry = GetEntry(gameType);
    // An attempt under way is left to finish; its result serves this caller too.
    if (entry.state == ConnectionState::Connecting)
        return;
    if (entry.connection && entry.connection->IsConnected())
        entry.connection->Disconnect();
    entry.state = ConnectionState::Disconnected;
    ConnectAsync(gameType);
}

// Starts one connection attempt on a worker thread and returns without waiting for its answer. The
// caller must hold mutex. The object already in the entry is used again when its kind still fits.
void ConnectionManager::ConnectAsync(int gameType)
{
    ConnectionEntry& entry = GetEntry(gameType);
    entry.state = ConnectionState::Connecting;
    entry.statusText = "Connecting...";
    // Assigning a new thread over a joinable one ends the program, and joining here would hold the
    // caller up until the old attempt finishes. The old thread is therefore moved aside together
    // with its own done flag.
    if (entry.worker.joinable())
        retiredWorkers.emplace_back(std::move(entry.worker), entry.workerDone);
    for (auto retired = retiredWorkers.begin(); retired != retiredWorkers.end();)
    {
        // A worker sets its flag as its last step, so joining a flagged one takes practically no
        // time. Those still running stay in the list for the next attempt or the destructor.
        if (!retired->second || *retired->second)
        {
            JoinIfJoinable(retired->first);
            retired = retiredWorkers.erase(retired);
        }
        else
        {
            ++retired;
        }
    }
    const ConnectionType kind = ConnectionKindFor(gameType);
    // The engine may have come back over another transport (a game under Wine, then openc2e).
    if (entry.connection && entry.connection->GetStatus().connectionType != kind)
    {
        if (entry.connection->IsConnected())
            entry.connection->Disconnect();
        entry.connection.reset();
    }
    if (!entry.connection)
        entry.connection = makeConnection(kind);
    if (!entry.connection)
    {
        entry.state = ConnectionState::Failed;
        entry.statusText = "Failed to create connection";
        PostStateChange(gameType, ConnectionState::Failed, entry.statusText);
        return;
    }
    // The port is read anew for each attempt, since a reused connection still carries the port of
    // the previous one.
    ConnectionSettings settings = entry.connection->GetSettings();
    settings.port = CreatureConnection::ReadEnginePortFile();
    settings.ioTimeoutMs = 3000;
    if (IsCreatures1Or2(gameType))
        settings.preferredGame = gameType;
    entry.connection->SetSettings(settings);
    // Posted before the thread starts, so it is queued ahead of the worker's result.
    PostStateChange(gameType, ConnectionState::Connecting, "Connecting...");
    entry.workerDone = std::make_shared<std::atomic<bool>>(false);
    // The thread gets its own shared pointer, so the connection survives until the attempt ends
    // even if detection puts another one in the entry meanwhile.
    entry.worker = std::thread(&ConnectionManager::ConnectWorkerMain, this, gameType, entry.connection,
                               entry.workerDone);
}

void ConnectionManager::ConnectWorkerMain(int gameType, std::shared_ptr<IConnection> connection,
                                          std::shared_ptr<std::atomic<bool>> done)
{
    if (!*shuttingDown)
    {
        std::string reply;
        int resultCode = 0;
        // There is no separate connect call: this harmless script is the attempt itself. Only the
        // return value counts, so an engine that answers with a CAOS error code is still reached.
        const bool ok = connection->Execute(
            IsCreatures1Or2(gameType) ? "dde: putv 1" : "outs \"connection_test\"", reply, resultCode);
        std::string statusText;
        std::optional<std::string> reportedName;
        if (ok)
            statusText = gameType == 2   ? "Connected to Creatures 2"
                         : gameType == 1 ? "Connected to Creatures 1"
                                         : "Connected to " + CreatureConnection::GetEngineGameName("");
        else
            statusText = "Connection failed: " + connection->GetStatus().lastError;
        if (ok && !IsCreatures1Or2(gameType))
            reportedName = AskGameName(*connection, gameType);
        // The worker does not write to the entry. Its outcome goes with the connection it tried,
        // so OnConnectionStateEvent can tell whether it still applies.
        if (!*shuttingDown)
            Queue({gameType, ok ? ConnectionState::Connected : ConnectionState::Failed, statusText, true,
                   connection, reportedName});
    }
    *done = true;
}

void ConnectionManager::PostStateChange(int gameType, ConnectionState state, const std::string& statusText)
{
    // Without a connection attached, the change is not checked for being out of date and leaves
    // the reported name alone.
    Queue({gameType, state, statusText, false, {}, {}});
}

void ConnectionManager::Queue(StateChange change)
{
    // The callback copies the shared flag and reads it before touching this object, so one that
    // runs after the manager was destroyed returns without using it.
    dispatcher->Post(
        [this, flag = shuttingDown, change = std::move(change)]
        {
            if (!*flag)
                OnConnectionStateEvent(change);
        });
}

void ConnectionManager::OnConnectionStateEvent(const StateChange& change)
{
    // The change holds the connection weakly. If it has been destroyed, this is null, and
    // hasConnection still tells such a change apart from one that carried no connection.
    const std::shared_ptr<IConnection> connection = change.connection.lock();
    std::vector<IConnectionListener*> listeners;
    {
        const std::lock_guard lock(mutex);
        ConnectionEntry& entry = GetEntry(change.gameType);
        // The result of an attempt whose connection has been replaced since.
        if (change.hasConnection && connection != entry.connection)
            return;
        entry.state = change.state;
        entry.statusText = change.statusText;
        if (change.hasConnection)
            entry.reportedName = change.reportedName;
        // The list is copied and the callbacks run without the lock, so a listener can call
        // Execute or add and remove listeners from inside its callback.
        listeners = entry.listeners;
    }
    for (IConnectionListener* listener : listeners)
        listener->OnConnectionStateChanged(change.gameType, static_cast<int>(change.state),
                                           change.statusText);
}

// Tells each listener once, however many game types it is registered for: one registered for 1, 2
// and 3 gets a single call. The argument is -1 when no game answered.
void ConnectionManager::OnDetectionFinishedEvent(int gameType)
{
    if (*shuttingDown)
        return;
    std::vector<IConnectionListener*> listeners;
    {
        const std::lock_guard lock(mutex);
        for (const auto& [type, entry] : entries)
        {
            for (IConnectionListener* listener : entry->listeners)
            {
                if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end())
                    listeners.push_back(listener);
            }
        }
    }
    for (IConnectionListener* listener : listeners)
        listener->OnGameDetected(gameType);
}

// Runs one script and waits for its reply. A failed transport marks the entry Failed, while a CAOS
// error only fills in the result and leaves the game connected. An override below 1 keeps the
// connection's own timeout.
CaosResult ConnectionManager::Execute(int gameType, const std::string& script, int timeoutOverrideMs)
{
    CaosResult result;
    if (*shuttingDown)
    {
        result.errorMessage = "Connection manager is shutting down";
        return result;
    }
    // Requests wait for each other, but the state lock is held only around the look-ups, so a
    // slow game never holds up the callers that only ask how its connection stands.
    const std::lock_guard request(requestMutex);
    // This share keeps the connection alive for the whole request, even if detection replaces the
    // one in the entry.
    std::shared_ptr<IConnection> held;
    {
        const std::lock_guard lock(mutex);
        ConnectionEntry* entry = FindEntry(gameType);
        if (!entry || !entry->connection)
        {
            result.errorMessage = "No connection for this game type";
            return result;
        }
        if (entry->state != ConnectionState::Connected)
        {
            result.errorMessage = "Not connected to game";
            return result;
        }
        held = entry->connection;
    }
    IConnection& connection = *held;
    int savedTimeout = 0;
    // With 3000 ms set and an override of 10000, the script runs with 10000 and the 3000 is put
    // back right after. requestMutex is held throughout, so no other Execute runs under the
    // borrowed value.
    if (timeoutOverrideMs >= 1)
    {
        ConnectionSettings settings = connection.GetSettings();
        savedTimeout = settings.ioTimeoutMs;
        settings.ioTimeoutMs = timeoutOverrideMs;
        connection.SetSettings(settings);
    }
    const ConnectionType kind = connection.GetStatus().connectionType;
    std::string reply;
    int resultCode = 0;
    const bool ran = connection.Execute(ScriptBytes(kind, gameType, script), reply, resultCode);
    if (timeoutOverrideMs >= 1)
    {
        ConnectionSettings settings = connection.GetSettings();
        settings.ioTimeoutMs = savedTimeout;
        connection.SetSettings(settings);
    }
    // Both must hold: the transport delivered an answer, and the engine reported no error.
    result.success = ran && resultCode == 0;
    result.reply = ReplyText(kind, reply);
    result.caosErrorCode = resultCode;
    if (!ran)
    {
        result.errorMessage = connection.GetStatus().lastError;
        const std::lock_guard lock(mutex);
        ConnectionEntry* entry = FindEntry(gameType);
        // A connection replaced meanwhile (detection, a reconnect) is not the one that failed.
        if (entry && entry->connection == held)
        {
            // The state is set here as well as posted, so the next Execute is turned away at once
            // instead of waiting for the dispatcher to deliver the change.
            entry->state = ConnectionState::Failed;
            entry->statusText = "Connection lost";
            PostStateChange(gameType, ConnectionState::Failed, "Connection lost");
        }
    }
    else if (resultCode != 0)
    {
        // Code 5 with the reply "bad" gives "CAOS error 5: bad", and the state stays Connected.
        result.errorMessage = "CAOS error " + std::to_string(resultCode) + ": " + result.reply;
    }
    return result;
}

bool ConnectionManager::IsConnected(int gameType)
{
    const std::lock_guard lock(mutex);
    const ConnectionEntry* entry = FindEntry(gameType);
    return entry && entry->state == ConnectionState::Connected;
}

bool ConnectionManager::IsConnecting(int gameType)
{
    const std::lock_guard lock(mutex);
    const ConnectionEntry* entry = FindEntry(gameType);
    return entry && entry->state == ConnectionState::Connecting;
}

int ConnectionManager::GetConnectedGame(int gameType)
{
    const std::lock_guard lock(mutex);
    const ConnectionEntry* entry = FindEntry(gameType);
    // 0 stands for no connected game.
    if (!entry || !entry->connection || entry->state != ConnectionState::Connected)
        return 0;
    return entry->connection->GetConnectedGame();
}

std::string ConnectionManager::GetGameName(int gameType)
{
    const std::lock_guard lock(mutex);
    ConnectionEntry* entry = FindEntry(gameType);
    // Only the later engines tell their own name.
    if (!entry || entry->state != ConnectionState::Connected || gameType == 1 || gameType == 2)
        return CreatureConnection::GameTypeName(gameType);
    // Asked on first use, then kept in the entry for later calls.
    if (entry->gameName.empty())
        entry->gameName = CreatureConnection::GetEngineGameName("");
    return entry->gameName;
}

std::optional<std::string> ConnectionManager::GetReportedGameName(int gameType)
{
    const std::lock_guard lock(mutex);
    const ConnectionEntry* entry = FindEntry(gameType);
    // The state is checked because the entry keeps its reported name after a connection is lost.
    // For games 1 and 2 the worker asks for no name, so a connection made by it yields nothing.
    if (!entry || entry->state != ConnectionState::Connected)
        return std::nullopt;
    return entry->reportedName;
}

std::string ConnectionManager::GetTransportName(int gameType)
{
    const std::lock_guard lock(mutex);
    const ConnectionEntry* entry = FindEntry(gameType);
    if (!entry || !entry->connection || entry->state != ConnectionState::Connected)
        return {};
    switch (entry->connection->GetStatus().connectionType)
    {
    case ConnectionType::Default:
    case ConnectionType::SharedMemory:
        return "shared memory";
    case ConnectionType::Socket:
        return "TCP port " + std::to_string(entry->connection->GetSettings().port);
    case ConnectionType::OLE:
        return "OLE automation";
    case ConnectionType::C1C2Socket:
        return "SFC-CAOS/1 socket";
    }
    // Reached only by a number that names no kind.
    return {};
}

// Asks the game when type 3 is connected, and so may block as long as Execute does. When it is not
// connected or the script fails, the last stored name is returned.
std::string ConnectionManager::GetWorldName()
{
    // IsConnected has released mutex before Execute runs. Holding it across the call would take
    // the two locks in the reverse order.
    if (IsConnected(3))
    {
        const CaosResult result = Execute(3, "outs wnam");
        if (result.success)
            SetWorldName(std::string(TrimAsciiSpace(result.reply)));
    }
    return GetStoredWorldName();
}

std::string ConnectionManager::GetStoredWorldName()
{
    const std::lock_guard lock(mutex);
    return worldName;
}

void ConnectionManager::SetWorldName(const std::string& name)
{
    const std::lock_guard lock(mutex);
    // An empty name is ignored, so the last known one stays.
    if (!name.empty())
        worldName = name;
}

void ConnectionManager::StartDetection()
{
    // The exchange both tests and claims the flag, so of two calls at the same time only one
    // starts a thread.
    if (*shuttingDown || detecting.exchange(true))
        return;
    // The previous run has ended (it cleared the flag); it is joined, never left running.
    JoinIfJoinable(detectionThread);
    detectionThread = std::thread(&ConnectionManager::DetectionThreadMain, this);
}

// Tries the later engine first, then Creatures 2, then Creatures 1, and stores the first that
// answers as a connected entry. The scripts run without mutex held, which is taken only to store
// the outcome.
void ConnectionManager::DetectionThreadMain()
{
    int detected = -1;
    if (*shuttingDown)
    {
        detecting = false;
        return;
    }
    std::shared_ptr<IConnection> engine = makeConnection(ConnectionKindFor(3));
    ConnectionSettings settings = engine->GetSettings();
    settings.port = CreatureConnection::ReadEnginePortFile();
    // Shorter than the 3000 ms of a normal attempt, as up to three games are tried in turn.
    settings.ioTimeoutMs = 1000;
    engine->SetSettings(settings);
    std::string reply;
    int resultCode = 0;
    if (engine->Execute("outs \"connection_test\"", reply, resultCode))
    {
        detected = 3;
        // The game is asked before the connection is handed out, so the lock is not held meanwhile.
        std::string world;
        int worldCode = 0;
        // An engine that refuses the script answers with its error text, which names no world.
        const bool worldRead =
            engine->Execute(ScriptBytes(engine->GetStatus().connectionType, 3, "outs wnam"), world,
                            worldCode) &&
            worldCode == 0;
        std::optional<std::string> reportedName = AskGameName(*engine, 3);
        const std::string statusText = "Connected to " + CreatureConnection::GetEngineGameName("");
        const std::lock_guard lock(mutex);
        ConnectionEntry& entry = GetEntry(3);
        // A worker still trying the previous connection now reports one that no longer matches the
        // entry, so OnConnectionStateEvent drops its result.
        entry.connection = engine;
        entry.state = ConnectionState::Connected;
        entry.statusText = statusText;
        entry.reportedName = std::move(reportedName);
        // Assigned directly because mutex is already held here and SetWorldName locks it itself.
        if (worldRead)
            worldName = std::string(TrimAsciiSpace(CreatureConnection::DecodeEngineReply(world)));
        PostStateChange(3, ConnectionState::Connected, entry.statusText);
    }
    // Gives up this thread's share. After a success the entry keeps the connection alive; after a
    // failure it is released before the older games are tried.
    engine.reset();
    // With detected at 3 both calls return at once. With -1 and an answer from Creatures 2,
    // detected becomes 2 and the call for Creatures 1 does nothing.
    ProbeC1C2(detected, 2);
    ProbeC1C2(detected, 1);
    // Cleared before the finished event is posted, so a listener can start the next detection from
    // its callback.
    detecting = false;
    if (!*shuttingDown)
        dispatcher->Post(
            [this, flag = shuttingDown, detected]
            {
                if (!*flag)
                    OnDetectionFinishedEvent(detected);
            });
}

void ConnectionManager::ProbeC1C2(int& detected, int gameType)
{
    if (detected != -1 || *shuttingDown)
        return;
    // The game is asked before the lock is taken, so a slow answer does not hold up callers that
    // only read the state.
    ProbeC1C2Result probe = ProbeC1C2Game(gameType, makeConnection);
    if (!probe.ok)
        return;
    detected = gameType;
    const std::lock_guard lock(mutex);
    ConnectionEntry& entry = GetEntry(gameType);
    entry.connection = std::move(probe.connection);
    entry.state = ConnectionState::Connected;
    entry.statusText = std::string("Connected to ") + (gameType == 1 ? "Creatures 1" : "Creatures 2");
    PostStateChange(gameType, ConnectionState::Connected, entry.statusText);
}

// Tries one of the two older games over a new OLE connection and hands back that connection with
// the outcome. An empty maker falls back to CreateConnection, so this works without a manager.
ProbeC1C2Result ProbeC1C2Game(int gameType, const ConnectionManager::ConnectionMaker& makeConnection)
{
    ProbeC1C2Result result;
    result.connection = makeConnection ? makeConnection(ConnectionType::OLE)
                                       : CreatureConnection::CreateConnection(ConnectionType::OLE);
    ConnectionSettings settings = result.connection->GetSettings();
    settings.ioTimeoutMs = 1000;
    // Any number other than 1 is taken as 2.
    settings.preferredGame = gameType == 1 ? 1 : 2;
    result.connection->SetSettings(settings);
    std::string reply;
    int code = 0;
    // ok tells only that the call went through; the engine's own code is returned beside it, and
    // the reply is left undecoded.
    result.ok = result.connection->Execute("dde: putv 1", reply, code);
    result.code = code;
    result.reply = reply;
    if (!result.ok)
        result.error = result.connection->GetStatus().lastError;
    return result;
}
