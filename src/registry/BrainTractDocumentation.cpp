// The help texts of the brain tract gene's fields.
#include "registry/DocumentationBuilders.h"
#include "registry/GeneFieldRegistry.h"

using namespace FieldHelp;

// Every record goes through the local helper add, which fills in the parts that are the same for
// the whole class. The keys have to match those given in RegisterBrainTractFields, since they are
// what ties a text to its field.
void GeneFieldRegistry::RegisterBrainTractDocumentation()
{
    const std::string className = "BrainTractGene";
    const std::string updateSequence = "Update Sequence";
    // Captures by reference, which is enough because add is only called inside this method. The
    // label, keys and text are taken by value and moved on, while the section is copied, as
    // callers reuse it for several records. The note, the record's last member, is left out and so
    // stays empty.
    const auto add =
        [&](const std::string& section, std::string label, std::vector<std::string> keys, std::string text)
    {
        RegisterFieldDocumentation(
            className, {section, std::move(label), C3, AllTargets, std::move(keys), {}, std::move(text)});
    };
    add(updateSequence, "Update Tract", {"update_tract"},
        "When unchecked, both rules stop after creation and migration is prevented.");
    add(updateSequence, "Initialization Rule runs always", {"init_rule_runs_always"},
        "When checked, the rule runs before each dendrite's 'Update Rule'; creation and migration then zero "
        "the "
        "dendrite's values instead of running the rule. Requires 'Update Tract'.");
    // The shared texts are string views, and a view doesn't turn into a std::string by itself, so
    // the conversion is written out.
    add(updateSequence, "Just before, With, Just after", {"relative_update_time"},
        std::string(UpdateOrderText));
    add(updateSequence, "Update slot", {"update_at_time"}, std::string(UpdateSlotText));

    // Begins with a blank because Join puts nothing between its pieces. It is used both in the
    // connection texts and in the text on ordered wiring below.
    const std::string_view oneDendrite = " If both ends are above 1, only one dendrite is created.";
    const std::string lobeId = "Uses the last matching lobe added by this tract's 'Switch On' stage. If none "
                               "exists then, the tract isn't "
                               "created.";
    // Writes the text for one end from the words for both ends. For the source, side is "source"
    // and the other two are "destination", which gives "the next destination neuron" and "each
    // source neuron's initial count". The destination gets the same sentences with the words
    // exchanged.
    const auto connections = [&](std::string_view other, std::string_view side, std::string_view otherSide)
    {
        return Join(
            {"Ordered wiring moves to the next ", other, " neuron after each group of this many dendrites.",
             oneDendrite, " In random wiring a nonzero value sets each ", side,
             " neuron's initial count or maximum and requires 0 at the other end. The stock engine caps the "
             "count at the ",
             otherSide, " lobe's neuron count, the Ostrand Edition at the ", otherSide, " range's size."});
    };
    // The members are filled by position: key prefix, section, lobe ID text, connections text, NGF
    // text. All five are strings, so two texts in the wrong order would still compile and show up
    // under the wrong field.
    const TractEndTexts ends[] = {
        {"src_", "Source Lobe", lobeId, connections("destination", "source", "destination"),
         "Migrating dendrites choose the source neurons with the highest positive values of this variable; a "
         "dendrite moves only if its 'Strength' is lower than that neuron's value. Ordered wiring ignores "
         "this."},
        {"dst_", "Destination Lobe", lobeId, connections("source", "destination", "source"),
         "Each update, the neuron with the highest value of this variable receives any migrating dendrites; "
         "nothing "
         "migrates unless that value is positive. Ordered wiring ignores this."},
    };
    const std::string range =
        "The range includes both endpoints and also limits migration. An 'End Neuron' past the lobe's end "
        "uses its "
        "last neuron; a 'Start Neuron' above 'End Neuron' or past the lobe's end prevents creation.";
    // Four records for each end, eight in all. The prefix completes the key, so "src_" and
    // "lobe_id" give "src_lobe_id", and the second pass gives "dst_lobe_id". The texts are copied
    // out of the constant table, and the range text serves both passes.
    for (const TractEndTexts& end : ends)
    {
        add(end.section, "Lobe ID", {end.keyPrefix + "lobe_id"}, end.lobeIdText);
        add(end.section, "Connections Per Neuron", {end.keyPrefix + "no_connections"}, end.connectionsText);
        // One record with two keys, so both bounds share a single help text.
        add(end.section, "Start Neuron, End Neuron",
            {end.keyPrefix + "lower_bound", end.keyPrefix + "upper_bound"}, range);
        add(end.section, "NGF State", {end.keyPrefix + "ngf_state"}, end.ngfStateText);
    }

    // The part after the slash names one choice of the flag field random_dendrites. Each choice
    // has a record of its own, and the label repeats the choice's text with its full stop, as the
    // label field dendrites_migrate_randomly does.
    add("Migration", "Dendrites migrate and are initialized randomly.", {"random_dendrites/random"},
        "With the stock catalogue, up to 5 dendrites with the lowest 'Strength' from the previous update can "
        "move "
        "each update, guided by 'NGF State'. 'Connections Per Neuron' must be 0 at exactly one end. The "
        "stock "
        "engine can initially connect the same two neurons more than once; the Ostrand Edition prevents "
        "this.");
    // Joined from pieces to take in the shared sentence on single dendrites; the last piece
    // therefore brings its own leading blank.
    add("Migration", "Dendrites do not migrate and are initialized in order.", {"random_dendrites/ordered"},
        Join({"Wiring wraps each neuron range until both return to the start together, or 65,025 dendrites "
              "have been "
              "created. 'Connections Per Neuron' must be at least 1 at both ends.",
              oneDendrite, " 'Connection Count' is ignored."}));
    // As with migration, the two choices of no_connections_is_random are told apart by what
    // follows the slash. These labels have no full stop, and neither do the fields they belong to.
    add("Connection Count", "Random count up to the specified maximum", {"no_connections_is_random/random"},
        "Only affects initial random wiring, with a minimum of 1 connection per neuron. The stock engine "
        "caps the "
        "maximum at the other lobe's neuron count, the Ostrand Edition at the other range's size.");
    add("Connection Count", "Fixed count as specified", {"no_connections_is_random/exact"},
        "Only affects initial random wiring. The stock engine caps the count at the other lobe's neuron "
        "count, the "
        "Ostrand Edition at the other range's size.");
    // This record and the next are both labelled "Rule"; the section and the key keep them apart.
    add("Initialization Rule", "Rule", {"sv_initialize_dendrite"},
        "At creation the rule runs on zeroed dendrite values, at migration on the dendrite's existing "
        "values, and "
        "neuron variables are unavailable then. With 'Initialization Rule runs always' it runs before the "
        "'Update "
        "Rule' on every update, with both neurons' variables available.");
    add("Update Rule", "Rule", {"sv_update_dendrite"},
        "For each dendrite the accumulator starts at the source neuron's State. In the rule, input neuron "
        "means the "
        "source neuron, neuron the destination neuron, and spare neuron the source lobe's winning neuron, or "
        "neuron "
        "0 if none is registered.");
}
