/*
 * Converts a slider's integer position to the text of its box and back. Both directions share the
 * format switch: integers go through untouched, percentages are scaled by the row's maximum. The
 * standard character conversions ignore the locale, and a text that isn't a number throughout
 * gives no value.
 */
#include "view/dialogs/SliderValueText.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace
{

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

} // namespace

std::string FormatSliderValue(int value, int maximum, SliderValueFormat format)
{
    // A zero maximum can't be divided by, so the bare value is written, without a percent sign.
    if (format == SliderValueFormat::Integer || maximum == 0)
        return std::to_string(value);
    // Rounding here and truncation in the parser differ: 128 of 255 shows as "50%", which parses
    // to 127.
    const double percent = static_cast<double>(value) / maximum * 100.0;
    std::array<char, 32> buffer{};
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), percent, std::chars_format::fixed, 0);
    return (error == std::errc() ? std::string(buffer.data(), end) : std::string("0")) + "%";
}

std::optional<int> ParseSliderValue(const std::string& text, int maximum, SliderValueFormat format)
{
    if (format == SliderValueFormat::Integer)
    {
        const std::string trimmed = Trimmed(text);
        int value = 0;
        const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
        // Conversion must reach the end of the text, so "12a" gives none. The maximum plays no
        // part: 300 stays 300.
        if (trimmed.empty() || error != std::errc() || end != trimmed.data() + trimmed.size())
            return std::nullopt;
        return value;
    }
    std::string number = text;
    std::erase(number, '%');
    number = Trimmed(number);
    double percent = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), percent);
    if (number.empty() || error != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    percent = std::clamp(percent, 0.0, 100.0);
    return static_cast<int>(percent / 100.0 * maximum);
}
