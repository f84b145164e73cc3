/*
 * Places the crossover legend's headings, entries and wrapped note in pixels for a given width,
 * and maps a point back to the entry under it. One running y goes down through both sections and
 * the note and ends up as the layout's height. Text is measured through the caller's metrics, and
 * the hit test reads the same rectangles that the layout produced, so a layout made for another
 * width gives wrong hits.
 */
#include "view/crossover/CrossoverLegendLayout.h"

#include <algorithm>
#include <initializer_list>

std::string LegendItemLabel(CrossoverLegendItem item)
{
    switch (item)
    {
    case LegendRisk1To9:
        return "1-9 genes skipped or copied twice";
    case LegendRisk10OrMore:
        return "10 or more genes skipped or copied twice";
    case LegendThisGenome:
        return "This Genome";
    case LegendPartnerGenome:
        return "Partner Genome";
    case LegendExtraCopy:
        return "Extra Copy";
    case LegendMissingGene:
        return "Missing Gene";
    case LegendNone:
        break;
    }
    return {};
}

RgbColour LegendSwatchColour(CrossoverLegendItem item, RgbColour background)
{
    switch (item)
    {
    case LegendRisk1To9:
        return SmallRiskColour;
    case LegendThisGenome:
        return ThisGenomeColour;
    case LegendPartnerGenome:
        return PartnerGenomeColour;
    case LegendExtraCopy:
    {
        // The weights add up to 1, so the result stays within a byte; the cast drops the fraction:
        // 255 over 0 gives 109.65, stored as 109.
        const auto blend = [](std::uint8_t red, std::uint8_t under)
        { return static_cast<std::uint8_t>(0.43 * red + 0.57 * under); };
        return {blend(DamageColour.red, background.red), blend(DamageColour.green, background.green),
                blend(DamageColour.blue, background.blue)};
    }
    case LegendRisk10OrMore:
    case LegendMissingGene:
        return DamageColour;
    case LegendNone:
        break;
    }
    return background;
}

LegendLayout LayoutCrossoverLegend(int width, const LegendMetrics& metrics)
{
    LegendLayout layout;
    if (width <= 0)
        return layout;
    int y = 0;
    const int rowHeight = std::max(metrics.swatchHeight, metrics.characterHeight) + 2 * metrics.pad;
    const auto section = [&](const char* title, std::initializer_list<CrossoverLegendItem> items)
    {
        // y is captured by reference, so each section starts where the one before it ended.
        layout.textLines.push_back({title, metrics.pad, y, true});
        y += metrics.boldCharacterHeight + metrics.pad;
        int x = 0;
        for (CrossoverLegendItem item : items)
        {
            const std::string label = LegendItemLabel(item);
            const int entryWidth = metrics.pad + metrics.swatchWidth + metrics.swatchGap +
                                   metrics.textWidth(label) + metrics.pad;
            // The spacing after an entry doesn't count against the width: with width 200, entries
            // of 90 and spacing 10, the second ends at 190 and stays, the third would end at 290
            // and wraps. Testing x > 0 keeps an entry wider than the legend from leaving an empty
            // row above it.
            if (x > 0 && x + entryWidth > width)
            {
                y += rowHeight;
                x = 0;
            }
            layout.regions.push_back({item, label, {x, y, entryWidth, rowHeight}});
            x += entryWidth + metrics.entrySpacing;
        }
        // Wrapping moves y only between rows, so the last row's height is added here.
        y += metrics.pad + rowHeight;
    };
    section("Risk Strips and Curves:", {LegendRisk1To9, LegendRisk10OrMore});
    section("Offspring Bands:", {LegendThisGenome, LegendPartnerGenome, LegendExtraCopy, LegendMissingGene});

    // The note fills lines greedily; a word wider than the space is never broken.
    const std::string note = LegendNote;
    std::string line;
    std::size_t start = 0;
    while (start <= note.size())
    {
        std::size_t blank = note.find(' ', start);
        if (blank == std::string::npos)
            blank = note.size();
        const std::string word = note.substr(start, blank - start);
        const std::string candidate = line.empty() ? word : line + " " + word;
        if (!line.empty() && metrics.textWidth(candidate) > width - 2 * metrics.pad)
        {
            layout.textLines.push_back({line, metrics.pad, y, false});
            y += metrics.characterHeight;
            line = word;
        }
        else
        {
            line = candidate;
        }
        start = blank + 1;
    }
    // The loop emits a line only when the next word overflows it, so the last one is still
    // pending.
    layout.textLines.push_back({line, metrics.pad, y, false});
    y += metrics.characterHeight;
    layout.height = y;
    return layout;
}

CrossoverLegendItem LegendItemAt(const LegendLayout& layout, int x, int y)
{
    for (const LegendRegion& region : layout.regions)
        if (region.rect.Contains(x, y))
            return region.item;
    return LegendNone;
}
