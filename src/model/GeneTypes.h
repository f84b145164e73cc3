#pragma once

#include <cstdint>
#include <string_view>

// One of the nineteen gene classes a (type, subtype) pair makes.
struct GeneTypeInfo
{
    std::uint8_t type;
    std::uint8_t subtype;
    std::string_view className;
    std::string_view shortName;
    std::string_view displayName;
    // The first DNA generation whose genomes have this pair.
    std::int32_t firstGeneration;
};

// Null for a pair that has no gene class.
const GeneTypeInfo* FindGeneTypeInfo(std::uint8_t type, std::uint8_t subtype);

// "Brain", "Biochemistry", "Creature" or "Organ" for types 0 to 3, else "Unknown".
std::string_view GetGeneCategoryName(std::uint8_t type);
