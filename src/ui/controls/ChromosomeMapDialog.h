#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dialog.h>
#include <wx/panel.h>

#include "utils/Bytes.h"
#include "view/controls/ChromosomeLayout.h"

class Genome;
class ChromosomeMapDialog;

// The painted map inside the dialog: the bitmap and the outline of the hovered gene tick.
class ChromosomePaintPanel : public wxPanel
{
public:
    ChromosomePaintPanel(wxWindow* parent, ChromosomeMapDialog* owner);
    void SetBitmap(const wxBitmap& shown);
    void SetHighlight(const wxRect& rect);
    const wxRect& GetHighlight() const { return highlight; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);

    wxBitmap bitmap;
    wxRect highlight;
    ChromosomeMapDialog* dialog;
};

// The whole genome as the DNA bytes the writer would save, one shaded bar per byte, with a
// tick at each gene start that shows the gene on hover and selects it on a click.
class ChromosomeMapDialog : public wxDialog
{
public:
    ChromosomeMapDialog(wxWindow* parent, const Genome* genome);

    void RefreshMap();
    void SetGenome(const Genome* shown);
    const Genome* GetGenome() const { return genome; }
    void OnGenomeChanged(const Genome* shown);
    void RefreshIfStale();

    // The owner shows the clicked gene; the dialog then closes.
    void SetShowGeneHandler(std::function<void(std::size_t)> handler) { showGene = std::move(handler); }
    // Called as the dialog closes, so the owner forgets it.
    void SetClosedHandler(std::function<void()> handler) { closed = std::move(handler); }

    const std::vector<ChromosomeMarker>& GetMarkers() const { return markers; }
    long GetHoveredGene() const { return hoveredGene; }
    ChromosomePaintPanel* GetPaintPanel() const { return paintPanel; }
    // The tooltip of the marker for this gene position.
    wxString MarkerLabel(std::size_t gene) const;

private:
    friend class ChromosomePaintPanel;
    void HoverAt(int x, int y);
    void ClickAt(int x, int y);
    void OnClose(wxCloseEvent& event);

    wxBitmap mapBitmap;
    ByteVector renderedBytes;
    const Genome* genome = nullptr;
    std::vector<ChromosomeMarker> markers;
    long hoveredGene = -1;
    bool stale = false;
    ChromosomePaintPanel* paintPanel = nullptr;
    std::function<void(std::size_t)> showGene;
    std::function<void()> closed;
};
