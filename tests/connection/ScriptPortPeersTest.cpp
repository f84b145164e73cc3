/*
 * Runs script connections against TCP peers that answer late, in drips, not at all or with too
 * much, and checks that each request ends in time with the right text. A PeerCase pairs a
 * behaviour with the expected result; the peer runs it on its own thread while the test's thread
 * executes one script and measures it. Longer waits in the behaviours go through the peer's
 * helpers, so that Stop can end them. The last test puts the Creatures 1 and 2 protocol to the
 * same kind of drip.
 */
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "connection/C1C2SocketConnection.h"
#include "connection/ScriptRun.h"
#include "connection/ScriptedPeer.h"
#include "connection/SfcProtocol.h"
#include "connection/SocketConnection.h"

using namespace CreatureConnection;
using namespace std::chrono_literals;

namespace
{

// Peers are timed against the deadline, not the clock: a "3 s" peer answers at 3/5 of it and a
// "7 s" one at 7/5, so the table runs in a few seconds against the short deadline of the test
// as it would in fifteen against the real default of 5 s.
constexpr int TestDeadlineMs = 600;
// Multiplies before dividing because these are integers: OfDeadline(3, 5) is 600 * 3 / 5 = 360 ms,
// where 3 / 5 on its own would be 0.
std::chrono::milliseconds OfDeadline(int numerator, int denominator)
{
    return std::chrono::milliseconds(TestDeadlineMs * numerator / denominator);
}

// Accepts the marker anywhere after a line break, so it does not depend on a line end behind rscr.
bool HasPartMarker(const std::string& received)
{
    return received.find("\nrscr") != std::string::npos;
}

// openc2e's script port: a byte at a time, until the bytes end in "rscr" and a line end or the
// client stops sending.
bool HasOpenc2eEnd(const std::string& received)
{
    return received.ends_with("rscr\n");
}

void Refuse(ScriptedPeer&, int client)
{
    // Lingering for zero seconds makes the later close, which the peer does once the behaviour
    // returns, reset the connection instead of ending it normally.
    linger abort{1, 0};
    setsockopt(client, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
}

struct PeerCase
{
    const char* name;
    ScriptedPeer::Behaviour behaviour;
    // Also decides how replyOrError is read: as the reply when true, as the connection's last
    // error when false.
    bool ran;
    const char* replyOrError;
    // The flood is about size, not time: it gets a deadline that even a sanitizer build's copying
    // of 64 MiB meets.
    int deadlineMs = TestDeadlineMs;
};

} // namespace

TEST(ScriptPortPeers, every_peer_ends_within_the_deadline_with_its_own_text)
{
    // Lives outside the loop because the last behaviour captures it by reference and sends it from
    // the peer's thread.
    const std::string hugeReply(100u * 1024u * 1024u, 'x');
    const PeerCase cases[] = {
        {"openc2e framing",
         [](ScriptedPeer& peer, int client)
         {
             // This peer wants a line end after the marker, so a request that lacked it would
             // leave the peer reading until the client stops sending.
             peer.ReadUntil(client, HasOpenc2eEnd, true);
             peer.Send(client, "hi");
         },
         true, "hi"},
        {"the marker without a line end",
         [](ScriptedPeer& peer, int client)
         {
             peer.ReadUntil(client, HasPartMarker);
             peer.Send(client, "hi");
         },
         true, "hi"},
        {"slow, within the deadline",
         [](ScriptedPeer& peer, int client)
         {
             peer.ReadUntil(client, HasPartMarker);
             if (peer.Sleep(OfDeadline(3, 5)))
                 peer.Send(client, "late");
         },
         true, "late"},
        {"slow, past the deadline",
         [](ScriptedPeer& peer, int client)
         {
             peer.ReadUntil(client, HasPartMarker);
             // Sleep returns false when the peer is stopped first, as happens here once the client
             // gives up at 600 ms and the test calls Stop.
             if (peer.Sleep(OfDeadline(7, 5)))
                 peer.Send(client, "too late");
         },
         false, "Failed to receive response from engine"},
        {"a byte at a time",
         [](ScriptedPeer& peer, int client)
         {
             peer.ReadUntil(client, HasPartMarker);
             // Twenty bytes 120 ms apart take 2400 ms, while each gap stays well below the 600 ms
             // deadline.
             for (int i = 0; i < 20 && peer.Sleep(OfDeadline(1, 5)); ++i)
                 peer.Send(client, "x");
         },
         false, "Failed to receive response from engine"},
        {"reset",
         [](ScriptedPeer& peer, int client)
         {
             peer.ReadUntil(client, HasPartMarker);
             Refuse(peer, client);
         },
         false, "Failed to receive response from engine"},
        {"closed before reading the request",
         [](ScriptedPeer&, int client)
         {
             // Taking one byte makes sure that the request has begun to arrive; the rest is still
             // unread when the peer closes the socket.
             char first = 0;
             ::recv(client, &first, 1, 0);
         },
         false, "Failed to receive response from engine"},
        {"silent",
         [](ScriptedPeer& peer, int client)
         {
             peer.ReadUntil(client, HasPartMarker);
             // Keeps the socket open without sending, so only the client's deadline can end the
             // exchange.
             peer.WaitForStop();
         },
         false, "Failed to receive response from engine"},
        {"100 MB",
         [&hugeReply](ScriptedPeer& peer, int client)
         {
             peer.ReadUntil(client, HasPartMarker);
             peer.Send(client, hugeReply);
         },
         false, "Response from engine is larger than 64 MiB", 30000},
    };
    for (const PeerCase& row : cases)
    {
        ScriptedPeer peer(row.behaviour);
        ASSERT_TRUE(peer.Listening());
        SocketConnection connection;
        ConnectionSettings settings;
        settings.port = peer.Port();
        settings.ioTimeoutMs = row.deadlineMs;
        connection.SetSettings(settings);

        const auto start = std::chrono::steady_clock::now();
        const ScriptRun run = Execute(connection, "outs \"hi\"");
        // Taken before Stop, which joins the peer's thread and could add time that is not the
        // client's.
        const auto elapsed = std::chrono::steady_clock::now() - start;
        peer.Stop();

        EXPECT_EQ(run.ran, row.ran) << row.name;
        EXPECT_EQ(row.ran ? run.reply : connection.GetStatus().lastError, row.replyOrError) << row.name;
        // The drip would last four deadlines if each read had a time-out of its own.
        EXPECT_LT(elapsed, std::chrono::milliseconds(2 * row.deadlineMs)) << row.name;
        EXPECT_FALSE(connection.IsConnected()) << row.name;
    }
}

TEST(ScriptPortPeers, the_creatures_1_and_2_socket_has_one_deadline_per_request_too)
{
    const auto drip = [](ScriptedPeer& peer, int client)
    {
        const std::string request = peer.ReadUntil(client, [](const std::string& received)
                                                   { return received.find('\n') != std::string::npos; });
        // INFO is answered whole, 6 being the length of game=2; other requests get the drip.
        if (request.starts_with("SFC-CAOS/1 INFO"))
        {
            peer.Send(client, "SFC-CAOS/1 OK 6\ngame=2");
            return;
        }
        for (int i = 0; i < 20 && peer.Sleep(OfDeadline(1, 5)); ++i)
            peer.Send(client, "S");
    };
    ScriptedPeer peer(drip);
    ASSERT_TRUE(peer.Listening());

    std::string reply;
    std::string error;
    bool answered = false;
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(ExchangeSfcRequest(peer.Port(), BuildSfcRequest("EXEC", "dde: putv 1", 2), TestDeadlineMs,
                                    TestDeadlineMs, reply, error, answered));
    EXPECT_LT(std::chrono::steady_clock::now() - start, OfDeadline(2, 1));
    EXPECT_EQ(error, "No reply within " + std::to_string(TestDeadlineMs) + " ms");
    // The port took the connection, so it counts as answered although no complete reply came.
    EXPECT_TRUE(answered);

    C1C2SocketConnection connection;
    ConnectionSettings settings;
    settings.port = peer.Port();
    settings.fixedPort = true;
    settings.ioTimeoutMs = TestDeadlineMs;
    connection.SetSettings(settings);
    start = std::chrono::steady_clock::now();
    const ScriptRun run = Execute(connection, "dde: putv 1");
    EXPECT_LT(std::chrono::steady_clock::now() - start, OfDeadline(3, 1));
    EXPECT_FALSE(run.ran);
    EXPECT_EQ(connection.GetStatus().lastError, "No reply within " + std::to_string(TestDeadlineMs) + " ms");
}
