/*
 * Draws the world map in one of three modes and turns mouse input into panning, zooming, hovering
 * and calls to the host. The Set...View methods and Clear replace the mode, objects and images
 * together and ask for a repaint; OnPaint then draws the background first and the markers over it.
 * Painting and hit testing both take their positions from GetMarkerPosition, so a click lands on
 * what is seen. MapView holds the origin and zoom, and a metaroom background is rendered into a
 * cached bitmap that is reused while it still covers the view.
 */
#include "ui/worldmap/WorldMapCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <wx/dcbuffer.h>
#include <wx/tokenzr.h>

#include "ui/DpiScaling.h"
#include "ui/worldmap/WorldMapHost.h"
#include "view/worldmap/WorldMapText.h"

using CreatureConnection::WorldObject;
using CreatureConnection::WorldObjectKind;

namespace
{

// The sizes are in unscaled pixels and go through ScaleForDpi where they are used; RepaintDelayMs
// is a time. The hit radius of 9 is wider than the drawn radius of 6, so a near miss still counts.
constexpr int MarkerRadius = 6;
constexpr int EggOffset = 1;
constexpr int HitRadius = 9;
constexpr int GridCell = 46;
constexpr int GridMargin = 18;
constexpr int RepaintDelayMs = 200;
constexpr int RenderMargin = 256;

const wxColour CanvasBackground(40, 40, 46);
const wxColour MessageText(200, 200, 200);
const wxColour PlaceholderFill(70, 70, 78);
const wxColour PlaceholderOutline(110, 110, 120);
const wxColour PlaceholderText(220, 220, 220);
const wxColour SelectedOutline(90, 170, 255);
const wxColour HoveredOutline(25, 25, 30);

wxString FromUtf8(const std::string& text)
{
    return wxString::FromUTF8(text.data(), text.size());
}

} // namespace

wxImage ImageFromRgb(const RgbImage& image)
{
    // A buffer shorter than three bytes per pixel is refused, because the memcpy below would read
    // past its end: a 2 by 2 image needs 12 bytes. Widening to size_t first keeps the product out
    // of a narrower type.
    if (image.width == 0 || image.height == 0 ||
        image.pixels.size() < std::size_t{image.width} * image.height * 3)
        return wxImage();
    wxImage converted(static_cast<int>(image.width), static_cast<int>(image.height), false);
    std::memcpy(converted.GetData(), image.pixels.data(), std::size_t{image.width} * image.height * 3);
    return converted;
}

wxImage ImageFromSpriteFrame(const SpriteFrame& frame)
{
    const std::size_t count = std::size_t{frame.width} * frame.height;
    if (count == 0 || frame.pixels.size() < count * 4)
        return wxImage();
    wxImage converted(static_cast<int>(frame.width), static_cast<int>(frame.height), false);
    // Needed first, as GetAlpha returns null for an image without an alpha channel.
    converted.InitAlpha();
    unsigned char* colour = converted.GetData();
    unsigned char* alpha = converted.GetAlpha();
    for (std::size_t i = 0; i < count; ++i)
    {
        // Four interleaved bytes are split into wxImage's separate planes: pixel 1 takes its
        // colour from bytes 4 to 6 and its alpha from byte 7.
        std::memcpy(colour + i * 3, frame.pixels.data() + i * 4, 3);
        alpha[i] = frame.pixels[i * 4 + 3];
    }
    return converted;
}

wxColour GenusColour(int genus)
{
    switch (genus)
    {
    case 1:
        return wxColour(80, 200, 90);
    case 2:
        return wxColour(210, 70, 70);
    case 3:
        return wxColour(200, 170, 90);
    default:
        return wxColour(150, 150, 160);
    }
}

