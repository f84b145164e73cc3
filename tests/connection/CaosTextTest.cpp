/*
 * Pins down the text conversions for engine strings and the CAOS fragment that fetches a string as
 * numeric character codes. Expected bytes are written as hex escapes, so they don't depend on the
 * encoding of the source file. The code page tests first turn a page number into an
 * EngineTextConversion, then pass it to both directions. The last two tests cover the two halves
 * of the character code route: building the script and decoding its reply.
 */
#include <gtest/gtest.h>

#include "connection/CaosText.h"

using namespace CreatureConnection;

TEST(CaosText, windows_1252_both_ways)
{
    EXPECT_EQ(ToCp1252String("\xE2\x82\xAC"), "\x80");
    EXPECT_EQ(ToCp1252String("caf\xC3\xA9"), "caf\xE9");
    EXPECT_EQ(ToCp1252String("\xE4\xB8\xAD"), "?");
    // One byte per UTF-16 code unit: a character beyond U+FFFF is two.
    EXPECT_EQ(ToCp1252String("a\xF0\x9F\x90\x9B"
                             "b"),
              "a??b");
    // U+0081 keeps its value as byte 0x81 although Windows-1252 assigns no character there, so the
    // byte survives a round trip.
    EXPECT_EQ(ToCp1252String("\xC2\x81\xC5\xB8"), "\x81\x9F");
    EXPECT_EQ(FromCp1252String("\x81"), "\xC2\x81");
    EXPECT_EQ(FromCp1252String("\x9F"), "\xC5\xB8");
    EXPECT_EQ(FromCp1252String("caf\xE9"), "caf\xC3\xA9");
}

TEST(CaosText, code_page_strings_keep_what_the_page_holds)
{
    const EngineTextConversion western = CodePageToFontEncoding(1252);
    const EngineTextConversion utf8 = CodePageToFontEncoding(65001);
    EXPECT_EQ(ToCodePageString("\xC3\xA9t\xE4\xB8\xAD\xC3\xA9", western), "\xE9t?\xE9");
    EXPECT_EQ(ToCodePageString("\xC3\xA9t\xE4\xB8\xAD", utf8), "\xC3\xA9t\xE4\xB8\xAD");
    EXPECT_EQ(FromCodePageString("\xE9", western), "\xC3\xA9");
    // Bytes that are not UTF-8 become replacement characters rather than failing the reply.
    EXPECT_EQ(FromCodePageString("a\xE9", utf8), "a\xEF\xBF\xBD");
    // The codePage field tells which page was really picked: 437 and 0 both fall back to 1252.
    EXPECT_EQ(CodePageToFontEncoding(437).codePage, 1252);
    EXPECT_EQ(CodePageToFontEncoding(0).codePage, 1252);
}

TEST(CaosText, other_scripts_code_pages_go_through_the_one_codec)
{
    const EngineTextConversion cyrillic = CodePageToFontEncoding(1251);
    EXPECT_EQ(cyrillic.codePage, 1251);
    EXPECT_EQ(FromCodePageString("\xC8\xE2\xE0\xED", cyrillic), "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD"); // Иван
    EXPECT_EQ(ToCodePageString("\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD \xE4\xB8\xAD", cyrillic),
              "\xC8\xE2\xE0\xED ?");
    // A byte the code page leaves undefined is one replacement character, not a lost reply.
    EXPECT_EQ(FromCodePageString("a\x98"
                                 "b",
                                 cyrillic),
              "a\xEF\xBF\xBD"
              "b");

    const EngineTextConversion japanese = CodePageToFontEncoding(932);
    // Only the first two bytes are compared, which leaves open what page 932 gives for the
    // Cyrillic letter.
    EXPECT_EQ(ToCodePageString("\xE6\x97\xA5\xD0\x98", japanese).substr(0, 2), "\x93\xFA"); // 日
    EXPECT_EQ(FromCodePageString("\x93\xFA", japanese), "\xE6\x97\xA5");
}

TEST(CaosText, char_code_fragment)
{
    // va97 holds the text, va98 its length and va99 the position, counted from 1. The doif keeps
    // an empty string out of the reps loop, so its reply is empty.
    EXPECT_EQ(BuildCaosCharCodeOutput("hist name va00"),
              "sets va97 hist name va00\nsetv va98 strl va97\ndoif va98 > 0\n  setv va99 1\n  reps va98\n"
              "    outv char va97 va99 outs \" \"\n    addv va99 1\n  repe\nendi\n");
}

TEST(CaosText, char_codes_decode_to_text)
{
    // Codes may come as signed bytes: -23 + 256 = 233, which is byte 0xE9. Both -128 and 255 are
    // accepted, while -129 and 300 are refused.
    const struct
    {
        const char* reply;
        bool ok;
        const char* text;
    } rows[] = {
        {"72 105 ", true, "Hi"},        {"", true, ""},
        {" \t\r\n", true, ""},          {"-23", true, "\xC3\xA9"},
        {"233\n", true, "\xC3\xA9"},    {"-1 255", true, "\xC3\xBF\xC3\xBF"},
        {"-128", true, "\xE2\x82\xAC"}, {"300", false, nullptr},
        {"-129", false, nullptr},       {"72 x", false, nullptr},
        {"7.5", false, nullptr},
    };
    for (const auto& row : rows)
    {
        // Preset to show that a refused reply leaves the output untouched, even when its first
        // code was valid, as in "72 x".
        std::string decoded = "unchanged";
        EXPECT_EQ(DecodeCaosCharCodes(row.reply, decoded), row.ok) << '"' << row.reply << '"';
        EXPECT_EQ(decoded, row.ok ? row.text : "unchanged") << '"' << row.reply << '"';
    }
}
