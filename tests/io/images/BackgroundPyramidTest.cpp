/*
 * Checks the halved copies of a background picture and the pieces cut from them for a view.
 * BuildBackgroundPyramid makes the levels, SelectPyramidLevel picks one for a zoom, and
 * RenderPyramidRegion cuts the visible part of a room from the fitting level and tells its size
 * and place on screen. Picture writes each pixel's column into its colour, and Column reads it
 * back, so the tests can tell where a piece was cut from.
 */
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "io/images/BackgroundPyramid.h"

namespace
{

std::shared_ptr<RgbImage> Picture(std::uint32_t width, std::uint32_t height)
{
    auto image = std::make_shared<RgbImage>();
    image->width = width;
    image->height = height;
    image->pixels.resize(std::size_t{width} * height * 3);
    // Every pixel tells half its column, which the halved level keeps exactly, so a piece shows
    // where it was cut from.
    for (std::uint32_t y = 0; y < height; ++y)
        for (std::uint32_t x = 0; x < width; ++x)
        {
            std::uint8_t* pixel = image->pixels.data() + (std::size_t{y} * width + x) * 3;
            // The columns 2n and 2n + 1 both hold n, split into a low and a high byte. Averaging
            // them gives n again, so on level 1 the value is the column itself, while on level 0
            // it is half the column. A second halving would average n and n + 1, so the cutting
            // tests stay on the first two levels.
            pixel[0] = static_cast<std::uint8_t>((x / 2) & 0xFF);
            pixel[1] = static_cast<std::uint8_t>(x / 2 >> 8);
            pixel[2] = static_cast<std::uint8_t>(y & 0xFF);
        }
    return image;
}

std::vector<std::pair<std::uint32_t, std::uint32_t>> Sizes(const BackgroundPyramid& pyramid)
{
    std::vector<std::pair<std::uint32_t, std::uint32_t>> sizes;
    for (const auto& level : pyramid.levels)
        sizes.emplace_back(level->width, level->height);
    return sizes;
}

// Reads the first row only, which is enough because the column value is the same in every row.
int Column(const RgbImage& image, std::uint32_t x)
{
    return image.pixels[x * 3] | (image.pixels[x * 3 + 1] << 8);
}

} // namespace

TEST(BackgroundPyramid, levels_halve_while_at_least_513_by_65)
{
    using Sizes_ = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
    // A level is halved only while it is at least 513 wide and 65 high: 1000x300 gives 500x150,
    // where 500 ends the row. Odd sizes round down, so 1025x131 becomes 512x65.
    EXPECT_EQ(Sizes(BuildBackgroundPyramid(Picture(4000, 1200))),
              (Sizes_{{4000, 1200}, {2000, 600}, {1000, 300}, {500, 150}}));
    EXPECT_EQ(Sizes(BuildBackgroundPyramid(Picture(1024, 64))), (Sizes_{{1024, 64}}));
    EXPECT_EQ(Sizes(BuildBackgroundPyramid(Picture(512, 4000))), (Sizes_{{512, 4000}}));
    EXPECT_EQ(Sizes(BuildBackgroundPyramid(Picture(513, 65))), (Sizes_{{513, 65}, {256, 32}}));
    EXPECT_EQ(Sizes(BuildBackgroundPyramid(Picture(1025, 131))), (Sizes_{{1025, 131}, {512, 65}}));
    EXPECT_TRUE(BuildBackgroundPyramid(Picture(0, 10)).empty());
    EXPECT_TRUE(BuildBackgroundPyramid(nullptr).empty());

    const auto source = Picture(600, 70);
    const BackgroundPyramid pyramid = BuildBackgroundPyramid(source);
    // The first level is the source picture itself and not a copy, so changing the picture later
    // changes the pyramid.
    EXPECT_EQ(pyramid.levels.front().get(), source.get());
}

TEST(BackgroundPyramid, box_average_rounds_half_up)
{
    struct Case
    {
        std::uint8_t a, b, c, d, expected;
    };
    // The results follow (sum + 2) / 4 in whole numbers: a sum of 1 gives 0, 2 gives 1, 3 gives 1,
    // and 1019 gives 255. The sum has to be formed in more than 8 bits.
    const Case cases[] = {{0, 0, 0, 1, 0}, {1, 1, 0, 0, 1}, {1, 1, 1, 0, 1}, {255, 255, 255, 254, 255}};
    for (const Case& c : cases)
    {
        auto image = std::make_shared<RgbImage>();
        // 514x66 is even and just large enough to be halved once. The 257x33 that results is too
        // small for another level.
        image->width = 514;
        image->height = 66;
        image->pixels.assign(514u * 66u * 3u, 0);
        const std::size_t stride = 514u * 3u;
        for (std::size_t channel = 0; channel < 3; ++channel)
        {
            image->pixels[channel] = c.a;
            image->pixels[3 + channel] = c.b;
            image->pixels[stride + channel] = c.c;
            image->pixels[stride + 3 + channel] = c.d;
        }
        const BackgroundPyramid pyramid = BuildBackgroundPyramid(image);
        ASSERT_EQ(pyramid.levels.size(), 2u);
        for (std::size_t channel = 0; channel < 3; ++channel)
            EXPECT_EQ(pyramid.levels[1]->pixels[channel], c.expected)
                << int(c.a) << int(c.b) << int(c.c) << int(c.d);
    }
}

