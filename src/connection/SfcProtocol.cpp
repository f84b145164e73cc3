/*
 * Turns a request into bytes, trades it for a reply over one loopback connection, and takes the
 * reply apart. QuerySfcInfo runs the whole chain: it builds an INFO request, exchanges it, checks
 * the reply's header and length, reads the key=value body and fills an SfcServerInfo. The end of a
 * reply is marked just by the server closing the connection, so the exchange cannot tell a whole
 * reply from a cut one; the length check in ParseSfcReply does that. No state is kept between
 * calls, and a failure comes back as false with a text in error.
 */
#include "connection/SfcProtocol.h"

#include <cstdlib>

#include "connection/LoopbackSocket.h"

namespace CreatureConnection
{

namespace
{

constexpr std::string_view ProtocolName = "SFC-CAOS/1";

// Compares with the ASCII digits directly, so the locale plays no part and a negative char is
// simply not a digit.
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

// The length counts the bytes of the body alone, not the header. INFO with an empty body and game
// 0 gives "SFC-CAOS/1 INFO 0\n"; a three-byte body for game 2 gives a header ending in " 3 2\n",
// then the body.
std::string BuildSfcRequest(std::string_view verb, std::string_view body, int game)
{
    std::string request(ProtocolName);
    request += ' ';
    request += verb;
    request += ' ';
    request += std::to_string(body.size());
    if (game > 0)
    {
        request += ' ';
        request += std::to_string(game);
    }
    request += '\n';
    request += body;
    return request;
}

// True means that the server closed the connection after the request was sent, even if it sent
// nothing. After a failure reply may hold the part that had arrived.
bool ExchangeSfcRequest(int port, std::string_view request, int connectTimeoutMs, int ioTimeoutMs,
                        std::string& reply, std::string& error, bool& answered)
{
    answered = false;
    reply.clear();
    const int connectTimeout = connectTimeoutMs > 0 ? connectTimeoutMs : 5000;
    const int ioTimeout = ioTimeoutMs > 0 ? ioTimeoutMs : 5000;
    LoopbackSocket socket;
    if (ConnectLoopback(port, connectTimeout, socket) != LoopbackFailure::None)
    {
        error = "Nothing answered on port " + std::to_string(port);
        return false;
    }
    // Set before anything is sent, so a failure from here on still reports that something took the
    // connection.
    answered = true;
    // One deadline for sending the request and reading the whole reply.
    const Deadline deadline(ioTimeout);
    if (!socket.SendAll(request, deadline))
    {
        error = "The engine stopped reading the request";
        return false;
    }
    for (;;)
    {
        const LoopbackSocket::Received received = socket.ReceiveSome(reply, 65536, deadline);
        if (received == LoopbackSocket::Received::Closed)
            return true;
        if (received == LoopbackSocket::Received::Failed || received == LoopbackSocket::Received::TimedOut)
        {
            error = "No reply within " + std::to_string(ioTimeout) + " ms";
            return false;
        }
        // Checked after each receive, so a peer that keeps sending cannot grow the reply for as
        // long as the deadline allows.
        if (reply.size() > MaxReplyBytes)
        {
            error = "The reply is too large to be from an engine";
            return false;
        }
    }
}

// In "SFC-CAOS/1 OK 5\nhello" the spaces are at 10 and 13 and the line end at 15; the 21 bytes
// leave 21 - 15 - 1 = 5 for the body, which matches the header. parsed is written only after every
// check has passed.
bool ParseSfcReply(const std::string& reply, SfcReply& parsed, std::string& error)
{
    if (reply.empty())
    {
        error = "The engine closed the connection without replying";
        return false;
    }
    const std::size_t lineEnd = reply.find('\n');
    if (lineEnd == std::string::npos)
    {
        error = "The engine's reply has no header";
        return false;
    }
    const std::string_view header(reply.data(), lineEnd);
    const std::size_t firstSpace = header.find(' ');
    const std::size_t secondSpace =
        firstSpace == std::string_view::npos ? std::string_view::npos : header.find(' ', firstSpace + 1);
    // The header must have exactly two spaces: a third one, as in a request that carries a game
    // number, is refused.
    if (secondSpace == std::string_view::npos || header.substr(0, firstSpace) != ProtocolName ||
        header.find(' ', secondSpace + 1) != std::string_view::npos)
    {
        error = "The reply is not an SFC-CAOS/1 reply";
        return false;
    }
    const std::string_view length = header.substr(secondSpace + 1);
    const std::size_t bodySize = reply.size() - lineEnd - 1;
    std::uint64_t announced = 0;
    // Ten digits at most keep the sum below 10^10, far inside 64 bits. A longer length is already
    // invalid here, so its wrapped sum is not used.
    bool valid = !length.empty() && length.size() <= 10;
    for (const char c : length)
    {
        valid = valid && IsDigit(c);
        announced = announced * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (!valid || announced != bodySize)
    {
        error = "The engine's reply was cut short";
        return false;
    }
    parsed.status = std::string(header.substr(firstSpace + 1, secondSpace - firstSpace - 1));
    parsed.body = reply.substr(lineEnd + 1);
    return true;
}

// Splits at the first '=', so "a=b=c" gives key "a" and value "b=c". Lines without '=' are
// skipped, nothing is trimmed, and the last line needs no line end.
std::map<std::string, std::string> ParseSfcInfoBody(std::string_view body)
{
    std::map<std::string, std::string> info;
    while (!body.empty())
    {
        const std::size_t end = body.find('\n');
        const std::string_view line = body.substr(0, end);
        if (const std::size_t equals = line.find('='); equals != std::string_view::npos)
            info[std::string(line.substr(0, equals))] = std::string(line.substr(equals + 1));
        if (end == std::string_view::npos)
            break;
        body.remove_prefix(end + 1);
    }
    return info;
}

// A missing key and a key with an empty value look the same to the caller.
std::string GetInfoValue(const std::map<std::string, std::string>& info, const std::string& key)
{
    const auto found = info.find(key);
    return found == info.end() ? std::string() : found->second;
}

bool QuerySfcInfo(int port, int timeoutMs, SfcServerInfo& info, std::string& error)
{
    std::string reply;
    bool answered = false;
    if (!ExchangeSfcRequest(port, BuildSfcRequest("INFO", "", 0), timeoutMs, timeoutMs, reply, error,
                            answered))
        return false;
    SfcReply parsed;
    if (!ParseSfcReply(reply, parsed, error))
        return false;
    const std::string portText = std::to_string(port);
    if (parsed.status != "OK")
    {
        error = "Port " + portText + " refused INFO: " + parsed.body;
        return false;
    }
    const std::map<std::string, std::string> values = ParseSfcInfoBody(parsed.body);
    const int game = ReadLeadingInteger(GetInfoValue(values, "game"));
    if (game != 1 && game != 2)
    {
        error = "Port " + portText + " does not name Creatures 1 or 2";
        return false;
    }
    // info is touched only once the game is known to be 1 or 2; the reset drops paths left from an
    // earlier query.
    info = SfcServerInfo{};
    info.game = game;
    info.port = port;
    // strtoul gives 0 for a missing or non-numeric pid, the same as the field's default.
    info.pid = static_cast<std::uint32_t>(std::strtoul(GetInfoValue(values, "pid").c_str(), nullptr, 10));
    info.wine = GetInfoValue(values, "wine") == "1";
    info.title = GetInfoValue(values, "title");
    info.build = GetInfoValue(values, "build");
    info.world = GetInfoValue(values, "world");
    constexpr std::string_view PathPrefix = "path.";
    for (const auto& [key, value] : values)
    {
        // "path.X=/a" is stored under "X". A bare "path." and an empty value are left out.
        if (key.size() > PathPrefix.size() && key.compare(0, PathPrefix.size(), PathPrefix) == 0 &&
            !value.empty())
            info.paths[key.substr(PathPrefix.size())] = value;
    }
    return true;
}

} // namespace CreatureConnection
