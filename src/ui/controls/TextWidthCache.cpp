#include "ui/controls/TextWidthCache.h"

#include <wx/dc.h>

int TextWidthCache::GetWidth(wxDC& dc, const std::string& text)
{
    if (dc.GetFont() != font || dc.GetContentScaleFactor() != scale)
    {
        widths.clear();
        font = dc.GetFont();
        scale = dc.GetContentScaleFactor();
    }
    const auto found = widths.find(text);
    if (found != widths.end())
        return found->second;
    const int width = dc.GetTextExtent(wxString::FromUTF8(text)).GetWidth();
    widths.emplace(text, width);
    return width;
}
