// The DNA1 and DNA2 body of a brain lobe gene and the DNA2 lobe extension blocks ("gext") that
// may follow it.
#include <algorithm>
#include <string_view>

#include "model/GeneByteReader.h"
#include "model/GeneByteWriter.h"
#include "model/genes/BrainLobeGene.h"

namespace
{

constexpr std::uint8_t MaximumBodyFanWidth = 8;
// One version byte, then a flags byte and a fan width byte for each of the two dendrite types: 1 +
// 2 * 2 = 5. The length byte itself is not counted.
constexpr int WiringBlockLength = 5;
constexpr int WiringBlockVersion = 1;
// The length byte also counts the version byte, so 254 data bytes give 255, the most it can hold.
constexpr std::size_t MaximumRecordDataCount = 254;

// The position is tested before the subtraction, which would otherwise wrap for a position past
// the end. A marker cut off by the end of the data does not match.
bool HasMarkerAt(const ByteVector& data, std::size_t position, std::string_view marker)
{
    return position <= data.size() && data.size() - position >= marker.size() &&
           std::equal(marker.begin(), marker.end(), data.begin() + static_cast<std::ptrdiff_t>(position));
}

void WriteMarker(GeneByteWriter& writer)
{
    writer.WriteFixedString4("gext");
}

} // namespace

// When neither condition holds the block is left out on writing, even if the gene was read with
// one; reading a body without it gives the same flags and widths.
bool BrainLobeGene::NeedsWiringBlock() const
{
    return std::any_of(wiringFlags.begin(), wiringFlags.end(),
                       [](std::uint8_t flags) { return flags != 0; }) ||
           std::any_of(dendrites.begin(), dendrites.end(),
                       [](const BrainLobeDendriteData& d) { return d.fanWidth > MaximumBodyFanWidth; });
}

// Returns the full width, not the excess over 8: a fan of 20 gives 20, and a fan of 8 gives 0,
// which ReadExtensionBlocks takes as "keep the body's value".
std::uint8_t BrainLobeGene::GetExtendedFanWidth(std::size_t dendriteType) const
{
    const std::uint8_t fanWidth = dendrites[dendriteType].fanWidth;
    return fanWidth > MaximumBodyFanWidth ? fanWidth : 0;
}

// Reads the fields in the order in which WriteDNA12Fields writes them; the two must change
// together. The extension blocks come last because they can replace fan widths read from the body.
void BrainLobeGene::ReadDNA12Body(GeneByteReader& reader, int generation)
{
    const auto read = [&reader](int minimum, int maximum, const char* label)
    { return static_cast<std::uint8_t>(reader.ReadByteInRange(minimum, maximum, label)); };
    xPosition = read(0, 63, "X");
    yPosition = read(0, 63, "Y");
    width = read(1, 63, "Width");
    height = read(1, 63, "Height");
    perceptible = read(0, 2, "Perceptible");
    threshold = read(0, 255, "Threshold");
    leakage = read(0, 255, "Leakage");
    restState = read(0, 255, "Rest State");
    attenuation = read(0, 255, "Attenuation");
    stateRule.ReadFromGenome(reader, generation, "State Rule");
    cellFlags = read(0, 255, "Flags");
    for (BrainLobeDendriteData& d : dendrites)
    {
        d.source = read(0, 255, "Source");
        d.minCount = read(0, 255, "Min");
        // The minimum just read is the lower bound for the maximum, so the order matters: after a
        // minimum of 3 the allowed range is 3 to 255. The two initial value pairs below work
        // alike.
        d.maxCount = read(d.minCount, 255, "Max");
        d.spread = read(0, 3, "Spread");
        d.fanWidth = read(0, MaximumBodyFanWidth, "Fan Width");
        d.initialLtwMin = read(0, 255, "Initial LTW Min");
        d.initialLtwMax = read(d.initialLtwMin, 255, "Initial LTW Max");
        d.initialStrengthMin = read(0, 255, "Initial Strength Min");
        d.initialStrengthMax = read(d.initialStrengthMin, 255, "Initial Strength Max");
        d.migration = read(0, 2, "Migration");
        d.relaxSusceptibility = read(0, 255, "Relax Susceptibility");
        d.relaxStw = read(0, 255, "Relax STW");
        d.ltwRate = read(0, 255, "LTW Rate");
        d.gainStrength = read(0, 255, "Gain Strength");
        d.gainStrengthRule.ReadFromGenome(reader, generation, "Gain Strength Rule");
        d.loseStrength = read(0, 255, "Lose Strength");
        d.loseStrengthRule.ReadFromGenome(reader, generation, "Lose Strength Rule");
        d.susceptibilityRule.ReadFromGenome(reader, generation, "Susceptibility Rule");
        d.reinforcementRule.ReadFromGenome(reader, generation, "Reinforcement Rule");
        // DNA1 has no bytes for these two rules. They are skipped here and keep what they held
        // before.
        if (generation != 1)
        {
            d.chargeBackRule.ReadFromGenome(reader, generation, "Charge Back Rule");
            d.chargeForwardRule.ReadFromGenome(reader, generation, "Charge Forward Rule");
        }
    }
    // Cleared for DNA1 too, so that a gene object read a second time keeps no flags or records of
    // its earlier body.
    wiringFlags.fill(0);
    extensionRecords.clear();
    if (generation != 1)
        ReadExtensionBlocks(reader);
}

