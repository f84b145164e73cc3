#pragma once

#include <string>
#include <string_view>

// Letter-case helpers that touch only A-Z, so no result depends on the process locale.
std::string ToLowerAscii(std::string_view text);
bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b);
// Whether the text ends with the ending in any case of A-Z; file kinds are told by their names so.
bool EndsWithIgnoringCase(std::string_view text, std::string_view ending);
// The extension of a path's file name without its dot, in lower case; empty for none.
std::string LowerCaseExtension(std::string_view path);

// The text without the blanks (spaces only) at its end, as fixed-width DNA texts are padded.
std::string_view WithoutTrailingBlanks(std::string_view text);
// The text without the C locale's white space (space, tab, line feed, vertical tab, form feed,
// carriage return) at either end.
std::string_view TrimAsciiSpace(std::string_view text);
