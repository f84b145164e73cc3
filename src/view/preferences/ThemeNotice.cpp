/*
 * Chooses the box to show after a theme change: none on success, a restart hint when the switch
 * must wait, and an explanation when it failed for a theme other than 0.
 */
#include "view/preferences/ThemeNotice.h"

std::optional<ThemeNotice> GetThemeNotice(AppearanceOutcome outcome, int theme)
{
    switch (outcome)
    {
    case AppearanceOutcome::Done:
        return std::nullopt;
    case AppearanceOutcome::CannotChangeNow:
        return ThemeNotice{"Theme Changed", "Restart Brannock for the new theme to take effect."};
    case AppearanceOutcome::Failed:
        // Following the system needs nothing of the desktop.
        if (theme == 0)
            return std::nullopt;
        return ThemeNotice{"Theme Not Changed",
                           "This desktop doesn't let Brannock choose its own theme, so it "
                           "keeps using the desktop's theme."};
    }
    // Reached only by a value outside the enumerators.
    return std::nullopt;
}
