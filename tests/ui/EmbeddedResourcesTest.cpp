/*
 * Loads the icons built into the program by name and checks their size, their transparency and the
 * rescaling of bitmaps. A name that is not found gives an image or bitmap that is not Ok.
 */
#include <gtest/gtest.h>

#include "ui/EmbeddedResources.h"

namespace
{

// The start-up registers the image handlers before anything loads an image.
class EmbeddedResources : public testing::Test
{
protected:
    // Runs before each test, so the handler is added only if it is missing. wxImage takes
    // ownership of it.
    void SetUp() override
    {
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler());
    }
};

} // namespace

TEST_F(EmbeddedResources, the_four_icons_are_16_pixel_images_with_transparency)
{
    for (const char* name : {"organ_icon", "emitter_icon", "receptor_icon", "reaction_icon"})
    {
        const wxImage image = LoadEmbeddedImage(name);
        // Stops the test here, because an image that failed to load has no size or alpha to read.
        ASSERT_TRUE(image.IsOk()) << name;
        EXPECT_EQ(image.GetWidth(), 16) << name;
        EXPECT_EQ(image.GetHeight(), 16) << name;
        ASSERT_TRUE(image.HasAlpha()) << name;
        EXPECT_EQ(image.GetAlpha(0, 15), 0) << name << ": a transparent corner";
        EXPECT_EQ(image.GetAlpha(8, 8), 255) << name << ": an opaque middle";
    }
}

// Case counts, and an empty name finds nothing.
TEST_F(EmbeddedResources, names_match_exactly)
{
    EXPECT_FALSE(LoadEmbeddedImage("Organ_icon").IsOk());
    EXPECT_FALSE(LoadEmbeddedImage("").IsOk());
    EXPECT_FALSE(LoadEmbeddedBitmap("no_icon", 16).IsOk());
}

TEST_F(EmbeddedResources, bitmaps_are_rescaled_only_to_a_positive_other_size)
{
    // 16 is the icon's own size, while 0 and -1 are no sizes to scale to; all three give the
    // bitmap unscaled.
    for (const int size : {16, 0, -1})
    {
        const wxBitmap bitmap = LoadEmbeddedBitmap("emitter_icon", size);
        ASSERT_TRUE(bitmap.IsOk()) << size;
        EXPECT_EQ(bitmap.GetWidth(), 16) << size;
    }
    const wxBitmap larger = LoadEmbeddedBitmap("emitter_icon", 24);
    EXPECT_EQ(larger.GetWidth(), 24);
    EXPECT_EQ(larger.GetHeight(), 24);
}
