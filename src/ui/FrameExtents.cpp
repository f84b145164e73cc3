/*
 * On X11, a hook on unmap marks a top-level window as hidden, a hook on map clears the mark, and
 * an event filter drops frame-extent notices for marked windows before the toolkit sees them.
 * Elsewhere it does nothing.
 */
#include "ui/FrameExtents.h"

#include <gtk/gtk.h>

#ifdef GDK_WINDOWING_X11
#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#endif

#ifdef GDK_WINDOWING_X11
namespace
{

constexpr const char* HiddenKey = "brannock-window-hidden";

// Bound to every widget's map and unmap; only a top-level window has a frame.
gboolean MarkHidden(GSignalInvocationHint*, guint, const GValue* values, gpointer hidden)
{
    // The first signal value is the widget that emits it; hidden is 1 from the unmap hook and null
    // from the map hook.
    GtkWidget* widget = GTK_WIDGET(g_value_get_object(&values[0]));
    GdkWindow* window = gtk_widget_get_window(widget);
    if (GTK_IS_WINDOW(widget) && window)
        g_object_set_data(G_OBJECT(window), HiddenKey, hidden);
    // Returning FALSE would remove the hook after its first call.
    return TRUE;
}

GdkFilterReturn DropFrameOfHiddenWindow(GdkXEvent* native, GdkEvent*, gpointer)
{
    const XEvent* event = static_cast<const XEvent*>(native);
    if (event->type != PropertyNotify)
        return GDK_FILTER_CONTINUE;
    GdkDisplay* display = gdk_display_get_default();
    if (event->xproperty.atom != gdk_x11_get_xatom_by_name_for_display(display, "_NET_FRAME_EXTENTS"))
        return GDK_FILTER_CONTINUE;
    GdkWindow* window = gdk_x11_window_lookup_for_display(display, event->xproperty.window);
    // A window that GDK does not know passes through.
    return window && g_object_get_data(G_OBJECT(window), HiddenKey) ? GDK_FILTER_REMOVE : GDK_FILTER_CONTINUE;
}

} // namespace
#endif

void IgnoreFramesOfHiddenWindows()
{
#ifdef GDK_WINDOWING_X11
    // A second call would add the hooks and the filter again.
    static bool installed = false;
    if (installed || !GDK_IS_X11_DISPLAY(gdk_display_get_default()))
        return;
    installed = true;
    g_signal_add_emission_hook(g_signal_lookup("unmap", GTK_TYPE_WIDGET), 0, MarkHidden, GINT_TO_POINTER(1),
                               nullptr);
    g_signal_add_emission_hook(g_signal_lookup("map", GTK_TYPE_WIDGET), 0, MarkHidden, nullptr, nullptr);
    // A null window makes the filter see the events of all windows.
    gdk_window_add_filter(nullptr, DropFrameOfHiddenWindow, nullptr);
#endif
}
