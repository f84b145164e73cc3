/*
 * Tests the client that runs scripts over a local socket, against loopback servers on ports
 * reserved for each test. Connecting searches a port range with INFO requests, or uses one fixed
 * port, and remembers the server it found; Execute then sends an EXEC request naming the script's
 * length and the game. The requests a server has recorded show whether the client searched, merely
 * checked or ran something.
 */
#include <gtest/gtest.h>

#include "connection/C1C2SocketConnection.h"
#include "connection/ScriptRun.h"
#include "connection/SfcServer.h"

using namespace CreatureConnection;

namespace
{

ConnectionSettings Preferring(int game, int ioTimeoutMs = 1000)
{
    ConnectionSettings settings;
    settings.preferredGame = game;
    settings.ioTimeoutMs = ioTimeoutMs;
    return settings;
}

// A fixed port replaces the search through the range; game 0 accepts whichever game answers there.
ConnectionSettings FixedPort(int port, int game = 0)
{
    ConnectionSettings settings = Preferring(game);
    settings.port = port;
    settings.fixedPort = true;
    return settings;
}

// The number of INFO requests tells how often the server was searched for. A connection that sends
// nothing is recorded as an empty string and does not count.
std::size_t CountInfo(const std::vector<std::string>& requests)
{
    std::size_t count = 0;
    for (const std::string& request : requests)
        count += ParseRequest(request).verb == "INFO" ? 1u : 0u;
    return count;
}

// Ten ports held for one test, standing for the servers' port range.
class C1C2SocketConnectionTest : public testing::Test
{
protected:
    C1C2SocketConnectionTest() : ports(10) {}
    // A fatal assertion returns from its function, which GoogleTest allows in SetUp but not in a
    // constructor. Without the ports the test body is not run.
    void SetUp() override { ASSERT_TRUE(ports.Held()); }
    SfcPortRange Range() const { return {ports.First(), ports.Last()}; }

    ReservedPorts ports;
};

} // namespace

TEST_F(C1C2SocketConnectionTest, the_search_prefers_creatures_2)
{
    // Free gives up one of the held ports so that a server can listen on it. Game 1 gets the lower
    // port, so choosing game 2 cannot be the result of stopping at the first server found.
    SfcGameServer creatures1(ports.Free(2), 1);
    SfcGameServer creatures2(ports.Free(4), 2);
    ASSERT_TRUE(creatures1.Listening() && creatures2.Listening());

    C1C2SocketConnection either(Range());
    either.SetSettings(Preferring(0));
    ASSERT_TRUE(either.Connect()) << either.GetStatus().lastError;
    EXPECT_EQ(either.GetConnectedGame(), 2);
    const ScriptRun run = Execute(either, "dde: putv 1");
    ASSERT_TRUE(run.ran) << either.GetStatus().lastError;
    EXPECT_EQ(run.reply, "ran: dde: putv 1");
    EXPECT_EQ(run.resultCode, 0);
    // The request line holds the byte length of the script and the game: "dde: putv 1" has 11
    // bytes and goes to game 2.
    EXPECT_EQ(creatures2.Requests().back(), "SFC-CAOS/1 EXEC 11 2\ndde: putv 1");

    C1C2SocketConnection first(Range());
    first.SetSettings(Preferring(1));
    ASSERT_TRUE(first.Connect());
    EXPECT_EQ(first.GetConnectedGame(), 1);
    EXPECT_TRUE(Execute(first, "x").ran);
    EXPECT_EQ(creatures1.Requests().back(), "SFC-CAOS/1 EXEC 1 1\nx");
}

TEST(C1C2SocketConnection, without_a_server_names_the_port_range)
{
    // Built without a range, so the client uses its default one, which the error message spells
    // out.
    C1C2SocketConnection connection;
    connection.SetSettings(Preferring(0, 300));
    EXPECT_EQ(connection.GetStatus().connectionType, ConnectionType::C1C2Socket);
    EXPECT_FALSE(connection.Connect());
    EXPECT_EQ(connection.GetStatus().lastError,
              "Creatures 1 or 2 is not serving its CAOS socket on ports 20101 to 20110");
    EXPECT_EQ(connection.GetStatus().state, ConnectionState::Failed);
    // Values no reply would produce, so that a failed Execute can be seen to leave both outputs
    // alone.
    int resultCode = 5;
    std::string reply = "kept";
    EXPECT_FALSE(connection.Execute("x", reply, resultCode));
    EXPECT_EQ(resultCode, 5);
    EXPECT_EQ(reply, "kept");
}

TEST_F(C1C2SocketConnectionTest, a_known_server_is_only_checked_for_a_listener)
{
    SfcGameServer server(ports.Free(0), 2);
    C1C2SocketConnection connection(Range());
    connection.SetSettings(Preferring(0));
    ASSERT_TRUE(connection.Connect());
    connection.Disconnect();
    EXPECT_EQ(connection.GetStatus().state, ConnectionState::Disconnected);
    // Taken after the first search, so that the wait below ends once the check's own connection is
    // recorded.
    const std::size_t before = server.Requests().size();
    ASSERT_TRUE(connection.Connect());
    const std::vector<std::string> requests = server.WaitForRequests(before + 1);
    EXPECT_EQ(CountInfo(requests), 1u);
    EXPECT_EQ(requests.back(), "") << "the check sends nothing";

    // Another port forgets the server, so the next connect searches again.
    connection.Disconnect();
    ConnectionSettings changed = Preferring(0);
    // The port is not marked as fixed, so the change only discards the remembered server. The
    // search through the range finds it again, and the INFO count goes from 1 to 2.
    changed.port = 1;
    connection.SetSettings(changed);
    ASSERT_TRUE(connection.Connect());
    EXPECT_EQ(CountInfo(server.Requests()), 2u);
}

