#pragma once

class wxWindow;

// Has GTK lay out only this panel again when a control in it asks for a new size, as an entry
// does on every key (its clear icon is set again) and a label does for a new text. GTK would lay
// out the whole window again, and the notebook around the pages then draws all of the shown page
// again: each key in a search field would redraw a long list beside it. The program's sizers
// still place the panel and its children.
void KeepLayoutInside(wxWindow* panel);
