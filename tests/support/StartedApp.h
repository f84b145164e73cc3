#pragma once

#include <string>
#include <vector>

#include "app/CorvessaApp.h"

// Runs the queued calls and deletes the windows waiting for it, as the event loop would.
void FlushPendingWork();
void DestroyTopLevelWindows();

// Runs the start-up with a command line and takes everything down again at the end.
class StartedApp
{
public:
    explicit StartedApp(const std::vector<std::string>& parameters);
    ~StartedApp();
    StartedApp(const StartedApp&) = delete;
    StartedApp& operator=(const StartedApp&) = delete;

    CorvessaApp& app;
    bool started = false;

private:
    std::vector<std::string> arguments;
    std::vector<char*> pointers;
};
