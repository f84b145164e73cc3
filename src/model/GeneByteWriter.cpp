/*
 * Emits numbers, texts and blocks as bytes at a write position, high byte first for 16-bit values.
 * The emitters end in WriteByte or a bulk append, and both advance the position by what they
 * wrote.
 */
#include "model/GeneByteWriter.h"

#include <algorithm>

#include "model/GameVersion.h"

int GeneByteWriter::GetVersionNumber(int fallback) const
{
    return gameVersion ? gameVersion->GetVersionNumber() : fallback;
}

// Leaves the position to WriteByte, which advances it. With 4 bytes and position 6, two zeros are
// added and the value lands at index 6.
void GeneByteWriter::WriteByteElsewhere(std::uint8_t value)
{
    if (writePosition < bytes.size())
    {
        bytes[writePosition] = value;
        return;
    }
    bytes.resize(writePosition, 0);
    bytes.push_back(value);
}

void GeneByteWriter::WriteUInt16(std::uint16_t value)
{
    WriteByte(static_cast<std::uint8_t>(value >> 8));
    WriteByte(static_cast<std::uint8_t>(value & 0xFF));
}

// Only the low byte counts, so 256 is written as 0.
void GeneByteWriter::WriteBool(int value)
{
    WriteByte((value & 0xFF) != 0 ? 1 : 0);
}

void GeneByteWriter::WriteFixedString4(const std::string& text)
{
    for (std::size_t i = 0; i < 4; ++i)
        WriteByte(i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0);
}

void GeneByteWriter::WriteSVRuleBytes(const ByteVector& rule)
{
    const std::size_t kept = std::min<std::size_t>(rule.size(), 48);
    WriteBytes(std::span(rule.data(), kept));
    for (std::size_t i = kept; i < 48; ++i)
        WriteByte(0);
}

void GeneByteWriter::WriteBytes(std::span<const std::uint8_t> values)
{
    // A bulk insert is right only at the end; elsewhere each byte must overwrite or pad.
    if (writePosition != bytes.size())
    {
        for (std::uint8_t value : values)
            WriteByte(value);
        return;
    }
    bytes.insert(bytes.end(), values.begin(), values.end());
    writePosition += values.size();
}

ByteVector GeneByteWriter::GetWrittenBytes() const
{
    return ByteVector(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(writePosition));
}
