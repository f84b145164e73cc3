/*
 * Scales the whole world into a small bitmap and turns clicks on it into a new origin for the
 * canvas. SetWorld stores the world and computes mapRect, the picture's place in client pixels,
 * through which painting and clicks convert between pixels and world units. SetView just records
 * the canvas's visible area, which OnPaint frames. In the other direction CentreCanvasAt writes to
 * the canvas's own MapView. An empty mapRect means there is no world to show and stops both
 * painting and clicks.
 */
#include "ui/worldmap/WorldMapOverview.h"

#include <algorithm>
#include <cmath>

#include <wx/dcbuffer.h>

#include "ui/DpiScaling.h"
#include "ui/worldmap/WorldMapCanvas.h"
#include "ui/worldmap/WorldMapHost.h"

namespace
{

const wxColour OverviewBackground(55, 55, 62);
const wxColour PlaceholderFill(70, 70, 78);
const wxColour ViewportColour(255, 215, 80);
constexpr int Padding = 4;

} // namespace

WorldMapOverview::WorldMapOverview(wxWindow* parent, WorldMapHost* host)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
               wxBORDER_SUNKEN | wxFULL_REPAINT_ON_RESIZE),
      host(host)
{
    // wxAutoBufferedPaintDC needs this style. The system no longer erases the background, so
    // OnPaint has to fill the whole client area itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(OverviewBackground);
    SetCursor(wxCursor(wxCURSOR_HAND));
    SetMinSize(wxSize(-1, ScaleForDpi(60, this)));
    SetMaxSize(wxSize(-1, ScaleForDpi(60, this)));
    Bind(wxEVT_PAINT, &WorldMapOverview::OnPaint, this);
    Bind(wxEVT_SIZE,
         [this](wxSizeEvent& event)
         {
             // A changed height arrives later as another size event, so the bitmap is built for
             // the present size now and again then.
             UpdateHeight();
             RebuildBitmap();
             Refresh();
             event.Skip();
         });
    Bind(wxEVT_LEFT_DOWN,
         [this](wxMouseEvent& event)
         {
             event.Skip();
             if (mapRect.width <= 0 || mapRect.height <= 0)
                 return;
             dragging = true;
             // Capture keeps motion events coming when the pointer leaves this small window, so a
             // drag can run past its edges; CentreCanvasAt accepts such points.
             if (!HasCapture())
                 CaptureMouse();
             CentreCanvasAt(event.GetPosition());
         });
    Bind(wxEVT_MOTION,
         [this](wxMouseEvent& event)
         {
             event.Skip();
             if (dragging)
                 CentreCanvasAt(event.GetPosition());
         });
    Bind(wxEVT_LEFT_UP,
         [this](wxMouseEvent& event)
         {
             event.Skip();
             if (!dragging)
                 return;
             dragging = false;
             if (HasCapture())
                 ReleaseMouse();
         });
    // The capture is already gone here, so calling ReleaseMouse would be an error; only the flag
    // is reset. wxWidgets requires a window that captures the mouse to handle this event.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { dragging = false; });
}

void WorldMapOverview::SetWorld(const BackgroundPyramid& newPyramid, int width, int height,
                                const std::vector<CreatureConnection::WorldObject>& newObjects)
{
    pyramid = newPyramid;
    worldWidth = width;
    worldHeight = height;
    objects = newObjects;
    UpdateHeight();
    RebuildBitmap();
    Refresh();
}

void WorldMapOverview::Clear()
{
    pyramid = BackgroundPyramid();
    objects.clear();
    worldWidth = worldHeight = 0;
    // A visible size of zero keeps OnPaint from drawing the frame, so the old view origin can stay
    // as it is.
    visibleWidth = visibleHeight = 0;
    mapRect = wxRect();
    bitmap = wxBitmap();
    Refresh();
}

void WorldMapOverview::SetView(double originX, double originY, double visibleWidthIn, double visibleHeightIn)
{
    viewOriginX = originX;
    viewOriginY = originY;
    visibleWidth = visibleWidthIn;
    visibleHeight = visibleHeightIn;
    Refresh();
}

void WorldMapOverview::UpdateHeight()
{
    const int clientWidth = GetClientSize().x;
    if (worldWidth <= 0 || worldHeight <= 0 || clientWidth <= 0)
        return;
    const int pad = ScaleForDpi(Padding, this);
    const auto pictureHeight =
        static_cast<int>(std::lround(static_cast<double>(clientWidth - 2 * pad) * worldHeight / worldWidth));
    // With a client width of 408, a pad of 4 and a world of 4000 by 1000, the picture is 400 by
    // 100 and the client height wanted is 108. The first difference adds the border, because the
    // minimum size covers the whole window.
    const int wanted = GetSize().y - GetClientSize().y + pictureHeight + 2 * pad;
    const int height = std::clamp(wanted, ScaleForDpi(60, this), ScaleForDpi(180, this));
    // Ends the cycle in which a new height causes a layout, the layout a size event and that event
    // another call here.
    if (height == GetMinSize().y)
        return;
    SetMinSize(wxSize(-1, height));
    SetMaxSize(wxSize(-1, height));
    // Deferred because this can run inside a size event, while the parent is still laying out its
    // children.
    if (wxWindow* parent = GetParent())
        CallAfter([parent] { parent->Layout(); });
}

