// The help texts of the brain lobe gene's fields: the DNA1 and DNA2 lobe with its cell body and
// two dendrite types, and the DNA3 lobe whose dendrites belong to the brain tracts.
#include "registry/DocumentationBuilders.h"
#include "registry/GeneFieldRegistry.h"

using namespace FieldHelp;

namespace
{

// Registers the help of the brain lobe gene in three passes. A large table covers the lobe, its
// cell body and the attachment of its dendrites, a short table of wiring flags is expanded into
// records for both dendrite types, and a last table covers migration, learning and strength.
// Sentences shared by several records are held in local pieces and put together with Join, so a
// shared fact is worded once. Records are split by game where the behavior differs, and one record
// serves C1 and C2 together where it doesn't. The last pass registers through an object that is
// given the C1 lobe note, while the first two call RegisterFieldDocumentation directly.
struct WiringFlag
{
    // The name the flag is shown under; it becomes the record's label.
    std::string_view label;
    // The bit's position, not its mask: 4 stands for the fifth bit. It is written into the key as
    // "/4".
    int bit;
    // A view of a string literal, which lives as long as the program; it is copied into a
    // std::string when the record is built.
    std::string_view text;
};

} // namespace

// The shared pieces come first because the tables below read them while they are being built. A
// piece that opens a text starts with its first word; a piece that follows another starts with a
// space. Keep that difference when moving pieces around, or words will run together or a text will
// begin with a blank.
void GeneFieldRegistry::RegisterBrainLobeDocumentation()
{
    // Must be the same name in all three passes, so that the lobe's help stays under one gene
    // class.
    const std::string className = "BrainLobeGene";
    // Closes the texts of settings that are values in their own right: threshold, leakage, rest
    // state, and the two relax rates. Interval settings use rateTail instead.
    const std::string receptorTail = " Brain receptors can replace this value.";
    // The variant for settings that count brain updates between steps: "LTW gain rate", "Gain
    // every" and "Lose every". Their texts end by explaining the unchecked state, so "this value"
    // would be unclear there.
    const std::string rateTail = " Brain receptors can replace the rate.";
    // Joined by hand into the C1 texts for input gain and the state rule, and handed to
    // registerWithNote for the whole last table. The C2 records of the first table never use it,
    // since their texts describe other limits.
    const std::string c1Note = " Lobes 0-5 don't use it.";

    // Opens both "Lobe #" texts. Only the C1 text goes on to name 'Switch On' as something that
    // can change the numbers; the C2 text names sex restrictions alone.
    const std::string_view genomeOrder =
        "Genome order determines lobe roles, and duplicated lobes are numbered last.";
    // Opens the "Yes" text for C1 and C2. A copied output only ever raises the Perception neuron:
    // by this wording, an output of 40 leaves a state of 60 alone, while an output of 80 lifts it
    // to 80.
    const std::string_view blockSentences = "Each perceptible lobe has its own block of Perception neurons, "
                                            "in lobe-number order. Its output raises "
                                            "those neurons' state when it is higher.";
    // For C1 only, where it closes both "Yes" and "Mutually exclusive". C2 gives the Perception
    // lobe's own setting an effect, so its records use shiftSentence in the same place.
    const std::string_view ignoreSentence = " The Perception lobe's own setting is ignored.";
    // The C2 counterpart of ignoreSentence. The two contradict each other, so a text for both
    // games can't hold either of them.
    const std::string_view shiftSentence =
        " On the Perception lobe itself, the setting shifts the instinct inputs that come from other lobes.";
    // Stands last in the two C2 perception texts. The C1 "Yes" text has its own sentence about
    // neurons that don't fit, because there it is said of the game without naming the Ostrand
    // Edition.
    const std::string_view fitSentence = " The Ostrand Edition leaves out neurons that don't fit.";
    // Common to C1 and C2, whose texts then differ in which lobes need a state rule that reads
    // state: lobes 6 and up in C1, every lobe in C2. As an example of the wording, a state of 100
    // with a rest state of 20 is back at 20 after one update when the rate is 0.
    const std::string_view leakageSentences = "Sets how quickly each neuron's state returns to 'Rest State' "
                                              "after each update. Higher values are slower, "
                                              "and 0 resets it at once.";
    // The link to the threshold follows from the "Nominal Threshold" text, where output is state
    // minus threshold. With a rest state of 30 and a threshold of 20, an idle neuron still outputs
    // 10. Change the two texts together.
    const std::string_view restSentences = "Sets the state each neuron returns to at the 'Leakage rate'. If "
                                           "it's above 'Nominal Threshold', it can "
                                           "keep idle neurons active.";
    // The three examples fit a factor of the value over 256: 255 gives about 0.996, 128 gives 0.5
    // and 0 gives 0. The scaling comes before the state rule, which is why the texts on full input
    // (255) say "before 'Input gain'".
    const std::string_view gainSentences = "Scales each dendrite type's summed input before the 'State Rule' "
                                           "reads it. 255 passes it almost unchanged, "
                                           "128 halves it and 0 blocks it.";
    // Used for C1 and C2 alike. In C1 it stands between the rule's description and c1Note, so it
    // has to stay a sentence that makes sense without either neighbor.
    const std::string_view emptyRule = " An empty rule sets state to zero and silences the lobe.";
    // The wrap counts from the number of lobes: in a genome with 10 lobes, source number 12 means
    // lobe 2. It forms the entire C2 text, while C1 adds that lobes 0-5 don't use their dendrites.
    const std::string_view sourceSentences = "The chosen lobe supplies input to this dendrite type. "
                                             "'Other...' numbers past the last lobe count again "
                                             "from lobe 0.";
    // Says "can get" because both games attach conditions, which the records add after it. They
    // differ in what a neuron without dendrites of a type reads: an earlier neuron's input in C1,
    // full input (255) in C2.
    const std::string_view minimumSentence =
        "Sets the fewest dendrites of this type each neuron can get at birth.";
    // Kept apart from belowSentence because the C2 text puts a sentence about lobes without
    // dendrites between the two. Both limits have to be 0 for a type to have no dendrites; a
    // maximum of 0 with a minimum of 2 is the case belowSentence describes.
    const std::string_view maximumSentences = "Sets the most dendrites of this type each neuron can get at "
                                              "birth. With 'Minimum #' also at 0, 0 gives "
                                              "this type no dendrites.";
    // Covers a maximum smaller than the minimum, such as 2 with a minimum of 5. It gives no
    // resulting number, only that a higher value is read.
    const std::string_view belowSentence = " Below 'Minimum #', the game reads a higher value instead.";
    // Defines the home neuron, a term the rest of both Fanout texts and several wiring flags rely
    // on. The games part after this: positions past an edge stop there in C1 and wrap around in
    // C2.
    const std::string_view fanoutSentences = "Sets how far each neuron's extra dendrites can land from its "
                                             "home neuron, in neurons along each axis. Home "
                                             "neurons are spaced evenly across the source lobe.";
    // Shared by the two halves of 'Split lobe by dtype', which exclude opposite halves of the
    // lobe. It separates two cases that are easily mixed up: a neuron without this type in a lobe
    // that has dendrites reads 255, but in a lobe with no dendrites at all both types read 0.
    const std::string_view excludedTail = " The excluded neurons read full input (255) for this type before "
                                          "'Input gain', and if the entire lobe has "
                                          "no dendrites, both types read 0.";

    // Each record gives section, label, games, targets, field keys, a second key list and the
    // text. The second list is filled only for "Lobe #", whose "lobe/number" stands there while
    // its field keys stay empty. A slash in a field key narrows it to one choice or flag, as in
    // "perceptible/no" or "celltype_flags/wta". One record can serve several keys, so both
    // position fields share a text. Pieces held as string views need an explicit std::string when
    // they are used without Join.
    const GeneFieldDocumentation records[] = {
        {"Lobe ID",
         "Lobe #",
         C1,
         AllTargets,
         {},
         {"lobe/number"},
         Join({genomeOrder, " 'Switch On' and sex restrictions can change these numbers in the game."})},
        {"Lobe ID",
         "Lobe #",
         C2,
         AllTargets,
         {},
         {"lobe/number"},
         Join({genomeOrder,
               " Sex restrictions can change these numbers in the game. The Ostrand Edition uses only "
               "the first 255 lobes."})},
        {"Definition",
         "Lobe ID",
         C3,
         AllTargets,
         {"lobe_id"},
         {},
         "Tracts identify lobes by this ID. The game uses fixed IDs such as driv for drives, attn for "
         "attention and "
         "decn for decisions. IDs are case-sensitive; with repeated IDs the game uses the first lobe and "
         "tracts "
         "connect to the last."},
        {"Lobe Position and Size",
         "X, Y",
         C1C2,
         AllTargets,
         {"x_position", "y_position"},
         {},
         "Positions the lobe in the 64x64 brain display without changing how the brain works. The game moves "
         "it "
         "back from the right or bottom edge before any automatic widening."},
        {"Lobe Position and Size",
         "X, Y",
         C3,
         AllTargets,
         {"x_position", "y_position"},
         {},
         "Sets where brain viewers such as the Vat Kit draw the lobe; it doesn't affect how the brain "
         "works."},
        {"Lobe Position and Size",
         "Width, Height",
         C1,
         AllTargets,
         {"width", "height"},
         {},
         "Lobes 1-7 are widened to fit their required inputs or outputs and become 32x32 above 1024 neurons. "
         "Perception must have room for every neuron copied into it, or the rest are left out."},
        {"Lobe Position and Size",
         "Width, Height",
         C2,
         AllTargets,
         {"width", "height"},
         {},
         "Lobes 1-7 are widened to fit their required inputs or outputs, and Perception to fit the neurons "
         "copied "
         "into it. Lobes 0-7 become 32x32 above 1024 neurons. The Ostrand Edition leaves out copied neurons "
         "that "
         "don't fit."},
        {"Lobe Position and Size",
         "Width, Height",
         C3,
         AllTargets,
         {"width", "height"},
         {},
         "Only the total neuron count matters to the engine, and a lobe with zero neurons isn't created. "
         "Tracts can "
         "reach any neuron, instincts and neuroemitters only neurons 0-255, and receptors and emitters only "
         "0-63."},
        {"Color",
         "Red, Green, Blue",
         C3,
         AllTargets,
         {"red", "green", "blue"},
         {},
         "Higher values add more red, green or blue in brain viewers such as the Vat Kit; they don't affect "
         "how the "
         "brain works. Clicking the color bar chooses a color."},
        {"Processing",
         "Tissue ID",
         C3,
         AllTargets,
         {"tissue"},
         {},
         "Identifies this lobe to receptors, emitters, instincts and neuroemitters. If IDs repeat, instincts "
         "use the "
         "first lobe and the others the last. Instincts can't use '(none)'. Neuroemitter choices reach one "
         "tissue "
         "higher in the stock engine; the Ostrand Edition corrects this, but there neuroemitters can't use "
         "254 or "
         "'(none)'."},
        {"Update Sequence",
         "Update Lobe",
         C3,
         AllTargets,
         {"update_enabled"},
         {},
         "When unchecked, the 'Update Rule' never runs and the winning neuron stays 0. Tracts and receptors "
         "can "
         "still change the neurons, but game input isn't processed."},
        {"Update Sequence",
         "Initialization Rule runs always",
         C3,
         AllTargets,
         {"init_rule_runs_always"},
         {},
         "When checked, the 'Initialization Rule' runs before each neuron's 'Update Rule' instead of once at "
         "creation. This requires 'Update Lobe' to be checked."},
        {"Update Sequence",
         "Just before, With, Just after",
         C3,
         AllTargets,
         {"relative_update_time"},
         {},
         std::string(UpdateOrderText)},
        {"Update Sequence",
         "Update slot",
         C3,
         AllTargets,
         {"update_at_time"},
         {},
         std::string(UpdateSlotText)},
        {"Initialization Rule",
         "Rule",
         C3,
         AllTargets,
         {"sv_initialize_neuron"},
         {},
         "Runs once for each neuron when the lobe is created, with every neuron value at zero. If "
         "'Initialization "
         "Rule runs always' is checked, it runs before the 'Update Rule' on every update instead."},
        {"Update Rule",
         "Rule",
         C3,
         AllTargets,
         {"sv_update_neuron"},
         {},
         "Runs for each neuron on every lobe update, starting the accumulator with the game input received "
         "since "
         "the last update. In attn and decn, the last neuron registered as spare by either rule during the "
         "update "
         "wins; without one, neuron 0 wins."},

        {"Data copied to Perception Lobe?",
         "No",
         C1C2,
         AllTargets,
         {"perceptible/no"},
         {},
         "Dendrites can still read this lobe's output."},
        {"Data copied to Perception Lobe?",
         "Yes",
         C1,
         AllTargets,
         {"perceptible/yes"},
         {},
         Join({blockSentences, " Neurons that don't fit are left out.", ignoreSentence})},
        {"Data copied to Perception Lobe?",
         "Yes",
         C2,
         AllTargets,
         {"perceptible/yes"},
         {},
         Join({blockSentences, shiftSentence, fitSentence})},
        {"Data copied to Perception Lobe?",
         "Mutually exclusive",
         C1,
         AllTargets,
         {"perceptible/exclusive"},
         {},
         Join({"Groups this lobe's copied neurons, so that a neuron rewiring all dendrites of one type "
               "avoids two from "
               "the same group. Stock brains use this to keep competing Drive or Verb inputs out of one "
               "concept.",
               ignoreSentence})},
        {"Data copied to Perception Lobe?",
         "Mutually exclusive",
         C2,
         AllTargets,
         {"perceptible/exclusive"},
         {},
         Join({"Groups this lobe's copied neurons. Each dendrite type tries to avoid two from the same group "
               "at birth "
               "and must avoid them when rewiring all its connections. Stock brains group Drive and Verb "
               "this way.",
               shiftSentence, fitSentence})},
        {"Cell Body Dynamics",
         "Nominal Threshold",
         C1C2,
         AllTargets,
         {"celltype_threshold"},
         {},
         Join({"Each neuron outputs its state minus this value, or nothing if the result isn't positive. "
               "Higher "
               "values weaken output, and 255 silences the lobe.",
               receptorTail})},
        {"Cell Body Dynamics",
         "Leakage rate",
         C1,
         AllTargets,
         {"celltype_leakage"},
         {},
         Join({leakageSentences,
               " In lobes 6 and up, the 'State Rule' must read state to carry the relaxed value into the "
               "next update.",
               receptorTail})},
        {"Cell Body Dynamics",
         "Leakage rate",
         C2,
         AllTargets,
         {"celltype_leakage"},
         {},
         Join({leakageSentences,
               " In every lobe, the 'State Rule' must read state to carry the relaxed value into the next "
               "update.",
               receptorTail})},
        {"Cell Body Dynamics",
         "Rest State",
         C1,
         AllTargets,
         {"celltype_rest_state"},
         {},
         Join({restSentences,
               " In lobes 6 and up, the 'State Rule' must read state to carry it into the next update.",
               receptorTail})},
        {"Cell Body Dynamics",
         "Rest State",
         C2,
         AllTargets,
         {"celltype_rest_state"},
         {},
         Join({restSentences,
               " In every lobe, the 'State Rule' must read state to carry it into the next update.",
               receptorTail})},
        {"Cell Body Dynamics",
         "Input gain lo-hi",
         C1,
         AllTargets,
         {"celltype_attenuation"},
         {},
         Join({gainSentences, c1Note})},
        {"Cell Body Dynamics",
         "Input gain lo-hi",
         C2,
         AllTargets,
         {"celltype_attenuation"},
         {},
         Join({gainSentences, " Lobes without dendrites don't use it."})},
        {"Cell Body",
         "Winner Takes All (WTA)",
         C1C2,
         AllTargets,
         {"celltype_flags/wta"},
         {},
         "After each update, only the neuron with the highest output keeps it and the rest output nothing; "
         "ties go "
         "to the first such neuron. In the Decision lobe, actions that don't suit whether the creature has a "
         "target "
         "(IT) can't win."},
        {"Un-used Flags",
         "Flag 2, Flag 3, Flag 4",
         C1C2,
         AllTargets,
         {"celltype_flags/2", "celltype_flags/3", "celltype_flags/4"},
         {},
         "The game doesn't use this flag."},
        {"Neuron State Rule",
         "State Rule...",
         C1,
         AllTargets,
         {"celltype_state_rule"},
         {},
         Join({"Calculates each neuron's new state every update. The rule must read state to keep the "
               "previous value.",
               emptyRule, c1Note})},
        {"Neuron State Rule",
         "State Rule...",
         C2,
         AllTargets,
         {"celltype_state_rule"},
         {},
         Join({"Calculates each neuron's new state every update, including in lobes without dendrites. The "
               "rule must "
               "read state to keep the previous value and any input from the game.",
               emptyRule})},

        {"Source Lobe",
         "Source Lobe",
         C1,
         AllTargets,
         DendriteTypeKeys("source"),
         {},
         Join({sourceSentences, " Lobes 0-5 don't use their dendrites."})},
        {"Source Lobe",
         "Source Lobe",
         C2,
         AllTargets,
         DendriteTypeKeys("source"),
         {},
         std::string(sourceSentences)},
        {"Dendrite Properties",
         "Minimum #",
         C1,
         AllTargets,
         DendriteTypeKeys("min"),
         {},
         Join({minimumSentence,
               " A neuron with none of a type can give the 'State Rule' an earlier neuron's input "
               "for that type, and one with no D0 dendrites also skips its D1 input."})},
        {"Dendrite Properties",
         "Minimum #",
         C2,
         AllTargets,
         DendriteTypeKeys("min"),
         {},
         Join({minimumSentence, " Without 'Split lobe by dtype', if both types allow dendrites and both "
                                "minimums are 0, each neuron "
                                "gets at least one of a random type. In a lobe with dendrites, a neuron with "
                                "none of a type reads full "
                                "input (255) for it, before 'Input gain'."})},
        {"Dendrite Properties",
         "Maximum #",
         C1,
         AllTargets,
         DendriteTypeKeys("max"),
         {},
         Join({maximumSentences, belowSentence})},
        {"Dendrite Properties",
         "Maximum #",
         C2,
         AllTargets,
         DendriteTypeKeys("max"),
         {},
         Join({maximumSentences,
               " A lobe with no dendrites of either type updates as an input lobe, where both types "
               "read 0.",
               belowSentence})},
        {"Dendrite Properties",
         "Spread",
         C1C2,
         AllTargets,
         DendriteTypeKeys("spread"),
         {},
         "Sets which dendrite counts between 'Minimum #' and 'Maximum #' each neuron is likely to get: "
         "'Flat' makes "
         "every count equally likely, 'Normal' middle counts more likely, 'Saw' smaller counts and 'waS' "
         "larger "
         "counts."},
        {"Initial Attachment",
         "Fanout",
         C1,
         AllTargets,
         DendriteTypeKeys("fanwidth"),
         {},
         Join({fanoutSentences,
               " The first dendrite always connects to its home neuron, and 0 connects them all "
               "there. Positions past an edge stop at the edge."})},
        {"Initial Attachment",
         "Fanout",
         C2,
         AllTargets,
         DendriteTypeKeys("fanwidth"),
         {},
         Join({fanoutSentences, " The first dendrite stays at home unless 'Fanout dendrite 0' is checked, "
                                "and at 0 they all stay at "
                                "home. Positions past an edge wrap around. 'Sequential dendrites' ignores "
                                "this value except through "
                                "'Inset target by fanout'. Older engines use 8 for higher values."})},
        {"Initial Attachment",
         "Min LTW, Max LTW",
         C1C2,
         AllTargets,
         {"den0_initial_ltw_min", "den0_initial_ltw_max", "den1_initial_ltw_min", "den1_initial_ltw_max"},
         {},
         "Sets the range of starting weights for a new connection, at birth and whenever a dendrite "
         "migrates. Higher "
         "weights pass more of the source neuron's output. Short-term weight (STW) starts at the same "
         "value."},
        {"Initial Attachment",
         "Min. Strength, Max. Strength",
         C1C2,
         AllTargets,
         {"den0_initial_strength_min", "den0_initial_strength_max", "den1_initial_strength_min",
          "den1_initial_strength_max"},
         {},
         "Sets the range of starting strength for a new connection, at birth and whenever a dendrite "
         "migrates. "
         "Strength doesn't change the signal; a dendrite at 0 is loose and can migrate."},
    };
    // Registers in table order, with no note added, so a C1 limit has to be written into the
    // record's own text.
    for (const GeneFieldDocumentation& record : records)
        RegisterFieldDocumentation(className, record);

    // The same heading is used by the flag loop and by the two split records after it, which keeps
    // all of them in one section.
    const std::string wiring = "Wiring Flags (OE build 19+)";
    // Bit 5 is left out on purpose of this table: it means the first half of the lobe for D0 and
    // the second half for D1, so one text can't serve both types. The flags here read the same for
    // either type. Several depend on one another: 'Interleave' needs bits 0 and 2, and 'Inset
    // target by fanout' needs bit 2, so a change to one text may touch the others.
    const WiringFlag wiringFlags[] = {
        {"Sequential dendrites", 0,
         "Without 'Per-axis scaling', spreads this lobe's dendrites evenly across the source lobe, neuron by "
         "neuron. "
         "With it, each neuron fills its own rectangle of the source row by row, repeating cells when it has "
         "more "
         "dendrites than cells in that rectangle. 'Fanout' only matters through 'Inset target by fanout'. "
         "Mutually "
         "exclusive sources can move connections outside this pattern."},
        {"Swap destination axes", 1,
         "Maps this lobe's neurons column by column across the source lobe instead of row by row. With "
         "'Per-axis "
         "scaling', a neuron's row selects the source column and its column the source row. It doesn't "
         "change the "
         "connection pattern with both 'Sequential dendrites' and 'Per-axis scaling'."},
        {"Per-axis scaling", 2,
         "Maps this lobe's columns across the source lobe's width and its rows across its height, from edge "
         "to edge. "
         "Without it, home neurons are spaced through the source in reading order, which can bunch them into "
         "strips. A single row or column maps to the middle."},
        {"Inset target by fanout", 3,
         "Keeps home neurons at least 'Fanout' away from the source lobe's edges, so the spread doesn't wrap "
         "around. "
         "Needs 'Per-axis scaling', and is skipped on an axis where the source isn't larger than twice "
         "'Fanout'. "
         "With 'Sequential dendrites', it shrinks the area the rectangles cover."},
        {"Interleave", 4,
         "Spreads each neuron's dendrites across the source lobe at a stride instead of in one rectangle, so "
         "neighboring neurons interleave. Needs 'Sequential dendrites' and 'Per-axis scaling'. If this lobe "
         "is wider "
         "or taller than the source area left after any inset, connections can leave that area or go out of "
         "range."},
        {"Fanout dendrite 0", 6,
         "Spreads the first dendrite by 'Fanout' too, instead of connecting it to the home neuron. It has no "
         "effect "
         "with 'Sequential dendrites' or a 'Fanout' of 0."},
    };
    // Each flag becomes a single record with two keys, one per dendrite type, so the table needs
    // only one row per flag.
    for (const WiringFlag& flag : wiringFlags)
    {
        // Adding a char to a std::string gives a string, so bit 4 becomes "/4" and the keys read
        // "den0_wiring_flags/4" and "den1_wiring_flags/4".
        const std::string bit = '/' + std::to_string(flag.bit);
        // Registered for C2 only, like the split records below; C1 gets no help for wiring flags.
        RegisterFieldDocumentation(className, {wiring,
                                               std::string(flag.label),
                                               C2,
                                               AllTargets,
                                               {"den0_wiring_flags" + bit, "den1_wiring_flags" + bit},
                                               {},
                                               std::string(flag.text)});
    }
    // Has the D0 key alone, since the text speaks of the first half. In a lobe of 40 neurons that
    // is neurons 0 to 19 in reading order, and the others are the excluded ones of the closing
    // sentences.
    RegisterFieldDocumentation(className,
                               {wiring,
                                "Split lobe by dtype (D0)",
                                C2,
                                AllTargets,
                                {"den0_wiring_flags/5"},
                                {},
                                Join({"Gives D0 dendrites only to the first half of this lobe's neurons, in "
                                      "reading order.",
                                      excludedTail})});
    // The mirror of the D0 record: in the same lobe of 40, neurons 20 to 39 get D1 dendrites and
    // neurons 0 to 19 are excluded. The flag belongs to each type separately, hence two keys and
    // two records.
    RegisterFieldDocumentation(className,
                               {wiring,
                                "Split lobe by dtype (D1)",
                                C2,
                                AllTargets,
                                {"den1_wiring_flags/5"},
                                {},
                                Join({"Gives D1 dendrites only to the second half of this lobe's neurons, in "
                                      "reading order.",
                                      excludedTail})});

    // Opens both texts of "Migrate all dendrites if ANY is loose". What follows is the difference
    // between the games when both types use the rule: C1 checks each type's pattern separately, C2
    // checks the combined one.
    const std::string_view choiceSentences =
        "Chooses up to one neuron per type each update, even if it isn't firing. It requires enough firing "
        "source "
        "neurons and a pattern that no firing neuron in this lobe already has.";
    // Ties the susceptibility settings to the reinforcement rule: in "Relax Susceptibility" and
    // both "Susceptibility..." texts it explains why the value matters. The "Reinforcement..."
    // text states the same condition in its own opening words.
    const std::string_view susceptibleSentence = " Reinforcement only works while a dendrite is susceptible.";
    // Follows the C1 and the C2 wording of "Lose every". It explains the term loose, which the
    // migration texts build on: strength 0 is what lets a dendrite move. It also covers the
    // unchecked state, so the sentence before it need not.
    const std::string_view loosePiece = " A dendrite that reaches 0 is loose: its weights and susceptibility "
                                        "are cleared, and its neuron's state and "
                                        "output reset. Unchecked (0) never lowers strength.";
    // Ends the two texts of the rule behind "Lose every". An empty rule and an unchecked interval
    // both leave strength alone, but they are separate settings, so each text names its own case.
    const std::string_view neverLowers = " An empty rule never lowers it.";
    // Shortens the last table. The arguments run label, games, key suffix, section, text, which is
    // not the order of the record's members; label, section and text are all strings, so swapping
    // them would still compile.
    const auto learning = [&](std::string label, std::uint8_t games, std::string_view suffix,
                              std::string section, std::string text)
    {
        // Puts the arguments into member order. The suffix goes through DendriteTypeKeys, as in
        // the attachment records above, and the second key list stays empty. The strings were
        // taken by value and are moved into the record.
        return GeneFieldDocumentation{std::move(section), std::move(label),         games,
                                      AllTargets,         DendriteTypeKeys(suffix), {},
                                      std::move(text)};
    };
    // This heading and the four after it are passed by value to the lambda, so each record gets
    // its own copy and the name can be used again in the next row.
    const std::string migration = "Migration Rules";
    // Groups the settings that decide how fast a learned value fades or settles: susceptibility
    // toward zero, short-term weight toward long-term weight, and long-term weight back toward it.
    const std::string atrophy = "Atrophy and Consolidation";
    // Holds the two rules, while the rate at which susceptibility fades stands under the atrophy
    // heading. Their texts therefore refer to 'Relax Susceptibility' by its label, which has to
    // match.
    const std::string susceptibility = "Susceptibility / Reinforcement";
    // Has C2 records only; C1 gets no help under this heading.
    const std::string propagation = "Back / Forward Propagation";
    // Each direction has an interval and a rule. The interval decides how often strength changes,
    // the rule decides to what value or by how much.
    const std::string strength = "Strength Adjustment";
    // C1 and C2 are split where their arithmetic differs. For susceptibility, a value of 0 and a
    // rule result of 80 give 10 after one update in C1, an eighth of the way, but 80 at once in
    // C2. For "Lose every", a strength of 10 and a result of 3 leave 9 in C1 and 7 in C2. "Gain
    // every" is the same in both games: the result is a floor, so a strength of 10 stays 10 with a
    // result of 6.
    const GeneFieldDocumentation learningRecords[] = {
        learning("Dendrites do not migrate", C1C2, "migration/0", migration,
                 "Even loose dendrites (strength 0) keep their connections."),
        learning("Migrate if ANY dendrite is loose and this cell is firing", C1C2, "migration/1", migration,
                 "When this neuron fires, it moves one loose dendrite to a random firing neuron in the "
                 "source lobe, "
                 "unless another dendrite of this type already connects there. The moved dendrite gets new "
                 "starting "
                 "weights and strength."),
        learning("Migrate all dendrites if ANY is loose", C1, "migration/2", migration,
                 Join({choiceSentences,
                       " If both types use this rule, both rewire, with each type's pattern checked "
                       "separately."})),
        learning("Migrate all dendrites if ANY is loose", C2, "migration/2", migration,
                 Join({choiceSentences,
                       " If both types use this rule, both rewire, with their combined pattern checked."})),
        learning("Relax Susceptibility", C1C2, "relax_sus", atrophy,
                 Join({"Sets how quickly susceptibility fades toward zero when the Susceptibility rule "
                       "doesn't raise "
                       "it. Higher values are slower, and 0 clears it at once.",
                       susceptibleSentence, receptorTail})),
        learning(
            "Relax STW", C1C2, "relax_stw", atrophy,
            Join(
                {"Sets how quickly short-term weight (STW) returns to long-term weight (LTW). Higher values "
                 "are "
                 "slower; at 0 it returns every update, so reinforcement has no lasting effect and LTW never "
                 "changes.",
                 receptorTail})),
        learning("LTW gain rate", C1C2, "ltw_rate", atrophy,
                 Join({"Moves long-term weight (LTW) one step toward short-term weight at this interval, "
                       "measured in "
                       "brain updates, which can make reinforcement last. Higher values are slower, and "
                       "unchecked (0) "
                       "leaves LTW unchanged.",
                       rateTail})),
        learning(
            "Susceptibility...", C1, "sus_rule", susceptibility,
            Join(
                {"Sets the susceptibility each dendrite moves toward every update: it rises an eighth of the "
                 "way to the rule's result, or fades at 'Relax Susceptibility' when the result isn't higher.",
                 susceptibleSentence})),
        learning("Susceptibility...", C2, "sus_rule", susceptibility,
                 Join({"Raises each dendrite's susceptibility to the rule's result whenever that's higher; "
                       "otherwise it "
                       "fades at 'Relax Susceptibility'.",
                       susceptibleSentence})),
        learning("Reinforcement...", C1C2, "reinforce_rule", susceptibility,
                 "While a dendrite is susceptible, raises its short-term weight to at least long-term weight "
                 "plus the "
                 "rule's result, scaled by susceptibility. An empty rule gives no reinforcement."),
        learning("Back prop...", C2, "charge_back_prop_rule", propagation,
                 "Writes the rule's result to the source neuron's leak in charge for its rules to read; the "
                 "charge "
                 "clears after that neuron updates. The stock engine replaces the charge, the Ostrand "
                 "Edition adds to "
                 "it."),
        learning("Forward prop...", C2, "charge_forward_prop_rule", propagation,
                 "Sets this neuron's leak out charge to the rule's result, keeping the last dendrite's "
                 "result for the "
                 "next update. The Ostrand Edition also lets later dendrite rules read the updated charge, "
                 "including "
                 "through connections from this neuron."),
        learning("Gain every", C1C2, "gain_strength", strength,
                 Join({"Every N brain updates, raises each dendrite's strength to the 'If...' rule's result "
                       "when that's "
                       "higher. Unchecked (0) never raises strength.",
                       rateTail})),
        learning(
            "Gain every: If...", C1C2, "gain_strength_rule", strength,
            "Sets the strength 'Gain every' raises each dendrite to. The result is a minimum strength, not a "
            "yes-or-no test; an empty rule never raises it."),
        learning("Lose every", C1, "lose_strength", strength,
                 Join({"Every N brain updates, lowers each dendrite's strength by 1 while the 'If...' rule's "
                       "result is "
                       "above 0.",
                       loosePiece, rateTail})),
        learning("Lose every", C2, "lose_strength", strength,
                 Join({"Every N brain updates, lowers each dendrite's strength by the 'If...' rule's result.",
                       loosePiece, rateTail})),
        learning("Lose every: If...", C1, "lose_strength_rule", strength,
                 Join({"'Lose every' lowers strength by 1 each time this rule's result is above 0.",
                       neverLowers})),
        learning("Lose every: If...", C2, "lose_strength_rule", strength,
                 Join({"Sets how much 'Lose every' lowers strength each time.", neverLowers})),
    };
    // Takes the C1 note, this registry and the class name once, so that the loop passes only the
    // record. The note and the name are locals declared before it and therefore outlive it.
    const RegisterWithC1Sentence registerWithNote(c1Note, *this, className);
    // The whole table goes through registerWithNote, so the rows don't spell out c1Note
    // themselves. Adding it to a row's text as well would put the note in twice wherever the
    // helper adds it.
    for (const GeneFieldDocumentation& record : learningRecords)
        registerWithNote(record);
}
