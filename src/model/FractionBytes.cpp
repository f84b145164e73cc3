/*
 * Converts between fractions and their one-byte forms, rounding to the nearest byte and clamping
 * results that fall outside the range.
 */
#include "model/FractionBytes.h"

#include <algorithm>
#include <cmath>

float ByteToUnitFraction(std::uint8_t value)
{
    return static_cast<float>(value) / 255.0f;
}

std::uint8_t UnitFractionToByte(float value)
{
    // One fused multiply-add in single precision, as the games round it.
    const float scaled = std::fmaf(value, 255.0f, 0.5f);
    // Written as a negated test so that NaN, which fails the comparison, also gives 0.
    if (!(scaled > 0.0f))
        return 0;
    if (scaled >= 255.0f)
        return 255;
    return static_cast<std::uint8_t>(scaled);
}

float ByteToSignedFraction(int value)
{
    return static_cast<float>(value) / 124.0f - 1.0f;
}

std::uint8_t SignedFractionToByte(float value)
{
    const float limited = std::clamp(value, -1.0f, 1.0f);
    const float scaled = (limited + 1.0f) * 124.0f + 0.5f;
    if (!(scaled > 0.0f))
        return 0;
    // 0.0 scales to 124.5, which is cut to 124.
    return static_cast<std::uint8_t>(std::min(scaled, 248.0f));
}
