#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

// A socket bound to a port of 127.0.0.1, listening or not; -1 when the port was taken.
inline int BindLoopback(int port, bool listening)
{
    const int descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        (listening && ::listen(descriptor, 16) != 0))
    {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

// Waits until the socket has something to read, looking every 20 ms whether to stop instead.
inline bool WaitReadableUntil(int descriptor, const std::function<bool()>& stopped)
{
    while (!stopped())
    {
        pollfd watch{descriptor, POLLIN, 0};
        if (::poll(&watch, 1, 20) > 0)
            return true;
    }
    return false;
}

inline int BoundPort(int descriptor)
{
    sockaddr_in address{};
    socklen_t length = sizeof address;
    getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

// A run of consecutive ports held bound but not listening, so that nothing else takes them and a
// connection to any of them is refused at once, until a server is put on one.
class ReservedPorts
{
public:
    explicit ReservedPorts(int count)
    {
        std::mt19937 random{std::random_device{}()};
        // Below the usual range the kernel hands out for outgoing connections.
        std::uniform_int_distribution<int> bases(21000, 32000);
        for (int attempt = 0; attempt < 200 && descriptors.empty(); ++attempt)
        {
            first = bases(random);
            for (int i = 0; i < count; ++i)
            {
                const int descriptor = BindLoopback(first + i, false);
                if (descriptor < 0)
                {
                    Release();
                    break;
                }
                descriptors.push_back(descriptor);
            }
        }
    }
    ~ReservedPorts() { Release(); }
    ReservedPorts(const ReservedPorts&) = delete;
    ReservedPorts& operator=(const ReservedPorts&) = delete;

    bool Held() const { return !descriptors.empty(); }
    int First() const { return first; }
    int Last() const { return first + static_cast<int>(descriptors.size()) - 1; }
    // Lets the port go, for a server to take.
    int Free(int offset)
    {
        ::close(descriptors[static_cast<std::size_t>(offset)]);
        descriptors[static_cast<std::size_t>(offset)] = -1;
        return first + offset;
    }

private:
    void Release()
    {
        for (const int descriptor : descriptors)
        {
            if (descriptor >= 0)
                ::close(descriptor);
        }
        descriptors.clear();
    }
    int first = 0;
    std::vector<int> descriptors;
};

// A TCP server on 127.0.0.1 that serves one connection at a time on a thread of its own: it reads
// until the request is complete, answers with what the responder gives and closes. A responder
// that gives nothing leaves the connection open and silent until the server stops.
class LoopbackServer
{
public:
    using Complete = std::function<bool(const std::string& received)>;
    using Responder = std::function<std::optional<std::string>(const std::string& request)>;

    LoopbackServer(int port, Complete complete, Responder respond)
        : listener(BindLoopback(port, true)), complete(std::move(complete)), respond(std::move(respond))
    {
        if (listener >= 0)
            thread = std::thread([this] { Serve(); });
    }
    ~LoopbackServer()
    {
        stop = true;
        if (thread.joinable())
            thread.join();
        if (listener >= 0)
            ::close(listener);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    bool Listening() const { return listener >= 0; }
    int Port() const { return BoundPort(listener); }
    std::vector<std::string> Requests() const
    {
        const std::lock_guard lock(mutex);
        return requests;
    }
    // The requests once there are at least count of them (or after two seconds).
    std::vector<std::string> WaitForRequests(std::size_t count) const
    {
        for (int i = 0; i < 200 && Requests().size() < count; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return Requests();
    }
    void SetResponder(Responder responder)
    {
        const std::lock_guard lock(mutex);
        respond = std::move(responder);
    }

private:
    bool WaitReadable(int descriptor) const
    {
        return WaitReadableUntil(descriptor, [this] { return stop.load(); });
    }

    void Serve()
    {
        while (WaitReadable(listener))
        {
            const int client = ::accept(listener, nullptr, nullptr);
            if (client < 0)
                continue;
            std::string received;
            char buffer[65536];
            while (!complete(received) && WaitReadable(client))
            {
                const ssize_t count = ::recv(client, buffer, sizeof buffer, 0);
                if (count <= 0)
                    break;
                received.append(buffer, static_cast<std::size_t>(count));
            }
            Responder responder;
            {
                const std::lock_guard lock(mutex);
                requests.push_back(received);
                responder = respond;
            }
            if (const std::optional<std::string> answer = responder(received))
            {
                std::string_view left = *answer;
                while (!left.empty())
                {
                    const ssize_t sent = ::send(client, left.data(), left.size(), MSG_NOSIGNAL);
                    if (sent <= 0)
                        break;
                    left.remove_prefix(static_cast<std::size_t>(sent));
                }
            }
            else
            {
                // Silent until the server stops, even after the client has stopped sending.
                while (!stop)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            ::close(client);
        }
    }

    int listener;
    Complete complete;
    Responder respond;
    std::atomic<bool> stop{false};
    mutable std::mutex mutex;
    std::vector<std::string> requests;
    std::thread thread;
};
