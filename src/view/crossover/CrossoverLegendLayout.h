#pragma once

#include <functional>
#include <string>
#include <vector>

#include "view/controls/ChromosomeLayout.h"
#include "view/crossover/CrossoverColours.h"

// The entries of the crossover legend; the diagram highlights the items of an entry's kind.
enum CrossoverLegendItem : int
{
    LegendNone = 0,
    LegendRisk1To9 = 1,
    LegendRisk10OrMore = 2,
    LegendThisGenome = 3,
    LegendPartnerGenome = 4,
    LegendExtraCopy = 5,
    LegendMissingGene = 6,
};

std::string LegendItemLabel(CrossoverLegendItem item);
// Extra copies are drawn red over the gene, so their swatch is red blended into the background.
RgbColour LegendSwatchColour(CrossoverLegendItem item, RgbColour background);

struct LegendRegion
{
    CrossoverLegendItem item = LegendNone;
    std::string label;
    PixelRect rect;
};

struct LegendTextLine
{
    std::string text;
    int x = 0;
    int y = 0;
    bool bold = false;
};

// Lengths in pixels of the display (the caller converts the legend's DIPs) and the font's
// measures.
struct LegendMetrics
{
    int pad = 4;
    int swatchWidth = 8;
    int swatchHeight = 16;
    int swatchGap = 8;
    int entrySpacing = 18;
    int characterHeight = 0;
    int boldCharacterHeight = 0;
    std::function<int(const std::string&)> textWidth;
};

struct LegendLayout
{
    std::vector<LegendRegion> regions;
    std::vector<LegendTextLine> textLines;
    // The height the legend needs; -1 when there is no width to lay out for.
    int height = -1;
};

inline constexpr const char* LegendNote = "Curves connect matching genes that don't align. Scroll to zoom, "
                                          "drag to pan, or click a curve for more detail.";

LegendLayout LayoutCrossoverLegend(int width, const LegendMetrics& metrics);

// The entry under a point, or LegendNone.
CrossoverLegendItem LegendItemAt(const LegendLayout& layout, int x, int y);
