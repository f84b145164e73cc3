#include "model/GeneFactory.h"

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

std::unique_ptr<Gene> MakeStimulusGene()
{
    return std::make_unique<StimulusGene>();
}

std::unique_ptr<Gene> MakeGenusGene()
{
    return std::make_unique<GenusGene>();
}

std::unique_ptr<Gene> MakeAppearanceGene()
{
    return std::make_unique<AppearanceGene>();
}

std::unique_ptr<Gene> MakeGaitGene()
{
    return std::make_unique<GaitGene>();
}

std::unique_ptr<Gene> MakeInstinctGene()
{
    return std::make_unique<InstinctGene>();
}

std::unique_ptr<Gene> MakePigmentGene()
{
    return std::make_unique<PigmentGene>();
}

std::unique_ptr<Gene> MakePigmentBleedGene()
{
    return std::make_unique<PigmentBleedGene>();
}

std::unique_ptr<Gene> MakeFacialExpressionGene()
{
    return std::make_unique<FacialExpressionGene>();
}

std::unique_ptr<Gene> CreateGene(int type, int subtype)
{
    const GeneTypeInfo* info =
        FindGeneTypeInfo(static_cast<std::uint8_t>(type & 0xFF), static_cast<std::uint8_t>(subtype & 0xFF));
    return info ? info->make() : nullptr;
}
