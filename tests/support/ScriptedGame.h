#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <wx/app.h>

#include "connection/ConnectionFactory.h"
#include "connection/ConnectionManager.h"
#include "connection/LoopbackServer.h"
#include "connection/ScriptedConnection.h"
#include "support/ScopedVariable.h"
#include "support/TempFolder.h"

// Hands the connection manager's notices to the toolkit's event loop, as the program does.
class ToolkitGuiDispatcher final : public GuiDispatcher
{
public:
    void Post(std::function<void()> work) override { wxTheApp->CallAfter(std::move(work)); }
};

// A running game that answers by the script: its name for "outs gnam", canned replies by prefix,
// an empty reply otherwise. It records the scripts sent from the GUI thread, where the page sends
// its own; the other pages and the manager ask theirs on threads of their own.
struct ScriptedGame
{
    std::mutex mutex;
    std::string gameName = "Docking Station";
    // Refused, "outs gnam" fails as a script the game cannot run.
    bool answersName = true;
    std::map<std::string, std::string> replies;
    std::vector<std::string> scripts;
    int connectedGame = 0;
    const std::thread::id guiThread = std::this_thread::get_id();

    bool Answer(const std::string& script, std::string& reply, int& code)
    {
        const std::lock_guard lock(mutex);
        code = 0;
        if (std::this_thread::get_id() == guiThread)
            scripts.push_back(script);
        if (script == "outs gnam" && !answersName)
        {
            code = 1;
            reply = "not now";
            return true;
        }
        if (script == "outs gnam")
            reply = gameName;
        for (const auto& [prefix, answer] : replies)
            if (script.starts_with(prefix))
                reply = answer;
        return true;
    }
    std::vector<std::string> Sent()
    {
        const std::lock_guard lock(mutex);
        return scripts;
    }
    void Forget()
    {
        const std::lock_guard lock(mutex);
        scripts.clear();
    }
    // The name it gives from now on; the connection thread may be asking it meanwhile.
    void Rename(const std::string& name)
    {
        const std::lock_guard lock(mutex);
        gameName = name;
    }
    void AnswerName(bool answers)
    {
        const std::lock_guard lock(mutex);
        answersName = answers;
    }
};

// Installs a connection manager whose every connection is the scripted game, over TCP.
class ScriptedGameInstalled
{
protected:
    ScriptedGameInstalled()
    {
        ConnectionManager::SetInstance(std::make_unique<ConnectionManager>(
            std::make_shared<ToolkitGuiDispatcher>(),
            [game = game](CreatureConnection::ConnectionType type)
            {
                auto connection = std::make_unique<ScriptedConnection>(
                    type, [game](const std::string& script, std::string& reply, int& code)
                    { return game->Answer(script, reply, code); });
                connection->connectedGame = game->connectedGame;
                return connection;
            },
            [] { return CreatureConnection::ConnectionType::Socket; }));
    }
    std::shared_ptr<ScriptedGame> game = std::make_shared<ScriptedGame>();
};

// The later engine's TCP script port, imitated by a server on a free port of 127.0.0.1 that the
// engine's port file names: the game names itself and answers every other script with an empty
// reply, or with the text a test gives it.
class TcpEngineInstalled
{
protected:
    TcpEngineInstalled()
    {
        std::filesystem::create_directories(home.Path() / ".creaturesengine");
        std::ofstream(home.Path() / ".creaturesengine" / "port")
            << std::to_string(engine.Port()) + "\n"; // no digit grouping in any locale
        ConnectionManager::SetInstance(std::make_unique<ConnectionManager>(
            std::make_shared<ToolkitGuiDispatcher>(),
            [](CreatureConnection::ConnectionType type)
            { return CreatureConnection::CreateConnection(type); },
            [] { return CreatureConnection::ConnectionType::Socket; }));
    }

    // Every script but the game's name is answered with the reply from now on.
    void AnswerScriptsWith(const std::string& reply)
    {
        engine.SetResponder([reply](const std::string& request) -> std::optional<std::string>
                            { return request == "outs gnam\nrscr\n" ? "Docking Station" : reply; });
    }

    LoopbackServer engine{0, [](const std::string& received) { return received.ends_with("\nrscr\n"); },
                          [](const std::string& request) -> std::optional<std::string>
                          { return request == "outs gnam\nrscr\n" ? "Docking Station" : ""; }};
    TempFolder home;
    ScopedVariable homeVariable{"HOME", home.Path().c_str()};
};
