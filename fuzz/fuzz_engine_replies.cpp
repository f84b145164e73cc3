// Replies of a running game: the framing, numbers, character codes and text conversions of the
// Creatures 1/2 and later engines' replies, the SFC-CAOS/1 protocol, the inspection and patching of
// the game's own scripts, the later engine's world query, and the Creatures 1/2 world reader answered
// script by script.
#include <cstddef>
#include <cstdint>
#include <memory>

#include <fuzzer/FuzzedDataProvider.h>

#include "ScratchFile.h"
#include "connection/C1C2WorldReader.h"
#include "connection/CaosText.h"
#include "connection/GameScriptPatches.h"
#include "connection/LeadingInteger.h"
#include "connection/ScriptedConnection.h"
#include "connection/SfcProtocol.h"
#include "connection/WorldQuery.h"

using namespace CreatureConnection;

namespace
{

// The replies of the input being run; none between inputs.
FuzzedDataProvider* replies = nullptr;

// Runs one reply through the parsers one after another. Refusals are ignored, since any text may
// be refused; only the two world query checks state what must hold of a result.
void ParseReply(const std::string& reply)
{
    std::string error;
    SfcReply parsed;
    if (ParseSfcReply(reply, parsed, error))
        ParseSfcInfoBody(parsed.body);
    // The whole reply also goes in as a body, so the body parser sees input even when the framing
    // is refused.
    ParseSfcInfoBody(reply);
    DecodeEngineReply(reply);
    std::string decoded;
    DecodeCaosCharCodes(reply, decoded);
    std::vector<std::string> values;
    if (SplitFramedReply(reply, values, error))
    {
        for (const std::string& value : values)
        {
            std::int32_t number = 0;
            ParseReplyInteger(value, number);
        }
    }
    ReadLeadingInteger(reply);
    FromCp1252String(reply);
    TrimWhitespace(reply);
    for (const bool showHidden : {false, true})
    {
        const WorldQueryReply world = ParseWorldQueryReply(reply, showHidden);
        // Exactly one of the two comes back: an error text, or a world with at least one metaroom.
        Require(world.error.empty() == !world.snapshot.metarooms.empty(), "a read world has metarooms");
        // The empty test has to come first, because back() on an empty vector is undefined.
        Require(world.snapshot.metarooms.empty() || world.snapshot.metarooms.back().id == kOffMapMetaroomId ||
                    !NeedsOffMapEntry(world.snapshot.objects),
                "the off-map entry comes last when it is needed");
    }
}

// The patchers run whatever the two checks answer, so they also meet scripts that are already
// patched or are no such script.
void InspectGameScript(const std::string& script)
{
    FindPopulationCheckGenus(script);
    IsEggDropScriptPatched(script);
    IsCotHatchScriptPatched(script);
    PatchEggDropScript(script);
    PatchCotHatchScript(script);
}

// Needs replies to point at the same provider: the choices made here and the replies the readers
// receive share its bytes. Numbers come off the end of the data and strings off its front. With
// last byte 1 and 6 before it, the game is 1 and 6 % 4 = 2 picks the creature record. With no
// bytes left, it is game 2 and the world reader.
void ReadWorld(FuzzedDataProvider& input)
{
    const int game = input.ConsumeBool() ? 1 : 2;
    std::string error;
    switch (input.ConsumeIntegralInRange(0, 3))
    {
    case 0:
    {
        C1C2World world;
        ReadC1C2World(game, world, error);
        break;
    }
    case 1:
    {
        std::vector<std::int32_t> ids;
        ListC1C2CreatureIds(game, ids, error);
        break;
    }
    case 2:
    {
        std::string reply;
        ReadC1C2CreatureRecord(game, input.ConsumeIntegral<std::int32_t>(), "name", reply, error);
        break;
    }
    default:
        FindC1C2Moniker(game, "a2b3", error);
        break;
    }
}

} // namespace

// One manager for the run, whose connections to Creatures 1 and 2 answer every script with the
// next reply of the input.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    auto dispatcher = std::make_shared<QueuedDispatcher>();
    ConnectionManager::SetInstance(std::make_unique<ConnectionManager>(
        dispatcher,
        [](ConnectionType type)
        {
            return std::make_unique<ScriptedConnection>(type,
                                                        [](const std::string&, std::string& reply, int& code)
                                                        {
                                                            // Each script succeeds with code 0. Its reply is
                                                            // empty once the bytes run out, and also while
                                                            // replies is null, as it is during the connecting
                                                            // below.
                                                            code = 0;
                                                            reply =
                                                                replies && replies->remaining_bytes() > 0
                                                                    ? replies->ConsumeRandomLengthString(4096)
                                                                    : std::string();
                                                            return true;
                                                        });
        }));
    for (const int game : {1, 2})
    {
        ConnectionManager::Instance()->ConnectIfIdle(game);
        // Connecting finishes through work queued on the dispatcher, so it is run here until the
        // game is connected; ReadWorld relies on both connections.
        Require(dispatcher->RunUntil([game] { return ConnectionManager::Instance()->IsConnected(game); }),
                "the scripted game connects");
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    ParseReply(input.ConsumeRandomLengthString(4096));
    InspectGameScript(input.ConsumeRandomLengthString(4096));
    replies = &input;
    ReadWorld(input);
    // The provider is a local of this call, so the pointer must not outlive it.
    replies = nullptr;
    return 0;
}
