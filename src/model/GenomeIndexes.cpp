// The lazily rebuilt lookups of Genome.
#include "model/Genome.h"

#include <algorithm>

#include "model/genes/BrainLobeGene.h"
#include "utils/Prefetch.h"

// Takes positions from the list itself, not from the genes' position fields, which may lag behind
// during a batch.
void Genome::RebuildPositionIndex() const
{
    positionIndex.clear();
    positionIndex.reserve(genes.size());
    for (std::size_t p = 0; p < genes.size(); ++p)
        positionIndex[genes[p].get()] = p;
    positionIndexValid = true;
}

void Genome::RebuildUniqueIDIndex() const
{
    uniqueIDIndex.clear();
    uniqueIDIndex.reserve(genes.size());
    uniqueIDsShared = false;
    for (const auto& gene : genes)
    {
        auto [it, inserted] = uniqueIDIndex.try_emplace(gene->GetUniqueID(), gene.get());
        if (!inserted)
        {
            // The last gene with a shared ID wins: if the genes at 2 and 5 carry the same ID, a
            // lookup gives the one at 5.
            it->second = gene.get();
            uniqueIDsShared = true;
        }
    }
    uniqueIDIndexValid = true;
}

// One pass in genome order fills all three type lookups, so each list comes out in genome order
// without sorting. They share one valid flag and must be rebuilt together.
void Genome::RebuildTypeIndexes() const
{
    typeSubtypeIndex.clear();
    lobesByTissueIndex.clear();
    firstLobeByIdIndex.clear();
    // The same pass refreshes the unique-ID index when the genome could not keep it.
    if (!uniqueIDIndexValid)
        RebuildUniqueIDIndex();
    for (std::size_t p = 0; p < genes.size(); ++p)
    {
        if (p + PrefetchDistance < genes.size())
            Prefetch(genes[p + PrefetchDistance].get());
        Gene* gene = genes[p].get();
        // Type and subtype are bytes, so the key is unique to the pair: type 2, subtype 1 gives 2
        // * 256 + 1 = 513. The lookups below must build it the same way.
        const std::uint32_t key = static_cast<std::uint32_t>(gene->GetType()) * 256u + gene->GetSubtype();
        typeSubtypeIndex[key].push_back(gene);
        if (auto* lobe = GeneOfClass<BrainLobeGene>(gene))
        {
            lobesByTissueIndex[lobe->GetTissue()].push_back(lobe);
            // try_emplace keeps an existing entry, so the first lobe in genome order stays when an
            // ID repeats.
            firstLobeByIdIndex.try_emplace(lobe->lobeId, lobe);
        }
    }
    typeIndexesValid = true;
}

std::int32_t Genome::FindGeneIndex(const Gene* gene) const
{
    if (!gene)
        return -1;
    // The cached position holds outside batches, and inside one for every gene in front of the
    // first change, so it answers most lookups without rebuilding the index.
    const std::int32_t cached = gene->position;
    // The cached position is trusted only when this genome's list really holds the gene there. The
    // gene is dereferenced for this, so the pointer must be to a live gene even if it belongs to
    // another genome.
    if (gene->genome == this && cached >= 0 && static_cast<std::size_t>(cached) < genes.size() &&
        genes[static_cast<std::size_t>(cached)].get() == gene)
        return cached;
    // Reached in a batch when the gene has moved but is not yet renumbered, or when the gene is
    // not in this genome.
    if (!positionIndexValid)
        RebuildPositionIndex();
    const auto it = positionIndex.find(gene);
    return it == positionIndex.end() ? -1 : static_cast<std::int32_t>(it->second);
}

Gene* Genome::FindGeneByUniqueID(std::uint64_t uniqueID) const
{
    if (!uniqueIDIndexValid)
        RebuildUniqueIDIndex();
    const auto it = uniqueIDIndex.find(uniqueID);
    return it == uniqueIDIndex.end() ? nullptr : it->second;
}

bool Genome::HasGeneWithUniqueID(std::uint64_t uniqueID) const
{
    return FindGeneByUniqueID(uniqueID) != nullptr;
}

// Returns a copy of the list, so the caller may edit the genome while walking it;
// VisitGenesByTypeAndSubtype saves that copy.
std::vector<Gene*> Genome::GetGenesByTypeAndSubtype(std::uint8_t type, std::uint8_t subtype) const
{
    if (!typeIndexesValid)
        RebuildTypeIndexes();
    const auto it = typeSubtypeIndex.find(static_cast<std::uint32_t>(type) * 256u + subtype);
    return it == typeSubtypeIndex.end() ? std::vector<Gene*>{} : it->second;
}

bool Genome::VisitGenesByTypeAndSubtype(std::uint8_t type, std::uint8_t subtype,
                                        const std::function<bool(Gene*)>& visit) const
{
    if (!typeIndexesValid)
        RebuildTypeIndexes();
    const auto it = typeSubtypeIndex.find(static_cast<std::uint32_t>(type) * 256u + subtype);
    // A pair without genes counts as a completed visit and gives true. all_of stops at the first
    // false, and cref spares copying the callable.
    return it == typeSubtypeIndex.end() ||
           std::all_of(it->second.begin(), it->second.end(), std::cref(visit));
}

BrainLobeGene* Genome::FindFirstLobeGeneWithId(const std::string& lobeId) const
{
    if (!typeIndexesValid)
        RebuildTypeIndexes();
    const auto it = firstLobeByIdIndex.find(lobeId);
    return it == firstLobeByIdIndex.end() ? nullptr : it->second;
}

std::vector<BrainLobeGene*> Genome::GetLobeGenesByTissue(std::uint8_t tissue) const
{
    // The tissue and lobe ID lookups hold plain pointers into the genome, so they are used only
    // after this check has renewed a stale index.
    if (!typeIndexesValid)
        RebuildTypeIndexes();
    const auto it = lobesByTissueIndex.find(tissue);
    return it == lobesByTissueIndex.end() ? std::vector<BrainLobeGene*>{} : it->second;
}
