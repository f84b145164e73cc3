/*
 * Lays the thumbnails out in one scrolling row, draws them and passes clicks to the host. SetItems
 * computes itemRects in unscrolled coordinates, and one index serves both items and itemRects, so
 * the two have to change together. Hit tests convert the pointer to unscrolled coordinates, while
 * painting and the tooltip convert the rectangles back. GetBandRect gives the vertical range, in
 * client coordinates, that drawing, hit tests and the tooltip share.
 */
#include "ui/worldmap/WorldMapStrip.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <wx/dcbuffer.h>
#include <wx/display.h>
#include <wx/graphics.h>
#include <wx/popupwin.h>
#include <wx/settings.h>

#include "ui/DpiScaling.h"
#include "ui/worldmap/WorldMapHost.h"

namespace
{

const wxColour StripBackground(55, 55, 62);
const wxColour TooltipFrame(120, 120, 130);
// Sizes before DPI scaling. EmptyItemWidth is the room an item takes when it has no valid
// thumbnail.
constexpr int StripHeight = 56;
constexpr int BandHeight = 44;
constexpr int BandPadding = 3;
constexpr int ItemGap = 6;
constexpr int EmptyItemWidth = 44;

} // namespace

// The label of the hovered thumbnail, just below the strip.
class StripTooltip : public wxPopupWindow
{
public:
    explicit StripTooltip(wxWindow* parent) : wxPopupWindow(parent, wxBORDER_NONE)
    {
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, &StripTooltip::OnPaint, this);
    }
    // Set by ShowTooltip, which also sizes the window to fit it.
    wxString text;

private:
    void OnPaint(wxPaintEvent&)
    {
        wxAutoBufferedPaintDC dc(this);
        dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOBK)));
        dc.SetPen(wxPen(TooltipFrame, 1));
        dc.DrawRectangle(wxPoint(0, 0), GetClientSize());
        dc.SetFont(GetFont());
        dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOTEXT));
        // These offsets match the margins ShowTooltip adds on each side of the measured text;
        // change them together.
        dc.DrawText(text, ScaleForDpi(8, this), ScaleForDpi(4, this));
    }
};

WorldMapStrip::WorldMapStrip(wxWindow* parent, WorldMapHost* host)
    : wxScrolled<wxPanel>(parent, wxID_ANY, wxDefaultPosition, wxSize(-1, ScaleForDpi(StripHeight, parent)),
                          wxHSCROLL | wxBORDER_SUNKEN | wxFULL_REPAINT_ON_RESIZE),
      host(host)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(StripBackground);
    // One scroll unit is 10 pixels sideways and there is no vertical scrolling. ScrollToItem reads
    // the unit back and rounds to it.
    SetScrollRate(10, 0);
    SetMinSize(wxSize(-1, ScaleForDpi(StripHeight, this)));
    SetMaxSize(wxSize(-1, ScaleForDpi(StripHeight, this)));
    Bind(wxEVT_PAINT, &WorldMapStrip::OnPaint, this);
    Bind(wxEVT_SIZE,
         [this](wxSizeEvent& event)
         {
             // The popup was placed for the old layout. Forgetting the index lets the next motion
             // over the same item show it again.
             hoveredIndex = -1;
             HideTooltip();
             Refresh();
             event.Skip();
         });
    Bind(wxEVT_LEFT_DOWN,
         [this](wxMouseEvent& event)
         {
             event.Skip();
             const int index = FindItemAt(event.GetPosition());
             // The member is named through this because the constructor's parameter host hides it
             // and is not captured by the lambda.
             if (index < 0 || !this->host)
                 return;
             this->host->ShowMetaroom(items[static_cast<std::size_t>(index)].metaroomId);
             // Comes after the host's reaction because the popup's place depends on the scroll
             // position, which selecting a metaroom can change.
             ShowTooltip(index);
         });
    Bind(wxEVT_MOTION,
         [this](wxMouseEvent& event)
         {
             event.Skip();
             const int index = FindItemAt(event.GetPosition());
             // Only a change of item does any work, not each pixel of movement. The gaps between
             // items count as -1 and hide the popup.
             if (index == hoveredIndex)
                 return;
             hoveredIndex = index;
             if (index < 0)
                 HideTooltip();
             else
                 ShowTooltip(index);
         });
    Bind(wxEVT_LEAVE_WINDOW,
         [this](wxMouseEvent& event)
         {
             event.Skip();
             hoveredIndex = -1;
             HideTooltip();
         });
}

