/*
 * Finds a CAOS server for Creatures 1 or 2 on a local port, remembers that port and sends it
 * scripts. Being connected is only a flag here: RunExec passes the remembered port along with each
 * script instead of using an open socket. Execute connects when needed through ConnectLocked,
 * which tries the remembered port before FindServer searches. Connect, Disconnect, Execute, Ping
 * and SetSettings take the mutex first, and ConnectLocked, FindServer and RunExec rely on it being
 * held.
 */
#include "connection/C1C2SocketConnection.h"

#include <chrono>

#include "connection/ConnectionRetry.h"
#include "connection/LoopbackSocket.h"
#include "connection/TcpListenerTable.h"

namespace CreatureConnection
{

namespace
{

std::string GameName(int game)
{
    if (game == 1)
        return "Creatures 1";
    if (game == 2)
        return "Creatures 2";
    // Reached when no game is preferred; with the default range a failed search then reads
    // "Creatures 1 or 2 is not serving its CAOS socket on ports 20101 to 20110".
    return "Creatures 1 or 2";
}

} // namespace

std::vector<SfcServerInfo> ScanSfcPorts(int timeoutMs, SfcPortRange range)
{
    // Without a readable table no port is skipped. The queries run one after another, so the waits
    // for silent ports add up.
    const std::optional<std::set<int>> listening = ReadListeningPorts(range.first, range.last);
    std::vector<SfcServerInfo> servers;
    for (int port = range.first; port <= range.last; ++port)
    {
        if (listening && !listening->contains(port))
            continue;
        SfcServerInfo info;
        std::string error;
        if (QuerySfcInfo(port, timeoutMs, info, error))
            servers.push_back(std::move(info));
    }
    return servers;
}

C1C2SocketConnection::C1C2SocketConnection(SfcPortRange range)
    : ConnectionBase(ConnectionType::C1C2Socket), range(range)
{
}

bool C1C2SocketConnection::Connect()
{
    const std::lock_guard lock(mutex);
    return ConnectLocked();
}

// Sets serverPort and connectedGame together on success and leaves both alone on failure, with the
// reason in status.lastError.
bool C1C2SocketConnection::FindServer()
{
    const int ioTimeout = EffectiveIoTimeout(settings);
    const bool preferred = settings.preferredGame == 1 || settings.preferredGame == 2;
    if (settings.fixedPort)
    {
        SfcServerInfo info;
        if (!QuerySfcInfo(settings.port, ioTimeout, info, status.lastError))
            return false;
        if (preferred && info.game != settings.preferredGame)
        {
            status.lastError = "Port " + std::to_string(settings.port) + " serves " + GameName(info.game) +
                               ", not " + GameName(settings.preferredGame);
            return false;
        }
        serverPort = info.port;
        connectedGame = info.game;
        return true;
    }
    const std::vector<SfcServerInfo> servers = ScanSfcPorts(ioTimeout, range);
    // Without a preference Creatures 2 wins even on a higher port: with game 1 on 20101 and game 2
    // on 20102, 20102 is taken.
    const std::vector<int> wanted =
        preferred ? std::vector<int>{settings.preferredGame} : std::vector<int>{2, 1};
    for (const int game : wanted)
    {
        for (const SfcServerInfo& server : servers)
        {
            if (server.game == game)
            {
                serverPort = server.port;
                connectedGame = server.game;
                return true;
            }
        }
    }
    status.lastError = GameName(settings.preferredGame) + " is not serving its CAOS socket on ports " +
                       std::to_string(range.first) + " to " + std::to_string(range.last);
    return false;
}

bool C1C2SocketConnection::ConnectLocked()
{
    if (connected)
        return true;
    status.state = ConnectionState::Connecting;
    status.lastError.clear();
    if (serverPort != 0)
    {
        // The server found last time is taken as it is while something still listens there.
        const int connectTimeout = EffectiveConnectTimeout(settings);
        LoopbackSocket probe;
        // This shows only that something listens, not which game it serves. connectedGame stays as
        // the last search left it, and a change of game surfaces as WRONGGAME in Execute.
        if (ConnectLoopback(serverPort, connectTimeout, probe) == LoopbackFailure::None)
        {
            connected = true;
            status.state = ConnectionState::Connected;
            return true;
        }
    }
    serverPort = 0;
    if (!FindServer())
    {
        status.state = ConnectionState::Failed;
        return false;
    }
    connected = true;
    status.state = ConnectionState::Connected;
    return true;
}

void C1C2SocketConnection::Disconnect()
{
    const std::lock_guard lock(mutex);
    // serverPort is kept, so the next connect can probe it and skip the search.
    connected = false;
    status.state = ConnectionState::Disconnected;
}

C1C2SocketConnection::Exchange C1C2SocketConnection::RunExec(const std::string& script) const
{
    Exchange exchange;
    std::string bytes;
    // ok needs both a finished exchange and a reply that parses; answered is separate because
    // Execute forgets the port only when nothing answered.
    if (ExchangeSfcRequest(serverPort, BuildSfcRequest("EXEC", script, connectedGame),
                           EffectiveConnectTimeout(settings), EffectiveIoTimeout(settings), bytes,
                           exchange.error, exchange.answered))
        exchange.ok = ParseSfcReply(bytes, exchange.reply, exchange.error);
    return exchange;
}

bool C1C2SocketConnection::Execute(const std::string& script, std::string& reply, int& resultCode)
{
    const std::lock_guard lock(mutex);
    const bool wasOpen = connected;
    if (!connected && !ConnectLocked())
        return false;

    Exchange exchange = RunExec(script);
    if (!settings.fixedPort && (!exchange.answered || (exchange.ok && exchange.reply.status == "WRONGGAME")))
    {
        // Both must be cleared: with the flag set ConnectLocked would return at once, and with the
        // port set it would probe the same server again. The script is resent once; a second
        // failure is reported below.
        connected = false;
        serverPort = 0;
        if (!ConnectLocked())
        {
            resultCode = -1;
            return false;
        }
        exchange = RunExec(script);
    }
    if (!exchange.ok)
    {
        status.lastError = exchange.error;
        status.state = ConnectionState::Failed;
        connected = false;
        // An answer that did not parse still came from a server, so its port is kept.
        if (!exchange.answered)
            serverPort = 0;
        resultCode = -1;
        return false;
    }

    bool result = false;
    const std::string& replyStatus = exchange.reply.status;
    if (replyStatus == "WRONGGAME")
    {
        status.lastError = "Port " + std::to_string(serverPort) + " now serves " +
                           GameName(ReadLeadingInteger(exchange.reply.body));
        resultCode = -1;
    }
    else if (replyStatus == "OK" || replyStatus == "FAIL")
    {
        reply = exchange.reply.body;
        RecordReply(reply);
        // FAIL also returns true, because the game did answer and its text is in reply; only
        // resultCode tells the two apart.
        resultCode = replyStatus == "OK" ? 0 : -1;
        result = true;
    }
    else
    {
        status.lastError = !exchange.reply.body.empty()
                               ? exchange.reply.body
                               : "The engine refused the request (" + replyStatus + ")";
        resultCode = -1;
    }
    CloseAfterCall(wasOpen);
    return result;
}

bool C1C2SocketConnection::Ping()
{
    const std::lock_guard lock(mutex);
    if (!connected)
        return false;
    // The helper receives this connection while the lock is held, so the mutex has to be recursive
    // for it to come back through Execute.
    return PingWithShortTimeout(*this, settings.ioTimeoutMs, "dde: putv 1");
}

bool C1C2SocketConnection::ConnectWithRetry(int attempts, int initialDelayMs)
{
    return RetryWithBackoff(
        attempts, initialDelayMs, [this] { return ConnectAndPing(*this); }, SleepFor);
}

void C1C2SocketConnection::SetSettings(const ConnectionSettings& newSettings)
{
    const std::lock_guard lock(mutex);
    // Settings offered while connected are dropped, not stored for later.
    if (connected)
        return;
    // These three decide which server is chosen, so changing one invalidates the remembered port;
    // new timeouts alone do not.
    if (newSettings.port != settings.port || newSettings.fixedPort != settings.fixedPort ||
        newSettings.preferredGame != settings.preferredGame)
        serverPort = 0;
    settings = newSettings;
}

} // namespace CreatureConnection
