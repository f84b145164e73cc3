/*
 * Paints text lines and swatch entries and reports which entry the pointer is over. UpdateLayout
 * measures the fonts and stores the geometry in layout, which OnPaint draws and OnMotion
 * hit-tests, so both work from the same rectangles. Size and DPI changes rebuild it before the
 * repaint. Pointer moves and leaving go through SetHovered, which calls onItemHovered and repaints
 * only when the item changes.
 */
#include "ui/controls/CrossoverLegend.h"

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/settings.h>

namespace
{
wxColour ToWx(RgbColour colour)
{
    return wxColour(colour.red, colour.green, colour.blue);
}
RgbColour FromWx(const wxColour& colour)
{
    return {colour.Red(), colour.Green(), colour.Blue()};
}

// Works on its own copy, so the caller's font keeps its weight.
wxFont BoldOf(wxFont font)
{
    font.SetNumericWeight(700);
    return font;
}
} // namespace

CrossoverLegend::CrossoverLegend(wxWindow* parent)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "panel")
{
    SetName("Crossover legend");
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetMinSize(FromDIP(wxSize(50, 0)));
    Bind(wxEVT_PAINT, &CrossoverLegend::OnPaint, this);
    Bind(wxEVT_SIZE, &CrossoverLegend::OnSize, this);
    Bind(wxEVT_DPI_CHANGED, &CrossoverLegend::OnDpiChanged, this);
    Bind(wxEVT_MOTION, &CrossoverLegend::OnMotion, this);
    Bind(wxEVT_LEAVE_WINDOW, &CrossoverLegend::OnLeave, this);
    UpdateLayout();
}

CrossoverLegend::~CrossoverLegend() = default;

void CrossoverLegend::UpdateLayout()
{
    const int width = GetClientSize().GetWidth();
    wxClientDC dc(this);
    const wxFont normal = GetFont();
    dc.SetFont(BoldOf(normal));
    LegendMetrics metrics;
    metrics.boldCharacterHeight = dc.GetCharHeight();
    dc.SetFont(normal);
    metrics.characterHeight = dc.GetCharHeight();
    metrics.pad = FromDIP(4);
    metrics.swatchWidth = FromDIP(8);
    metrics.swatchHeight = FromDIP(16);
    metrics.swatchGap = FromDIP(8);
    metrics.entrySpacing = FromDIP(18);
    // Measures in the normal font, the last one selected above. It refers to the local dc, so it
    // must not be called after this method returns.
    metrics.textWidth = [&dc](const std::string& text)
    { return dc.GetTextExtent(wxString::FromUTF8(text)).GetWidth(); };
    layout = LayoutCrossoverLegend(width, metrics);
    // Ends the cycle of new minimum size, parent layout and size event: going from 120 to 150 sets
    // 150, and the size event that follows computes 150 again and stops here. The new layout is
    // already stored by then.
    if (layout.height < 0 || layout.height == GetMinSize().GetHeight())
        return;
    SetMinSize(wxSize(FromDIP(50), layout.height));
    // Deferred because this may run inside a size event sent by the parent's own layout, which
    // would otherwise be re-entered.
    CallAfter(
        [this]
        {
            if (wxWindow* parent = GetParent())
                parent->Layout();
        });
}

void CrossoverLegend::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxColour background =
        GetParent() ? GetParent()->GetBackgroundColour() : wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    dc.SetBackground(wxBrush(background));
    dc.Clear();
    const wxColour text = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    const wxColour highlightText = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
    const wxFont normal = GetFont();
    const wxFont bold = BoldOf(normal);
    dc.SetTextForeground(text);
    for (const LegendTextLine& line : layout.textLines)
    {
        dc.SetFont(line.bold ? bold : normal);
        dc.DrawText(wxString::FromUTF8(line.text), line.x, line.y);
    }
    dc.SetFont(normal);
    const int characterHeight = dc.GetCharHeight();
    // These sizes and the gap before the label repeat the metrics in UpdateLayout; change both
    // together, or the drawing no longer fits the measured rectangles.
    const int pad = FromDIP(4);
    const int swatchWidth = FromDIP(8);
    const int swatchHeight = FromDIP(16);
    for (const LegendRegion& region : layout.regions)
    {
        const wxRect rect(region.rect.x, region.rect.y, region.rect.width, region.rect.height);
        const bool lit = region.item == hoveredItem || region.item == highlightedItem;
        if (lit)
        {
            dc.SetPen(wxPen(highlight, FromDIP(1)));
            dc.SetBrush(wxBrush(highlight));
            dc.DrawRoundedRectangle(rect, FromDIP(3));
        }
        dc.SetPen(*wxTRANSPARENT_PEN);
        // Worked out against the panel background even when lit, so the swatch keeps its colour as
        // the highlight comes and goes.
        dc.SetBrush(wxBrush(ToWx(LegendSwatchColour(region.item, FromWx(background)))));
        dc.DrawRectangle(rect.x + pad, rect.y + (rect.height - swatchHeight) / 2, swatchWidth, swatchHeight);
        dc.SetTextForeground(lit ? highlightText : text);
        dc.DrawText(wxString::FromUTF8(region.label), rect.x + pad + swatchWidth + FromDIP(8),
                    rect.y + (rect.height - characterHeight) / 2);
    }
}

void CrossoverLegend::OnSize(wxSizeEvent& event)
{
    UpdateLayout();
    Refresh();
    event.Skip();
}

void CrossoverLegend::OnDpiChanged(wxDPIChangedEvent& event)
{
    UpdateLayout();
    Refresh();
    event.Skip();
}

void CrossoverLegend::SetHovered(int item)
{
    if (item == hoveredItem)
        return;
    // Stored before the callback, so a nested call with the same item returns at once.
    hoveredItem = item;
    if (onItemHovered)
        onItemHovered(static_cast<CrossoverLegendItem>(item));
    Refresh();
}

void CrossoverLegend::OnMotion(wxMouseEvent& event)
{
    const wxPoint at = event.GetPosition();
    SetHovered(LegendItemAt(layout, at.x, at.y));
}

void CrossoverLegend::OnLeave(wxMouseEvent&)
{
    // No motion event follows once the pointer is outside, so the last entry would stay lit
    // without this.
    SetHovered(LegendNone);
}
