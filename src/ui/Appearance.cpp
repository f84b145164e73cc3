/*
 * Maps the theme setting to an appearance and applies it, either through a replaceable function or
 * through GTK's settings. ApplyAppearance looks at the shared switch on each call, so a
 * replacement takes effect from the next call on. The column header colours are separate and come
 * from a style sheet added to the default screen.
 */
#include "ui/Appearance.h"

#include <utility>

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

namespace
{
// Reports Failed when there are no GTK settings, as without a display, and in builds for other
// toolkits.
AppearanceOutcome SwitchToolkitAppearance(Appearance appearance)
{
#ifdef __WXGTK__
    GtkSettings* settings = gtk_settings_get_default();
    if (!settings)
        return AppearanceOutcome::Failed;
    // The system's preference is read once, before the first write below overwrites it. After Dark
    // and then System, the remembered value is written back; reading it again at that point would
    // give Dark's own TRUE.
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
    return AppearanceOutcome::Done;
#else
    (void)appearance;
    return AppearanceOutcome::Failed;
#endif
}

// Created empty on first use, so it can be set or asked at any time without depending on the order
// in which globals are built.
AppearanceSwitch& CurrentSwitch()
{
    static AppearanceSwitch current;
    return current;
}
} // namespace

AppearanceOutcome ApplyAppearance(Appearance appearance)
{
    const AppearanceSwitch& replacement = CurrentSwitch();
    return replacement ? replacement(appearance) : SwitchToolkitAppearance(appearance);
}

AppearanceSwitch SetAppearanceSwitch(AppearanceSwitch replacement)
{
    return std::exchange(CurrentSwitch(), std::move(replacement));
}

void UseReadableColumnHeaders()
{
#ifdef __WXGTK__
    GdkScreen* screen = gdk_screen_get_default();
    if (!screen)
        return;
    // The theme dims the headers of tree views whose columns are not clickable (about 3:1 on white).
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, "treeview.view header button { color: @theme_fg_color; }", -1,
                                    nullptr);
    // Applies to the whole screen, so one call covers windows made later too; each further call
    // would add another provider.
    gtk_style_context_add_provider_for_screen(screen, GTK_STYLE_PROVIDER(provider),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    // The screen keeps its own reference, so only the one from gtk_css_provider_new is given up.
    g_object_unref(provider);
#endif
}
