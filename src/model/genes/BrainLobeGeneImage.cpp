// The internal byte image of a brain lobe gene, in the layout of its genome's generation. Unlike
// DNA it checks no range and limits nothing, and a DNA3 image also keeps the reserved fields.
#include <algorithm>
#include <span>

#include "model/GeneByteReader.h"
#include "model/GeneByteWriter.h"
#include "model/genes/BrainLobeGene.h"

namespace
{

// An entry counts as wiring only when both its version and its length match these two values; any
// other pair is kept as an extension record.
constexpr std::uint8_t WiringEntryVersion = 1;
constexpr std::uint8_t WiringEntryLength = 4;
// The entry count and each entry's data length are stored in one byte, so neither can exceed 255.
constexpr std::size_t MaximumEntryCount = 255;
constexpr std::size_t MaximumEntryDataCount = 255;

// Low byte first: 0x1234 becomes 34 12. Bits above the sixteenth are dropped, so a position of -1,
// cast to 0xFFFFFFFF by the caller, is stored as FF FF.
void AppendUInt16(ByteVector& bytes, std::uint32_t value)
{
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

// Reads the image field by field; a shortfall fails and leaves the position where it stood.
class ImageCursor
{
public:
    ImageCursor(const ByteVector& bytes, std::size_t& position) : bytes(bytes), position(position) {}

    // A position past the end gives 0; the plain subtraction would wrap to a huge unsigned count
    // and let the reads run out of bounds.
    std::size_t Remaining() const { return position < bytes.size() ? bytes.size() - position : 0; }

    bool Byte(std::uint8_t& value)
    {
        if (Remaining() < 1)
            return false;
        value = bytes[position++];
        return true;
    }
    // Any nonzero byte reads as true, so a stored 2 is written back as 1.
    bool Flag(bool& value)
    {
        std::uint8_t byte = 0;
        if (!Byte(byte))
            return false;
        value = byte != 0;
        return true;
    }
    template <typename Integer> bool UInt16(Integer& value)
    {
        if (Remaining() < 2)
            return false;
        value = static_cast<Integer>(bytes[position] | (bytes[position + 1] << 8));
        position += 2;
        return true;
    }
    // The token count depends on the generation. The whole length is checked before the rule is
    // touched, so a shortfall leaves the rule unchanged too.
    bool Rule(C1C2SVRule& rule, int generation)
    {
        const std::size_t count = C1C2SVRule::GetTokenCount(generation);
        if (Remaining() < count)
            return false;
        rule.SetGameGeneration(generation);
        for (std::size_t i = 0; i < count; ++i)
            rule.SetToken(i, bytes[position++]);
        return true;
    }

    const ByteVector& bytes;
    // This refers to the caller's own position, so cursor reads can be mixed with direct reads and
    // with the rules' ReadBytes, each going on where the last one stopped.
    std::size_t& position;
};

} // namespace

ByteVector BrainLobeGene::GetBodyBytes() const
{
    ByteVector bytes;
    const int generation = GetGenomeVersionNumber(3);
    if (generation <= 2)
        AppendDNA12Image(bytes, generation);
    else
        AppendDNA3Image(bytes);
    return bytes;
}

// The layout is chosen by the same test as in GetBodyBytes, and the two must stay in step or an
// image would be read in the wrong layout. On failure, fields read before the shortfall keep their
// new values.
bool BrainLobeGene::SetBodyBytes(const ByteVector& bytes, std::size_t& position)
{
    const int generation = GetGenomeVersionNumber(3);
    return generation <= 2 ? ReadDNA12Image(bytes, position, generation) : ReadDNA3Image(bytes, position);
}

// Builds the whole image just to measure it, because the entries after the fixed part make the
// length vary in generation 2.
std::int32_t BrainLobeGene::GetBodySize() const
{
    return static_cast<std::int32_t>(GetBodyBytes().size());
}

void BrainLobeGene::AppendDNA3Image(ByteVector& bytes) const
{
    bytes.reserve(bytes.size() + 126);
    AppendUInt16(bytes, static_cast<std::uint32_t>(xPosition));
    AppendUInt16(bytes, static_cast<std::uint32_t>(yPosition));
    bytes.push_back(width);
    bytes.push_back(height);
    AppendUInt16(bytes, reservedNumber);
    for (char c : StoredLobeId())
        bytes.push_back(static_cast<std::uint8_t>(c));
    AppendUInt16(bytes, updateTime);
    for (bool flag : reservedFlags)
        bytes.push_back(flag ? 1 : 0);
    bytes.insert(bytes.end(), {red, green, blue, winnerTakesAll, tissue});
    bytes.push_back(initRuleRunsAlways ? 1 : 0);
    for (const SVRule* rule : {&initRule, &updateRule})
    {
        const ByteVector ruleBytes = rule->GetBytes();
        bytes.insert(bytes.end(), ruleBytes.begin(), ruleBytes.end());
    }
    bytes.insert(bytes.end(), spareBytes.begin(), spareBytes.end());
}

bool BrainLobeGene::ReadDNA3Image(const ByteVector& bytes, std::size_t& position)
{
    ImageCursor in(bytes, position);
    if (!in.UInt16(xPosition) || !in.UInt16(yPosition) || !in.Byte(width) || !in.Byte(height) ||
        !in.UInt16(reservedNumber))
        return false;
    // The span is built from a raw pointer that checks no bounds, so the four bytes must be known
    // to exist first. The cursor did not read them, so the position is moved by hand.
    if (in.Remaining() < 4)
        return false;
    TakeStoredLobeId(LobeIdFromStoredBytes(std::span<const std::uint8_t, 4>(bytes.data() + position, 4)));
    position += 4;
    if (!in.UInt16(updateTime))
        return false;
    for (bool& flag : reservedFlags)
    {
        if (!in.Flag(flag))
            return false;
    }
    for (std::uint8_t* field : {&red, &green, &blue, &winnerTakesAll, &tissue})
    {
        if (!in.Byte(*field))
            return false;
    }
    if (!in.Flag(initRuleRunsAlways) || !initRule.ReadBytes(bytes, position) ||
        !updateRule.ReadBytes(bytes, position))
        return false;
    for (std::uint8_t& spare : spareBytes)
    {
        if (!in.Byte(spare))
            return false;
    }
    return true;
}

// Generation 1 ends with the fixed part. Otherwise a count byte may follow, then entries of
// version, length and data, with the wiring entry first.
void BrainLobeGene::AppendDNA12Image(ByteVector& bytes, int generation) const
{
    // The fixed part is laid out as in DNA, so the DNA writer's steps build it.
    GeneByteWriter fields;
    WriteDNA12Fields(fields, generation, false);
    const ByteVector fixedPart = fields.GetWrittenBytes();
    bytes.insert(bytes.end(), fixedPart.begin(), fixedPart.end());
    if (generation == 1)
        return;

    const bool wiring = NeedsWiringBlock();
    // The wiring entry uses up one of the 255 places. With wiring and 300 records, it goes out
    // with the first 254 records and the rest are left out.
    const std::size_t entries = std::min(extensionRecords.size() + (wiring ? 1 : 0), MaximumEntryCount);
    // With nothing to store, even the count byte is omitted; the reader takes an image that ends
    // here as having no entries.
    if (entries == 0)
        return;
    bytes.push_back(static_cast<std::uint8_t>(entries));
    std::size_t written = 0;
    if (wiring)
    {
        // One pair of flags and fan width for each dendrite type, the order in which
        // ReadDNA12Image picks them apart.
        bytes.insert(bytes.end(), {WiringEntryVersion, WiringEntryLength, wiringFlags[0],
                                   GetExtendedFanWidth(0), wiringFlags[1], GetExtendedFanWidth(1)});
        ++written;
    }
    for (const LobeExtensionRecord& record : extensionRecords)
    {
        if (written == entries)
            break;
        // Data is cut to what the length byte can state: a record of 300 bytes is written with
        // length 255 and its first 255 bytes.
        const std::size_t count = std::min(record.data.size(), MaximumEntryDataCount);
        bytes.push_back(record.version);
        bytes.push_back(static_cast<std::uint8_t>(count));
        bytes.insert(bytes.end(), record.data.begin(),
                     record.data.begin() + static_cast<std::ptrdiff_t>(count));
        ++written;
    }
}

bool BrainLobeGene::ReadDNA12Image(const ByteVector& bytes, std::size_t& position, int generation)
{
    ImageCursor in(bytes, position);
    // Positions take one byte each here but two in the DNA3 image, so they pass through byte-sized
    // locals.
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    if (!in.Byte(x))
        return false;
    xPosition = x;
    if (!in.Byte(y))
        return false;
    yPosition = y;
    for (std::uint8_t* field :
         {&width, &height, &perceptible, &threshold, &leakage, &restState, &attenuation})
    {
        if (!in.Byte(*field))
            return false;
    }
    if (!in.Rule(stateRule, generation) || !in.Byte(cellFlags))
        return false;
    for (BrainLobeDendriteData& d : dendrites)
    {
        for (std::uint8_t* field :
             {&d.source, &d.minCount, &d.maxCount, &d.spread, &d.fanWidth, &d.initialLtwMin, &d.initialLtwMax,
              &d.initialStrengthMin, &d.initialStrengthMax, &d.migration, &d.relaxSusceptibility, &d.relaxStw,
              &d.ltwRate})
        {
            if (!in.Byte(*field))
                return false;
        }
        if (!in.Byte(d.gainStrength) || !in.Rule(d.gainStrengthRule, generation) ||
            !in.Byte(d.loseStrength) || !in.Rule(d.loseStrengthRule, generation) ||
            !in.Rule(d.susceptibilityRule, generation) || !in.Rule(d.reinforcementRule, generation))
            return false;
        // Generation 1 has no charge rules; reading them there would consume bytes that belong to
        // the next dendrite type.
        if (generation != 1 && (!in.Rule(d.chargeBackRule, 2) || !in.Rule(d.chargeForwardRule, 2)))
            return false;
    }

    // Cleared before the early return, so that an image without entries does not keep wiring flags
    // or records from an earlier read.
    wiringFlags.fill(0);
    extensionRecords.clear();
    if (generation == 1 || in.Remaining() == 0)
        return true;
    std::uint8_t entries = 0;
    in.Byte(entries);
    for (std::size_t e = 0; e < entries; ++e)
    {
        // The header must be complete before its length byte is looked at, and the first test also
        // keeps the subtraction from wrapping. A cut-off entry ends the loop without failing: if
        // its length says 10 and 6 bytes follow, the position stays at its header and the entries
        // before it are kept.
        if (in.Remaining() < 2 || in.Remaining() - 2 < bytes[position + 1])
            break;
        const std::uint8_t version = bytes[position];
        const std::size_t count = bytes[position + 1];
        position += 2;
        // Taken before the position moves on, so it marks the start of this entry's data.
        const auto first = bytes.begin() + static_cast<std::ptrdiff_t>(position);
        position += count;
        if (version == WiringEntryVersion && count == WiringEntryLength)
        {
            for (std::size_t type = 0; type < DendriteTypeCount; ++type)
            {
                wiringFlags[type] = first[static_cast<std::ptrdiff_t>(type * 2)];
                // A fan width of 0 leaves the value read from the fixed part in place; any other
                // value replaces it.
                if (const std::uint8_t fanWidth = first[static_cast<std::ptrdiff_t>(type * 2 + 1)];
                    fanWidth != 0)
                    dendrites[type].fanWidth = fanWidth;
            }
            // The wiring entry is not kept as a record, since the writer rebuilds it from the
            // flags and fan widths; keeping it would store it twice.
            continue;
        }
        extensionRecords.push_back({version, ByteVector(first, first + static_cast<std::ptrdiff_t>(count))});
    }
    return true;
}
