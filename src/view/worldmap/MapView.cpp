/*
 * Converts between world and screen coordinates for the map canvas, keeps zoom and origin within
 * bounds, and places and finds markers. Screen position is (world - origin) * zoom, so each change
 * of zoom or canvas size has to be followed by Clamp, which ZoomAt calls itself. Wrapping applies
 * to the horizontal axis alone. The picture view has its own path: fit the picture, lay markers on
 * a grid over it, then hit-test the resulting points.
 */
#include "view/worldmap/MapView.h"

#include <algorithm>
#include <cmath>

namespace
{

std::int32_t Round(double value)
{
    return static_cast<std::int32_t>(std::lround(value));
}

double PositiveRemainder(double value, double period)
{
    // fmod keeps the sign of the value: -30 with a period of 100 gives -30, which becomes 70.
    const double remainder = std::fmod(value, period);
    return remainder < 0 ? remainder + period : remainder;
}

} // namespace

double MapView::FitZoom() const
{
    if (clientWidth <= 0 || clientHeight <= 0 || geometry.width <= 0 || geometry.height <= 0)
        return 0;
    const double across = static_cast<double>(clientWidth) / geometry.width;
    const double down = static_cast<double>(clientHeight) / geometry.height;
    // A wrapping world takes the larger scale, so the view is never wider than one period at the
    // fit. An 800 x 600 canvas on a 1600 x 600 world has scales 0.5 and 1: wrapping uses 1,
    // otherwise 0.5 shows it all.
    return geometry.wraps ? std::max(across, down) : std::min(across, down);
}

double MapView::LargestZoom() const
{
    // A fit of 0.5 allows zooming to 2, a fit of 1.5 to 3. Being at least twice the fit, the limit
    // never falls below the lower bound.
    return std::max(2 * FitZoom(), 2.0);
}

void MapView::Clamp()
{
    const double fit = FitZoom();
    // Without a size there is nothing to fit, and zoom and origin stay as they are until there is
    // one.
    if (!(fit > 0))
        return;
    if (!(zoom > 0))
    {
        zoom = fit;
        atFit = true;
        originX = geometry.x + (geometry.width - clientWidth / zoom) * 0.5;
        originY = geometry.y + (geometry.height - clientHeight / zoom) * 0.5;
    }
    else if (atFit)
    {
        // Only the zoom follows the new fit; the origin is kept and merely bounded below.
        zoom = fit;
    }
    else
    {
        zoom = std::min(LargestZoom(), std::max(fit, zoom));
    }
    const double visibleWidth = clientWidth / zoom;
    const double visibleHeight = clientHeight / zoom;
    if (geometry.wraps)
        originX = geometry.x + PositiveRemainder(originX - geometry.x, geometry.width);
    else if (visibleWidth >= geometry.width)
        originX = geometry.x - (visibleWidth - geometry.width) * 0.5;
    else
        originX =
            std::clamp(originX, static_cast<double>(geometry.x), geometry.x + geometry.width - visibleWidth);
    // A world 600 high in a view showing 800 starts 100 above its top, which leaves equal space on
    // both sides. The other branch needs the world to be taller than the view, or clamp's lower
    // bound would exceed its upper one.
    if (visibleHeight >= geometry.height)
        originY = geometry.y - (visibleHeight - geometry.height) * 0.5;
    else
        originY = std::clamp(originY, static_cast<double>(geometry.y),
                             geometry.y + geometry.height - visibleHeight);
}

void MapView::ZoomAt(double factor, double screenX, double screenY)
{
    if (!(zoom > 0))
        return;
    // Read with the old zoom and origin, before either changes. At zoom 1 and origin 0, screen x
    // 100 is world 100; doubling the zoom moves the origin to 50, and 100 stays under the pointer.
    const double worldX = screenX / zoom + originX;
    const double worldY = screenY / zoom + originY;
    const double fit = FitZoom();
    const double newZoom =
        fit > 0 ? std::clamp(factor * zoom, fit, LargestZoom()) : std::clamp(factor * zoom, 0.0, 2.0);
    // Zooming out to the fit makes later resizes follow it again; zooming in ends that.
    atFit = newZoom <= fit;
    zoom = newZoom;
    originX = worldX - screenX / newZoom;
    originY = worldY - screenY / newZoom;
    // May shift the origin once more, so near an edge the bounds win over the fixed point.
    Clamp();
}

