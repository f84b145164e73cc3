#include "ui/controls/KeepLayoutInside.h"

#include <wx/window.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

void KeepLayoutInside(wxWindow* panel)
{
#ifdef __WXGTK__
    GtkWidget* widget = panel->GetHandle();
    if (widget && GTK_IS_CONTAINER(widget))
    {
        // Deprecated for new code, yet the one way GTK 3 offers to end a resize at a container.
        G_GNUC_BEGIN_IGNORE_DEPRECATIONS
        gtk_container_set_resize_mode(GTK_CONTAINER(widget), GTK_RESIZE_QUEUE);
        G_GNUC_END_IGNORE_DEPRECATIONS
    }
#else
    (void)panel;
#endif
}
