#pragma once

#include <functional>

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

// What ApplyAppearance asks; an empty one restores the toolkit's. Returns the one it replaces.
using AppearanceSwitch = std::function<AppearanceOutcome(Appearance)>;
AppearanceSwitch SetAppearanceSwitch(AppearanceSwitch replacement);

// Column headers in the theme's text colour, in either appearance, so they can be read.
void UseReadableColumnHeaders();
