/*
 * Gathers the success flag, reply and result code of one script call into a single value for
 * tests.
 */
#pragma once

#include <string>

#include "connection/IConnection.h"

// What one Execute gave.
struct ScriptRun
{
    bool ran = false;
    std::string reply;
    int resultCode = 0;
};

inline ScriptRun Execute(CreatureConnection::IConnection& connection, const std::string& script)
{
    ScriptRun run;
    run.ran = connection.Execute(script, run.reply, run.resultCode);
    return run;
}