TEST_F(C1C2SocketConnectionTest, a_server_that_switched_games_is_found_again)
{
    SfcGameServer server(ports.Free(3), 1);
    C1C2SocketConnection connection(Range());
    connection.SetSettings(Preferring(0));
    ASSERT_TRUE(connection.Connect());
    EXPECT_EQ(connection.GetConnectedGame(), 1);
    // The client still believes it is talking to game 1. Its next EXEC is turned down, it searches
    // again, and the script is sent a second time for game 2.
    server.SwitchTo(2);

    const ScriptRun run = Execute(connection, "outs 1");
    ASSERT_TRUE(run.ran) << connection.GetStatus().lastError;
    EXPECT_EQ(run.reply, "ran: outs 1");
    EXPECT_EQ(connection.GetConnectedGame(), 2);
    EXPECT_EQ(server.Requests().back(), "SFC-CAOS/1 EXEC 6 2\nouts 1");

    // With the port fixed there is no second search.
    C1C2SocketConnection fixed;
    // No game is preferred, so connecting succeeds while the port serves game 2. The switch
    // afterwards is noticed only when a script is run.
    fixed.SetSettings(FixedPort(server.Port()));
    ASSERT_TRUE(fixed.Connect());
    server.SwitchTo(1);
    const ScriptRun wrong = Execute(fixed, "outs 1");
    EXPECT_FALSE(wrong.ran);
    EXPECT_EQ(wrong.resultCode, -1);
    EXPECT_EQ(fixed.GetStatus().lastError,
              "Port " + std::to_string(server.Port()) + " now serves Creatures 1");

    // Naming a game moves the failure to Connect, which finds game 1 on the port where 2 was asked
    // for. The wording differs from that of a server that switched later.
    fixed.SetSettings(FixedPort(server.Port(), 2));
    EXPECT_FALSE(fixed.Connect());
    EXPECT_EQ(fixed.GetStatus().lastError,
              "Port " + std::to_string(server.Port()) + " serves Creatures 1, not Creatures 2");
}

TEST_F(C1C2SocketConnectionTest, reply_status_decides_the_result)
{
    // The handler reads these two by reference, so each row can set its reply. They are declared
    // before the server in order to outlive it.
    std::string status;
    std::string body;
    LoopbackServer server(ports.Free(1), IsCompleteRequest,
                          [&](const std::string& received)
                          {
                              // The INFO answer stays the same for all rows, so connecting works
                              // and only the EXEC reply decides the outcome.
                              if (ParseRequest(received).verb == "INFO")
                                  return std::optional<std::string>(SfcReplyText("OK", "game=1"));
                              return std::optional<std::string>(SfcReplyText(status, body));
                          });
    C1C2SocketConnection connection;
    connection.SetSettings(FixedPort(server.Port()));

    // FAIL means the game ran the script and reported an error: ran is true and the text is the
    // reply, but the result code is -1. BUSY and WRONGGAME mean it did not run, so the reply is
    // empty and the text becomes the last error, with a standard sentence when the body is empty.
    const struct
    {
        const char* status;
        const char* body;
        bool ran;
        const char* reply;
        const char* error;
    } rows[] = {
        {"OK", "1", true, "1", ""},
        {"FAIL", "Unknown command", true, "Unknown command", ""},
        {"BUSY", "try later", false, "", "try later"},
        {"BUSY", "", false, "", "The engine refused the request (BUSY)"},
        {"WRONGGAME", "2", false, "", "now serves Creatures 2"},
    };
    for (const auto& row : rows)
    {
        status = row.status;
        body = row.body;
        const ScriptRun run = Execute(connection, "dde: putv 1");
        EXPECT_EQ(run.ran, row.ran) << row.status;
        EXPECT_EQ(run.reply, row.reply) << row.status;
        EXPECT_EQ(run.resultCode, status == "OK" ? 0 : -1) << row.status;
        if (!row.ran)
        {
            // Searches for a part of the message, because the WRONGGAME error also names the port,
            // which differs from run to run.
            EXPECT_NE(connection.GetStatus().lastError.find(row.error), std::string::npos)
                << connection.GetStatus().lastError;
        }
        EXPECT_FALSE(connection.IsConnected());
    }
}

TEST_F(C1C2SocketConnectionTest, keep_open_and_ping)
{
    SfcGameServer server(ports.Free(5), 2);
    C1C2SocketConnection connection(Range());
    ConnectionSettings settings = Preferring(2);
    settings.keepOpen = true;
    connection.SetSettings(settings);
    EXPECT_FALSE(connection.Ping());
    // Execute opens a connection when there is none and closes it again even with keepOpen set;
    // the setting preserves a connection that Connect opened.
    EXPECT_TRUE(Execute(connection, "x").ran);
    EXPECT_FALSE(connection.IsConnected()) << "it was not open before";
    ASSERT_TRUE(connection.Connect());
    EXPECT_TRUE(connection.Ping());
    EXPECT_TRUE(connection.IsConnected());
    // Takes effect on the open connection: the next ping still succeeds over it and then closes
    // it.
    connection.SetKeepOpen(false);
    EXPECT_TRUE(connection.Ping());
    EXPECT_FALSE(connection.IsConnected());
    EXPECT_TRUE(connection.ConnectWithRetry(2, 10));
}
