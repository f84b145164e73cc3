#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "io/images/GameImages.h"

// A background and its chain of halved copies, so a repaint at any zoom scales only the few
// pixels of the nearest finer level that the screen covers. A level is halved again only while
// it is at least 513 wide and 65 high. Levels are shared between copies and never change.
struct BackgroundPyramid
{
    // Level 0 is the source itself. Empty: no background.
    std::vector<std::shared_ptr<const RgbImage>> levels;

    bool empty() const { return levels.empty(); }
};

// A metaroom's rectangle in world pixels; the background starts at its top-left corner.
struct MetaroomGeometry
{
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    // The right edge joins the left (the Creatures 1 and 2 world).
    bool wraps = false;

    bool operator==(const MetaroomGeometry&) const = default;
};

// The part of one level under a screen area, and how to show it: scaled to the screen size and
// drawn at the offset from the area's top-left corner.
struct PyramidRegion
{
    // Empty when nothing is to be drawn.
    RgbImage piece;
    std::int32_t screenWidth = 0;
    std::int32_t screenHeight = 0;
    std::int32_t offsetX = 0;
    std::int32_t offsetY = 0;
};

// An empty source gives an empty pyramid.
BackgroundPyramid BuildBackgroundPyramid(std::shared_ptr<const RgbImage> source);
// The coarsest level that still has at least zoom pixels per world pixel (level 0 above zoom 1).
// The pyramid must not be empty.
std::size_t SelectPyramidLevel(const BackgroundPyramid& pyramid, double zoom);
// The region of the background under the area whose top-left corner shows the world point
// (originX, originY) at zoom screen pixels per world pixel.
PyramidRegion RenderPyramidRegion(const BackgroundPyramid& pyramid, const MetaroomGeometry& metaroom,
                                  double originX, double originY, double zoom, std::int32_t areaWidth,
                                  std::int32_t areaHeight);
