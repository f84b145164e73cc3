/*
 * Checks SocketConnection against a LoopbackServer in the same process. Each script travels over a
 * connection of its own: the client sends the text closed by an "rscr" line, reads the reply and
 * is disconnected again, so IsConnected is false after each call. EndsWithRscr tells the server
 * when a request is complete, and the handler given to the server decides the answer. OnPort
 * points a connection at the server's port, while two tests leave that to the port file under
 * HOME. The last test covers the time-out rules of ConnectionSettings and needs no server.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "connection/LoopbackServer.h"
#include "connection/ScriptRun.h"
#include "connection/SocketConnection.h"
#include "support/ScopedVariable.h"
#include "support/TempFolder.h"

using namespace CreatureConnection;

namespace
{

bool EndsWithRscr(const std::string& received)
{
    // The leading newline makes rscr stand on its own line, so a script that merely ends with that
    // word is not taken for complete.
    return received.ends_with("\nrscr\n");
}

ConnectionSettings OnPort(int port, int ioTimeoutMs = 2000)
{
    ConnectionSettings settings;
    settings.port = port;
    settings.ioTimeoutMs = ioTimeoutMs;
    return settings;
}

} // namespace

TEST(SocketConnection, one_connection_per_script_ended_by_rscr)
{
    // Port 0 lets the system choose a free port, which Port() then reports, so tests do not
    // compete for a fixed number.
    LoopbackServer engine(0, EndsWithRscr, [](const std::string&) { return std::string("hi"); });
    ASSERT_TRUE(engine.Listening());
    SocketConnection connection;
    EXPECT_EQ(connection.GetStatus().connectionType, ConnectionType::Socket);
    connection.SetSettings(OnPort(engine.Port()));

    const ScriptRun run = Execute(connection, "outs \"hi\"");
    ASSERT_TRUE(run.ran) << connection.GetStatus().lastError;
    EXPECT_EQ(run.reply, "hi");
    EXPECT_EQ(run.resultCode, 0);
    EXPECT_EQ(connection.GetStatus().lastReply, "hi");
    EXPECT_EQ(connection.GetLastReplyLength(), 2u);
    EXPECT_FALSE(connection.IsConnected());
    EXPECT_EQ(connection.GetStatus().state, ConnectionState::Disconnected);

    ConnectionSettings prefixed = OnPort(engine.Port());
    prefixed.prefixExecute = true;
    connection.SetSettings(prefixed);
    EXPECT_TRUE(Execute(connection, "outs 2").ran);
    EXPECT_FALSE(connection.IsConnected());
    // Two scripts arrive as two requests, each with its own rscr line. The prefix goes before the
    // script and does not replace the ending.
    EXPECT_EQ(engine.Requests(),
              (std::vector<std::string>{"outs \"hi\"\nrscr\n", "execute\nouts 2\nrscr\n"}));

    connection.SetSettings(OnPort(engine.Port()));
    // Ping runs a small script of its own. The server answers "hi" whatever it is sent, so the
    // ping does not depend on its own text coming back.
    EXPECT_TRUE(connection.Ping());
    EXPECT_TRUE(connection.ConnectWithRetry(2, 10));
    EXPECT_EQ(engine.Requests().back(), "outs \"test\"\nrscr\n");
    EXPECT_FALSE(connection.ConnectWithRetry(0, 10));
}

TEST(SocketConnection, failures_name_their_step)
{
    // The port is reserved but nobody listens on it, so the connection attempt fails without
    // another program answering by chance.
    ReservedPorts closed(1);
    ASSERT_TRUE(closed.Held());
    SocketConnection connection;
    connection.SetSettings(OnPort(closed.First()));
    EXPECT_FALSE(Execute(connection, "outs 1").ran);
    EXPECT_EQ(connection.GetStatus().lastError,
              "Failed to connect to Creatures engine on port " + std::to_string(closed.First()));
    EXPECT_EQ(connection.GetStatus().state, ConnectionState::Failed);
    // Connect opens nothing and only resets the state.
    EXPECT_TRUE(connection.Connect());
    EXPECT_EQ(connection.GetStatus().state, ConnectionState::Disconnected);

    // Returning nullopt makes the server take the request and send nothing. The failure is
    // therefore one of receiving, not of connecting, and the 200 ms time-out has to end it well
    // within the 2 seconds allowed.
    LoopbackServer silent(0, EndsWithRscr, [](const std::string&) { return std::nullopt; });
    connection.SetSettings(OnPort(silent.Port(), 200));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Execute(connection, "outs 1").ran);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(connection.GetStatus().lastError, "Failed to receive response from engine");
    EXPECT_FALSE(connection.IsConnected());
}

TEST(SocketConnection, a_reply_beyond_64_mib_is_refused)
{
    LoopbackServer flood(0, EndsWithRscr,
                         [](const std::string&) { return std::string(MaxReplyBytes + 1, 'x'); });
    SocketConnection connection;
    connection.SetSettings(OnPort(flood.Port()));
    std::string reply;
    // A value that no step here produces, to show that a failed call leaves the caller's result
    // code alone.
    int resultCode = 7;
    EXPECT_FALSE(connection.Execute("outs 1", reply, resultCode));
    EXPECT_EQ(connection.GetStatus().lastError, "Response from engine is larger than 64 MiB");
    EXPECT_EQ(resultCode, 7);
}

TEST(SocketConnection, port_comes_from_the_port_file)
{
    TempFolder home;
    std::filesystem::create_directory(home.Path() / ".creaturesengine");
    // The temporary stream is closed at the end of the statement, so the file is fully written
    // before the connection reads it. The newline after the number must not disturb the parsing.
    std::ofstream(home.Path() / ".creaturesengine" / "port") << "20002\n";
    // Set before the connection is built, because the port is already in its settings after
    // construction.
    ScopedVariable variable("HOME", home.Path().c_str());
    EXPECT_EQ(SocketConnection().GetSettings().port, 20002);
}

TEST(SocketConnection, a_script_the_engine_refuses_in_band_fails_with_the_engine_text)
{
    // openc2e answers a failing script with its error text in place of the output, then closes.
    const std::string refusal = "### EXCEPTION: parse error at line 1: unknown command 'bogs'";
    // The handler refers to refusal, which is declared first and so outlives the server.
    LoopbackServer engine(0, EndsWithRscr,
                          [&](const std::string& request) -> std::optional<std::string>
                          { return request.starts_with("bogs") ? refusal : "fine"; });
    ASSERT_TRUE(engine.Listening());
    TempFolder home;
    std::filesystem::create_directory(home.Path() / ".creaturesengine");
    std::ofstream(home.Path() / ".creaturesengine" / "port") << std::to_string(engine.Port()) << "\n";
    ScopedVariable variable("HOME", home.Path().c_str());
    // No SetSettings here: the port comes from the file just written.
    SocketConnection connection;

    ScriptRun run = Execute(connection, "bogs");
    ASSERT_TRUE(run.ran) << connection.GetStatus().lastError;
    // The call itself succeeded, since a reply was received; -1 marks the text as the engine's
    // refusal. The next script on the same object starts afresh and gets 0.
    EXPECT_EQ(run.resultCode, -1);
    EXPECT_EQ(run.reply, refusal);
    EXPECT_EQ(connection.GetStatus().lastReply, refusal);
    EXPECT_FALSE(connection.IsConnected());

    run = Execute(connection, "outs \"fine\"");
    EXPECT_EQ(run.resultCode, 0);
    EXPECT_EQ(run.reply, "fine");
}

TEST(ConnectionSettings, time_outs_of_zero_mean_the_defaults)
{
    // Each row gives both settings and both results. Zero or less for io means 5000. A connect
    // time-out of zero follows the effective io value, so 300 and 0 give 300 and 300, while a
    // connect value of its own holds even when io is the default.
    const struct
    {
        int io;
        int connect;
        int effectiveIo;
        int effectiveConnect;
    } rows[] = {
        {0, 0, 5000, 5000},   {-1, 0, 5000, 5000}, {300, 0, 300, 300},
        {300, 100, 300, 100}, {0, 100, 5000, 100},
    };
    for (const auto& row : rows)
    {
        ConnectionSettings settings;
        settings.ioTimeoutMs = row.io;
        settings.connectTimeoutMs = row.connect;
        EXPECT_EQ(EffectiveIoTimeout(settings), row.effectiveIo) << row.io << " " << row.connect;
        EXPECT_EQ(EffectiveConnectTimeout(settings), row.effectiveConnect) << row.io << " " << row.connect;
    }
}
