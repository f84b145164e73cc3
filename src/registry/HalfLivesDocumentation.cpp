// The help texts of the half-lives gene's fields.
#include "registry/DocumentationBuilders.h"
#include "registry/GeneFieldRegistry.h"

using namespace FieldHelp;

// Registers help for the two half-lives keys, half_lives and half_life. The table holds one record
// for the whole chemical table and two for half_life, split by game because the value range ends
// decay differently in C1C2 and C3.
void GeneFieldRegistry::RegisterHalfLivesDocumentation()
{
    // Carries its own trailing blank, since the sentence that follows it in both half_life records
    // starts without one.
    const std::string_view slower = "Higher values slow natural decay. ";
    const GeneFieldDocumentation records[] = {
        {"Half Lives",
         "Chemical",
         AllGames,
         AllTargets,
         {"half_lives"},
         {},
         "One Half-Lives gene sets a separate natural decay rate for every chemical. You don't need a gene "
         "per "
         "chemical."},
        {"Half Lives",
         "Half-life",
         C1C2,
         AllTargets,
         {"half_life"},
         {},
         Join({slower,
               "At 0-7, the chemical decays completely at each biochemistry update. Values in the same "
               "group of eight (8-15, 16-23 and so on) behave the same."})},
        {"Half Lives",
         "Half-life",
         C3,
         AllTargets,
         {"half_life"},
         {},
         Join({slower, "At 0, the chemical decays completely at each biochemistry update. At 172 and above, "
                       "natural decay "
                       "stops."})},
    };
    // The class name and the keys in the records must match those the field registration uses.
    for (const GeneFieldDocumentation& record : records)
        RegisterFieldDocumentation("HalfLivesGene", record);
}
