#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "utils/Bytes.h"

// Pieces of the internal body images: floats go bit for bit, low byte first.

inline void AppendFloat(ByteVector& bytes, float value)
{
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
}

// True when at least count bytes are left from position.
inline bool HasBytesLeft(const ByteVector& bytes, std::size_t position, std::size_t count)
{
    return position <= bytes.size() && bytes.size() - position >= count;
}

// Callers check with HasBytesLeft that the whole body is there before they take any of it, so
// that a short image changes nothing; past the end these give 0 and leave the position.
inline std::uint8_t TakeByte(const ByteVector& bytes, std::size_t& position)
{
    return position < bytes.size() ? bytes[position++] : 0;
}

inline float TakeFloat(const ByteVector& bytes, std::size_t& position)
{
    std::uint32_t bits = 0;
    for (int shift = 0; shift < 32; shift += 8)
        bits |= static_cast<std::uint32_t>(TakeByte(bytes, position)) << shift;
    return std::bit_cast<float>(bits);
}
