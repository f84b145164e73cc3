#pragma once

#include <wx/gdicmn.h>

class wxWindow;

// Layout sizes are written for 96 dots per inch. With a window the toolkit converts them for that
// window's display; without one, by the primary display's factor, taken once, unless the toolkit
// scales everything for the display itself as GTK does, where they stand as they are.
int ScaleForDpi(int value, const wxWindow* window = nullptr);
wxSize ScaleSizeForDpi(const wxSize& size, const wxWindow* window = nullptr);
wxPoint ScaleSizeForDpi(const wxPoint& point, const wxWindow* window = nullptr);

// The factor for a display that reports this scale factor and these pixels per inch.
double DpiFactorOf(double scaleFactor, int pixelsPerInch);
// value × factor + 0.5, truncated toward zero; the toolkit's default (-1) stays as it is.
int ScaleByFactor(int value, double factor);
