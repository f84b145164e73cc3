#pragma once

#include <cstdint>
#include <functional>

#include <wx/bitmap.h>
#include <wx/panel.h>

#include "utils/Bytes.h"

class Genome;

// A thumbnail of the genome's DNA for the gene editor's sidebar; a click opens the full map.
class ChromosomeBadge : public wxPanel
{
public:
    ChromosomeBadge(wxWindow* parent, wxWindowID id);

    // Forgets the genome and shows the empty grid.
    void ClearBadge();
    // Redraws the bitmap when the genome's DNA changed; true when it did (the caller repaints).
    bool RefreshBadge();

    void SetGenome(const Genome* shown) { genome = shown; }
    const Genome* GetGenome() const { return genome; }
    bool IsResizePending() const { return resizePending; }
    void SetResizePending(bool pending) { resizePending = pending; }
    // What a click on a badge showing genes does; the owner opens the chromosome map.
    void SetOpenMapHandler(std::function<void()> handler) { openMap = std::move(handler); }

    const wxBitmap& GetBitmap() const { return bitmap; }

private:
    wxSize WantedSize() const;
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnLeftUp(wxMouseEvent& event);

    const Genome* genome = nullptr;
    wxBitmap bitmap;
    ByteVector drawnBytes;
    std::uint64_t seenInstance = 0;
    std::uint64_t seenChanges = 0;
    bool resizePending = false;
    std::function<void()> openMap;
};