TEST(BackgroundPyramid, level_choice_compares_widths)
{
    const BackgroundPyramid pyramid = BuildBackgroundPyramid(Picture(4000, 1200));
    // The smallest level at least as wide as the zoomed picture is taken. At 0.49 that is 1960
    // pixels, so 2000 fits and 1000 does not. Above 1.0 no level is wide enough and the first one
    // serves.
    const std::pair<double, std::size_t> cases[] = {{2.0, 0},  {1.0, 0}, {0.5, 1}, {0.49, 1},
                                                    {0.25, 2}, {0.2, 2}, {0.1, 3}};
    for (const auto& [zoom, level] : cases)
        EXPECT_EQ(SelectPyramidLevel(pyramid, zoom), level) << zoom;
    // 4001 * 0.5 is 2000.5, just more than the 2000 columns of the halved level, so the full one
    // is used.
    EXPECT_EQ(SelectPyramidLevel(BuildBackgroundPyramid(Picture(4001, 130)), 0.5), 0u);
}

TEST(BackgroundPyramid, regions_cover_the_area_at_the_chosen_level)
{
    const BackgroundPyramid pyramid = BuildBackgroundPyramid(Picture(2000, 1000));
    const MetaroomGeometry room{1000, 500, 2000, 1000, false};
    struct Case
    {
        double originX, originY;
        std::uint32_t pieceWidth, pieceHeight;
        std::int32_t screenWidth, screenHeight, offsetX, offsetY;
        int firstColumn;
    };
    // Zoom 0.3 needs 600 columns, so level 1 with 1000 is used, where one pixel covers 2 units of
    // the room. In the first case the view starts 100 units into the room, at column 50, and spans
    // 300 / 0.3 = 1000 units, or 500 columns and one extra. On screen these are 501 * 2 * 0.3 =
    // 300.6, rounded to 301. The second view starts 100 units left of the room and 50 above it,
    // which gives the offsets 30 and 15.
    const Case cases[] = {
        {1100, 600, 501, 335, 301, 201, 0, 0, 50},
        {900, 450, 451, 310, 271, 186, 30, 15, 0},
    };
    for (const Case& c : cases)
    {
        const PyramidRegion region = RenderPyramidRegion(pyramid, room, c.originX, c.originY, 0.3, 300, 200);
        EXPECT_EQ(region.piece.width, c.pieceWidth);
        EXPECT_EQ(region.piece.height, c.pieceHeight);
        EXPECT_EQ(region.screenWidth, c.screenWidth);
        EXPECT_EQ(region.screenHeight, c.screenHeight);
        EXPECT_EQ(region.offsetX, c.offsetX);
        EXPECT_EQ(region.offsetY, c.offsetY);
        EXPECT_EQ(Column(region.piece, 0), c.firstColumn);
    }
}

TEST(BackgroundPyramid, a_wrapping_world_continues_at_its_left_edge)
{
    const BackgroundPyramid pyramid = BuildBackgroundPyramid(Picture(2000, 1000));
    const PyramidRegion region =
        RenderPyramidRegion(pyramid, {1000, 500, 2000, 1000, true}, 2900, 600, 0.3, 300, 200);
    ASSERT_EQ(region.piece.width, 501u);
    EXPECT_EQ(Column(region.piece, 0), 950);
    EXPECT_EQ(Column(region.piece, 49), 999);
    EXPECT_EQ(Column(region.piece, 50), 0);
    EXPECT_EQ(Column(region.piece, 500), 450);

    // Wider than the whole world: its columns repeat within the one piece.
    const BackgroundPyramid small = BuildBackgroundPyramid(Picture(100, 50));
    const PyramidRegion repeated = RenderPyramidRegion(small, {0, 0, 100, 50, true}, 0, 0, 1.0, 350, 50);
    ASSERT_EQ(repeated.piece.width, 351u);
    EXPECT_EQ(Column(repeated.piece, 100), 0);
    EXPECT_EQ(Column(repeated.piece, 99), 49);
    // This picture has a single level, so values are half columns: 350 wraps to column 50, which
    // holds 25.
    EXPECT_EQ(Column(repeated.piece, 350), 25);
}

TEST(BackgroundPyramid, nothing_to_draw_gives_an_empty_region)
{
    const BackgroundPyramid pyramid = BuildBackgroundPyramid(Picture(2000, 1000));
    const MetaroomGeometry room{1000, 500, 2000, 1000, false};
    // The room ends at 1000 + 2000 = 3000, so a view from 5000 misses it entirely.
    const PyramidRegion right = RenderPyramidRegion(pyramid, room, 5000, 600, 0.3, 300, 200);
    EXPECT_EQ(right.piece.width, 0u);
    EXPECT_EQ(right.offsetX, 0);
    EXPECT_EQ(right.offsetY, 0);
    EXPECT_EQ(RenderPyramidRegion(BackgroundPyramid(), room, 1100, 600, 0.3, 300, 200).piece.width, 0u);
    EXPECT_EQ(RenderPyramidRegion(pyramid, room, 1100, 600, 0, 300, 200).piece.width, 0u);
    EXPECT_EQ(RenderPyramidRegion(pyramid, room, 1100, 600, 0.3, 0, 200).piece.width, 0u);

    // Comparisons with NaN are false, so a test that only asks whether the view lies outside the
    // room would let it through.
    EXPECT_EQ(RenderPyramidRegion(pyramid, room, std::nan(""), 600, 0.3, 300, 200).piece.width, 0u);

    // A zoom that rounds the screen size to nothing still gives one pixel.
    const PyramidRegion tiny = RenderPyramidRegion(pyramid, room, 1000, 500, 0.0001, 1, 1);
    EXPECT_EQ(tiny.screenWidth, 1);
    EXPECT_EQ(tiny.screenHeight, 1);
}
