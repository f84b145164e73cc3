#pragma once

class wxWindow;

// Has the button's label take its new colour at once when the button is enabled, disabled or
// hovered, while its background still fades. GTK's theme fades the label's colour and shadow
// over several frames, and each frame lays the label out again and has the whole window, long
// lists included, painted again: a list whose selection enables buttons would be painted a dozen
// times for one click.
void KeepButtonLabelSteady(wxWindow* button);
