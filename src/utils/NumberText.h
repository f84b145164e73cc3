#pragma once

#include <string>

// The text printf's "%f" gives (six decimals), whatever the process locale.
std::string FormatFixed6(double value);
