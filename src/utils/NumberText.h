#pragma once

#include <string>

// Numbers as a text stream of the classic locale prints them, whatever the process locale.

// A stream's default format: six significant digits, no trailing zeros (1, 0.5, 0.501961).
std::string FormatFloatDefault(double value);
// Fixed notation with exactly the given number of decimals (0.000000 for six).
std::string FormatFixed(double value, int decimals);
