/*
 * Sends each script over a TCP connection of its own and reads the reply until the engine closes
 * it. Execute does all the work: it opens the socket, sends the request, shuts the sending side,
 * collects the reply and disconnects again, so connected is true only during a call. Ping and
 * ConnectWithRetry are small scripts run through Execute, since Connect itself contacts nothing.
 */
#include "connection/SocketConnection.h"

#include "connection/ConnectionRetry.h"
#include "connection/RunningEngines.h"

namespace CreatureConnection
{

// With the prefix, the script "outs 1" becomes "execute\nouts 1\nrscr\n"; without it, "outs
// 1\nrscr\n".
std::string BuildScriptPortRequest(const std::string& script, bool prefixExecute)
{
    std::string request = prefixExecute ? "execute\n" + script : script;
    request += "\nrscr\n";
    return request;
}

SocketConnection::SocketConnection() : ConnectionBase(ConnectionType::Socket)
{
    settings.port = ReadEnginePortFile();
}

SocketConnection::~SocketConnection()
{
    Disconnect();
}

// True says nothing about whether an engine is there; Ping finds that out.
bool SocketConnection::Connect()
{
    status.state = ConnectionState::Disconnected;
    return true;
}

void SocketConnection::Disconnect()
{
    if (!connected)
        return;
    socket.Close();
    connected = false;
    status.state = ConnectionState::Disconnected;
}

// Closes the socket itself: connected is not yet set when opening fails, so Disconnect would
// return without closing it.
void SocketConnection::Fail(const std::string& error)
{
    status.state = ConnectionState::Failed;
    status.lastError = error;
    socket.Close();
}

// connected is set only on success. The other outcomes differ just in the text they leave in
// lastError.
bool SocketConnection::OpenTcpConnection()
{
    status.state = ConnectionState::Connecting;
    status.lastError.clear();
    const int connectTimeout = EffectiveConnectTimeout(settings);
    const std::string port = std::to_string(settings.port);
    switch (ConnectLoopback(settings.port, connectTimeout, socket))
    {
    case LoopbackFailure::None:
        connected = true;
        status.state = ConnectionState::Connected;
        return true;
    case LoopbackFailure::CreateSocket:
        Fail("Failed to create socket");
        return false;
    case LoopbackFailure::SetNonBlocking:
        Fail("Failed to set socket non-blocking");
        return false;
    case LoopbackFailure::Refused:
        Fail("Failed to connect to Creatures engine on port " + port);
        return false;
    case LoopbackFailure::TimedOut:
        Fail("Timed out connecting to Creatures engine on port " + port);
        return false;
    case LoopbackFailure::WaitFailed:
        Fail("Failed waiting to connect to Creatures engine on port " + port);
        return false;
    case LoopbackFailure::RestoreBlocking:
        Fail("Failed to restore socket blocking mode");
        return false;
    }
    return false;
}

// A script that fails still returns true, with -1 in resultCode and the engine's whole text,
// prefix included, in reply. False means that the exchange itself failed; reply may then hold a
// part.
bool SocketConnection::Execute(const std::string& script, std::string& reply, int& resultCode)
{
    // Calls from several threads queue here, because they share one socket and one status. The
    // mutex is not recursive, so nothing below may call Execute.
    const std::lock_guard lock(executeMutex);
    if (connected)
        Disconnect();
    if (!OpenTcpConnection())
        return false;

    // One deadline for the whole exchange, however the engine spreads its bytes over it.
    const Deadline deadline(EffectiveIoTimeout(settings));
    if (!socket.SendAll(BuildScriptPortRequest(script, settings.prefixExecute), deadline))
    {
        status.lastError = "Failed to send script to engine";
        Disconnect();
        return false;
    }
    // Only sending ends here; the reply still arrives on the same socket.
    socket.ShutdownSending();

    reply.clear();
    for (;;)
    {
        const LoopbackSocket::Received received = socket.ReceiveSome(reply, 65535, deadline);
        if (received == LoopbackSocket::Received::Closed)
            break;
        if (received == LoopbackSocket::Received::Failed || received == LoopbackSocket::Received::TimedOut)
        {
            // Disconnect sets the state to Disconnected but leaves lastError, so the reason
            // outlives the closing.
            status.lastError = "Failed to receive response from engine";
            Disconnect();
            return false;
        }
        // A reply this large is not the engine's; reading on would only fill memory.
        if (reply.size() > MaxReplyBytes)
        {
            status.lastError = "Response from engine is larger than 64 MiB";
            Disconnect();
            return false;
        }
    }
    // The wire has no result code, but openc2e answers a script that fails with its error text
    // in this form instead of the script's output.
    resultCode = reply.starts_with(InBandErrorPrefix) ? -1 : 0;
    RecordReply(reply);
    Disconnect();
    return true;
}

bool SocketConnection::Ping()
{
    // Execute reads its time-outs from settings, so they are shortened to one second for this call
    // and put back whether or not it worked.
    const ConnectionSettings saved = settings;
    settings.ioTimeoutMs = 1000;
    settings.connectTimeoutMs = 1000;
    std::string reply;
    int resultCode = 0;
    const bool ran = Execute("outs \"ping\"", reply, resultCode);
    settings.ioTimeoutMs = saved.ioTimeoutMs;
    settings.connectTimeoutMs = saved.connectTimeoutMs;
    return ran && resultCode == 0;
}

// Runs a real script on each attempt, because Connect would succeed without an engine. Unlike
// Ping, it keeps the configured time-outs.
bool SocketConnection::ConnectWithRetry(int attempts, int initialDelayMs)
{
    return RetryWithBackoff(
        attempts, initialDelayMs,
        [this]
        {
            std::string reply;
            int resultCode = 0;
            return Execute("outs \"test\"", reply, resultCode) && resultCode == 0;
        },
        SleepWithJitter);
}

} // namespace CreatureConnection
