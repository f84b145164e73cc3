/*
 * Records a gene's identity and finds the gene again by trying the most exact clue first.
 */
#include "undo/commands/GeneLocator.h"

#include "model/Genome.h"

namespace
{

bool HasKey(const Gene& gene, std::uint8_t type, std::uint8_t subtype, std::uint8_t id)
{
    return gene.GetType() == type && gene.GetSubtype() == subtype && gene.GetId() == id;
}

} // namespace

GeneLocator GeneLocator::FromGene(const Gene& gene, std::size_t position)
{
    return GeneLocator{position, gene.GetType(), gene.GetSubtype(), gene.GetId(), gene.GetUniqueID()};
}

Gene* GeneLocator::Find(const Genome& genome) const
{
    // Holds even when the gene has moved or its id has changed.
    if (Gene* gene = genome.FindGeneByUniqueID(uniqueID))
        return gene;
    if (position < genome.GetGeneCount())
    {
        Gene* gene = genome.GetGene(position);
        // Without this check, a different gene that has since moved to the position would be
        // taken.
        if (HasKey(*gene, type, subtype, id))
            return gene;
    }
    return FindGeneWithKey(genome, type, subtype, id);
}

// Compares the skipped gene by address, so another gene with the same key is still found.
Gene* FindGeneWithKey(const Genome& genome, std::uint8_t type, std::uint8_t subtype, std::uint8_t id,
                      const Gene* skipped)
{
    for (std::size_t p = 0; p < genome.GetGeneCount(); ++p)
    {
        Gene* gene = genome.GetGene(p);
        if (gene != skipped && HasKey(*gene, type, subtype, id))
            return gene;
    }
    return nullptr;
}
