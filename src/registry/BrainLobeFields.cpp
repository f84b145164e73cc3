// The fields of the brain lobe gene: one registration for all three generations, whose cell body
// and dendrites exist in DNA1 and DNA2 only and whose lobe ID, colour, tissue, timing and rules
// exist in DNA3 only.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "model/BrainLobeHelpers.h"
#include "model/Genome.h"
#include "model/genes/BrainLobeGene.h"
#include "registry/FieldValueConverters.h"
#include "registry/GeneFieldRegistry.h"
#include "registry/MemberFields.h"
#include "registry/NamedValueConverters.h"
#include "registry/RelativeUpdateTimeField.h"

namespace
{

using Kind = GeneFieldValueKind;
using Control = GeneFieldControlKind;
using Lobe = BrainLobeGene;
using Dendrite = BrainLobeDendriteData;

// One string serves as the class key for the common header fields and for the fields added below,
// so they end up registered under the same class.
constexpr char ClassName[] = "BrainLobeGene";

// Takes an int so that a byte passed in is promoted and printed as a number: 65 gives "65", not
// the letter A.
std::string Decimal(int number)
{
    return std::to_string(number);
}

// std::any_cast matches the exact stored type and does no conversion, so an any holding the int 5
// is rejected with std::bad_any_cast just as a string would be. Getters and parsers feeding a byte
// formatter must therefore produce std::uint8_t itself.
std::uint8_t HeldByte(const std::any& value)
{
    return std::any_cast<std::uint8_t>(value);
}

// The formatters of this class's own fields throw std::bad_any_cast for a foreign value.

std::string FormatNeuronCount(const std::any& value, const Gene*)
{
    // The type must stay in step with the getter in NeuronCountField, which wraps its result as
    // std::int32_t; changing one side alone makes this cast throw.
    return Decimal(std::any_cast<std::int32_t>(value));
}

// A gene can hold any byte here although the field's upper bound is 2, so numbers without a
// meaning, such as 7, are shown bare instead of being forced into one of the three texts.
std::string FormatPerceptible(const std::any& value, const Gene*)
{
    switch (const std::uint8_t perceptible = HeldByte(value))
    {
    case 0:
        return "No (0)";
    case 1:
        return "Yes (1)";
    case 2:
        return "Yes, mutually exclusive (2)";
    default:
        return Decimal(perceptible);
    }
}

std::string FormatCellFlags(const std::any& value, const Gene*)
{
    const std::uint8_t flags = HeldByte(value);
    return flags & 1 ? "WTA (1)" : Decimal(flags);
}

// Zero is an ordinary tissue number and prints as "0"; 255 is the value that stands for the
// absence of a tissue.
std::string FormatLobeTissue(const std::any& value, const Gene*)
{
    const std::uint8_t tissue = HeldByte(value);
    return tissue == 255 ? "(none)" : Decimal(tissue);
}

// A name chosen by the number, followed by the number in parentheses.
template <std::size_t Size>
std::string NamedNumber(const std::any& value, const std::array<std::string_view, Size>& names,
                        std::string_view otherwise)
{
    const std::uint8_t number = HeldByte(value);
    // The bound check comes before the indexing, because the byte comes straight from the gene and
    // may exceed the table. With the eight source names, 3 gives "Verb i/ps (3)" and 9 gives
    // "Custom (9)".
    const std::string_view name = number < Size ? names[number] : otherwise;
    return std::string(name) + " (" + Decimal(number) + ")";
}

std::string FormatSourceLobe(const std::any& value, const Gene*)
{
    // The position in the table is the stored number, so inserting or reordering names would
    // relabel the values of existing genes. Numbers from 8 upwards are not errors but lobes
    // without a fixed role, hence "Custom" instead of the "Unknown" used for spread and migration.
    static constexpr std::array<std::string_view, 8> names = {
        "Perception i/ps", "Drive i/ps",           "Stim source i/ps", "Verb i/ps",
        "Noun i/ps",       "General Sensory i/ps", "Decision o/ps",    "Attention/Seek o/ps"};
    return NamedNumber(value, names, "Custom");
}

std::string FormatSpread(const std::any& value, const Gene*)
{
    // The four entries match the upper bound of 3 given to the spread field in RegisterInto; a
    // fifth name would need that bound raised as well.
    static constexpr std::array<std::string_view, 4> names = {"Flat", "Normal", "Saw", "waS"};
    return NamedNumber(value, names, "Unknown");
}

std::string FormatMigration(const std::any& value, const Gene*)
{
    // The migration field accepts the full byte range although three values have names, so 3 is
    // shown as "Unknown (3)" and stays visible to the user.
    static constexpr std::array<std::string_view, 3> names = {
        "Dendrites do not migrate", "Migrate if ANY dendrite is loose and this cell is firing",
        "Migrate all dendrites if ANY is loose"};
    return NamedNumber(value, names, "Unknown");
}

std::string TwoHexDigits(unsigned int value)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    // The braces build a string from two characters, high digit first: 0x2C gives "2C". Anything
    // above the low eight bits is masked away, so callers must pass values that fit in a byte.
    return {digits[(value >> 4) & 0xF], digits[value & 0xF]};
}

