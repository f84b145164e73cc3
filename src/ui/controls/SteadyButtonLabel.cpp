/*
 * Replaces the theme's list of fading properties on one button with a list that lacks the label's
 * colour and text shadow; a property not listed changes at once.
 */
#include "ui/controls/SteadyButtonLabel.h"

#include <wx/window.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

void KeepButtonLabelSteady(wxWindow* button)
{
#ifdef __WXGTK__
    // Every property the theme fades but those that change how the label is laid out.
    static GtkCssProvider* const steadyLabel = []
    {
        // Built on the first call and shared by the buttons of all later calls.
        GtkCssProvider* provider = gtk_css_provider_new();
        gtk_css_provider_load_from_data(provider,
                                        "button { transition-property: background-color, background-image, "
                                        "border-top-color, border-right-color, border-bottom-color, "
                                        "border-left-color, box-shadow, outline-color; }",
                                        -1, nullptr);
        return provider;
    }();
    // Application priority ranks above the theme's, so this list wins.
    if (GtkWidget* widget = button->GetHandle())
        gtk_style_context_add_provider(gtk_widget_get_style_context(widget), GTK_STYLE_PROVIDER(steadyLabel),
                                       GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
#else
    (void)button;
#endif
}