WorldMapCanvas::WorldMapCanvas(wxWindow* parent, WorldMapHost* host)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE, "panel"),
      host(host), repaintTimer(this)
{
    // wxAutoBufferedPaintDC requires this style, which also stops the system from erasing the
    // window before each paint.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(CanvasBackground);
    Bind(wxEVT_PAINT, &WorldMapCanvas::OnPaint, this);
    Bind(wxEVT_SIZE, &WorldMapCanvas::OnSize, this);
    Bind(wxEVT_LEFT_DOWN, &WorldMapCanvas::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &WorldMapCanvas::OnLeftUp, this);
    Bind(wxEVT_RIGHT_DOWN, &WorldMapCanvas::OnRightDown, this);
    Bind(wxEVT_MOTION, &WorldMapCanvas::OnMotion, this);
    Bind(wxEVT_LEAVE_WINDOW, &WorldMapCanvas::OnLeave, this);
    Bind(wxEVT_MOUSEWHEEL, &WorldMapCanvas::OnWheel, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &WorldMapCanvas::OnCaptureLost, this);
    Bind(
        wxEVT_TIMER, [this](wxTimerEvent&) { Refresh(); }, repaintTimer.GetId());
}

void WorldMapCanvas::SetMessage(const wxString& text)
{
    message = text;
    Refresh();
}

void WorldMapCanvas::TakeClientSize()
{
    const wxSize size = GetClientSize();
    view.clientWidth = size.x;
    view.clientHeight = size.y;
}

void WorldMapCanvas::ResetView()
{
    // Forgetting the geometry makes SetMetaroomView see a change even when the same room comes
    // back, so the room does not return with its old zoom.
    if (view.geometry != MetaroomGeometry{})
    {
        view.zoom = 0;
        view.geometry = {};
    }
    view.Clamp();
}

void WorldMapCanvas::SetMetaroomView(const MetaroomGeometry& geometry, const BackgroundPyramid& newPyramid,
                                     const std::vector<WorldObject>& newObjects)
{
    mode = Mode::Metaroom;
    pictureImage = wxImage();
    pictureBitmap = wxBitmap();
    pyramid = newPyramid;
    objects = newObjects;
    // The index belonged to the old objects and could now point at another one or past the end.
    hovered = -1;
    // The reuse test in PaintBackground compares zoom, size and position but not the pyramid or
    // the room, so an old bitmap could be shown for the new background.
    cache.bitmap = wxBitmap();
    UnsetToolTip();
    TakeClientSize();
    view.Clamp();
    // New data for the same geometry keeps the user's zoom and position; only another geometry
    // starts over.
    if (view.geometry != geometry)
    {
        view.geometry = geometry;
        view.zoom = 0;
    }
    view.Clamp();
    Refresh();
    SyncOverview();
}

void WorldMapCanvas::SetPictureView(const wxImage& picture, const std::vector<WorldObject>& newObjects)
{
    mode = Mode::Picture;
    pyramid = BackgroundPyramid();
    cache.bitmap = wxBitmap();
    ResetView();
    pictureImage = picture;
    // FitPicture compares sizes only, so a new picture of the same fitted size would otherwise
    // keep showing the old bitmap.
    pictureBitmap = wxBitmap();
    objects = newObjects;
    hovered = -1;
    UnsetToolTip();
    Refresh();
}

void WorldMapCanvas::Clear()
{
    mode = Mode::Message;
    objects.clear();
    hovered = -1;
    pictureImage = wxImage();
    pictureBitmap = wxBitmap();
    pyramid = BackgroundPyramid();
    cache.bitmap = wxBitmap();
    ResetView();
    UnsetToolTip();
    Refresh();
}

wxPoint WorldMapCanvas::GetMarkerPosition(std::size_t index) const
{
    if (index >= objects.size())
        return {-1000, -1000};
    if (mode == Mode::Picture)
    {
        // Uses the rectangle from the last FitPicture call, so after a new picture or a resize the
        // grid is current only once the picture has been fitted again.
        const PictureRect area{pictureRect.x, pictureRect.y, pictureRect.width, pictureRect.height};
        const MapView::Point point =
            GridMarkerPosition(area, view.clientWidth, view.clientHeight, pictureImage.IsOk(), index,
                               ScaleForDpi(GridCell, this), ScaleForDpi(GridMargin, this));
        return {point.x, point.y};
    }
    const MapView::Point point = MetaroomMarkerPosition(view, objects[index], ScaleForDpi(HitRadius, this));
    return {point.x, point.y};
}

