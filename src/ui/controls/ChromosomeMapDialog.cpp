/*
 * Renders a genome's bytes as a bitmap of shaded bars with clickable gene ticks. The dialog draws
 * into mapBitmap and hands it to its paint panel; the panel draws that bitmap and the hover
 * outline, and passes mouse positions back to HoverAt and ClickAt. Both hit-test the markers left
 * by the last render, so bitmap and markers must come from the same RefreshMap. A change while the
 * dialog is hidden only sets the stale flag, and RefreshIfStale has to be called for the redraw. A
 * click on a tick calls the owner's handler and then closes the dialog, which destroys itself.
 */
#include "ui/controls/ChromosomeMapDialog.h"

#include <wx/button.h>
#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "model/Genome.h"
#include "ui/WorkArea.h"
#include "ui/controls/ChromosomePainting.h"
#include "view/controls/ChromosomeImage.h"

namespace
{
wxSize MapSize(const wxWindow* window)
{
    return window->FromDIP(wxSize(kChromosomeMapWidth, kChromosomeMapHeight));
}
} // namespace

ChromosomePaintPanel::ChromosomePaintPanel(wxWindow* parent, ChromosomeMapDialog* owner)
    : wxPanel(parent, wxID_ANY), dialog(owner)
{
    // wxAutoBufferedPaintDC requires this style. OnPaint clears the background itself, so no
    // separate erase flickers.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetCursor(wxCursor(wxCURSOR_HAND));
    Bind(wxEVT_PAINT, &ChromosomePaintPanel::OnPaint, this);
    Bind(wxEVT_MOTION, &ChromosomePaintPanel::OnMotion, this);
    Bind(wxEVT_LEFT_DOWN, &ChromosomePaintPanel::OnLeftDown, this);
}

void ChromosomePaintPanel::SetBitmap(const wxBitmap& shown)
{
    bitmap = shown;
    Refresh();
}

void ChromosomePaintPanel::SetHighlight(const wxRect& rect)
{
    if (rect == highlight)
        return;
    // OnPaint draws one pixel outside the rect with a pen 2 wide, so the repainted area is grown
    // by 2 to take in the whole outline.
    if (highlight.width > 0 && highlight.height > 0)
        RefreshRect(wxRect(highlight).Inflate(2));
    highlight = rect;
    if (highlight.width >= 1 && highlight.height >= 1)
        RefreshRect(wxRect(highlight).Inflate(2));
}

void ChromosomePaintPanel::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    if (bitmap.IsOk())
        dc.DrawBitmap(bitmap, 0, 0, false);
    if (highlight.width > 0 && highlight.height > 0)
    {
        dc.SetPen(wxPen(wxColour(255, 255, 0), 2, wxPENSTYLE_SOLID));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(highlight.x - 1, highlight.y - 1, highlight.width + 2, highlight.height + 2);
    }
}

void ChromosomePaintPanel::OnMotion(wxMouseEvent& event)
{
    if (dialog)
        dialog->HoverAt(event.GetX(), event.GetY());
    event.Skip();
}

void ChromosomePaintPanel::OnLeftDown(wxMouseEvent& event)
{
    if (dialog)
        dialog->ClickAt(event.GetX(), event.GetY());
    event.Skip();
}

ChromosomeMapDialog::ChromosomeMapDialog(wxWindow* parent, const Genome* shown)
    : wxDialog(parent, wxID_ANY, "Chromosome Map", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    const int border = FromDIP(5);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, "Gene Map");
    paintPanel = new ChromosomePaintPanel(box->GetStaticBox(), this);
    paintPanel->SetMinSize(MapSize(this));
    box->Add(paintPanel, 1, wxEXPAND | wxALL, border);
    sizer->Add(box, 1, wxEXPAND | wxALL, border);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddStretchSpacer();
    auto* close = new wxButton(this, wxID_CLOSE, "Close");
    close->SetDefault();
    row->Add(close, 0, wxALL, border);
    sizer->Add(row, 0, wxEXPAND | wxALL, border);
    SetSizer(sizer);
    mapBitmap.Create(MapSize(this), wxBITMAP_SCREEN_DEPTH);
    SetSize(FromDIP(wxSize(547, 475)));
    CentreOnParent(wxBOTH);
    FitInsideWorkArea(this);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Close(); }, wxID_CLOSE);
    Bind(wxEVT_CLOSE_WINDOW, &ChromosomeMapDialog::OnClose, this);
    if (shown)
        SetGenome(shown);
}

