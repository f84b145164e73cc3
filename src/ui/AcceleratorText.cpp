/*
 * Translates shortcut text to a pair of modifier flags and key code, and back. Parsing splits the
 * text at its plus signs, takes the last piece as the key and requires each piece before it to be
 * a modifier word. Formatting puts the modifiers in a fixed order and looks the key up in the same
 * NamedKeys table, so a named key reads back to the code it was written from. No state is kept
 * between calls.
 */
#include "ui/AcceleratorText.h"

#include <array>
#include <string_view>
#include <vector>

#include <wx/accel.h>
#include <wx/defs.h>

#include "utils/AsciiText.h"

namespace
{

// One key with the spelling FormatAccelerator writes and the spellings KeyCode accepts. The
// accepted ones must be lower case, because the typed word is lowered before it is compared.
struct NamedKey
{
    int keyCode;
    std::string_view formatted;
    std::array<std::string_view, 2> parsed; // lower case; the second may be empty
};

constexpr std::array<NamedKey, 15> NamedKeys = {{
    {WXK_BACK, "Backspace", {"backspace", ""}},
    {WXK_TAB, "Tab", {"tab", ""}},
    {WXK_RETURN, "Enter", {"enter", "return"}},
    {WXK_ESCAPE, "Esc", {"esc", "escape"}},
    {WXK_SPACE, "Space", {"space", ""}},
    {WXK_DELETE, "Delete", {"delete", "del"}},
    {WXK_END, "End", {"end", ""}},
    {WXK_HOME, "Home", {"home", ""}},
    {WXK_LEFT, "Left", {"left", ""}},
    {WXK_UP, "Up", {"up", ""}},
    {WXK_RIGHT, "Right", {"right", ""}},
    {WXK_DOWN, "Down", {"down", ""}},
    {WXK_INSERT, "Insert", {"insert", "ins"}},
    {WXK_PAGEUP, "PageUp", {"pageup", "pgup"}},
    {WXK_PAGEDOWN, "PageDown", {"pagedown", "pgdn"}},
}};

constexpr int HighestFunctionKey = 24;

// Empty pieces are dropped, so "Ctrl++N" gives "Ctrl" and "N", and a text of blanks gives no
// pieces at all.
std::vector<std::string> SplitPieces(std::string_view text)
{
    std::vector<std::string> pieces;
    while (true)
    {
        const std::size_t plus = text.find('+');
        // Without a further plus sign the count is npos, and substr then takes the whole rest as
        // the last piece.
        const std::string_view piece = TrimAsciiSpace(text.substr(0, plus));
        if (!piece.empty())
            pieces.emplace_back(piece);
        if (plus == std::string_view::npos)
            return pieces;
        text.remove_prefix(plus + 1);
    }
}

// Zero means that the word is no modifier, which makes ParseAccelerator fail.
int ModifierFlag(const std::string& lowerWord)
{
    if (lowerWord == "ctrl" || lowerWord == "control" || lowerWord == "cmd" || lowerWord == "command")
        return wxACCEL_CTRL;
    if (lowerWord == "shift")
        return wxACCEL_SHIFT;
    if (lowerWord == "alt" || lowerWord == "option" || lowerWord == "opt")
        return wxACCEL_ALT;
    return 0;
}

// "F1" to "F24"; 0 for anything else.
int FunctionKeyCode(const std::string& piece)
{
    if (piece.size() < 2 || (piece[0] != 'F' && piece[0] != 'f'))
        return 0;
    int number = 0;
    for (std::size_t i = 1; i < piece.size(); ++i)
    {
        if (piece[i] < '0' || piece[i] > '9')
            return 0;
        number = number * 10 + (piece[i] - '0');
        // Checked after each digit, so a long run of digits is refused before the number can
        // overflow.
        if (number > HighestFunctionKey)
            return 0;
    }
    // "F5" gives WXK_F1 - 1 + 5, four codes above F1; "F0" ends as 0 and is refused.
    return number >= 1 ? WXK_F1 - 1 + number : 0;
}

int KeyCode(const std::string& piece)
{
    // A lone "F" is too short for a function key and goes on to the single letters below.
    if (const int functionKey = FunctionKeyCode(piece))
        return functionKey;
    const std::string lower = ToLowerAscii(piece);
    for (const NamedKey& key : NamedKeys)
    {
        if (lower == key.parsed[0] || (!key.parsed[1].empty() && lower == key.parsed[1]))
            return key.keyCode;
    }
    if (piece.size() == 1)
    {
        // Unsigned, so that a byte above 127 does not become a negative key code. A letter gets
        // its upper-case code: "n" and "N" both give 'N'.
        const auto c = static_cast<unsigned char>(piece[0]);
        return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
    }
    return 0;
}

} // namespace

bool ParseAccelerator(const std::string& text, int& modifierFlags, int& keyCode)
{
    // Both results are cleared first but are also written on failure: "Ctrl+Foo" returns false
    // with wxACCEL_CTRL set and a key code of 0. Callers should use them only after true.
    modifierFlags = 0;
    keyCode = 0;
    const std::vector<std::string> pieces = SplitPieces(text);
    if (pieces.empty())
        return false;
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i)
    {
        const int flag = ModifierFlag(ToLowerAscii(pieces[i]));
        if (flag == 0)
            return false;
        modifierFlags |= flag;
    }
    keyCode = KeyCode(pieces.back());
    return keyCode != 0;
}

std::string FormatAccelerator(int modifierFlags, int keyCode)
{
    std::string key;
    if (keyCode >= WXK_F1 && keyCode <= WXK_F1 - 1 + HighestFunctionKey)
        key = "F" + std::to_string(keyCode - (WXK_F1 - 1));
    for (const NamedKey& named : NamedKeys)
    {
        if (named.keyCode == keyCode)
            key = named.formatted;
    }
    // Printable ASCII without the blank, which already has its name "Space" from the table.
    // Letters are written in upper case, as KeyCode reads them.
    if (key.empty() && keyCode >= 33 && keyCode <= 126)
        key = static_cast<char>(keyCode >= 'a' && keyCode <= 'z' ? keyCode - 'a' + 'A' : keyCode);
    if (key.empty())
        return {};

    std::string text;
    if (modifierFlags & wxACCEL_CTRL)
        text += "Ctrl+";
    if (modifierFlags & wxACCEL_ALT)
        text += "Alt+";
    if (modifierFlags & wxACCEL_SHIFT)
        text += "Shift+";
    return text + key;
}
