#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The numbers typed into the header dialogs: the whole text, base 10, within 0 to the maximum.
std::optional<std::uint8_t> ReadHeaderNumber(std::string_view text, int maximum);

inline constexpr int HighestMutabilityWeighting = 255;
inline constexpr int HighestVariant = 8;

// The texts that refuse a number, titled "Invalid Input".
inline constexpr std::string_view DefaultHeaderDegreeRefusal =
    "Mutation degree must be a number between 0 and 255.";
inline constexpr std::string_view BulkHeaderDegreeRefusal =
    "Mutability degree must be a number between 0 and 255.";
std::string VariantRefusal();
