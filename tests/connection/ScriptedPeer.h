#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "connection/LoopbackServer.h"

// A TCP peer on 127.0.0.1 that handles every connection it accepts with a behaviour of the test's
// own, on a thread of its own. The behaviour works on the connected socket through the peer's
// helpers, which all give up once the peer is stopped, so no behaviour outlives its test.
class ScriptedPeer
{
public:
    using Behaviour = std::function<void(ScriptedPeer& peer, int client)>;

    explicit ScriptedPeer(Behaviour behaviour)
        : listener(BindLoopback(0, true)), behaviour(std::move(behaviour))
    {
        if (listener >= 0)
            thread = std::thread([this] { Serve(); });
    }
    ~ScriptedPeer() { Stop(); }
    ScriptedPeer(const ScriptedPeer&) = delete;
    ScriptedPeer& operator=(const ScriptedPeer&) = delete;

    bool Listening() const { return listener >= 0; }
    int Port() const { return BoundPort(listener); }
    void Stop()
    {
        {
            const std::lock_guard lock(mutex);
            stop = true;
        }
        wake.notify_all();
        if (thread.joinable())
            thread.join();
        if (listener >= 0)
            ::close(std::exchange(listener, -1));
    }

    // Reads until the bytes satisfy the test or the client stops sending; a byte at a time when
    // asked, as openc2e reads.
    std::string ReadUntil(int client, const std::function<bool(const std::string&)>& complete,
                          bool byteAtATime = false)
    {
        std::string received;
        char buffer[65536];
        while (!complete(received) && WaitReadable(client))
        {
            const ssize_t count = ::recv(client, buffer, byteAtATime ? 1 : sizeof buffer, 0);
            if (count <= 0)
                break;
            received.append(buffer, static_cast<std::size_t>(count));
        }
        return received;
    }
    // False once the client has gone or the peer stops.
    bool Send(int client, std::string_view bytes)
    {
        while (!bytes.empty() && !Stopped())
        {
            pollfd watch{client, POLLOUT, 0};
            if (::poll(&watch, 1, 20) <= 0)
                continue;
            const ssize_t sent = ::send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent < 0 && (errno == EAGAIN || errno == EINTR))
                continue;
            if (sent <= 0)
                return false;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return bytes.empty();
    }
    // False when the peer was stopped first.
    bool Sleep(std::chrono::milliseconds time)
    {
        std::unique_lock lock(mutex);
        return !wake.wait_for(lock, time, [this] { return stop; });
    }
    void WaitForStop()
    {
        std::unique_lock lock(mutex);
        wake.wait(lock, [this] { return stop; });
    }

private:
    bool Stopped()
    {
        const std::lock_guard lock(mutex);
        return stop;
    }
    bool WaitReadable(int descriptor)
    {
        return WaitReadableUntil(descriptor, [this] { return Stopped(); });
    }
    void Serve()
    {
        while (WaitReadable(listener))
        {
            const int client = ::accept(listener, nullptr, nullptr);
            if (client < 0)
                continue;
            behaviour(*this, client);
            ::close(client);
        }
    }

    int listener;
    Behaviour behaviour;
    std::mutex mutex;
    std::condition_variable wake;
    bool stop = false;
    std::thread thread;
};
