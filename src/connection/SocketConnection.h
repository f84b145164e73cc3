#pragma once

#include <mutex>
#include <string_view>

#include "connection/ConnectionBase.h"
#include "connection/LoopbackSocket.h"

namespace CreatureConnection
{

// The bytes of one request: the script, then the marker line "rscr" with its line end. Engines
// that look for "\nrscr" and those that look for a line "rscr" both see its end; the sender also
// shuts its sending side, for the engines that read until the client stops.
std::string BuildScriptPortRequest(const std::string& script, bool prefixExecute);

// How an engine reports over the script port that a script failed: this, then its error text.
inline constexpr std::string_view InBandErrorPrefix = "### EXCEPTION:";

// Runs scripts in an engine of the later games through its TCP script port on this machine: one
// TCP connection per script, which carries the request and brings back the reply until the
// engine closes it. The wire has no result code: a reply in the in-band error form counts as
// result -1 with the engine's text as the reply, any other reply as result 0.
class SocketConnection final : public ConnectionBase
{
public:
    // The port is the engine's port file's.
    SocketConnection();
    ~SocketConnection() override;
    SocketConnection(const SocketConnection&) = delete;
    SocketConnection& operator=(const SocketConnection&) = delete;

    // Opens nothing: every script opens its own TCP connection.
    bool Connect() override;
    void Disconnect() override;
    bool Execute(const std::string& script, std::string& reply, int& resultCode) override;
    bool Ping() override;
    bool ConnectWithRetry(int attempts, int initialDelayMs) override;

private:
    bool OpenTcpConnection();
    void Fail(const std::string& error);

    LoopbackSocket socket;
    // Held for the whole of each Execute.
    std::mutex executeMutex;
};

} // namespace CreatureConnection
