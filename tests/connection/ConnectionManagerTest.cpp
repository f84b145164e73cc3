/*
 * Drives a ConnectionManager from the test thread while scripted functions answer its connections
 * in place of a game. The fixture hands the manager a factory that builds the connections and
 * keeps a pointer to each, so a test can see which scripts were sent and with what settings.
 * Results come back through a queued dispatcher, so a test has to run the queue before it looks at
 * what an attempt told a listener. Answers and the gate flag must be set before the connection is
 * made. The last tests leave the fixture and check shutdown, a TCP exchange and the choice of
 * transport.
 */
#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "connection/ConnectionFactory.h"
#include "connection/ConnectionManager.h"
#include "connection/FakeAutomation.h"
#include "connection/RunningEngines.h"
#include "connection/ScriptedConnection.h"
#include "connection/ScriptedPeer.h"
#include "support/ScopedVariable.h"
#include "support/TempFolder.h"

using namespace CreatureConnection;

namespace
{

// The return value says whether the game answered at all, and the code whether the script went
// well. "fail" gives true with code 5, which leaves the connection up; "lose" gives false, which
// the manager treats as a lost connection. The reply "x" needs the execute line in front, so
// getting it back proves that the manager added it.
bool Answers(const std::string& script, std::string& reply, int& resultCode)
{
    reply = script == "execute\nouts \"x\"" ? "x" : "ok";
    resultCode = script.find("fail") != std::string::npos ? 5 : 0;
    return script.find("lose") == std::string::npos;
}

bool NoGame(const std::string&, std::string&, int&)
{
    return false;
}

struct Recorded
{
    int gameType;
    int state;
    std::string text;
};

class RecordingListener final : public IConnectionListener
{
public:
    void OnConnectionStateChanged(int gameType, int state, const std::string& statusText) override
    {
        changes.push_back({gameType, state, statusText});
    }
    void OnGameDetected(int gameType) override { detected.push_back(gameType); }

    std::vector<Recorded> changes;
    std::vector<int> detected;
};

// A manager whose connections are scripted: each kind answers as the test sets it.
struct ManagerTest : testing::Test
{
    ManagerTest()
    {
        manager = std::make_unique<ConnectionManager>(
            dispatcher,
            [this](ConnectionType type)
            {
                const std::lock_guard lock(madeMutex);
                ScriptedConnection::Answer answer = type == ConnectionType::OLE ? oleAnswer : engineAnswer;
                // The closure copies the answer chosen above before it takes its place, so the
                // held connection still replies normally after the gate opens. Later connections
                // find the list filled and aren't held.
                if (gateFirst && made.empty())
                    answer = [this, answer](const std::string& script, std::string& reply, int& code)
                    {
                        gate.Wait();
                        return answer(script, reply, code);
                    };
                auto connection = std::make_unique<ScriptedConnection>(type, answer);
                // The manager will own the connection; this raw pointer is good just as long as
                // the connection is kept there.
                made.push_back({type, connection.get()});
                return connection;
            });
    }
    ~ManagerTest() override
    {
        // An attempt may still be held at the gate, and it could not end if the manager were
        // destroyed with the gate shut. The reset also comes before the gate and the lock that the
        // factory uses go away.
        gate.Open();
        manager.reset();
    }

    ScriptedConnection* Made(std::size_t index)
    {
        const std::lock_guard lock(madeMutex);
        return made.at(index).second;
    }
    std::size_t MadeCount()
    {
        const std::lock_guard lock(madeMutex);
        return made.size();
    }
    bool WaitConnected(int gameType)
    {
        return dispatcher->RunUntil([&] { return manager->IsConnected(gameType); });
    }

    std::shared_ptr<QueuedDispatcher> dispatcher = std::make_shared<QueuedDispatcher>();
    ScriptedConnection::Answer engineAnswer = Answers;
    ScriptedConnection::Answer oleAnswer = NoGame;
    // The first connection made waits at the gate before it answers.
    bool gateFirst = false;
    std::mutex madeMutex;
    std::vector<std::pair<ConnectionType, ScriptedConnection*>> made;
    Gate gate;
    std::unique_ptr<ConnectionManager> manager;
};

} // namespace

