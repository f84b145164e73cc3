#pragma once

#include <string>

#include "connection/IConnection.h"

namespace CreatureConnection
{

// What every connection class holds the same way: its settings, its status, the connected flag
// and the length of the last reply, with the operations that only read or write them.
class ConnectionBase : public IConnection
{
public:
    bool IsConnected() const override { return connected; }
    ConnectionStatus GetStatus() const override { return status; }
    ConnectionSettings GetSettings() const override { return settings; }
    // Settings change only between connections; keepOpen changes at any time.
    void SetSettings(const ConnectionSettings& newSettings) override
    {
        if (!connected)
            settings = newSettings;
    }
    std::uint32_t GetMaxScriptSize() const override { return 0; }
    std::size_t GetLastReplyLength() const override { return lastReplyLength; }
    void SetKeepOpen(bool keepOpen) override { settings.keepOpen = keepOpen; }
    bool GetKeepOpen() const override { return settings.keepOpen; }
    std::int32_t GetConnectedGame() const override { return 0; }

protected:
    explicit ConnectionBase(ConnectionType type) { status.connectionType = type; }

    void RecordReply(const std::string& reply)
    {
        lastReplyLength = reply.size();
        status.lastReply = reply;
    }
    // A call closes the connection it ends in, unless it was open before and is to stay open.
    void CloseAfterCall(bool wasOpen)
    {
        if (!(wasOpen && settings.keepOpen))
            Disconnect();
    }

    ConnectionSettings settings;
    ConnectionStatus status;
    bool connected = false;
    std::size_t lastReplyLength = 0;
};

} // namespace CreatureConnection
