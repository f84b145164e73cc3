/*
 * Keeps a DPI-scaled bitmap of a genome's DNA and paints it in a framed panel. The caller sets the
 * genome, calls RefreshBadge to bring the bitmap up to date and repaints when that returns true;
 * painting only copies the bitmap. The genome is borrowed, so it must be cleared or replaced
 * before it is destroyed, since both a refresh and a click read it.
 */
#include "ui/controls/ChromosomeBadge.h"

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>

#include "model/Genome.h"
#include "model/GenomeWriter.h"
#include "ui/DpiScaling.h"
#include "ui/controls/ChromosomePainting.h"

ChromosomeBadge::ChromosomeBadge(wxWindow* parent, wxWindowID id)
    : wxPanel(parent, id, wxDefaultPosition,
              ScaleSizeForDpi(wxSize(kChromosomeBadgeWidth, kChromosomeBadgeHeight), parent))
{
    SetMinSize(WantedSize());
    SetMaxSize(WantedSize());
    // wxAutoBufferedPaintDC in OnPaint needs this style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetCursor(wxCursor(wxCURSOR_HAND));
    SetToolTip("Click to view full chromosome map");
    bitmap.Create(WantedSize(), wxBITMAP_SCREEN_DEPTH);
    ClearBadge();
    Bind(wxEVT_PAINT, &ChromosomeBadge::OnPaint, this);
    Bind(wxEVT_SIZE, &ChromosomeBadge::OnSize, this);
    Bind(wxEVT_LEFT_UP, &ChromosomeBadge::OnLeftUp, this);
}

wxSize ChromosomeBadge::WantedSize() const
{
    return FromDIP(wxSize(kChromosomeBadgeWidth, kChromosomeBadgeHeight));
}

void ChromosomeBadge::ClearBadge()
{
    genome = nullptr;
    seenInstance = 0;
    seenChanges = 0;
    resizePending = false;
    drawnBytes.clear();
    const wxSize size = WantedSize();
    if (!bitmap.IsOk() || bitmap.GetSize() != size)
        bitmap.Create(size, wxBITMAP_SCREEN_DEPTH);
    {
        // The inner block ends the memory DC, and so releases the bitmap, before anything else
        // uses it.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxLIGHT_GREY_BRUSH);
        dc.Clear();
        dc.SetPen(wxPen(wxColour(128, 128, 128), 1, wxPENSTYLE_SOLID));
        const int step = std::max(1, FromDIP(8));
        for (int x = 0; x < size.GetWidth(); x += step)
            dc.DrawLine(x, 0, x, size.GetHeight());
        for (int y = 0; y < size.GetHeight(); y += step)
            dc.DrawLine(0, y, size.GetWidth(), y);
    }
    Refresh();
}

bool ChromosomeBadge::RefreshBadge()
{
    if (!genome)
    {
        ClearBadge();
        return false;
    }
    const wxSize size = WantedSize();
    const bool bitmapFits = bitmap.IsOk() && bitmap.GetSize() == size;
    // Serializing is skipped while the genome, its change count and the bitmap size all stand as
    // they were.
    if (genome->GetInstanceNumber() == seenInstance && genome->GetChangeCounter() == seenChanges &&
        bitmapFits)
        return false;
    ByteVector bytes = SerializeGenomeDNA(*genome);
    if (bytes.empty())
    {
        // ClearBadge drops the genome and zeroes both counters, so all three are put back;
        // otherwise genes added later would not be drawn until the genome was set again.
        const Genome* kept = genome;
        ClearBadge();
        genome = kept;
        seenInstance = kept->GetInstanceNumber();
        seenChanges = kept->GetChangeCounter();
        return false;
    }
    seenInstance = genome->GetInstanceNumber();
    seenChanges = genome->GetChangeCounter();
    // A change that leaves the DNA identical only updates the counters, but a new DPI size redraws
    // even then.
    if (bytes == drawnBytes && bitmapFits)
        return false;
    if (!bitmapFits)
        bitmap.Create(size, wxBITMAP_SCREEN_DEPTH);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        const auto layout =
            LayoutChromosomeBadge(bytes, static_cast<double>(size.GetWidth()) / kChromosomeBadgeWidth);
        ChromosomeBarPainter(dc).Paint(layout.bars);
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(*wxBLACK_BRUSH);
        for (const auto& tick : layout.ticks)
            dc.DrawRectangle(ToWxRect(tick));
    }
    drawnBytes = std::move(bytes);
    return true;
}

void ChromosomeBadge::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    if (bitmap.IsOk())
        dc.DrawBitmap(bitmap, 0, 0, false);
    // The frame is drawn here and not into the bitmap, so GetBitmap returns the picture without
    // it.
    dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_SOLID));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(wxPoint(0, 0), WantedSize());
}

void ChromosomeBadge::OnSize(wxSizeEvent& event)
{
    // Nothing is redrawn here; the flag stays set until SetResizePending or ClearBadge resets it.
    if (genome)
        resizePending = true;
    event.Skip();
}

void ChromosomeBadge::OnLeftUp(wxMouseEvent& event)
{
    if (genome && genome->GetGeneCount() > 0 && openMap)
        openMap();
    event.Skip();
}
