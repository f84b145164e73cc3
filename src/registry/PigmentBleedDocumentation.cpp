// The help texts of the pigment bleed gene's fields.
#include "registry/DocumentationBuilders.h"
#include "registry/GeneFieldRegistry.h"

using namespace FieldHelp;

namespace
{

// The parts of a help text that don't depend on the game. The views point at string literals, so
// they stay valid.
struct BleedValue
{
    std::string_view label;
    std::string_view key;
    std::string_view opening;
};

} // namespace

// Registers four records, two values for each of two games. The opening is the same in both games,
// while PigmentBleedCombinationText supplies an ending chosen by key and game, which is why C2 and
// C3 can't share a record.
void GeneFieldRegistry::RegisterPigmentBleedDocumentation()
{
    const std::string section = "Color Information";
    const BleedValue values[] = {
        {"Rotation", "rotation",
         "Below 128 the combined rotation shifts red toward green, green toward blue and blue toward red; "
         "above 128 "
         "the cycle reverses. Farther from the neutral 128 gives a stronger shift."},
        {"Swap", "swap",
         "The combined swap mixes red and blue more strongly the farther it is from the neutral 128."},
    };
    for (const std::uint8_t game : {C2, C3})
    {
        for (const BleedValue& value : values)
        {
            // The key serves twice, as the field key from RegisterPigmentBleedFields and as the
            // choice of ending, so both uses change together.
            RegisterFieldDocumentation("PigmentBleedGene",
                                       {section,
                                        std::string(value.label),
                                        game,
                                        AllTargets,
                                        {std::string(value.key)},
                                        {},
                                        Join({value.opening, PigmentBleedCombinationText(value.key, game)})});
        }
    }
}
