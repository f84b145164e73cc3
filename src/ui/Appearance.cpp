#include "ui/Appearance.h"

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

Appearance AppearanceForThemeSetting(int theme)
{
    switch (theme)
    {
    case 1:
        return Appearance::Light;
    case 2:
        return Appearance::Dark;
    default:
        return Appearance::System;
    }
}

void ApplyAppearance(Appearance appearance)
{
#ifdef __WXGTK__
    GtkSettings* settings = gtk_settings_get_default();
    if (!settings)
        return;
    static bool systemKnown = false;
    static gboolean systemPrefersDark = FALSE;
    if (!systemKnown)
    {
        g_object_get(settings, "gtk-application-prefer-dark-theme", &systemPrefersDark, nullptr);
        systemKnown = true;
    }
    const gboolean preferDark = appearance == Appearance::Dark    ? TRUE
                                : appearance == Appearance::Light ? FALSE
                                                                  : systemPrefersDark;
    g_object_set(settings, "gtk-application-prefer-dark-theme", preferDark, nullptr);
    // The toolkit keeps the theme's colours until it hears that the theme changed.
    g_object_notify(G_OBJECT(settings), "gtk-theme-name");
#else
    (void)appearance;
#endif
}
