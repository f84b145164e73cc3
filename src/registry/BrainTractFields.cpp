// The fields of the DNA3 brain tract gene.
#include <cstdint>
#include <string>

#include "model/genes/BrainTractGene.h"
#include "registry/FieldValueConverters.h"
#include "registry/GeneFieldRegistry.h"
#include "registry/MemberFields.h"
#include "registry/NamedValueConverters.h"
#include "registry/RelativeUpdateTimeField.h"

namespace
{

using Kind = GeneFieldValueKind;
using Control = GeneFieldControlKind;
using Tract = BrainTractGene;

// RegisterBrainTractDocumentation spells the same name in a string of its own, so a change here
// has to be made there too.
constexpr char ClassName[] = "BrainTractGene";

// Serves the update time and, for both ends, the bounds and the connection counts.
GeneFieldDefinition UInt16Field(std::string key, std::string label, std::string shortLabel, std::string group,
                                std::uint16_t Tract::*member)
{
    // The limits are the whole range of a 16-bit value, so no number the gene can hold lies
    // outside them. They are passed here because MakeField isn't left to its own defaults, as it
    // is for the byte fields.
    GeneFieldDefinition definition = MakeField(std::move(key), std::move(label), std::move(shortLabel),
                                               std::move(group), Kind::UInt16, Control::Spin, 0.0, 65535.0);
    BindMember(definition, member);
    definition.formatter = FormatUInt16FieldValue;
    definition.parser = ParseUInt16FieldValue;
    return definition;
}

// Cut to four characters and, unless empty, padded with blanks as a lobe's own ID is, so that
// the text held is the one the DNA's four bytes give back.
GeneFieldDefinition LobeIdField(std::string key, std::string shortLabel, std::string group,
                                std::string Tract::*member)
{
    // The label is the same at both ends; group and short label tell source from destination.
    GeneFieldDefinition definition = MakeField(std::move(key), "Lobe ID", std::move(shortLabel),
                                               std::move(group), Kind::String, Control::Text);
    definition.maxLength = 4;
    BindMember(definition, member);
    // Takes the place of the plain setter that comes with the member binding, so it has to be
    // assigned after BindMember. The getter of the binding stays in use.
    definition.setter = [member](Gene* gene, const std::any& value)
    {
        // "ab" becomes "ab" and two blanks, "abcdef" becomes "abcd", and an empty text stays empty
        // rather than turning into four blanks. A start of 0 is valid for any text, so a short one
        // doesn't throw. A value that isn't a std::string throws std::bad_any_cast here, before
        // the gene is touched.
        std::string four = std::any_cast<std::string>(value).substr(0, 4);
        if (!four.empty())
            four.resize(4, ' ');
        AsGeneClass<Tract>(gene).*member = std::move(four);
    };
    definition.formatter = FormatTextFieldValue;
    definition.parser = ParseTextFieldValue;
    return definition;
}

// One builder for both ends, which differ only in key, group and member.
GeneFieldDefinition NgfStateField(std::string key, std::string group, std::uint8_t Tract::*member)
{
    GeneFieldDefinition definition =
        MakeField(std::move(key), "NGF State", "NGF", std::move(group), Kind::UInt8, Control::Choice);
    BindMember(definition, member);
    definition.formatter = FormatByteFieldValue;
    definition.parser = ParseByteFieldValue;
    return definition;
}

// A byte read as a flag: any byte but 0 is true. False stores 0 and true stores 1 in place of a
// 0, but keeps any other byte, so that writing back the value read leaves the gene's bytes as
// they came from the DNA.
GeneFieldDefinition ByteFlagField(std::string key, std::string label, std::string shortLabel,
                                  std::string group, Control control, std::uint8_t Tract::*member)
{
    // The accessors are written by hand because the field's value is a bool while the member is a
    // byte. A plain binding would pass the byte itself, which the bool formatter and parser don't
    // deal in.
    GeneFieldDefinition definition = MakeField(std::move(key), std::move(label), std::move(shortLabel),
                                               std::move(group), Kind::Bool, control);
    definition.getter = [member](const Gene* gene)
    { return std::any(AsGeneClass<Tract>(gene).*member != 0); };
    // With a byte of 7, true leaves 7 in place and false stores 0. A later true then stores 1,
    // since the 7 is gone by that time.
    definition.setter = [member](Gene* gene, const std::any& value)
    {
        std::uint8_t& flag = AsGeneClass<Tract>(gene).*member;
        // The cast throws std::bad_any_cast for anything but a bool, and does so before the byte
        // is written.
        if (!std::any_cast<bool>(value))
            flag = 0;
        else if (flag == 0)
            flag = 1;
    };
    definition.formatter = FormatBoolFieldValue;
    definition.parser = ParseBoolFieldValue;
    return definition;
}

// The two texts of a flag with two exclusive choices. Throws std::bad_any_cast for a value that
// holds no truth value.
template <const char* TrueText, const char* FalseText>
std::string ChoiceText(const std::any& value, const Gene*)
{
    // The texts are template arguments, so each pair makes a plain function that can be assigned
    // as a formatter without capturing anything. The gene isn't needed, as the value alone
    // decides.
    return std::any_cast<bool>(value) ? TrueText : FalseText;
}

// Named arrays rather than literals in place, because a string literal can't be a template
// argument and ChoiceText takes its texts that way. The label fields reuse them, so a choice reads
// the same in the flag's text and beside its control.
constexpr char MigrateRandomly[] = "Dendrites migrate and are initialized randomly";
constexpr char Ordered[] = "Dendrites do not migrate and are initialized in order";
constexpr char RandomCount[] = "Random count up to the specified maximum";
constexpr char FixedCount[] = "Fixed count as specified";

// Carries no gene data: its label is the text of one choice of a flag field beside it.
GeneFieldDefinition ChoiceLabelField(std::string key, std::string label, std::string shortLabel)
{
    // Gets no parser, since there is no text to read back: the getter yields an empty string and
    // whatever is set is ignored. The choice itself is stored by the flag field.
    GeneFieldDefinition definition = MakeField(std::move(key), std::move(label), std::move(shortLabel),
                                               "Connection", Kind::String, Control::NoControl);
    definition.getter = [](const Gene*) { return std::any(std::string()); };
    definition.setter = IgnoreValue;
    definition.formatter = FormatTextFieldValue;
    return definition;
}

// Enabling a tract at time 0 gives it time 1; an enabled tract keeps its time.
GeneFieldDefinition UpdateTractField()
{
    // Has no member of its own: it is a second view of updateTime, which update_at_time shows as a
    // number. A change through either field shows in the other.
    GeneFieldDefinition definition =
        MakeField("update_tract", "Update Tract", "Update", "Processing", Kind::Bool, Control::CheckBox);
    definition.getter = [](const Gene* gene) { return std::any(AsGeneClass<Tract>(gene).updateTime != 0); };
    // Switching off loses the time. A tract at time 5 goes to 0 when unchecked and comes back at
    // 1, not 5. Setting true on a tract that is already at 5 changes nothing, so writing back the
    // value read is harmless.
    definition.setter = [](Gene* gene, const std::any& value)
    {
        Tract& tract = AsGeneClass<Tract>(gene);
        if (!std::any_cast<bool>(value))
            tract.updateTime = 0;
        else if (tract.updateTime == 0)
            tract.updateTime = 1;
    };
    definition.formatter = FormatBoolFieldValue;
    definition.parser = ParseBoolFieldValue;
    return definition;
}

// Rules change only through the rule editors.
GeneFieldDefinition RuleField(std::string key, std::string label, SVRule Tract::*rule)
{
    // No setter and no parser are assigned here, so the definition offers the rule for reading
    // only.
    GeneFieldDefinition definition =
        MakeField(std::move(key), std::move(label), "", "SVRules", Kind::Rule, Control::RuleEditor);
    // Hands out a pointer to the rule inside the gene, not a copy, so it holds only as long as the
    // gene does. The cast fixes the type stored in the std::any: std::any_cast needs an exact
    // match, so readers have to ask for const SVRule*.
    definition.getter = [rule](const Gene* gene)
    { return std::any(static_cast<const SVRule*>(&(AsGeneClass<Tract>(gene).*rule))); };
    definition.formatter = FormatSVRuleFieldValue;
    return definition;
}

} // namespace

