#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "connection/ConnectionBase.h"
#include "connection/EngineObjects.h"

namespace CreatureConnection
{

// Runs scripts in an engine of the later games through its shared-memory script interface: take
// the engine's mutex, write the request into its block, set the request event, wait for the
// result event and read the reply and result code from the same block.
class SharedMemoryConnection final : public ConnectionBase
{
public:
    SharedMemoryConnection();
    // With other names than the known games to try after serverName (tests).
    explicit SharedMemoryConnection(std::vector<std::string> knownGames);
    ~SharedMemoryConnection() override;
    SharedMemoryConnection(const SharedMemoryConnection&) = delete;
    SharedMemoryConnection& operator=(const SharedMemoryConnection&) = delete;

    bool Connect() override;
    void Disconnect() override;
    bool Execute(const std::string& script, std::string& reply, int& resultCode) override;
    bool Ping() override;
    bool ConnectWithRetry(int attempts, int initialDelayMs) override;
    std::uint32_t GetMaxScriptSize() const override;

private:
    // The failure text of opening the game's objects, empty on success.
    std::string OpenGame(const std::string& game);
    void CloseObjects();
    // The bytes of the data area that lie inside the mapping and the engine's object as it is
    // now, whatever the block claims.
    std::uint32_t DataCapacity() const;
    bool HeaderAccessible() const;

    std::vector<std::string> knownGames;
    std::unique_ptr<NamedSemaphore> mutex;
    std::unique_ptr<NamedSemaphore> requestEvent;
    std::unique_ptr<NamedSemaphore> resultEvent;
    std::unique_ptr<SharedMapping> mapping;
    // Refuses a second Execute while one runs; not a lock.
    std::atomic<bool> inCall{false};
};

} // namespace CreatureConnection
