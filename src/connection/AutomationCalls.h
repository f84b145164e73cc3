#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "connection/ComSession.h"

// The three tasks that an automation connection runs on its worker thread: attach to the running
// Creatures 1 or 2, run one script, let go of the game. They report through records shared with
// the waiting connection.
namespace CreatureConnection
{

struct ConnectResult
{
    bool connected = false;
    std::int32_t game = 0;
    std::string error;
};

struct InvokeResult
{
    // The session had the game's dispatch interface and the script was started.
    bool ran = false;
    // The last automation call made, and its result.
    HResult hr = HResults::Fail;
    std::string operation = "Invoke";
    // The game reported success.
    bool succeeded = false;
    std::string reply;
    // A refusal by the game that is not an HRESULT.
    std::string error;
};

struct GameProcessScan
{
    std::uint32_t matches = 0;
    // Only set when exactly one process matched.
    std::uint32_t processId = 0;
    std::uint64_t creationTime = 0;
    // Matches whose administrator rights differ from this program's.
    std::uint32_t elevationMismatches = 0;
};

// The running copies of a game's executable, named in any case (a short 8.3 name by its long form).
GameProcessScan ScanGameProcesses(const std::vector<AutomationProcess>& processes,
                                  const std::string& executable, ProcessElevation ownElevation);

// The code page that Creatures 1 takes macro text in: the system ANSI code page.
int GetMacroCodePage();

void AttachToGame(ComSession& session, int preferredGame, ConnectResult& result);
void InvokeScript(ComSession& session, const std::string& script, InvokeResult& result);
void DetachFromGame(ComSession& session);

} // namespace CreatureConnection
