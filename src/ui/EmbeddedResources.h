#pragma once

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/string.h>

// The icons built into the program: "organ_icon", "emitter_icon", "receptor_icon" and
// "reaction_icon", 16 x 16 each. Decoded anew on every call; an unknown name gives an invalid
// image, and the caller draws a substitute.
wxImage LoadEmbeddedImage(const wxString& name);
// Rescaled to size x size when size is positive and differs from the image.
wxBitmap LoadEmbeddedBitmap(const wxString& name, int size);
