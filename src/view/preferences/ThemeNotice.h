#pragma once

#include <optional>
#include <string>

// What the toolkit answers when asked to switch the application's appearance.
enum class AppearanceOutcome
{
    Done,
    CannotChangeNow,
    Failed,
};

struct ThemeNotice
{
    std::string title;
    std::string text;
};

// The box shown after the theme setting changed to the stored value, if any.
std::optional<ThemeNotice> GetThemeNotice(AppearanceOutcome outcome, int theme);
