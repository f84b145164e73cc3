#include <chrono>
#include <cstring>
#include <thread>

#include <gtest/gtest.h>

#include "connection/FakeEngine.h"
#include "connection/ScriptRun.h"
#include "connection/SharedMemoryConnection.h"

using namespace CreatureConnection;

namespace
{

// Detection is off, so the given name is the one candidate and a failure is about that game. Tests
// that wait for a time-out pass a short one to stay quick.
ConnectionSettings SettingsFor(const std::string& game, int ioTimeoutMs = 2000)
{
    ConnectionSettings settings;
    settings.serverName = game;
    settings.autoDetectGame = false;
    settings.ioTimeoutMs = ioTimeoutMs;
    return settings;
}

} // namespace

TEST(SharedMemoryConnection, without_an_engine_lists_every_name_tried)
{
    // Default settings try the built-in names. The test expects that no engine with one of these
    // names is running on the machine.
    SharedMemoryConnection connection;
    EXPECT_FALSE(connection.Connect());
    EXPECT_EQ(connection.GetStatus().state, ConnectionState::Failed);
    EXPECT_EQ(connection.GetStatus().lastError,
              "No running Creatures engine found (tried: Docking Station, "
              "Creatures 3, Creatures Village, Creatures Playground, Sea-Monkeys)");
    EXPECT_EQ(connection.GetStatus().connectionType, ConnectionType::SharedMemory);
    // While nothing is connected the limit is 1 MiB; a connection replaces it with the room in its
    // block.
    EXPECT_EQ(connection.GetMaxScriptSize(), 1048576u);

    // A configured name moves to the front and is not tried twice; the others keep their order.
    ConnectionSettings settings;
    settings.serverName = "Creatures 3";
    connection.SetSettings(settings);
    EXPECT_FALSE(connection.Connect());
    EXPECT_EQ(connection.GetStatus().lastError,
              "No running Creatures engine found (tried: Creatures 3, Docking "
              "Station, Creatures Village, Creatures Playground, Sea-Monkeys)");

    // With no name and no detection there is no candidate at all, which gets its own message
    // instead of an empty list.
    settings.serverName.clear();
    settings.autoDetectGame = false;
    connection.SetSettings(settings);
    EXPECT_FALSE(connection.Connect());
    EXPECT_EQ(connection.GetStatus().lastError,
              "No game name configured (set serverName or enable autoDetectGame)");
}

TEST(SharedMemoryConnection, a_block_without_the_cookie_makes_the_next_name_be_tried)
{
    GameObjects impostor(UniqueGameName(), 256, "c2e!");
    GameObjects engine(UniqueGameName());
    ASSERT_TRUE(impostor.Made() && engine.Made());

    // The names passed here are what detection falls back on, so the engine's unique name can be
    // found after the impostor is turned down. The settings then carry the name that worked.
    SharedMemoryConnection connection({engine.Game()});
    ConnectionSettings settings = SettingsFor(impostor.Game());
    settings.autoDetectGame = true;
    connection.SetSettings(settings);
    ASSERT_TRUE(connection.Connect());
    EXPECT_EQ(connection.GetSettings().serverName, engine.Game());
    EXPECT_EQ(connection.GetStatus().state, ConnectionState::Connected);

    // Once a mutex opened, the reason that candidate failed is what the caller sees.
    SharedMemoryConnection alone;
    alone.SetSettings(SettingsFor(impostor.Game()));
    EXPECT_FALSE(alone.Connect());
    EXPECT_EQ(alone.GetStatus().lastError,
              "Invalid shared memory magic cookie for '" + impostor.Game() + "'");
}