int WorldMapCanvas::FindObjectAt(const wxPoint& point) const
{
    if (mode == Mode::Message)
        return -1;
    // Built in the order of objects, so the index found here is also an index into objects; a
    // negative result means no marker.
    std::vector<MapView::Point> markers;
    markers.reserve(objects.size());
    for (std::size_t i = 0; i < objects.size(); ++i)
    {
        const wxPoint marker = GetMarkerPosition(i);
        markers.push_back({marker.x, marker.y});
    }
    return FindMarkerAt(markers, {point.x, point.y}, ScaleForDpi(HitRadius, this));
}

void WorldMapCanvas::UpdateHover(const wxPoint& point)
{
    const int index = FindObjectAt(point);
    // Mouse motion arrives constantly; without this test each event would set the tooltip and
    // repaint.
    if (index == hovered)
        return;
    hovered = index;
    if (hovered < 0)
        UnsetToolTip();
    else
        SetToolTip(FromUtf8(WorldMapText::DescribeMarker(objects[static_cast<std::size_t>(hovered)])));
    Refresh();
}

void WorldMapCanvas::FitPicture()
{
    const wxSize client = GetClientSize();
    const PictureRect fitted =
        FitPictureRect(client.x, client.y, pictureImage.IsOk() ? pictureImage.GetWidth() : 0,
                       pictureImage.IsOk() ? pictureImage.GetHeight() : 0, pictureImage.IsOk());
    pictureRect = wxRect(fitted.x, fitted.y, fitted.width, fitted.height);
    if (!pictureImage.IsOk() || fitted.width <= 0 || fitted.height <= 0)
        return;
    // Scaling is costly, so it is repeated only when the fitted size changes, not at each paint.
    if (!pictureBitmap.IsOk() || pictureBitmap.GetWidth() != fitted.width ||
        pictureBitmap.GetHeight() != fitted.height)
        pictureBitmap = wxBitmap(pictureImage.Scale(fitted.width, fitted.height, wxIMAGE_QUALITY_NORMAL));
}

void WorldMapCanvas::SyncOverview()
{
    if (!host)
        return;
    // The host gets the visible area in world units: 800 pixels at zoom 2 are 400 units. Without a
    // zoom there is no such area, and a zero size avoids the division.
    if (view.zoom > 0)
        host->ShowCanvasArea(view.originX, view.originY, view.clientWidth / view.zoom,
                             view.clientHeight / view.zoom);
    else
        host->ShowCanvasArea(view.originX, view.originY, 0, 0);
}

void WorldMapCanvas::OnPaint(wxPaintEvent&)
{
    // Created before any return, since a paint handler must make a paint DC even when it draws
    // nothing.
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(CanvasBackground));
    dc.Clear();
    switch (mode)
    {
    case Mode::Message:
        dc.SetTextForeground(MessageText);
        dc.DrawText(message, 12, 12);
        return;
    case Mode::Picture:
        // Must run before PaintMarkers, whose grid positions depend on pictureRect.
        FitPicture();
        if (pictureBitmap.IsOk())
            dc.DrawBitmap(pictureBitmap, pictureRect.x, pictureRect.y, false);
        PaintMarkers(dc);
        return;
    case Mode::Metaroom:
        // Written this way round it stops NaN as well as zero; the drawing below divides by the
        // zoom.
        if (!(view.zoom > 0))
            return;
        PaintBackground(dc);
        PaintMarkers(dc);
        return;
    }
}

