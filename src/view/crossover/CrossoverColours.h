#pragma once

#include <cstdint>

// The fixed colours the crossover diagram and its legend share; everything else they draw in
// the system's colours.
struct RgbColour
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const RgbColour&) const = default;
};

inline constexpr RgbColour ThisGenomeColour{47, 128, 237};
inline constexpr RgbColour PartnerGenomeColour{155, 89, 182};
inline constexpr RgbColour SmallRiskColour{242, 169, 0};
// Risk of 10 or more, extra copies, missing genes, deletions and duplications.
inline constexpr RgbColour DamageColour{214, 39, 40};

inline constexpr RgbColour SideColour(int side)
{
    return side == 0 ? ThisGenomeColour : PartnerGenomeColour;
}
inline constexpr RgbColour RiskColour(int affectedGenes)
{
    return affectedGenes <= 9 ? SmallRiskColour : DamageColour;
}
