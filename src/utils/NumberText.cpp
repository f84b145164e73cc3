#include "utils/NumberText.h"

#include <charconv>

std::string FormatFixed6(double value)
{
    // Room for the 309 integer digits of the largest double, sign, point and decimals.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    return std::string(buffer, result.ptr);
}