void ChromosomeMapDialog::SetGenome(const Genome* shown)
{
    genome = shown;
    stale = false;
    if (genome)
        RefreshMap();
}

void ChromosomeMapDialog::OnGenomeChanged(const Genome* shown)
{
    if (IsShown())
        SetGenome(shown);
    else
        stale = true;
}

void ChromosomeMapDialog::RefreshIfStale()
{
    if (!stale)
        return;
    stale = false;
    if (genome)
        RefreshMap();
}

void ChromosomeMapDialog::RefreshMap()
{
    if (!genome)
        return;
    ChromosomeImage image = SerializeChromosome(*genome);
    if (image.bytes.empty())
        return;
    const wxSize wanted = MapSize(this);
    // The same bytes at the same size give the same picture. Empty bytes have already returned and
    // renderedBytes starts empty, so the first render is not skipped although the constructor made
    // a valid bitmap.
    if (image.bytes == renderedBytes && mapBitmap.IsOk() && mapBitmap.GetSize() == wanted)
        return;
    markers.clear();
    if (!mapBitmap.IsOk() || mapBitmap.GetSize() != wanted)
        mapBitmap.Create(wanted, wxBITMAP_SCREEN_DEPTH);
    {
        // The block ends the DC's life, which releases mapBitmap before the panel takes it; a
        // bitmap must not be in use elsewhere while selected into a memory DC.
        wxMemoryDC dc(mapBitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        // The layout is in design units: a map drawn 1.5 times as wide as kChromosomeMapWidth
        // gives 1.5.
        const double scale = static_cast<double>(wanted.GetWidth()) / kChromosomeMapWidth;
        ChromosomeMapLayout layout = LayoutChromosomeMap(image.bytes, image.geneStarts, scale);
        ChromosomeBarPainter(dc).Paint(layout.bars);
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(*wxBLACK_BRUSH);
        for (const auto& marker : layout.markers)
            dc.DrawRectangle(ToWxRect(marker.rect));
        markers = std::move(layout.markers);
        // Markers past the gene count (a genome changed behind the dialog) are not clickable.
        std::erase_if(markers, [this](const ChromosomeMarker& marker)
                      { return marker.gene >= genome->GetGeneCount(); });
    }
    renderedBytes = std::move(image.bytes);
    // The old hover may refer to a tick that has moved or gone. With -1, the next motion over a
    // tick sets its outline and tooltip afresh.
    hoveredGene = -1;
    paintPanel->SetHighlight(wxRect());
    paintPanel->UnsetToolTip();
    paintPanel->SetBitmap(mapBitmap);
}

wxString ChromosomeMapDialog::MarkerLabel(std::size_t gene) const
{
    const Gene* found = genome && gene < genome->GetGeneCount() ? genome->GetGene(gene) : nullptr;
    if (!found)
        return wxString::Format("Gene #%zu", gene);
    const std::string caption = genome->GetGeneCaption(found->GetType(), found->GetSubtype(), found->GetId());
    if (!caption.empty())
        return wxString::FromUTF8(caption);
    return wxString::FromUTF8(DefaultGeneMarkerLabel(found->GetType(), found->GetSubtype(), found->GetId()));
}

void ChromosomeMapDialog::HoverAt(int x, int y)
{
    // A negative result means no tick. Motion within one tick ends at the comparison below, so its
    // tooltip is not set again on each event.
    const long gene = HitTestChromosomeMarkers(markers, x, y);
    if (gene == hoveredGene)
        return;
    hoveredGene = gene;
    if (gene < 0)
    {
        paintPanel->SetHighlight(wxRect());
        paintPanel->UnsetToolTip();
        return;
    }
    for (const auto& marker : markers)
        if (marker.gene == static_cast<std::size_t>(gene))
        {
            paintPanel->SetHighlight(ToWxRect(marker.rect));
            break;
        }
    paintPanel->SetToolTip(MarkerLabel(static_cast<std::size_t>(gene)));
}

void ChromosomeMapDialog::ClickAt(int x, int y)
{
    const long gene = HitTestChromosomeMarkers(markers, x, y);
    if (gene < 0 || !showGene)
        return;
    // Close comes last because it leads to OnClose and Destroy. Without a handler a click does
    // nothing and the dialog stays open.
    showGene(static_cast<std::size_t>(gene));
    if (GetParent())
        GetParent()->Raise();
    Close();
}

void ChromosomeMapDialog::OnClose(wxCloseEvent&)
{
    if (closed)
        closed();
    // A top-level window is normally queued for deletion rather than deleted here, so a click
    // handler still running on the panel can finish.
    Destroy();
}
