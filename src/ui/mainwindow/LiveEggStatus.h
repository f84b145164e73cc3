#pragma once

#include <string>
#include <string_view>

#include <wx/string.h>

#include "view/SessionQuestions.h"

// The running games as the window asks them; the engine connection answers, tests script it.
class RunningGames
{
public:
    struct Reply
    {
        bool success = false;
        std::string text;
        std::string error;
    };

    virtual ~RunningGames() = default;
    virtual bool IsConnected(int game) const = 0;
    virtual Reply Execute(int game, const std::string& script) = 0;
    // Creatures 1 and 2 answer through their own scripts.
    virtual LiveEggStatus FindC1C2Moniker(int game, const std::string& moniker, std::string& error) = 0;
};

RunningGames& GetRunningGames();
// Not owned; null brings the engine connection back.
void SetRunningGamesForTesting(RunningGames* games);

// A moniker that can stand in a script's quoted text: no quote, backslash or line break that
// could end the text and run the rest as script.
bool IsSafeScriptMoniker(std::string_view moniker);

LiveEggStatus QueryLiveEggStatus(int game, const std::string& moniker, wxString& errorText);
