/*
 * Pins down the text form of keyboard shortcuts: what ParseAccelerator accepts, what it refuses
 * and what FormatAccelerator writes. The parse tests walk two tables, and the last test joins both
 * directions by formatting key codes 1 to 399 and parsing the texts back. Modifiers are wxWidgets
 * accelerator flags, and letters are expected as upper-case key codes.
 */
#include <string>

#include <gtest/gtest.h>
#include <wx/accel.h>
#include <wx/defs.h>

#include "ui/AcceleratorText.h"

namespace
{

struct ParseCase
{
    const char* text;
    int flags;
    int keyCode;
};

// Spaces around the plus signs are ignored, and a repeated modifier or two names for the same one,
// as in "Option+Opt+x", set its flag once. "F" alone is the letter, while "F4" is a function key.
const ParseCase Parsed[] = {
    {"Ctrl+Shift+N", wxACCEL_CTRL | wxACCEL_SHIFT, 'N'},
    {"shift + ctrl + n", wxACCEL_CTRL | wxACCEL_SHIFT, 'N'},
    {"Cmd+S", wxACCEL_CTRL, 'S'},
    {"Control+S", wxACCEL_CTRL, 'S'},
    {"Option+Opt+x", wxACCEL_ALT, 'X'},
    {"Ctrl+Ctrl+A", wxACCEL_CTRL, 'A'},
    {"Alt+F4", wxACCEL_ALT, WXK_F4},
    {"f24", 0, WXK_F24},
    {"F", 0, 'F'},
    {"Return", 0, WXK_RETURN},
    {"enter", 0, WXK_RETURN},
    {"ENTER", 0, WXK_RETURN},
    {"pgdn", 0, WXK_PAGEDOWN},
    {"Del", 0, WXK_DELETE},
    {"Ctrl+1", wxACCEL_CTRL, '1'},
    {"Ctrl+,", wxACCEL_CTRL, ','},
    {"Ctrl+Shift+Down", wxACCEL_CTRL | wxACCEL_SHIFT, WXK_DOWN},
};

// Function keys run from F1 to F24, so F0 and F25 fall just outside. "Ctrl++" is refused because
// the plus is the separator and leaves no key after it.
const char* const Refused[] = {"",      "+",      " + ",     "F0",       "F25", "Fx",
                               "Ctrl+", "Ctrl++", "Hyper+A", "Ctrl+Foo", "Ctrl"};

} // namespace

TEST(AcceleratorText, parses_modifiers_and_keys_in_any_letter_case)
{
    for (const ParseCase& test : Parsed)
    {
        // No case expects -1, so an output left unwritten shows up; a start of 0 would hide that
        // for "f24", whose flags are 0.
        int flags = -1;
        int keyCode = -1;
        EXPECT_TRUE(ParseAccelerator(test.text, flags, keyCode)) << test.text;
        EXPECT_EQ(flags, test.flags) << test.text;
        EXPECT_EQ(keyCode, test.keyCode) << test.text;
    }
}

TEST(AcceleratorText, refuses_texts_without_a_key)
{
    for (const char* text : Refused)
    {
        int flags = 0;
        int keyCode = 0;
        EXPECT_FALSE(ParseAccelerator(text, flags, keyCode)) << '"' << text << '"';
    }
}

TEST(AcceleratorText, formats_the_canonical_text)
{
    EXPECT_EQ(FormatAccelerator(wxACCEL_CTRL | wxACCEL_ALT | wxACCEL_SHIFT, 'A'), "Ctrl+Alt+Shift+A");
    EXPECT_EQ(FormatAccelerator(0, WXK_RETURN), "Enter");
    EXPECT_EQ(FormatAccelerator(0, WXK_PAGEDOWN), "PageDown");
    EXPECT_EQ(FormatAccelerator(wxACCEL_ALT, WXK_F4), "Alt+F4");
    EXPECT_EQ(FormatAccelerator(0, 'q'), "Q");
    // Without a key that has a name there is no text at all, not even for the modifiers.
    EXPECT_EQ(FormatAccelerator(wxACCEL_CTRL, 0), "");
    EXPECT_EQ(FormatAccelerator(wxACCEL_SHIFT, 400), "");
    EXPECT_EQ(FormatAccelerator(0, ' '), "Space");

    int flags = 0;
    int keyCode = 0;
    ASSERT_TRUE(ParseAccelerator("shift + ctrl + n", flags, keyCode));
    EXPECT_EQ(FormatAccelerator(flags, keyCode), "Ctrl+Shift+N");
}

TEST(AcceleratorText, every_formatted_key_parses_back_except_plus)
{
    const int allModifiers[] = {0, wxACCEL_CTRL, wxACCEL_ALT | wxACCEL_SHIFT,
                                wxACCEL_CTRL | wxACCEL_ALT | wxACCEL_SHIFT};
    for (int keyCode = 1; keyCode < 400; ++keyCode)
    {
        for (const int modifiers : allModifiers)
        {
            const std::string text = FormatAccelerator(modifiers, keyCode);
            // An empty text marks a code that has no name, so there is nothing to parse back.
            if (text.empty())
                continue;
            int flags = -1;
            int parsedKey = -1;
            const bool parsed = ParseAccelerator(text, flags, parsedKey);
            if (keyCode == '+')
            {
                EXPECT_FALSE(parsed) << text;
                continue;
            }
            // Lower-case letters come back in upper case: 'q' is 113, and 113 - 97 + 65 gives 81,
            // which is 'Q'.
            const int expectedKey = keyCode >= 'a' && keyCode <= 'z' ? keyCode - 'a' + 'A' : keyCode;
            EXPECT_TRUE(parsed) << text;
            EXPECT_EQ(flags, modifiers) << text;
            EXPECT_EQ(parsedKey, expectedKey) << text;
        }
    }
}
