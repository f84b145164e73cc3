#include "model/GeneFactory.h"

#include <cstdint>

#include "model/genes/AppearanceGene.h"
#include "model/genes/GaitGene.h"

std::unique_ptr<Gene> MakeAppearanceGene()
{
    return std::make_unique<AppearanceGene>();
}

std::unique_ptr<Gene> MakeGaitGene()
{
    return std::make_unique<GaitGene>();
}

std::unique_ptr<Gene> CreateGene(int type, int subtype)
{
    const auto geneType = static_cast<std::uint8_t>(type & 0xFF);
    const auto geneSubtype = static_cast<std::uint8_t>(subtype & 0xFF);
    std::unique_ptr<Gene> gene;
    switch (geneType * 256 + geneSubtype)
    {
    case 2 * 256 + 2:
        gene = MakeAppearanceGene();
        break;
    case 2 * 256 + 4:
        gene = MakeGaitGene();
        break;
    default:
        return nullptr;
    }
    gene->SetType(geneType);
    gene->SetSubtype(geneSubtype);
    return gene;
}
