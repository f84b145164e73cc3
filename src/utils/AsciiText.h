#pragma once

#include <string>
#include <string_view>

// Letter-case helpers that touch only A-Z, so no result depends on the process locale.
std::string ToLowerAscii(std::string_view text);
bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b);

// The text without the blanks (spaces only) at its end, as fixed-width DNA texts are padded.
std::string_view WithoutTrailingBlanks(std::string_view text);
// The text without the C locale's white space (space, tab, line feed, vertical tab, form feed,
// carriage return) at either end.
std::string_view TrimAsciiSpace(std::string_view text);
