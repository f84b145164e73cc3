#include "utils/NumberText.h"

#include <array>
#include <charconv>

namespace
{

std::string Format(double value, std::chars_format format, int precision)
{
    // Room for the longest double in fixed notation with a generous number of decimals.
    std::array<char, 512> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
    if (result.ec != std::errc())
        return std::string();
    return std::string(buffer.data(), result.ptr);
}

} // namespace

std::string FormatFloatDefault(double value)
{
    return Format(value, std::chars_format::general, 6);
}

std::string FormatFixed(double value, int decimals)
{
    return Format(value, std::chars_format::fixed, decimals);
}