TEST(SharedMemoryConnection, a_script_must_leave_room_for_its_zero_byte)
{
    // The block has room for 64 bytes of script. 64 characters need 65 with the zero byte and are
    // refused; 63 need exactly 64 and fit.
    GameObjects engine(UniqueGameName(), 64);
    ASSERT_TRUE(engine.Made());
    SharedMemoryConnection connection;
    connection.SetSettings(SettingsFor(engine.Game(), 100));

    const ScriptRun tooLarge = Execute(connection, std::string(64, 'x'));
    EXPECT_FALSE(tooLarge.ran);
    EXPECT_EQ(connection.GetStatus().lastError, "Script too large for buffer");
    // The size is checked before the request is posted, and the mutex is free again (value 1)
    // after the refusal.
    EXPECT_EQ(engine.RequestValue(), 0) << "the engine was signalled";
    EXPECT_EQ(engine.MutexValue(), 1) << "the mutex was kept";

    // Nobody serves these objects, so a script that fits waits for the reply in vain.
    const ScriptRun fits = Execute(connection, std::string(63, 'y'));
    EXPECT_FALSE(fits.ran);
    EXPECT_EQ(connection.GetStatus().lastError, "Timeout waiting for response");
    // The request stays posted because nobody took it. The mutex has to come back even after a
    // time-out, or the next call would fail to acquire it.
    EXPECT_EQ(engine.RequestValue(), 1);
    EXPECT_EQ(engine.MutexValue(), 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(engine.Block() + SharedBlock::DataOffset), 64),
              std::string(63, 'y') + '\0');
    // The length field counts the zero byte: 63 characters are stored as 64.
    EXPECT_EQ(SharedBlock::ReadU32(engine.Block(), SharedBlock::DataLengthOffset), 64u);
    EXPECT_FALSE(connection.IsConnected());
}

TEST(SharedMemoryConnection, a_mutex_held_elsewhere_fails_the_call)
{
    GameObjects engine(UniqueGameName());
    ASSERT_TRUE(engine.Made());
    // With the mutex taken, Execute gives up after its 100 ms. It must not post a request, since
    // the block belongs to the holder.
    engine.TakeMutex();
    SharedMemoryConnection connection;
    connection.SetSettings(SettingsFor(engine.Game(), 100));
    EXPECT_FALSE(Execute(connection, "outs \"hi\"").ran);
    EXPECT_EQ(connection.GetStatus().lastError, "Failed to acquire mutex");
    EXPECT_EQ(engine.RequestValue(), 0);
    engine.ReleaseMutex();
}

TEST(SharedMemoryConnection, settings_stay_while_connected_but_keep_open_changes)
{
    GameObjects engine(UniqueGameName(), 300);
    ASSERT_TRUE(engine.Made());
    SharedMemoryConnection connection;
    connection.SetSettings(SettingsFor(engine.Game()));
    ASSERT_TRUE(connection.Connect());
    EXPECT_EQ(connection.GetMaxScriptSize(), 300u);

    // SetSettings on an open connection is dropped as a whole: neither the name nor the time-out
    // changes. SetKeepOpen is the separate way to change that one setting while connected.
    ConnectionSettings other = SettingsFor("Elsewhere");
    other.ioTimeoutMs = 1;
    connection.SetSettings(other);
    EXPECT_EQ(connection.GetSettings().serverName, engine.Game());
    EXPECT_EQ(connection.GetSettings().ioTimeoutMs, 2000);
    connection.SetKeepOpen(true);
    EXPECT_TRUE(connection.GetKeepOpen());
    connection.Disconnect();
    EXPECT_EQ(connection.GetStatus().state, ConnectionState::Disconnected);
    // The 300 bytes belonged to the block; once disconnected the limit is the default again.
    EXPECT_EQ(connection.GetMaxScriptSize(), 1048576u);
}

