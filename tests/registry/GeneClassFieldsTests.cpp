// The field registrations of the gene classes, checked against one table of what each class
// registers and through the accessors of real and new genes.
#include <algorithm>
#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/GameVersionRegistry.h"
#include "model/Gene.h"
#include "model/GeneFactory.h"
#include "model/Genome.h"
#include "model/GenomeReader.h"
#include "model/genes/FacialExpressionGene.h"
#include "model/genes/GaitGene.h"
#include "model/genes/InstinctGene.h"
#include "model/genes/NeuroEmitterGene.h"
#include "model/genes/OrganGene.h"
#include "model/genes/ReactionGene.h"
#include "model/genes/StimulusGene.h"
#include "registry/FieldValueConverters.h"
#include "registry/FieldValueRefused.h"
#include "registry/GeneFieldRegistry.h"
#include "registry/NamedValueConverters.h"
#include "support/Fixtures.h"

namespace
{

using Kind = GeneFieldValueKind;
using Control = GeneFieldControlKind;
using FormatFn = std::string (*)(const std::any&, const Gene*);
using ParseFn = std::any (*)(const std::string&);

// Stands for a formatter or parser written for the field itself rather than a shared one.
constexpr FormatFn OwnFormatter = nullptr;
constexpr ParseFn OwnParser = nullptr;

// One registered field as the tables below expect it. The rows are filled by position, so the
// order of the members up to the parser is part of every table entry; a new member belongs at the
// end, with a default, or the existing rows shift their values.
struct ExpectedField
{
    std::string key;
    std::string label;
    std::string shortLabel;
    std::string group;
    Kind kind;
    Control control;
    double minValue;
    double maxValue;
    FormatFn formatter;
    ParseFn parser;
    // Both ends of the range count. 999 is the registry's own upper bound for a field without a
    // last generation, since the test compares the number itself with the registered one.
    int firstGeneration = 1;
    int lastGeneration = 999;
    bool readOnly = false;
    bool compared = true;
    // False means that the field has no parser at all. That differs from a null parser pointer
    // with this flag set, which asks for a parser that isn't one of the shared ones.
    bool hasParser = true;
    // The setter takes any value and changes nothing.
    bool ignoresWrites = false;
    // 0 is what fields without a length limit register; the pose string is the one row here that
    // sets a limit.
    int maxLength = 0;
};

// The registration of one gene class. Type and subtype create the gene, and the class name finds
// its fields in the registry; NewGene checks that the two belong together. The order of the fields
// is the order in which the registry must return them after the header.
struct ExpectedClass
{
    std::string className;
    std::uint8_t type;
    std::uint8_t subtype;
    std::vector<ExpectedField> fields;
    // Keys whose setters write storage that these other keys read.
    std::map<std::string, std::set<std::string>> sharedStorage;
};

// A label registered as a field. It carries text and has a shared parser, but writing to it does
// nothing, so the setter tests expect no exception from a wrong type and leave it out when they
// look for changed values.
ExpectedField Caption(const std::string& key, const std::string& text)
{
    ExpectedField field{
        key, text, text, "UI", Kind::String, Control::NoControl, 0, 255, OwnFormatter, ParseTextFieldValue};
    field.ignoresWrites = true;
    return field;
}

// Rows made once per member of a numbered family, N counting from 1.
void AddFamily(std::vector<ExpectedField>& list, int count,
               const std::function<std::vector<ExpectedField>(const std::string& n)>& rows)
{
    // The rows of one member stay together: a family of lobe and neuron gives lobe1, neuron1,
    // lobe2, neuron2 and so on. The registration test compares by index, so grouping all lobes
    // first would fail it.
    for (int n = 1; n <= count; ++n)
    {
        for (ExpectedField& field : rows(std::to_string(n)))
            list.push_back(std::move(field));
    }
}

// Four pairs of proportion and chemical come first, both reactants before both products, then the
// rate and the two captions. Keys are built from the side and the number, as in
// "reactant1_proportion".
ExpectedClass Reaction()
{
    ExpectedClass c{"ReactionGene", 1, 2, {}, {}};
    for (const char* side : {"reactant", "product"})
    {
        // The side is a character pointer. Turning one operand into a string makes this a
        // comparison of the text; two bare pointers would compare addresses.
        const std::string group = side == std::string("reactant") ? "Reactants" : "Products";
        const std::string word = side == std::string("reactant") ? "Reactant " : "Product ";
        const std::string letter = side == std::string("reactant") ? "R" : "P";
        AddFamily(c.fields, 2,
                  [&](const std::string& n)
                  {
                      return std::vector<ExpectedField>{
                          {side + n + "_proportion", word + n + " Proportion", letter + n + " Prop", group,
                           Kind::UInt8, Control::Spin, 1, 16, FormatByteFieldValue, ParseByteFieldValue},
                          {side + n + "_chemical", word + n, letter + n, group, Kind::Chemical,
                           Control::Choice, 0, 255, FormatChemicalFieldValue, ParseChemicalFieldValue}};
                  });
    }
    c.fields.push_back({"rate", "Rate", "Rate", "Reaction", Kind::Float, Control::Slider, 0, 1,
                        FormatFloatFieldValue, ParseFloatFieldValue});
    c.fields.push_back(Caption("reactants", "Reactants"));
    c.fields.push_back(Caption("products", "Products"));
    return c;
}

// Neither of these fields writes to the gene through its setter. Both are marked as not compared
// and as ignoring writes, so they are checked for registration and for the type of their value,
// but are skipped where a changed value should show up.
ExpectedClass HalfLives()
{
    ExpectedClass c{"HalfLivesGene", 1, 3, {}, {}};
    ExpectedField table{"half_lives",
                        "Chemical Half-Lives",
                        "Half-Lives",
                        "Chemistry",
                        Kind::HalfLivesTable,
                        Control::HalfLivesEditor,
                        0,
                        255,
                        OwnFormatter,
                        OwnParser};
    table.compared = false;
    // With no parser registered, the parser pointer of this row is never looked at for a shared
    // parser to match; the test just checks that the registered parser is empty.
    table.hasParser = false;
    table.ignoresWrites = true;
    ExpectedField selected{"half_life",
                           "Half life of selected chemical",
                           "Half-life",
                           "Chemistry",
                           Kind::UInt8,
                           Control::Slider,
                           0,
                           255,
                           FormatByteFieldValue,
                           ParseByteFieldValue};
    selected.compared = false;
    selected.ignoresWrites = true;
    c.fields = {table, selected};
    return c;
}

ExpectedClass InitialConcentration()
{
    return {"InitialConcentrationGene",
            1,
            4,
            {{"chemical", "Chemical", "Chem", "Concentration", Kind::Chemical, Control::Choice, 0, 255,
              FormatChemicalFieldValue, ParseChemicalFieldValue},
             {"amount", "Concentration", "Amount", "Concentration", Kind::Float, Control::Slider, 0, 1,
              FormatFloatFieldValue, ParseFloatFieldValue}},
            {}};
}

// Three sources of lobe and neuron, the sample rate, then four emissions of chemical and amount.
// The neuron rows expect a formatter of their own but the shared byte parser, so the two
// directions of that field are checked against different rules.
ExpectedClass NeuroEmitter()
{
    ExpectedClass c{"NeuroEmitterGene", 1, 5, {}, {}};
    AddFamily(c.fields, 3,
              [](const std::string& n)
              {
                  return std::vector<ExpectedField>{
                      {"lobe" + n, "Lobe " + n, "L" + n, "Sources", Kind::Lobe, Control::Choice, 0, 255,
                       FormatLobeFieldValue, ParseLobeFieldValue},
                      {"neuron" + n, "Neuron " + n, "N" + n, "Sources", Kind::Neuron, Control::Spin, 0, 255,
                       OwnFormatter, ParseByteFieldValue}};
              });
    c.fields.push_back({"bio_tick_rate", "Sample Rate", "Sample Rate", "Emission", Kind::Float,
                        Control::Slider, 0, 255, FormatFloatFieldValue, ParseFloatFieldValue});
    AddFamily(c.fields, 4,
              [](const std::string& n)
              {
                  return std::vector<ExpectedField>{
                      {"chemical" + n, "Chemical " + n, "Chem" + n, "Emissions", Kind::Chemical,
                       Control::Choice, 0, 255, FormatChemicalFieldValue, ParseChemicalFieldValue},
                      {"amount" + n, "Amount " + n, "Amt" + n, "Emissions", Kind::Float, Control::Slider, 0,
                       1, FormatFloatFieldValue, ParseFloatFieldValue}};
              });
    return c;
}

// Five single fields, four pairs of chemical and amount, then the flag bits. The bits are views of
// the byte behind "features", which is why this class needs entries for shared storage.
ExpectedClass Stimulus()
{
    ExpectedClass c{"StimulusGene", 2, 0, {}, {}};
    ExpectedField features{"features",         "Features", "Feat", "Response",   Kind::FlagSet,
                           Control::NoControl, 0,          255,    OwnFormatter, ParseByteFieldValue};
    // The whole byte is not compared as a field of its own, while the single bits below keep the
    // default and are.
    features.compared = false;
    c.fields = {{"stimulus", "Stimulus", "Stim", "Stimulus", Kind::UInt8, Control::Spin, 0, 255,
                 FormatStimulusFieldValue, ParseByteFieldValue},
                {"significance", "Significance", "Sig", "Response", Kind::UInt8, Control::Spin, 0, 255,
                 FormatByteFractionFieldValue, ParseByteFieldValue},
                {"sensory_neuron", "Reaction", "Neu", "Response", Kind::Decision, Control::Spin, 0, 255,
                 FormatStimulusNeuronFieldValue, ParseByteFieldValue},
                {"intensity", "Intensity", "Int", "Response", Kind::UInt8, Control::Slider, 0, 255,
                 FormatByteFractionFieldValue, ParseByteFieldValue},
                features};
    AddFamily(c.fields, 4,
              [](const std::string& n)
              {
                  return std::vector<ExpectedField>{
                      {"chemical" + n, "Chemical " + n, "Chem" + n, "Chemicals Stimulated", Kind::Chemical,
                       Control::Choice, 0, 255, FormatStimulusChemicalFieldValue, ParseChemicalFieldValue},
                      {"amount" + n, "Amount " + n, "Amt" + n, "Chemicals Stimulated", Kind::UInt8,
                       Control::Slider, 0, 248, FormatStimulusAmountFieldValue, ParseByteFieldValue}};
              });
    // Makes the row for one flag bit. The range of 0 to 255 is what the registry holds for check
    // boxes too; it is no limit on a bool value.
    const auto bit = [](std::string key, std::string label, std::string shortLabel, std::string group)
    {
        return ExpectedField{std::move(key),
                             std::move(label),
                             std::move(shortLabel),
                             std::move(group),
                             Kind::Bool,
                             Control::CheckBox,
                             0,
                             255,
                             FormatBoolFieldValue,
                             ParseBoolFieldValue};
    };
    c.fields.push_back(bit("modulate_signal", "Modulate using sensory signal", "Modulate", "Features"));
    ExpectedField offset = bit("offset_neuron", "Offset sensory neuron by signal", "Offset", "Features");
    // Generations 1 and 2 have this field, and generation 3 has the read-only one further down
    // instead. The total stays the same, but the position of "detected_asleep" moves up by one in
    // generation 3.
    offset.lastGeneration = 2;
    c.fields.push_back(offset);
    c.fields.push_back(bit("detected_asleep", "Detected even if asleep", "Asleep", "Features"));
    ExpectedField response =
        bit("oe_stimulus_response", "OE stimulus response (Significance/Intensity/Modulate)", "OE Response",
            "Features");
    response.firstGeneration = 3;
    // This is compared as a registered property and nothing more. The setter tests don't skip
    // read-only fields, so a wrong type must still throw here and a changed value must either be
    // stored or be refused.
    response.readOnly = true;
    c.fields.push_back(response);
    AddFamily(c.fields, 4,
              [&](const std::string& n) {
                  return std::vector<ExpectedField>{
                      bit("silent" + n, "Silent " + n, "Sil" + n, "Chemical Flags")};
              });

    const std::set<std::string> bits{"modulate_signal", "offset_neuron",        "detected_asleep", "silent1",
                                     "silent2",         "oe_stimulus_response", "silent3",         "silent4"};
    // Writing the whole byte may change any of the bits, and writing a bit changes the whole byte.
    // Two bits are not listed as sharing with each other, so the test still fails if setting
    // "silent1" disturbs "silent2".
    c.sharedStorage["features"] = bits;
    for (const std::string& key : bits)
        c.sharedStorage[key] = {"features"};
    return c;
}

ExpectedClass Pose()
{
    ExpectedField text{"pose_string",        "Pose String",      "Pose", "Pose",
                       Kind::String,         Control::Text,      0,      255,
                       FormatTextFieldValue, ParseTextFieldValue};
    // The length limit is set on the named row because it is the last member, after several
    // defaults that a positional list would have to repeat.
    text.maxLength = 16;
    return {"PoseGene",
            2,
            3,
            {{"pose_number", "Pose Number", "Pose#", "Pose", Kind::UInt8, Control::Spin, 0, 255,
              FormatPoseFieldValue, ParseByteFieldValue},
             text},
            {}};
}

// The gait number is followed by eight poses. All nine are plain bytes with a shared parser, but
// the poses of a gait use another formatter than the number.
ExpectedClass Gait()
{
    ExpectedClass c{"GaitGene",
                    2,
                    4,
                    {{"gait_number", "Gait Number", "Gait#", "Gait", Kind::UInt8, Control::Spin, 0, 255,
                      FormatGaitFieldValue, ParseByteFieldValue}},
                    {}};
    AddFamily(c.fields, 8,
              [](const std::string& n)
              {
                  return std::vector<ExpectedField>{{"pose" + n, "Pose " + n, "P" + n, "Poses", Kind::UInt8,
                                                     Control::Spin, 0, 255, FormatGaitPoseFieldValue,
                                                     ParseByteFieldValue}};
              });
    return c;
}

// Three inputs of lobe and neuron come first, then the action, the reinforcement and two captions.
// The captions use the keys "lobe" and "neuron" without a number, so they don't collide with
// "lobe1" or "neuron1".
ExpectedClass Instinct()
{
    ExpectedClass c{"InstinctGene", 2, 5, {}, {}};
    AddFamily(c.fields, 3,
              [](const std::string& n)
              {
                  return std::vector<ExpectedField>{
                      {"lobe" + n, "Input " + n + " Lobe", "L" + n, "Inputs", Kind::Lobe, Control::Choice, 0,
                       255, FormatLobeFieldValue, ParseLobeFieldValue},
                      {"neuron" + n, "Input " + n + " Neuron", "N" + n, "Inputs", Kind::Neuron, Control::Spin,
                       0, 255, OwnFormatter, ParseByteFieldValue}};
              });
    c.fields.push_back({"decision_script", "Action", "Action", "Action", Kind::Decision, Control::Choice, 0,
                        255, FormatDecisionScriptFieldValue, ParseByteFieldValue});
    c.fields.push_back({"reinforcement_drive", "Reinforcement Drive", "Drive", "Reinforcement", Kind::Drive,
                        Control::Choice, 0, 255, FormatDriveFieldValue, ParseDriveFieldValue});
    c.fields.push_back({"reinforcement_amount", "Reinforcement Amount", "Amount", "Reinforcement",
                        Kind::Float, Control::Slider, -1, 1, FormatReinforcementAmountFieldValue,
                        ParseFloatFieldValue});
    c.fields.push_back(Caption("lobe", "Lobe"));
    c.fields.push_back(Caption("neuron", "Neuron"));
    return c;
}

// Colour and amount exist in all three generations, the three extension fields in the first alone.
// Writing the rotation or the swap may also change what "gext" reads, so both list it. The reverse
// isn't listed: writing "gext" must leave the rotation and the swap as they were.
ExpectedClass Pigment()
{
    ExpectedClass c{"PigmentGene",
                    2,
                    6,
                    {{"color", "Color", "Color", "Pigment", Kind::Enumeration, Control::Choice, 0, 2,
                      OwnFormatter, OwnParser},
                     {"amount", "Intensity", "Amount", "Pigment", Kind::UInt8, Control::Slider, 0, 255,
                      FormatByteFieldValue, ParseByteFieldValue},
                     {"gext", "Color Bleed Extension (gext)", "Gext", "Gene Extension", Kind::Bool,
                      Control::CheckBox, 0, 255, FormatBoolFieldValue, ParseBoolFieldValue},
                     {"gext_rotation", "Color Rotation (gext)", "Rot", "Gene Extension", Kind::UInt8,
                      Control::Slider, 0, 255, FormatByteFieldValue, ParseByteFieldValue},
                     {"gext_swap", "Color Swap (gext)", "Swap", "Gene Extension", Kind::UInt8,
                      Control::Slider, 0, 255, FormatByteFieldValue, ParseByteFieldValue}},
                    {{"gext_rotation", {"gext"}}, {"gext_swap", {"gext"}}}};
    // Indexes 2 to 4 are the three extension rows. The loop goes by position, so a row added
    // before them needs these bounds moved as well.
    for (std::size_t i = 2; i < 5; ++i)
        c.fields[i].lastGeneration = 1;
    return c;
}

ExpectedClass PigmentBleed()
{
    return {"PigmentBleedGene",
            2,
            7,
            {{"rotation", "Rotation", "Rot", "Transform", Kind::UInt8, Control::Spin, 0, 255,
              FormatByteFieldValue, ParseByteFieldValue},
             {"swap", "Swap", "Swap", "Transform", Kind::UInt8, Control::Spin, 0, 255, FormatByteFieldValue,
              ParseByteFieldValue}},
            {}};
}

// Five fractions with the same kinds, range and converters, so one lambda builds the rows and just
// names and groups differ. The captions of the fields don't follow the keys: "repair_rate" is
// shown as organ vulnerability.
ExpectedClass Organ()
{
    const auto rate = [](std::string key, std::string label, std::string shortLabel, std::string group)
    {
        return ExpectedField{std::move(key),
                             std::move(label),
                             std::move(shortLabel),
                             std::move(group),
                             Kind::Float,
                             Control::Slider,
                             0,
                             255,
                             FormatFloatFieldValue,
                             ParseFloatFieldValue};
    };
    return {"OrganGene",
            3,
            0,
            {rate("clock_rate", "Clockrate", "Clockrate", "Timing"),
             rate("repair_rate", "Organ vulnerability", "Organ", "Maintenance"),
             rate("life_force", "Lifeforce start value", "Lifeforce", "Maintenance"),
             rate("init_clock", "Biotick start", "Biotick", "Timing"),
             rate("zero_energy_damage", "ATP Damage coeff.", "ATP", "Damage")},
            {}};
}

// The ranges here describe the controls and not what the setter takes: a later test stores
// expression 200 and drive 30, beyond 11 and 19. All four weights share the short label "Amt",
// without a number.
ExpectedClass FacialExpression()
{
    ExpectedClass c{"FacialExpressionGene",
                    2,
                    8,
                    {{"expression_id", "Expression", "Expr", "Expression", Kind::UInt8, Control::Spin, 0, 11,
                      FormatFacialExpressionFieldValue, ParseByteFieldValue},
                     {"expression_weighting", "Weight", "Weight", "Expression", Kind::Float, Control::Slider,
                      0, 1, FormatFloatFieldValue, ParseFloatFieldValue}},
                    {}};
    AddFamily(c.fields, 4,
              [](const std::string& n)
              {
                  return std::vector<ExpectedField>{
                      {"drive" + n, "Drive " + n, "D" + n, "Drives", Kind::Drive, Control::Choice, 0, 19,
                       FormatDriveFieldValue, ParseDriveFieldValue},
                      {"drive" + n + "_weight", "Amount " + n, "Amt", "Drives", Kind::Float, Control::Slider,
                       -1, 1, FormatSignedFloatFieldValue, ParseFloatFieldValue}};
              });
    return c;
}

// Built on the first call and kept until the program ends, so the references handed out stay
// valid. A class must be listed here to be covered by the table-driven tests and to be found by
// NewGeneOf.
const std::vector<ExpectedClass>& ExpectedClasses()
{
    static const std::vector<ExpectedClass> classes{
        Reaction(), HalfLives(), InitialConcentration(), NeuroEmitter(), Stimulus(),        Pose(), Gait(),
        Instinct(), Pigment(),   PigmentBleed(),         Organ(),        FacialExpression()};
    return classes;
}

// Header fields of generations 1, 2 and 3.
constexpr std::array<std::size_t, 3> HeaderCounts{10, 13, 14};

// Initialises the registry on every call, so a test works when it is run alone or in another
// order. The field counts checked below hold only if a repeated call adds nothing.
GeneFieldRegistry& Registry()
{
    GeneFieldRegistry& registry = GeneFieldRegistry::Instance();
    registry.Initialize();
    return registry;
}

// The fields a class adds after the common header, in registered order. The generation must be 1
// to 3, as it picks the header length: 10, 13 or 14 fields are dropped from the front. A list
// shorter than the header gives an empty result instead of iterators past the end.
std::vector<GeneFieldDefinition> OwnFields(const std::string& className, int generation)
{
    std::vector<GeneFieldDefinition> fields = Registry().GetFieldsForVersion(className, generation);
    const std::size_t header = HeaderCounts[static_cast<std::size_t>(generation - 1)];
    if (fields.size() < header)
        return {};
    return {fields.begin() + static_cast<std::ptrdiff_t>(header), fields.end()};
}

// Keeps the rows whose generation range includes the given one, without changing their order, so
// the result can be compared with OwnFields index by index. The pigment class gives five rows for
// generation 1 and two for generation 2.
std::vector<ExpectedField> ExpectedIn(const ExpectedClass& c, int generation)
{
    std::vector<ExpectedField> list;
    for (const ExpectedField& field : c.fields)
    {
        if (field.firstGeneration <= generation && generation <= field.lastGeneration)
            list.push_back(field);
    }
    return list;
}

std::vector<std::string> KeysOf(const std::vector<GeneFieldDefinition>& fields)
{
    std::vector<std::string> keys;
    for (const GeneFieldDefinition& field : fields)
        keys.push_back(field.key);
    return keys;
}

// True if the callable wraps exactly this function. The lookup of the target succeeds only when
// the stored type is a plain function pointer, so a lambda that merely calls the same function
// doesn't count, and neither does an empty callable.
template <typename Fn> bool Holds(const std::function<Fn>& callable, Fn* expected)
{
    const auto* target = callable.template target<Fn*>();
    return target && *target == expected;
}

template <typename Fn>
bool HoldsAnyOf(const std::function<Fn>& callable, std::initializer_list<Fn*> candidates)
{
    return std::ranges::any_of(candidates, [&](Fn* candidate) { return Holds(callable, candidate); });
}

// Used to show that a field has a formatter of its own. A shared formatter that isn't in this list
// would pass for a field's own, so a new one has to be added here too.
bool HoldsSharedFormatter(const GeneFieldDefinition::Formatter& formatter)
{
    return HoldsAnyOf(formatter, {FormatByteFieldValue,
                                  FormatUInt16FieldValue,
                                  FormatIntFieldValue,
                                  FormatBoolFieldValue,
                                  FormatTextFieldValue,
                                  FormatFloatFieldValue,
                                  FormatSignedFloatFieldValue,
                                  FormatReinforcementAmountFieldValue,
                                  FormatEmitterGainFieldValue,
                                  FormatByteFractionFieldValue,
                                  FormatStimulusAmountFieldValue,
                                  FormatChemicalFieldValue,
                                  FormatStimulusChemicalFieldValue,
                                  FormatOrganFieldValue,
                                  FormatTissueFieldValue,
                                  FormatLocusFieldValue,
                                  FormatLobeFieldValue,
                                  FormatDriveFieldValue,
                                  FormatDecisionScriptFieldValue,
                                  FormatStimulusNeuronFieldValue,
                                  FormatNeuronFieldValue,
                                  FormatLifeStageFieldValue,
                                  FormatStimulusFieldValue,
                                  FormatFacialExpressionFieldValue,
                                  FormatGaitFieldValue,
                                  FormatPoseFieldValue,
                                  FormatGaitPoseFieldValue,
                                  FormatSVRuleFieldValue,
                                  FormatC1C2SVRuleFieldValue});
}

// The same check for parsers, with the same duty to list each new shared one. An empty parser
// holds none of them, but the registration test asks about emptiness separately.
bool HoldsSharedParser(const GeneFieldDefinition::Parser& parser)
{
    return HoldsAnyOf(parser, {ParseByteFieldValue, ParseUInt16FieldValue, ParseIntFieldValue,
                               ParseFloatFieldValue, ParseBoolFieldValue, ParseTextFieldValue,
                               ParseChemicalFieldValue, ParseOptionalByteFieldValue, ParseLobeFieldValue,
                               ParseDriveFieldValue, ParseLifeStageFieldValue});
}

// The type the value holder of a kind carries.
const std::type_info& HeldType(Kind kind)
{
    switch (kind)
    {
    case Kind::String:
        return typeid(std::string);
    case Kind::Bool:
        return typeid(bool);
    case Kind::Float:
        return typeid(float);
    case Kind::Enumeration:
        return typeid(std::int32_t);
    case Kind::HalfLivesTable:
        // The table crosses as a pointer to the array, not as a copy. The type held by a std::any
        // is matched exactly, so the const belongs to it.
        return typeid(const std::array<float, 256>*);
    // Chemicals, lobes, neurons, drives, decisions and flag sets are all carried as a single byte,
    // like plain numbers.
    default:
        return typeid(std::uint8_t);
    }
}

// A value of a type next to the one the kind carries.
std::any WrongValue(Kind kind)
{
    switch (kind)
    {
    case Kind::String:
        // A literal is stored in the std::any as a character pointer, which is not a std::string,
        // so a cast to the string type throws.
        return "text";
    case Kind::Bool:
    case Kind::Enumeration:
        return std::uint8_t{1};
    case Kind::Float:
        // A double, not a float. A std::any doesn't convert between number types, so even this
        // near neighbour must be turned down.
        return 0.5;
    default:
        return std::int32_t{1};
    }
}

// A value of the held type that differs from the given one.
std::any ChangedValue(const std::any& value)
{
    // The sum is computed as an int and cast back, so 255 becomes 0 and the result still differs
    // from the input.
    if (const auto* byte = std::any_cast<std::uint8_t>(&value))
        return static_cast<std::uint8_t>(*byte + 1);
    // Keeps the number within the three choices of the pigment colour: 0 gives 1, 1 gives 2 and 2
    // gives 0.
    if (const auto* number = std::any_cast<std::int32_t>(&value))
        return (*number + 1) % 3;
    // Both ends are fractions every fraction byte holds exactly.
    if (const auto* real = std::any_cast<float>(&value))
        return *real == 1.0f ? 0.0f : 1.0f;
    if (const auto* flag = std::any_cast<bool>(&value))
        return !*flag;
    // A character every text field of the DNA holds, pose strings included.
    if (const auto* text = std::any_cast<std::string>(&value))
    {
        if (text->empty())
            return std::string("0000");
        // Replaces the last character and keeps the length, so the text still fits its field:
        // "0000" becomes "0001", and "0001" becomes "0000".
        std::string changed = *text;
        changed.back() = changed.back() == '0' ? '1' : '0';
        return changed;
    }
    // Reached by a type without a rule, such as the half-life table; the test that calls this
    // skips that field before it gets here.
    throw std::logic_error("no changed value for this type");
}

// Value holders compared by their content.
bool SameValue(const std::any& left, const std::any& right)
{
    // Settling the type first means the casts of the right-hand value below can't throw.
    if (left.type() != right.type())
        return false;
    if (const auto* byte = std::any_cast<std::uint8_t>(&left))
        return *byte == std::any_cast<std::uint8_t>(right);
    if (const auto* number = std::any_cast<std::int32_t>(&left))
        return *number == std::any_cast<std::int32_t>(right);
    if (const auto* real = std::any_cast<float>(&left))
        return *real == std::any_cast<float>(right);
    if (const auto* flag = std::any_cast<bool>(&left))
        return *flag == std::any_cast<bool>(right);
    if (const auto* text = std::any_cast<std::string>(&left))
        return *text == std::any_cast<std::string>(right);
    // Two values of the same type without a branch above count as equal. For the half-life table,
    // which is held as a pointer, this means that its contents are not looked at.
    return true;
}

// Creates a gene from the type and subtype in the table and makes sure it is of the named class. A
// mistake in the table then stops the test with an exception instead of checking the fields of one
// class on a gene of another.
std::unique_ptr<Gene> NewGene(const ExpectedClass& c)
{
    std::unique_ptr<Gene> gene = CreateGene(c.type, c.subtype);
    if (!gene || gene->GetClassName() != c.className)
        throw std::logic_error("no gene of class " + c.className);
    return gene;
}

// Returns a pointer into the given list, or null if the key isn't there. The list must stay alive
// and unchanged while the pointer is used, so callers keep it in a variable.
const ExpectedField* FindExpected(const std::vector<ExpectedField>& list, const std::string& key)
{
    const auto it = std::ranges::find(list, key, &ExpectedField::key);
    return it == list.end() ? nullptr : &*it;
}

// Compares what the registry returns for all classes and generations with the table, property by
// property and in order. Most checks let the test go on, so one run reports several differences;
// the assertions stop it where the next step would read past a list or use an empty formatter.
TEST(GeneClassFields, own_fields_follow_the_header_as_each_class_registers_them)
{
    for (const ExpectedClass& c : ExpectedClasses())
    {
        for (int generation = 1; generation <= 3; ++generation)
        {
            SCOPED_TRACE(c.className + " in generation " + std::to_string(generation));
            const std::vector<GeneFieldDefinition> all =
                Registry().GetFieldsForVersion(c.className, generation);
            const std::size_t header = HeaderCounts[static_cast<std::size_t>(generation - 1)];
            // Strictly more, because every class in the table has at least one field of its own in
            // each generation.
            ASSERT_GT(all.size(), header);
            for (std::size_t i = 0; i < header; ++i)
                EXPECT_EQ(all[i].group, "Header") << all[i].key;

            const std::vector<GeneFieldDefinition> own = OwnFields(c.className, generation);
            const std::vector<ExpectedField> expected = ExpectedIn(c, generation);
            // The sizes must agree before the loop uses one index for both lists. The keys in the
            // message show which field is missing or extra.
            ASSERT_EQ(own.size(), expected.size()) << testing::PrintToString(KeysOf(own));
            for (std::size_t i = 0; i < own.size(); ++i)
            {
                const GeneFieldDefinition& field = own[i];
                const ExpectedField& row = expected[i];
                SCOPED_TRACE(row.key);
                EXPECT_EQ(field.key, row.key);
                EXPECT_EQ(field.displayName, row.label);
                EXPECT_EQ(field.shortLabel, row.shortLabel);
                EXPECT_EQ(field.group, row.group);
                EXPECT_EQ(field.valueKind, row.kind);
                EXPECT_EQ(field.controlKind, row.control);
                EXPECT_EQ(field.minValue, row.minValue);
                EXPECT_EQ(field.maxValue, row.maxValue);
                EXPECT_EQ(field.minGameVersion, row.firstGeneration);
                EXPECT_EQ(field.maxGameVersion, row.lastGeneration);
                EXPECT_EQ(field.readOnly, row.readOnly);
                EXPECT_EQ(field.compared, row.compared);
                EXPECT_EQ(field.maxLength, row.maxLength);
                EXPECT_TRUE(field.optionGroupKey.empty());
                EXPECT_TRUE(field.optionGroupLabel.empty());
                EXPECT_FALSE(field.customEquality);
                EXPECT_TRUE(field.getter);
                EXPECT_TRUE(field.setter);
                ASSERT_TRUE(field.formatter);
                // A null pointer in the row doesn't mean that the check is left out: the field
                // must then have a formatter that is none of the shared ones.
                if (row.formatter)
                {
                    EXPECT_TRUE(Holds(field.formatter, row.formatter)) << "not the shared formatter";
                }
                else
                {
                    EXPECT_FALSE(HoldsSharedFormatter(field.formatter)) << "a shared formatter";
                }
                // Presence is checked before identity, so a field that lost its parser is reported
                // here even if its row expects a parser of its own.
                EXPECT_EQ(static_cast<bool>(field.parser), row.hasParser);
                if (row.parser)
                {
                    EXPECT_TRUE(Holds(field.parser, row.parser)) << "not the shared parser";
                }
                else if (field.parser)
                {
                    EXPECT_FALSE(HoldsSharedParser(field.parser)) << "a shared parser";
                }
                if (row.kind == Kind::Enumeration)
                {
                    // The colour is the one enumeration in the table, so its choices can be
                    // written out here; another enumeration field would need its expected choices
                    // in the row.
                    EXPECT_EQ(field.choices,
                              (std::map<std::int32_t, std::string>{{0, "Red"}, {1, "Green"}, {2, "Blue"}}));
                }
                else
                {
                    EXPECT_TRUE(field.choices.empty());
                }
                // This lookup takes no generation, so it must also find fields that exist in just
                // some of them, such as "gext".
                EXPECT_EQ(Registry().FindField(c.className, row.key)->key, row.key);
            }
        }
    }

    const auto keys = [](const std::string& className, int generation)
    { return KeysOf(OwnFields(className, generation)); };
    for (int generation = 1; generation <= 3; ++generation)
    {
        const std::vector<std::string> stimulus = keys("StimulusGene", generation);
        EXPECT_EQ(std::ranges::count(stimulus, "offset_neuron"), generation < 3 ? 1 : 0);
        EXPECT_EQ(std::ranges::count(stimulus, "oe_stimulus_response"), generation < 3 ? 0 : 1);
        // Five single fields and eight for the chemicals fill indexes 0 to 12, and
        // "modulate_signal" is 13. In generations 1 and 2 "offset_neuron" is 14 and pushes
        // "detected_asleep" to 15. In generation 3 that one moves to 14 and the read-only response
        // takes 15.
        EXPECT_EQ(stimulus[15], generation < 3 ? "detected_asleep" : "oe_stimulus_response");
        EXPECT_EQ(keys("PigmentGene", generation).size(), generation == 1 ? 5u : 2u);
    }
}

// Reads each field, writes the same value back, then writes a value of a wrong type. The gene's
// byte image must be the same after both steps, which also catches a setter that changes something
// before it notices the type.
TEST(GeneClassFields, values_cross_with_the_type_of_their_kind_and_setters_refuse_other_types)
{
    for (const ExpectedClass& c : ExpectedClasses())
    {
        for (int generation = 1; generation <= 3; ++generation)
        {
            const std::vector<ExpectedField> expected = ExpectedIn(c, generation);
            for (const GeneFieldDefinition& field : OwnFields(c.className, generation))
            {
                SCOPED_TRACE(c.className + "." + field.key + " in generation " + std::to_string(generation));
                const ExpectedField* row = FindExpected(expected, field.key);
                ASSERT_NE(row, nullptr);
                // A new gene for each field, so that a setter which does damage can't make the
                // checks of the next field fail.
                const std::unique_ptr<Gene> gene = NewGene(c);
                const ByteVector image = gene->ToInternalBytes();

                const std::any value = field.getter(gene.get());
                EXPECT_EQ(value.type(), HeldType(row->kind));
                EXPECT_NO_THROW(field.setter(gene.get(), value));
                EXPECT_EQ(gene->ToInternalBytes(), image) << "get then set";

                if (row->ignoresWrites)
                {
                    // Setters that do nothing don't look at the value, so a wrong type must pass
                    // without an exception, and the image below shows that nothing was written.
                    EXPECT_NO_THROW(field.setter(gene.get(), WrongValue(row->kind)));
                }
                else
                {
                    EXPECT_THROW(field.setter(gene.get(), WrongValue(row->kind)), std::bad_any_cast);
                }
                EXPECT_EQ(gene->ToInternalBytes(), image) << "after a wrong type";
            }
        }
    }
}

// Writes a changed value to one field at a time and compares all the other fields with what they
// gave before. That finds a setter wired to the wrong element, such as a second lobe writing to
// the third.
TEST(GeneClassFields, each_setter_changes_its_own_value_only)
{
    for (const ExpectedClass& c : ExpectedClasses())
    {
        for (int generation = 1; generation <= 3; ++generation)
        {
            const std::vector<ExpectedField> expected = ExpectedIn(c, generation);
            const std::vector<GeneFieldDefinition> fields = OwnFields(c.className, generation);
            for (const GeneFieldDefinition& field : fields)
            {
                if (FindExpected(expected, field.key)->ignoresWrites)
                    continue;
                SCOPED_TRACE(c.className + "." + field.key + " in generation " + std::to_string(generation));
                // In a genome of the generation, whose DNA decides what a setter takes.
                Genome genome;
                // The version is set before the gene is added, and the gene is checked against it
                // below, so classes that the generation doesn't have are skipped.
                genome.SetGameVersion(GameVersionRegistry::Instance().GetByNumber(generation));
                std::unique_ptr<Gene> made = NewGene(c);
                if (!made->CheckGameVersionSupport(genome.GetGameVersion()).empty())
                    continue;
                genome.AddGene(std::move(made));
                // The genome owns the gene after the move, so the pointer has to be taken from the
                // genome again.
                Gene* const gene = genome.GetGene(0);
                // Taken before the write and in the same order as the fields, so the same index
                // finds the old value later.
                std::vector<std::any> before;
                for (const GeneFieldDefinition& other : fields)
                    before.push_back(other.getter(gene));

                const std::any changed = ChangedValue(field.getter(gene));
                bool refused = false;
                try
                {
                    field.setter(gene, changed);
                }
                catch (const FieldValueRefused&)
                {
                    // A value the generation's DNA cannot hold changes nothing at all.
                    refused = true;
                }
                // Covers both outcomes in one line. The changed value differs from the old one, so
                // if it was refused the field must not read as changed: a byte of 1 with a refused
                // 2 still reads 1.
                EXPECT_EQ(SameValue(field.getter(gene), changed), !refused);

                const auto shared = c.sharedStorage.find(field.key);
                for (std::size_t i = 0; i < fields.size(); ++i)
                {
                    // Skips the field itself and those the table lists as sharing its storage.
                    // Everything else must be as before, also after a refusal.
                    if (fields[i].key == field.key ||
                        (shared != c.sharedStorage.end() && shared->second.contains(fields[i].key)))
                        continue;
                    EXPECT_TRUE(SameValue(fields[i].getter(gene), before[i])) << fields[i].key << " changed";
                }
            }
        }
    }
}

// Finds a field by its keys and throws on a misspelled one, so a mistake in a case table gives a
// clear message instead of a null pointer. The result refers to the registry's own definition.
const GeneFieldDefinition& FieldOf(const std::string& className, const std::string& key)
{
    const GeneFieldDefinition* definition = Registry().FindField(className, key);
    if (!definition)
        throw std::logic_error("no field " + className + "." + key);
    return *definition;
}

// Takes type and subtype from the table, so the case tables below can name a class without
// repeating its numbers.
std::unique_ptr<Gene> NewGeneOf(const std::string& className)
{
    for (const ExpectedClass& c : ExpectedClasses())
    {
        if (c.className == className)
            return NewGene(c);
    }
    throw std::logic_error("no class " + className);
}

// Writes through the gene's typed setter and reads through the registry, so an index that is wrong
// in the same way in a field's getter and setter still shows up.
TEST(GeneClassFields, numbered_fields_reach_their_own_element)
{
    struct Case
    {
        const char* className;
        const char* key;
        // Gives the element the field should reach a value of its own.
        std::function<void(Gene&)> place;
        std::any expected;
    };
    // The typed setters don't all count alike: poses are numbered from 1, as in the key, while
    // lobes, chemicals, amounts and drives are numbered from 0, so "lobe2" belongs to index 1. For
    // the flags, the value is the single bit that the field should read: 64 for "silent3" and 4
    // for "detected_asleep".
    const Case cases[] = {
        {"GaitGene", "pose3", [](Gene& g) { static_cast<GaitGene&>(g).SetPose(3, 33); }, std::uint8_t{33}},
        {"GaitGene", "pose8", [](Gene& g) { static_cast<GaitGene&>(g).SetPose(8, 88); }, std::uint8_t{88}},
        {"NeuroEmitterGene", "lobe2", [](Gene& g) { static_cast<NeuroEmitterGene&>(g).SetLobe(1, 12); },
         std::uint8_t{12}},
        {"NeuroEmitterGene", "neuron3", [](Gene& g) { static_cast<NeuroEmitterGene&>(g).SetNeuron(2, 13); },
         std::uint8_t{13}},
        {"NeuroEmitterGene", "chemical1",
         [](Gene& g) { static_cast<NeuroEmitterGene&>(g).SetChemical(0, 21); }, std::uint8_t{21}},
        {"NeuroEmitterGene", "amount4",
         [](Gene& g) { static_cast<NeuroEmitterGene&>(g).SetAmount(3, 0.75f); }, 0.75f},
        {"StimulusGene", "chemical4", [](Gene& g) { static_cast<StimulusGene&>(g).SetChemical(3, 44); },
         std::uint8_t{44}},
        {"StimulusGene", "amount2", [](Gene& g) { static_cast<StimulusGene&>(g).SetAmount(1, 22); },
         std::uint8_t{22}},
        {"StimulusGene", "silent3", [](Gene& g) { static_cast<StimulusGene&>(g).SetFeatures(64); }, true},
        {"StimulusGene", "detected_asleep", [](Gene& g) { static_cast<StimulusGene&>(g).SetFeatures(4); },
         true},
        {"InstinctGene", "lobe3", [](Gene& g) { static_cast<InstinctGene&>(g).SetLobe(2, 3); },
         std::uint8_t{3}},
        {"InstinctGene", "neuron2", [](Gene& g) { static_cast<InstinctGene&>(g).SetNeuron(1, 9); },
         std::uint8_t{9}},
        {"FacialExpressionGene", "drive3",
         [](Gene& g) { static_cast<FacialExpressionGene&>(g).SetDrive(2, 7); }, std::uint8_t{7}},
        {"FacialExpressionGene", "drive3_weight",
         [](Gene& g) { static_cast<FacialExpressionGene&>(g).SetDriveWeight(2, -0.5f); }, -0.5f},
        {"OrganGene", "init_clock", [](Gene& g) { static_cast<OrganGene&>(g).SetInitClock(0.25f); }, 0.25f},
        {"ReactionGene", "product2_chemical",
         [](Gene& g) { static_cast<ReactionGene&>(g).SetProduct2Chemical(9); }, std::uint8_t{9}},
    };
    for (const Case& c : cases)
    {
        const std::unique_ptr<Gene> gene = NewGeneOf(c.className);
        c.place(*gene);
        EXPECT_TRUE(SameValue(FieldOf(c.className, c.key).getter(gene.get()), c.expected))
            << c.className << "." << c.key;
    }
}

// What the DNA of the gene's generation cannot hold is refused, and the gene stays as it was.
TEST(GeneClassFields, setters_refuse_values_the_dna_cannot_hold)
{
    struct Case
    {
        const char* className;
        const char* key;
        std::any value;
        // The start of the refusal; empty where only the refusal itself matters.
        std::string message;
    };
    // Shows limits of several kinds: a proportion below 1 or above 16, fractions outside 0 to 1, a
    // stimulus amount above 248, a text that is too long and a float beyond its range. All values
    // have the right type, so it is the value that gets refused and not the type.
    const Case cases[] = {
        {"ReactionGene", "reactant2_proportion", std::uint8_t{0},
         "Reactant 2 Proportion cannot be 0 in Creatures 3 genes: it would be saved as 1."},
        {"ReactionGene", "reactant1_proportion", std::uint8_t{200}, ""},
        {"InitialConcentrationGene", "amount", 1.5f, ""},
        {"InitialConcentrationGene", "amount", -0.25f, ""},
        {"NeuroEmitterGene", "amount1", 2.0f, ""},
        {"StimulusGene", "amount1", std::uint8_t{255}, ""},
        {"PoseGene", "pose_string", std::string("ABCDEFGHIJKLMNOPQRST"),
         "Pose String cannot be \"ABCDEFGHIJKLMNOPQRST\" in Creatures 3 genes: Pose Char 1 must be"},
        {"OrganGene", "clock_rate", 300.0f, ""},
        {"InstinctGene", "reinforcement_amount", -3.0f, ""},
    };
    for (const Case& c : cases)
    {
        const std::unique_ptr<Gene> gene = NewGeneOf(c.className);
        const ByteVector image = gene->ToInternalBytes();
        const GeneFieldDefinition& field = FieldOf(c.className, c.key);
        try
        {
            field.setter(gene.get(), c.value);
            // Reached when the setter returned without throwing. The image check after the handler
            // still runs and shows whether the gene was changed as well.
            ADD_FAILURE() << c.className << "." << c.key << " took a value its DNA cannot hold";
        }
        catch (const FieldValueRefused& refusal)
        {
            // An empty expected message is the start of any text, so those cases check the
            // exception type alone.
            EXPECT_TRUE(std::string(refusal.what()).starts_with(c.message)) << refusal.what();
        }
        EXPECT_EQ(gene->ToInternalBytes(), image) << c.className << "." << c.key;
    }
}

// Values the DNA holds go in as given, whatever the controls' ranges.
TEST(GeneClassFields, setters_store_values_the_dna_holds_as_given)
{
    struct Case
    {
        const char* className;
        const char* key;
        std::any value;
    };
    // Drive 30 and expression 200 lie above the ranges their controls show, 19 and 11, and must be
    // stored all the same. The proportion of 16 is the upper end of its range and must not be
    // refused along with larger ones.
    const Case cases[] = {
        {"NeuroEmitterGene", "lobe1", std::uint8_t{7}},
        {"FacialExpressionGene", "drive1", std::uint8_t{30}},
        {"FacialExpressionGene", "expression_id", std::uint8_t{200}},
        {"ReactionGene", "reactant1_proportion", std::uint8_t{16}},
        // Typed fractions are kept as their DNA byte gives them back.
        {"InitialConcentrationGene", "amount", 1.0f},
    };
    for (const Case& c : cases)
    {
        const std::unique_ptr<Gene> gene = NewGeneOf(c.className);
        const GeneFieldDefinition& field = FieldOf(c.className, c.key);
        field.setter(gene.get(), c.value);
        EXPECT_TRUE(SameValue(field.getter(gene.get()), c.value)) << c.className << "." << c.key;
    }
    const std::unique_ptr<Gene> gene = NewGeneOf("ReactionGene");
    const GeneFieldDefinition& rate = FieldOf("ReactionGene", "rate");
    rate.setter(gene.get(), 0.3f);
    // 0.3 has no exact place among the fractions the stored byte can give, so the gene holds the
    // nearest one. The value read back must differ from 0.3, which proves the rounding happens on
    // writing, and be at most half a step of 1/124 away, about 0.004.
    const float snapped = std::any_cast<float>(rate.getter(gene.get()));
    EXPECT_NE(snapped, 0.3f);
    EXPECT_NEAR(snapped, 0.3f, 0.5f / 124.0f);
}

// What a parser gives is what the setter of its field takes.
TEST(GeneClassFields, parsed_text_reaches_the_gene)
{
    struct Case
    {
        const char* className;
        const char* key;
        const char* text;
        std::any expected;
    };
    // Includes the words for an empty choice, which differ in meaning: "none" and "(none)" give
    // 255, while "<nothing>" gives chemical 0. Names and bare numbers both work for a lobe. "300"
    // is clamped to 255 by the parser, so the setter gets a value it can store.
    const Case cases[] = {
        {"InitialConcentrationGene", "chemical", "none", std::uint8_t{255}},
        {"ReactionGene", "reactant1_chemical", "<nothing>", std::uint8_t{0}},
        {"ReactionGene", "rate", "0.5x", 0.5f},
        {"NeuroEmitterGene", "lobe1", "(none)", std::uint8_t{255}},
        {"NeuroEmitterGene", "lobe3", "Lobe 7", std::uint8_t{7}},
        {"InstinctGene", "lobe2", "Drive i/ps", std::uint8_t{1}},
        {"InstinctGene", "lobe1", "4", std::uint8_t{4}},
        {"InstinctGene", "reinforcement_drive", "HUNGER FOR FAT", std::uint8_t{3}},
        {"StimulusGene", "silent2", "Yes", true},
        {"StimulusGene", "features", "300", std::uint8_t{255}},
        {"PigmentGene", "color", "Blue", std::int32_t{2}},
        {"PoseGene", "pose_string", "XXXXXXXXXXXXXXX!", std::string("XXXXXXXXXXXXXXX!")},
        {"FacialExpressionGene", "drive2_weight", "-0.5", -0.5f},
    };
    for (const Case& c : cases)
    {
        const std::unique_ptr<Gene> gene = NewGeneOf(c.className);
        const GeneFieldDefinition& field = FieldOf(c.className, c.key);
        // Parser and setter run in one expression, so a parser that returns another type than the
        // setter expects fails here with a bad cast. The assertion ends the test at the first such
        // case.
        ASSERT_NO_THROW(field.setter(gene.get(), field.parser(c.text))) << c.className << "." << c.key;
        EXPECT_TRUE(SameValue(field.getter(gene.get()), c.expected)) << c.className << "." << c.key;
    }
}

// Every registered class, the brain, receptor, emitter, genus and appearance genes included.
TEST(GeneClassFields, fixture_genes_keep_their_image_through_get_then_set)
{
    // Counts the genes that were really checked, so that a run without any fixture file can be
    // told from one that passed.
    int genesSeen = 0;
    for (const char* file : {"genomes/c1-mum1.gen", "genomes/c2-export.gen", "genomes/c3-lilo.gen"})
    {
        const auto path = FindFixture(file);
        // Fixture files are optional, and one that isn't there is passed over while the others are
        // still tested. A file that is there but can't be read fails the test.
        if (!path)
            continue;
        Genome genome;
        GenomeReader reader;
        ASSERT_TRUE(reader.LoadFromBytes(ReadFixtureBytes(*path), genome)) << reader.GetError();
        // The generation comes from the loaded genome and not from the file name, so the fields
        // asked for are those of the genes at hand.
        const int generation = genome.GetGameVersion()->GetVersionNumber();
        for (std::size_t i = 0; i < genome.GetGeneCount(); ++i)
        {
            Gene* gene = genome.GetGene(i);
            ++genesSeen;
            for (const GeneFieldDefinition& field :
                 Registry().GetFieldsForVersion(gene->GetClassName(), generation))
            {
                // Fields without both accessors can't make the round trip.
                if (!field.getter || !field.setter)
                    continue;
                // Taken again for every field, so a setter that changes the gene is reported under
                // its own key and doesn't make all the later fields fail too.
                const ByteVector image = gene->ToInternalBytes();
                field.setter(gene, field.getter(gene));
                EXPECT_EQ(gene->ToInternalBytes(), image) << file << " gene " << i << " " << field.key;
            }
        }
    }
    // Without this a run that found no files would count as passed, although it had checked
    // nothing.
    if (genesSeen == 0)
        GTEST_SKIP() << "no fixture genome found";
}

} // namespace
