/*
 * Keeps windows inside the usable part of their display. The rectangles come from the toolkit, or
 * from GTK for a window sized while it is mapped; FitInsideArea computes the new place, and the
 * window is touched only if that differs from the present one.
 */
#include "ui/WorkArea.h"

#include <algorithm>

#include <wx/display.h>
#include <wx/toplevel.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

ScreenRect ScreenRectOf(const wxRect& rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

wxRect WorkAreaFor(const wxWindow* window)
{
    const wxWindow* shown = window->GetParent() ? window->GetParent() : window;
    int index = wxDisplay::GetFromWindow(shown);
    // A window on no display falls back to the first one, as wxNOT_FOUND is no valid display
    // index.
    if (index == wxNOT_FOUND)
        index = 0;
    return wxDisplay(static_cast<unsigned>(index)).GetClientArea();
}

void FitInsideWorkArea(wxTopLevelWindow* window)
{
    const ScreenRect now = ScreenRectOf(window->GetRect());
    const ScreenRect fitted = FitInsideArea(now, ScreenRectOf(WorkAreaFor(window)));
    if (fitted == now)
        return;
    const wxSize minimum = window->GetMinSize();
    // The minimum goes down first, as it would otherwise hold the window above the fitted size. A
    // minimum of 800 x 600 in a fitted 1024 x 560 becomes 800 x 560; an unset -1 stays -1.
    if (minimum.x > fitted.width || minimum.y > fitted.height)
        window->SetMinSize(wxSize(std::min(minimum.x, fitted.width), std::min(minimum.y, fitted.height)));
    window->SetSize(fitted.x, fitted.y, fitted.width, fitted.height);
}

#ifdef __WXGTK__
namespace
{

// Runs after GTK's own map handling. The signal connection owns the area and deletes it when it is
// dropped.
void FitMappedWindow(GtkWidget* widget, gpointer data)
{
    const ScreenRect& area = *static_cast<const ScreenRect*>(data);
    ScreenRect now;
    gtk_window_get_position(GTK_WINDOW(widget), &now.x, &now.y);
    gtk_window_get_size(GTK_WINDOW(widget), &now.width, &now.height);
    const ScreenRect fitted = FitInsideArea(now, area);
    if (fitted == now)
        return;
    gtk_window_resize(GTK_WINDOW(widget), fitted.width, fitted.height);
    gtk_window_move(GTK_WINDOW(widget), fitted.x, fitted.y);
}

} // namespace
#endif

void FitInsideWorkAreaOnceShown(wxTopLevelWindow* window)
{
#ifdef __WXGTK__
    // Their size comes from the desktop's settings when they are mapped, past the toolkit's sight.
    g_signal_connect_data(
        window->GetHandle(), "map", G_CALLBACK(FitMappedWindow),
        new ScreenRect(ScreenRectOf(WorkAreaFor(window))),
        [](gpointer data, GClosure*) { delete static_cast<ScreenRect*>(data); }, G_CONNECT_AFTER);
#else
    FitInsideWorkArea(window);
#endif
}