void WorldMapCanvas::PaintBackground(wxDC& dc)
{
    wxRect clip(0, 0, view.clientWidth, view.clientHeight);
    const MetaroomGeometry& room = view.geometry;
    // A room that does not wrap is clipped to its own edges, while a wrapping one may fill the
    // canvas. Both edges are rounded and then subtracted, so the right edge does not drift as a
    // rounded width would let it.
    if (!room.wraps)
    {
        const auto left = static_cast<int>(std::lround((room.x - view.originX) * view.zoom));
        const auto top = static_cast<int>(std::lround((room.y - view.originY) * view.zoom));
        const auto right = static_cast<int>(std::lround((room.x + room.width - view.originX) * view.zoom));
        const auto bottom = static_cast<int>(std::lround((room.y + room.height - view.originY) * view.zoom));
        clip.Intersect(wxRect(left, top, right - left, bottom - top));
    }
    if (clip.width <= 0 || clip.height <= 0)
        return;
    if (view.clientWidth <= 0 || view.clientHeight <= 0 || pyramid.empty() || !(view.zoom > 0))
    {
        cache.bitmap = wxBitmap();
    }
    else
    {
        const wxSize client(view.clientWidth, view.clientHeight);
        // A bitmap for another zoom or window size cannot be moved into place. The first render
        // after such a change has no margins, which keeps wheel zooming and resizing quick.
        if (!cache.bitmap.IsOk() || cache.zoom != view.zoom || cache.clientSize != client)
        {
            RenderCache(0, 0);
        }
        else if (!cache.coversWholeMetaroom)
        {
            // Finds where the cache's corner now lies. With margins of 256 it starts at -256, and
            // the cache covers the view while -at stays within 0 to 512: a pan of 100 pixels to
            // the right gives 356 and reuses it, one of 300 gives 556 and renders again.
            const MapView::Point at = view.WorldToScreen(cache.worldX, cache.worldY);
            const bool covers =
                -at.x >= 0 && -at.x <= 2 * cache.marginX && -at.y >= 0 && -at.y <= 2 * cache.marginY;
            // No margins marks a quick render. It is replaced by one with margins once the timer
            // has run out, or sooner if a pan uncovers an edge. Half the client size limits the
            // margin, so a canvas 400 wide gets at most 200.
            const bool quick = cache.marginX == 0 && cache.marginY == 0;
            if (!covers || (quick && !repaintTimer.IsRunning()))
                RenderCache(std::min(ScaleForDpi(RenderMargin, this), view.clientWidth / 2),
                            std::min(ScaleForDpi(RenderMargin, this), view.clientHeight / 2));
        }
    }
    if (cache.bitmap.IsOk())
    {
        const MapView::Point at = view.WorldToScreen(cache.worldX, cache.worldY);
        wxDCClipper clipper(dc, clip);
        dc.DrawBitmap(cache.bitmap, at.x + cache.offsetX, at.y + cache.offsetY, false);
    }
    else if (pyramid.empty())
    {
        // Reached only with an empty pyramid; a failed render of a present one leaves the plain
        // canvas colour.
        DrawPlaceholder(dc, clip);
    }
}

void WorldMapCanvas::RenderCache(int marginX, int marginY)
{
    // Margins are screen pixels, so they are divided by the zoom: 256 pixels at zoom 2 start the
    // region 128 units further left. The bitmap grows by the margin on both sides, from 800 to
    // 1312 wide.
    const double worldX = view.originX - marginX / view.zoom;
    const double worldY = view.originY - marginY / view.zoom;
    const int width = view.clientWidth + 2 * marginX;
    const int height = view.clientHeight + 2 * marginY;
    const PyramidRegion region =
        RenderPyramidRegion(pyramid, view.geometry, worldX, worldY, view.zoom, width, height);
    const wxImage piece = ImageFromRgb(region.piece);
    cache.bitmap =
        piece.IsOk()
            ? wxBitmap(piece.Scale(region.screenWidth, region.screenHeight, wxIMAGE_QUALITY_BILINEAR))
            : wxBitmap();
    cache.worldX = worldX;
    cache.worldY = worldY;
    cache.offsetX = region.offsetX;
    cache.offsetY = region.offsetY;
    cache.zoom = view.zoom;
    cache.clientSize = wxSize(view.clientWidth, view.clientHeight);
    cache.marginX = marginX;
    cache.marginY = marginY;
    const MetaroomGeometry& room = view.geometry;
    // Half a screen pixel in world units, 0.25 at zoom 2, so a rounding error at an edge does not
    // count as uncovered. A cache that holds the whole room needs no second render when panned.
    const double half = 0.5 / view.zoom;
    cache.coversWholeMetaroom = !room.wraps && worldX <= room.x + half && worldY <= room.y + half &&
                                worldX + width / view.zoom >= room.x + room.width - half &&
                                worldY + height / view.zoom >= room.y + room.height - half;
    // Each quick render restarts the wait, so the larger render follows only after zooming has
    // paused for 200 ms. The timer just asks for a repaint, and PaintBackground does the rest.
    if (marginX == 0 && marginY == 0 && !cache.coversWholeMetaroom)
        repaintTimer.StartOnce(RepaintDelayMs);
}

