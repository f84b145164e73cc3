#include "ui/controls/TextWidthCache.h"

#include <wx/dc.h>

int TextWidthCache::GetWidth(wxDC& dc, const std::string& text)
{
    const wxFont& current = dc.GetFont();
    const double currentScale = dc.GetContentScaleFactor();
    // Fonts compared by value ask the toolkit for their description, so that is done only when
    // another font object comes, not for every text measured with the same one.
    if (!current.IsSameAs(font) || currentScale != scale)
    {
        if (current != font || currentScale != scale)
            widths.clear();
        font = current;
        scale = currentScale;
    }
    const auto found = widths.find(text);
    if (found != widths.end())
        return found->second;
    const int width = dc.GetTextExtent(wxString::FromUTF8(text)).GetWidth();
    widths.emplace(text, width);
    return width;
}
