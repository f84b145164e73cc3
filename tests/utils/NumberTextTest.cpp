/*
 * Compares two number formatters with literal text, one choosing its notation by magnitude and one
 * with a set number of decimals.
 */
#include <gtest/gtest.h>

#include "utils/NumberText.h"

TEST(NumberText, default_format_prints_like_a_classic_stream)
{
    // Six significant digits are kept, so 12345678 rounds to "1.23457e+07".
    const struct
    {
        double value;
        const char* text;
    } rows[] = {
        {0.0, "0"},
        {1.0, "1"},
        {0.5, "0.5"},
        {128.0f / 255.0f, "0.501961"},
        {-0.25, "-0.25"},
        {1.0f / 255.0f, "0.00392157"},
        {12345678.0, "1.23457e+07"},
        {0.00001, "1e-05"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(FormatFloatDefault(row.value), row.text) << row.value;
}

TEST(NumberText, fixed_format_keeps_the_given_decimals)
{
    EXPECT_EQ(FormatFixed(0.0, 6), "0.000000");
    EXPECT_EQ(FormatFixed(1.0f, 6), "1.000000");
    EXPECT_EQ(FormatFixed(128.0f / 255.0f, 6), "0.501961");
    EXPECT_EQ(FormatFixed(-2.5, 1), "-2.5");
    // 39 digits stand before the point; the point and six decimals add 7.
    EXPECT_EQ(FormatFixed(3.4e38, 6).size(), 39u + 7u);
}
