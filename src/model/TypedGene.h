#pragma once

#include <memory>
#include <string>

#include "model/Gene.h"
#include "model/GeneTypes.h"

// The base of the nineteen gene classes: what the gene-type table says of the class (its header
// pair, class name and first generation) and the copy that Clone makes.
template <typename GeneClass> class TypedGene : public Gene
{
public:
    static const GeneTypeInfo& TypeInfo() { return GetGeneTypeInfo<GeneClass>(); }

    std::string GetClassName() const final { return std::string(TypeInfo().className); }
    std::int32_t GetMinimumGameVersion() const final { return TypeInfo().firstGeneration; }
    std::unique_ptr<Gene> Clone() const final { return CloneOf(static_cast<const GeneClass&>(*this)); }

protected:
    TypedGene()
    {
        SetType(TypeInfo().type);
        SetSubtype(TypeInfo().subtype);
    }
    TypedGene(const TypedGene&) = default;
};
