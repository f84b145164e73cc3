#pragma once

#include <mutex>

#include "connection/IConnection.h"
#include "connection/LoopbackSocket.h"

namespace CreatureConnection
{

// Runs scripts in an engine of the later games through its TCP script port on this machine: one
// TCP connection per script, which carries the script and "\nrscr" and brings back the reply
// until the engine closes it. The wire has no result code, so a reply counts as result 0.
class SocketConnection final : public IConnection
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
    bool IsConnected() const override { return connected; }
    bool Execute(const std::string& script, std::string& reply, int& resultCode) override;
    bool Ping() override;
    bool ConnectWithRetry(int attempts, int initialDelayMs) override;
    ConnectionStatus GetStatus() const override { return status; }
    ConnectionSettings GetSettings() const override { return settings; }
    void SetSettings(const ConnectionSettings& newSettings) override;
    std::uint32_t GetMaxScriptSize() const override { return 0; }
    std::size_t GetLastReplyLength() const override { return lastReplyLength; }
    void SetKeepOpen(bool keepOpen) override { settings.keepOpen = keepOpen; }
    bool GetKeepOpen() const override { return settings.keepOpen; }
    std::int32_t GetConnectedGame() const override { return 0; }

private:
    bool OpenTcpConnection();
    void Fail(const std::string& error);

    ConnectionSettings settings;
    ConnectionStatus status;
    bool connected = false;
    std::size_t lastReplyLength = 0;
    LoopbackSocket socket;
    // Held for the whole of each Execute.
    std::mutex executeMutex;
};

} // namespace CreatureConnection
