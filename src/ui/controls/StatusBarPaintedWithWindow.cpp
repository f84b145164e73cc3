/*
 * Makes a frame's status bar that answers a changed text by marking that field's rectangle for
 * repainting, leaving the drawing to the window's next paint.
 */
#include "ui/controls/StatusBarPaintedWithWindow.h"

#include <wx/frame.h>

wxStatusBar* StatusBarPaintedWithWindow::Create(wxFrame* frame, int fields, long style, wxWindowID id,
                                                const wxString& name)
{
    auto* bar = new StatusBarPaintedWithWindow(frame, id, style, name);
    bar->SetFieldsCount(fields);
    return bar;
}

void StatusBarPaintedWithWindow::DoUpdateStatusText(int field)
{
    wxRect rect;
    if (GetFieldRect(field, rect))
        Refresh(true, &rect);
}
