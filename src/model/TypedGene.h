#pragma once

#include <memory>
#include <string>
#include <type_traits>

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
    const GeneTypeInfo* GetClassTypeInfo() const final { return &TypeInfo(); }
    std::unique_ptr<Gene> Clone() const final { return CloneOf(static_cast<const GeneClass&>(*this)); }

protected:
    TypedGene()
    {
        static_assert(alignof(GeneClass) <= GeneMemory::Alignment,
                      "gene memory places genes at that alignment");
        SetType(TypeInfo().type);
        SetSubtype(TypeInfo().subtype);
    }
    TypedGene(const TypedGene&) = default;
};

// The gene as the class, or null. One look at the class row of the gene, where a dynamic_cast
// compares type names up the class tree: passes over every gene of a large genome make it often.
template <typename GeneClass> const GeneClass* GeneOfClass(const Gene* gene)
{
    static_assert(std::is_base_of_v<TypedGene<GeneClass>, GeneClass>, "a class of the gene type table");
    return gene && gene->GetClassTypeInfo() == &GeneClass::TypeInfo() ? static_cast<const GeneClass*>(gene)
                                                                      : nullptr;
}

template <typename GeneClass> GeneClass* GeneOfClass(Gene* gene)
{
    return const_cast<GeneClass*>(GeneOfClass<GeneClass>(static_cast<const Gene*>(gene)));
}