TEST(SharedMemoryConnection, runs_a_script_in_the_engine_process)
{
    FakeEngine engine(UniqueGameName());
    ASSERT_TRUE(engine.Started());
    SharedMemoryConnection connection;
    connection.SetSettings(SettingsFor(engine.Game()));

    const ScriptRun run = Execute(connection, "outs \"hi\"");
    ASSERT_TRUE(run.ran) << connection.GetStatus().lastError;
    EXPECT_EQ(run.reply, "ran: outs \"hi\"");
    EXPECT_EQ(run.resultCode, 0);
    EXPECT_EQ(connection.GetStatus().lastReply, run.reply);
    EXPECT_EQ(connection.GetLastReplyLength(), run.reply.size());
    // It opened the connection itself, so it closed it again.
    EXPECT_FALSE(connection.IsConnected());
    EXPECT_EQ(connection.GetStatus().state, ConnectionState::Disconnected);

    // A script that the engine rejects still counts as run, because a reply arrived. The failure
    // shows in the result code, and the reply holds the error text.
    const ScriptRun failed = Execute(connection, "fail now");
    ASSERT_TRUE(failed.ran);
    EXPECT_EQ(failed.reply, "error: fail now");
    EXPECT_EQ(failed.resultCode, 3);

    // This takes effect because the earlier calls closed the connection again. The prefix is a
    // line of its own before the script.
    ConnectionSettings prefixed = SettingsFor(engine.Game());
    prefixed.prefixExecute = true;
    connection.SetSettings(prefixed);
    EXPECT_EQ(Execute(connection, "outs 1").reply, "ran: execute\nouts 1");
}

TEST(SharedMemoryConnection, reply_length_follows_the_data_length_field)
{
    // The engine gets a 40-byte buffer, small enough for a false length to point past its end.
    FakeEngine engine(UniqueGameName(), {"--buffer", "40"});
    ASSERT_TRUE(engine.Started());
    SharedMemoryConnection connection;
    connection.SetSettings(SettingsFor(engine.Game()));

    // Stored without its zero byte, the reply is all N bytes.
    EXPECT_EQ(Execute(connection, "unterminated").reply, "ran: unterminated");
    // A length beyond the buffer is cut to the buffer, never read past it.
    const ScriptRun overlong = Execute(connection, "overlong");
    ASSERT_TRUE(overlong.ran);
    // How many bytes follow the text is left open; the test fixes the upper bound and the first 13
    // bytes.
    EXPECT_LE(overlong.reply.size(), 40u);
    EXPECT_EQ(overlong.reply.substr(0, 13), "ran: overlong");
}

TEST(SharedMemoryConnection, keep_open_holds_a_connection_opened_beforehand)
{
    FakeEngine engine(UniqueGameName());
    ASSERT_TRUE(engine.Started());
    SharedMemoryConnection connection;
    ConnectionSettings settings = SettingsFor(engine.Game(), 200);
    settings.keepOpen = true;
    connection.SetSettings(settings);

    // Not open beforehand: closed afterwards whatever keepOpen says.
    EXPECT_TRUE(Execute(connection, "outs 1").ran);
    EXPECT_FALSE(connection.IsConnected());

    ASSERT_TRUE(connection.Connect());
    EXPECT_TRUE(Execute(connection, "outs 2").ran);
    EXPECT_TRUE(connection.IsConnected());
    // A time-out does not close a connection that is kept open, and the ping after it still gets
    // its answer.
    EXPECT_FALSE(Execute(connection, "silent").ran);
    EXPECT_EQ(connection.GetStatus().lastError, "Timeout waiting for response");
    EXPECT_TRUE(connection.IsConnected());
    EXPECT_TRUE(connection.Ping());
    EXPECT_TRUE(connection.IsConnected());

    // keepOpen is looked at when a call ends, so this ping succeeds and then closes the
    // connection, although it was open beforehand. The next ping fails because Ping does not
    // connect by itself.
    connection.SetKeepOpen(false);
    EXPECT_TRUE(connection.Ping());
    EXPECT_FALSE(connection.IsConnected());
    EXPECT_FALSE(connection.Ping()) << "a ping needs an open connection";
}