MapView::Point MapView::WorldToScreen(double worldX, double worldY) const
{
    // In a wrapping world the copy nearest the origin is taken: 900 to the right in a width of
    // 1000 becomes -100.
    double dx = worldX - originX;
    if (geometry.wraps && geometry.width > 0)
        dx = std::remainder(dx, geometry.width);
    return {Round(dx * zoom), Round((worldY - originY) * zoom)};
}

MapView::Point MetaroomMarkerPosition(const MapView& view, const CreatureConnection::WorldObject& object,
                                      std::int32_t hitRadius)
{
    if (!object.onMap || !(view.zoom > 0))
        return {-1000, -1000};
    double dx = object.x - view.originX;
    if (view.geometry.wraps && view.geometry.width > 0)
    {
        dx = PositiveRemainder(dx, view.geometry.width);
        // A marker whose radius reaches over the seam is moved to the left edge. With width 1000,
        // zoom 1 and radius 10, an offset of 995 becomes -5.
        if (hitRadius > view.zoom * (view.geometry.width - dx))
            dx -= view.geometry.width;
    }
    return {Round(dx * view.zoom), Round((object.y - view.originY) * view.zoom)};
}

PictureRect FitPictureRect(std::int32_t clientWidth, std::int32_t clientHeight, std::int32_t imageWidth,
                           std::int32_t imageHeight, bool hasPicture)
{
    if (clientWidth <= 0 || clientHeight <= 0)
        return {};
    if (!hasPicture || imageWidth <= 0 || imageHeight <= 0)
        return {0, 0, clientWidth, clientHeight};
    const double scale = std::min(static_cast<double>(clientWidth) / imageWidth,
                                  static_cast<double>(clientHeight) / imageHeight);
    // The cast rounds down, so a very thin picture could shrink to 0 without the minimum of 1.
    const auto width = std::max<std::int32_t>(1, static_cast<std::int32_t>(scale * imageWidth));
    const auto height = std::max<std::int32_t>(1, static_cast<std::int32_t>(scale * imageHeight));
    return {(clientWidth - width) / 2, (clientHeight - height) / 2, width, height};
}

MapView::Point GridMarkerPosition(const PictureRect& picture, std::int32_t clientWidth,
                                  std::int32_t clientHeight, bool hasPicture, std::size_t index,
                                  std::int32_t cell, std::int32_t margin)
{
    PictureRect area =
        picture.width > 0 && picture.height > 0 ? picture : PictureRect{0, 0, clientWidth, clientHeight};
    // Insets the grid by 7% on the left, 5% on the right and 6% at the top.
    if (hasPicture)
    {
        const auto left = static_cast<std::int32_t>(0.07 * area.width);
        const auto right = static_cast<std::int32_t>(0.05 * area.width);
        area.x += left;
        area.y += static_cast<std::int32_t>(0.06 * area.height);
        area.width = std::max<std::int32_t>(1, area.width - left - right);
    }
    // At least one column, as the index is divided by it; the cell size must not be 0. An area 330
    // wide with margin 10 and cell 40 has 8 columns, so index 9 lands in column 1, row 1, with its
    // centre 70 from the left. Rows go on downwards without a limit.
    const std::int32_t columns = std::max<std::int32_t>(1, (area.width - margin) / cell);
    const auto column = static_cast<std::int32_t>(index % static_cast<std::size_t>(columns));
    const auto row = static_cast<std::int32_t>(index / static_cast<std::size_t>(columns));
    return {area.x + margin + cell / 2 + column * cell, area.y + margin + cell / 2 + row * cell};
}

int FindMarkerAt(const std::vector<MapView::Point>& markers, MapView::Point point, std::int32_t hitRadius)
{
    // Distances are compared squared, which needs no root. Each hit tightens the bound, and the <=
    // lets a later marker at the same distance replace an earlier one.
    std::int64_t best = std::int64_t{hitRadius + 1} * (hitRadius + 1);
    int found = -1;
    for (std::size_t i = 0; i < markers.size(); ++i)
    {
        const std::int64_t dx = markers[i].x - point.x;
        const std::int64_t dy = markers[i].y - point.y;
        if (dx * dx + dy * dy <= best)
        {
            best = dx * dx + dy * dy;
            found = static_cast<int>(i);
        }
    }
    return found;
}
