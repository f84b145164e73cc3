// What the class registrations have in common: the field list of each class and generation, the
// types their values cross the registry in, and their setters.
#include <algorithm>
#include <any>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "model/GeneFactory.h"
#include "model/GeneTypes.h"
#include "model/GenomeReader.h"
#include "model/svrules/C1C2SVRule.h"
#include "model/svrules/SVRule.h"
#include "registry/GeneComparison.h"
#include "support/Fixtures.h"
#include "support/RegisteredFields.h"

namespace
{

using Kind = GeneFieldValueKind;
using Control = GeneFieldControlKind;

// One expected registration. The tables below fill it by position, so a member added or moved here
// shifts the meaning of every row; swapping first and last, both int, would still compile. The
// same key may stand in several rows when its limits differ between generations.
struct ExpectedField
{
    std::string key;
    std::string label;
    std::string shortLabel;
    std::string group;
    Kind kind;
    Control control;
    // Limits are doubles so that byte, 16-bit and float fields share one table: a float threshold
    // runs from 0 to 1, a tract bound to 65535. They are compared exactly, which whole numbers of
    // this size allow.
    double minValue;
    double maxValue;
    // Inclusive range of generations: a row counts when first <= generation <= last. The tests run
    // generations 1 to 3, so 999 leaves the range open upward, 1 to 2 leaves DNA3 out, and 2 to 2
    // is DNA2 alone.
    int first;
    int last;
};

// Builds the lobe's 69 rows in registration order: 13 general ones, 23 for dendrite type 0, the
// same 23 renumbered for type 1, then 10 for DNA3. Filtered by generation, that leaves 50 rows for
// DNA1, 56 for DNA2 and 16 for DNA3. The order matters because the test compares row by row.
std::vector<ExpectedField> BrainLobeFields()
{
    const std::vector<ExpectedField> general = {
        {"lobe_id", "Lobe ID", "ID", "Definition", Kind::String, Control::Text, 0, 255, 3, 999},
        {"x_position", "X", "X", "Position", Kind::Int32, Control::Spin, 0, 65535, 1, 999},
        {"y_position", "Y", "Y", "Position", Kind::Int32, Control::Spin, 0, 65535, 1, 999},
        {"width", "Width", "", "Size", Kind::UInt8, Control::Spin, 0, 255, 1, 999},
        {"height", "Height", "", "Size", Kind::UInt8, Control::Spin, 0, 255, 1, 999},
        {"neuron_count", "Neuron Count", "Neurons", "Size", Kind::Derived, Control::StaticText, 0, 255, 1,
         999},
        {"perceptible", "Perceptible", "", "Display", Kind::UInt8, Control::Spin, 0, 2, 1, 2},
        {"celltype_threshold", "Cell Threshold", "", "Cell Body", Kind::UInt8, Control::Spin, 0, 255, 1, 2},
        {"celltype_leakage", "Cell Leakage (Decay)", "", "Cell Body", Kind::UInt8, Control::Spin, 0, 255, 1,
         2},
        {"celltype_rest_state", "Cell Rest State", "", "Cell Body", Kind::UInt8, Control::Spin, 0, 255, 1, 2},
        {"celltype_attenuation", "Cell Input Attenuation", "", "Cell Body", Kind::UInt8, Control::Spin, 0,
         255, 1, 2},
        {"celltype_flags", "Cell Flags (WTA)", "", "Cell Body", Kind::UInt8, Control::Spin, 0, 255, 1, 2},
        {"celltype_state_rule", "State Rule", "", "Cell Body", Kind::String, Control::StaticText, 0, 255, 1,
         2},
    };
    const std::string connection = "Dendrite 0 - Connection";
    const std::string initialization = "Dendrite 0 - Initialization";
    const std::string learning = "Dendrite 0 - Learning";
    const std::string strength = "Dendrite 0 - Strength";
    const std::string rules = "Dendrite 0 - Learning Rules";
    // Makes a spin-control byte row that runs to 255 and covers DNA1 and DNA2 unless told
    // otherwise. The optional arguments come in the order maximum, first, last, so a row for DNA2
    // alone has to spell out the 255 as well.
    const auto byte = [](std::string key, std::string label, std::string group, double maxValue = 255,
                         int first = 1, int last = 2)
    { return ExpectedField{key, label, "", group, Kind::UInt8, Control::Spin, 0, maxValue, first, last}; };
    // Makes a row for a learning rule. Its kind is String but its control is static text, and
    // HeldTypeOf uses that pair, together with readOnly, to expect a rule pointer instead of a
    // string. The range ends at 2; the two charge propagation rules also start there, so DNA1 has
    // four rules per dendrite type and DNA2 six.
    const auto rule = [&rules](std::string key, std::string label, int first = 1)
    { return ExpectedField{key, label, "", rules, Kind::String, Control::StaticText, 0, 255, first, 2}; };
    // The fan width needs two rows under one key because its maximum is 8 in DNA1 and 255 in DNA2.
    // Their ranges, 1 to 1 and 2 to 2, do not overlap, so a single generation sees just one of
    // them.
    const std::vector<ExpectedField> dendrite0 = {
        byte("den0_source", "Dendrite 0 Source Lobe", connection),
        byte("den0_min", "Dendrite 0 Min Count", connection),
        byte("den0_max", "Dendrite 0 Max Count", connection),
        byte("den0_spread", "Dendrite 0 Spread Type", connection, 3),
        byte("den0_fanwidth", "D0 Fanout", connection, 8, 1, 1),
        byte("den0_fanwidth", "D0 Fanout", connection, 255, 2, 2),
        byte("den0_wiring_flags", "D0 Wiring Flags (OE)", connection, 255, 2, 2),
        byte("den0_initial_ltw_min", "D0 Min LTW", initialization),
        byte("den0_initial_ltw_max", "D0 Max LTW", initialization),
        byte("den0_initial_strength_min", "D0 Min. Strength", initialization),
        byte("den0_initial_strength_max", "D0 Max. Strength", initialization),
        byte("den0_migration", "Dendrite 0 Migration Type", learning),
        byte("den0_relax_sus", "D0 Relax Susceptibility", learning),
        byte("den0_relax_stw", "D0 Relax STW", learning),
        byte("den0_ltw_rate", "D0 LTW gain rate", learning),
        byte("den0_gain_strength", "Dendrite 0 Gain Strength Rate", strength),
        byte("den0_lose_strength", "Dendrite 0 Lose Strength Rate", strength),
        rule("den0_gain_strength_rule", "D0 Gain Strength Rule"),
        rule("den0_lose_strength_rule", "D0 Lose Strength Rule"),
        rule("den0_sus_rule", "D0 Susceptibility Rule"),
        rule("den0_reinforce_rule", "D0 Reinforcement Rule"),
        rule("den0_charge_back_prop_rule", "D0 Charge Back Propagation Rule", 2),
        rule("den0_charge_forward_prop_rule", "D0 Charge Forward Propagation Rule", 2),
    };
    const std::vector<ExpectedField> dna3 = {
        {"red", "Red", "", "Color", Kind::UInt8, Control::Slider, 0, 255, 3, 999},
        {"green", "Green", "", "Color", Kind::UInt8, Control::Slider, 0, 255, 3, 999},
        {"blue", "Blue", "", "Color", Kind::UInt8, Control::Slider, 0, 255, 3, 999},
        {"tissue", "Tissue ID", "", "Processing", Kind::Tissue, Control::Text, 0, 255, 3, 999},
        {"update_at_time", "Update Time", "", "Processing", Kind::UpdateTime, Control::Spin, 0, 255, 3, 999},
        {"init_rule_runs_always", "Initialization Rule Runs Always", "", "Processing", Kind::Bool,
         Control::CheckBox, 0, 255, 3, 999},
        {"sv_initialize_neuron", "Initialize Neuron Rule", "", "SVRules", Kind::Rule, Control::RuleEditor, 0,
         255, 3, 999},
        {"sv_update_neuron", "Update Neuron Rule", "", "SVRules", Kind::Rule, Control::RuleEditor, 0, 255, 3,
         999},
        {"update_enabled", "Update Lobe", "Update", "Processing", Kind::Bool, Control::CheckBox, 0, 255, 3,
         999},
        {"relative_update_time", "Relative Update Time", "Timing", "Processing", Kind::Derived,
         Control::NoControl, 0, 3, 3, 999},
    };

    // Dendrite type 1 repeats type 0 under its own number.
    const auto renumber = [](std::string text, const std::string& from, const std::string& to)
    {
        // Replaces the first match only and returns text without a match unchanged. That lets each
        // label go through both label passes below: "D0 Fanout" has no "Dendrite 0 " and becomes
        // "D1 Fanout" in the second pass, while "Dendrite 0 Min Count" is changed by the first and
        // left alone by the second.
        if (const std::size_t at = text.find(from); at != std::string::npos)
            text.replace(at, from.size(), to);
        return text;
    };
    std::vector<ExpectedField> fields = general;
    fields.insert(fields.end(), dendrite0.begin(), dendrite0.end());
    // Works on a copy, since the type 0 rows are const and still needed as they are. Kind,
    // control, limits and generations carry over untouched, so type 1 also gets two fan width
    // rows.
    for (ExpectedField field : dendrite0)
    {
        field.key = renumber(field.key, "den0_", "den1_");
        field.label = renumber(renumber(field.label, "Dendrite 0 ", "Dendrite 1 "), "D0 ", "D1 ");
        field.group = renumber(field.group, "Dendrite 0 - ", "Dendrite 1 - ");
        fields.push_back(field);
    }
    fields.insert(fields.end(), dna3.begin(), dna3.end());
    return fields;
}

// The five rows are bytes with limits from 0 to 255. Showing such a value as a fraction is a
// matter of display, so the kind and the limits stay in stored units.
std::vector<ExpectedField> BrainOrganFields()
{
    const auto fraction = [](std::string key, std::string label, std::string shortLabel)
    { return ExpectedField{key, label, shortLabel, "Organ", Kind::UInt8, Control::Spin, 0, 255, 1, 999}; };
    return {fraction("clock_rate", "Clockrate", "Clockrate"),
            fraction("lt_rate_change", "Organ vulnerability", "Organ"),
            fraction("life_force", "Lifeforce start value", "Lifeforce"),
            fraction("biotick_start_value", "Biotick start", "Biotick"),
            fraction("atp_damage_coefficient", "ATP Damage coeff.", "ATP")};
}

// All 22 rows run from 1 to 999, so filtering by generation drops none of them. Whether the class
// itself exists in a generation is a separate question, which the value test asks through
// GetMinimumGameVersion. Source and destination rows share labels such as "Lobe ID"; the key and
// the group tell them apart.
std::vector<ExpectedField> BrainTractFields()
{
    const auto field = [](std::string key, std::string label, std::string shortLabel, std::string group,
                          Kind kind, Control control, double maxValue = 255)
    { return ExpectedField{key, label, shortLabel, group, kind, control, 0, maxValue, 1, 999}; };
    return {
        field("update_at_time", "Update At Time", "Update", "Processing", Kind::UInt16, Control::Spin, 65535),
        field("relative_update_time", "Relative Update Time", "Rel Update", "Processing", Kind::Derived,
              Control::NoControl, 3),
        field("src_lobe_id", "Lobe ID", "Src Lobe", "Source", Kind::String, Control::Text),
        field("src_lower_bound", "Start Neuron", "Src Low", "Source", Kind::UInt16, Control::Spin, 65535),
        field("src_upper_bound", "End Neuron", "Src High", "Source", Kind::UInt16, Control::Spin, 65535),
        field("src_no_connections", "Connections Per Neuron", "Connections (Src)", "Source", Kind::UInt16,
              Control::Spin, 65535),
        field("src_ngf_state", "NGF State", "NGF", "Source", Kind::UInt8, Control::Choice),
        field("dst_lobe_id", "Lobe ID", "Dst Lobe", "Destination", Kind::String, Control::Text),
        field("dst_lower_bound", "Start Neuron", "Dst Low", "Destination", Kind::UInt16, Control::Spin,
              65535),
        field("dst_upper_bound", "End Neuron", "Dst High", "Destination", Kind::UInt16, Control::Spin, 65535),
        field("dst_no_connections", "Connections Per Neuron", "Connections (Dst)", "Destination",
              Kind::UInt16, Control::Spin, 65535),
        field("dst_ngf_state", "NGF State", "NGF", "Destination", Kind::UInt8, Control::Choice),
        field("random_dendrites", "Dendrite Migration", "Migration", "Connection", Kind::Bool,
              Control::NoControl),
        field("dendrites_migrate_randomly", "Dendrites migrate and are initialized randomly.", "Random",
              "Connection", Kind::String, Control::NoControl),
        field("dendrites_ordered", "Dendrites do not migrate and are initialized in order.", "Ordered",
              "Connection", Kind::String, Control::NoControl),
        field("no_connections_is_random", "Connection Count", "Connections", "Connection", Kind::Bool,
              Control::NoControl),
        field("connections_random", "Random count up to the specified maximum", "Random", "Connection",
              Kind::String, Control::NoControl),
        field("connections_exact", "Fixed count as specified", "Exact", "Connection", Kind::String,
              Control::NoControl),
        field("update_tract", "Update Tract", "Update", "Processing", Kind::Bool, Control::CheckBox),
        field("init_rule_runs_always", "Initialization Rule Runs Always", "Init Always", "Processing",
              Kind::Bool, Control::CheckBox),
        field("sv_initialize_dendrite", "Initialize Dendrite Rule", "", "SVRules", Kind::Rule,
              Control::RuleEditor),
        field("sv_update_dendrite", "Update Dendrite Rule", "", "SVRules", Kind::Rule, Control::RuleEditor),
    };
}

// The receptor's and emitter's location and chemical fields; the emitter knows three organs.
std::vector<ExpectedField> LocationFields(double organMaximum, const std::string& group)
{
    // These four rows come first in both classes, and the callers append their own after them.
    // Only the chemical takes the caller's group; the other three stay under "Location".
    return {
        {"organ", "Organ", "Organ", "Location", Kind::Organ, Control::Choice, 0, organMaximum, 1, 999},
        {"tissue", "Tissue", "Tissue", "Location", Kind::Tissue, Control::Choice, 0, 255, 1, 999},
        {"locus", "Locus", "Locus", "Location", Kind::UInt8, Control::Spin, 0, 255, 1, 999},
        {"chemical", "Chemical", "Chem", group, Kind::Chemical, Control::Choice, 0, 255, 1, 999},
    };
}

// Ten rows: the four shared ones, then six of its own. The FlagSet row has no control, while the
// two Bool rows after it have check boxes.
std::vector<ExpectedField> ReceptorFields()
{
    std::vector<ExpectedField> fields = LocationFields(255, "Receptor");
    const std::vector<ExpectedField> own = {
        {"threshold", "Threshold", "Thresh", "Receptor", Kind::Float, Control::Text, 0, 1, 1, 999},
        {"nominal", "Nominal", "Nom", "Receptor", Kind::Float, Control::Text, 0, 1, 1, 999},
        {"gain", "Gain", "Gain", "Receptor", Kind::Float, Control::Text, 0, 255, 1, 999},
        {"flags", "Flags", "Flags", "Receptor", Kind::FlagSet, Control::NoControl, 0, 255, 1, 999},
        {"output_reduces", "Output REDUCES with increased stimulation", "Reduces Output", "Receptor",
         Kind::Bool, Control::CheckBox, 0, 255, 1, 999},
        {"digital_mode", "Digital (output = nominal +/- gain if sig > threshold)", "Digital", "Receptor",
         Kind::Bool, Control::CheckBox, 0, 255, 1, 999},
    };
    fields.insert(fields.end(), own.begin(), own.end());
    return fields;
}

// Twelve rows: the four shared ones, then eight of its own. The sample rate starts at 1, unlike
// the other rows in these tables, which start at 0. The digital_mode key also occurs in the
// receptor, but with another label and a check box, so the two tables cannot share that row.
std::vector<ExpectedField> EmitterFields()
{
    std::vector<ExpectedField> fields = LocationFields(2, "Emitter");
    const std::vector<ExpectedField> own = {
        {"threshold", "Threshold", "Thresh", "Emitter", Kind::Float, Control::Text, 0, 1, 1, 999},
        {"rate", "Sample Rate", "Sample Rate", "Emitter", Kind::UInt8, Control::Spin, 1, 255, 1, 999},
        {"gain", "Gain", "Gain", "Emitter", Kind::Float, Control::Text, 0, 255, 1, 999},
        {"flags", "Flags", "Flags", "Emitter", Kind::FlagSet, Control::NoControl, 0, 255, 1, 999},
        {"clear_source", "Clear source byte after reading", "Clear Source", "Emitter", Kind::Bool,
         Control::CheckBox, 0, 255, 1, 999},
        {"digital_mode", "Digital (output = Gain if signal > threshold)", "Digital", "Emitter", Kind::Bool,
         Control::NoControl, 0, 255, 1, 999},
        {"invert_signal", "Invert input signal (s = 1 - s)", "Invert Signal", "Emitter", Kind::Bool,
         Control::CheckBox, 0, 255, 1, 999},
        {"analogue_mode", "Analogue (output = (signal - threshold) * Gain)", "Analogue", "Emitter",
         Kind::Bool, Control::NoControl, 0, 255, 1, 999},
    };
    fields.insert(fields.end(), own.begin(), own.end());
    return fields;
}

// Each moniker has two rows that differ only in their generations. The ranges 1 to 2 and 3 to 999
// meet without overlapping, so any tested generation keeps three rows: the genus, one mum and one
// dad.
std::vector<ExpectedField> GenusFields()
{
    return {
        {"genus", "Species", "Species", "Genus", Kind::Enumeration, Control::Choice, 0, 3, 1, 999},
        {"mum", "Mother's Moniker", "Mum", "Lineage", Kind::Moniker, Control::Text, 0, 255, 1, 2},
        {"mum", "Mother's Moniker", "Mum", "Lineage", Kind::Moniker, Control::Text, 0, 255, 3, 999},
        {"dad", "Father's Moniker", "Dad", "Lineage", Kind::Moniker, Control::Text, 0, 255, 1, 2},
        {"dad", "Father's Moniker", "Dad", "Lineage", Kind::Moniker, Control::Text, 0, 255, 3, 999},
    };
}

// The maxima grow with the generation, so one key is split over several rows: variety goes up to 9
// in DNA1, 25 in DNA2 and 254 in DNA3. The genus starts at DNA2, which gives DNA1 two rows and the
// others three. Its two rows have equal limits but must stay separate, because both the total and
// each version range are checked.
std::vector<ExpectedField> AppearanceFields()
{
    const auto field =
        [](std::string key, std::string label, std::string shortLabel, double maxValue, int first, int last)
    {
        return ExpectedField{key, label,    shortLabel, "Appearance", Kind::Enumeration, Control::Choice,
                             0,   maxValue, first,      last};
    };
    const std::string species = "Species to use for these body parts";
    return {
        field("region", "Body Area", "Area", 4, 1, 2),      field("region", "Body Area", "Area", 5, 3, 999),
        field("variety", "Parts ID", "Parts", 9, 1, 1),     field("variety", "Parts ID", "Parts", 25, 2, 2),
        field("variety", "Parts ID", "Parts", 254, 3, 999), field("genus", species, "Species", 4, 2, 2),
        field("genus", species, "Species", 4, 3, 999)};
}

// One class with its rows for all generations together. The total is written out instead of being
// computed from the rows, so a row dropped from a table by accident shows up: appearance needs 7 +
// 14 = 21.
struct ExpectedClass
{
    std::string className;
    std::vector<ExpectedField> fields;
    // Registrations in all, the 14 header fields included.
    std::size_t registrations;
};

std::vector<ExpectedClass> ExpectedClasses()
{
    // The genus class registers each moniker twice, for the 4 characters that DNA1 and DNA2 keep
    // and the 32 of DNA3, so every generation has 17 fields.
    return {{"BrainLobeGene", BrainLobeFields(), 14 + 69}, {"BrainOrganGene", BrainOrganFields(), 19},
            {"BrainTractGene", BrainTractFields(), 36},    {"ReceptorGene", ReceptorFields(), 24},
            {"EmitterGene", EmitterFields(), 26},          {"GenusGene", GenusFields(), 19},
            {"AppearanceGene", AppearanceFields(), 21}};
}

// Returns the header keys in the order the registry must list them: 10 for DNA1, 13 for DNA2 and
// 14 for DNA3. Later additions slot in between older keys, as is_ignored does before gene_id, so
// moving a push_back changes what the test demands.
std::vector<std::string> HeaderKeys(int generation)
{
    std::vector<std::string> keys = {"switch_on",    "mutability",   "is_mutable",    "is_duplicable",
                                     "is_removable", "is_male_only", "is_female_only"};
    if (generation >= 2)
        keys.push_back("is_ignored");
    keys.insert(keys.end(), {"gene_id", "generation"});
    if (generation >= 2)
        keys.push_back("mutability_degree");
    if (generation >= 3)
        keys.push_back("expression_variant");
    keys.push_back("sex_restriction");
    if (generation >= 2)
        keys.push_back("do_not_express");
    return keys;
}

// Tries the type and subtype pairs until the type information carries the class name, then has the
// factory build that pair. Pairs without type information are passed over. An unknown name gives
// null, and the callers here use the result unchecked, so names in the expected table must match
// exactly.
std::unique_ptr<Gene> MakeGeneOfClass(const std::string& className)
{
    for (int type = 0; type < 4; ++type)
    {
        for (int subtype = 0; subtype < 9; ++subtype)
        {
            const GeneTypeInfo* info =
                FindGeneTypeInfo(static_cast<std::uint8_t>(type), static_cast<std::uint8_t>(subtype));
            if (info && info->className == className)
                return CreateGene(type, subtype);
        }
    }
    return nullptr;
}

// A new gene of the class in a genome of the generation.
struct PlacedGene
{
    Genome genome;
    Gene* gene = nullptr;

