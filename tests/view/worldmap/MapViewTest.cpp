/*
 * Checks the arithmetic of the map view: zoom, origin, wrapping and the places of markers. View
 * sets the geometry and the client size and then calls Clamp, which finds the fit and corrects
 * zoom and origin; a test that changes these fields directly has to call Clamp again. A screen
 * position is the world position less the origin, times the zoom. The later tests build on that to
 * place markers, to find the one under the mouse and to lay markers out in a grid.
 */
#include <gtest/gtest.h>

#include "view/worldmap/MapView.h"

namespace
{

MapView View(MetaroomGeometry geometry, std::int32_t clientWidth, std::int32_t clientHeight)
{
    MapView view;
    view.geometry = geometry;
    view.clientWidth = clientWidth;
    view.clientHeight = clientHeight;
    view.Clamp();
    return view;
}

} // namespace

TEST(MapView, a_new_metaroom_is_fitted_and_centred)
{
    // The width decides the fit: 1000 / 2000 is 0.5, while the height alone would allow 500 / 500,
    // which is 1.
    const MapView view = View({100, 50, 2000, 500}, 1000, 500);
    EXPECT_DOUBLE_EQ(view.zoom, 0.5);
    EXPECT_TRUE(view.atFit);
    EXPECT_DOUBLE_EQ(view.originX, 100);
    // 1000 world pixels of height fit; the 500 of the metaroom sit in the middle.
    EXPECT_DOUBLE_EQ(view.originY, 50 - 250);

    // A wrapping world fills the view's height instead.
    const MapView world = View({0, 0, 8000, 1200, true}, 1000, 600);
    EXPECT_DOUBLE_EQ(world.zoom, 0.5);
}

TEST(MapView, showing_the_same_geometry_again_keeps_zoom_and_position)
{
    MapView view = View({0, 0, 4000, 2000}, 800, 400);
    view.ZoomAt(3, 400, 200);
    const double zoom = view.zoom;
    const double originX = view.originX;
    // A view the user has zoomed to 0.6 must not fall back to its fit of 0.2 when it is clamped
    // again.
    view.Clamp();
    EXPECT_DOUBLE_EQ(view.zoom, zoom);
    EXPECT_DOUBLE_EQ(view.originX, originX);
    EXPECT_FALSE(view.atFit);
}

TEST(MapView, zoom_stays_between_fit_and_twice_fit_or_two)
{
    struct Case
    {
        MetaroomGeometry geometry;
        double factor;
        double expected;
    };
    const Case cases[] = {
        {{0, 0, 4000, 2000}, 0.1, 0.2}, // no lower than fit
        {{0, 0, 4000, 2000}, 100, 2.0}, // fit 0.2: at most 2.0
        {{0, 0, 200, 100}, 100, 8.0},   // fit 4: at most 2 x fit
        {{0, 0, 4000, 2000}, 1.2, 0.24},
    };
    for (const Case& c : cases)
    {
        MapView view = View(c.geometry, 800, 400);
        view.ZoomAt(c.factor, 10, 10);
        EXPECT_NEAR(view.zoom, c.expected, 1e-12) << c.factor;
        // Only the factor 0.1 runs into the lower limit, and that puts the view back at fit.
        EXPECT_EQ(view.atFit, c.factor < 1);
    }
}

TEST(MapView, zooming_keeps_the_point_under_the_mouse)
{
    MapView view = View({0, 0, 4000, 2000}, 800, 400);
    // The inverse of the screen formula: 300 / 0.2 + 0 is 1500. After zooming to 0.4 the origin
    // must be 750, as 300 / 0.4 + 750 is 1500 again.
    const double worldX = 300 / view.zoom + view.originX;
    const double worldY = 100 / view.zoom + view.originY;
    view.ZoomAt(2, 300, 100);
    EXPECT_NEAR(300 / view.zoom + view.originX, worldX, 1e-9);
    EXPECT_NEAR(100 / view.zoom + view.originY, worldY, 1e-9);
}

TEST(MapView, resizing_follows_the_fit_until_zoomed)
{
    MapView view = View({0, 0, 4000, 2000}, 800, 400);
    view.clientWidth = 1600;
    view.clientHeight = 800;
    // The view is still at fit, so it takes the new one, 1600 / 4000.
    view.Clamp();
    EXPECT_DOUBLE_EQ(view.zoom, 0.4);
    view.ZoomAt(1.5, 0, 0);
    view.clientWidth = 400;
    view.clientHeight = 200;
    view.Clamp();
    // Zooming to 0.4 * 1.5 ended the following. The smaller window has a fit of 0.1, but 0.6 lies
    // within its limits and stays.
    EXPECT_DOUBLE_EQ(view.zoom, 0.6);
}

