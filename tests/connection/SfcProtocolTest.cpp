/*
 * Checks the text protocol for Creatures 1 and 2, first on fixed strings and then over real
 * sockets. The later tests send requests to small loopback servers whose callbacks choose the
 * reply. An exchange only moves bytes and reports connection trouble, time-outs and excess size,
 * while parsing judges the content, so an empty or malformed reply can pass the first step and
 * fail the second.
 */
#include <gtest/gtest.h>

#include "connection/LoopbackSocket.h"
#include "connection/SfcProtocol.h"
#include "connection/SfcServer.h"

using namespace CreatureConnection;

TEST(SfcProtocol, requests)
{
    // The number after the word is the body's length in bytes, here 0 and below 11 for the script.
    // A game number follows it only when there is one to name: 1 is written, while 0 and -1 add
    // nothing.
    EXPECT_EQ(BuildSfcRequest("INFO", "", 0), "SFC-CAOS/1 INFO 0\n");
    EXPECT_EQ(BuildSfcRequest("INFO", "", 0).size(), 18u);
    EXPECT_EQ(BuildSfcRequest("EXEC", "dde: putv 1", 1), "SFC-CAOS/1 EXEC 11 1\ndde: putv 1");
    EXPECT_EQ(BuildSfcRequest("EXEC", "x", -1), "SFC-CAOS/1 EXEC 1\nx");
}

TEST(SfcProtocol, replies)
{
    // The body must be exactly as long as announced, so hello! fails for 5 just as hell does. The
    // length may have at most ten digits: 5 with nine leading zeros passes, with ten it fails. An
    // empty status between two spaces is accepted.
    const struct
    {
        std::string reply;
        // Null where the reply must parse; in the other rows status and body are null instead.
        const char* error;
        const char* status;
        const char* body;
    } rows[] = {
        {"SFC-CAOS/1 OK 5\nhello", nullptr, "OK", "hello"},
        {"SFC-CAOS/1 OK 5\nhell", "The engine's reply was cut short", nullptr, nullptr},
        {"SFC-CAOS/1 OK 5\nhello!", "The engine's reply was cut short", nullptr, nullptr},
        {"SFC-CAOS/1 OK 0\n", nullptr, "OK", ""},
        {"SFC-CAOS/1  2\nab", nullptr, "", "ab"},
        {"SFC-CAOS/1 FAIL 3\na\nb", nullptr, "FAIL", "a\nb"},
        {"SFC-CAOS/1 OK 5\r\nhello", "The engine's reply was cut short", nullptr, nullptr},
        {"SFC-CAOS/1 OK 00000000005\nhello", "The engine's reply was cut short", nullptr, nullptr},
        {"SFC-CAOS/1 OK 0000000005\nhello", nullptr, "OK", "hello"},
        {"SFC-CAOS/1 OK \nhello", "The engine's reply was cut short", nullptr, nullptr},
        {"SFC-CAOS/1 OK -5\nhello", "The engine's reply was cut short", nullptr, nullptr},
        {"SFC-CAOS/1 OK 5 1\nhello", "The reply is not an SFC-CAOS/1 reply", nullptr, nullptr},
        {"SFC-CAOS/2 OK 5\nhello", "The reply is not an SFC-CAOS/1 reply", nullptr, nullptr},
        {"SFC-CAOS/1 OK5\nhello", "The reply is not an SFC-CAOS/1 reply", nullptr, nullptr},
        {"SFC-CAOS/1\n", "The reply is not an SFC-CAOS/1 reply", nullptr, nullptr},
        {"SFC-CAOS/1 OK 5", "The engine's reply has no header", nullptr, nullptr},
        {"", "The engine closed the connection without replying", nullptr, nullptr},
    };
    for (const auto& row : rows)
    {
        SfcReply parsed;
        std::string error;
        const bool ok = ParseSfcReply(row.reply, parsed, error);
        EXPECT_EQ(ok, row.error == nullptr) << row.reply;
        // The branches stay apart because the null status and body of an error row must not be
        // compared with strings.
        if (row.error)
        {
            EXPECT_EQ(error, row.error) << row.reply;
        }
        else
        {
            EXPECT_EQ(parsed.status, row.status) << row.reply;
            EXPECT_EQ(parsed.body, row.body) << row.reply;
        }
    }
}

