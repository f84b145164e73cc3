#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/Bytes.h"

class GameVersion;
class Gene;

// Writes DNA images. Gene classes write their bodies through its emitters at the write
// position; writing at or past the end grows the bytes with zeros first, writing inside them
// overwrites.
class GenomeWriter
{
public:
    explicit GenomeWriter(const GameVersion* version = nullptr) : gameVersion(version) {}

    const GameVersion* GetGameVersion() const { return gameVersion; }
    // The writer's version number, or fallback when it has no game version.
    int GetVersionNumber(int fallback) const;

    void WriteByte(std::uint8_t value);
    void WriteUInt16(std::uint16_t value);
    void WriteBool(int value);
    // Exactly four bytes: the text's first four characters, zero for each one missing.
    void WriteFixedString4(const std::string& text);
    // Exactly 48 bytes: the rule's first 48, zero for each one missing.
    void WriteSVRuleBytes(const ByteVector& rule);

    // The bytes before the write position.
    ByteVector GetWrittenBytes() const;
    std::size_t GetWritePosition() const { return writePosition; }
    const std::string& GetError() const { return errorText; }

private:
    ByteVector bytes;
    std::size_t writePosition = 0;
    std::string errorText;
    const GameVersion* gameVersion = nullptr;
};

// One gene's DNA for a version: "gene", the header bytes the version has, then the body.
ByteVector SerializeGeneDNA(const Gene& gene, const GameVersion* version);
