#pragma once

#include <cstdint>

// The header values a newly created gene gets.
struct GeneHeaderDefaults
{
    std::uint8_t switchOn = 0;
    bool duplicable = true;
    bool isMutable = true;
    bool removable = true;
    std::uint8_t mutabilityWeighting = 128;
    std::uint8_t sex = 0; // 0 both, 1 male only, 2 female only
    bool doNotExpress = false;
    std::uint8_t variant = 0;
    bool useCustom = false; // per-type entries only: they replace the default while this is set
};
