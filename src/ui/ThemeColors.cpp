/*
 * Answers whether the interface is dark and turns the answer into colours. Fixed tints go through
 * Pick, which chooses between two stored RGB triples, while a colour known only at run time goes
 * through AdaptColorToTheme, which computes its dark variant. A colour already made does not
 * follow a later change of theme, so UseSystemColours also sets a window's colours again on each
 * change event.
 */
#include "ui/ThemeColors.h"

#include <algorithm>

#include <wx/settings.h>
#include <wx/window.h>

namespace
{

struct ThemedPair
{
    unsigned char dark[3];
    unsigned char light[3];
};

wxColour Pick(const ThemedPair& pair)
{
    const unsigned char* rgb = IsDarkTheme() ? pair.dark : pair.light;
    return wxColour(rgb[0], rgb[1], rgb[2]);
}

} // namespace

bool IsDarkTheme()
{
    return wxSystemSettings::GetAppearance().IsDark();
}

wxColour AdaptColorToTheme(const wxColour& colour)
{
    return IsDarkTheme() ? DimColorForDarkTheme(colour) : colour;
}

wxColour DimColorForDarkTheme(const wxColour& colour)
{
    const double red = colour.Red();
    const double green = colour.Green();
    const double blue = colour.Blue();
    const double luma = (0.299 * red + 0.587 * green + 0.114 * blue) / 255.0;
    // Brighter colours are dimmed harder. Yellow (255, 255, 0) has luma 0.886, so factor 0.35 and
    // boost 1.3 give (116, 116, 0). Factor times boost is at most 0.78, so no channel grows.
    const double factor = luma > 0.8 ? 0.35 : luma > 0.6 ? 0.45 : 0.6;
    const double highest = std::max({red, green, blue});
    const double lowest = std::min({red, green, blue});
    // Black has no highest channel to divide by and takes the neutral boost.
    const double boost = highest > 0 ? 1.0 + 0.3 * (highest - lowest) / highest : 1.0;
    const auto channel = [&](double value)
    { return static_cast<unsigned char>(std::clamp(static_cast<int>(factor * value * boost), 0, 255)); };
    return wxColour(channel(red), channel(green), channel(blue), wxALPHA_OPAQUE);
}

wxColour ThemedGreenTint()
{
    return Pick({{30, 60, 30}, {220, 255, 220}});
}

wxColour ThemedRedTint()
{
    return Pick({{60, 30, 30}, {255, 220, 220}});
}

wxColour ThemedYellowTint()
{
    return Pick({{60, 60, 30}, {255, 255, 220}});
}

wxColour ThemedErrorTint()
{
    return Pick({{80, 40, 40}, {255, 200, 200}});
}

wxColour ThemedGreyTint()
{
    return Pick({{50, 50, 50}, {235, 235, 235}});
}

wxColour ThemedLinkColor()
{
    return Pick({{70, 130, 255}, {0, 0, 255}});
}

wxColour ThemedAccentColor()
{
    return Pick({{100, 160, 255}, {100, 149, 237}});
}

void UseSystemColours(wxWindow* window, wxSystemColour background, wxSystemColour foreground)
{
    // Captures by value, as the bound handler runs after the parameters are gone.
    const auto apply = [window, background, foreground]
    {
        if (background != wxSYS_COLOUR_MAX)
            window->SetBackgroundColour(wxSystemSettings::GetColour(background));
        if (foreground != wxSYS_COLOUR_MAX)
            window->SetForegroundColour(wxSystemSettings::GetColour(foreground));
    };
    apply();
    window->Bind(wxEVT_SYS_COLOUR_CHANGED,
                 [window, apply](wxSysColourChangedEvent& event)
                 {
                     // Lets the toolkit go on with its own handling of the change.
                     event.Skip();
                     apply();
                     window->Refresh();
                 });
}
