#pragma once

#include <string>
#include <vector>

#include "ui/mainwindow/LiveEggStatus.h"

// The running games the window asks while it lives: a later-engine game that gives the scripted
// reply to every script and records them, and an older game that gives its scripted egg status.
class ScriptedRunningGames final : public RunningGames
{
public:
    ScriptedRunningGames() { SetRunningGamesForTesting(this); }
    ~ScriptedRunningGames() override { SetRunningGamesForTesting(nullptr); }
    ScriptedRunningGames(const ScriptedRunningGames&) = delete;
    ScriptedRunningGames& operator=(const ScriptedRunningGames&) = delete;

    bool IsConnected(int) const override { return connected; }
    Reply Execute(int, const std::string& script) override
    {
        scripts.push_back(script);
        return reply;
    }
    LiveEggStatus FindC1C2Moniker(int, const std::string&, std::string& error) override
    {
        error = olderGameError;
        return olderGameStatus;
    }

    bool connected = true;
    Reply reply;
    std::vector<std::string> scripts;
    LiveEggStatus olderGameStatus = LiveEggStatus::Pending;
    std::string olderGameError;
};