// Takes blocks as long as another "gext" follows directly, and leaves the reader behind the last
// byte it consumed. Wiring blocks go into the fields, all others into extensionRecords.
void BrainLobeGene::ReadExtensionBlocks(GeneByteReader& reader)
{
    const ByteVector& data = reader.GetData();
    while (HasMarkerAt(data, reader.GetReadPosition(), "gext"))
    {
        const std::size_t lengthPosition = reader.GetReadPosition() + 4;
        reader.SetReadPosition(lengthPosition);
        // The data ends right after the marker, so there is no length byte to read.
        if (lengthPosition >= data.size())
            return;
        // A block ends at the next gene marker, so that a block claiming too much never swallows
        // the next gene. Only the bytes the block claims are searched: a marker further on cannot
        // cut it, and a search to the end of the data for every block would run quadratic.
        const std::size_t claimedEnd = std::min(data.size(), lengthPosition + 1 + data[lengthPosition]);
        // Holds when no marker lies within the claimed bytes; the claimed length then sets the
        // limit further down.
        std::size_t blockEnd = data.size();
        // The search starts at the length byte itself, as a gene may follow the bare "gext". It
        // includes claimedEnd, where the next gene starts after a complete block.
        for (std::size_t p = lengthPosition; p <= claimedEnd; ++p)
        {
            if (HasMarkerAt(data, p, "gene") || HasMarkerAt(data, p, "gend"))
            {
                blockEnd = p;
                break;
            }
        }
        // The next gene begins where the length byte should be, so that byte belongs to the gene
        // and must stay unread.
        if (blockEnd == lengthPosition)
            return;
        const int length = reader.ReadByteInRange(0, 255, "OE gext Length");
        // With the length byte at 100 and a claim of 5, a marker at 106 leaves min(5, 106 - 101) =
        // 5 bytes, but a marker at 103 leaves only 2.
        const std::size_t count =
            std::min(static_cast<std::size_t>(length), blockEnd - reader.GetReadPosition());
        // Without even a version byte there is no block to keep, and reading one would take a byte
        // of the next gene.
        if (count == 0)
            return;
        const int version = reader.ReadByteInRange(0, 255, "OE gext Version");
        // Both numbers are compared, so a block that claims 7 bytes but is cut to 5 is not taken
        // for wiring. It falls through and is kept as a plain record.
        if (count == WiringBlockLength && length == WiringBlockLength && version == WiringBlockVersion)
        {
            for (std::size_t type = 0; type < DendriteTypeCount; ++type)
            {
                const bool first = type == 0;
                wiringFlags[type] = static_cast<std::uint8_t>(
                    reader.ReadByteInRange(0, 255, first ? "OE gext flags D0" : "OE gext flags D1"));
                const auto fanWidth = static_cast<std::uint8_t>(
                    reader.ReadByteInRange(0, 255, first ? "OE gext fanEx D0" : "OE gext fanEx D1"));
                // Zero means that the body byte already holds the width, so it must not overwrite
                // it.
                if (fanWidth != 0)
                    dendrites[type].fanWidth = fanWidth;
            }
            continue;
        }
        LobeExtensionRecord record;
        record.version = static_cast<std::uint8_t>(version);
        record.data.reserve(count - 1);
        // Starts at 1 because the version byte, already read, is part of the count.
        for (std::size_t i = 1; i < count; ++i)
            record.data.push_back(reader.ReadByte());
        extensionRecords.push_back(std::move(record));
    }
}

