/*
 * Fills bars through a cache of pens and brushes with one slot for each shade level. Levels must
 * lie in 115 to 200: 200 takes slot 0, 115 slot 85.
 */
#include "ui/controls/ChromosomePainting.h"

void ChromosomeBarPainter::Paint(std::span<const ChromosomeBar> bars)
{
    for (const auto& bar : bars)
    {
        auto& shade = shades[static_cast<std::size_t>(200 - ChromosomeShadeLevel(bar.value))];
        if (!shade)
        {
            const ShadeColour colour = ChromosomeShade(bar.value);
            const wxColour shown(colour.red, colour.green, colour.blue);
            shade.emplace(wxPen(shown, 1, wxPENSTYLE_SOLID), wxBrush(shown, wxBRUSHSTYLE_SOLID));
        }
        dc.SetPen(shade->first);
        dc.SetBrush(shade->second);
        dc.DrawRectangle(ToWxRect(bar.rect));
    }
}
