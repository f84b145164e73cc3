#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "utils/Bytes.h"

class GameVersion;

// The bytes of a DNA image as they are written, for a game version. Gene classes write their
// bodies through its emitters at the write position; writing at or past the end grows the bytes
// with zeros first, writing inside them overwrites. It knows no gene, so that the gene classes
// need nothing of the genome writer.
class GeneByteWriter
{
public:
    explicit GeneByteWriter(const GameVersion* version = nullptr) : gameVersion(version) {}

    const GameVersion* GetGameVersion() const { return gameVersion; }
    // The writer's version number, or fallback when it has no game version.
    int GetVersionNumber(int fallback) const;

    // Every body byte goes through here, so the usual case (appending) stays inline.
    [[gnu::always_inline]] void WriteByte(std::uint8_t value)
    {
        if (writePosition == bytes.size()) [[likely]]
            bytes.push_back(value);
        else
            WriteByteElsewhere(value);
        ++writePosition;
    }
    void WriteUInt16(std::uint16_t value);
    void WriteBool(int value);
    // Exactly four bytes: the text's first four characters, zero for each one missing.
    void WriteFixedString4(const std::string& text);
    // The bytes one after the other, as WriteByte writes each.
    void WriteBytes(std::span<const std::uint8_t> values);
    // Exactly 48 bytes: the rule's first 48, zero for each one missing.
    void WriteSVRuleBytes(const ByteVector& rule);

    // The bytes before the write position.
    ByteVector GetWrittenBytes() const;
    std::span<const std::uint8_t> ViewWrittenBytes() const { return {bytes.data(), writePosition}; }

protected:
    ByteVector bytes;
    std::size_t writePosition = 0;
    const GameVersion* gameVersion = nullptr;

private:
    // Overwrites inside the bytes, or pads with zeros up to a position past the end.
    void WriteByteElsewhere(std::uint8_t value);
};
