/*
 * Checks the rounding of scaled sizes, the choice of the scale factor, and that sizes scaled with
 * or without a window agree with the toolkit's own FromDIP.
 */
#include <gtest/gtest.h>
#include <wx/frame.h>

#include "ui/DpiScaling.h"

// Half is added and the fraction cut off: 10 at 1.25 is 12.5, then 13.0, so 13; -10 at 1.5 is -15,
// then -14.5, so -14. The value -1 is wxWidgets' default size and stays: at 2.5 the sum alone
// would give -2.
TEST(DpiScaling, sizes_scale_by_the_factor_rounding_half_up_toward_zero)
{
    const struct
    {
        int value;
        double factor;
        int scaled;
    } cases[] = {
        {10, 1.25, 13}, {4, 1.25, 5},    {0, 1.25, 0},  {-10, 1.5, -14},
        {7, 1.0, 7},    {100, 2.0, 200}, {-1, 1.5, -1}, {-1, 2.5, -1},
    };
    for (const auto& test : cases)
        EXPECT_EQ(ScaleByFactor(test.value, test.factor), test.scaled) << test.value << " at " << test.factor;
}

// A positive scale wins over the pixels per inch. Without one the factor is the pixels per inch
// over 96, so 144 gives 1.5, and with neither it is 1.
TEST(DpiScaling, the_factor_comes_from_the_scale_or_else_the_pixels_per_inch)
{
    EXPECT_DOUBLE_EQ(DpiFactorOf(1.25, 96), 1.25);
    EXPECT_DOUBLE_EQ(DpiFactorOf(0, 144), 1.5);
    EXPECT_DOUBLE_EQ(DpiFactorOf(0, 0), 1.0);
    EXPECT_DOUBLE_EQ(DpiFactorOf(-1, -5), 1.0);
}

TEST(DpiScaling, with_a_window_the_toolkit_converts_and_keeps_the_default)
{
    wxFrame frame(nullptr, wxID_ANY, "scaled");
    EXPECT_EQ(ScaleForDpi(-1, &frame), -1);
    EXPECT_EQ(ScaleForDpi(20, &frame), frame.FromDIP(20));
    EXPECT_EQ(ScaleSizeForDpi(wxSize(30, -1), &frame), frame.FromDIP(wxSize(30, -1)));
    EXPECT_EQ(ScaleForDpi(-1), -1);
    EXPECT_EQ(ScaleSizeForDpi(wxSize(0, 0)), wxSize(0, 0));
}

// Under GDK_SCALE=2 a size scaled without a window was doubled, and GTK doubled it again.
TEST(DpiScaling, without_a_window_sizes_scale_as_a_window_of_the_display_would)
{
    wxFrame frame(nullptr, wxID_ANY, "scaled");
    EXPECT_EQ(ScaleSizeForDpi(wxSize(1200, 800)), frame.FromDIP(wxSize(1200, 800)));
    EXPECT_EQ(ScaleForDpi(235), frame.FromDIP(235));
}
