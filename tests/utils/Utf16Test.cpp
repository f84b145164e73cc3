/*
 * Runs each row of UTF-16 units through three routes: DecodeUtf16, Utf8FromUtf16 and a
 * Utf16Decoder fed one unit at a time. The decoder must agree with the whole-string result,
 * wherever a surrogate pair is split.
 */
#include <string>

#include <gtest/gtest.h>

#include "utils/Utf16.h"

TEST(Utf16, pairs_join_and_lone_surrogates_stand_alone)
{
    const struct
    {
        const char* name;
        std::u16string units;
        // A lone surrogate stays as it is among the code points, but UTF-8 cannot hold it, so
        // there it becomes U+FFFD, EF BF BD.
        std::u32string codePoints;
        std::string utf8;
    } rows[] = {
        {"empty", u"", U"", ""},
        {"ASCII and a letter beyond it", u"a\u00E9", U"a\u00E9", "a\xC3\xA9"},
        {"a pair", u"\xD83D\xDC0D", U"\U0001F40D", "\xF0\x9F\x90\x8D"},
        {"two pairs in a row", u"\xD83D\xDC0D\xD83D\xDC0D", U"\U0001F40D\U0001F40D",
         "\xF0\x9F\x90\x8D\xF0\x9F\x90\x8D"},
        {"a lone high surrogate at the end", u"a\xD83D", U"a\xD83D", "a\xEF\xBF\xBD"},
        {"a lone high surrogate before a letter", u"\xD83Dz", U"\xD83Dz", "\xEF\xBF\xBDz"},
        {"a high surrogate twice, then its low one", u"\xD83D\xD83D\xDC0D", U"\xD83D\U0001F40D",
         "\xEF\xBF\xBD\xF0\x9F\x90\x8D"},
        {"a lone low surrogate", u"\xDC0Dz", U"\xDC0Dz", "\xEF\xBF\xBDz"},
        {"a pair reversed", u"\xDC0D\xD83D", U"\xDC0D\xD83D", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        // Byte order marks are characters here; only a file's reader takes one off.
        {"a byte order mark", u"\uFEFFa", U"\uFEFFa",
         "\xEF\xBB\xBF"
         "a"},
        {"the reversed mark", u"\uFFFE", U"\uFFFE", "\xEF\xBF\xBE"},
        {"a NUL unit", std::u16string(1, u'\0'), std::u32string(1, U'\0'), std::string(1, '\0')},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DecodeUtf16(row.units), row.codePoints);
        EXPECT_EQ(Utf8FromUtf16(row.units), row.utf8);
        // A unit at a time gives the same, with a waiting surrogate given out by Finish.
        Utf16Decoder decoder;
        std::u32string codePoints;
        for (const char16_t unit : row.units)
            decoder.Add(unit, codePoints);
        // A high surrogate waits for its partner, so without this call the row ending in D83D
        // would lose its last code point.
        decoder.Finish(codePoints);
        EXPECT_EQ(codePoints, row.codePoints);
    }
}
