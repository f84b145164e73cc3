/*
 * Checks that theme setting 1 gives light and 2 dark, while 0 and values outside the range, such
 * as 3 or -1, follow the system.
 */
#include <gtest/gtest.h>

#include "ui/Appearance.h"

TEST(Appearance, the_theme_setting_picks_light_dark_or_the_system)
{
    const struct
    {
        int theme;
        Appearance appearance;
    } cases[] = {{0, Appearance::System}, {1, Appearance::Light},   {2, Appearance::Dark},
                 {3, Appearance::System}, {-1, Appearance::System}, {100, Appearance::System}};
    for (const auto& test : cases)
        EXPECT_EQ(AppearanceForThemeSetting(test.theme), test.appearance) << test.theme;
}
