/*
 * Checks how an OLE connection attaches to a running game, runs a script, times out and retries,
 * all without a real game. The fixture puts one fake automation object behind the backend that the
 * connection is given. A call travels from the connection to that object's method, whose answer
 * the test sets through hang, outcome or a replaced method. Calls run on a thread that can outlive
 * a time-out, so the gate must be opened before the fixture goes. Several tests measure real time,
 * and the one with the default time-outs needs at least seven seconds.
 */
#include <chrono>

#include <gtest/gtest.h>

#include "connection/FakeAutomation.h"
#include "connection/OLEConnection.h"
#include "connection/ScriptRun.h"

using namespace CreatureConnection;
using std::chrono::milliseconds;
using std::chrono::steady_clock;

namespace
{

// A running game whose FireCommand answers "1" with success unless the test says otherwise.
struct OLEConnectionTest : testing::Test
{
    OLEConnectionTest()
    {
        dispatch->names = {{"FireCommand", 7}};
        // The reply travels back through the third argument and success through the result, so a
        // caller has to look at both as well as at the returned HRESULT.
        dispatch->methods[7] = [this](std::vector<Variant>& arguments, Variant& result)
        {
            if (hang)
                gate.Wait();
            arguments[2] = Variant::Text("1");
            result = Variant::Bool(true);
            return outcome;
        };
        // Member 10 gets a copy, so a test that replaces member 7 later leaves member 10 answering
        // as before.
        dispatch->methods[10] = dispatch->methods[7];
    }
    // A thread left in a hung call uses this fixture until it ends.
    ~OLEConnectionTest() override
    {
        // The gate has to open first, or this would wait for a thread that is itself still
        // waiting.
        gate.Open();
        EXPECT_TRUE(backend->WaitForEnd());
    }

    // Until a test calls this no game is running. Every number but 2 stands for Creatures 1.
    void Run(int game) { backend->active[game == 2 ? "{SFC2.OLE}" : "{SFC.OLE}"] = object; }
    ConnectionSettings Timeouts(int ioTimeoutMs, int connectTimeoutMs)
    {
        ConnectionSettings settings;
        settings.ioTimeoutMs = ioTimeoutMs;
        settings.connectTimeoutMs = connectTimeoutMs;
        return settings;
    }

    std::shared_ptr<FakeAutomationBackend> backend = std::make_shared<FakeAutomationBackend>();
    std::shared_ptr<FakeDispatch> dispatch = std::make_shared<FakeDispatch>();
    std::shared_ptr<FakeObject> object = std::make_shared<FakeObject>(dispatch);
    Gate gate;
    // Atomic because the test sets it while a calling thread may read it; outcome is changed only
    // between calls.
    std::atomic<bool> hang{false};
    HResult outcome = HResults::Ok;
};

} // namespace

TEST(OLEConnection, timeout_texts)
{
    EXPECT_EQ(FormatTimeoutError(false, 1, 5000), "Creatures 1 did not respond within 5000 ms");
    EXPECT_EQ(FormatTimeoutError(false, 2, 300), "Creatures 2 did not respond within 300 ms");
    // Game 0 means not yet known, so both games are named, and the text about an earlier request
    // leaves out the milliseconds.
    EXPECT_EQ(FormatTimeoutError(true, 0, 2000),
              "Creatures 1 or 2 has not answered an earlier request that timed out");
    EXPECT_EQ(FormatTimeoutError(true, 2, 2000),
              "Creatures 2 has not answered an earlier request that timed out");
}

TEST(OLEConnection, on_this_platform_the_games_are_not_available)
{
    OLEConnection connection;
    EXPECT_EQ(connection.GetStatus().connectionType, ConnectionType::OLE);
    EXPECT_FALSE(connection.Connect());
    EXPECT_EQ(connection.GetStatus().state, ConnectionState::Failed);
    EXPECT_EQ(connection.GetStatus().lastError, "SFC.OLE is not available on this platform");
    int resultCode = 3;
    std::string reply;
    EXPECT_FALSE(connection.Execute("dde: putv 1", reply, resultCode));
    EXPECT_EQ(resultCode, 3) << "a failed connect leaves the result code alone";
    connection.Disconnect();
    EXPECT_EQ(connection.GetStatus().state, ConnectionState::Disconnected);
}

TEST_F(OLEConnectionTest, execute_connects_runs_and_disconnects)
{
    Run(2);
    OLEConnection connection(backend);
    ConnectionSettings settings;
    settings.keepOpen = true;
    connection.SetSettings(settings);
    // Execute opens the connection for this one script and closes it again, even though keepOpen
    // is set.
    const ScriptRun run = Execute(connection, "dde: putv 1");
    ASSERT_TRUE(run.ran) << connection.GetStatus().lastError;
    EXPECT_EQ(run.reply, "1");
    EXPECT_EQ(run.resultCode, 0);
    EXPECT_EQ(connection.GetLastReplyLength(), 1u);
    EXPECT_FALSE(connection.IsConnected()) << "it was not open before";
    EXPECT_EQ(connection.GetConnectedGame(), 2);
    // FireCommand is listed as 7, yet the Creatures 2 call goes to member 10, so the listed number
    // is not the one used.
    EXPECT_EQ(dispatch->calls.back().memberId, 10);

    ASSERT_TRUE(connection.Connect());
    const int lookups = backend->classLookups;
    EXPECT_TRUE(connection.Connect());
    EXPECT_EQ(backend->classLookups, lookups) << "a connected object attached again";
    connection.SetSettings(ConnectionSettings{});
    EXPECT_TRUE(connection.GetKeepOpen()) << "settings changed while connected";
    EXPECT_TRUE(connection.Ping());
    EXPECT_TRUE(connection.IsConnected());
    // With keepOpen off, a ping closes even a connection that it found open. The ping after that
    // fails although the game still runs, because a ping does not connect by itself.
    connection.SetKeepOpen(false);
    EXPECT_TRUE(connection.Ping());
    EXPECT_FALSE(connection.IsConnected());
    EXPECT_EQ(connection.GetConnectedGame(), 2);
    EXPECT_FALSE(connection.Ping());
}

