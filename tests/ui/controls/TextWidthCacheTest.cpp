// Remembered text widths must follow the font they were measured in.
#include "ui/controls/TextWidthCache.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>

TEST(TextWidthCache, another_font_measures_again_and_an_equal_one_keeps_the_widths)
{
    wxBitmap bitmap(10, 10);
    wxMemoryDC dc(bitmap);
    TextWidthCache cache;
    const std::string text = "0014 Receptor";

    wxFont small = *wxNORMAL_FONT;
    small.SetPointSize(8);
    dc.SetFont(small);
    const int smallWidth = cache.GetWidth(dc, text);
    EXPECT_EQ(smallWidth, dc.GetTextExtent(text).GetWidth());

    wxFont large = small;
    large.SetPointSize(24);
    dc.SetFont(large);
    const int largeWidth = cache.GetWidth(dc, text);
    EXPECT_EQ(largeWidth, dc.GetTextExtent(text).GetWidth());
    EXPECT_GT(largeWidth, smallWidth);

    // A new font object describing the same font is the same font.
    wxFont sameAsLarge = *wxNORMAL_FONT;
    sameAsLarge.SetPointSize(24);
    dc.SetFont(sameAsLarge);
    EXPECT_EQ(cache.GetWidth(dc, text), largeWidth);

    dc.SetFont(small);
    EXPECT_EQ(cache.GetWidth(dc, text), smallWidth);
}