void WorldMapCanvas::DrawPlaceholder(wxDC& dc, const wxRect& clip)
{
    dc.SetBrush(wxBrush(PlaceholderFill));
    dc.SetPen(wxPen(PlaceholderOutline, 1));
    dc.DrawRectangle(clip);
    dc.SetTextForeground(PlaceholderText);
    const wxString text = diagnostics.empty() ? wxString("(background image unavailable)")
                                              : "Background unavailable - diagnostics:\n" + diagnostics;
    // The null escape character turns escaping off, so backslashes in the diagnostics, as in
    // Windows paths, stay as they are.
    const wxArrayString lines = wxSplit(text, '\n', '\0');
    int y = clip.y + ScaleForDpi(10, this);
    for (const wxString& line : lines)
    {
        dc.DrawText(line, clip.x + ScaleForDpi(10, this), y);
        y += dc.GetCharHeight() + ScaleForDpi(2, this);
    }
}

void WorldMapCanvas::PaintMarkers(wxDC& dc)
{
    int selected = -1;
    // An empty moniker means no selection and must not match an object whose own moniker is empty.
    // The first match wins.
    if (!highlightedMoniker.empty())
        for (std::size_t i = 0; i < objects.size() && selected < 0; ++i)
            if (objects[i].moniker == highlightedMoniker)
                selected = static_cast<int>(i);
    MarkerStyle style;
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (static_cast<int>(i) != selected && static_cast<int>(i) != hovered)
            DrawMarker(dc, i, false, false, style);
    // The selected marker comes after the plain ones and the hovered one last, so neither is
    // hidden where markers overlap.
    if (selected >= 0 && selected != hovered)
        DrawMarker(dc, static_cast<std::size_t>(selected), false, true, style);
    if (hovered >= 0 && static_cast<std::size_t>(hovered) < objects.size())
        DrawMarker(dc, static_cast<std::size_t>(hovered), true, hovered == selected, style);
}

void WorldMapCanvas::DrawMarker(wxDC& dc, std::size_t index, bool isHovered, bool isSelected,
                                MarkerStyle& style)
{
    const wxPoint centre = GetMarkerPosition(index);
    const int radius = ScaleForDpi(MarkerRadius, this);
    // Radius plus outline, 6 + 1 + 2 = 9 unscaled, so a marker whose centre is just outside the
    // canvas still shows its visible part.
    const int reach = radius + ScaleForDpi(1, this) + ScaleForDpi(2, this);
    if (!wxRect(-reach, -reach, view.clientWidth + 2 * reach, view.clientHeight + 2 * reach).Contains(centre))
        return;
    const WorldObject& object = objects[index];
    const bool egg = object.kind == WorldObjectKind::Egg;
    // Pen and brush are set only when the look differs from the marker drawn before.
    const MarkerStyle wanted{true, egg, object.genus, isHovered, isSelected};
    // A fresh style has set false and wanted has it true, so the first marker of a paint sets pen
    // and brush whatever its look.
    if (!(wanted == style))
    {
        style = wanted;
        wxColour fill = GenusColour(object.genus);
        if (isHovered || isSelected)
            fill = fill.ChangeLightness(150);
        dc.SetBrush(wxBrush(fill));
        if (isSelected)
            dc.SetPen(wxPen(SelectedOutline, ScaleForDpi(2, this)));
        else if (isHovered)
            dc.SetPen(wxPen(HoveredOutline, ScaleForDpi(2, this)));
        else
            dc.SetPen(wxPen(*wxWHITE, ScaleForDpi(egg ? 2 : 1, this)));
    }
    if (egg)
    {
        // Narrows and heightens the ellipse about the same centre: radius 6 and offset 1 give 10
        // by 14.
        const int offset = ScaleForDpi(EggOffset, this);
        dc.DrawEllipse(centre.x - radius + offset, centre.y - radius - offset, 2 * (radius - offset),
                       2 * (radius + offset));
    }
    else
    {
        dc.DrawEllipse(centre.x - radius, centre.y - radius, 2 * radius, 2 * radius);
    }
}

