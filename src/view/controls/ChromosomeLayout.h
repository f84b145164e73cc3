#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Where the chromosome map and badge draw each byte of a genome's DNA. Both are plain layouts
// in bitmap pixels, so the painters only fill rectangles and the geometry is testable headless.

struct ShadeColour
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const ShadeColour&) const = default;
};

struct PixelRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool Contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
    bool operator==(const PixelRect&) const = default;
};

// Darker for higher byte values: 0..2 give level 200, 255 gives 115, so 86 levels in all.
int ChromosomeShadeLevel(std::uint8_t value);
ShadeColour ChromosomeShade(std::uint8_t value);

struct ChromosomeBar
{
    PixelRect rect;
    std::uint8_t value = 0;
};

// A gene start on the map; gene is its position in the genome.
struct ChromosomeMarker
{
    PixelRect rect;
    std::size_t gene = 0;
};

struct ChromosomeMapLayout
{
    std::vector<ChromosomeBar> bars;
    std::vector<ChromosomeMarker> markers;
};

// Map bitmap size in device-independent pixels; the layout scales by width / 497.
inline constexpr int kChromosomeMapWidth = 497;
inline constexpr int kChromosomeMapHeight = 345;
// 26 columns of 336 bytes.
inline constexpr std::size_t kChromosomeMapCapacity = 26 * 336;

// One bar per byte, top to bottom then left to right, up to the map's capacity. The ticks sit at
// the gene starts the writer reports (ascending offsets of each gene's "gene" marker), so a
// body that happens to spell the marker never shifts later ticks to the wrong gene.
ChromosomeMapLayout LayoutChromosomeMap(std::span<const std::uint8_t> bytes,
                                        std::span<const std::size_t> geneStarts, double scale);

// The marker's gene under the point, or -1.
long HitTestChromosomeMarkers(const std::vector<ChromosomeMarker>& markers, int x, int y);

// Badge bitmap size in device-independent pixels; the layout scales by width / 99.
inline constexpr int kChromosomeBadgeWidth = 99;
inline constexpr int kChromosomeBadgeHeight = 69;

struct ChromosomeBadgeLayout
{
    std::vector<ChromosomeBar> bars;
    std::vector<PixelRect> ticks;
};

// At most 24 columns of 67 samples, column m sampling from byte 336 m; a tick follows every four
// consecutive samples that spell "gene".
ChromosomeBadgeLayout LayoutChromosomeBadge(std::span<const std::uint8_t> bytes, double scale);

// The map tooltip of a gene without a caption, such as "007 Genus (Header)".
std::string DefaultGeneMarkerLabel(int type, int subtype, int id);
