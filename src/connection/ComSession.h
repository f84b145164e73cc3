#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "connection/AutomationBackend.h"

namespace CreatureConnection
{

// Member identifiers of a game's automation object as the calls use them.
struct ComMemberIds
{
    std::int32_t fireCommandId = 10;
    bool usesMacros = false;
    std::int32_t createMacroId = -1;
    std::int32_t loadMacroId = -1;
    std::int32_t requestMacroId = -1;
    std::int32_t destroyMacroId = -1;

    bool operator==(const ComMemberIds&) const = default;
};

// What the worker thread knows about the game it talks to; it lives on that thread only.
struct ComSession
{
    std::shared_ptr<AutomationBackend> backend;
    HResult initResult = HResults::Ok;
    std::shared_ptr<AutomationDispatch> dispatch;
    ComMemberIds ids;
    // The Creatures 1 process whose identifiers are cached (0: no cache), told apart from a later
    // process with the same ID by its creation time.
    std::uint32_t cachedProcessId = 0;
    std::uint64_t cachedCreationTime = 0;
    ComMemberIds cachedIds;

    void ResetIds() { ids = ComMemberIds{}; }
};

using ComTask = std::function<void(ComSession&)>;

} // namespace CreatureConnection