void GeneFieldRegistry::RegisterBrainTractFields()
{
    // Fields are registered in the order shown here, after the class is begun and the header
    // fields are in.
    BeginGeneClass(ClassName);
    RegisterCommonHeaderFields(ClassName);
    // Needs to capture only this, as ClassName lives at namespace scope.
    const auto add = [this](const GeneFieldDefinition& definition) { RegisterField(ClassName, definition); };

    // Shares its member with update_tract further down; a time of 0 here is what that field reads
    // as unchecked.
    add(UInt16Field("update_at_time", "Update At Time", "Update", "Processing", &Tract::updateTime));
    add(RelativeUpdateTimeField("Rel Update"));

    // The source block and the destination block mirror each other field by field; only prefix,
    // group and member change. The keys have to keep the "src_" and "dst_" prefixes, from which
    // the documentation builds its own.
    add(LobeIdField("src_lobe_id", "Src Lobe", "Source", &Tract::sourceLobeId));
    add(UInt16Field("src_lower_bound", "Start Neuron", "Src Low", "Source", &Tract::sourceLowerBound));
    add(UInt16Field("src_upper_bound", "End Neuron", "Src High", "Source", &Tract::sourceUpperBound));
    add(UInt16Field("src_no_connections", "Connections Per Neuron", "Connections (Src)", "Source",
                    &Tract::sourceConnectionCount));
    add(NgfStateField("src_ngf_state", "Source", &Tract::sourceNgfStateVar));

    add(LobeIdField("dst_lobe_id", "Dst Lobe", "Destination", &Tract::destinationLobeId));
    add(UInt16Field("dst_lower_bound", "Start Neuron", "Dst Low", "Destination",
                    &Tract::destinationLowerBound));
    add(UInt16Field("dst_upper_bound", "End Neuron", "Dst High", "Destination",
                    &Tract::destinationUpperBound));
    add(UInt16Field("dst_no_connections", "Connections Per Neuron", "Connections (Dst)", "Destination",
                    &Tract::destinationConnectionCount));
    add(NgfStateField("dst_ngf_state", "Destination", &Tract::destinationNgfStateVar));

    // The flag has no control itself. It carries the value, and the two label fields after it
    // carry the texts of its choices.
    GeneFieldDefinition randomDendrites =
        ByteFlagField("random_dendrites", "Dendrite Migration", "Migration", "Connection", Control::NoControl,
                      &Tract::randomDendrites);
    // Replaces the yes-or-no formatter set by ByteFlagField, so the flag reads as the text of the
    // choice taken. The bool parser stays.
    randomDendrites.formatter = ChoiceText<MigrateRandomly, Ordered>;
    add(randomDendrites);
    // The full stop belongs to the label only, not to the flag's own text. The documentation
    // labels of these two choices end with one as well.
    add(ChoiceLabelField("dendrites_migrate_randomly", std::string(MigrateRandomly) + ".", "Random"));
    add(ChoiceLabelField("dendrites_ordered", std::string(Ordered) + ".", "Ordered"));

    // Built like the migration flag: a value without a control, a formatter of two texts, then one
    // label field for each choice.
    GeneFieldDefinition randomCount =
        ByteFlagField("no_connections_is_random", "Connection Count", "Connections", "Connection",
                      Control::NoControl, &Tract::randomConnectionCount);
    randomCount.formatter = ChoiceText<RandomCount, FixedCount>;
    add(randomCount);
    add(ChoiceLabelField("connections_random", RandomCount, "Random"));
    add(ChoiceLabelField("connections_exact", FixedCount, "Exact"));

    // Comes after update_at_time in the list although both work on the same member.
    add(UpdateTractField());
    add(ByteFlagField("init_rule_runs_always", "Initialization Rule Runs Always", "Init Always", "Processing",
                      Control::CheckBox, &Tract::initRuleRunsAlways));
    // The two rules differ in key, label and member; the label serves as the only caption, since
    // RuleField leaves the short label empty.
    add(RuleField("sv_initialize_dendrite", "Initialize Dendrite Rule", &Tract::initRule));
    add(RuleField("sv_update_dendrite", "Update Dendrite Rule", &Tract::updateRule));
}
