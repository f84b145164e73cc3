#pragma once

#include <memory>

#include "connection/AutomationBackend.h"
#include "connection/IConnection.h"

namespace CreatureConnection
{

// Runs scripts in Creatures 1 or 2 through their automation servers. Every automation call runs
// on the connection's own worker thread, and the caller waits for it with a time-out, so a game
// that stops answering costs at most one time-out, never a hang. Scripts and replies are UTF-8.
class OLEConnection final : public IConnection
{
public:
    class Worker;

    explicit OLEConnection(std::shared_ptr<AutomationBackend> backend = GetPlatformAutomationBackend());
    ~OLEConnection() override;
    OLEConnection(const OLEConnection&) = delete;
    OLEConnection& operator=(const OLEConnection&) = delete;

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
    std::int32_t GetConnectedGame() const override { return connectedGame; }

private:
    std::shared_ptr<AutomationBackend> backend;
    ConnectionSettings settings;
    ConnectionStatus status;
    std::shared_ptr<Worker> worker;
    bool connected = false;
    std::size_t lastReplyLength = 0;
    // The game of the last successful attach; kept after a disconnect.
    std::int32_t connectedGame = 0;
};

// The text for a wait that ended without the task's result.
std::string FormatTimeoutError(bool stillQueued, int game, int timeoutMs);

} // namespace CreatureConnection