void WorldMapStrip::SetItems(std::vector<StripItem> newItems, int selectedMetaroomId)
{
    items = std::move(newItems);
    selectedId = selectedMetaroomId;
    hoveredIndex = -1;
    HideTooltip();
    itemRects.clear();
    const int gap = ScaleForDpi(ItemGap, this);
    const int height = ScaleForDpi(StripHeight, this);
    // Starts with one gap and adds one after each item: with a gap of 6 and widths of 80 and 100,
    // the items start at 6 and 92 and the virtual width is 198.
    int x = gap;
    for (const StripItem& item : items)
    {
        const int normal =
            item.thumbnail.IsOk() ? item.thumbnail.GetWidth() : ScaleForDpi(EmptyItemWidth, this);
        const int highlighted = item.highlightedThumbnail.IsOk() ? item.highlightedThumbnail.GetWidth() : 0;
        // The wider of the two pictures sets the width, so highlighting an item doesn't shift its
        // neighbours.
        const int width = std::max(normal, highlighted);
        itemRects.emplace_back(x, 0, width, height);
        x += width + gap;
    }
    // The scroll range has to cover the new row before SetSelectedMetaroom scrolls within it.
    SetVirtualSize(x, height);
    Refresh();
    SetSelectedMetaroom(selectedId);
}

void WorldMapStrip::SetSelectedMetaroom(int metaroomId)
{
    selectedId = metaroomId;
    // When several items share the id, the row scrolls to the first. An unknown id leaves the
    // scroll position alone.
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&](const StripItem& item) { return item.metaroomId == metaroomId; });
    if (found != items.end())
        ScrollToItem(static_cast<int>(found - items.begin()));
    Refresh();
}

wxRect WorldMapStrip::GetBandRect() const
{
    const wxSize client = GetClientSize();
    int usable = client.y;
    // A client height equal to the full height less the border means the scrollbar has not been
    // taken off yet, so it is subtracted here. With a client height of 52 and a scrollbar of 17,
    // 35 are usable, and with a padding of 3 the band is 29 high at y = 3. Without a scrollbar it
    // is 44 high at y = 4.
    if (HasScrollbar(wxHORIZONTAL) && client.y == GetSize().y - GetWindowBorderSize().y)
        usable = std::max(0, client.y - wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, this));
    const int band =
        std::max(0, std::min(ScaleForDpi(BandHeight, this), usable - 2 * ScaleForDpi(BandPadding, this)));
    return wxRect(0, (usable - band) / 2, client.x, band);
}

int WorldMapStrip::FindItemAt(const wxPoint& point) const
{
    const wxRect band = GetBandRect();
    // The band is fixed in the window, so it is tested with the raw point; the item rectangles
    // need the unscrolled one.
    if (band.height <= 0 || !band.Contains(point))
        return -1;
    const wxPoint unscrolled = CalcUnscrolledPosition(point);
    for (std::size_t i = 0; i < itemRects.size(); ++i)
        if (itemRects[i].Contains(unscrolled))
            return static_cast<int>(i);
    return -1;
}

void WorldMapStrip::ScrollToItem(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= itemRects.size())
        return;
    int ppuX = 0;
    int ppuY = 0;
    GetScrollPixelsPerUnit(&ppuX, &ppuY);
    ppuX = std::max(1, ppuX);
    int startX = 0;
    int startY = 0;
    GetViewStart(&startX, &startY);
    const int start = startX * ppuX;
    const int clientWidth = GetClientSize().x;
    const wxRect& rect = itemRects[static_cast<std::size_t>(index)];
    // With 10-pixel units, a client width of 300 and the view at 0, an item from 250 to 349 gives
    // 349 + 6 - 300 + 9 = 64, rounded to 60. Going left, an item at 92 gives 86, rounded to 80. An
    // item already in view leaves the target at start, and nothing scrolls.
    int target = start;
    // Whole scroll units: rounded down going left and up going right, so that the thumbnail is
    // whole in view with its 6 pixels to spare.
    if (rect.x < start)
        target = std::max(0, rect.x - 6) / ppuX * ppuX;
    else if (rect.x + rect.width - 1 > start + clientWidth)
        target = (rect.x + rect.width - 1 + 6 - clientWidth + ppuX - 1) / ppuX * ppuX;
    if (target != start)
        Scroll(target / ppuX, -1);
}

