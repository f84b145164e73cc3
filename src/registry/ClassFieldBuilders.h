#pragma once

#include <any>
#include <string>

#include "registry/GeneFieldDefinition.h"

class Gene;

// Building blocks of the gene class registrations. The accessors they bind cast the gene to its
// class without a check: the registry hands a definition only genes of the class it was
// registered for. Setters take exactly the accessor's value type; any other holder throws
// std::bad_any_cast before the gene is touched.
namespace ClassFieldBuilders
{

// Every other member keeps the registry's starting value.
GeneFieldDefinition MakeField(std::string key, std::string displayName, std::string shortLabel,
                              std::string group, GeneFieldValueKind kind, GeneFieldControlKind control,
                              double minValue, double maxValue);

// An auxiliary field of the group "UI" that holds no gene data: its value and its text are the
// label itself, and its setter ignores whatever it is given.
GeneFieldDefinition MakeCaptionField(std::string key, const std::string& label);

template <typename GeneClass> const GeneClass& As(const Gene* gene)
{
    return *static_cast<const GeneClass*>(gene);
}

template <typename GeneClass> GeneClass& As(Gene* gene)
{
    return *static_cast<GeneClass*>(gene);
}

template <typename GeneClass, typename Value>
void BindAccessors(GeneFieldDefinition& definition, Value (GeneClass::*get)() const,
                   void (GeneClass::*set)(Value))
{
    definition.getter = [get](const Gene* gene) { return std::any((As<GeneClass>(gene).*get)()); };
    definition.setter = [set](Gene* gene, const std::any& value)
    { (As<GeneClass>(gene).*set)(std::any_cast<Value>(value)); };
}

// One element of a numbered family; each definition keeps its own index.
template <typename GeneClass, typename Value, typename Index>
void BindIndexedAccessors(GeneFieldDefinition& definition, Value (GeneClass::*get)(Index) const,
                          void (GeneClass::*set)(Index, Value), Index index)
{
    definition.getter = [get, index](const Gene* gene)
    { return std::any((As<GeneClass>(gene).*get)(index)); };
    definition.setter = [set, index](Gene* gene, const std::any& value)
    { (As<GeneClass>(gene).*set)(index, std::any_cast<Value>(value)); };
}

} // namespace ClassFieldBuilders
