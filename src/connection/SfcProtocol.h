#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "connection/LeadingInteger.h"

// "SFC-CAOS/1": the request and reply protocol of the CAOS servers for Creatures 1 and 2. Each
// exchange is one TCP connection to this machine carrying one request ("SFC-CAOS/1 VERB LENGTH
// [GAME]\n" and the body) and one reply ("SFC-CAOS/1 STATUS LENGTH\n" and the body), ended by the
// server closing the connection.
namespace CreatureConnection
{

struct SfcReply
{
    std::string status;
    std::string body;
};

struct SfcServerInfo
{
    std::int32_t game = 0;
    std::int32_t port = 0;
    std::uint32_t pid = 0;
    bool wine = false;
    std::string title;
    std::string build;
    std::string world;
    std::map<std::string, std::string> paths;
};

// The request bytes; the game number is sent only when it is above 0.
std::string BuildSfcRequest(std::string_view verb, std::string_view body, int game);

// One exchange with the server on the port. answered tells whether anything took the connection,
// so that a caller can tell a server gone from a server that failed. Time-outs of 0 or less mean
// 5000 ms.
bool ExchangeSfcRequest(int port, std::string_view request, int connectTimeoutMs, int ioTimeoutMs,
                        std::string& reply, std::string& error, bool& answered);

// Checks the header and that the body has exactly the announced length.
bool ParseSfcReply(const std::string& reply, SfcReply& parsed, std::string& error);

// The key=value lines of an INFO body; the later of two equal keys wins.
std::map<std::string, std::string> ParseSfcInfoBody(std::string_view body);
std::string GetInfoValue(const std::map<std::string, std::string>& info, const std::string& key);

// Asks the server on the port which game it serves; the time-out is used for every step.
bool QuerySfcInfo(int port, int timeoutMs, SfcServerInfo& info, std::string& error);

} // namespace CreatureConnection
