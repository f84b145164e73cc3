// The help texts of the appearance gene's fields.
#include "registry/DocumentationBuilders.h"
#include "registry/GeneFieldRegistry.h"

using namespace FieldHelp;

// Fills the registry with help for three appearance gene fields: region, variety and genus. The
// texts sit in one local table, and the loop at the end registers each row under "AppearanceGene".
// A field has one row for each game whose behavior needs its own wording, so the same label and
// key return with a different game constant. The genus rows cover C2 and C3 only, just as
// RegisterAppearanceFields defines no genus field for generation 1.
void GeneFieldRegistry::RegisterAppearanceDocumentation()
{
    // All rows share this heading; a row that spelled it differently would carry a different
    // section from its siblings.
    const std::string section = "Appearance Setting";
    // The keys must match those given to AppearanceField ("region", "variety", "genus"), while the
    // labels may differ: the genus field is labeled "Species to use for these body parts" there.
    // When a game behaves differently, change only the row with its constant.
    const GeneFieldDocumentation records[] = {
        {section,
         "Body Area",
         C1,
         AllTargets,
         {"region"},
         {},
         "Chooses the body parts that use this 'Parts ID'. When several genes affect the same area, the last "
         "in "
         "genome order wins. 'Tail + create' needs tail sprites; stock C1 has none and cannot create the "
         "creature "
         "without them."},
        {section,
         "Body Area",
         C2,
         AllTargets,
         {"region"},
         {},
         "Chooses the body parts that use this 'Parts ID' and donor species. When several genes affect the "
         "same "
         "area, the last in genome order wins. A tail needs 'Tail + create'."},
        {section,
         "Body Area",
         C3,
         AllTargets,
         {"region"},
         {},
         "Chooses the body parts that use this 'Parts ID' and donor species; 'Head' includes the ears. At "
         "each life "
         "stage the last gene for an area in genome order wins. 'Tail' and 'Hair' use the head's settings "
         "unless a "
         "gene for that part takes effect at that stage."},
        {section,
         "Parts ID",
         C1,
         AllTargets,
         {"variety"},
         {},
         "Chooses the breed slot of this area's sprites and body data, within the creature's species. When "
         "files "
         "are missing the game may use an earlier slot."},
        {section,
         "Parts ID",
         C2,
         AllTargets,
         {"variety"},
         {},
         "Chooses the breed slot of this area's sprites and body data. When files are missing the game may "
         "use an "
         "earlier slot."},
        {section,
         "Parts ID",
         C3,
         AllTargets,
         {"variety"},
         {},
         "Chooses the breed slot of this area's sprites and body data. When files are missing the game tries "
         "earlier slots, then later ones. Slots 1A to FE need the Ostrand Edition."},
        {section,
         "Species of bodypart donor",
         C2,
         AllTargets,
         {"genus"},
         {},
         "Chooses the species whose sprites and body data this area uses; the creature keeps its own "
         "species. "
         "'Female Norn parts (4)' uses the female Norn files for both sexes. Missing Geat sprites crash "
         "stock C2; "
         "the Ostrand Edition uses Norn sprites instead."},
        {section,
         "Species of bodypart donor",
         C3,
         AllTargets,
         {"genus"},
         {},
         "Chooses the species whose sprites and body data this area uses; the creature keeps its own "
         "species. "
         "'Norn (4)' is the same as 'Norn'. When files are missing the game may use another species, "
         "preferring "
         "earlier entries of the list."},
    };
    // The rows are registered in table order, and the class name must be the one
    // RegisterAppearanceFields uses.
    for (const GeneFieldDocumentation& record : records)
        RegisterFieldDocumentation("AppearanceGene", record);
}
