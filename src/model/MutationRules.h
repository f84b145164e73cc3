#pragma once

#include <cmath>
#include <cstdint>

// The arithmetic the breeding engines share between a mutation run and its estimate.

// A byte mutates when a 15-bit draw r has r * (limit + 1) below 32768: the lower the weighting
// and the chance, the higher the limit (0 to 4800).
inline std::uint32_t MutationChanceLimit(std::uint8_t weighting, std::uint8_t chanceByte)
{
    const std::uint32_t scaled = (256u - weighting) * 4800u / 256u;
    return scaled * (256u - chanceByte) / 256u;
}

// How many of the 32768 values of a 15-bit draw make a byte mutate.
inline std::uint32_t MutationHitCount(std::uint32_t limit)
{
    const std::uint32_t hits = (limit + 32768u) / (limit + 1u);
    return hits < 32768u ? hits : 32768u;
}

// The later engine's base of a mask: the draw's top 16 bits with the lowest cleared, over 65535.
inline float LaterEngineMaskBase(std::uint32_t draw)
{
    return static_cast<float>((draw >> 16) & ~1u) / 65535.0f;
}

// The Ostrand Edition's mask, in single precision with the unrounded degree; never 0.
inline int OstrandMaskValue(float base, float degree)
{
    const float exponent = std::fmaf(1.0f - degree, 127.0f, 1.0f);
    const int value = static_cast<int>(std::fmaf(std::pow(base, exponent), 255.0f, 0.5f));
    return value == 0 ? 1 : value;
}

// Ostrand Edition masks below this move a chemical number by an offset instead.
inline constexpr int OstrandOffsetMaskLimit = 8;