void WorldMapStrip::ShowTooltip(int index)
{
    const wxRect band = GetBandRect();
    if (index < 0 || static_cast<std::size_t>(index) >= itemRects.size() || band.height <= 0)
        return;
    // Created at the first hover and then reused. As a child window it is destroyed along with the
    // strip.
    if (!tooltip)
        tooltip = new StripTooltip(this);
    const wxRect& rect = itemRects[static_cast<std::size_t>(index)];
    const wxPoint anchor =
        ClientToScreen(CalcScrolledPosition(wxPoint(rect.x + rect.width / 2, band.y + band.height)));
    const wxString& label = items[static_cast<std::size_t>(index)].label;
    // The popup may still show the label of the item hovered before, so it is hidden rather than
    // left alone.
    if (label.empty())
    {
        tooltip->Hide();
        return;
    }
    tooltip->text = label;
    wxClientDC measure(tooltip);
    measure.SetFont(tooltip->GetFont());
    const wxSize text = measure.GetMultiLineTextExtent(label);
    const wxSize size(text.x + 2 * ScaleForDpi(8, this), text.y + 2 * ScaleForDpi(4, this));
    tooltip->SetSize(size);
    int left = anchor.x - size.x / 2;
    // The anchor can lie outside all displays when the window is partly off screen; the first
    // display is used then.
    const int display = wxDisplay::GetFromPoint(anchor);
    const wxRect area =
        wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
    // GetRight is the last column inside, hence the + 1: on an area 1920 wide starting at 0, a
    // popup 200 wide at 1800 moves to 1720. The left edge is checked last, so a popup wider than
    // the display still shows the start of its text.
    if (left + size.x > area.GetRight() + 1)
        left = area.GetRight() + 1 - size.x;
    left = std::max(left, area.x);
    tooltip->Move(left, anchor.y + ScaleForDpi(6, this));
    if (!tooltip->IsShown())
        tooltip->Show();
    tooltip->Refresh();
    tooltip->Update();
}

void WorldMapStrip::HideTooltip()
{
    // The popup doesn't exist before the first hover, yet size events and SetItems already call
    // this.
    if (tooltip)
        tooltip->Hide();
}

void WorldMapStrip::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(StripBackground));
    dc.Clear();
    const wxRect band = GetBandRect();
    if (band.height <= 0)
        return;
    // Declared after dc, so it is destroyed first, while the DC it draws on still exists.
    std::unique_ptr<wxGraphicsContext> graphics(wxGraphicsContext::CreateFromUnknownDC(dc));
    if (!graphics)
        return;
    graphics->SetInterpolationQuality(wxINTERPOLATION_GOOD);
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        wxRect rect = itemRects[i];
        rect.SetPosition(CalcScrolledPosition(rect.GetPosition()));
        if (!rect.Intersects(band))
            continue;
        const StripItem& item = items[i];
        const wxBitmap& bitmap = item.metaroomId == selectedId && item.highlightedThumbnail.IsOk()
                                     ? item.highlightedThumbnail
                                     : item.thumbnail;
        if (!bitmap.IsOk() || bitmap.GetHeight() <= 0)
            continue;
        // Thumbnails are shrunk to the band but never enlarged: in a band 29 high, one of 80 by 58
        // is drawn at 40 by 29. Its item keeps the full width, and the picture is centred in it.
        const double scale = std::min(static_cast<double>(band.height) / bitmap.GetHeight(), 1.0);
        const int width = std::max(1, static_cast<int>(std::lround(scale * bitmap.GetWidth())));
        const int height = std::max(1, static_cast<int>(std::lround(scale * bitmap.GetHeight())));
        graphics->DrawBitmap(bitmap, rect.x + (rect.width - width) / 2, band.y + (band.height - height) / 2,
                             width, height);
    }
}
