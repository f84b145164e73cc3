// The header fields every gene class's field list begins with.
#include <vector>

#include "model/Gene.h"
#include "registry/FieldValueConverters.h"
#include "registry/GeneFieldRegistry.h"
#include "registry/NamedValueConverters.h"

namespace
{

using Kind = GeneFieldValueKind;
using Control = GeneFieldControlKind;

// Fills in what all header fields have in common and leaves getter, setter, formatter and parser
// to the caller. The first generation ends up as the definition's lowest game version.
GeneFieldDefinition HeaderField(std::string key, std::string label, std::string shortLabel, Kind kind,
                                Control control, std::int32_t firstGeneration)
{
    GeneFieldDefinition definition;
    definition.key = std::move(key);
    definition.displayName = std::move(label);
    definition.shortLabel = std::move(shortLabel);
    definition.group = "Header";
    definition.valueKind = kind;
    definition.controlKind = control;
    definition.minGameVersion = firstGeneration;
    return definition;
}

using ByteGetter = std::uint8_t (Gene::*)() const;
using ByteSetter = void (Gene::*)(std::uint8_t);

// Takes pointers to Gene's own accessor methods, so the byte is read and written through them and
// not through a member. Both pointers are captured by value and remain usable after this call.
GeneFieldDefinition HeaderByteField(std::string key, std::string label, std::string shortLabel,
                                    std::int32_t firstGeneration, ByteGetter get, ByteSetter set)
{
    GeneFieldDefinition definition = HeaderField(std::move(key), std::move(label), std::move(shortLabel),
                                                 Kind::UInt8, Control::Text, firstGeneration);
    definition.getter = [get](const Gene* gene) { return std::any((gene->*get)()); };
    // The cast asks for exactly std::uint8_t. An int in the std::any throws std::bad_any_cast even
    // if its number would fit a byte.
    definition.setter = [set](Gene* gene, const std::any& value)
    { (gene->*set)(std::any_cast<std::uint8_t>(value)); };
    definition.formatter = FormatByteFieldValue;
    definition.parser = ParseByteFieldValue;
    return definition;
}

// One flag bit as a check box. Setting one sex bit clears the other, so that the two never end
// up set together through these fields.
GeneFieldDefinition FlagBitField(std::string key, std::string label, std::string shortLabel,
                                 std::int32_t firstGeneration, std::uint8_t bit, std::uint8_t clearedWhenSet)
{
    // Each check box is a view of one bit in the flags byte that the mutability field shows as a
    // whole. No formatter or parser is assigned here.
    GeneFieldDefinition definition = HeaderField(std::move(key), std::move(label), std::move(shortLabel),
                                                 Kind::Bool, Control::CheckBox, firstGeneration);
    definition.getter = [bit](const Gene* gene) { return std::any((gene->GetFlags() & bit) != 0); };
    definition.setter = [bit, clearedWhenSet](Gene* gene, const std::any& value)
    {
        // Read before the flags, so a value of the wrong type throws while the gene is still
        // unchanged.
        const bool set = std::any_cast<bool>(value);
        const int flags = gene->GetFlags();
        // Setting Male Only on a gene with Mutable and FemaleOnly leaves Mutable and MaleOnly.
        // Unsetting it touches no other bit, so FemaleOnly doesn't come back. A clearedWhenSet of
        // 0 clears nothing. The clearing comes after the setting, so a bit must not be part of its
        // own clearedWhenSet. The operators work on int, hence the cast back to a byte.
        gene->SetFlags(static_cast<std::uint8_t>(set ? (flags | bit) & ~clearedWhenSet : flags & ~bit));
    };
    return definition;
}

// Throws std::bad_any_cast for a value that holds no byte.
std::string FormatFlagText(const std::any& value, const Gene*)
{
    // The order of this table is the order of the words in the text. Each piece ends with its own
    // blank, so Mutable and Removable together give "Mutable Cut " with a blank at the end.
    static constexpr std::pair<std::uint8_t, const char*> pieces[] = {
        {GeneFlags::Mutable, "Mutable "},        {GeneFlags::Duplicable, "Duplicable "},
        {GeneFlags::Removable, "Cut "},          {GeneFlags::MaleOnly, "Male-only "},
        {GeneFlags::FemaleOnly, "Female-only "}, {GeneFlags::DoNotExpress, "Do not express "}};
    const std::uint8_t flags = std::any_cast<std::uint8_t>(value);
    std::string text;
    for (const auto& [bit, piece] : pieces)
    {
        if (flags & bit)
            text += piece;
    }
    // "None" means that none of the six listed bits is set; any other bit in the byte leaves no
    // trace in the text.
    return text.empty() ? "None" : text;
}

// Throws std::bad_any_cast for a value that holds no text.
std::string FormatHeldText(const std::any& value, const Gene*)
{
    return std::any_cast<std::string>(value);
}

// The text is worked out from the flags by a plain function, so callers can pass a lambda as long
// as it captures nothing.
GeneFieldDefinition ReadOnlyTextField(std::string key, std::string label, std::string shortLabel,
                                      std::int32_t firstGeneration, std::string (*text)(std::uint8_t flags))
{
    GeneFieldDefinition definition = HeaderField(std::move(key), std::move(label), std::move(shortLabel),
                                                 Kind::String, Control::NoControl, firstGeneration);
    // Goes with the missing setter and parser: there is nothing to write, since the text is
    // derived.
    definition.readOnly = true;
    // Computed anew at each read, so it follows the flags when a check box changes them.
    definition.getter = [text](const Gene* gene) { return std::any(text(gene->GetFlags())); };
    definition.formatter = FormatHeldText;
    return definition;
}

// The order of the calls is the order in which every class lists its header fields.
std::vector<GeneFieldDefinition> BuildCommonHeaderFields()
{
    std::vector<GeneFieldDefinition> list;

    // Starts as a plain byte field and then swaps control, formatter and parser for those of life
    // stages. The accessors are kept, so the new parser has to deliver a std::uint8_t, or the
    // setter throws.
    GeneFieldDefinition switchOn =
        HeaderByteField("switch_on", "Switch On", "Switch", 1, &Gene::GetSwitchOn, &Gene::SetSwitchOn);
    switchOn.controlKind = Control::Choice;
    switchOn.formatter = FormatLifeStageFieldValue;
    switchOn.parser = ParseLifeStageFieldValue;
    list.push_back(std::move(switchOn));

    // Holds the whole flags byte. Its text is a summary that isn't parsed back, so the parser is
    // taken away and the check boxes below do the editing. The setter remains and stores a byte as
    // given, without the exclusion of the sex bits that the check boxes apply.
    GeneFieldDefinition mutability =
        HeaderByteField("mutability", "Mutability Flags", "Flags", 1, &Gene::GetFlags, &Gene::SetFlags);
    mutability.valueKind = Kind::FlagSet;
    mutability.controlKind = Control::NoControl;
    mutability.formatter = FormatFlagText;
    mutability.parser = nullptr;
    list.push_back(std::move(mutability));

    list.push_back(FlagBitField("is_mutable", "Mutable", "Mut", 1, GeneFlags::Mutable, 0));
    list.push_back(FlagBitField("is_duplicable", "Duplicable", "Dup", 1, GeneFlags::Duplicable, 0));
    list.push_back(FlagBitField("is_removable", "Cut", "Cut", 1, GeneFlags::Removable, 0));
    // The two sex boxes name each other's bit as the one to clear; the other boxes pass 0 there.
    list.push_back(
        FlagBitField("is_male_only", "Male Only", "Male", 1, GeneFlags::MaleOnly, GeneFlags::FemaleOnly));
    list.push_back(FlagBitField("is_female_only", "Female Only", "Female", 1, GeneFlags::FemaleOnly,
                                GeneFlags::MaleOnly));
    // The 2 makes this field start one generation later than the flags before it, though it sits
    // in the same byte.
    list.push_back(FlagBitField("is_ignored", "Do not express", "No Expr", 2, GeneFlags::DoNotExpress, 0));

    list.push_back(HeaderByteField("gene_id", "Gene ID", "ID", 1, &Gene::GetId, &Gene::SetId));
    list.push_back(
        HeaderByteField("generation", "Generation", "Gen", 1, &Gene::GetGeneration, &Gene::SetGeneration));
    list.push_back(HeaderByteField("mutability_degree", "Mutability Degree", "Degree", 2,
                                   &Gene::GetMutabilityDegree, &Gene::SetMutabilityDegree));
    // The variant is the only header field with a limit set here. The limit is part of the
    // definition alone: the setter from HeaderByteField passes the byte on without comparing it.
    GeneFieldDefinition variant =
        HeaderByteField("expression_variant", "Variant", "Variant", 3, &Gene::GetVariant, &Gene::SetVariant);
    variant.maxValue = 8.0;
    list.push_back(std::move(variant));

    // Male only wins when both sex bits are set.
    list.push_back(ReadOnlyTextField("sex_restriction", "Sex Restriction", "Sex", 1,
                                     [](std::uint8_t flags)
                                     {
                                         // Testing the male bit first is what settles the case of
                                         // both bits, which a byte set as a whole can contain.
                                         if (flags & GeneFlags::MaleOnly)
                                             return std::string("Male only");
                                         return std::string(flags & GeneFlags::FemaleOnly ? "Female only"
                                                                                          : "Both");
                                     }));
    // The same bit as the is_ignored check box, given here as a word for display.
    list.push_back(ReadOnlyTextField(
        "do_not_express", "Do Not Express (Carry)", "Carry", 2,
        [](std::uint8_t flags) { return std::string(flags & GeneFlags::DoNotExpress ? "Yes" : "No"); }));
    return list;
}

} // namespace

void GeneFieldRegistry::RegisterCommonHeaderFields(const std::string& className)
{
    // Built on the first call and shared by all later ones, for whatever class. The definitions
    // therefore must not depend on the class name, which comes in only at registration.
    static const std::vector<GeneFieldDefinition> headerFields = BuildCommonHeaderFields();
    for (const GeneFieldDefinition& definition : headerFields)
        RegisterField(className, definition);
}
