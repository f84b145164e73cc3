/*
 * Plays an SFC-CAOS/1 server inside the test process. LoopbackServer gathers what a client sends
 * until IsCompleteRequest accepts it, then hands the text to Answer, which parses it and frames a
 * reply with SfcReplyText. The game number is shared between Answer and SwitchTo and is atomic, so
 * a test can change the game while the server runs.
 */
#pragma once

#include <cstdlib>
#include <string>

#include "connection/LoopbackServer.h"

// A request as an "SFC-CAOS/1" server reads it.
struct SfcRequest
{
    std::string verb;
    int game = 0;
    std::string body;
};

inline SfcRequest ParseRequest(const std::string& received)
{
    SfcRequest request;
    const std::size_t lineEnd = received.find('\n');
    std::string header = received.substr(0, lineEnd);
    // The header is split at single spaces: the verb is the second word, the body length the
    // third, the game the fourth. In "SFC-CAOS/1 EXEC 6 2" the verb spans 11 to 14, the next space
    // is at 17 and the game is 2.
    const std::size_t verbStart = header.find(' ') + 1;
    const std::size_t verbEnd = header.find(' ', verbStart);
    request.verb = header.substr(verbStart, verbEnd - verbStart);
    const std::size_t gameStart = header.find(' ', verbEnd + 1);
    // Without a fourth word the game stays 0, which Answer accepts for whatever game it serves.
    if (gameStart != std::string::npos)
        request.game = std::atoi(header.c_str() + gameStart + 1);
    if (lineEnd != std::string::npos)
        request.body = received.substr(lineEnd + 1);
    return request;
}

inline bool IsCompleteRequest(const std::string& received)
{
    const std::size_t lineEnd = received.find('\n');
    if (lineEnd == std::string::npos)
        return false;
    const std::size_t lengthStart = received.find(' ', received.find(' ') + 1) + 1;
    const auto length = std::strtoul(received.c_str() + lengthStart, nullptr, 10);
    // With the newline at 19 and a length of 6, the request is complete from 26 bytes on.
    return received.size() - lineEnd - 1 >= length;
}

inline std::string SfcReplyText(const std::string& status, const std::string& body)
{
    return "SFC-CAOS/1 " + status + " " + std::to_string(body.size()) + "\n" + body;
}

// A server of one game on the port: INFO names the game, EXEC of the game runs the script as
// "ran: " + script, EXEC of another game gets WRONGGAME.
class SfcGameServer
{
public:
    SfcGameServer(int port, int game)
        : game(game),
          server(port, IsCompleteRequest, [this](const std::string& received) { return Answer(received); })
    {
    }
    bool Listening() const { return server.Listening(); }
    int Port() const { return server.Port(); }
    std::vector<std::string> Requests() const { return server.Requests(); }
    std::vector<std::string> WaitForRequests(std::size_t count) const
    {
        return server.WaitForRequests(count);
    }
    void SwitchTo(int newGame) { game = newGame; }

private:
    std::optional<std::string> Answer(const std::string& received)
    {
        const SfcRequest request = ParseRequest(received);
        if (received.empty())
            return std::string();
        if (request.verb == "INFO")
            return SfcReplyText("OK", "title=Test\ngame=" + std::to_string(game.load()) + "\n");
        if (request.game != 0 && request.game != game)
            return SfcReplyText("WRONGGAME", std::to_string(game.load()));
        return SfcReplyText("OK", "ran: " + request.body);
    }

    // Declared before the server, so it exists before the handler can run and outlives the server
    // on destruction.
    std::atomic<int> game;
    LoopbackServer server;
};
