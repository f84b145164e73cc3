// The help texts of the pigment gene's fields.
#include "registry/DocumentationBuilders.h"
#include "registry/GeneFieldRegistry.h"

using namespace FieldHelp;

// The color and intensity keys have one record for C1 and C2 together and another for C3, because
// averaging and the effect of a change differ there. The three "gext" keys are documented for C1
// alone. In all, seven records cover five keys.
void GeneFieldRegistry::RegisterPigmentDocumentation()
{
    const std::string information = "Pigment Information";
    // A section of its own for the C1 extension fields, which keeps them apart from the pigment's
    // normal color and intensity.
    const std::string extension = "Gene Extension (Color Bleed)";
    // Shared by both intensity records, which then describe how the change spreads over light and
    // dark areas. With 128 as the neutral value, 200 adds color and 50 removes it.
    const std::string_view intensityOpening =
        "128 is neutral. Higher values add more of the selected color and lower values remove more.";
    // The extension's rotation and swap texts end with ColorBleedExtensionText, picked by
    // "rotation" or "swap". That argument is not the field key, which carries the prefix "gext_",
    // so the two must not be exchanged.
    const GeneFieldDocumentation records[] = {
        {information,
         "Color",
         C1C2,
         AllTargets,
         {"color"},
         {},
         "The 'Intensity' values of the applicable genes for the same color are averaged. A color without "
         "such a "
         "gene uses the normal 'Intensity', 128."},
        {information,
         "Color",
         C3,
         AllTargets,
         {"color"},
         {},
         "The 'Intensity' values of the applicable genes for the same color are averaged within the stage in "
         "use. A "
         "color without a gene at that stage uses the normal 'Intensity', 128."},
        {information,
         "Intensity",
         C1C2,
         AllTargets,
         {"amount"},
         {},
         Join({intensityOpening, " The change is largest in mid-tones."})},
        {information,
         "Intensity",
         C3,
         AllTargets,
         {"amount"},
         {},
         Join({intensityOpening,
               " Light and dark areas receive the same adjustment, limited by how much color they "
               "can gain or lose."})},
        {extension,
         "Enable color bleed extension",
         C1,
         AllTargets,
         {"gext"},
         {},
         "Requires C1 1.0.3 or later."},
        {extension,
         "Rotation",
         C1,
         AllTargets,
         {"gext_rotation"},
         {},
         Join({"Below 128 the combined rotation shifts red toward green, green toward blue and blue toward "
               "red; "
               "above 128 the cycle reverses. 128 is neutral, and farther from it gives a stronger shift.",
               ColorBleedExtensionText("rotation")})},
        {extension,
         "Swap",
         C1,
         AllTargets,
         {"gext_swap"},
         {},
         Join({"The combined swap mixes red and blue more strongly the farther it is from 128, the neutral "
               "value.",
               ColorBleedExtensionText("swap")})},
    };
    // The records are local and the loop passes them by reference, so they exist only until this
    // method returns.
    for (const GeneFieldDocumentation& record : records)
        RegisterFieldDocumentation("PigmentGene", record);
}