TEST(SfcProtocol, info_body_is_key_value_lines)
{
    // Lines split at their first equals sign and nothing is trimmed, so the title keeps its spaces
    // and carriage return. The later game=1 replaces game=2, and noise has no equals sign and is
    // dropped, which leaves three entries.
    const auto info = ParseSfcInfoBody("game=2\npath.Genetics=/g/Genetics\nnoise\ntitle= a=b \r\ngame=1");
    EXPECT_EQ(GetInfoValue(info, "game"), "1");
    EXPECT_EQ(GetInfoValue(info, "title"), " a=b \r");
    EXPECT_EQ(GetInfoValue(info, "path.Genetics"), "/g/Genetics");
    EXPECT_EQ(GetInfoValue(info, "noise"), "");
    EXPECT_EQ(info.size(), 3u);

    // Leading space is skipped and reading stops at the first character that is no digit; without
    // a number the result is 0.
    EXPECT_EQ(ReadLeadingInteger(" 2x"), 2);
    EXPECT_EQ(ReadLeadingInteger("-1"), -1);
    EXPECT_EQ(ReadLeadingInteger("two"), 0);
    EXPECT_EQ(ReadLeadingInteger(""), 0);
}

TEST(SfcProtocol, info_names_the_game_and_its_folders)
{
    std::string body = "game=2\npath.Genetics=/g/Genetics\npath.Images=\npid=4321\nwine=1\nworld=Albia";
    // Captures body by reference, so assigning a new text below changes what the same server
    // answers next.
    LoopbackServer server(0, IsCompleteRequest, [&](const std::string&) { return SfcReplyText("OK", body); });
    SfcServerInfo info;
    std::string error;
    ASSERT_TRUE(QuerySfcInfo(server.Port(), 2000, info, error)) << error;
    EXPECT_EQ(server.Requests(), (std::vector<std::string>{"SFC-CAOS/1 INFO 0\n"}));
    EXPECT_EQ(info.game, 2);
    EXPECT_EQ(info.port, server.Port());
    EXPECT_EQ(info.pid, 4321u);
    EXPECT_TRUE(info.wine);
    EXPECT_EQ(info.world, "Albia");
    // The path. prefix is removed from the key, and the empty Images entry is left out.
    EXPECT_EQ(info.paths, (std::map<std::string, std::string>{{"Genetics", "/g/Genetics"}}));

    body = "game=3";
    EXPECT_FALSE(QuerySfcInfo(server.Port(), 2000, info, error));
    EXPECT_EQ(error, "Port " + std::to_string(server.Port()) + " does not name Creatures 1 or 2");

    LoopbackServer refusing(0, IsCompleteRequest,
                            [](const std::string&) { return SfcReplyText("BUSY", "later"); });
    EXPECT_FALSE(QuerySfcInfo(refusing.Port(), 2000, info, error));
    EXPECT_EQ(error, "Port " + std::to_string(refusing.Port()) + " refused INFO: later");
}

TEST(SfcProtocol, exchange_failures)
{
    std::string reply;
    std::string error;
    // Starts as true so that the first exchange has to clear it.
    bool answered = true;

    ReservedPorts closed(1);
    ASSERT_TRUE(closed.Held());
    EXPECT_FALSE(ExchangeSfcRequest(closed.First(), "x", 500, 500, reply, error, answered));
    EXPECT_FALSE(answered);
    EXPECT_EQ(error, "Nothing answered on port " + std::to_string(closed.First()));

    LoopbackServer hangsUp(0, IsCompleteRequest, [](const std::string&) { return std::string(); });
    // A close without a byte is a successful exchange with an empty reply; only parsing turns it
    // into an error.
    ASSERT_TRUE(ExchangeSfcRequest(hangsUp.Port(), "SFC-CAOS/1 INFO 0\n", 500, 500, reply, error, answered));
    EXPECT_TRUE(answered);
    SfcReply parsed;
    EXPECT_FALSE(ParseSfcReply(reply, parsed, error));
    EXPECT_EQ(error, "The engine closed the connection without replying");

    // With nullopt the server stays silent, and the second time-out, 200 ms, is the one that runs
    // out and is named.
    LoopbackServer silent(0, IsCompleteRequest, [](const std::string&) { return std::nullopt; });
    EXPECT_FALSE(ExchangeSfcRequest(silent.Port(), "SFC-CAOS/1 INFO 0\n", 500, 200, reply, error, answered));
    EXPECT_TRUE(answered);
    EXPECT_EQ(error, "No reply within 200 ms");
}

TEST(SfcProtocol, replies_are_bounded_at_64_mib)
{
    // The callback reads this on each request, so adding one byte below takes the same server from
    // the largest accepted reply to the first refused one.
    std::size_t size = MaxReplyBytes;
    LoopbackServer large(0, IsCompleteRequest, [&](const std::string&) { return std::string(size, 'x'); });
    std::string reply;
    std::string error;
    bool answered = false;
    EXPECT_TRUE(ExchangeSfcRequest(large.Port(), "SFC-CAOS/1 INFO 0\n", 2000, 5000, reply, error, answered));
    EXPECT_EQ(reply.size(), MaxReplyBytes);
    size = MaxReplyBytes + 1;
    EXPECT_FALSE(ExchangeSfcRequest(large.Port(), "SFC-CAOS/1 INFO 0\n", 2000, 5000, reply, error, answered));
    EXPECT_EQ(error, "The reply is too large to be from an engine");
}
