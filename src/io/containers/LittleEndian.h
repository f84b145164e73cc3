#pragma once

#include <cstdint>

#include "utils/Bytes.h"

// The 16- and 32-bit little-endian integers of the games' container files. Callers check that
// the bytes are there.

inline std::uint16_t ReadU16LE(const std::uint8_t* bytes)
{
    return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

inline std::uint32_t ReadU32LE(const std::uint8_t* bytes)
{
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

// Appends the value as 4 bytes, least significant first.
inline void AppendU32LE(ByteVector& bytes, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}