void WorldMapCanvas::OnSize(wxSizeEvent& event)
{
    TakeClientSize();
    view.Clamp();
    if (mode == Mode::Metaroom)
        SyncOverview();
    Refresh();
    event.Skip();
}

void WorldMapCanvas::OnLeftDown(wxMouseEvent& event)
{
    event.Skip();
    const int index = FindObjectAt(event.GetPosition());
    if (index >= 0)
    {
        if (host)
        {
            // Copied because a handler that leads to a new view or Clear replaces the vector,
            // which would leave a reference dangling.
            const WorldObject object = objects[static_cast<std::size_t>(index)];
            host->OnMarkerLeftClick(object, event.ShiftDown());
        }
        return;
    }
    // Only a metaroom can be panned, and capturing the mouse twice is an error in wxWidgets.
    if (mode != Mode::Metaroom || !(view.zoom > 0) || HasCapture())
        return;
    dragging = true;
    dragStartMouse = event.GetPosition();
    dragStartOriginX = view.originX;
    dragStartOriginY = view.originY;
    SetCursor(wxCursor(wxCURSOR_HAND));
    CaptureMouse();
}

void WorldMapCanvas::OnLeftUp(wxMouseEvent& event)
{
    event.Skip();
    if (!dragging)
        return;
    dragging = false;
    SetCursor(wxNullCursor);
    if (HasCapture())
        ReleaseMouse();
}

void WorldMapCanvas::OnRightDown(wxMouseEvent& event)
{
    event.Skip();
    const int index = FindObjectAt(event.GetPosition());
    if (index >= 0 && host)
    {
        // A copy: the menu's command may refresh the world and replace the canvas's objects.
        const WorldObject object = objects[static_cast<std::size_t>(index)];
        host->ShowObjectMenu(this, object, event.GetPosition());
    }
}

void WorldMapCanvas::OnMotion(wxMouseEvent& event)
{
    event.Skip();
    if (!dragging)
    {
        UpdateHover(event.GetPosition());
        return;
    }
    if (view.zoom > 0)
    {
        // Measured from where the drag began, so rounding does not add up over many events. At
        // zoom 2, moving the mouse 50 pixels right moves the origin 25 units left, and the
        // background follows the pointer.
        view.originX = dragStartOriginX - (event.GetX() - dragStartMouse.x) / view.zoom;
        view.originY = dragStartOriginY - (event.GetY() - dragStartMouse.y) / view.zoom;
        view.Clamp();
    }
    Refresh();
    SyncOverview();
}

void WorldMapCanvas::OnLeave(wxMouseEvent& event)
{
    event.Skip();
    if (hovered == -1)
        return;
    hovered = -1;
    UnsetToolTip();
    Refresh();
}

void WorldMapCanvas::OnWheel(wxMouseEvent& event)
{
    if (mode != Mode::Metaroom || !(view.zoom > 0) || event.GetWheelDelta() == 0)
    {
        event.Skip();
        return;
    }
    // Fractions are kept for fine-grained wheels. With a delta of 120, a rotation of 240 is 2
    // notches and zooms by 1.44, and -120 zooms by about 0.83. The guard above prevents a division
    // by zero.
    const double notches = static_cast<double>(event.GetWheelRotation()) / event.GetWheelDelta();
    if (event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL)
    {
        view.originX += notches * ScaleForDpi(40, this) / view.zoom;
        view.Clamp();
    }
    else
    {
        view.ZoomAt(std::pow(1.2, notches), event.GetX(), event.GetY());
    }
    Refresh();
    SyncOverview();
    if (!dragging)
        UpdateHover(event.GetPosition());
}

void WorldMapCanvas::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // The capture is already gone, so unlike OnLeftUp this must not release it; it only ends the
    // drag, or later motion would go on panning.
    dragging = false;
    SetCursor(wxNullCursor);
}
