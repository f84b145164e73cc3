/*
 * Turns off GTK's overlay scrolling when the window's native widget is a scrolled window; on other
 * platforms it does nothing.
 */
#include "ui/controls/ScrollbarsBesideRows.h"

#include <wx/window.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

void PutScrollbarsBesideRows(wxWindow* scrolled)
{
#ifdef __WXGTK__
    GtkWidget* widget = scrolled->GetHandle();
    if (widget && GTK_IS_SCROLLED_WINDOW(widget))
        gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(widget), FALSE);
#else
    (void)scrolled;
#endif
}