// Writes the fixed part in the order ReadDNA12Body reads it. With two dendrite types and rules of
// 8 tokens in DNA1 and 12 in DNA2 it comes to 112 and 196 bytes.
void BrainLobeGene::WriteDNA12Fields(GeneByteWriter& writer, int generation, bool limitFanWidth) const
{
    // The length comes from the target generation and not from the rule, which may have been sized
    // for another one.
    const std::size_t ruleLength = C1C2SVRule::GetTokenCount(generation);
    const auto writeRule = [&](const C1C2SVRule& rule)
    {
        for (std::size_t i = 0; i < ruleLength; ++i)
            writer.WriteByte(rule.GetToken(i));
    };
    // Only the low byte is written, so a position outside 0 to 255, possible in a DNA3 lobe, does
    // not survive.
    writer.WriteByte(static_cast<std::uint8_t>(xPosition));
    writer.WriteByte(static_cast<std::uint8_t>(yPosition));
    for (std::uint8_t value : {width, height, perceptible, threshold, leakage, restState, attenuation})
        writer.WriteByte(value);
    writeRule(stateRule);
    writer.WriteByte(cellFlags);
    for (const BrainLobeDendriteData& d : dendrites)
    {
        // A fan of 20 becomes 8 in DNA, and the wiring block carries the 20. The image has no such
        // limit and keeps the full width in this byte.
        const std::uint8_t fanWidth = limitFanWidth ? std::min(d.fanWidth, MaximumBodyFanWidth) : d.fanWidth;
        for (std::uint8_t value : {d.source, d.minCount, d.maxCount, d.spread, fanWidth, d.initialLtwMin,
                                   d.initialLtwMax, d.initialStrengthMin, d.initialStrengthMax, d.migration,
                                   d.relaxSusceptibility, d.relaxStw, d.ltwRate, d.gainStrength})
            writer.WriteByte(value);
        writeRule(d.gainStrengthRule);
        writer.WriteByte(d.loseStrength);
        writeRule(d.loseStrengthRule);
        writeRule(d.susceptibilityRule);
        writeRule(d.reinforcementRule);
        if (generation != 1)
        {
            writeRule(d.chargeBackRule);
            writeRule(d.chargeForwardRule);
        }
    }
}

// DNA1 ends after the fixed part, so wiring flags, wide fans and extension records are not carried
// there.
void BrainLobeGene::WriteDNA12Body(GeneByteWriter& writer, int generation) const
{
    WriteDNA12Fields(writer, generation, true);
    if (generation == 1)
        return;
    // The wiring block is written ahead of the records, so a record that stood before it in the
    // DNA that was read moves behind it.
    if (NeedsWiringBlock())
    {
        WriteMarker(writer);
        writer.WriteByte(WiringBlockLength);
        writer.WriteByte(WiringBlockVersion);
        for (std::size_t type = 0; type < DendriteTypeCount; ++type)
        {
            writer.WriteByte(wiringFlags[type]);
            writer.WriteByte(GetExtendedFanWidth(type));
        }
    }
    for (const LobeExtensionRecord& record : extensionRecords)
    {
        // Data beyond 254 bytes is cut off, because a larger count would overflow the length byte
        // and the reader would lose its place.
        const std::size_t count = std::min(record.data.size(), MaximumRecordDataCount);
        WriteMarker(writer);
        // The added 1 is the version byte: a record with 3 data bytes gets length 4, and reading
        // it takes the version and then 3 bytes.
        writer.WriteByte(static_cast<std::uint8_t>(count + 1));
        writer.WriteByte(record.version);
        for (std::size_t i = 0; i < count; ++i)
            writer.WriteByte(record.data[i]);
    }
}
