// Replies of a running game: the framing, numbers, character codes and text conversions of the
// Creatures 1/2 and later engines' replies, and the SFC-CAOS/1 protocol.
#include <cstddef>
#include <cstdint>

#include "connection/C1C2WorldReader.h"
#include "connection/CaosText.h"
#include "connection/LeadingInteger.h"
#include "connection/SfcProtocol.h"

using namespace CreatureConnection;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string reply(reinterpret_cast<const char*>(data), size);
    std::string error;
    SfcReply parsed;
    if (ParseSfcReply(reply, parsed, error))
        ParseSfcInfoBody(parsed.body);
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
    return 0;
}
