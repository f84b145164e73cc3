#pragma once

#include <array>
#include <optional>
#include <span>

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/pen.h>

#include "view/controls/ChromosomeLayout.h"

// Fills byte bars in their shades; each shade's pen and brush are made once per render.
class ChromosomeBarPainter
{
public:
    explicit ChromosomeBarPainter(wxDC& target) : dc(target) {}
    void Paint(std::span<const ChromosomeBar> bars);

private:
    wxDC& dc;
    std::array<std::optional<std::pair<wxPen, wxBrush>>, 86> shades;
};

inline wxRect ToWxRect(const PixelRect& rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}
