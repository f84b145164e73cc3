// The help texts of the initial concentration gene's fields.
#include "registry/DocumentationBuilders.h"
#include "registry/GeneFieldRegistry.h"

using namespace FieldHelp;

// Registers help for the chemical and amount fields. The chemical text serves all games, while the
// amount has two records, because in C2 the concentration is set at birth and in C1C3 when the
// gene switches on.
void GeneFieldRegistry::RegisterInitialConcentrationDocumentation()
{
    // Closes both amount texts, so it starts with a blank; the sentences before it end at their
    // full stop without one.
    const std::string_view laterChanges = " Natural decay and other genes can change it afterwards.";
    const GeneFieldDocumentation records[] = {
        {"Chemical Information",
         "Chemical",
         AllGames,
         AllTargets,
         {"chemical"},
         {},
         "Selects the chemical whose concentration this gene sets. If several genes set the same chemical at "
         "the "
         "same stage, the last in genome order is used."},
        {"Chemical Information",
         "Concentration",
         C1C3,
         AllTargets,
         {"amount"},
         {},
         Join({"Sets the chemical to this concentration when the gene switches on, replacing its current "
               "level.",
               laterChanges})},
        {"Chemical Information",
         "Concentration",
         C2,
         AllTargets,
         {"amount"},
         {},
         Join({"Sets the chemical to this concentration at birth.", laterChanges})},
    };
    for (const GeneFieldDocumentation& record : records)
        RegisterFieldDocumentation("InitialConcentrationGene", record);
}
