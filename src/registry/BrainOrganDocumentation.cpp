// The help texts of the brain organ gene's fields; only Creatures 2 reads the gene.
#include "registry/DocumentationBuilders.h"
#include "registry/GeneFieldRegistry.h"

using namespace FieldHelp;

namespace
{

// Views are enough here because the entries point at string literals; they are turned into
// std::string when a record is built from them.
struct UnusedField
{
    std::string_view label;
    std::string_view key;
};

} // namespace

// Registers ten records, two for each of five fields: one for C2 with the real explanation and one
// for C3 that carries the shared text for unused fields.
void GeneFieldRegistry::RegisterBrainOrganDocumentation()
{
    // Class name and section are shared by both loops, so the two records of a field differ just
    // in the game and the help text.
    const std::string className = "BrainOrganGene";
    const std::string section = "Brain Organ Information";
    // The members are filled by position. Neighbouring literals are joined into one help text, so
    // each piece needs its own trailing space, and a comma between two pieces would end the text
    // early. Decimal figures in the texts are bytes divided by 255: 1 gives about 0.0039, written
    // as 0.004.
    const GeneFieldDocumentation records[] = {
        {section,
         "Clockrate",
         C2,
         AllTargets,
         {"clock_rate"},
         {},
         "Higher values make the brain try to use ATP more often, up to every brain update at 1.000 (255 in "
         "byte "
         "display). A successful attempt causes life force decay. A shortage injures the brain and leaves "
         "the "
         "creature unconscious until a later attempt succeeds. Zero stops regular attempts without slowing "
         "lobe "
         "updates."},
        {section,
         "Organ vulnerability",
         C2,
         AllTargets,
         {"lt_rate_change"},
         {},
         "Higher values make injuries lower long-term life force faster and speed healing when ATP is "
         "available. "
         "When long-term life force runs out, the brain fails and the creature dies. Zero prevents injury "
         "loss and "
         "healing, but not normal decay."},
        {section,
         "Lifeforce start value",
         C2,
         AllTargets,
         {"life_force"},
         {},
         "Higher values can delay brain failure, but ATP-shortage damage grows too, so doubling the value "
         "does not "
         "double the brain's lifetime. Zero acts like 0.004 (1 in byte display)."},
        {section,
         "Biotick start",
         C2,
         AllTargets,
         {"biotick_start_value"},
         {},
         "Higher values can bring the first attempt to use ATP sooner without changing how often later "
         "attempts "
         "happen. At Clockrate 0 only 1.000 (255 in byte display) triggers an attempt, on the first brain "
         "update."},
        {section,
         "ATP Damage coeff.",
         C2,
         AllTargets,
         {"atp_damage_coefficient"},
         {},
         "Higher values cause more injury per failed attempt to use ATP. At 1.000 (255 in byte display) one "
         "shortage can drain short-term life force. Zero acts like 0.004 (1 in byte display). The injury can "
         "add "
         "Injury Increase."},
    };
    for (const GeneFieldDocumentation& record : records)
        RegisterFieldDocumentation(className, record);

    // Labels and keys repeat those of the records above. A key renamed there has to be renamed
    // here too, or the C3 text would be filed under a key that the C2 text no longer uses.
    const UnusedField unused[] = {
        {"Clockrate", "clock_rate"},
        {"Organ vulnerability", "lt_rate_change"},
        {"Lifeforce start value", "life_force"},
        {"Biotick start", "biotick_start_value"},
        {"ATP Damage coeff.", "atp_damage_coefficient"},
    };
    // Builds a temporary record per field in the same member order as above, with the game and the
    // text as fixed parts.
    for (const UnusedField& field : unused)
        RegisterFieldDocumentation(className, {section,
                                               std::string(field.label),
                                               C3,
                                               AllTargets,
                                               {std::string(field.key)},
                                               {},
                                               std::string(BrainOrganUnusedText)});
}
