#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "connection/ConnectionManager.h"

// Work for the GUI thread, run when the test says.
class QueuedDispatcher final : public GuiDispatcher
{
public:
    void Post(std::function<void()> work) override
    {
        const std::lock_guard lock(mutex);
        queue.push_back(std::move(work));
        ++posted;
    }
    // How much work was ever posted, so a test can wait for a worker's report to arrive.
    std::size_t PostedCount()
    {
        const std::lock_guard lock(mutex);
        return posted;
    }
    // Runs what is queued, and what that queues, until the condition holds or two seconds pass.
    bool RunUntil(const std::function<bool()>& condition)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (std::chrono::steady_clock::now() < deadline)
        {
            RunPending();
            if (condition())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    void RunPending()
    {
        for (;;)
        {
            std::function<void()> work;
            {
                const std::lock_guard lock(mutex);
                if (queue.empty())
                    return;
                work = std::move(queue.front());
                queue.pop_front();
            }
            work();
        }
    }

private:
    std::mutex mutex;
    std::deque<std::function<void()>> queue;
    std::size_t posted = 0;
};

// A connection whose answers the test scripts; it remembers every script it was given.
class ScriptedConnection final : public CreatureConnection::IConnection
{
public:
    using Answer = std::function<bool(const std::string& script, std::string& reply, int& resultCode)>;

    ScriptedConnection(CreatureConnection::ConnectionType type, Answer answer) : answer(std::move(answer))
    {
        status.connectionType = type;
    }

    bool Connect() override { return connected = true; }
    void Disconnect() override { connected = false; }
    bool IsConnected() const override { return connected; }
    bool Execute(const std::string& script, std::string& reply, int& resultCode) override
    {
        {
            const std::lock_guard lock(mutex);
            scripts.push_back(script);
        }
        const bool ok = answer(script, reply, resultCode);
        if (!ok)
            status.lastError = "Timeout waiting for response";
        return ok;
    }
    bool Ping() override { return true; }
    bool ConnectWithRetry(int, int) override { return true; }
    CreatureConnection::ConnectionStatus GetStatus() const override { return status; }
    CreatureConnection::ConnectionSettings GetSettings() const override { return settings; }
    void SetSettings(const CreatureConnection::ConnectionSettings& newSettings) override
    {
        settings = newSettings;
    }
    std::uint32_t GetMaxScriptSize() const override { return 0; }
    std::size_t GetLastReplyLength() const override { return 0; }
    void SetKeepOpen(bool keepOpen) override { settings.keepOpen = keepOpen; }
    bool GetKeepOpen() const override { return settings.keepOpen; }
    std::int32_t GetConnectedGame() const override { return connectedGame; }
    // What the connection says it reaches: 1 Creatures 1, 2 Creatures 2, 0 the later engine.
    std::int32_t connectedGame = 0;

    std::vector<std::string> Scripts()
    {
        const std::lock_guard lock(mutex);
        return scripts;
    }

private:
    Answer answer;
    CreatureConnection::ConnectionStatus status;
    CreatureConnection::ConnectionSettings settings;
    bool connected = false;
    std::mutex mutex;
    std::vector<std::string> scripts;
};
