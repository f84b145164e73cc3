#include "model/FractionText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "utils/Settings.h"

namespace
{

// Clamped in floating point before the conversion, which would be undefined for NaN and values
// beyond the int range.
template <typename Real> std::string ByteTextOf(Real y, Real maximum)
{
    if (std::isnan(y))
        return "0";
    return std::to_string(static_cast<int>(std::clamp(y, Real(0), maximum)));
}

template <typename Real> std::string FractionTextOf(Real x)
{
    if (BytesInsteadOfFloats())
        return ByteTextOf(x * Real(255) + Real(0.5), Real(255));
    return ThreeDecimals(static_cast<double>(x));
}

} // namespace

bool BytesInsteadOfFloats()
{
    return ReadActiveBoolSetting(SettingsKeys::DisplayBytesInsteadOfFloats, false);
}

std::string ThreeDecimals(double x)
{
    // Room for the longest fixed-notation double.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, 3);
    return std::string(buffer, result.ptr);
}

std::string FractionByteText(float y, float maximum)
{
    return ByteTextOf(y, maximum);
}

std::string FractionText(float x)
{
    return FractionTextOf(x);
}

std::string FractionText(double x)
{
    return FractionTextOf(x);
}
