#pragma once

#include <mutex>
#include <vector>

#include "connection/ConnectionBase.h"
#include "connection/SfcProtocol.h"

namespace CreatureConnection
{

// The ports where the CAOS servers of Creatures 1 and 2 listen.
struct SfcPortRange
{
    int first = 20101;
    int last = 20110;
};

// Every server of the range that answers INFO, in ascending port order; only the ports some
// socket listens on are asked, when the listener tables can be read.
std::vector<SfcServerInfo> ScanSfcPorts(int timeoutMs, SfcPortRange range = {});

// Runs scripts in Creatures 1 or 2 through an "SFC-CAOS/1" server of this machine: the one on
// the configured port, or the first found in the port range that serves the wanted game. A server
// that has gone or now serves the other game costs one new search in the next script.
class C1C2SocketConnection final : public ConnectionBase
{
public:
    explicit C1C2SocketConnection(SfcPortRange range = {});

    bool Connect() override;
    void Disconnect() override;
    bool Execute(const std::string& script, std::string& reply, int& resultCode) override;
    bool Ping() override;
    bool ConnectWithRetry(int attempts, int initialDelayMs) override;
    void SetSettings(const ConnectionSettings& newSettings) override;
    std::int32_t GetConnectedGame() const override { return connectedGame; }

private:
    bool ConnectLocked();
    bool FindServer();
    struct Exchange
    {
        bool ok = false;
        bool answered = false;
        SfcReply reply;
        std::string error;
    };
    Exchange RunExec(const std::string& script) const;

    SfcPortRange range;
    // The server found by the last search, 0 when none is known.
    std::int32_t serverPort = 0;
    std::int32_t connectedGame = 0;
    std::recursive_mutex mutex;
};

} // namespace CreatureConnection
