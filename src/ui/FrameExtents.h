#pragma once

// The toolkit keeps the size of the desktop's window frame once for every window with the same
// kind of frame, learnt from whichever window the desktop last described. A window manager that
// takes a window off the screen describes its frame as empty, and the next window is then laid
// out with no room for its frame: its buttons are cut off and it stands in the screen's corner.
// Installed once, this keeps what a hidden window's frame is said to be from the toolkit; the
// window tells it again when it is shown.
void IgnoreFramesOfHiddenWindows();
