/*
 * Checks the theme colours as plain values first, then under a forced light and dark appearance,
 * and last on live controls while the appearance changes. The expected tints sit in one table that
 * both appearances share. A desktop theme may ignore the requested appearance, so each part asks
 * IsDarkTheme after setting it and skips where the request had no effect.
 */
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>

#include "support/ScopedAppearance.h"
#include "support/WindowTesting.h"
#include "ui/Appearance.h"
#include "ui/ThemeColors.h"
#include "ui/controls/DarkModeListCtrl.h"

namespace
{

// The tint is held as a function and not as a colour, so that each appearance calls it anew; a
// value stored once would miss the change.
struct ThemedCase
{
    const char* name;
    wxColour (*make)();
    wxColour dark;
    wxColour light;
};

const ThemedCase ThemedCases[] = {
    {"green", ThemedGreenTint, {30, 60, 30}, {220, 255, 220}},
    {"red", ThemedRedTint, {60, 30, 30}, {255, 220, 220}},
    {"yellow", ThemedYellowTint, {60, 60, 30}, {255, 255, 220}},
    {"error", ThemedErrorTint, {80, 40, 40}, {255, 200, 200}},
    {"grey", ThemedGreyTint, {50, 50, 50}, {235, 235, 235}},
    {"link", ThemedLinkColor, {70, 130, 255}, {0, 0, 255}},
    {"accent", ThemedAccentColor, {100, 160, 255}, {100, 149, 237}},
};

} // namespace

// The factor depends on the input: white falls from 255 to 89, about 35 percent, while the darker
// grey 200 keeps 45 percent and pure red about 78. Black stays black, and an input with alpha 10
// still comes out opaque.
TEST(ThemeColors, dimming_darkens_by_brightness_and_boosts_saturation)
{
    const struct
    {
        wxColour input;
        wxColour dimmed;
    } cases[] = {
        {{255, 255, 255}, {89, 89, 89}}, {{173, 216, 230}, {65, 81, 86}},     {{255, 0, 0}, {198, 0, 0}},
        {{0, 0, 0}, {0, 0, 0}},          {{200, 200, 200, 10}, {90, 90, 90}},
    };
    for (const auto& test : cases)
    {
        const wxColour dimmed = DimColorForDarkTheme(test.input);
        EXPECT_EQ(dimmed, test.dimmed) << test.input.GetAsString().utf8_str().data();
        EXPECT_EQ(dimmed.Alpha(), wxALPHA_OPAQUE);
    }
}

TEST(ThemeColors, each_tint_follows_the_appearance_at_every_call)
{
    {
        // The inner block ends this object's life before the dark one is made, so the two never
        // overlap.
        const ScopedAppearance light(Appearance::Light);
        if (IsDarkTheme())
            GTEST_SKIP() << "the desktop theme has no light variant";
        for (const ThemedCase& test : ThemedCases)
            EXPECT_EQ(test.make(), test.light) << test.name;
        // Under the light theme a colour passes through untouched, alpha included, whereas the
        // dark theme turns white into 89, the same value as in the dimming test.
        const wxColour translucent(10, 20, 30, 40);
        EXPECT_EQ(AdaptColorToTheme(translucent), translucent);
        EXPECT_EQ(AdaptColorToTheme(translucent).Alpha(), 40);
    }
    const ScopedAppearance dark(Appearance::Dark);
    if (!IsDarkTheme())
        GTEST_SKIP() << "the desktop theme has no dark variant";
    for (const ThemedCase& test : ThemedCases)
        EXPECT_EQ(test.make(), test.dark) << test.name;
    EXPECT_EQ(AdaptColorToTheme(wxColour(255, 255, 255)), wxColour(89, 89, 89));
}

TEST(ThemeColors, lists_and_system_coloured_texts_take_the_new_theme_while_the_program_runs)
{
    // GetLuminance runs from 0 for black to 1 for white, so the midpoint separates dark from light
    // without tying the test to exact system colours.
    const auto isDark = [](const wxColour& colour) { return colour.GetLuminance() < 0.5; };
    ApplyAppearance(Appearance::Light);
    if (IsDarkTheme())
        GTEST_SKIP() << "the desktop theme has no light variant";
    // The frame owns the controls made below, so destroying it removes them too.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Lists");
    auto* ownList = new DarkModeListCtrl(frame, wxID_ANY);
    ownList->AppendColumn("Name");
    auto* plainList = new wxListView(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT);
    // The plain list and the text have to be registered to follow the theme; the DarkModeListCtrl
    // above needs no such call.
    FollowThemeChanges(plainList);
    auto* status = new wxStaticText(frame, wxID_ANY, "1 chemical in use");
    UseSystemColours(status, wxSYS_COLOUR_BTNFACE);
    frame->Show();
    // Starting from a light background shows that the dark one seen later came from the switch.
    ASSERT_FALSE(isDark(ownList->GetBackgroundColour()));

    {
        const ScopedAppearance dark(Appearance::Dark);
        if (!IsDarkTheme())
        {
            // GTEST_SKIP returns from the test, so the frame has to go first.
            frame->Destroy();
            GTEST_SKIP() << "the desktop theme has no dark variant";
        }
        // The controls may change only once events are handled, so the first check runs the event
        // loop until the list has turned.
        EXPECT_TRUE(RunEventsUntil([&] { return isDark(ownList->GetBackgroundColour()); }));
        EXPECT_FALSE(isDark(ownList->GetForegroundColour()));
        // Child windows of the list carry their own text colour, which has to turn light along
        // with the list's.
        for (wxWindow* child : ownList->GetChildren())
            EXPECT_FALSE(isDark(child->GetForegroundColour()));
        EXPECT_TRUE(isDark(plainList->GetBackgroundColour()));
        EXPECT_TRUE(isDark(status->GetBackgroundColour()));
    }
    // And back under the light theme, where white text would vanish.
    ApplyAppearance(Appearance::Light);
    EXPECT_TRUE(RunEventsUntil([&] { return !isDark(ownList->GetBackgroundColour()); }));
    EXPECT_TRUE(isDark(ownList->GetForegroundColour()));
    EXPECT_FALSE(isDark(status->GetBackgroundColour()));
    ApplyAppearance(Appearance::System);
    frame->Destroy();
}
