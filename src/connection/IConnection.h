#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// What every way of running a CAOS script in a running game shares. Scripts and replies are 8-bit
// strings; which code page they are in is the caller's concern.
namespace CreatureConnection
{

// The kind of a connection; the numbers are stored in settings and must not change.
enum class ConnectionType : std::int32_t
{
    Default = 0,
    Socket = 1,
    SharedMemory = 2,
    OLE = 3,
    C1C2Socket = 4,
};

enum class ConnectionState : std::int32_t
{
    Disconnected = 0,
    Connecting = 1,
    Connected = 2,
    Failed = 3,
};

inline constexpr int DefaultTimeoutMs = 5000;

// The name of a game type (1, 2 or 3) where no running game has told its own.
inline std::string GameTypeName(int gameType)
{
    switch (gameType)
    {
    case 1:
        return "Creatures 1";
    case 2:
        return "Creatures 2";
    case 3:
        return "Creatures 3 / Docking Station";
    default:
        return "Unknown";
    }
}

struct ConnectionSettings
{
    std::int32_t port = 20001;
    bool fixedPort = false;
    std::string serverName = "Docking Station";
    bool autoDetectGame = true;
    std::int32_t ioTimeoutMs = 5000;
    std::int32_t connectTimeoutMs = 2000;
    bool keepOpen = false;
    bool prefixExecute = false;
    std::int32_t preferredGame = 0;
};

struct ConnectionStatus
{
    ConnectionState state = ConnectionState::Disconnected;
    ConnectionType connectionType = ConnectionType::Default;
    std::string lastError;
    std::string lastReply;
};

// ioTimeoutMs as the transports use it: 0 or less means the default.
inline int EffectiveIoTimeout(const ConnectionSettings& settings)
{
    return settings.ioTimeoutMs > 0 ? settings.ioTimeoutMs : DefaultTimeoutMs;
}

// connectTimeoutMs falls back to the I/O time-out.
inline int EffectiveConnectTimeout(const ConnectionSettings& settings)
{
    return settings.connectTimeoutMs > 0 ? settings.connectTimeoutMs : EffectiveIoTimeout(settings);
}

class IConnection
{
public:
    virtual ~IConnection() = default;
    virtual bool Connect() = 0;
    virtual void Disconnect() = 0;
    virtual bool IsConnected() const = 0;
    // True when a reply arrived; resultCode 0 means the script ran without a CAOS error. On
    // false, lastError says why and resultCode is only meaningful where the class says so.
    virtual bool Execute(const std::string& script, std::string& reply, int& resultCode) = 0;
    virtual bool Ping() = 0;
    virtual bool ConnectWithRetry(int attempts, int initialDelayMs) = 0;
    virtual ConnectionStatus GetStatus() const = 0;
    virtual ConnectionSettings GetSettings() const = 0;
    // Ignored while connected.
    virtual void SetSettings(const ConnectionSettings& settings) = 0;
    // 0 when no limit is known.
    virtual std::uint32_t GetMaxScriptSize() const = 0;
    virtual std::size_t GetLastReplyLength() const = 0;
    virtual void SetKeepOpen(bool keepOpen) = 0;
    virtual bool GetKeepOpen() const = 0;
    // 1 Creatures 1, 2 Creatures 2, 0 when the connection does not tell.
    virtual std::int32_t GetConnectedGame() const = 0;
};

} // namespace CreatureConnection