TEST_F(ManagerTest, execute_needs_a_connected_entry)
{
    // Game 3 has no entry yet, which gives a different message from an entry whose attempt is
    // still running, as checked below.
    CaosResult result = manager->Execute(3, "outs 1");
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.errorMessage, "No connection for this game type");
    EXPECT_FALSE(manager->IsConnected(3));
    EXPECT_EQ(manager->GetGameName(3), "Creatures 3 / Docking Station");
    EXPECT_EQ(manager->GetGameName(1), "Creatures 1");
    EXPECT_EQ(manager->GetGameName(9), "Unknown");

    gateFirst = true;
    manager->ConnectIfIdle(3);
    EXPECT_TRUE(manager->IsConnecting(3));
    result = manager->Execute(3, "outs 1");
    EXPECT_EQ(result.errorMessage, "Not connected to game");
    gate.Open();
    ASSERT_TRUE(WaitConnected(3));
    EXPECT_EQ(Made(0)->GetSettings().ioTimeoutMs, 3000);
    EXPECT_EQ(Made(0)->Scripts().front(), "outs \"connection_test\"");
}

TEST_F(ManagerTest, results_and_failures)
{
    RecordingListener listener;
    manager->AddListener(3, &listener);
    manager->ConnectIfIdle(3);
    ASSERT_TRUE(WaitConnected(3));
    ASSERT_FALSE(listener.changes.empty());
    EXPECT_EQ(listener.changes.back().state, static_cast<int>(ConnectionState::Connected));
    EXPECT_EQ(listener.changes.back().text.rfind("Connected to ", 0), 0u);

    CaosResult result = manager->Execute(3, "outs \"x\"");
    EXPECT_TRUE(result.success);
    EXPECT_EQ(result.reply, "x");

    // The message joins the code and the reply: code 5 with reply "ok" reads "CAOS error 5: ok". A
    // script error isn't a broken connection, so the entry stays connected.
    result = manager->Execute(3, "fail");
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.caosErrorCode, 5);
    EXPECT_EQ(result.errorMessage, "CAOS error 5: ok");
    EXPECT_TRUE(manager->IsConnected(3));

    listener.changes.clear();
    // The state changes within the call itself, but the listener is told through the queue; that
    // is why IsConnected is already false before RunPending delivers the one change.
    result = manager->Execute(3, "lose");
    EXPECT_EQ(result.errorMessage, "Timeout waiting for response");
    EXPECT_FALSE(manager->IsConnected(3));
    dispatcher->RunPending();
    ASSERT_EQ(listener.changes.size(), 1u);
    EXPECT_EQ(listener.changes[0].state, static_cast<int>(ConnectionState::Failed));
    EXPECT_EQ(listener.changes[0].text, "Connection lost");
    // The manager outlives this local listener, so it must let go of the pointer before the test
    // returns.
    manager->RemoveListener(3, &listener);
}

TEST_F(ManagerTest, a_slow_request_holds_up_other_requests_but_not_questions_about_the_state)
{
    Gate slow;
    std::atomic<bool> waiting{false};
    // A request that reached the game while the slow one was still there.
    std::atomic<bool> overlapped{false};
    engineAnswer = [&](const std::string& script, std::string& reply, int& code)
    {
        if (script.find("slow") != std::string::npos)
        {
            // The flag is up just while the slow script is held, so another script that arrives in
            // between is counted as an overlap.
            waiting = true;
            slow.Wait();
            waiting = false;
        }
        else if (waiting)
        {
            overlapped = true;
        }
        return Answers(script, reply, code);
    };
    manager->ConnectIfIdle(3);
    ASSERT_TRUE(WaitConnected(3));
    std::thread first([&] { manager->Execute(3, "slow"); });
    ASSERT_TRUE(dispatcher->RunUntil([&] { return waiting.load(); }));

    const auto start = std::chrono::steady_clock::now();
    // The slow request is still held during these calls, so one that waited for it would not get
    // past this point.
    EXPECT_TRUE(manager->IsConnected(3));
    EXPECT_FALSE(manager->IsConnecting(3));
    EXPECT_EQ(manager->GetConnectedGame(3), 0);
    manager->GetStoredWorldName();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));

    std::atomic<bool> secondCalling{false};
    std::thread second(
        [&]
        {
            secondCalling = true;
            manager->Execute(3, "outs 1");
        });
    // The slow request is let go once the second thread is about to call Execute, so that both
    // want the same connection.
    while (!secondCalling)
        std::this_thread::yield();
    slow.Open();
    first.join();
    second.join();
    EXPECT_FALSE(overlapped) << "requests still go one at a time";
    EXPECT_TRUE(Made(0)->Scripts().back().ends_with("outs 1"));
}

