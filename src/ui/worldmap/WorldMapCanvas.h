#pragma once

#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/timer.h>
#include <wx/window.h>

#include "connection/WorldSnapshot.h"
#include "io/images/BackgroundPyramid.h"
#include "view/worldmap/MapView.h"

class WorldMapHost;
class wxDC;

// The world map's large area: a message, one metaroom (or the whole Creatures 1 or 2 world,
// which wraps) drawn from its background at the user's zoom, or a picture with the markers in a
// grid. Markers are hovered for their details and clicked for their actions. It paints every
// pixel itself and keeps one rendered background, with margins, so a pan only moves it.
class WorldMapCanvas : public wxWindow
{
public:
    enum class Mode
    {
        Message = 0,
        Metaroom = 1,
        Picture = 2,
    };

    // A null host makes clicks do nothing.
    WorldMapCanvas(wxWindow* parent, WorldMapHost* host);

    void SetMetaroomView(const MetaroomGeometry& geometry, const BackgroundPyramid& newPyramid,
                         const std::vector<CreatureConnection::WorldObject>& newObjects);
    void SetPictureView(const wxImage& picture,
                        const std::vector<CreatureConnection::WorldObject>& newObjects);
    void Clear();

    void SetMessage(const wxString& text);
    void SetDiagnostics(const wxString& text) { diagnostics = text; }
    const std::string& GetHighlightedMoniker() const { return highlightedMoniker; }
    void SetHighlightedMoniker(const std::string& moniker) { highlightedMoniker = moniker; }
    Mode GetMode() const { return mode; }
    MapView& GetView() { return view; }
    const std::vector<CreatureConnection::WorldObject>& GetObjects() const { return objects; }

    wxPoint GetMarkerPosition(std::size_t index) const;
    int FindObjectAt(const wxPoint& point) const;
    void UpdateHover(const wxPoint& point);
    void FitPicture();
    void SyncOverview();

private:
    friend struct WorldMapCanvasTesting;

    struct ViewCache
    {
        wxBitmap bitmap;
        double worldX = 0;
        double worldY = 0;
        int offsetX = 0;
        int offsetY = 0;
        double zoom = 0;
        wxSize clientSize;
        int marginX = 0;
        int marginY = 0;
        bool coversWholeMetaroom = false;
    };

    // The look of the marker drawn last in one paint.
    struct MarkerStyle
    {
        bool set = false;
        bool egg = false;
        int genus = 0;
        bool hovered = false;
        bool selected = false;
        bool operator==(const MarkerStyle&) const = default;
    };

    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);

    void PaintBackground(wxDC& dc);
    void RenderCache(int marginX, int marginY);
    void DrawPlaceholder(wxDC& dc, const wxRect& clip);
    void PaintMarkers(wxDC& dc);
    void DrawMarker(wxDC& dc, std::size_t index, bool hovered, bool selected, MarkerStyle& style);
    void ResetView();
    void TakeClientSize();

    WorldMapHost* host;
    Mode mode = Mode::Message;
    std::vector<CreatureConnection::WorldObject> objects;
    int hovered = -1;
    std::string highlightedMoniker;
    wxString diagnostics;
    wxString message = "Select a metaroom above.";
    wxImage pictureImage;
    wxBitmap pictureBitmap;
    wxRect pictureRect;
    MapView view;
    BackgroundPyramid pyramid;
    ViewCache cache;
    wxTimer repaintTimer;
    bool dragging = false;
    wxPoint dragStartMouse;
    double dragStartOriginX = 0;
    double dragStartOriginY = 0;
};

// A decoded picture as a toolkit image; empty for one without pixels.
wxImage ImageFromRgb(const RgbImage& image);
wxImage ImageFromSpriteFrame(const SpriteFrame& frame);
// The marker colour of a genus: Norn green, Grendel red, Ettin ochre, others (eggs) grey.
wxColour GenusColour(int genus);