    PlacedGene(const std::string& className, int generation)
    {
        // The version is set before the gene goes in, so the gene joins a genome whose generation
        // is already settled.
        genome.SetGameVersion(GameVersionRegistry::Instance().GetByNumber(generation));
        std::unique_ptr<Gene> made = MakeGeneOfClass(className);
        // Taken before the move, which leaves made empty. Moving a unique_ptr hands over ownership
        // without relocating the gene, so the pointer stays usable for as long as the genome keeps
        // it.
        gene = made.get();
        genome.AddGene(std::move(made));
    }
};

// The type a field's getter must hand out, by its value kind.
std::type_index HeldTypeOf(const GeneFieldDefinition& definition)
{
    // std::any remembers the exact type and any_cast does not convert, so the width matters even
    // where the numbers would fit. The lobe's update_at_time is an UpdateTime and travels as
    // int32_t although its maximum is 255; the tract's field of the same key is a UInt16 and
    // travels as uint16_t.
    switch (definition.valueKind)
    {
    case Kind::UInt16:
        return typeid(std::uint16_t);
    case Kind::Int32:
    case Kind::UpdateTime:
    case Kind::Derived:
    case Kind::Enumeration:
        return typeid(std::int32_t);
    case Kind::Bool:
        return typeid(bool);
    case Kind::Float:
        return typeid(float);
    case Kind::String:
    case Kind::Moniker:
        // The DNA1/DNA2 lobe rules are texts shown through the rule they point to.
        if (definition.controlKind == Control::StaticText && definition.readOnly)
            return typeid(const C1C2SVRule*);
        return typeid(std::string);
    case Kind::Rule:
        return typeid(const SVRule*);
    // The remaining kinds in the tables, UInt8, Organ, Tissue, Chemical and FlagSet, all travel as
    // one byte. A new kind of another type needs its own case, because it would otherwise land
    // here unnoticed.
    default:
        return typeid(std::uint8_t);
    }
}

// Fields that are shown but never written through the registry: rules and the tract's choice
// labels take any value and change nothing.
bool TakesAnyValue(const GeneFieldDefinition& definition)
{
    static const std::set<std::string> labels = {"dendrites_migrate_randomly", "dendrites_ordered",
                                                 "connections_random", "connections_exact"};
    // Rules can be told by their held type or kind. The tract's labels have to be named by key,
    // since their kind, String, is shared with editable texts such as src_lobe_id.
    return HeldTypeOf(definition) == typeid(const C1C2SVRule*) || definition.valueKind == Kind::Rule ||
           labels.contains(definition.key);
}

// Checks three things for each class: the total of registrations, the header keys that open each
// generation's list, and the class's own rows after them. The registry's list and the filtered
// table should then line up index by index. Failure messages name the class and, within a list,
// the generation and key.
TEST(GeneClassFields, each_class_lists_its_own_fields_after_the_header_in_every_generation)
{
    GeneFieldRegistry& registry = GeneFieldRegistry::Instance();
    registry.Initialize();
    for (const ExpectedClass& expected : ExpectedClasses())
    {
        // Ties the name in the table to the name the gene itself reports, which is what the genome
        // test below passes to the registry.
        ASSERT_EQ(MakeGeneOfClass(expected.className)->GetClassName(), expected.className);
        EXPECT_EQ(registry.GetClassFields(expected.className).size(), expected.registrations)
            << expected.className;
        // Checks the table against its own total before the registry's rows are compared; for the
        // tract, 22 + 14 = 36. A failure here points at the table, not at the registry.
        ASSERT_EQ(expected.fields.size() + 14, expected.registrations) << expected.className;
        for (int generation = 1; generation <= 3; ++generation)
        {
            const std::vector<GeneFieldDefinition> fields =
                registry.GetFieldsForVersion(expected.className, generation);
            const std::vector<std::string> header = HeaderKeys(generation);
            // Has to stop the test instead of only noting a failure: the loop below indexes up to
            // the header's size, and with a shorter list the unsigned subtraction further down
            // would wrap to a huge count.
            ASSERT_GE(fields.size(), header.size());
            for (std::size_t i = 0; i < header.size(); ++i)
                EXPECT_EQ(fields[i].key, header[i]) << expected.className << " " << generation;

            std::vector<ExpectedField> own;
            // Keeps the rows valid in this generation without changing their order. For the
            // appearance gene in generation 2, the seven rows shrink to region up to 4, variety up
            // to 25 and the first genus row.
            std::ranges::copy_if(expected.fields, std::back_inserter(own),
                                 [generation](const ExpectedField& field)
                                 { return field.first <= generation && generation <= field.last; });
            // Also fatal, because the loop below reads the registry's list at an offset for each
            // expected row and relies on both having the same length.
            ASSERT_EQ(fields.size() - header.size(), own.size()) << expected.className << " " << generation;
            for (std::size_t i = 0; i < own.size(); ++i)
            {
                const GeneFieldDefinition& actual = fields[header.size() + i];
                const ExpectedField& field = own[i];
                const std::string where =
                    expected.className + " " + std::to_string(generation) + " " + field.key;
                EXPECT_EQ(actual.key, field.key) << where;
                EXPECT_EQ(actual.displayName, field.label) << where;
                EXPECT_EQ(actual.shortLabel, field.shortLabel) << where;
                EXPECT_EQ(actual.group, field.group) << where;
                EXPECT_EQ(actual.valueKind, field.kind) << where;
                EXPECT_EQ(actual.controlKind, field.control) << where;
                EXPECT_EQ(actual.minValue, field.minValue) << where;
                EXPECT_EQ(actual.maxValue, field.maxValue) << where;
                EXPECT_EQ(actual.minGameVersion, field.first) << where;
                EXPECT_EQ(actual.maxGameVersion, field.last) << where;
                EXPECT_TRUE(actual.compared) << where;
                // Only a getter is demanded of each field. A setter may be absent, and the tests
                // that write values skip such fields.
                EXPECT_TRUE(actual.getter) << where;
            }
        }
    }
}

// The set drops repeated keys, so 69 lobe registrations shrink to 67: den0_fanwidth and
// den1_fanwidth each occur twice. A key alone therefore does not identify a definition, and code
// that depends on the limits has to choose by generation.
TEST(GeneClassFields, the_lobe_registers_two_fan_widths_under_each_key)
{
    GeneFieldRegistry& registry = GeneFieldRegistry::Instance();
    registry.Initialize();
    std::set<std::string> keys;
    for (const GeneFieldDefinition& definition : registry.GetClassFields("BrainLobeGene"))
        keys.insert(definition.key);
    EXPECT_EQ(keys.size(), 14u + 67u);
    // A look-up by key alone finds the later, DNA2 definition.
    EXPECT_EQ(registry.FindField("BrainLobeGene", "den1_fanwidth")->maxValue, 255.0);
    // The same holds with three definitions: variety is registered for 1, 2 and 3 onward, and the
    // last one is returned.
    EXPECT_EQ(registry.FindField("AppearanceGene", "variety")->minGameVersion, 3);
}

// Checks both directions of a value's way through std::any. The getter must hand out the expected
// type, writing that value back must change no byte, and a value of a foreign type must be refused
// or ignored. One gene serves all fields of a class and generation, as no step is meant to alter
// it.
TEST(GeneClassFields, values_cross_the_registry_in_the_type_of_their_kind)
{
    for (const ExpectedClass& expected : ExpectedClasses())
    {
        for (int generation = 1; generation <= 3; ++generation)
        {
            // The field ranges alone do not say when a class begins, so generations below the
            // class's own minimum are skipped before a gene is placed in too old a genome.
            if (MakeGeneOfClass(expected.className)->GetMinimumGameVersion() > generation)
                continue;
            PlacedGene placed(expected.className, generation);
            GeneFieldRegistry::Instance().Initialize();
            for (const GeneFieldDefinition& definition :
                 GeneFieldRegistry::Instance().GetFieldsForVersion(expected.className, generation))
            {
                const std::string where =
                    expected.className + " " + std::to_string(generation) + " " + definition.key;
                const std::any value = definition.getter(placed.gene);
                EXPECT_EQ(std::type_index(value.type()), HeldTypeOf(definition)) << where;
                if (!definition.setter)
                    continue;

                // Taken anew for each field, so that a change made by one setter is not blamed on
                // the fields after it.
                const ByteVector before = placed.gene->ToInternalBytes();
                definition.setter(placed.gene, value);
                EXPECT_EQ(placed.gene->ToInternalBytes(), before) << where;
                // An int64_t is a type HeldTypeOf never names, and an empty any holds nothing. A
                // by-value any_cast throws bad_any_cast for both, even though the number 1 would
                // fit most fields.
                for (const std::any& foreign : {std::any(std::int64_t{1}), std::any()})
                {
                    if (TakesAnyValue(definition))
                        EXPECT_NO_THROW(definition.setter(placed.gene, foreign)) << where;
                    else
                        EXPECT_THROW(definition.setter(placed.gene, foreign), std::bad_any_cast) << where;
                    EXPECT_EQ(placed.gene->ToInternalBytes(), before) << where;
                }
            }
        }
    }
}

// Repeats the write-back check with values from real genomes, where new genes may hold little
// variety. This catches a getter that loses part of a stored value. The generation comes from the
// loaded genome, not from the file name, and it picks the right definition where a key has
// several.
TEST(GeneClassFields, every_field_of_the_game_genomes_survives_get_then_set)
{
    for (const char* file : {"genomes/c1-mum1.gen", "genomes/c2-export.gen", "genomes/c3-lilo.gen"})
    {
        BRANNOCK_REQUIRE_FIXTURE(path, file);
        Genome genome;
        GenomeReader reader;
        ASSERT_TRUE(reader.LoadFromBytes(ReadFixtureBytes(path), genome)) << reader.GetError();
        const int generation = genome.GetGameVersion()->GetVersionNumber();
        GeneFieldRegistry::Instance().Initialize();
        std::size_t checked = 0;
        for (Gene* gene : genome.GetGenes())
        {
            // One snapshot serves all fields of the gene, since no setter may leave a trace. The
            // check in the loop is fatal because one changed byte would make the gene's later
            // fields fail as well.
            const ByteVector before = gene->ToInternalBytes();
            for (const GeneFieldDefinition& definition :
                 GeneFieldRegistry::Instance().GetFieldsForVersion(gene->GetClassName(), generation))
            {
                if (!definition.getter || !definition.setter)
                    continue;
                definition.setter(gene, definition.getter(gene));
                ASSERT_EQ(gene->ToInternalBytes(), before)
                    << file << " gene " << gene->GetPosition() << " " << definition.key;
                ++checked;
            }
        }
        // Without this the test would also pass for a genome with no genes, or if no field had
        // both a getter and a setter.
        EXPECT_GT(checked, 0u) << file;
    }
}

// Puts one gene of each kind the factory can build into a DNA3 genome and compares them pairwise.
// Genes of different classes give no difference rows, yet they are not equal, so an empty list
// must not be read as equality.
TEST(GeneClassFields, genes_of_two_classes_have_no_difference_rows)
{
    Genome genome;
    genome.SetGameVersion(GameVersionRegistry::Instance().GetC3());
    std::vector<Gene*> genes;
    for (int type = 0; type < 4; ++type)
    {
        for (int subtype = 0; subtype < 9; ++subtype)
        {
            if (std::unique_ptr<Gene> gene = CreateGene(type, subtype))
            {
                genes.push_back(gene.get());
                genome.AddGene(std::move(gene));
            }
        }
    }
    // The loops try 4 * 9 = 36 pairs and the factory yields a gene for 19 of them. The fixed count
    // keeps the comparisons below from passing on an empty or shortened list.
    ASSERT_EQ(genes.size(), 19u);
    for (const Gene* left : genes)
    {
        // Both orders of each pair are tried, 19 * 18 = 342 comparisons, so the result may not
        // depend on which gene stands on the left. Only a gene paired with itself is left out.
        for (const Gene* right : genes)
        {
            if (left == right)
                continue;
            EXPECT_TRUE(GetFieldDifferences(*left, *right).empty())
                << left->GetClassName() << " against " << right->GetClassName();
            EXPECT_FALSE(Equals(*left, *right))
                << left->GetClassName() << " against " << right->GetClassName();
        }
    }
}

} // namespace
