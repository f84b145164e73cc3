#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "utils/Utf8.h"

// Conversions between the 8-bit texts of the games and UTF-8. The games' Western releases wrote
// Windows-1252, so that is the code page old files are read in unless the setting
// "Text/AnsiCodePage" names another. Nothing here depends on the process locale.

// The code page of old 8-bit texts: the setting "Text/AnsiCodePage"; without one, the code page
// of the user's Wine prefix (its registry's "ACP" value), where the Windows games run on Linux;
// else 1252.
int GetSystemAnsiCodePage();

// Whether the code page is read with a codec of its own (65001, 1252 and the code pages listed at
// ConvertCodePageToUtf8), rather than as Windows-1252.
bool HasCodePageCodec(int codePage);

// The bytes read in that code page, as UTF-8. 65001 is UTF-8 itself; the code pages of other
// scripts (874, 932, 936, 949, 950, 1250, 1251, 1253 to 1258 and 1361) go through the system's
// converter; every other number reads as Windows-1252. Nothing for bytes the code page cannot
// read.
std::optional<std::string> ConvertCodePageToUtf8(std::string_view bytes, int codePage);

// As ConvertCodePageToUtf8, but a byte the code page cannot read becomes U+FFFD, so some text
// always comes back.
std::string ConvertCodePageToUtf8Replacing(std::string_view bytes, int codePage);

// UTF-8 text in the code page's bytes, "?" for every character it has none for (and for every
// byte that is not UTF-8); code pages without a codec write Windows-1252.
std::string ConvertUtf8ToCodePage(std::string_view text, int codePage);

// The Windows-1252 byte of a code point, or -1 when the code page has none.
int UnicodeToCp1252(char32_t codePoint);

// Every byte one character of ISO-8859-1.
std::string Latin1ToUtf8(std::string_view bytes);
