/*
 * Checks the legend of the crossover diagram: swatch colours, labels, the flow of entries and note
 * for a width, and which entry a point falls on. Text is measured at a fixed width per character,
 * so entry widths can be worked out by hand. One layout with ample room and one narrower than any
 * entry are compared, and the hit test then reads the regions of the wide one.
 */
#include <gtest/gtest.h>

#include "view/crossover/CrossoverLegendLayout.h"

namespace
{
// Every character 6 pixels wide.
LegendMetrics Metrics()
{
    LegendMetrics metrics;
    metrics.characterHeight = 14;
    metrics.boldCharacterHeight = 15;
    metrics.textWidth = [](const std::string& text) { return static_cast<int>(text.size()) * 6; };
    return metrics;
}

int RowsOf(const LegendLayout& layout, CrossoverLegendItem first, CrossoverLegendItem last)
{
    // Counts a row whenever y differs from the region before it, so regions have to come row by
    // row. Starting at -1 makes the first one count, and the range relies on the order of the
    // legend items.
    int rows = 0;
    int y = -1;
    for (const LegendRegion& region : layout.regions)
        if (region.item >= first && region.item <= last && region.rect.y != y)
        {
            ++rows;
            y = region.rect.y;
        }
    return rows;
}
} // namespace

TEST(CrossoverLegendLayout, swatches_and_labels)
{
    // The extra copy's swatch depends on the background passed in, so it is checked on white and
    // on black.
    EXPECT_EQ(LegendSwatchColour(LegendExtraCopy, {255, 255, 255}), (RgbColour{237, 162, 162}));
    EXPECT_EQ(LegendSwatchColour(LegendExtraCopy, {0, 0, 0}), (RgbColour{92, 16, 17}));
    EXPECT_EQ(LegendSwatchColour(LegendThisGenome, {0, 0, 0}), ThisGenomeColour);
    EXPECT_EQ(LegendSwatchColour(LegendRisk1To9, {0, 0, 0}), (RgbColour{242, 169, 0}));
    EXPECT_EQ(LegendItemLabel(LegendRisk10OrMore), "10 or more genes skipped or copied twice");
    EXPECT_EQ(LegendItemLabel(LegendNone), "");
}

TEST(CrossoverLegendLayout, flows_entries_and_note_for_the_width)
{
    // With no width there is nothing to lay out, and a height of -1 marks that.
    EXPECT_EQ(LayoutCrossoverLegend(0, Metrics()).height, -1);
    EXPECT_TRUE(LayoutCrossoverLegend(0, Metrics()).regions.empty());

    const LegendLayout wide = LayoutCrossoverLegend(2000, Metrics());
    ASSERT_EQ(wide.regions.size(), 6u);
    EXPECT_EQ(RowsOf(wide, LegendThisGenome, LegendMissingGene), 1);
    EXPECT_EQ(wide.textLines[0].text, "Risk Strips and Curves:");
    EXPECT_TRUE(wide.textLines[0].bold);
    // Titles, then the note on one line.
    EXPECT_EQ(wide.textLines.size(), 3u);
    EXPECT_EQ(wide.textLines.back().text, LegendNote);
    // pad + swatch + gap + label + pad.
    EXPECT_EQ(wide.regions[0].rect.width, 4 + 8 + 8 + 33 * 6 + 4);
    EXPECT_EQ(wide.regions[1].rect.x, wide.regions[0].rect.width + 18);
    EXPECT_EQ(wide.regions[0].rect.height, 16 + 8);

    // Narrower than any entry: each entry on its own row, the note one word a line at worst.
    const LegendLayout narrow = LayoutCrossoverLegend(40, Metrics());
    EXPECT_EQ(RowsOf(narrow, LegendRisk1To9, LegendRisk10OrMore), 2);
    EXPECT_EQ(RowsOf(narrow, LegendThisGenome, LegendMissingGene), 4);
    for (const LegendRegion& region : narrow.regions)
        EXPECT_EQ(region.rect.x, 0);
    EXPECT_GT(narrow.height, wide.height);
    EXPECT_GT(narrow.textLines.size(), 10u);

    EXPECT_EQ(LegendItemAt(wide, wide.regions[2].rect.x + 1, wide.regions[2].rect.y + 1), LegendThisGenome);
    // In the gap between two entries nothing is hit.
    EXPECT_EQ(LegendItemAt(wide, wide.regions[2].rect.x + wide.regions[2].rect.width + 5,
                           wide.regions[2].rect.y + 1),
              LegendNone);
}
