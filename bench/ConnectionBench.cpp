// Looking files up in live-world folders, reading a live Creatures 2 world through the
// connection manager from a game that takes 5 ms per script, and one script's round trip over the
// later engine's TCP script port on loopback.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "BenchmarkMain.h"

#include "connection/C1C2WorldReader.h"
#include "connection/ConnectionManager.h"
#include "connection/LiveWorldFiles.h"
#include "connection/SocketConnection.h"

using namespace CreatureConnection;

namespace
{

// A folder of 5,000 sprite files, removed when the process ends.
const std::filesystem::path& SpriteFolder()
{
    static const std::filesystem::path folder = []
    {
        // The process id in the name keeps two runs at the same time from sharing a folder.
        const std::filesystem::path made =
            std::filesystem::temp_directory_path() / ("brannock-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(made);
        for (int i = 0; i < 5000; ++i)
            std::ofstream(made / ("Sprite" + std::to_string(i) + ".C16")) << "x";
        std::atexit([] { std::filesystem::remove_all(SpriteFolder()); });
        return made;
    }();
    return folder;
}

void FileLookupIgnoringCase(benchmark::State& state)
{
    const std::filesystem::path& folder = SpriteFolder();
    // One iteration is 500 lookups, sprite0.c16, sprite10.c16 and so on to sprite4990.c16, so the
    // time reported has to be divided by 500 to get the cost of one.
    for (auto _ : state)
    {
        // Asked in lower case, so every lookup lists the folder.
        for (int i = 0; i < 500; ++i)
            benchmark::DoNotOptimize(
                FindFileIgnoringCase((folder / ("sprite" + std::to_string(i * 10) + ".c16")).string()));
    }
}
BENCHMARK(FileLookupIgnoringCase)->Unit(benchmark::kMillisecond);

class ImmediateDispatcher final : public GuiDispatcher
{
public:
    // Runs the work at once on whichever thread posts it, so the benchmark needs no event loop.
    void Post(std::function<void()> work) override { work(); }
};

// A Creatures 2 world of 200 creatures whose every script takes 5 ms.
class SlowGame final : public IConnection
{
public:
    bool Connect() override { return true; }
    void Disconnect() override {}
    bool IsConnected() const override { return false; }
    bool Execute(const std::string& script, std::string& reply, int& resultCode) override
    {
        // The sleep outweighs the work around it: a read that sends n scripts one after another
        // takes at least 5n ms, so the result mainly shows how many scripts a world costs.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        resultCode = 0;
        // The probe and the world query are recognised by their text. Any other script goes to
        // Enumerate, which expects both window bounds in it.
        if (script == "dde: putv 1")
            reply = "1";
        else if (script.find("wldw") != std::string::npos)
            reply = "BKX|8352|1200|END";
        else
            reply = Enumerate(script);
        return true;
    }
    bool Ping() override { return true; }
    bool ConnectWithRetry(int, int) override { return true; }
    ConnectionStatus GetStatus() const override
    {
        ConnectionStatus status;
        status.connectionType = ConnectionType::OLE;
        return status;
    }
    ConnectionSettings GetSettings() const override { return {}; }
    void SetSettings(const ConnectionSettings&) override {}
    std::uint32_t GetMaxScriptSize() const override { return 0; }
    std::size_t GetLastReplyLength() const override { return 0; }
    void SetKeepOpen(bool) override {}
    bool GetKeepOpen() const override { return false; }
    // Matches the game number that ReadCreatures2World passes to the manager and the reader.
    std::int32_t GetConnectedGame() const override { return 2; }

private:
    // Answers one window of an enumeration: the records from the "ge" bound up to but not
    // including the "lt" bound, then the total count and the sum of all ids. Bounds 50 and 100
    // give the records with ids 51 to 100, followed by 200|20100|END.
    static std::string Enumerate(const std::string& script)
    {
        // Enumerations of anything else find nothing and answer BKX|0|0|END.
        const bool creatures = script.find("enum 4 0 0") != std::string::npos;
        const int count = creatures ? 200 : 0;
        // 13 is the length of the searched text, trailing space included, so the number starts
        // right there; stol stops at the first character that is no digit and throws if there is
        // no number at all.
        const std::size_t from = script.find("doif var0 ge ") + 13;
        const long first = std::stol(script.substr(from));
        const long end = std::stol(script.substr(script.find("doif var0 lt ") + 13));
        std::string reply = "BKX|";
        long sum = 0;
        for (long i = 0; i < count; ++i)
        {
            // Added for every creature, inside the window or not, so each window of the same world
            // ends with the same sum.
            sum += i + 1;
            if (i >= first && i < end)
                reply += "~R~|" + std::to_string(i + 1) + "|1|1|" + std::to_string(0x41414141 + i) + "|" +
                         std::to_string(i * 40) + "|500|Norn " + std::to_string(i) + "|";
        }
        return reply + std::to_string(count) + "|" + std::to_string(sum) + "|END";
    }
};

void ReadCreatures2World(benchmark::State& state)
{
    // The factory returns a SlowGame for whatever connection type is asked, so no real game is
    // needed.
    ConnectionManager::SetInstance(
        std::make_unique<ConnectionManager>(std::make_shared<ImmediateDispatcher>(),
                                            [](ConnectionType) { return std::make_unique<SlowGame>(); }));
    ConnectionManager::Instance()->ConnectIfIdle(2);
    // Waits until the manager reports the connection, which keeps connecting out of the timed
    // loop.
    while (!ConnectionManager::Instance()->IsConnected(2))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (auto _ : state)
    {
        C1C2World world;
        std::string error;
        // Checking for all 200 creatures keeps a read that stopped early from passing as a fast
        // one.
        if (!ReadC1C2World(2, world, error) || world.creatures.size() != 200)
            state.SkipWithError(error.c_str());
    }
    ConnectionManager::Shutdown();
}
BENCHMARK(ReadCreatures2World)->Unit(benchmark::kMillisecond);

} // namespace

// An engine's script port on loopback that reads each request to its end and answers "ok" at once.
class InstantScriptPort
{
public:
    InstantScriptPort() : listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        // The zeroed address leaves the port at 0, which makes bind pick a free one; getsockname
        // then reads back which it was.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        ::listen(listener, 16);
        socklen_t length = sizeof address;
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        // Started last, when the socket is already listening, since Serve uses it at once. Clients
        // can connect as soon as the constructor returns, as the backlog holds them until accept
        // runs.
        thread = std::thread([this] { Serve(); });
    }
    // Shutting the listener down wakes the blocked accept with an error, which ends Serve. The
    // descriptor is closed only after the join, so the thread never works on a number that has
    // been given to another file.
    ~InstantScriptPort()
    {
        ::shutdown(listener, SHUT_RDWR);
        thread.join();
        ::close(listener);
    }
    int Port() const { return port; }

private:
    void Serve()
    {
        for (;;)
        {
            const int client = ::accept(listener, nullptr, nullptr);
            if (client < 0)
                return;
            char buffer[4096];
            // Reads until the client closes its sending side; the answer goes out only then, and
            // clients are served one at a time. MSG_NOSIGNAL turns a client that has already gone
            // into an error return instead of a SIGPIPE.
            while (::recv(client, buffer, sizeof buffer, 0) > 0)
            {
            }
            ::send(client, "ok", 2, MSG_NOSIGNAL);
            ::close(client);
        }
    }

    int listener;
    int port = 0;
    std::thread thread;
};

void ScriptPortRoundTrip(benchmark::State& state)
{
    // Declared before the connection and so destroyed after it: a client socket still open would
    // keep Serve in recv and the join waiting.
    InstantScriptPort engine;
    SocketConnection connection;
    ConnectionSettings settings = connection.GetSettings();
    settings.port = engine.Port();
    connection.SetSettings(settings);
    std::string reply;
    int resultCode = 0;
    for (auto _ : state)
    {
        // The port never interprets the script, so the time covers the connection's own work and
        // the loopback exchange.
        if (!connection.Execute("outs \"ok\"", reply, resultCode))
            state.SkipWithError(connection.GetStatus().lastError.c_str());
        benchmark::DoNotOptimize(reply);
    }
}
// Each of the five repetitions calls the function anew, with its own port and thread, and only the
// aggregates such as mean and median are printed.
BENCHMARK(ScriptPortRoundTrip)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BRANNOCK_BENCHMARK_MAIN()
