#pragma once

#include <string>
#include <unordered_map>

#include <wx/font.h>

class wxDC;

// Widths of texts in one font, each text measured once: a list that fits its columns measures the
// same numbers and labels again on every rebuild. Measuring in another font or at another scale
// drops what was measured before.
class TextWidthCache
{
public:
    // The text's width in the device context's font.
    int GetWidth(wxDC& dc, const std::string& text);

private:
    wxFont font;
    double scale = 0;
    std::unordered_map<std::string, int> widths;
};
