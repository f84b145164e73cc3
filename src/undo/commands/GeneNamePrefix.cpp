/*
 * Swaps the id at the head of a caption only when the digits there really spell the old id.
 */
#include "undo/commands/GeneNamePrefix.h"

#include <cstddef>

namespace
{

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// White space as the C library's classic locale has it.
bool IsWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

std::string RenumberGeneNamePrefix(const std::string& caption, std::uint8_t oldId, std::uint8_t newId)
{
    std::size_t digits = 0;
    while (digits < caption.size() && IsDigit(caption[digits]))
        ++digits;
    // The size test comes before the index, so a caption of digits alone is not read past its end.
    if ((digits != 3 && digits != 4) || digits == caption.size() || !IsWhiteSpace(caption[digits]))
        return caption;
    int value = 0;
    for (std::size_t i = 0; i < digits; ++i)
        value = value * 10 + (caption[i] - '0');
    if (value != oldId)
        return caption;

    std::string number = std::to_string(newId);
    // For new id 7, "012" becomes "007" and "0012" becomes "0007". An id has at most three digits,
    // so it never outgrows the prefix.
    if (number.size() < digits)
        number.insert(0, digits - number.size(), '0');
    return number + caption.substr(digits);
}
