// The help texts of the gait gene's fields.
#include "registry/DocumentationBuilders.h"
#include "registry/GeneFieldRegistry.h"

using namespace FieldHelp;

// Registers the help of GaitGene through RegisterFieldDocumentation, which throws std::logic_error
// if a key is unknown or already explained. RegisterGaitFields therefore has to run first.
void GeneFieldRegistry::RegisterGaitDocumentation()
{
    const std::string section = "Gait";
    // Appended to each of the three gait number texts; its leading space separates it from the
    // sentence before.
    const std::string_view tieBreak = " If several genes define this gait, the last to switch on wins. At "
                                      "the same stage, the last in the genome "
                                      "wins.";
    // Three records share the key "gait_number" and all targets, which is accepted only while
    // their generation masks do not overlap. The pose record claims all generations, so each of
    // its keys must exist in every one of them.
    const GeneFieldDocumentation records[] = {
        {section,
         "Gait number",
         C1,
         AllTargets,
         {"gait_number"},
         {},
         Join({GaitSelectionText("When walking starts"),
               " Special gaits 1 to 6 also need a gene for the next gait, and special gait 7 needs a target "
               "(IT).",
               tieBreak})},
        {section,
         "Gait number",
         C2,
         AllTargets,
         {"gait_number"},
         {},
         Join({GaitSelectionText("When walking starts"), " Each special gait needs a gene of its own.",
               tieBreak})},
        {section,
         "Gait number",
         C3,
         AllTargets,
         {"gait_number"},
         {},
         Join({GaitSelectionText("When walking"), " Holding hands with the pointer uses the 'Normal' gait.",
               tieBreak})},
        {section,
         "Poses",
         AllGames,
         AllTargets,
         {"pose1", "pose2", "pose3", "pose4", "pose5", "pose6", "pose7", "pose8"},
         {},
         "Selects a pose of this gait's walking animation. The poses play from top to bottom and repeat. "
         "'<empty>' "
         "ends the sequence and the entries after it are ignored. The first entry must contain a pose."},
    };
    // Each record is copied into the by-value parameter, and the array order becomes the order in
    // which the registry lists them.
    for (const GeneFieldDocumentation& record : records)
        RegisterFieldDocumentation("GaitGene", record);
}
