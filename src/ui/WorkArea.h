#pragma once

#include <wx/gdicmn.h>

#include "view/dialogs/DialogPlacement.h"

class wxTopLevelWindow;
class wxWindow;

ScreenRect ScreenRectOf(const wxRect& rect);

// The work area of the display that shows the window's parent, or the window itself when it has
// none; the first display's when neither is on one.
wxRect WorkAreaFor(const wxWindow* window);

// Keeps the window's first size and place where they lie inside the work area; otherwise shrinks
// and moves it inside, with its minimum size, so that every button stays on the screen. Called
// once the window has its size, before it is shown.
void FitInsideWorkArea(wxTopLevelWindow* window);

// For the toolkit's own dialogs, which take their size from the desktop as they are shown.
void FitInsideWorkAreaOnceShown(wxTopLevelWindow* window);