// The only formatter of this class that answers a foreign value with a text.
std::string FormatWiringFlags(const std::any& value, const Gene*)
{
    // The index of a name is its bit number, so the order is fixed by the stored format: "Per-axis
    // scaling" at index 2 describes 0x04.
    static constexpr std::array<std::string_view, 7> names = {
        "Sequential dendrites", "Swap destination axes", "Per-axis scaling", "Inset target by fanout",
        "Interleave",           "Split lobe by dtype",   "Fanout dendrite 0"};
    // The pointer form of any_cast returns null on a type mismatch instead of throwing, which is
    // what allows the text below.
    const auto* held = std::any_cast<std::uint8_t>(&value);
    if (!held)
        return "Invalid Flags";
    const unsigned int flags = *held;
    std::string text;
    // The separator is written before an item and only when text already exists, so the list has
    // no leading or trailing comma however many bits are set.
    const auto add = [&text](std::string_view item)
    {
        if (!text.empty())
            text += ", ";
        text += item;
    };
    for (std::size_t bit = 0; bit < names.size(); ++bit)
    {
        if (flags & (1u << bit))
            add(names[bit]);
    }
    // Seven names give the mask 0x7F, so of a byte just 0x80 can be left over. The value 0x85
    // becomes "Sequential dendrites, Per-axis scaling, Unknown bits 0x80 (0x85)". The mask follows
    // the table size, so naming an eighth bit needs no change here.
    if (const unsigned int unknown = flags & ~((1u << names.size()) - 1))
        add("Unknown bits 0x" + TwoHexDigits(unknown));
    // With no bit set the text is empty, and 0 is shown as "None (0x00)". The raw byte is appended
    // in either case, so the exact value can be read beside the names.
    return (text.empty() ? "None" : text) + " (0x" + TwoHexDigits(flags) + ")";
}

// Overwrites both limits, so the outermost call wins when calls are nested. RegisterInto relies on
// this to narrow definitions that a helper has already limited to generations 1 to 2.
GeneFieldDefinition ForGenerations(GeneFieldDefinition definition, std::int32_t first, std::int32_t last)
{
    definition.minGameVersion = first;
    definition.maxGameVersion = last;
    return definition;
}

// Leaves the generation limits as MakeField set them; a caller whose member belongs to certain
// generations wraps the result in ForGenerations, while width and height are registered as they
// are.
GeneFieldDefinition ByteField(std::string key, std::string label, std::string shortLabel, std::string group,
                              std::uint8_t Lobe::*member, Control control = Control::Spin,
                              double maxValue = 255.0)
{
    GeneFieldDefinition definition = MakeField(std::move(key), std::move(label), std::move(shortLabel),
                                               std::move(group), Kind::UInt8, control, 0.0, maxValue);
    BindMember(definition, member);
    // These are defaults for plain numbers. Callers that show names, such as those for
    // perceptible, the cell flags and the tissue, replace the formatter on the returned definition
    // before it is registered.
    definition.formatter = FormatByteFieldValue;
    definition.parser = ParseByteFieldValue;
    return definition;
}

GeneFieldDefinition PositionField(std::string key, std::string label, std::int32_t Lobe::*member)
{
    GeneFieldDefinition definition =
        MakeField(key, label, label, "Position", Kind::Int32, Control::Spin, 0.0, 65535.0);
    BindMember(definition, member);
    definition.formatter = FormatIntFieldValue;
    definition.parser = ParseIntFieldValue;
    return definition;
}

