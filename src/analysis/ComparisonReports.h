#pragma once

#include <string>

#include "utils/HtmlText.h"

// Texts of the comparison reports, shared with their tests.

// The part after the last slash or backslash.
std::string FileNameFromPath(const std::string& path);
// The text in double quotes with its double quotes doubled.
std::string QuoteCsvField(const std::string& text);
// A text cell that a spreadsheet would run as a formula (it begins with "=", "+", "-", "@", a tab
// or a carriage return and is not a number) gets a leading apostrophe.
std::string GuardCsvFormula(const std::string& text);