TEST_F(ManagerTest, the_later_engine_gets_execute_in_front_over_shared_memory)
{
    oleAnswer = Answers;
    manager->ConnectIfIdle(3);
    manager->ConnectIfIdle(2);
    ASSERT_TRUE(WaitConnected(3));
    ASSERT_TRUE(WaitConnected(2));
    // Either connection may have been made first, so the type tells which is which, not the place
    // in the list.
    ScriptedConnection* engine =
        Made(0)->GetStatus().connectionType == ConnectionType::SharedMemory ? Made(0) : Made(1);
    ScriptedConnection* creatures2 = engine == Made(0) ? Made(1) : Made(0);
    EXPECT_EQ(creatures2->GetSettings().preferredGame, 2);

    // A plain script gains the line, one that already has it doesn't get a second, and a scrp
    // script goes out unchanged.
    for (const char* script : {"outs 1", "execute\nouts 1", "scrp 1 2 3 4 outs 1 endm"})
        manager->Execute(3, script);
    manager->Execute(2, "dde: putv 1");
    const std::vector<std::string> sent = engine->Scripts();
    EXPECT_EQ(std::vector<std::string>(sent.end() - 3, sent.end()),
              (std::vector<std::string>{"execute\nouts 1", "execute\nouts 1", "scrp 1 2 3 4 outs 1 endm"}));
    EXPECT_EQ(creatures2->Scripts().back(), "dde: putv 1");
}

TEST_F(ManagerTest, listeners_are_kept_once_and_told_the_current_state)
{
    manager->ConnectIfIdle(3);
    ASSERT_TRUE(WaitConnected(3));
    RecordingListener listener;
    manager->AddListener(3, &listener);
    // The second call adds nothing and tells the state no second time: a single change is on
    // record after both.
    manager->AddListener(3, &listener);
    ASSERT_EQ(listener.changes.size(), 1u) << "told at once, and only once";
    EXPECT_EQ(listener.changes[0].state, static_cast<int>(ConnectionState::Connected));

    RecordingListener idle;
    manager->AddListener(2, &idle);
    EXPECT_TRUE(idle.changes.empty());

    manager->Reconnect(3);
    ASSERT_TRUE(dispatcher->RunUntil([&] { return listener.changes.size() >= 3; }));
    EXPECT_EQ(listener.changes[1].text, "Connecting...");
    EXPECT_EQ(listener.changes[2].state, static_cast<int>(ConnectionState::Connected));
    manager->RemoveListener(3, &listener);
    manager->RemoveListener(2, &idle);
}

TEST_F(ManagerTest, detection_prefers_the_later_engine)
{
    // Creatures 1 and 2 would answer too, so finding 3 shows an order of preference and not a lack
    // of others.
    oleAnswer = Answers;
    engineAnswer = [](const std::string& script, std::string& reply, int& code)
    {
        reply = script == "execute\nouts wnam" ? "  Albia \n" : "ok";
        code = 0;
        return true;
    };
    RecordingListener listener;
    manager->AddListener(1, &listener);
    manager->StartDetection();
    ASSERT_TRUE(dispatcher->RunUntil([&] { return !listener.detected.empty(); }));
    // The listener was registered for game 1 and still hears of game 3: detection is reported
    // whatever game a listener chose.
    EXPECT_EQ(listener.detected, std::vector<int>{3});
    EXPECT_TRUE(manager->IsConnected(3));
    EXPECT_FALSE(manager->IsConnected(2));
    EXPECT_EQ(MadeCount(), 1u) << "Creatures 1 and 2 were probed";
    EXPECT_EQ(Made(0)->GetSettings().ioTimeoutMs, 1000);
    EXPECT_EQ(manager->GetWorldName(), "Albia");
    manager->RemoveListener(1, &listener);
}

TEST_F(ManagerTest, detection_with_nothing_running_reports_minus_one)
{
    engineAnswer = NoGame;
    RecordingListener listener;
    manager->AddListener(2, &listener);
    manager->StartDetection();
    ASSERT_TRUE(dispatcher->RunUntil([&] { return !listener.detected.empty(); }));
    EXPECT_EQ(listener.detected, std::vector<int>{-1});
    EXPECT_TRUE(listener.changes.empty());
    EXPECT_EQ(MadeCount(), 3u);
    // A run that has ended can be started again.
    manager->StartDetection();
    ASSERT_TRUE(dispatcher->RunUntil([&] { return listener.detected.size() == 2; }));
    manager->RemoveListener(2, &listener);
}

