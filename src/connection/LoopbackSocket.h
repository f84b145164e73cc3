#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// TCP to a port of this machine (127.0.0.1), the only peer the engine connections talk to. Every
// connect, send and receive is bounded by a time-out, so a peer that stops answering never holds
// the caller longer than that.
namespace CreatureConnection
{

// An owned socket descriptor, closed when it goes.
class LoopbackSocket
{
public:
    LoopbackSocket() = default;
    explicit LoopbackSocket(int descriptor) : descriptor(descriptor) {}
    ~LoopbackSocket();
    LoopbackSocket(LoopbackSocket&& other) noexcept;
    LoopbackSocket& operator=(LoopbackSocket&& other) noexcept;
    LoopbackSocket(const LoopbackSocket&) = delete;
    LoopbackSocket& operator=(const LoopbackSocket&) = delete;

    bool IsOpen() const { return descriptor >= 0; }
    int Descriptor() const { return descriptor; }
    void Close();
    // False when the peer stopped taking bytes or the send time-out passed.
    bool SendAll(std::string_view bytes);

    enum class Received
    {
        Data,
        Closed,
        Failed,
    };
    // Appends at most maxBytes to the text.
    Received ReceiveSome(std::string& text, std::size_t maxBytes);

private:
    int descriptor = -1;
};

enum class LoopbackFailure
{
    None,
    CreateSocket,
    SetNonBlocking,
    Refused,
    TimedOut,
    WaitFailed,
    RestoreBlocking,
};

// Connects within connectTimeoutMs and gives the socket send and receive time-outs of ioTimeoutMs.
LoopbackFailure ConnectLoopback(int port, int connectTimeoutMs, int ioTimeoutMs, LoopbackSocket& socket);

// Replies larger than this are not from an engine.
inline constexpr std::size_t MaxReplyBytes = 64u * 1024u * 1024u;

} // namespace CreatureConnection
