#pragma once

#include <vector>

#include <wx/bitmap.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>

class WorldMapHost;
class StripTooltip;

struct StripItem
{
    wxBitmap thumbnail;
    // Drawn while its metaroom is the one shown; the normal thumbnail when invalid.
    wxBitmap highlightedThumbnail;
    int metaroomId = 0;
    wxString label;
};

// The row of metaroom thumbnails above the canvas of the later engine's world map: a click shows
// that metaroom, hovering shows its label in a small popup below the strip. Several items may
// stand for one metaroom (one per favourite place); all of the shown one are highlighted.
class WorldMapStrip : public wxScrolled<wxPanel>
{
public:
    WorldMapStrip(wxWindow* parent, WorldMapHost* host);

    void SetItems(std::vector<StripItem> newItems, int selectedMetaroomId);
    void SetSelectedMetaroom(int metaroomId);

private:
    friend struct WorldMapStripTesting;

    wxRect GetBandRect() const;
    int FindItemAt(const wxPoint& point) const;
    void ScrollToItem(int index);
    void ShowTooltip(int index);
    void HideTooltip();
    void OnPaint(wxPaintEvent& event);

    WorldMapHost* host;
    std::vector<StripItem> items;
    std::vector<wxRect> itemRects;
    int selectedId = -1;
    int hoveredIndex = -1;
    StripTooltip* tooltip = nullptr;
};
