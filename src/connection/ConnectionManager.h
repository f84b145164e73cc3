#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "connection/IConnection.h"

// Hands work to the GUI thread, in the order it was handed over. The application does it with the
// toolkit's CallAfter; tests run it when they choose.
class GuiDispatcher
{
public:
    virtual ~GuiDispatcher() = default;
    virtual void Post(std::function<void()> work) = 0;
};

// Follows the connection of one game: the cover page, the export page.
class IConnectionListener
{
public:
    virtual ~IConnectionListener() = default;
    virtual void OnConnectionStateChanged(int gameType, int state, const std::string& statusText) = 0;
    virtual void OnGameDetected(int gameType) = 0;
};

struct CaosResult
{
    // The script ran and the engine reported no CAOS error.
    bool success = false;
    std::string reply;
    std::int32_t caosErrorCode = 0;
    std::string errorMessage;
};

// The one way the program reaches running games: one connection per game type (1 Creatures 1,
// 2 Creatures 2, 3 the later engine), opened in the background, used synchronously by the pages,
// with state changes reported to listeners on the GUI thread. Scripts and replies are UTF-8 here
// and converted for each kind of connection.
class ConnectionManager
{
public:
    using ConnectionMaker =
        std::function<std::unique_ptr<CreatureConnection::IConnection>(CreatureConnection::ConnectionType)>;
    // The kind of connection the later engine is reached through.
    using EngineKindChooser = std::function<CreatureConnection::ConnectionType()>;

    // Connections come from the factory, and the later engine's kind from what this machine
    // shows of it, unless a maker is given (tests): then the kind is the chooser's, shared memory
    // without one.
    explicit ConnectionManager(std::shared_ptr<GuiDispatcher> dispatcher, ConnectionMaker makeConnection = {},
                               EngineKindChooser chooseEngineKind = {});
    ~ConnectionManager();
    ConnectionManager(const ConnectionManager&) = delete;
    ConnectionManager& operator=(const ConnectionManager&) = delete;

    // Null before start-up installs the manager and after Shutdown.
    static ConnectionManager* Instance();
    static void SetInstance(std::unique_ptr<ConnectionManager> manager);
    // Stops detection and every attempt, disconnects and destroys the manager.
    static void Shutdown();

    void AddListener(int gameType, IConnectionListener* listener);
    void RemoveListener(int gameType, IConnectionListener* listener);
    void ConnectIfIdle(int gameType);
    void Reconnect(int gameType);
    // Runs the script and waits for its reply; a time-out of 1 or more replaces the connection's.
    CaosResult Execute(int gameType, const std::string& script, int timeoutOverrideMs = 0);
    bool IsConnected(int gameType);
    bool IsConnecting(int gameType);
    int GetConnectedGame(int gameType);
    std::string GetGameName(int gameType);
    // What a later engine called itself ("outs gnam") when it was connected; asked on the thread
    // that connected it, so that a window never waits behind another request to learn it. Nothing
    // when not connected or when the game did not say.
    std::optional<std::string> GetReportedGameName(int gameType);
    // How the connection of the game reaches it ("TCP port 20001", "shared memory"); empty when
    // not connected.
    std::string GetTransportName(int gameType);
    std::string GetWorldName();
    // The name GetWorldName kept last, without asking the game.
    std::string GetStoredWorldName();
    void SetWorldName(const std::string& name);
    // Looks for a running game on a thread of its own; listeners hear which one it found.
    void StartDetection();

private:
    struct ConnectionEntry
    {
        std::shared_ptr<CreatureConnection::IConnection> connection;
        std::string gameName;
        std::optional<std::string> reportedName;
        std::vector<IConnectionListener*> listeners;
        std::atomic<CreatureConnection::ConnectionState> state{
            CreatureConnection::ConnectionState::Disconnected};
        std::string statusText;
        std::thread worker;
        std::shared_ptr<std::atomic<bool>> workerDone;
    };
    struct StateChange
    {
        int gameType = 0;
        CreatureConnection::ConnectionState state = CreatureConnection::ConnectionState::Disconnected;
        std::string statusText;
        bool hasConnection = false;
        std::weak_ptr<CreatureConnection::IConnection> connection;
        std::optional<std::string> reportedName;
    };

    ConnectionEntry& GetEntry(int gameType);
    ConnectionEntry* FindEntry(int gameType);
    void ConnectAsync(int gameType);
    void PostStateChange(int gameType, CreatureConnection::ConnectionState state,
                         const std::string& statusText);
    void Queue(StateChange change);
    void OnConnectionStateEvent(const StateChange& change);
    void OnDetectionFinishedEvent(int gameType);
    void ConnectWorkerMain(int gameType, std::shared_ptr<CreatureConnection::IConnection> connection,
                           std::shared_ptr<std::atomic<bool>> done);
    void DetectionThreadMain();
    void ProbeC1C2(int& detected, int gameType);
    void StopThreads();

    // The kind of connection a game type is reached through.
    CreatureConnection::ConnectionType ConnectionKindFor(int gameType) const;

    std::shared_ptr<GuiDispatcher> dispatcher;
    ConnectionMaker makeConnection;
    EngineKindChooser chooseEngineKind;
    std::map<int, std::unique_ptr<ConnectionEntry>> entries;
    // Guards the entries and the world name; never held while a game is asked anything.
    std::recursive_mutex mutex;
    // Lets one request at a time talk to the games. Taken before `mutex` where both are held.
    std::recursive_mutex requestMutex;
    std::atomic<bool> detecting{false};
    std::thread detectionThread;
    std::string worldName;
    std::vector<std::pair<std::thread, std::shared_ptr<std::atomic<bool>>>> retiredWorkers;
    // Shared with the work handed to the GUI thread, which may run after the manager is gone.
    std::shared_ptr<std::atomic<bool>> shuttingDown = std::make_shared<std::atomic<bool>>(false);
};

// The outcome of asking Creatures 1 or 2 for "dde: putv 1" on a connection of its own.
struct ProbeC1C2Result
{
    std::unique_ptr<CreatureConnection::IConnection> connection;
    bool ok = false;
    std::int32_t code = 0;
    std::string reply;
    std::string error;
};

ProbeC1C2Result ProbeC1C2Game(int gameType, const ConnectionManager::ConnectionMaker& makeConnection = {});