void WorldMapOverview::RebuildBitmap()
{
    const wxSize client = GetClientSize();
    const int pad = ScaleForDpi(Padding, this);
    // Both are reset first, so an early return leaves no picture of an older world or size.
    mapRect = wxRect();
    bitmap = wxBitmap();
    if (worldWidth <= 0 || worldHeight <= 0 || client.x <= 2 * pad || client.y <= 2 * pad)
        return;
    // The smaller ratio makes the whole world fit. A client area of 408 by 108 with a pad of 4
    // leaves 400 by 100; a world of 800 by 400 gets min(0.5, 0.25), so the picture is 200 by 100
    // at (104, 4).
    const double scale = std::min(static_cast<double>(client.x - 2 * pad) / worldWidth,
                                  static_cast<double>(client.y - 2 * pad) / worldHeight);
    const int width = std::max(1, static_cast<int>(scale * worldWidth));
    const int height = std::max(1, static_cast<int>(scale * worldHeight));
    mapRect = wxRect((client.x - width) / 2, (client.y - height) / 2, width, height);
    // mapRect is already set, so a world without a background still shows a placeholder with its
    // dots and still takes clicks.
    if (pyramid.empty())
        return;
    const wxImage level = ImageFromRgb(*pyramid.levels[SelectPyramidLevel(pyramid, scale)]);
    if (level.IsOk())
        bitmap = wxBitmap(level.Scale(width, height, wxIMAGE_QUALITY_BILINEAR));
}

void WorldMapOverview::CentreCanvasAt(const wxPoint& point)
{
    if (mapRect.width < 1 || mapRect.height < 1 || !host || !host->GetCanvas())
        return;
    WorldMapCanvas* canvas = host->GetCanvas();
    MapView& view = canvas->GetView();
    // Written as a negation so that a NaN zoom is rejected along with zero; the zoom is a divisor
    // below.
    if (canvas->GetMode() != WorldMapCanvas::Mode::Metaroom || !(view.zoom > 0))
        return;
    // The world wraps sideways but not vertically, so x goes round while y is clamped. With
    // mapRect.x 104, width 200 and a world 800 wide, a drag to x = 94 gives -40, which fmod leaves
    // negative and the addition turns into 760.
    double worldX = static_cast<double>(point.x - mapRect.x) * worldWidth / mapRect.width;
    const double worldY = std::clamp(static_cast<double>(point.y - mapRect.y) * worldHeight / mapRect.height,
                                     0.0, static_cast<double>(worldHeight));
    worldX = std::fmod(worldX, worldWidth);
    if (worldX < 0)
        worldX += worldWidth;
    // Half the visible area is taken off to put the point in the middle: 1000 client pixels at
    // zoom 2 show 500 units, so the origin lies 250 to the left. Near an edge this can fall
    // outside the world, hence the Clamp.
    view.originX = worldX - 0.5 * view.clientWidth / view.zoom;
    view.originY = worldY - 0.5 * view.clientHeight / view.zoom;
    view.Clamp();
    canvas->Refresh();
    canvas->SyncOverview();
}

void WorldMapOverview::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(OverviewBackground));
    dc.Clear();
    if (mapRect.width <= 0 || mapRect.height <= 0)
        return;
    if (bitmap.IsOk())
    {
        dc.DrawBitmap(bitmap, mapRect.x, mapRect.y, false);
    }
    else
    {
        dc.SetBrush(wxBrush(PlaceholderFill));
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawRectangle(mapRect);
    }
    // Each axis has its own factor because width and height were truncated separately. The
    // divisors are above zero, since RebuildBitmap leaves mapRect empty for a world without a
    // size.
    const double sx = static_cast<double>(mapRect.width) / worldWidth;
    const double sy = static_cast<double>(mapRect.height) / worldHeight;
    const int radius = ScaleForDpi(3, this);
    for (const auto& object : objects)
    {
        if (!object.onMap)
            continue;
        dc.SetBrush(wxBrush(GenusColour(object.genus)));
        dc.SetPen(wxPen(
            object.kind == CreatureConnection::WorldObjectKind::Egg ? *wxWHITE : wxColour(25, 25, 30), 1));
        dc.DrawEllipse(mapRect.x + static_cast<int>(sx * object.x) - radius,
                       mapRect.y + static_cast<int>(sy * object.y) - radius, 2 * radius, 2 * radius);
    }
    if (!(visibleWidth > 0) || !(visibleHeight > 0))
        return;
    // The frame may reach past the picture on either side, and the clipper cuts it there. The dots
    // are drawn before it, so one at the edge stays round.
    wxDCClipper clipper(dc, mapRect);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(ViewportColour, ScaleForDpi(2, this)));
    const int left = mapRect.x + static_cast<int>(sx * viewOriginX);
    const int top = mapRect.y + static_cast<int>(sy * viewOriginY);
    int width = static_cast<int>(sx * visibleWidth);
    int height = static_cast<int>(sy * visibleHeight);
    if (width < 3)
        width = 2;
    if (height < 3)
        height = 2;
    dc.DrawRectangle(left, top, width, height);
    // With a world 800 wide drawn at 200 pixels, a view from 700 to 1000 starts at 175 and is 75
    // wide, so 50 pixels are cut off. The copy one picture width to the left starts at -25 and
    // shows those 50 at the left edge.
    if (viewOriginX + visibleWidth > worldWidth)
        dc.DrawRectangle(left - mapRect.width, top, width, height);
}
