// The help texts of the emitter gene's fields.
#include "registry/DocumentationBuilders.h"
#include "registry/GeneFieldRegistry.h"

using namespace FieldHelp;

namespace
{

// Builds the help texts for the emitter gene's fields and registers them under one class name. It
// works in three passes: records for the organ and tissue choices, then a table of locus rows,
// then records for the linked gene, the emitter type and the chemical settings. Sentences shared
// between games are kept as views of string literals and joined into full texts while the tables
// are built. Each row carries a mask of the games it applies to, so one field can have a different
// text per game.
struct LocusRow
{
    // A mask rather than a single game, so one row can serve two games, as C1C2 does, or all of
    // them through AllGames.
    std::uint8_t games;
    // A view is enough here and for the note, because the rows fill both from string literals,
    // which live as long as the program.
    std::string_view key;
    std::string_view note;
    // Owns its characters, unlike the two views above, because many rows build their text with
    // Join at run time. A view of such a temporary result would dangle as soon as the row was
    // initialised.
    std::string text;
};

} // namespace

// Adding a help text normally means adding a row to one of the three tables, not another call.
// Keys such as 'rate', 'gain', 'threshold' and 'clear_source' are the ones RegisterEmitterFields
// gives its fields. They are plain strings that the compiler can't compare, so a key renamed there
// has to be renamed here as well.
void GeneFieldRegistry::RegisterEmitterDocumentation()
{
    // Same spelling as the ClassName constant that RegisterEmitterFields uses. The two are
    // separate literals, so they have to change together.
    const std::string className = "EmitterGene";
    // Heading shared by the organ, tissue, locus and 'Affects' records. Keeping it in one string
    // stops their group names from drifting apart.
    const std::string attachment = "Emitter Attachment";

    // Comes first in the texts that use it, so it has no leading line break. C3 doesn't use it:
    // there the record opens with its own sentence, because an emitter reads a neuron variable
    // instead of activity, loose dendrites or output.
    const std::string_view brainReads =
        "'Brain' reads a lobe's activity, its loose dendrites or a neuron's output.";
    // The leading line break means this must follow another sentence. Placed first in a Join, it
    // would open the help text with an empty line.
    const std::string_view creatureReads = "\n'Creature' reads values from the body and its surroundings.";
    // Joined only into the C2 and C3 organ texts. C1 leaves it out, in step with the
    // 'tissue/current_organ' record below, which covers C2C3 only.
    const std::string_view organReads =
        "\n'Current Organ' reads this gene's organ, or the body if it has none.";
    // Ends with a line break, so the tissue text that follows it in Join must start without one.
    const std::string_view somaticLines =
        "'Somatic' measures limb movement.\n'Circulatory' reads signals that receptors set.\n";
    // Closes the three creature tissue texts. It brings its own line break because the
    // 'Sensorimotor' sentence before it ends without one.
    const std::string_view drivesLine = "\n'Drive levels' reads drives set by receptors.";
    // Splits each choice by game only where the wording differs. 'Organ' has one record each for
    // C1, C2 and C3, while the brain tissue text is shared by C1C2 and separate for C3, where the
    // lobe is found by its 'Tissue ID'. The fifth value lists the field keys, and a key with a
    // suffix, such as 'tissue/creature', stands for the field under one particular organ choice.
    // Brain records list both 'tissue' and 'tissue/brain', so one text serves the plain key too.
    // The last value, where given, names that organ choice.
    const GeneFieldDocumentation attachmentRecords[] = {
        {attachment, "Organ", C1, AllTargets, {"organ"}, {}, Join({brainReads, creatureReads})},
        {attachment, "Organ", C2, AllTargets, {"organ"}, {}, Join({brainReads, creatureReads, organReads})},
        {attachment,
         "Organ",
         C3,
         AllTargets,
         {"organ"},
         {},
         Join({"'Brain' reads a neuron variable.", creatureReads, organReads})},
        {attachment,
         "Tissue",
         C1C2,
         AllTargets,
         {"tissue", "tissue/brain"},
         {},
         "Adding or removing lobe genes can change which lobe this choice reads.",
         "Brain"},
        {attachment,
         "Tissue",
         C3,
         AllTargets,
         {"tissue", "tissue/brain"},
         {},
         "Uses the lobe's 'Tissue ID'.\nIf several lobes share it, the last one added is used.\nIt can't "
         "read a "
         "brain neuron until a matching lobe exists.",
         "Brain"},
        {attachment,
         "Tissue",
         C1,
         AllTargets,
         {"tissue/creature"},
         {},
         Join({somaticLines,
               "'Reproductive' reports fertility and pregnancy.\n'Immune' reports death.\n'Sensorimotor' "
               "reports "
               "sleep, temperature, light and crowdedness, or gives a constant.",
               drivesLine}),
         "Creature"},
        {attachment,
         "Tissue",
         C2,
         AllTargets,
         {"tissue/creature"},
         {},
         Join({somaticLines,
               "'Reproductive' reports fertility and pregnancy.\n'Immune' reports death.\n'Sensorimotor' "
               "reports "
               "sleep and the creature's surroundings, or gives a constant.",
               drivesLine}),
         "Creature"},
        {attachment,
         "Tissue",
         C3,
         AllTargets,
         {"tissue/creature"},
         {},
         Join({somaticLines,
               "'Reproductive' reports fertility and pregnancy, or reads reproductive receptor "
               "signals.\n'Immune' "
               "reads the death signal that receptors set.\n'Sensorimotor' reports sleep and the creature's "
               "surroundings, reads involuntary action and gait signals, or gives a constant.",
               drivesLine}),
         "Creature"},
        {attachment,
         "Tissue",
         C2C3,
         AllTargets,
         {"tissue/current_organ"},
         {},
         "'Current Organ' doesn't use 'Tissue' to choose the value. A later emitter still needs the same "
         "'Tissue' to replace this one.",
         "Current Organ"},
    };
    // Registers the records in table order, all under the same class name, so the rows themselves
    // don't need to repeat it.
    for (const GeneFieldDocumentation& record : attachmentRecords)
        RegisterFieldDocumentation(className, record);

    // Stops in mid-sentence, with a trailing space, so that C1 can add '16 ticks.' and C2 '8
    // ticks.'. One step is 1 of 255, or about 0.0039, hence the 0.004 in the text. C3 has a text
    // of its own because it reads the latest animation step instead of a running count.
    const std::string_view muscleCount =
        "Counts each limb step as 1 (about 0.004 in decimal display). The count restarts every ";
    // Shared start of the 'Permanently Active' texts. What differs is how long a cleared value
    // stays cleared: up to the next refresh, every 16 ticks in C1 and every 8 in C2, but for good
    // in C3. Those endings bring their own line break.
    const std::string_view normallyFull = "Normally reads 1.000 (255 in byte display).";
    // A complete text by itself, which C3 uses unchanged. C2 adds the sentence about facing the
    // camera, so that behaviour mustn't be written into this shared part.
    const std::string_view upslope = "Reads how steeply the creature is walking uphill, up to 1.000 (255 in "
                                     "byte display) at 45 degrees or "
                                     "steeper.";
    // Mirrors the uphill text and is used the same way: alone for C3, extended for C2. A change to
    // the 45 degree limit or the full reading has to be made in both.
    const std::string_view downslope = "Reads how steeply the creature is walking downhill, up to 1.000 (255 "
                                       "in byte display) at 45 degrees or "
                                       "steeper.";
    // Used by the C2 slope rows only. It tells the reader that a slope reading can be out of date,
    // since turning toward or away from the camera doesn't reset it to zero.
    const std::string_view keepsFacingCamera =
        "\nKeeps its last reading while facing toward or away from the camera.";
    // Left open after 'it starts at ' because the two games put the same starting point in
    // different units first. C2 adds 128, which is 128 / 255 = 0.502 in decimal display. C3 adds
    // 0.500, which is 127.5 of 255 and is shown as 128. Merging the endings would make one of the
    // decimal figures wrong.
    const std::string_view bodyClock = "Reads this organ's clock rate, as set by its Organ gene and changed "
                                       "by 'Clock Rate' receptors.\nFor the "
                                       "body, it starts at ";
    // Covers only the reading after the organ has run. Each row adds what is read before the first
    // run, which differs between C2 and C3, and the trailing space keeps the two sentences apart.
    const std::string_view lifeForceRun =
        "After the organ runs, reads remaining short-term life force as a fraction "
        "of its starting amount. It falls with injury and decay. ";
    // Several rows may share a key, but their game masks must not overlap, or one game would have
    // two texts for the same locus. 'locus/dead', for instance, has separate C1, C2 and C3 rows
    // because biochemistry goes on after death only in C1. Figures are given in both displays by
    // dividing the byte by 255: 85 is about 0.333, 170 about 0.667 and 50 about 0.196. A row that
    // uses a shared view unchanged needs an explicit std::string, since a view doesn't convert
    // implicitly. The last row has the bare key 'locus' and covers attachments with no defined
    // source value.
    const LocusRow loci[] = {
        {C1C2, "locus/activity", "Brain > Lobe Activity",
         "Reads the share of the lobe's neurons that are firing. It's zero when none fire and 1.000 (255 in "
         "byte "
         "display) when all do."},
        {C1C2, "locus/loose", "Brain > # Loose dens/cells",
         "Type 0 and type 1 match the lobe's D0 and D1 dendrites. Loose dendrites have strength zero.\nWith "
         "the "
         "'Migrate if ANY dendrite is loose and this cell is firing' rule, it reads the fewest loose "
         "dendrites any "
         "neuron has. With the other migration rules, it reads how many neurons have one.\nEach dendrite or "
         "neuron "
         "counts as 1 (about 0.004 in decimal display)."},
        {C1C2, "locus/output", "Brain > neuron outputs",
         "Reads how far the neuron's state exceeds the lobe's threshold. It's zero while the neuron isn't "
         "firing.\nWith 'Winner Takes All (WTA)', only the lobe's strongest neuron keeps its output."},
        {C3, "locus/brain", "Brain",
         "Lobe and tract SVRules decide what the variable holds.\nThe emitter never responds to negative "
         "values "
         "unless 'Invert input signal' is checked, which turns them into values above 1.000."},
        {C1, "locus/muscles", "Creature > Somatic > Muscle energy used", Join({muscleCount, "16 ticks."})},
        {C2, "locus/muscles", "Creature > Somatic > Muscle energy used", Join({muscleCount, "8 ticks."})},
        {C3, "locus/muscles", "Creature > Somatic > Muscle energy used",
         "Reads about 0.004 (about 1 in byte display) for each limb that moved in the creature's latest "
         "animation "
         "step."},
        {AllGames, "locus/circulatory", "Creature > Circulatory",
         "Reads the signal that receptors at the same floating locus set."},
        {AllGames, "locus/fertile", "Creature > Reproductive > I am fertile",
         "Reads 1.000 (255 in byte display) when fertile, otherwise zero."},
        {AllGames, "locus/pregnant", "Creature > Reproductive > I am pregnant",
         "Reads 1.000 (255 in byte display) while the creature is pregnant, otherwise zero."},
        {C3, "locus/reproductive_signal", "Creature > Reproductive > receptor signals",
         "Reads the signal that receptors at this locus set."},
        {C1, "locus/dead", "Creature > Immune > I'm dead",
         "Reads 1.000 (255 in byte display) once the creature is dead, otherwise zero. Biochemistry keeps "
         "running "
         "after death. 'Clear source byte after reading' also clears the creature's death flag."},
        {C2, "locus/dead", "Creature > Immune > I'm dead",
         "Reads 1.000 (255 in byte display) once the creature is dead. Biochemistry stops at death, so this "
         "choice "
         "can't provide ongoing post-mortem chemistry. Loading a dead creature runs one check. 'Clear source "
         "byte "
         "after reading' also clears the creature's death flag."},
        {C3, "locus/dead", "Creature > Immune > I'm dead",
         "Reads the 'Die if non-zero!' receptor signal, which causes death if still above zero after "
         "biochemistry "
         "updates. 'Clear source byte after reading' can prevent receptor-triggered death in an organ that "
         "runs "
         "after the receptor's. Biochemistry stops at death."},
        {C1, "locus/constant", "Creature > Sensorimotor > Permanently Active",
         Join({normallyFull, "\nClearing it affects every emitter until it's refreshed, every 16 ticks."})},
        {C2, "locus/constant", "Creature > Sensorimotor > Permanently Active",
         Join({normallyFull, "\nClearing it affects every emitter until it's refreshed, every 8 ticks."})},
        {C3, "locus/constant", "Creature > Sensorimotor > Permanently Active",
         Join({normallyFull, "\nClearing it leaves it at zero for every emitter from then on."})},
        {AllGames, "locus/asleep", "Creature > Sensorimotor > I'm Asleep",
         "Reads 1.000 (255 in byte display) while the creature is asleep, otherwise zero."},
        {C1, "locus/cold", "Creature > Sensorimotor > Air is this cold",
         "Outdoors, reads 85 (about 0.333 in decimal display) at night, except in the jungle, and in the "
         "mountains "
         "at dawn and in the morning. Otherwise, it's zero."},
        {C2, "locus/cold", "Creature > Sensorimotor > Air is this cold",
         "Rises as the room's temperature falls below the middle of its range, reaching 1.000 (255 in byte "
         "display) at the coldest. Otherwise, it's zero."},
        {C1, "locus/hot", "Creature > Sensorimotor > Air is this hot",
         "Outdoors, reads 85 (about 0.333 in decimal display) in the jungle. Outdoors in the desert, reads "
         "85 at "
         "dawn, 170 (about 0.667) in the morning and 255 (1.000) in the afternoon. Otherwise, it's zero."},
        {C2, "locus/hot", "Creature > Sensorimotor > Air is this hot",
         "Rises as the room's temperature rises above the middle of its range, reaching 1.000 (255 in byte "
         "display) at the hottest. Otherwise, it's zero."},
        {C1, "locus/light", "Creature > Sensorimotor > Light level",
         "Follows the time of day. It reads 255 (1.000 in decimal display) in the afternoon, 200 in the "
         "morning, "
         "150 at dawn, 64 in the evening and zero at night."},
        {C2, "locus/light", "Creature > Sensorimotor > Light level",
         "Reads the light level of the creature's room."},
        {C1, "locus/crowdedness", "Creature > Sensorimotor > Crowdedness",
         "Rises as the creature of its own kind that it last noticed comes closer, from 50 (about 0.196 in "
         "decimal "
         "display) at 200 pixels or more to 250 beside it. It's zero while it isn't aware of one."},
        {C2, "locus/crowdedness", "Creature > Sensorimotor > Crowdedness",
         "Rises with the number of other creatures it can hear and how close they are. Four right beside it "
         "give "
         "about 255 (1.000 in decimal display). More can wrap it round to a low value."},
        {C3, "locus/crowdedness", "Creature > Sensorimotor > Crowdedness",
         "Reads how strongly the creature's room smells of the scent it gives off, not counting its own. "
         "Reads "
         "zero unless that scent is used for navigation."},
        {C2, "locus/radiation", "Creature > Sensorimotor > Ambient Radiation",
         "Reads the radiation level of the creature's room."},
        {C2, "locus/time_of_day", "Creature > Sensorimotor > Time of day",
         "Reads zero at dawn and about 50 (0.196 in decimal display) at other times."},
        {C2, "locus/season", "Creature > Sensorimotor > Season",
         "Reads zero on the first day of the year and 15 (about 0.059 in decimal display) on every other "
         "day."},
        {C2, "locus/air_quality", "Creature > Sensorimotor > Air quality",
         "Reads the air quality at the creature's head. It's 1.000 (255 in byte display) in the sky, 224 on "
         "the "
         "surface, 190 indoors and zero underwater. Inside a vehicle, it reads 128."},
        {C3, "locus/air_quality", "Creature > Sensorimotor > Air quality",
         "Reads 1.000 (255 in byte display), or zero while the creature's head is in a water room."},
        {C2, "locus/upslope", "Creature > Sensorimotor > How steep is the slope I'm facing (UP)",
         Join({upslope, keepsFacingCamera})},
        {C3, "locus/upslope", "Creature > Sensorimotor > How steep is the slope I'm facing (UP)",
         std::string(upslope)},
        {C2, "locus/downslope", "Creature > Sensorimotor > How steep is the slope I'm facing (DOWN)",
         Join({downslope, keepsFacingCamera})},
        {C3, "locus/downslope", "Creature > Sensorimotor > How steep is the slope I'm facing (DOWN)",
         std::string(downslope)},
        {C2, "locus/headwind", "Creature > Sensorimotor > Speed of wind coming towards me",
         "Despite its name, this reads the strength of wind blowing right through the room, whichever way "
         "the "
         "creature faces. It keeps its last value while no wind blows right."},
        {C2, "locus/tailwind", "Creature > Sensorimotor > Speed of wind coming from behind",
         "Despite its name, this reads the room's vertical wind while no wind blows right, whichever way the "
         "creature faces. Downward wind reads its strength, and upward wind wraps round to high values.\nIt "
         "keeps "
         "its last value while wind blows right."},
        {C3, "locus/unused", "Creature > Sensorimotor > choices in brackets",
         "Reads a shared placeholder, normally zero. Receptors at unsupported attachments can change it."},
        {C3, "locus/involuntary", "Creature > Sensorimotor > Involuntary Action",
         "Reads the signal that receptors set for the same involuntary action."},
        {C3, "locus/gait", "Creature > Sensorimotor > gaits",
         "Reads the signal that receptors set for the same gait."},
        {AllGames, "locus/drives", "Creature > Drive levels",
         "Reads the drive level that receptors set for the same drive."},
        {C2, "locus/clock", "Current Organ > Clock Rate",
         Join({bodyClock, "128 (about 0.502 in decimal display)."})},
        {C3, "locus/clock", "Current Organ > Clock Rate", Join({bodyClock, "0.500 (128 in byte display)."})},
        {C2C3, "locus/repair", "Current Organ > Repair Rate",
         "Reads the value that 'Repair Rate' receptors set, not the Organ gene's repair rate. It's zero "
         "until a "
         "receptor sets it."},
        {C2, "locus/life_force", "Current Organ > Life force",
         Join({lifeForceRun, "Before its first run, reads the organ's initial life force value."})},
        {C3, "locus/life_force", "Current Organ > Life force",
         Join({lifeForceRun, "Before its first run, the original engine reads 1.000 for explicit organs and "
                             "0.500 for the body. "
                             "The Ostrand Edition starts explicit organs at 'Lifeforce start value', with a "
                             "minimum of about "
                             "0.004."})},
        {AllGames, "locus", "Unsupported value", "This attachment has no defined source value."},
    };
    // Binds the registry, class name and heading once, so the loop passes only what changes from
    // row to row. The strings it is given are declared at the top of the method and outlive it.
    const RegisterEmitterLocusRecord registerLocus(*this, className, attachment);
    // Goes through the rows in table order. The mask is passed on as it stands, so a C1C2 row is
    // registered with one call, not one per game.
    for (const LocusRow& row : loci)
        registerLocus(row.games, row.key, row.note, row.text);

    // Used alone for C2 and with an added line for C3, where sex and 'Variant' can change the
    // target. There is no C1 record for 'Affects'. The body has a separate record, because it has
    // no Organ gene to open.
    const std::string_view affectsLine =
        "Click to edit the linked gene, or right-click to show it in the Gene Editor.";
    // Leaves the quotation mark open on purpose, because the text that follows closes it. C1 uses
    // this spelling of the empty choice, while C2 and C3 use '<nothing>'.
    const std::string_view withNone = "With '<NONE>";
    // Starts with the closing quotation mark and comma. Joined to the C1 opening it reads "With
    // '<NONE>', the emitter adds no chemical but still clears the value", so it can't stand alone.
    const std::string_view stillClears = "', the emitter adds no chemical but still clears the value when "
                                         "'Clear source byte after reading' is "
                                         "checked.";
    // The C2 and C3 counterpart of the '<NONE>' opening, with its quotation mark left open in the
    // same way.
    const std::string_view withNothing = "With '<nothing>";
    // Ends all three 'Sample Rate' texts. The games count the time between checks differently, in
    // biochemistry updates, clock cycles or organ runs, but the consequence for short signals is
    // the same.
    const std::string_view missedBetween = "\nA value that rises and falls between checks is missed.";
    // Ends with 'adds ' so that C1C2 can go on with 'about the amount above' and C3 with 'the
    // amount above'. By the 'Analogue' formula, a signal of 0.8 with a threshold of 0.3 gives 0.5
    // at a gain of 1.000, and 0.25 at a gain of 0.500.
    const std::string_view gainOpening =
        "Higher values add more chemical.\nWith 'Analogue', 1.000 (255 in byte display) adds ";
    // Explains why a gain of zero still has a use: the emitter responds and can clear its source
    // although it adds nothing.
    const std::string_view gainZero =
        "\nZero adds no chemical, but still allows 'Clear source byte after reading'.";
    // The comparison is strict, so a signal equal to the threshold gives no response, and it is
    // made after inversion. At 1.000, C1C2 can therefore never respond, as no byte exceeds 255. In
    // C3 a neuron variable of -0.5 inverts to 1 - (-0.5) = 1.5, which does exceed it, so the
    // endings differ.
    const std::string_view thresholdOpening = "The value after 'Invert input signal' must exceed this for a "
                                              "response.\nHigher values need a stronger "
                                              "signal and reduce 'Analogue' output.\n";
    // Group name for the chemical, rate, gain, threshold, clear and invert records. The two
    // emitter type records use a heading of their own.
    const std::string chemicalInformation = "Chemical Information";
    // The 'Affects' records leave the first key list empty and put their key in the second, so the
    // two lists must not be swapped. Digital and analogue have separate records, though they are
    // two settings of one choice: digital adds the full gain above the threshold, analogue only a
    // share of it. With a signal of 0.6, a threshold of 0.5 and a gain of 1.000, digital adds
    // 1.000 and analogue 0.1. Texts that depend on a game's timing or value range are split by
    // mask, while the type, clear and invert records hold for all games.
    const GeneFieldDocumentation laterRecords[] = {
        {attachment, "Affects", C2, AllTargets, {}, {"affects"}, std::string(affectsLine)},
        {attachment,
         "Affects",
         C3,
         AllTargets,
         {},
         {"affects"},
         Join({affectsLine, "\nSex and 'Variant' can change the target in-game."})},
        {attachment,
         "Affects",
         C2C3,
         AllTargets,
         {},
         {"affects/body"},
         "There is no Organ gene to open for the body.",
         "Body"},
        {"Emitter Type",
         "Analogue (output = (signal - threshold) * Gain)",
         AllGames,
         AllTargets,
         {"analogue_mode"},
         {},
         "Makes the amount of chemical depend on signal strength. A signal just above 'Threshold' adds "
         "little, "
         "while a stronger signal adds more."},
        {"Emitter Type",
         "Digital (output = Gain if signal > threshold)",
         AllGames,
         AllTargets,
         {"digital_mode"},
         {},
         "Treats the signal as an on/off condition. Every check above 'Threshold' adds the amount set by "
         "'Gain', "
         "even if the signal rises further."},
        {chemicalInformation, "Chemical", C1, AllTargets, {"chemical"}, {}, Join({withNone, stillClears})},
        {chemicalInformation, "Chemical", C2, AllTargets, {"chemical"}, {}, Join({withNothing, stillClears})},
        {chemicalInformation,
         "Chemical",
         C3,
         AllTargets,
         {"chemical"},
         {},
         Join({withNothing, stillClears,
               "\n\nWith metabolic fairness enabled, emitters that would let the creature make ATP without "
               "eating "
               "are switched off. Only the Ostrand Edition uses this."})},
        {chemicalInformation,
         "Sample Rate",
         C1,
         AllTargets,
         {"rate"},
         {},
         Join(
             {"At 1, the emitter checks the value on every biochemistry update. At 2, it checks every second "
              "update, and so on.",
              missedBetween})},
        {chemicalInformation,
         "Sample Rate",
         C2,
         AllTargets,
         {"rate"},
         {},
         Join(
             {"Counts organ clock cycles, including those without ATP, and restarts after 256. Checks at "
              "multiples of this value when ATP is available. Birth, new life stages and loading check every "
              "emitter.",
              missedBetween})},
        {chemicalInformation,
         "Sample Rate",
         C3,
         AllTargets,
         {"rate"},
         {},
         Join({"This value sets the approximate number of organ runs with enough ATP between checks. The "
               "first "
               "check is delayed.",
               missedBetween})},
        {chemicalInformation,
         "Gain",
         C1C2,
         AllTargets,
         {"gain"},
         {},
         Join({gainOpening, "about the amount above 'Threshold'.", gainZero})},
        {chemicalInformation,
         "Gain",
         C3,
         AllTargets,
         {"gain"},
         {},
         Join({gainOpening, "the amount above 'Threshold'.", gainZero})},
        {chemicalInformation,
         "Threshold",
         C1C2,
         AllTargets,
         {"threshold"},
         {},
         Join({thresholdOpening, "At 1.000 (255 in byte display), it never responds."})},
        {chemicalInformation,
         "Threshold",
         C3,
         AllTargets,
         {"threshold"},
         {},
         Join({thresholdOpening,
               "Only an inverted negative neuron variable can exceed 1.000 (255 in byte display)."})},
        {chemicalInformation,
         "Clear source byte after reading",
         AllGames,
         AllTargets,
         {"clear_source"},
         {},
         "When checked, clears the value only when the emitter responds. Other emitters, and the brain or "
         "body "
         "processes that use it, see zero until it's set again.\nWith 'Invert input signal', clearing makes "
         "the "
         "next inverted reading 1.000 (255 in byte display)."},
        {chemicalInformation,
         "Invert input signal",
         AllGames,
         AllTargets,
         {"invert_signal"},
         {},
         "When checked, the emitter uses 1.000 minus the value (255 minus it in byte display), so it "
         "responds to "
         "low values instead of high ones."},
    };
    // Takes the same route as the attachment records. Only the locus rows go through the separate
    // registrar.
    for (const GeneFieldDocumentation& record : laterRecords)
        RegisterFieldDocumentation(className, record);
}
