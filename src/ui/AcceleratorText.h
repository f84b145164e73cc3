#pragma once

#include <string>

// Keyboard shortcuts as the settings file and the menus write them: "Ctrl+Shift+N", "F2",
// "Ctrl+Down". Flags and key codes are the toolkit's (wxACCEL_ALT 1, wxACCEL_CTRL 2,
// wxACCEL_SHIFT 4; WXK_* codes, letters upper case).

// True when the text names a key. Modifier words ("ctrl", "control", "cmd", "command", "shift",
// "alt", "option", "opt") and key names are matched without regard to letter case; pieces are split
// at "+" and trimmed, so the plus key itself cannot be bound.
bool ParseAccelerator(const std::string& text, int& modifierFlags, int& keyCode);
// The canonical text (modifiers in the order Ctrl, Alt, Shift); empty when the key has no name.
std::string FormatAccelerator(int modifierFlags, int keyCode);
