#pragma once

// Building blocks of the class registrations: a definition with its labels, kinds and range, and
// accessors bound to one member of a gene class. Every setter made here casts its value holder to
// exactly the member's type before it touches the gene, so a value of another type raises
// std::bad_any_cast and leaves the gene as it was. The accessors reach the gene without a class
// check: the registry hands them only genes of the class they were registered for.

#include <any>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "model/Gene.h"
#include "registry/FieldValueRefused.h"
#include "registry/GeneFieldDefinition.h"

template <typename GeneClass> const GeneClass& AsGeneClass(const Gene* gene)
{
    return *static_cast<const GeneClass*>(gene);
}

template <typename GeneClass> GeneClass& AsGeneClass(Gene* gene)
{
    return *static_cast<GeneClass*>(gene);
}

inline GeneFieldDefinition MakeField(std::string key, std::string label, std::string shortLabel,
                                     std::string group, GeneFieldValueKind kind, GeneFieldControlKind control,
                                     double minValue = 0.0, double maxValue = 255.0)
{
    GeneFieldDefinition definition;
    definition.key = std::move(key);
    definition.displayName = std::move(label);
    definition.shortLabel = std::move(shortLabel);
    definition.group = std::move(group);
    definition.valueKind = kind;
    definition.controlKind = control;
    definition.minValue = minValue;
    definition.maxValue = maxValue;
    return definition;
}

// Getter and setter on the member a projection reaches; the projection takes the gene class by
// (const or non-const) reference and returns a reference to the member.
template <typename GeneClass, typename Projection>
void BindProjection(GeneFieldDefinition& definition, Projection project)
{
    definition.getter = [project](const Gene* gene)
    { return std::any(project(AsGeneClass<GeneClass>(gene))); };
    definition.setter = [project](Gene* gene, const std::any& value)
    {
        auto& member = project(AsGeneClass<GeneClass>(gene));
        member = std::any_cast<std::remove_cvref_t<decltype(member)>>(value);
    };
}

template <typename GeneClass, typename Value>
void BindMember(GeneFieldDefinition& definition, Value GeneClass::*member)
{
    BindProjection<GeneClass>(
        definition, [member](auto& gene) -> auto& { return gene.*member; });
}

template <typename GeneClass, typename Value>
void BindAccessors(GeneFieldDefinition& definition, Value (GeneClass::*get)() const,
                   void (GeneClass::*set)(Value))
{
    definition.getter = [get](const Gene* gene) { return std::any((AsGeneClass<GeneClass>(gene).*get)()); };
    definition.setter = [set](Gene* gene, const std::any& value)
    { (AsGeneClass<GeneClass>(gene).*set)(std::any_cast<Value>(value)); };
}

// A byte member shown as one of a definition's choices: held as a signed 32-bit number, which
// the setter refuses outside the byte's range rather than keep a part of it.
template <typename GeneClass>
void BindEnumeration(GeneFieldDefinition& definition, std::uint8_t (GeneClass::*get)() const,
                     void (GeneClass::*set)(std::uint8_t))
{
    definition.getter = [get](const Gene* gene)
    { return std::any(static_cast<std::int32_t>((AsGeneClass<GeneClass>(gene).*get)())); };
    definition.setter = [set, label = definition.displayName](Gene* gene, const std::any& value)
    {
        const std::int32_t number = std::any_cast<std::int32_t>(value);
        if (number < 0 || number > 255)
            throw FieldValueRefused(label + " cannot be " + std::to_string(number) + ": it takes 0 to 255.");
        (AsGeneClass<GeneClass>(gene).*set)(static_cast<std::uint8_t>(number));
    };
}

// One bit of a flag byte as a truth value; the setter replaces that bit and keeps all others.
// An inverted field reads true while the bit is clear and writes the opposite of its value.
template <typename GeneClass>
void BindFlagBit(GeneFieldDefinition& definition, std::uint8_t (GeneClass::*get)() const,
                 void (GeneClass::*set)(std::uint8_t), std::uint8_t bit, bool inverted = false)
{
    definition.getter = [get, bit, inverted](const Gene* gene)
    { return std::any((((AsGeneClass<GeneClass>(gene).*get)() & bit) != 0) != inverted); };
    definition.setter = [get, set, bit, inverted](Gene* gene, const std::any& value)
    {
        const bool on = std::any_cast<bool>(value) != inverted;
        GeneClass& target = AsGeneClass<GeneClass>(gene);
        const int flags = (target.*get)();
        (target.*set)(static_cast<std::uint8_t>(on ? flags | bit : flags & ~bit));
    };
}

// A setter for fields that are shown but never written through the registry: it takes any value
// and changes nothing.
inline void IgnoreValue(Gene*, const std::any&) {}