TEST(SharedMemoryConnection, an_engine_that_dies_closes_the_connection)
{
    FakeEngine engine(UniqueGameName());
    ASSERT_TRUE(engine.Started());
    SharedMemoryConnection connection;
    // The time-out is 10 seconds and the limit below is 5, so the test passes only if the end of
    // the process is noticed during the wait.
    ConnectionSettings settings = SettingsFor(engine.Game(), 10000);
    settings.keepOpen = true;
    connection.SetSettings(settings);
    ASSERT_TRUE(connection.Connect());

    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Execute(connection, "exit").ran);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "waited for the time-out";
    EXPECT_EQ(connection.GetStatus().lastError, "Engine process has exited");
    // keepOpen does not hold a connection whose engine is gone.
    EXPECT_FALSE(connection.IsConnected());
}

TEST(SharedMemoryConnection, an_engine_that_cannot_be_watched_is_waited_for)
{
    // The block names a process that does not exist, so only the result event can end the wait.
    FakeEngine engine(UniqueGameName(), {"--pid", "0"});
    ASSERT_TRUE(engine.Started());
    SharedMemoryConnection connection;
    // Long enough for the slow reply: a process that cannot be found must not end the wait early.
    connection.SetSettings(SettingsFor(engine.Game(), 3000));
    const ScriptRun slow = Execute(connection, "slow");
    ASSERT_TRUE(slow.ran) << connection.GetStatus().lastError;
    EXPECT_EQ(slow.reply, "ran: slow");

    // The engine still runs but gives no answer. When the time is up, the process id is found to
    // name no process, so the error differs from the plain time-out that
    // keep_open_holds_a_connection_opened_beforehand sees.
    connection.SetSettings(SettingsFor(engine.Game(), 200));
    EXPECT_FALSE(Execute(connection, "silent").ran);
    EXPECT_EQ(connection.GetStatus().lastError, "Engine process has exited");
}

TEST(SharedMemoryConnection, a_second_call_while_one_runs_is_refused)
{
    // The test answers as the engine, so the second call comes while the first is known to wait.
    GameObjects engine(UniqueGameName());
    ASSERT_TRUE(engine.Made());
    SharedMemoryConnection connection;
    connection.SetSettings(SettingsFor(engine.Game()));

    ScriptRun first;
    std::thread running([&] { first = Execute(connection, "slow"); });
    const bool requested = engine.WaitForRequest();
    // The second call is made only when the first has posted its request. Otherwise it might
    // become the first call itself and wait for an answer.
    const ScriptRun second = requested ? Execute(connection, "outs 2") : ScriptRun();
    const std::string reply = "ran: slow";
    std::memcpy(engine.Block() + SharedBlock::DataOffset, reply.c_str(), reply.size() + 1);
    // The field holds 10: the 9 characters of the reply and its zero byte. Text, length and result
    // code must all be in place before PostResult, which lets the waiting call read them.
    SharedBlock::WriteU32(engine.Block(), SharedBlock::DataLengthOffset,
                          static_cast<std::uint32_t>(reply.size() + 1));
    SharedBlock::WriteU32(engine.Block(), SharedBlock::ResultCodeOffset, 0);
    engine.PostResult();
    // Joined before the first fatal assertion. ASSERT_TRUE returns from the test, and destroying a
    // thread that is still joinable would end the whole program.
    running.join();

    ASSERT_TRUE(requested) << "the first call never reached the engine";
    EXPECT_FALSE(second.ran);
    // The first call finishes after the refusal, yet its success leaves the error text of the
    // refused call in place.
    EXPECT_EQ(connection.GetStatus().lastError,
              "Reentrant call to Execute() detected - nested calls are not allowed");
    ASSERT_TRUE(first.ran);
    EXPECT_EQ(first.reply, "ran: slow");
}

