#pragma once

class wxWindow;

// GTK looks for the control under the pointer among a parent's children in the order they were
// made, so a static box made before the controls it frames, as their sibling, takes their tool
// tips. Moves every window that a static box sizer of the tree holds, and that is still a sibling
// of its box, into the box; inner boxes first, so that they move into the outer box whole.
void AdoptStaticBoxContents(wxWindow* top);
