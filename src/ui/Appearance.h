#pragma once

#include "view/preferences/ThemeNotice.h"

enum class Appearance
{
    System,
    Light,
    Dark,
};

// The "UI/Theme" setting: 1 light, 2 dark, any other value follows the system.
Appearance AppearanceForThemeSetting(int theme);

// The toolkit cannot switch appearance itself here; GTK can be asked to prefer its dark or light
// variant, which the toolkit's colours then follow. System gives back GTK's own choice. A theme
// without the asked-for variant stays as it is.
AppearanceOutcome ApplyAppearance(Appearance appearance);

// Column headers in the theme's text colour, in either appearance, so they can be read.
void UseReadableColumnHeaders();
