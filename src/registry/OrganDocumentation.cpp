// The help texts of the organ gene's fields.
#include "registry/DocumentationBuilders.h"
#include "registry/GeneFieldRegistry.h"

using namespace FieldHelp;

// Where C2 and C3 behave differently a field has one record for each game, and where they agree a
// single C2C3 record. Eight records thus cover five keys, each key once per game, and none is
// registered for C1. The keys have to match the table in RegisterOrganFields.
void GeneFieldRegistry::RegisterOrganDocumentation()
{
    const std::string section = "Header Information";
    // These openings hold what is true for both games; the records append what differs. They are
    // views of string literals, which live for the whole program, so no copy is needed to keep
    // them valid. A change here alters the help of both games.
    const std::string_view clockOpening = "Higher values make the organ try more often to use ATP to process "
                                          "its emitters and reactions; at 1.000 "
                                          "(255 in byte display) it tries at every biochemistry update.";
    // The byte display counts in steps of 1/255, so 1 stands for 1/255 = 0.0039, shown as 0.004,
    // and 255 for 1.000.
    const std::string_view lifeForceOpening =
        "Higher values can delay the organ's failure, but injuries and healing scale with the starting "
        "amount, so "
        "doubling it doesn't double the organ's lifetime. Zero acts like 0.004 (1 in byte display).";
    // Holds for both games, but the size of the damage doesn't: the C2 record speaks of up to the
    // full starting life force, the C3 record of 1/255 of it. Zero differs too, so these sentences
    // can't move into the opening.
    const std::string_view atpOpening =
        "Higher values inflict more injury each time the organ tries to process its "
        "emitters and reactions without enough ATP.";
    // The pieces appended with Join start with a blank of their own, which separates them from the
    // opening. The C2 life force record adds nothing to its opening and therefore converts the
    // view explicitly, as std::string has no implicit conversion from std::string_view.
    const GeneFieldDocumentation records[] = {
        {section,
         "Clockrate",
         C2,
         AllTargets,
         {"clock_rate"},
         {},
         Join({clockOpening,
               " A 'Current Organ > Clock Rate' receptor in this organ overrides the rate during that "
               "processing. Zero stops these regular attempts, but birth, aging and loading still "
               "trigger processing without ATP."})},
        {section,
         "Clockrate",
         C3,
         AllTargets,
         {"clock_rate"},
         {},
         Join({clockOpening,
               " Zero stops these regular attempts. A 'Current Organ > Clock Rate' receptor in this "
               "organ overrides the rate and still updates when emitters and reactions aren't being "
               "processed."})},
        {section,
         "Organ vulnerability",
         C2C3,
         AllTargets,
         {"repair_rate"},
         {},
         "Higher values make injuries lower the long-term life force faster; when it runs out, the organ "
         "stops "
         "working for good. Zero prevents this loss from injuries, but not the normal decay. 'Current Organ "
         "> Repair "
         "Rate' receptors heal short-term damage only with ATP. High vulnerability together with strong "
         "repair can "
         "make the life force fluctuate."},
        {section, "Lifeforce start value", C2, AllTargets, {"life_force"}, {}, std::string(lifeForceOpening)},
        {section,
         "Lifeforce start value",
         C3,
         AllTargets,
         {"life_force"},
         {},
         Join({lifeForceOpening, " Only the Ostrand Edition uses this value."})},
        {section,
         "Biotick start",
         C2C3,
         AllTargets,
         {"init_clock"},
         {},
         "A higher starting value can make the organ try to run its emitters and reactions sooner, and can "
         "shift "
         "when its later attempts happen relative to other organs. At zero the clock starts empty."},
        {section,
         "ATP Damage coeff.",
         C2,
         AllTargets,
         {"zero_energy_damage"},
         {},
         Join({atpOpening,
               " At 1.000 (255 in byte display) a shortage removes up to the full starting life force "
               "from the short-term life force. Zero acts like 0.004 (1 in byte display). The damage "
               "can also add Injury Increase."})},
        {section,
         "ATP Damage coeff.",
         C3,
         AllTargets,
         {"zero_energy_damage"},
         {},
         Join({atpOpening,
               " At 1.000 (255 in byte display) each shortage removes 1/255 of the organ's starting life "
               "force. Zero prevents this damage. The damage also adds the Injury chemical."})},
    };
    // The class name has to be the one RegisterOrganFields uses.
    for (const GeneFieldDocumentation& record : records)
        RegisterFieldDocumentation("OrganGene", record);
}
