/*
 * Checks how a slider's number is written as text and how typed text is read back, as a plain
 * integer or as a percentage of the maximum.
 */
#include "view/dialogs/SliderValueText.h"

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

TEST(SliderValueText, values_show_plain_or_as_a_percentage_of_the_maximum_and_read_back)
{
    using Format = SliderValueFormat;
    EXPECT_EQ(FormatSliderValue(127, 255, Format::Integer), "127");
    EXPECT_EQ(FormatSliderValue(500, 1000, Format::PercentOfMax), "50%");
    EXPECT_EQ(FormatSliderValue(1000, 1000, Format::PercentOfMax), "100%");
    // 4 of 1000 is 0.4 percent, which shows as a whole 0%.
    EXPECT_EQ(FormatSliderValue(4, 1000, Format::PercentOfMax), "0%");

    // With a maximum of 1000, 33.33 percent is 333.3 and reads as 333. Percentages outside 0 to
    // 100 are clamped, but text that isn't wholly a number gives no value.
    const std::vector<std::tuple<std::string, Format, std::optional<int>>> cases = {
        {"127", Format::Integer, 127},
        {" 12 ", Format::Integer, 12},
        {"12x", Format::Integer, std::nullopt},
        {"", Format::Integer, std::nullopt},
        {"50%", Format::PercentOfMax, 500},
        {"33.33", Format::PercentOfMax, 333},
        {"150%", Format::PercentOfMax, 1000},
        {"-5%", Format::PercentOfMax, 0},
        {"%", Format::PercentOfMax, std::nullopt},
        {"half", Format::PercentOfMax, std::nullopt},
    };
    for (const auto& [text, format, value] : cases)
        EXPECT_EQ(ParseSliderValue(text, 1000, format), value) << text;
}
