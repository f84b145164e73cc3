/*
 * DecodeStoredText keeps valid UTF-8 as it is and converts other bytes from a single-byte code
 * page: E9 becomes C3 A9. NUL bytes inside survive.
 */
#include <gtest/gtest.h>

#include "utils/StoredText.h"

TEST(StoredText, utf8_stays_and_old_texts_are_converted)
{
    const struct
    {
        std::string bytes;
        std::string text;
    } rows[] = {
        {"", ""},
        {"plain", "plain"},
        {"Caf\xC3\xA9", "Caf\xC3\xA9"},
        {"Caf\xE9", "Caf\xC3\xA9"},
        {"\x80 5", "\xE2\x82\xAC 5"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& row : rows)
        EXPECT_EQ(DecodeStoredText(row.bytes), row.text) << row.bytes;
}
