/*
 * Builds default genes from a type and subtype. CreateGene looks the pair up in the gene type
 * table, builds the object through a creature maker or the table entry's own make function, and
 * then writes the pair into the header, which most creature makers leave at 0.
 */
#include "model/GeneFactory.h"

#include <array>
#include <cstdint>

#include "model/GeneTypes.h"

#include "model/genes/AppearanceGene.h"
#include "model/genes/FacialExpressionGene.h"
#include "model/genes/GaitGene.h"
#include "model/genes/GenusGene.h"
#include "model/genes/InstinctGene.h"
#include "model/genes/PigmentBleedGene.h"
#include "model/genes/PigmentGene.h"
#include "model/genes/StimulusGene.h"

namespace
{

// A gene of the class with its header pair at 0, for the caller to set.
template <typename GeneClass> std::unique_ptr<Gene> MakeWithoutPair()
{
    // Overwrites any pair the constructor set, so a caller that sets none is left with type 0 and
    // subtype 0.
    std::unique_ptr<Gene> gene = std::make_unique<GeneClass>();
    gene->SetType(0);
    gene->SetSubtype(0);
    return gene;
}

using DefaultMaker = std::unique_ptr<Gene> (*)();

// By creature subtype; the pose gene has none.
constexpr std::array<DefaultMaker, 9> CreatureMakers{
    MakeStimulusGene, MakeGenusGene,        MakeAppearanceGene,      nullptr, MakeGaitGene, MakeInstinctGene,
    MakePigmentGene,  MakePigmentBleedGene, MakeFacialExpressionGene};

} // namespace

std::unique_ptr<Gene> MakeStimulusGene()
{
    return MakeWithoutPair<StimulusGene>();
}

std::unique_ptr<Gene> MakeGenusGene()
{
    return MakeWithoutPair<GenusGene>();
}

std::unique_ptr<Gene> MakeAppearanceGene()
{
    return MakeWithoutPair<AppearanceGene>();
}

std::unique_ptr<Gene> MakeGaitGene()
{
    // Built directly, without MakeWithoutPair, so the pair from the constructor stays.
    return std::make_unique<GaitGene>();
}

std::unique_ptr<Gene> MakeInstinctGene()
{
    return std::make_unique<InstinctGene>();
}

std::unique_ptr<Gene> MakePigmentGene()
{
    return MakeWithoutPair<PigmentGene>();
}

std::unique_ptr<Gene> MakePigmentBleedGene()
{
    return MakeWithoutPair<PigmentBleedGene>();
}

std::unique_ptr<Gene> MakeFacialExpressionGene()
{
    return MakeWithoutPair<FacialExpressionGene>();
}

std::unique_ptr<Gene> CreateGene(int type, int subtype)
{
    // The mask keeps the low byte: 0x102 is looked up as 2 and -1 as 255.
    const GeneTypeInfo* info =
        FindGeneTypeInfo(static_cast<std::uint8_t>(type & 0xFF), static_cast<std::uint8_t>(subtype & 0xFF));
    if (!info)
        return nullptr;
    // The size test guards the array index; a subtype past the table, or the null entry at 3,
    // falls through to info->make().
    const DefaultMaker maker = info->type == GeneCategory::Creature && info->subtype < CreatureMakers.size()
                                   ? CreatureMakers[info->subtype]
                                   : nullptr;
    std::unique_ptr<Gene> gene = maker ? maker() : info->make();
    gene->SetType(info->type);
    gene->SetSubtype(info->subtype);
    return gene;
}
