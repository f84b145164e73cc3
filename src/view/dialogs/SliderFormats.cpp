/*
 * Builds the pairs of functions that turn a slider position into text and typed text back into a
 * position, and decides which position a text commits. Every parser reads through ReadInteger or
 * ReadNumber, which accept a text only as a whole. Several positions can share one text after
 * rounding, so SliderCommitPosition compares with the current position's text before it parses.
 */
#include "view/dialogs/SliderFormats.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace
{

// std::from_chars skips no leading blanks and stops at trailing ones, so both readers trim first.
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// The whole text as a finite number.
std::optional<double> ReadNumber(std::string_view text)
{
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // std::from_chars also reads "inf" and "nan", which std::isfinite turns away. "0,5" fails
    // because reading ends at the comma.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

int ReadInteger(const std::string& text)
{
    std::string_view digits = Trimmed(text);
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // "3.5" is refused because reading ends at the point, while "-5" passes and is left to the
    // range check in SliderCommitPosition.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return NoSliderValue;
    return value;
}

std::string Fixed(float value, int decimals)
{
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
    // "-0.000" reads as zero.
    if (!text.empty() && text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return text;
}

int ToPosition(double value)
{
    // The negated test makes NaN fail too. Casting a double outside the range of int would be
    // undefined.
    if (!(value >= std::numeric_limits<int>::min() + 1.0 && value <= std::numeric_limits<int>::max()))
        return NoSliderValue;
    return static_cast<int>(value);
}

} // namespace

SliderConverters MakeSliderConverters(SliderFormat format, int maxValue, bool displayBytes)
{
    // Only the two byte formats become plain integers; fractions and percentages ignore
    // displayBytes.
    if (displayBytes &&
        (format == SliderFormat::UnsignedByteFloat || format == SliderFormat::SignedByteFloat))
        format = SliderFormat::Integer;
    SliderConverters converters;
    switch (format)
    {
    case SliderFormat::Integer:
        converters.formatter = [](int value) { return std::to_string(value); };
        converters.parser = ReadInteger;
        break;
    case SliderFormat::FractionOfMax:
        converters.formatter = [maxValue](int value)
        { return Fixed(static_cast<float>(value) / static_cast<float>(maxValue), 3); };
        converters.parser = [maxValue](const std::string& text)
        {
            const std::optional<double> number = ReadNumber(text);
            return number ? ToPosition(std::round(std::clamp(*number, 0.0, 1.0) * maxValue)) : NoSliderValue;
        };
        break;
    case SliderFormat::PercentOfMax:
        converters.formatter = [maxValue](int value)
        { return Fixed(static_cast<float>(value) / static_cast<float>(maxValue) * 100.0f, 0) + "%"; };
        converters.parser = [maxValue](const std::string& text)
        {
            std::string digits = text;
            std::erase(digits, '%');
            const std::optional<double> number = ReadNumber(digits);
            // Truncates where FractionOfMax rounds: with maxValue 255, "50%" gives 127.5 and so
            // 127.
            return number ? ToPosition(std::trunc(std::clamp(*number, 0.0, 100.0) / 100.0 * maxValue))
                          : NoSliderValue;
        };
        break;
    case SliderFormat::UnsignedByteFloat:
        converters.formatter = [](int value) { return Fixed(static_cast<float>(value) / 255.0f, 3); };
        converters.parser = [](const std::string& text)
        {
            const std::optional<double> number = ReadNumber(text);
            if (!number)
                return NoSliderValue;
            // Adding 0.5 before the cast rounds to the nearest byte: "0.5" gives 128.
            return std::clamp(static_cast<int>(std::clamp(*number, 0.0, 1.0) * 255.0 + 0.5), 0, 255);
        };
        break;
    case SliderFormat::SignedByteFloat:
        // Positions 0, 124 and 248 read as -1.000, 0.000 and 1.000; those above 248 also read as
        // 1.000.
        converters.formatter = [](int value)
        { return Fixed(static_cast<float>(std::clamp(value, 0, 248)) / 124.0f - 1.0f, 3); };
        converters.parser = [](const std::string& text)
        {
            const std::optional<double> number = ReadNumber(text);
            if (!number)
                return NoSliderValue;
            return std::clamp(static_cast<int>((std::clamp(*number, -1.0, 1.0) + 1.0) * 124.0 + 0.5), 0, 248);
        };
        break;
    }
    return converters;
}

int SliderCommitPosition(const SliderConverters& converters, const std::string& text, int current,
                         int minValue, int maxValue)
{
    // Unchanged text keeps the position exactly. In SignedByteFloat, position 250 reads "1.000",
    // which would parse to 248.
    if (converters.formatter && converters.formatter(current) == text)
        return current;
    if (!converters.parser)
        return NoSliderValue;
    const int value = converters.parser(text);
    // A whole number outside the limits is refused, not clamped: "300" with a maximum of 255 gives
    // NoSliderValue.
    if (value == NoSliderValue || value < minValue || value > maxValue)
        return NoSliderValue;
    return value;
}