// A DNA1/DNA2 rule: shown through a pointer to the rule inside the gene, never written through
// the registry, and compared by its text.
template <typename Projection>
GeneFieldDefinition C1C2RuleField(std::string key, std::string label, std::string group, Projection rule)
{
    GeneFieldDefinition definition =
        MakeField(std::move(key), std::move(label), "", std::move(group), Kind::String, Control::StaticText);
    definition.readOnly = true;
    // The any holds a pointer into the gene, not a copy of the rule, so it must not outlive the
    // gene and it reflects later changes to the rule. The static_cast pins the held type to a
    // pointer to const, which a reader has to name exactly in its any_cast. The projection must
    // return a reference, because the address of a returned copy cannot be taken.
    definition.getter = [rule](const Gene* gene)
    { return std::any(static_cast<const C1C2SVRule*>(&rule(AsGeneClass<Lobe>(gene)))); };
    definition.setter = IgnoreValue;
    definition.formatter = FormatC1C2SVRuleFieldValue;
    return ForGenerations(std::move(definition), 1, 2);
}

GeneFieldDefinition SVRuleField(std::string key, std::string label, SVRule Lobe::*rule)
{
    GeneFieldDefinition definition =
        MakeField(std::move(key), std::move(label), "", "SVRules", Kind::Rule, Control::RuleEditor);
    // As with the older rules, the value is a pointer to const into the gene and is valid only
    // while the gene exists. Adding const here matters: without the cast the any would still have
    // to hold the same type that the formatter asks for.
    definition.getter = [rule](const Gene* gene)
    { return std::any(static_cast<const SVRule*>(&(AsGeneClass<Lobe>(gene).*rule))); };
    definition.setter = IgnoreValue;
    definition.formatter = FormatSVRuleFieldValue;
    return ForGenerations(std::move(definition), 3, 999);
}

// The 23 definitions of one dendrite type.
class DendriteFields
{
public:
    // The number is turned into text once, because the keys, labels and group names of the type
    // are all built from it.
    explicit DendriteFields(std::size_t index) : index(index), number(Decimal(static_cast<int>(index))) {}

    // Hands over 23 definitions, of which 19 apply to generation 1 and 22 to generation 2: the
    // fanout is defined twice, and the wiring flags and two charge rules exist for generation 2
    // alone.
    void RegisterInto(const std::function<void(const GeneFieldDefinition&)>& add) const
    {
        const std::string connection = Group("Connection");
        // The bound stays at 255 although eight sources are named, because higher numbers select
        // custom lobes.
        add(Byte("source", Long("Source Lobe"), connection, &Dendrite::source, 255, FormatSourceLobe));
        add(Byte("min", Long("Min Count"), connection, &Dendrite::minCount));
        add(Byte("max", Long("Max Count"), connection, &Dendrite::maxCount));
        add(Byte("spread", Long("Spread Type"), connection, &Dendrite::spread, 3, FormatSpread));
        // A DNA2 lobe's wiring block carries fans wider than the 8 of a DNA1 body byte.
        add(ForGenerations(Byte("fanwidth", Short("Fanout"), connection, &Dendrite::fanWidth, 8), 1, 1));
        // Shares its key with the definition before it. The two generation ranges, 1 to 1 and 2 to
        // 2, must not overlap, or one gene would match two definitions with different bounds for
        // the same key. The outer ForGenerations replaces the range 1 to 2 set inside Byte.
        add(ForGenerations(Byte("fanwidth", Short("Fanout"), connection, &Dendrite::fanWidth), 2, 2));
        add(WiringFlags(connection));

        const std::string initialization = Group("Initialization");
        add(Byte("initial_ltw_min", Short("Min LTW"), initialization, &Dendrite::initialLtwMin));
        add(Byte("initial_ltw_max", Short("Max LTW"), initialization, &Dendrite::initialLtwMax));
        add(Byte("initial_strength_min", Short("Min. Strength"), initialization,
                 &Dendrite::initialStrengthMin));
        add(Byte("initial_strength_max", Short("Max. Strength"), initialization,
                 &Dendrite::initialStrengthMax));

        const std::string learning = Group("Learning");
        add(Byte("migration", Long("Migration Type"), learning, &Dendrite::migration, 255, FormatMigration));
        add(Byte("relax_sus", Short("Relax Susceptibility"), learning, &Dendrite::relaxSusceptibility));
        add(Byte("relax_stw", Short("Relax STW"), learning, &Dendrite::relaxStw));
        add(Byte("ltw_rate", Short("LTW gain rate"), learning, &Dendrite::ltwRate));

        const std::string strength = Group("Strength");
        add(Byte("gain_strength", Long("Gain Strength Rate"), strength, &Dendrite::gainStrength));
        add(Byte("lose_strength", Long("Lose Strength Rate"), strength, &Dendrite::loseStrength));

        const std::string rules = Group("Learning Rules");
        add(Rule("gain_strength_rule", Short("Gain Strength Rule"), rules, &Dendrite::gainStrengthRule));
        add(Rule("lose_strength_rule", Short("Lose Strength Rule"), rules, &Dendrite::loseStrengthRule));
        add(Rule("sus_rule", Short("Susceptibility Rule"), rules, &Dendrite::susceptibilityRule));
        add(Rule("reinforce_rule", Short("Reinforcement Rule"), rules, &Dendrite::reinforcementRule));
        // Rule returns a definition for generations 1 to 2, and the outer call narrows it to 2;
        // dropping that call would offer the rule for DNA1 genes too.
        add(ForGenerations(Rule("charge_back_prop_rule", Short("Charge Back Propagation Rule"), rules,
                                &Dendrite::chargeBackRule),
                           2, 2));
        add(ForGenerations(Rule("charge_forward_prop_rule", Short("Charge Forward Propagation Rule"), rules,
                                &Dendrite::chargeForwardRule),
                           2, 2));
    }

private:
    // For type 0 and the tail "min" this gives "den0_min". The number in the key keeps the fields
    // of different dendrite types apart within the one gene class.
    std::string Key(std::string_view tail) const { return "den" + number + "_" + std::string(tail); }
    std::string Long(std::string_view label) const { return "Dendrite " + number + " " + std::string(label); }
    // Differs from Long in the prefix alone: "D0 Fanout" against "Dendrite 0 Source Lobe".
    std::string Short(std::string_view label) const { return "D" + number + " " + std::string(label); }
    std::string Group(std::string_view part) const
    {
        return "Dendrite " + number + " - " + std::string(part);
    }

