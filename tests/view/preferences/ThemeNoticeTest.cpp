/*
 * Checks which pairs of outcome and theme number give a notice box, and the title and text it
 * carries.
 */
#include "view/preferences/ThemeNotice.h"

#include <gtest/gtest.h>

TEST(ThemeNotice, TheAnswerOfTheToolkitDecidesTheBox)
{
    struct Case
    {
        AppearanceOutcome outcome;
        int theme;
        const char* title; // empty: no box
    };
    // Theme 0 silences the box for Failed but not for CannotChangeNow, so neither the outcome nor
    // the theme decides alone.
    const Case cases[] = {
        {AppearanceOutcome::Done, 2, ""},
        {AppearanceOutcome::Failed, 2, "Theme Not Changed"},
        {AppearanceOutcome::Failed, 0, ""},
        {AppearanceOutcome::CannotChangeNow, 0, "Theme Changed"},
    };
    for (const Case& c : cases)
    {
        const std::optional<ThemeNotice> notice = GetThemeNotice(c.outcome, c.theme);
        EXPECT_EQ(notice ? notice->title : "", c.title);
    }
    EXPECT_EQ(GetThemeNotice(AppearanceOutcome::CannotChangeNow, 1)->text,
              "Restart Brannock for the new theme to take effect.");
}
