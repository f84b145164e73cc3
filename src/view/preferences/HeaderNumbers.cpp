/*
 * Turns typed text into a header byte, or refuses it. For a maximum of 8, "8" passes, while "9",
 * "-1", "8a", " 8" and an empty text give nullopt, as does a number too large for int.
 */
#include "view/preferences/HeaderNumbers.h"

#include <charconv>

std::optional<std::uint8_t> ReadHeaderNumber(std::string_view text, int maximum)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (text.empty() || result.ec != std::errc() || result.ptr != end || value < 0 || value > maximum)
        return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

std::string VariantRefusal()
{
    return "Variant must be a number between 0 and " + std::to_string(HighestVariant) + ".";
}