    GeneFieldDefinition Byte(std::string_view tail, std::string label, const std::string& group,
                             std::uint8_t Dendrite::*member, double maxValue = 255.0,
                             GeneFieldDefinition::Formatter formatter = FormatByteFieldValue) const
    {
        GeneFieldDefinition definition =
            MakeField(Key(tail), std::move(label), "", group, Kind::UInt8, Control::Spin, 0.0, maxValue);
        // The index is copied into a local so that the lambda captures a value and not this. The
        // DendriteFields object is a temporary in RegisterBrainLobeFields and is gone after its
        // statement, while the definition can live on.
        const std::size_t type = index;
        // With auto& for both parameter and result, one lambda works on a const lobe for reading
        // and on a mutable lobe for writing, and yields a reference to the byte itself in either
        // case.
        BindProjection<Lobe>(
            definition, [ type, member ](auto& lobe) -> auto& { return lobe.dendrites[type].*member; });
        definition.formatter = std::move(formatter);
        definition.parser = ParseByteFieldValue;
        return ForGenerations(std::move(definition), 1, 2);
    }

    // Needs its own projection because the flags lie in an array of the lobe, indexed by dendrite
    // type, and not inside the dendrite data that Byte reaches into.
    GeneFieldDefinition WiringFlags(const std::string& group) const
    {
        GeneFieldDefinition definition =
            MakeField(Key("wiring_flags"), Short("Wiring Flags (OE)"), "", group, Kind::UInt8, Control::Spin);
        const std::size_t type = index;
        BindProjection<Lobe>(
            definition, [type](auto& lobe) -> auto& { return lobe.wiringFlags[type]; });
        definition.formatter = FormatWiringFlags;
        definition.parser = ParseByteFieldValue;
        return ForGenerations(std::move(definition), 2, 2);
    }

    GeneFieldDefinition Rule(std::string_view tail, std::string label, const std::string& group,
                             C1C2SVRule Dendrite::*rule) const
    {
        const std::size_t type = index;
        // The explicit reference return type is required. A lambda without it would return a copy
        // of the rule, and C1C2RuleField could not take its address.
        return C1C2RuleField(Key(tail), std::move(label), group,
                             [type, rule](const Lobe& lobe) -> const C1C2SVRule&
                             { return lobe.dendrites[type].*rule; });
    }

    // Used unchecked as the position in both lobe.dendrites and lobe.wiringFlags, so it must be
    // below Lobe::DendriteTypeCount.
    std::size_t index;
    std::string number;
};

