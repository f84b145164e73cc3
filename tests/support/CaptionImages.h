/*
 * Assembles the bytes of a caption file piece by piece for tests. Each method appends to the same
 * vector and returns the builder, so calls are chained in file order; nothing is checked or
 * patched afterwards.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "utils/Bytes.h"

// Caption file images built by hand, independent of the writer under test.
class CaptionImageBuilder
{
public:
    // Low byte first: 0x0102 is stored as 02 01.
    CaptionImageBuilder& U16(std::uint16_t value)
    {
        bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(value >> 8));
        return *this;
    }
    // A count is preceded by the word 2, so Count(3) gives 02 00 03 00, whereas an empty count is
    // a single zero word.
    CaptionImageBuilder& Count(std::uint16_t value) { return U16(2).U16(value); }
    CaptionImageBuilder& EmptyCount() { return U16(0); }
    // A 16-bit length, then the characters without a terminator; an empty text is two zero bytes.
    CaptionImageBuilder& Text(const std::string& text)
    {
        U16(static_cast<std::uint16_t>(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    CaptionImageBuilder& GeneNote(std::uint16_t type, std::uint16_t subtype, std::uint16_t id,
                                  const std::string& caption, const std::string& annotation)
    {
        return U16(type).U16(subtype).U16(id).U16(0).Text(caption).Text(annotation);
    }
    CaptionImageBuilder& RuleNote(std::uint16_t type, std::uint16_t subtype, std::uint16_t id,
                                  std::uint16_t rule, const std::string& firstLine,
                                  const std::string& general)
    {
        U16(type).U16(subtype).U16(id).U16(rule).U16(0).Text(firstLine);
        // Fifteen empty lines follow the first to make sixteen; one more empty text then precedes
        // the general one.
        for (int line = 1; line < 16; ++line)
            Text("");
        return Text("").Text(general);
    }
    CaptionImageBuilder& EmptySlots(std::size_t count, std::size_t size)
    {
        bytes.insert(bytes.end(), count * size, 0);
        return *this;
    }
    CaptionImageBuilder& Raw(const ByteVector& more)
    {
        bytes.insert(bytes.end(), more.begin(), more.end());
        return *this;
    }

    ByteVector bytes;
};

inline const ByteVector TrailerBytes{0xdc, 0x05, 0x00, 0x00, 0x3f, 0x42, 0x0f,
                                     0x00, 0x0d, 0x00, 0x02, 0x00, 0x0e, 0x00};
