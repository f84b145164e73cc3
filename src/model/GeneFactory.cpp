#include "model/GeneFactory.h"

#include <cstdint>

#include "model/genes/AppearanceGene.h"
#include "model/genes/BrainLobeGene.h"
#include "model/genes/BrainOrganGene.h"
#include "model/genes/BrainTractGene.h"
#include "model/genes/EmitterGene.h"
#include "model/genes/FacialExpressionGene.h"
#include "model/genes/GaitGene.h"
#include "model/genes/GenusGene.h"
#include "model/genes/HalfLivesGene.h"
#include "model/genes/InitialConcentrationGene.h"
#include "model/genes/InstinctGene.h"
#include "model/genes/NeuroEmitterGene.h"
#include "model/genes/OrganGene.h"
#include "model/genes/PigmentBleedGene.h"
#include "model/genes/PigmentGene.h"
#include "model/genes/PoseGene.h"
#include "model/genes/ReactionGene.h"
#include "model/genes/ReceptorGene.h"
#include "model/genes/StimulusGene.h"

namespace
{

constexpr int Pair(int type, int subtype)
{
    return type * 256 + subtype;
}

} // namespace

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
    const auto geneType = static_cast<std::uint8_t>(type & 0xFF);
    const auto geneSubtype = static_cast<std::uint8_t>(subtype & 0xFF);
    std::unique_ptr<Gene> gene;
    switch (Pair(geneType, geneSubtype))
    {
    case Pair(0, 0):
        gene = std::make_unique<BrainLobeGene>();
        break;
    case Pair(0, 1):
        gene = std::make_unique<BrainOrganGene>();
        break;
    case Pair(0, 2):
        gene = std::make_unique<BrainTractGene>();
        break;
    case Pair(1, 0):
        gene = std::make_unique<ReceptorGene>();
        break;
    case Pair(1, 1):
        gene = std::make_unique<EmitterGene>();
        break;
    case Pair(1, 2):
        gene = std::make_unique<ReactionGene>();
        break;
    case Pair(1, 3):
        gene = std::make_unique<HalfLivesGene>();
        break;
    case Pair(1, 4):
        gene = std::make_unique<InitialConcentrationGene>();
        break;
    case Pair(1, 5):
        gene = std::make_unique<NeuroEmitterGene>();
        break;
    case Pair(2, 0):
        gene = MakeStimulusGene();
        break;
    case Pair(2, 1):
        gene = MakeGenusGene();
        break;
    case Pair(2, 2):
        gene = MakeAppearanceGene();
        break;
    case Pair(2, 3):
        gene = std::make_unique<PoseGene>();
        break;
    case Pair(2, 4):
        gene = MakeGaitGene();
        break;
    case Pair(2, 5):
        gene = MakeInstinctGene();
        break;
    case Pair(2, 6):
        gene = MakePigmentGene();
        break;
    case Pair(2, 7):
        gene = MakePigmentBleedGene();
        break;
    case Pair(2, 8):
        gene = MakeFacialExpressionGene();
        break;
    case Pair(3, 0):
        gene = std::make_unique<OrganGene>();
        break;
    default:
        return nullptr;
    }
    gene->SetType(geneType);
    gene->SetSubtype(geneSubtype);
    return gene;
}
