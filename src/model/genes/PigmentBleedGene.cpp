/*
 * Lists the two body bytes, rotation before swap, in a field table for the base class and words
 * them for the summary.
 */
#include "model/genes/PigmentBleedGene.h"

namespace
{

std::string ValueText(std::uint8_t value)
{
    return std::to_string(value) + (value == 128 ? " (neutral)" : "");
}

} // namespace

std::string PigmentBleedGene::GetSummary() const
{
    return "Pigment Bleed Gene - Rotation: " + ValueText(rotation) + ", Swap: " + ValueText(swap);
}

std::span<const BodyField<PigmentBleedGene>> PigmentBleedGene::GetBodyFields()
{
    // Static, because the returned span only points at the table.
    static constexpr std::array<BodyField<PigmentBleedGene>, 2> fields{{
        ByteField("Colour Rotation", &PigmentBleedGene::rotation),
        ByteField("Colour Swap", &PigmentBleedGene::swap),
    }};
    return fields;
}
