#pragma once

#include <memory>

#include "connection/AutomationBackend.h"
#include "connection/ConnectionBase.h"

namespace CreatureConnection
{

// Runs scripts in Creatures 1 or 2 through their automation servers. Every automation call runs
// on the connection's own worker thread, and the caller waits for it with a time-out, so a game
// that stops answering costs at most one time-out, never a hang. Scripts and replies are UTF-8.
class OLEConnection final : public ConnectionBase
{
public:
    class Worker;

    explicit OLEConnection(std::shared_ptr<AutomationBackend> backend = GetPlatformAutomationBackend());
    ~OLEConnection() override;
    OLEConnection(const OLEConnection&) = delete;
    OLEConnection& operator=(const OLEConnection&) = delete;

    bool Connect() override;
    void Disconnect() override;
    bool Execute(const std::string& script, std::string& reply, int& resultCode) override;
    bool Ping() override;
    bool ConnectWithRetry(int attempts, int initialDelayMs) override;
    std::int32_t GetConnectedGame() const override { return connectedGame; }

private:
    std::shared_ptr<AutomationBackend> backend;
    std::shared_ptr<Worker> worker;
    // The game of the last successful attach; kept after a disconnect.
    std::int32_t connectedGame = 0;
};

// The text for a wait that ended without the task's result.
std::string FormatTimeoutError(bool stillQueued, int game, int timeoutMs);

} // namespace CreatureConnection
