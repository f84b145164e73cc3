#pragma once

#include <wx/colour.h>
#include <wx/settings.h>

class wxWindow;

// Colours that every window tints the same way in light and dark mode. Whether the user interface
// is dark is asked afresh at every call, so a change of theme shows in the next colour made.

bool IsDarkTheme();
// The colour itself in light mode, DimColorForDarkTheme of it in dark mode.
wxColour AdaptColorToTheme(const wxColour& colour);
// Darker and a little more saturated, for dark backgrounds; always opaque.
wxColour DimColorForDarkTheme(const wxColour& colour);

wxColour ThemedGreenTint();   // matching or unchanged entries
wxColour ThemedRedTint();     // missing or removed entries, warnings
wxColour ThemedYellowTint();  // changed entries
wxColour ThemedErrorTint();   // the one row the gene list marks specially
wxColour ThemedGreyTint();    // every second row when rows alternate
wxColour ThemedLinkColor();   // link labels
wxColour ThemedAccentColor(); // link labels under the mouse

// Gives the window these system colours now and again whenever the theme changes while the
// program runs, since a colour set once stays as it was; wxSYS_COLOUR_MAX leaves that one to the
// toolkit.
void UseSystemColours(wxWindow* window, wxSystemColour background,
                      wxSystemColour foreground = wxSYS_COLOUR_MAX);