TEST(SharedMemoryConnection, retry_pings_and_closes_unless_kept_open)
{
    FakeEngine engine(UniqueGameName());
    ASSERT_TRUE(engine.Started());
    SharedMemoryConnection connection;
    connection.SetSettings(SettingsFor(engine.Game()));
    // No attempts means failure without a connection, even though the engine is there.
    EXPECT_FALSE(connection.ConnectWithRetry(0, 100));
    EXPECT_FALSE(connection.IsConnected());
    // The result says that the engine answered, not that the connection is still open: without
    // keepOpen it is closed again after the ping.
    EXPECT_TRUE(connection.ConnectWithRetry(3, 100));
    EXPECT_FALSE(connection.IsConnected());
    connection.SetKeepOpen(true);
    EXPECT_TRUE(connection.ConnectWithRetry(3, 100));
    EXPECT_TRUE(connection.IsConnected());
}

TEST(SharedMemoryConnection, an_engine_that_shrinks_its_block_fails_the_call_without_a_crash)
{
    // Three pages; memory past the first one is gone once the object keeps only one, and
    // touching it would raise SIGBUS.
    constexpr std::size_t Page = 4096;
    // The constructor takes the room for data, so the object is three pages plus its header.
    // Resize further down takes the size of the whole object.
    GameObjects engine(UniqueGameName(), 3 * Page);
    ASSERT_TRUE(engine.Made());
    SharedMemoryConnection connection;
    ConnectionSettings settings = SettingsFor(engine.Game(), 1000);
    settings.keepOpen = true;
    connection.SetSettings(settings);
    ASSERT_TRUE(connection.Connect());

    // Shrunk before the request: it would be copied past the first page.
    engine.Resize(Page);
    // The limit follows the present size of the object, not the one seen by Connect: one page less
    // the header is left for data.
    EXPECT_EQ(connection.GetMaxScriptSize(), Page - SharedBlock::DataOffset);
    // The script of 8192 bytes would have fitted the 12288 at the start, so a remembered size
    // would let the copy run off the remaining page.
    EXPECT_FALSE(Execute(connection, std::string(2 * Page, 'x')).ran);
    EXPECT_EQ(connection.GetStatus().lastError, "Script too large for buffer");
    EXPECT_EQ(engine.RequestValue(), 0);

    // Shrunk while the engine answers with a reply that claims two pages: what is left is read.
    engine.Resize(SharedBlock::DataOffset + 3 * Page);
    // Starts a thread that plays the engine for one call: it waits for the request, claims a reply
    // of 8192 bytes, cuts the object to keep bytes and posts the result. The claim is written
    // before the cut, so the connection meets a length larger than what is left. The result is
    // posted even if no request came, and the caller must join the thread.
    const auto answerThenShrink = [&engine](std::size_t keep)
    {
        return std::thread(
            [&engine, keep]
            {
                if (engine.WaitForRequest())
                {
                    SharedBlock::WriteU32(engine.Block(), SharedBlock::DataLengthOffset, 2 * Page);
                    engine.Resize(keep);
                }
                engine.PostResult();
            });
    };
    std::thread answering = answerThenShrink(Page);
    ScriptRun run = Execute(connection, "outs \"hi\"");
    answering.join();
    EXPECT_TRUE(run.ran) << connection.GetStatus().lastError;
    // The last byte left is the zero that ends it.
    EXPECT_EQ(run.reply.size(), Page - SharedBlock::DataOffset - 1);

    // Shrunk below its header: nothing more is read from it.
    answering = answerThenShrink(4);
    run = Execute(connection, "outs \"hi\"");
    answering.join();
    EXPECT_FALSE(run.ran);
    EXPECT_EQ(connection.GetStatus().lastError, "The engine's shared memory became smaller than its header");
    // The connection is closed in spite of keepOpen, and the mutex is given back on this path too.
    EXPECT_FALSE(connection.IsConnected());
    EXPECT_EQ(engine.MutexValue(), 1);
}
