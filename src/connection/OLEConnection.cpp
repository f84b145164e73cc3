/*
 * Runs scripts by posting tasks to a worker thread and turns their results into a status, a reply
 * and a result code. Connect starts the worker when there is none and posts the attach; Execute
 * connects first if needed, then posts the script and waits. Disconnect posts a detach but keeps
 * the worker, so a later Connect reuses it. The connected flag and the status belong to the
 * calling side, and the tasks write only to the session and their own result object.
 */
#include "connection/OLEConnection.h"

#include "connection/AutomationCalls.h"
#include "connection/ComWorker.h"
#include "connection/ConnectionRetry.h"

namespace CreatureConnection
{

// A task still queued was held up by an earlier one, so the text speaks of that request and leaves
// out the time-out. Game 2 with 5000 ms otherwise gives "Creatures 2 did not respond within 5000
// ms".
std::string FormatTimeoutError(bool stillQueued, int game, int timeoutMs)
{
    const std::string name = game == 2 ? "Creatures 2" : game == 1 ? "Creatures 1" : "Creatures 1 or 2";
    if (stillQueued)
        return name + " has not answered an earlier request that timed out";
    return name + " did not respond within " + std::to_string(timeoutMs) + " ms";
}

OLEConnection::OLEConnection(std::shared_ptr<AutomationBackend> backend)
    : ConnectionBase(ConnectionType::OLE), backend(std::move(backend))
{
}

OLEConnection::~OLEConnection()
{
    // The thread lets go of the game itself when it ends, so no detach task is posted.
    if (worker)
        worker->Shutdown(EffectiveIoTimeout(settings));
}

bool OLEConnection::Connect()
{
    if (connected)
        return true;
    status.state = ConnectionState::Connecting;
    status.lastError.clear();
    if (!worker)
        worker = Worker::Start(backend);
    if (!worker)
    {
        status.state = ConnectionState::Failed;
        status.lastError = "Failed to start the COM worker thread";
        return false;
    }
    // The task holds its own reference to the result. If the wait times out and the task runs
    // later, it still writes to live memory, which a captured local variable would not guarantee.
    const auto result = std::make_shared<ConnectResult>();
    const int preferredGame = settings.preferredGame;
    const int timeout = EffectiveConnectTimeout(settings);
    const TaskWaitResult outcome = worker->PostAndWait([result, preferredGame](ComSession& session)
                                                       { AttachToGame(session, preferredGame, *result); },
                                                       timeout);
    if (outcome != TaskWaitResult::Completed)
    {
        status.state = ConnectionState::Failed;
        status.lastError =
            FormatTimeoutError(outcome == TaskWaitResult::TimedOutQueued, preferredGame, timeout);
        return false;
    }
    if (!result->connected)
    {
        status.state = ConnectionState::Failed;
        status.lastError = result->error;
        return false;
    }
    connectedGame = result->game;
    connected = true;
    status.state = ConnectionState::Connected;
    return true;
}

void OLEConnection::Disconnect()
{
    // Posted without waiting for a result, since the game may be the very thing that has stopped
    // answering.
    if (worker)
        worker->Post([](ComSession& session) { DetachFromGame(session); });
    connected = false;
    status.state = ConnectionState::Disconnected;
}

// True means that the script ran, not that it succeeded: a script the game reports as failed still
// fills the reply and gives resultCode -1.
bool OLEConnection::Execute(const std::string& script, std::string& reply, int& resultCode)
{
    // Noted before Connect changes the flag, because CloseAfterCall is told whether the connection
    // was open before this call.
    const bool wasOpen = connected;
    if (!connected && !Connect())
        return false;

    const auto result = std::make_shared<InvokeResult>();
    const int timeout = EffectiveIoTimeout(settings);
    const TaskWaitResult outcome = worker->PostAndWait(
        [result, script](ComSession& session) { InvokeScript(session, script, *result); }, timeout);
    if (outcome != TaskWaitResult::Completed)
    {
        // Disconnect changes the state but not lastError, so the time-out text survives it. The
        // next Execute has to attach again.
        status.lastError =
            FormatTimeoutError(outcome == TaskWaitResult::TimedOutQueued, connectedGame, timeout);
        resultCode = -1;
        Disconnect();
        return false;
    }

    bool ran = false;
    // The order matters: the HRESULT is looked at only when the call ran, the error text only when
    // the HRESULT is no failure, and the reply only when both are clear.
    if (!result->ran)
    {
        status.lastError = "No dispatch interface";
    }
    else if (Failed(result->hr))
    {
        status.lastError = result->operation + " failed (HRESULT: " + FormatHResult(result->hr) + ")";
        resultCode = -1;
    }
    else if (!result->error.empty())
    {
        status.lastError = result->error;
        resultCode = -1;
    }
    else
    {
        reply = result->reply;
        RecordReply(reply);
        resultCode = result->succeeded ? 0 : -1;
        ran = true;
    }
    CloseAfterCall(wasOpen);
    return ran;
}

bool OLEConnection::Ping()
{
    // Unlike Execute, a ping does not open a closed connection.
    if (!connected)
        return false;
    return PingWithShortTimeout(*this, settings.ioTimeoutMs, "dde: putv 1");
}

bool OLEConnection::ConnectWithRetry(int attempts, int initialDelayMs)
{
    return RetryWithBackoff(
        attempts, initialDelayMs, [this] { return ConnectAndPing(*this); }, SleepFor);
}

} // namespace CreatureConnection