TEST_F(ManagerTest, an_attempt_overtaken_by_detection_changes_nothing)
{
    // Just the first connection made is held, so detection can finish through another one while
    // that attempt still waits.
    gateFirst = true;
    RecordingListener listener;
    manager->AddListener(3, &listener);
    manager->ConnectIfIdle(3);
    manager->StartDetection();
    ASSERT_TRUE(dispatcher->RunUntil([&] { return !listener.detected.empty(); }));
    EXPECT_TRUE(manager->IsConnected(3));
    const std::size_t heard = listener.changes.size();

    // The count is taken before the gate opens; taken later, it could already include the report,
    // and the wait would be for a post that had happened.
    const std::size_t posted = dispatcher->PostedCount();
    gate.Open();
    // The stale attempt reports once its answer is in; then its report is run.
    ASSERT_TRUE(dispatcher->RunUntil([&] { return dispatcher->PostedCount() > posted; }));
    dispatcher->RunPending();
    EXPECT_EQ(listener.changes.size(), heard) << "the stale attempt reached a listener";
    manager->RemoveListener(3, &listener);
}

TEST(ConnectionManager, shutdown_clears_the_instance)
{
    ConnectionManager::SetInstance(std::make_unique<ConnectionManager>(std::make_shared<QueuedDispatcher>()));
    ASSERT_NE(ConnectionManager::Instance(), nullptr);
    ConnectionManager::Instance()->StartDetection();
    ConnectionManager::Shutdown();
    EXPECT_EQ(ConnectionManager::Instance(), nullptr);
    ConnectionManager::Shutdown();
}

TEST(ConnectionManagerTransport, the_later_engine_is_reached_over_the_port_its_port_file_names)
{
    // A request ends with "rscr" and a newline, so the peer gathers input up to there before it
    // replies. "Norn Town" is sent just when the request starts with the script itself; with an
    // execute line in front the reply would be "ok" and the check below would fail.
    ScriptedPeer engine(
        [](ScriptedPeer& peer, int client)
        {
            const std::string request = peer.ReadUntil(client, [](const std::string& received)
                                                       { return received.ends_with("rscr\n"); });
            peer.Send(client, request.starts_with("outs wnam") ? "Norn Town" : "ok");
        });
    ASSERT_TRUE(engine.Listening());
    TempFolder home;
    std::filesystem::create_directory(home.Path() / ".creaturesengine");
    // As text of its own: a stream would group the digits under a comma-decimal locale.
    std::ofstream(home.Path() / ".creaturesengine" / "port") << std::to_string(engine.Port()) + "\n";
    ScopedVariable variable("HOME", home.Path().c_str());

    const auto dispatcher = std::make_shared<QueuedDispatcher>();
    // No shared memory on this machine, whatever other tests publish meanwhile.
    ConnectionManager manager(
        dispatcher, {},
        [] {
            // Shared memory and a listening port are ruled out, so the port file alone can lead to
            // a socket.
            return ChooseEngineConnectionType({false, FindEnginePortFile().has_value(), false});
        });
    manager.ConnectIfIdle(3);
    ASSERT_TRUE(dispatcher->RunUntil([&] { return !manager.IsConnecting(3); }));
    ASSERT_TRUE(manager.IsConnected(3));
    EXPECT_EQ(manager.GetTransportName(3), "TCP port " + std::to_string(engine.Port()));

    // No "execute" line goes in front of a script over the TCP port.
    const CaosResult result = manager.Execute(3, "outs wnam");
    EXPECT_TRUE(result.success) << result.errorMessage;
    EXPECT_EQ(result.reply, "Norn Town");
    EXPECT_EQ(manager.GetWorldName(), "Norn Town");
}

TEST(ConnectionFactory, the_later_engine_is_reached_where_it_shows_itself)
{
    const struct
    {
        // Shared memory wins over the other signs, and is also the answer when there are none. A
        // port file or a listening port by itself is enough for a socket.
        EngineTransportSigns signs;
        ConnectionType kind;
    } rows[] = {
        {{false, false, false}, ConnectionType::SharedMemory},
        {{true, false, false}, ConnectionType::SharedMemory},
        {{true, true, true}, ConnectionType::SharedMemory},
        {{false, true, false}, ConnectionType::Socket},
        {{false, false, true}, ConnectionType::Socket},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ChooseEngineConnectionType(row.signs), row.kind)
            << row.signs.sharedMemory << row.signs.portFile << row.signs.portListening;
}
