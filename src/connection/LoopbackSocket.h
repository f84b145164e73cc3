#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

// TCP to a port of this machine (127.0.0.1), the only peer the engine connections talk to. The
// connect is bounded by its time-out and a whole request (sending it and reading the reply) by
// one deadline, so a peer that answers a byte at a time never holds the caller longer either.
namespace CreatureConnection
{

// The moment by which a whole exchange must be over, on the steady clock.
class Deadline
{
public:
    explicit Deadline(int milliseconds)
        : end(std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds))
    {
    }
    // Whole milliseconds left, rounded up so that a wait never ends just before the deadline;
    // 0 once it has passed.
    int RemainingMs() const;

private:
    std::chrono::steady_clock::time_point end;
};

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
    // False when the peer stopped taking bytes or the deadline passed.
    bool SendAll(std::string_view bytes, const Deadline& deadline);
    // Tells the peer that the request is complete; the reply can still be read.
    void ShutdownSending();

    enum class Received
    {
        Data,
        Closed,
        Failed,
        TimedOut,
    };
    // Appends at most maxBytes to the text, waiting no longer than the deadline.
    Received ReceiveSome(std::string& text, std::size_t maxBytes, const Deadline& deadline);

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

// Connects within connectTimeoutMs; sending and receiving then wait no longer than their deadline.
LoopbackFailure ConnectLoopback(int port, int connectTimeoutMs, LoopbackSocket& socket);

// Replies larger than this are not from an engine.
inline constexpr std::size_t MaxReplyBytes = 64u * 1024u * 1024u;

} // namespace CreatureConnection
