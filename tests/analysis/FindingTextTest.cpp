#include "analysis/FindingText.h"

#include <gtest/gtest.h>

TEST(FindingText, dna_bytes_outside_printable_ascii_are_escaped)
{
    const std::pair<std::string, std::string> cases[] = {
        {"driv", "driv"},
        {"", ""},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\x7F\x1F", "\\x7F\\x1F"},
        // DNA text is not UTF-8, so even a valid sequence is written byte by byte.
        {"\xC3\xA9", "\\xC3\\xA9"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(EscapeDnaText(bytes), text);
}

TEST(FindingText, invalid_text_keeps_its_utf8_and_escapes_the_rest)
{
    const std::pair<std::string, std::string> cases[] = {
        {"Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
        {"d\xE9iv", "d\\xE9iv"},
        {"tab\there", "tab\\x09here"},
        // A cut sequence, an overlong form, a surrogate and a code point past U+10FFFF.
        {"\xE2\x82", "\\xE2\\x82"},
        {"\xC0\xAF", "\\xC0\\xAF"},
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},
        {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(EscapeInvalidText(bytes), text);
}

TEST(FindingText, invalid_lines_keep_their_line_feeds)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"\n", "\n"},
        {"  Lobe ID: d\xE9iv\n  Caf\xC3\xA9\n", "  Lobe ID: d\\xE9iv\n  Caf\xC3\xA9\n"},
        {"a\tb\n\nc", "a\\x09b\n\nc"},
        // Escaping twice changes nothing more.
        {"d\\xE9iv\n", "d\\xE9iv\n"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(EscapeInvalidLines(bytes), text);
}
