#pragma once

#include <any>
#include <string>

#include "registry/GeneFieldDefinition.h"
#include "registry/MemberFields.h"

class Gene;

// Further building blocks of the gene class registrations, beside those of MemberFields.h: the
// same unchecked casts and exactly-typed setters.
namespace ClassFieldBuilders
{

// An auxiliary field of the group "UI" that holds no gene data: its value and its text are the
// label itself, and its setter ignores whatever it is given.
GeneFieldDefinition MakeCaptionField(std::string key, const std::string& label);

// One element of a numbered family; each definition keeps its own index.
template <typename GeneClass, typename Value, typename Index>
void BindIndexedAccessors(GeneFieldDefinition& definition, Value (GeneClass::*get)(Index) const,
                          void (GeneClass::*set)(Index, Value), Index index)
{
    definition.getter = [get, index](const Gene* gene)
    { return std::any((AsGeneClass<GeneClass>(gene).*get)(index)); };
    definition.setter = [set, index](Gene* gene, const std::any& value)
    { (AsGeneClass<GeneClass>(gene).*set)(index, std::any_cast<Value>(value)); };
}

} // namespace ClassFieldBuilders