TEST(MapView, panning_is_held_inside_the_metaroom_or_wraps)
{
    MapView view = View({0, 0, 4000, 2000}, 800, 400);
    // Five times the fit of 0.2 is a zoom of 1, so 800 by 400 world pixels are visible and originY
    // can be at most 1600.
    view.ZoomAt(5, 0, 0);
    view.originX = -500;
    view.originY = 99999;
    view.Clamp();
    EXPECT_DOUBLE_EQ(view.originX, 0);
    EXPECT_DOUBLE_EQ(view.originY, 2000 - 400 / view.zoom);

    MapView world = View({0, 0, 8000, 1200, true}, 1000, 600);
    // A wrapping world brings the origin back into 0 to 8000 instead of stopping it at an edge:
    // 8100 becomes 100, and -100 becomes 7900.
    world.originX = 8100;
    world.Clamp();
    EXPECT_DOUBLE_EQ(world.originX, 100);
    world.originX = -100;
    world.Clamp();
    EXPECT_DOUBLE_EQ(world.originX, 7900);
    // The nearest copy of a point across the seam.
    EXPECT_EQ(world.WorldToScreen(100, 0), (MapView::Point{100, 0}));
}

TEST(MapView, markers_near_the_seam_show_at_the_left_edge)
{
    MapView world = View({0, 0, 8000, 1200, true}, 1000, 600);
    world.originX = 0;
    CreatureConnection::WorldObject object;
    object.x = 7995;
    object.y = 100;
    // The copy at -5 lies 2.5 pixels left of the edge and rounds to -3, so a marker of radius 9
    // still shows in part.
    EXPECT_EQ(MetaroomMarkerPosition(world, object, 9), (MapView::Point{-3, 50}));
    object.x = 7900;
    // The copy of 7900 would be at -50, fully out of sight, so the plain position 7900 * 0.5 is
    // kept.
    EXPECT_EQ(MetaroomMarkerPosition(world, object, 9), (MapView::Point{3950, 50}));
    object.onMap = false;
    // An object that is not on the map gets a place far outside the view, so the list of markers
    // can keep its indexes.
    EXPECT_EQ(MetaroomMarkerPosition(world, object, 9), (MapView::Point{-1000, -1000}));
}

TEST(MapView, the_later_of_two_equal_markers_is_hit)
{
    const std::vector<MapView::Point> markers = {{10, 10}, {30, 30}, {10, 10}, {100, 100}};
    EXPECT_EQ(FindMarkerAt(markers, {10, 10}, 9), 2);
    EXPECT_EQ(FindMarkerAt(markers, {28, 30}, 9), 1);
    // A distance of 10 still hits a marker of radius 9 and 11 does not: the reach is one pixel
    // more than the radius.
    EXPECT_EQ(FindMarkerAt(markers, {110, 100}, 9), 3);
    EXPECT_EQ(FindMarkerAt(markers, {111, 100}, 9), -1);
}

TEST(MapView, the_picture_grid_uses_the_inner_part_of_the_picture)
{
    const PictureRect picture = FitPictureRect(1000, 400, 500, 200, true);
    EXPECT_EQ(picture.width, 1000);
    EXPECT_EQ(picture.height, 400);
    // A picture 500 wide: 500 - 35 - 25 = 440, (440 - 18) / 46 = 9 columns.
    const PictureRect drawn{0, 0, 500, 200};
    // The first marker sits at the inset of the picture plus the margin of 18 plus half a cell of
    // 46.
    EXPECT_EQ(GridMarkerPosition(drawn, 1000, 400, true, 0, 46, 18),
              (MapView::Point{35 + 18 + 23, 12 + 18 + 23}));
    // Nine columns hold the indexes 0 to 8, so index 9 starts the second row.
    EXPECT_EQ(GridMarkerPosition(drawn, 1000, 400, true, 9, 46, 18),
              (MapView::Point{35 + 18 + 23, 12 + 18 + 23 + 46}));
    // Without a picture the whole client area, with no inset.
    EXPECT_EQ(GridMarkerPosition({}, 500, 300, false, 11, 46, 18),
              (MapView::Point{18 + 23 + 46, 18 + 23 + 46}));
}
