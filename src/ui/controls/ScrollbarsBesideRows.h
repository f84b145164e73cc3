#pragma once

class wxWindow;

// Gives a scrolled list, table or diagram its scrollbars beside the rows. GTK draws an overlay
// scrollbar over the rows and fades it in and out after a click, a key, the pointer's move or a
// change of the row count, and each step of the fade has the rows under it painted again, every
// visible row in full: a long list was painted a hundred times for one click. A scrollbar beside
// the rows is drawn without them.
void PutScrollbarsBesideRows(wxWindow* scrolled);
