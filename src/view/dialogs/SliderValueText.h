#pragma once

#include <optional>
#include <string>

// How a slider row's text box shows its value.
enum class SliderValueFormat
{
    // The value itself.
    Integer = 0,
    // The value as a whole percentage of the row's maximum.
    PercentOfMax = 2,
};

std::string FormatSliderValue(int value, int maximum, SliderValueFormat format);
// The value a typed text stands for; none when it does not parse. A percentage is clamped to 0 to
// 100 and turned back into a value with its fraction dropped.
std::optional<int> ParseSliderValue(const std::string& text, int maximum, SliderValueFormat format);