GeneFieldDefinition LobeIdField()
{
    GeneFieldDefinition definition =
        MakeField("lobe_id", "Lobe ID", "ID", "Definition", Kind::String, Control::Text);
    definition.maxLength = 4;
    definition.getter = [](const Gene* gene) { return std::any(AsGeneClass<Lobe>(gene).lobeId); };
    // Goes through SetLobeID instead of assigning the member. The value must hold a std::string; a
    // string literal stored in the any would be a const char* and make the cast throw.
    definition.setter = [](Gene* gene, const std::any& value)
    { AsGeneClass<Lobe>(gene).SetLobeID(std::any_cast<std::string>(value)); };
    definition.formatter = FormatTextFieldValue;
    definition.parser = ParseTextFieldValue;
    return ForGenerations(std::move(definition), 3, 999);
}

GeneFieldDefinition NeuronCountField()
{
    GeneFieldDefinition definition =
        MakeField("neuron_count", "Neuron Count", "Neurons", "Size", Kind::Derived, Control::StaticText);
    definition.readOnly = true;
    // The count has no member of its own: each read works it out from the lobe's current width and
    // height and the genome the lobe belongs to, so it follows edits to the size fields.
    definition.getter = [](const Gene* gene)
    {
        const Lobe& lobe = AsGeneClass<Lobe>(gene);
        // The braces turn a narrowing result into a compile error, and the explicit type is the
        // one FormatNeuronCount casts to.
        return std::any(
            std::int32_t{GetLobeLayoutSize(lobe.GetGenome(), &lobe, lobe.width, lobe.height, false)});
    };
    definition.formatter = FormatNeuronCount;
    return definition;
}

GeneFieldDefinition TissueField()
{
    GeneFieldDefinition definition =
        ByteField("tissue", "Tissue ID", "", "Processing", &Lobe::tissue, Control::Text);
    // Changes how the field is classified, while the bound member and the held value remain a
    // std::uint8_t, as the formatter expects.
    definition.valueKind = Kind::Tissue;
    definition.formatter = FormatLobeTissue;
    // "none" and "(none)" give 255, like the tissue text "(none)" shown for it.
    definition.parser = ParseOptionalByteFieldValue;
    return ForGenerations(std::move(definition), 3, 999);
}

// The gene keeps the update time in 16 bits; the field holds it as a signed 32-bit number, which
// the setter clamps to those 16 bits, so that 65536 never turns the lobe's updating off.
GeneFieldDefinition UpdateTimeField()
{
    GeneFieldDefinition definition =
        MakeField("update_at_time", "Update Time", "", "Processing", Kind::UpdateTime, Control::Spin);
    definition.getter = [](const Gene* gene)
    { return std::any(static_cast<std::int32_t>(AsGeneClass<Lobe>(gene).updateTime)); };
    definition.setter = [](Gene* gene, const std::any& value)
    {
        // The clamp must come before the narrowing cast. A plain cast would wrap 70000 to 4464,
        // whereas here it is stored as 65535. Negative input becomes 0, which also means that the
        // lobe is not updated.
        AsGeneClass<Lobe>(gene).updateTime = static_cast<std::uint16_t>(
            std::clamp<std::int32_t>(std::any_cast<std::int32_t>(value), 0, 65535));
    };
    definition.formatter = FormatIntFieldValue;
    definition.parser = ParseIntFieldValue;
    return ForGenerations(std::move(definition), 3, 999);
}

// Sets no getter or setter, so the caller has to supply them before registering: one caller binds
// a member, the other writes its own lambdas.
GeneFieldDefinition BoolField(std::string key, std::string label, std::string shortLabel)
{
    GeneFieldDefinition definition = MakeField(std::move(key), std::move(label), std::move(shortLabel),
                                               "Processing", Kind::Bool, Control::CheckBox);
    definition.formatter = FormatBoolFieldValue;
    definition.parser = ParseBoolFieldValue;
    return ForGenerations(std::move(definition), 3, 999);
}