TEST_F(OLEConnectionTest, the_call_result_decides_the_reply)
{
    Run(1);
    OLEConnection connection(backend);
    // The fake still fills in "1" and true here, so the failed HRESULT has to win over both.
    outcome = static_cast<HResult>(0x80020009u);
    ScriptRun run = Execute(connection, "x");
    EXPECT_FALSE(run.ran);
    EXPECT_EQ(run.resultCode, -1);
    EXPECT_EQ(connection.GetStatus().lastError, "Invoke failed (HRESULT: 0x80020009)");

    outcome = HResults::Ok;
    // The call itself succeeds but the game reports false: the script counts as run, with code -1
    // and the error text as its reply.
    dispatch->methods[7] = [](std::vector<Variant>& arguments, Variant& result)
    {
        arguments[2] = Variant::Text("Syntax error");
        result = Variant::Bool(false);
        return HResults::Ok;
    };
    run = Execute(connection, "x");
    EXPECT_TRUE(run.ran);
    EXPECT_EQ(run.resultCode, -1);
    EXPECT_EQ(run.reply, "Syntax error");
    EXPECT_EQ(connection.GetStatus().lastReply, "Syntax error");
}

TEST_F(OLEConnectionTest, a_game_that_hangs_costs_one_time_out)
{
    Run(1);
    // The default time-outs: 5000 ms for a call, 2000 ms to connect.
    OLEConnection connection(backend);
    ASSERT_TRUE(connection.Connect());
    // Raised only after connecting, so the script's call is the one that blocks.
    hang = true;

    auto start = steady_clock::now();
    const ScriptRun hung = Execute(connection, "dde: putv 1");
    EXPECT_GE(steady_clock::now() - start, milliseconds(5000));
    EXPECT_FALSE(hung.ran);
    EXPECT_EQ(hung.resultCode, -1);
    EXPECT_EQ(connection.GetStatus().lastError, "Creatures 1 did not respond within 5000 ms");
    EXPECT_EQ(connection.GetStatus().state, ConnectionState::Disconnected);

    // The next call waits behind the hung one for its own time-out and never reaches the game.
    start = steady_clock::now();
    int resultCode = 0;
    std::string reply;
    EXPECT_FALSE(connection.Execute("dde: putv 1", reply, resultCode));
    EXPECT_GE(steady_clock::now() - start, milliseconds(2000));
    // Staying under 4000 ms shows that the 2000 ms connect time-out applied, not the 5000 ms one
    // for calls.
    EXPECT_LT(steady_clock::now() - start, milliseconds(4000));
    EXPECT_EQ(connection.GetStatus().lastError,
              "Creatures 1 or 2 has not answered an earlier request that timed out");
    EXPECT_EQ(connection.GetStatus().state, ConnectionState::Failed);
    // The connection is destroyed before the fixture, so the gate is opened here and not left to
    // the fixture's destructor.
    gate.Open();
}

TEST_F(OLEConnectionTest, destroying_a_connection_stuck_in_a_call_waits_only_the_time_out)
{
    Run(1);
    auto connection = std::make_unique<OLEConnection>(backend);
    connection->SetSettings(Timeouts(300, 200));
    ASSERT_TRUE(connection->Connect());
    hang = true;
    connection->SetKeepOpen(true);
    EXPECT_FALSE(Execute(*connection, "x").ran);

    const auto start = steady_clock::now();
    connection.reset();
    // The gate is still shut, so the destructor has returned while the call hangs; it must leave
    // that thread behind, not join it.
    EXPECT_LT(steady_clock::now() - start, milliseconds(2000));
    gate.Open();
    EXPECT_TRUE(backend->WaitForEnd());
}

TEST_F(OLEConnectionTest, retries_wait_the_doubling_delay)
{
    OLEConnection connection(backend);
    const auto start = steady_clock::now();
    EXPECT_FALSE(connection.ConnectWithRetry(3, 50));
    // Three attempts have two pauses between them, 50 ms and then 100 ms, which makes 150.
    EXPECT_GE(steady_clock::now() - start, milliseconds(150));
    EXPECT_EQ(backend->classLookups, 6) << "three attempts at both games";
    // Zero attempts fail without looking up a game, so the count stays at 6.
    EXPECT_FALSE(connection.ConnectWithRetry(0, 50));
    EXPECT_EQ(backend->classLookups, 6);

    Run(2);
    EXPECT_TRUE(connection.ConnectWithRetry(3, 50));
    EXPECT_FALSE(connection.IsConnected()) << "the ping closes what it did not find open with keepOpen";
}
