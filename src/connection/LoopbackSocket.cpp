#include "connection/LoopbackSocket.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <utility>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace CreatureConnection
{

LoopbackSocket::~LoopbackSocket()
{
    Close();
}

// The source is left at -1, so its destructor closes nothing and the descriptor keeps a single
// owner.
LoopbackSocket::LoopbackSocket(LoopbackSocket&& other) noexcept
    : descriptor(std::exchange(other.descriptor, -1))
{
}

LoopbackSocket& LoopbackSocket::operator=(LoopbackSocket&& other) noexcept
{
    // Without this check a self-move would close the descriptor and leave the object at -1.
    if (this != &other)
    {
        Close();
        descriptor = std::exchange(other.descriptor, -1);
    }
    return *this;
}

void LoopbackSocket::Close()
{
    // The member becomes -1 before close runs, so a second Close does nothing and cannot hit a
    // number the system has since given to another file.
    if (descriptor >= 0)
        ::close(std::exchange(descriptor, -1));
}

int Deadline::RemainingMs() const
{
    const auto left = end - std::chrono::steady_clock::now();
    if (left <= std::chrono::steady_clock::duration::zero())
        return 0;
    // Rounding down would turn 0.4 ms into 0, which WaitUntilReady takes for a passed deadline.
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
}

namespace
{

enum class Readiness
{
    Ready,
    TimedOut,
    Failed,
};

// Waits until the socket can take or give bytes (or has an error to report) or the deadline passes.
Readiness WaitUntilReady(int descriptor, short events, const Deadline& deadline)
{
    // A signal can end poll early with EINTR. Each round asks the deadline again, so repeated
    // signals do not lengthen the wait.
    for (;;)
    {
        const int left = deadline.RemainingMs();
        if (left == 0)
            return Readiness::TimedOut;
        pollfd watch{descriptor, events, 0};
        const int ready = ::poll(&watch, 1, left);
        // An error or hang-up on the socket also counts as ready; the send or recv that follows
        // reports it.
        if (ready > 0)
            return Readiness::Ready;
        if (ready < 0 && errno != EINTR)
            return Readiness::Failed;
    }
}

// Reads errno, so it has to be asked straight after the failed call, before another call can
// change it.
bool WouldBlock()
{
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}

} // namespace

// After a false return part of the bytes may already have gone out, so the same connection cannot
// simply be given the request again.
bool LoopbackSocket::SendAll(std::string_view bytes, const Deadline& deadline)
{
    constexpr std::size_t Piece = 65536;
    while (!bytes.empty())
    {
        if (WaitUntilReady(descriptor, POLLOUT, deadline) != Readiness::Ready)
            return false;
        // MSG_NOSIGNAL makes a closed peer an error return; otherwise SIGPIPE could end the
        // process. A request of 150000 bytes takes at least three sends: 65536, 65536 and 18928.
        const ssize_t sent =
            ::send(descriptor, bytes.data(), std::min(bytes.size(), Piece), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && WouldBlock())
            continue;
        if (sent <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

void LoopbackSocket::ShutdownSending()
{
    // A peer that has already closed is seen by the receive that follows.
    ::shutdown(descriptor, SHUT_WR);
}

LoopbackSocket::Received LoopbackSocket::ReceiveSome(std::string& text, std::size_t maxBytes,
                                                     const Deadline& deadline)
{
    const std::size_t start = text.size();
    for (;;)
    {
        switch (WaitUntilReady(descriptor, POLLIN, deadline))
        {
        case Readiness::TimedOut:
            return Received::TimedOut;
        case Readiness::Failed:
            return Received::Failed;
        case Readiness::Ready:
            break;
        }
        // The text is grown for recv and then cut to what came: with 10 bytes present, maxBytes
        // 4096 and 100 received, it goes to 4106 and back to 110. A failure restores the old
        // length. maxBytes must be above 0, because a recv without room returns 0, which reads as
        // Closed.
        text.resize(start + maxBytes);
        const ssize_t received = ::recv(descriptor, text.data() + start, maxBytes, MSG_DONTWAIT);
        text.resize(start + static_cast<std::size_t>(std::max<ssize_t>(received, 0)));
        if (received < 0 && WouldBlock())
            continue;
        if (received < 0)
            return Received::Failed;
        return received == 0 ? Received::Closed : Received::Data;
    }
}

namespace
{

bool SetNonBlocking(int descriptor, bool nonBlocking)
{
    const int flags = fcntl(descriptor, F_GETFL, 0);
    if (flags < 0)
        return false;
    return fcntl(descriptor, F_SETFL, nonBlocking ? flags | O_NONBLOCK : flags & ~O_NONBLOCK) == 0;
}

} // namespace

LoopbackFailure ConnectLoopback(int port, int connectTimeoutMs, LoopbackSocket& socket)
{
    // Any earlier connection is dropped first, so after a failure the caller's socket is not open.
    socket.Close();
    LoopbackSocket candidate(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP));
    if (!candidate.IsOpen())
        return LoopbackFailure::CreateSocket;
    const int descriptor = candidate.Descriptor();
    if (!SetNonBlocking(descriptor, true))
        return LoopbackFailure::SetNonBlocking;
    // Checked before the cast to 16 bits, which would turn 65537 into port 1.
    if (port <= 0 || port > 65535)
        return LoopbackFailure::Refused;

    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
    {
        // EINPROGRESS means that the handshake is under way; after EINTR it also goes on in the
        // background, so both are waited for.
        if (errno != EINPROGRESS && errno != EINTR)
            return LoopbackFailure::Refused;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(connectTimeoutMs);
        for (;;)
        {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return LoopbackFailure::TimedOut;
            pollfd watch{descriptor, POLLOUT, 0};
            const int ready = ::poll(&watch, 1, static_cast<int>(left.count()));
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready < 0)
                return LoopbackFailure::WaitFailed;
            // The next round measures the time again and ends with TimedOut once less than a whole
            // millisecond is left.
            if (ready == 0)
                continue;
            // Being writable only says that the attempt is over; SO_ERROR tells whether it
            // succeeded.
            int error = 0;
            socklen_t length = sizeof error;
            if (getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0)
                return LoopbackFailure::Refused;
            break;
        }
    }
    if (!SetNonBlocking(descriptor, false))
        return LoopbackFailure::RestoreBlocking;
    socket = std::move(candidate);
    return LoopbackFailure::None;
}

} // namespace CreatureConnection
