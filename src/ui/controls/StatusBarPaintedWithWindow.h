#pragma once

#include <wx/statusbr.h>

class wxFrame;

// A frame's status bar that draws a changed text together with the rest of the window. The
// toolkit's own bar paints at once whenever a text changes, and on GTK that paint takes in all
// else waiting to be drawn in the window: after an edit, a long list was drawn half laid out and
// then once more when its layout was done.
class StatusBarPaintedWithWindow : public wxStatusBar
{
public:
    using wxStatusBar::wxStatusBar;

    // What a frame's OnCreateStatusBar returns to have its status bar made so.
    static wxStatusBar* Create(wxFrame* frame, int fields, long style, wxWindowID id, const wxString& name);

protected:
    void DoUpdateStatusText(int field) override;
};
