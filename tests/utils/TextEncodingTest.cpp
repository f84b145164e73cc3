/*
 * Covers the strict UTF-8 check, the conversion from Windows code pages and the choice of the
 * system's code page. The conversions are tables of input bytes and expected UTF-8, with nullopt
 * for bytes that cannot be read. The choice is tested in order of precedence: the
 * Text/AnsiCodePage setting, then the registry of the Wine prefix, then 1252.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "support/ScopedVariable.h"
#include "support/TempFolder.h"

#include "utils/Settings.h"
#include "utils/TextEncoding.h"

// The rows sit on both sides of the limits: F4 8F BF BF is U+10FFFF, the last code point, and F4
// 90 80 80 is the one after it.
TEST(TextEncoding, strict_utf8_check)
{
    const struct
    {
        const char* bytes;
        bool valid;
    } rows[] = {
        {"plain", true},
        {"caf\xC3\xA9", true},
        {"\xE2\x82\xAC", true},
        {"\xF0\x9F\x90\x9B", true},
        {"\xF4\x8F\xBF\xBF", true},
        {"caf\xE9", false},          // Windows-1252
        {"\xC0\xAF", false},         // overlong
        {"\xE0\x80\x80", false},     // overlong
        {"\xF0\x8F\xBF\xBF", false}, // overlong
        {"\xED\xA0\x80", false},     // surrogate
        {"\xF4\x90\x80\x80", false}, // above U+10FFFF
        {"\x80", false},
        {"\xC3", false},
        {"\xE2\x82", false},
        {"\xFF", false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(IsValidUtf8(row.bytes), row.valid) << row.bytes;
}

// The five bytes 81, 8D, 8F, 90 and 9D have no character in this code page and become the control
// characters of the same number: 81 gives U+0081, written C2 81. None of them may make the
// conversion fail.
TEST(TextEncoding, windows_1252_reads_every_byte)
{
    const struct
    {
        const char* bytes;
        const char* utf8;
    } rows[] = {
        {"\x80", "\xE2\x82\xAC"}, // euro sign
        {"caf\xE9", "caf\xC3\xA9"},
        {"\x9F", "\xC5\xB8"}, // Y with diaeresis
        {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
        {"\xA0\xFF", "\xC2\xA0\xC3\xBF"},
        {"\x96", "\xE2\x80\x93"}, // en dash
    };
    for (const auto& row : rows)
        EXPECT_EQ(ConvertCodePageToUtf8(row.bytes, 1252), std::optional<std::string>(row.utf8)) << row.bytes;
}

// Pages 932, 936, 949, 950 and 1361 use two bytes for their character here, the others one. E9
// shows why the number matters: it is e with acute in 1252 but U+0439, or D0 B9, in 1251.
TEST(TextEncoding, the_code_pages_of_other_scripts_read_their_own_characters)
{
    const struct
    {
        int codePage;
        const char* bytes;
        const char* utf8;
    } rows[] = {
        {874, "\xA1", "\xE0\xB8\x81"},      // Thai ko kai
        {932, "\x82\xA0", "\xE3\x81\x82"},  // hiragana a
        {936, "\xC4\xE3", "\xE4\xBD\xA0"},  // ni
        {949, "\xB0\xA1", "\xEA\xB0\x80"},  // hangul ga
        {950, "\xA4\xA4", "\xE4\xB8\xAD"},  // zhong
        {1250, "\x8A", "\xC5\xA0"},         // S with caron
        {1251, "\xE9", "\xD0\xB9"},         // short i
        {1253, "\xE1", "\xCE\xB1"},         // alpha
        {1254, "\xF0", "\xC4\x9F"},         // g with breve
        {1255, "\xE0", "\xD7\x90"},         // alef
        {1256, "\xC7", "\xD8\xA7"},         // alef
        {1257, "\xE0", "\xC4\x85"},         // a with ogonek
        {1258, "\xC3", "\xC4\x82"},         // A with breve
        {1361, "\x88\x61", "\xEA\xB0\x80"}, // hangul ga
        {1251, "plain", "plain"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ConvertCodePageToUtf8(row.bytes, row.codePage), std::optional<std::string>(row.utf8))
            << row.codePage;
}

TEST(TextEncoding, bytes_a_code_page_cannot_read_give_nothing)
{
    EXPECT_EQ(ConvertCodePageToUtf8("\x82", 932), std::nullopt); // a lead byte alone
    // 65001 is UTF-8 itself, so the input is only checked: a lone E9 is refused and valid text
    // comes back unchanged.
    EXPECT_EQ(ConvertCodePageToUtf8("\xE9", 65001), std::nullopt);
    EXPECT_EQ(ConvertCodePageToUtf8("caf\xC3\xA9", 65001), std::optional<std::string>("caf\xC3\xA9"));
    // Any other number is read as the Western code page.
    EXPECT_EQ(ConvertCodePageToUtf8("\x80", 437), std::optional<std::string>("\xE2\x82\xAC"));
    // Latin-1 maps each byte to the code point of the same number, so 80 is U+0080 here and not
    // the euro sign.
    EXPECT_EQ(Latin1ToUtf8("\x80\xE9"), "\xC2\x80\xC3\xA9");
}

TEST(TextEncoding, the_code_page_is_a_setting)
{
    // A prefix without a registry, whatever this machine's own Wine holds.
    TempFolder prefix;
    ScopedVariable wine("WINEPREFIX", prefix.Path().c_str());
    EXPECT_EQ(GetSystemAnsiCodePage(), 1252);
    InMemorySettings settings;
    ScopedActiveSettings active(&settings);
    EXPECT_EQ(GetSystemAnsiCodePage(), 1252);
    // The value is stored as text and takes effect at the next call, so an earlier answer must not
    // be cached.
    settings.Set("Text/AnsiCodePage", "1250");
    EXPECT_EQ(GetSystemAnsiCodePage(), 1250);
}

TEST(TextEncoding, without_the_setting_the_code_page_is_the_wine_prefix_s)
{
    TempFolder prefix;
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the code page is looked up. OEMCP stands beside ACP to show that the right value is picked.
    std::ofstream(prefix.Path() / "system.reg")
        << "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n"
           "[System\\\\CurrentControlSet\\\\Control\\\\Nls\\\\CodePage] 1700000000\n"
           "\"ACP\"=\"1251\"\n\"OEMCP\"=\"866\"\n";
    ScopedVariable wine("WINEPREFIX", prefix.Path().c_str());
    EXPECT_EQ(GetSystemAnsiCodePage(), 1251);
    InMemorySettings settings;
    ScopedActiveSettings active(&settings);
    EXPECT_EQ(GetSystemAnsiCodePage(), 1251);
    settings.Set("Text/AnsiCodePage", "1250");
    EXPECT_EQ(GetSystemAnsiCodePage(), 1250);
}
