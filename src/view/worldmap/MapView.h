#pragma once

#include <cstdint>
#include <vector>

#include "connection/WorldSnapshot.h"
#include "io/images/BackgroundPyramid.h"

// The world map canvas's geometry: which world point lies at the top-left pixel and how many
// screen pixels a world pixel takes. The zoom stays between the fit (the whole metaroom in view,
// or the full height of a wrapping world) and max(2 x fit, 2.0); a metaroom smaller than the view
// is centred, a wrapping world's origin stays within one period.
struct MapView
{
    MetaroomGeometry geometry;
    std::int32_t clientWidth = 0;
    std::int32_t clientHeight = 0;
    double originX = 0;
    double originY = 0;
    // 0: not set, so the next Clamp fits and centres.
    double zoom = 0;
    // The zoom follows the fit when the canvas is resized.
    bool atFit = false;

    // 0 when the view or the metaroom has no size.
    double FitZoom() const;
    double LargestZoom() const;
    void Clamp();
    // Zooms by the factor keeping the world point under the screen point where it is.
    void ZoomAt(double factor, double screenX, double screenY);
    struct Point
    {
        std::int32_t x = 0;
        std::int32_t y = 0;
        bool operator==(const Point&) const = default;
    };
    Point WorldToScreen(double worldX, double worldY) const;
};

// Where an object's marker lies in the metaroom view: off every client area when the object is
// not on the map or the view has no zoom; in a wrapping world, near the seam on the left side.
MapView::Point MetaroomMarkerPosition(const MapView& view, const CreatureConnection::WorldObject& object,
                                      std::int32_t hitRadius);

struct PictureRect
{
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// The picture fitted into the client area and centred; the whole client area without a picture.
PictureRect FitPictureRect(std::int32_t clientWidth, std::int32_t clientHeight, std::int32_t imageWidth,
                           std::int32_t imageHeight, bool hasPicture);
// The index-th marker of the picture view's grid, over the picture's inner part when there is one.
MapView::Point GridMarkerPosition(const PictureRect& picture, std::int32_t clientWidth,
                                  std::int32_t clientHeight, bool hasPicture, std::size_t index,
                                  std::int32_t cell, std::int32_t margin);
// The nearest marker within hitRadius + 1 pixels; of equal ones the later. -1 for none.
int FindMarkerAt(const std::vector<MapView::Point>& markers, MapView::Point point, std::int32_t hitRadius);
