#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "model/Bytes.h"

// Floats in internal byte images: the IEEE single-precision pattern, low byte first, so that a
// value comes back bit for bit whatever the host.
inline void AppendFloatBits(ByteVector& bytes, float value)
{
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
}

// The caller makes sure four bytes stand at position.
inline float ReadFloatBits(const ByteVector& bytes, std::size_t position)
{
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<std::uint32_t>(bytes[position + static_cast<std::size_t>(i)]) << (8 * i);
    return std::bit_cast<float>(bits);
}
