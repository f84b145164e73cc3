/*
 * Builds ready-to-register field definitions for any gene class that has the accessors they need.
 * Each builder gets a GeneFieldDefinition from MakeField, binds a getter and setter of the gene
 * class to it, then attaches the formatter and parser that turn the value into text and back. The
 * organ, tissue, locus and chemical builders name the accessors themselves, while the fraction and
 * flag builders receive them as member pointers. The flag byte and its bits are separate
 * definitions which callers give the same accessor pair, so they are views of one stored byte.
 */
#pragma once

// The fields receptor and emitter genes share: where the locus is, the chemical, the fractions and
// the flag byte with its bits. Both classes have the same accessors for them.

#include <any>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "registry/FieldValueConverters.h"
#include "registry/GeneFieldDefinition.h"
#include "registry/MemberFields.h"
#include "registry/NamedValueConverters.h"

// GeneClass appears in no parameter, so the caller has to name it, as in
// OrganField<Receptor>(255.0). A class without GetOrgan and SetOrgan fails to compile here.
template <typename GeneClass> GeneFieldDefinition OrganField(double maxValue)
{
    GeneFieldDefinition definition =
        MakeField("organ", "Organ", "Organ", "Location", GeneFieldValueKind::Organ,
                  GeneFieldControlKind::Choice, 0.0, maxValue);
    BindAccessors(definition, &GeneClass::GetOrgan, &GeneClass::SetOrgan);
    definition.formatter = FormatOrganFieldValue;
    definition.parser = ParseOptionalByteFieldValue;
    return definition;
}

template <typename GeneClass> GeneFieldDefinition TissueField()
{
    GeneFieldDefinition definition = MakeField("tissue", "Tissue", "Tissue", "Location",
                                               GeneFieldValueKind::Tissue, GeneFieldControlKind::Choice);
    BindAccessors(definition, &GeneClass::GetTissue, &GeneClass::SetTissue);
    definition.formatter = FormatTissueFieldValue;
    definition.parser = ParseOptionalByteFieldValue;
    return definition;
}

// Named through the gene's organ and tissue.
template <typename GeneClass> GeneFieldDefinition LocusField()
{
    GeneFieldDefinition definition = MakeField("locus", "Locus", "Locus", "Location",
                                               GeneFieldValueKind::UInt8, GeneFieldControlKind::Spin);
    BindAccessors(definition, &GeneClass::GetLocus, &GeneClass::SetLocus);
    definition.formatter = FormatLocusFieldValue;
    definition.parser = ParseByteFieldValue;
    return definition;
}

template <typename GeneClass> GeneFieldDefinition ChemicalField(const std::string& group)
{
    GeneFieldDefinition definition = MakeField("chemical", "Chemical", "Chem", group,
                                               GeneFieldValueKind::Chemical, GeneFieldControlKind::Choice);
    BindAccessors(definition, &GeneClass::GetChemical, &GeneClass::SetChemical);
    definition.formatter = FormatChemicalFieldValue;
    definition.parser = ParseChemicalFieldValue;
    return definition;
}

// A fraction the gene stores as a DNA byte / 255. The range bounds no input of a text control.
template <typename GeneClass>
GeneFieldDefinition FractionField(std::string key, std::string label, std::string shortLabel,
                                  const std::string& group, double maxValue, float (GeneClass::*get)() const,
                                  void (GeneClass::*set)(float))
{
    GeneFieldDefinition definition =
        MakeField(std::move(key), std::move(label), std::move(shortLabel), group, GeneFieldValueKind::Float,
                  GeneFieldControlKind::Text, 0.0, maxValue);
    BindAccessors(definition, get, set);
    definition.formatter = FormatFloatFieldValue;
    definition.parser = ParseFloatFieldValue;
    return definition;
}

// The whole byte as one field without a control. The setter receives a complete byte, so a write
// through this field replaces all bits at once. The formatter comes from the caller, which knows
// the words for its bits, and it must accept a value holding a std::uint8_t.
template <typename GeneClass>
GeneFieldDefinition FlagByteField(const std::string& group, std::uint8_t (GeneClass::*get)() const,
                                  void (GeneClass::*set)(std::uint8_t),
                                  GeneFieldDefinition::Formatter formatter)
{
    GeneFieldDefinition definition = MakeField("flags", "Flags", "Flags", group, GeneFieldValueKind::FlagSet,
                                               GeneFieldControlKind::NoControl);
    BindAccessors(definition, get, set);
    definition.formatter = std::move(formatter);
    definition.parser = ParseByteFieldValue;
    return definition;
}

// The parameter bit is a mask, not a position: the receptor passes 1 and 2. The accessors exchange
// the whole byte while the field's value is a bool, hence BindFlagBit in place of BindAccessors.
template <typename GeneClass>
GeneFieldDefinition FlagBitField(std::string key, std::string label, std::string shortLabel,
                                 const std::string& group, std::uint8_t (GeneClass::*get)() const,
                                 void (GeneClass::*set)(std::uint8_t), std::uint8_t bit,
                                 bool inverted = false)
{
    GeneFieldDefinition definition = MakeField(std::move(key), std::move(label), std::move(shortLabel), group,
                                               GeneFieldValueKind::Bool, GeneFieldControlKind::CheckBox);
    BindFlagBit(definition, get, set, bit, inverted);
    definition.formatter = FormatBoolFieldValue;
    definition.parser = ParseBoolFieldValue;
    return definition;
}

// The words of the set bits among those named, each followed by a blank; "None" when none of
// them is set. Throws std::bad_any_cast for a value that holds no byte.
template <std::size_t Count>
std::string FlagWords(const std::any& value, const std::pair<std::uint8_t, const char*> (&words)[Count])
{
    // The cast needs exactly std::uint8_t; even a small number held as an int throws.
    const std::uint8_t flags = std::any_cast<std::uint8_t>(value);
    std::string text;
    for (const auto& [bit, word] : words)
    {
        // Words come out in table order. With words for 1 and 2, flags 3 gives both, and flags 4
        // gives "None" just as 0 does, since a bit without an entry leaves no trace.
        if (flags & bit)
            text += word;
    }
    return text.empty() ? "None" : text;
}
