/*
 * Checks the geometry of the two chromosome drawings, the large map and the small badge, from
 * made-up bytes. The layout functions return plain rectangles, so no window is needed, and most
 * cases run at scale 1 and 2. The map draws a bar per byte and places its ticks from a list of
 * gene starts, while the badge samples the bytes and finds markers in the samples alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "view/controls/ChromosomeLayout.h"

namespace
{
std::vector<std::uint8_t> BytesOf(std::size_t count, std::uint8_t fill = 7)
{
    return std::vector<std::uint8_t>(count, fill);
}

// Overwrites four bytes in place and never grows the vector, so at + 4 must not exceed its size.
void PutMarker(std::vector<std::uint8_t>& bytes, std::size_t at)
{
    const std::string marker = "gene";
    for (std::size_t i = 0; i < marker.size(); ++i)
        bytes[at + i] = static_cast<std::uint8_t>(marker[i]);
}
} // namespace

// Red and blue are 200 less a third of the value, rounded down, and green is nine tenths of that.
// For 128 this gives 200 - 42 = 158 and 142.
TEST(ChromosomeShade, levels_fall_by_one_every_three_values)
{
    const struct
    {
        int value;
        ShadeColour colour;
    } cases[] = {
        {0, {200, 180, 200}},   {2, {200, 180, 200}},   {3, {199, 179, 199}},
        {255, {115, 103, 115}}, {128, {158, 142, 158}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(ChromosomeShade(static_cast<std::uint8_t>(test.value)), test.colour) << test.value;
}

// A column holds 336 bytes, one row each, and the next starts 19 further right. Byte 335 is
// therefore the last row at 5 + 335 = 340, and byte 336 is back at the top, at x 24.
TEST(ChromosomeMap, bars_run_down_the_columns_at_either_scale)
{
    const auto bytes = BytesOf(340);
    for (double scale : {1.0, 2.0})
    {
        const auto layout = LayoutChromosomeMap(bytes, {}, scale);
        ASSERT_EQ(layout.bars.size(), bytes.size());
        const int s = static_cast<int>(scale);
        EXPECT_EQ(layout.bars[0].rect, (PixelRect{5 * s, 5 * s, 13 * s, s}));
        EXPECT_EQ(layout.bars[335].rect, (PixelRect{5 * s, 340 * s, 13 * s, s}));
        EXPECT_EQ(layout.bars[336].rect, (PixelRect{24 * s, 5 * s, 13 * s, s}));
    }
}

TEST(ChromosomeMap, shows_at_most_its_capacity_and_no_ticks_beyond)
{
    auto bytes = BytesOf(kChromosomeMapCapacity + 100);
    PutMarker(bytes, 0);
    PutMarker(bytes, kChromosomeMapCapacity + 10);
    const std::vector<std::size_t> starts = {0, kChromosomeMapCapacity + 10};
    const auto layout = LayoutChromosomeMap(bytes, starts, 1.0);
    EXPECT_EQ(layout.bars.size(), kChromosomeMapCapacity);
    // The last bar is at x 480 = 5 + 25 * 19, the bottom row of the 26th column, so the map is
    // full there.
    EXPECT_EQ(layout.bars.back().rect, (PixelRect{480, 340, 13, 1}));
    ASSERT_EQ(layout.markers.size(), 1u);
    EXPECT_EQ(layout.markers[0].gene, 0u);
}

TEST(ChromosomeMap, ticks_follow_the_gene_starts_not_look_alike_bytes)
{
    auto bytes = BytesOf(1000);
    PutMarker(bytes, 0);
    PutMarker(bytes, 100); // a body that happens to spell the marker
    PutMarker(bytes, 334); // split across the first two columns
    const std::vector<std::size_t> starts = {0, 334};
    for (double scale : {1.0, 2.0})
    {
        const int s = static_cast<int>(scale);
        const auto layout = LayoutChromosomeMap(bytes, starts, scale);
        ASSERT_EQ(layout.markers.size(), 2u);
        EXPECT_EQ(layout.markers[0].gene, 0u);
        // The tick is centred on the final "e": byte 3 is at y 8 and the tick covers 7 to 9. Its x
        // is one past the bar, 5 + 13 + 1. The width of 4 does not grow with the scale.
        EXPECT_EQ(layout.markers[0].rect, (PixelRect{19 * s, 7 * s, 4, 3 * s}));
        EXPECT_EQ(layout.markers[1].gene, 1u);
        // The final "e" is byte 337, the second row of the second column.
        EXPECT_EQ(layout.markers[1].rect, (PixelRect{38 * s, 5 * s, 4, 3 * s}));

        const auto& tick = layout.markers[1].rect;
        // The left and top edges belong to the tick and the right edge does not, so x + width
        // already misses.
        EXPECT_EQ(HitTestChromosomeMarkers(layout.markers, tick.x, tick.y), 1);
        EXPECT_EQ(HitTestChromosomeMarkers(layout.markers, tick.x + tick.width, tick.y), -1);
        EXPECT_EQ(HitTestChromosomeMarkers(layout.markers, 0, 0), -1);
    }
}

// A badge column takes 67 samples from its 336 bytes, and sample k reads byte trunc(k * 336 / 67).
TEST(ChromosomeBadge, samples_spread_each_column_over_336_bytes)
{
    const std::size_t count = 336 * 2 + 10;
    std::vector<std::uint8_t> bytes(count);
    // Nearby bytes get different values, so a bar's value shows which byte was sampled: bytes 5,
    // 330 and 336 hold 5, 79 and 85.
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<std::uint8_t>(i % 251);
    for (double scale : {1.0, 2.0})
    {
        const int s = static_cast<int>(scale);
        const auto layout = LayoutChromosomeBadge(bytes, scale);
        // Two full columns, then the samples below 682 of the third: 0, 5, 10.
        ASSERT_EQ(layout.bars.size(), 67u * 2 + 2);
        EXPECT_EQ(layout.bars[0].rect, (PixelRect{2 * s, s, 3 * s, s}));
        EXPECT_EQ(layout.bars[1].value, bytes[5]);    // trunc(336 / 67)
        EXPECT_EQ(layout.bars[66].value, bytes[330]); // trunc(66 * 336 / 67)
        EXPECT_EQ(layout.bars[67].rect, (PixelRect{6 * s, s, 3 * s, s}));
        EXPECT_EQ(layout.bars[67].value, bytes[336]);
        EXPECT_EQ(layout.bars.back().value, bytes[336 * 2 + 5]);
    }
}

TEST(ChromosomeBadge, stops_at_24_columns_and_ticks_only_on_sampled_markers)
{
    const auto bytes = BytesOf(336 * 30);
    // The bytes would fill 30 columns, and those past the 24th are dropped.
    EXPECT_EQ(LayoutChromosomeBadge(bytes, 1.0).bars.size(), 24u * 67);
    EXPECT_TRUE(LayoutChromosomeBadge({}, 1.0).bars.empty());

    auto marked = BytesOf(336);
    PutMarker(marked, 0); // bytes 0-3: only byte 0 is sampled
    const std::string marker = "gene";
    // Samples 10 to 13 read bytes 50, 55, 60 and 65, so the marker is spread over those four and
    // is whole only in the samples.
    for (std::size_t i = 0; i < marker.size(); ++i)
        marked[(10 + i) * 336 / 67] = static_cast<std::uint8_t>(marker[i]);
    const auto layout = LayoutChromosomeBadge(marked, 2.0);
    ASSERT_EQ(layout.ticks.size(), 1u);
    // The tick starts where the first column's bars end, 4 + 6 = 10, and y 28 = 2 * (1 + 13) fits
    // sample 13, the final "e".
    EXPECT_EQ(layout.ticks[0], (PixelRect{10, 28, 2, 2}));
}

TEST(ChromosomeMap, default_labels_name_the_type_and_subtype)
{
    // The id is padded to three digits. An unknown subtype falls back to its family's name and
    // number, and an unknown type to both numbers, as in "Type 4.1".
    const struct
    {
        int type, subtype, id;
        const char* label;
    } cases[] = {
        {0, 0, 1, "001 Brain Lobe"},
        {0, 2, 12, "012 Brain Tract"},
        {0, 9, 3, "003 Brain gene 9"},
        {1, 4, 5, "005 Initial Concentration"},
        {1, 7, 5, "005 Biochemistry 7"},
        {2, 1, 7, "007 Genus (Header)"},
        {2, 8, 200, "200 Facial Expression"},
        {2, 9, 1, "001 Creature 9"},
        {3, 0, 42, "042 Organ"},
        {4, 1, 2, "002 Type 4.1"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(DefaultGeneMarkerLabel(test.type, test.subtype, test.id), test.label);
}