// Clearing it takes the lobe out of the update order; setting it leaves the time as it is, so a
// lobe at time 0 gets its time through "update_at_time" or the update order.
GeneFieldDefinition UpdateEnabledField()
{
    GeneFieldDefinition definition = BoolField("update_enabled", "Update Lobe", "Update");
    // The flag is derived from the update time and stored nowhere else. For a lobe at time 40,
    // clearing the box stores 0, and setting it again does not bring the 40 back.
    definition.getter = [](const Gene* gene) { return std::any(AsGeneClass<Lobe>(gene).updateTime != 0); };
    definition.setter = [](Gene* gene, const std::any& value)
    {
        if (!std::any_cast<bool>(value))
            AsGeneClass<Lobe>(gene).updateTime = 0;
    };
    return definition;
}

} // namespace

void GeneFieldRegistry::RegisterBrainLobeFields()
{
    // Opens the class before any field is registered under its name; the header fields shared by
    // genes then precede the fields of this gene.
    BeginGeneClass(ClassName);
    RegisterCommonHeaderFields(ClassName);
    // Captures this, which is fine because the lambda is used just during this call. RegisterInto
    // receives it wrapped in a std::function.
    const auto add = [this](const GeneFieldDefinition& definition) { RegisterField(ClassName, definition); };

    add(LobeIdField());
    add(PositionField("x_position", "X", &Lobe::xPosition));
    add(PositionField("y_position", "Y", &Lobe::yPosition));
    add(ByteField("width", "Width", "", "Size", &Lobe::width));
    add(ByteField("height", "Height", "", "Size", &Lobe::height));
    add(NeuronCountField());
    // The upper bound of 2 matches the highest value that FormatPerceptible has a text for. The
    // formatter has to be replaced before the definition is moved into ForGenerations below.
    GeneFieldDefinition perceptible =
        ByteField("perceptible", "Perceptible", "", "Display", &Lobe::perceptible, Control::Spin, 2.0);
    perceptible.formatter = FormatPerceptible;
    add(ForGenerations(std::move(perceptible), 1, 2));

    add(ForGenerations(ByteField("celltype_threshold", "Cell Threshold", "", "Cell Body", &Lobe::threshold),
                       1, 2));
    add(ForGenerations(ByteField("celltype_leakage", "Cell Leakage (Decay)", "", "Cell Body", &Lobe::leakage),
                       1, 2));
    add(ForGenerations(ByteField("celltype_rest_state", "Cell Rest State", "", "Cell Body", &Lobe::restState),
                       1, 2));
    add(ForGenerations(
        ByteField("celltype_attenuation", "Cell Input Attenuation", "", "Cell Body", &Lobe::attenuation), 1,
        2));
    GeneFieldDefinition cellFlags =
        ByteField("celltype_flags", "Cell Flags (WTA)", "", "Cell Body", &Lobe::cellFlags);
    cellFlags.formatter = FormatCellFlags;
    add(ForGenerations(std::move(cellFlags), 1, 2));
    // The helper takes a projection instead of a member pointer so that it can serve this rule,
    // held directly by the lobe, as well as the rules nested in a dendrite entry.
    add(C1C2RuleField("celltype_state_rule", "State Rule", "Cell Body",
                      [](const Lobe& lobe) -> const C1C2SVRule& { return lobe.stateRule; }));

    // Each pass adds a full set for one dendrite type, the first with keys beginning "den0_" and
    // the next with "den1_".
    for (std::size_t type = 0; type < Lobe::DendriteTypeCount; ++type)
        DendriteFields(type).RegisterInto(add);

    add(ForGenerations(ByteField("red", "Red", "", "Color", &Lobe::red, Control::Slider), 3, 999));
    add(ForGenerations(ByteField("green", "Green", "", "Color", &Lobe::green, Control::Slider), 3, 999));
    add(ForGenerations(ByteField("blue", "Blue", "", "Color", &Lobe::blue, Control::Slider), 3, 999));
    add(TissueField());
    add(UpdateTimeField());
    GeneFieldDefinition initAlways =
        BoolField("init_rule_runs_always", "Initialization Rule Runs Always", "");
    // BoolField has left the accessors to its caller, so this binding is what connects the check
    // box to the gene.
    BindMember(initAlways, &Lobe::initRuleRunsAlways);
    add(initAlways);
    add(SVRuleField("sv_initialize_neuron", "Initialize Neuron Rule", &Lobe::initRule));
    add(SVRuleField("sv_update_neuron", "Update Neuron Rule", &Lobe::updateRule));
    // Works on the same stored time as "update_at_time", so a write to either field can change
    // what the other one reads.
    add(UpdateEnabledField());
    add(ForGenerations(RelativeUpdateTimeField("Timing"), 3, 999));
}
