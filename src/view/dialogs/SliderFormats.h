#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

// How a slider row writes its position as text and reads it back. The conversions are
// locale-independent.
enum class SliderFormat : std::int32_t
{
    Integer = 0,
    FractionOfMax = 1,
    PercentOfMax = 2,
    UnsignedByteFloat = 3,
    SignedByteFloat = 4,
};

// The parser's result for a text that is no value.
constexpr int NoSliderValue = std::numeric_limits<int>::min();

struct SliderConverters
{
    std::function<std::string(int)> formatter;
    std::function<int(const std::string&)> parser;
};

// With displayBytes the two byte-float formats are built as Integer, so the raw byte is shown.
SliderConverters MakeSliderConverters(SliderFormat format, int maxValue, bool displayBytes);

// The position a commit of the row's text gives, or the current one when the text is what the
// row shows for the current position: leaving a row untouched never moves its value by rounding.
// NoSliderValue when the text is no value or lies outside the range.
int SliderCommitPosition(const SliderConverters& converters, const std::string& text, int current,
                         int minValue, int maxValue);
