/*
 * Finds the genes that a gene's references name, and from that its dependencies, its dependents,
 * its missing references and an order in which genes follow what they need. Resolve is the centre:
 * it picks lookup tables for lobe IDs, poses and tissues, or the lobe order for lobe numbers in
 * versions 1 and 2. Tables, lobe orders and several results are built on first use and kept, so a
 * resolver fits a genome that does not change while it is in use. The free functions at the end
 * each make a resolver for a single question.
 */
#include "analysis/GeneReferenceResolver.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "model/BrainLobeHelpers.h"
#include "model/GameVersion.h"
#include "model/Genome.h"
#include "model/genes/BrainLobeGene.h"
#include "model/genes/PoseGene.h"
#include "utils/Prefetch.h"

namespace
{

// A null set means that nothing is excluded.
bool IsExcluded(const GeneSet* excluded, const Gene* gene)
{
    return excluded && excluded->contains(gene);
}

void AppendUnexcluded(std::vector<Gene*>& result, const std::vector<Gene*>& genes, const GeneSet* excluded)
{
    for (Gene* gene : genes)
    {
        if (!IsExcluded(excluded, gene))
            result.push_back(gene);
    }
}

bool IsLobeNumberKind(GeneReferenceKind kind)
{
    return kind == GeneReferenceKind::LobeByTissue || kind == GeneReferenceKind::LobeByNumber;
}

void AppendOnce(std::vector<Gene*>& list, GeneSet& listed, Gene* gene)
{
    if (listed.insert(gene).second)
        list.push_back(gene);
}

// GetLobeIndexOfGene's answer for a gene that is no lobe the engine builds.
constexpr int NoLobeIndex = 255;

// What decides the genes a reference resolves to: its kind, whether it wraps, and its value.
std::string ReferenceTargetKey(const GeneReference& reference)
{
    std::string key{static_cast<char>(reference.kind), reference.wraps ? 'w' : '-'};
    if (reference.kind == GeneReferenceKind::LobeById)
        key += reference.GetText();
    else
        key += static_cast<char>(reference.GetNumber());
    return key;
}

} // namespace

// Without a genome or a game version the number is 0, and lobe numbers are then resolved by
// tissue.
GeneReferenceResolver::GeneReferenceResolver(const Genome* genome)
    : genome(genome),
      versionNumber(genome && genome->GetGameVersion() ? genome->GetGameVersion()->GetVersionNumber() : 0)
{
}

// Every path that reads the tables calls this first; after the first call it returns at once.
void GeneReferenceResolver::BuildLookups()
{
    if (lookupsBuilt || !genome)
        return;
    lookupsBuilt = true;
    for (std::size_t p = 0; p < genome->GetGeneCount(); ++p)
    {
        if (p + PrefetchDistance < genome->GetGeneCount())
            Prefetch(genome->GetGene(p + PrefetchDistance));
        Gene* gene = genome->GetGene(p);
        if (auto* lobe = GeneOfClass<BrainLobeGene>(gene))
            lobesById[lobe->lobeId].push_back(lobe);
        else if (auto* pose = GeneOfClass<PoseGene>(gene))
            posesByNumber[pose->GetPoseNumber()].push_back(pose);
    }
    // The tissue table and the first lobe of each ID follow the order of GetGenesOfClass, not the
    // walk above. ResolveTissue depends on this order when it takes the front lobe of a tissue.
    for (Gene* gene : genome->GetGenesOfClass<BrainLobeGene>())
    {
        auto* lobe = GeneOfClass<BrainLobeGene>(gene);
        if (!lobe)
            continue;
        lobesByTissue[lobe->tissue].push_back(lobe);
        // try_emplace leaves an existing entry alone, so the first lobe with an ID wins.
        firstLobeWithId.try_emplace(lobe->lobeId, lobe);
    }
}

// Gives the lobes in number order, with the genes in the set left out. The full order is kept for
// good, the order with exclusions only for the set asked for last, so alternating between two sets
// rebuilds it each time.
const GeneReferenceResolver::LobeOrder& GeneReferenceResolver::GetLobeOrder(const GeneSet* excluded)
{
    const auto build = [this](const LobeGeneSet* lobesLeftOut)
    {
        LobeOrder order;
        order.lobes = GetBrainLobeGenes(genome, lobesLeftOut);
        // The layout can be longer than the list of lobe genes, as it may hold default lobes that
        // have no gene. Wrapping needs this full size.
        order.layoutSize = ComputeLobeLayout(genome, lobesLeftOut, false).size();
        return order;
    };
    if (!excluded)
    {
        if (!fullLobeOrder)
            fullLobeOrder = build(nullptr);
        return *fullLobeOrder;
    }
    // The set is recognised by its address, not its content, so the caller must keep it alive and
    // unchanged between calls.
    if (cachedExclusion != excluded)
    {
        LobeGeneSet lobesLeftOut;
        for (const Gene* gene : *excluded)
        {
            if (const auto* lobe = GeneOfClass<BrainLobeGene>(gene))
                lobesLeftOut.insert(lobe);
        }
        excludedLobeOrder = build(&lobesLeftOut);
        cachedExclusion = excluded;
    }
    return excludedLobeOrder;
}

std::vector<Gene*> GeneReferenceResolver::ResolveLobeNumber(const GeneReference& reference,
                                                            const GeneSet* excluded)
{
    const LobeOrder& order = GetLobeOrder(excluded);
    std::size_t number = reference.GetNumber();
    // With a layout of 10 lobes, a wrapping 12 names lobe 2, while a 12 that does not wrap names
    // nothing. The size test avoids a division by zero.
    if (order.layoutSize > 0 && reference.wraps)
        number %= order.layoutSize;
    // A number past the lobe genes has no gene to give, even when it lies within the layout.
    if (number < order.lobes.size())
        return {order.lobes[number]};
    return {};
}

// A reference by tissue gets every lobe with that tissue ID. A reference by number also gets the
// first lobe with the ID of the tissue's front lobe, or with the ID which that one mirrors.
std::vector<Gene*> GeneReferenceResolver::ResolveTissue(const GeneReference& reference,
                                                        const GeneSet* excluded)
{
    BuildLookups();
    const std::vector<Gene*>& withTissue = lobesByTissue[reference.GetNumber()];
    std::vector<Gene*> result;
    AppendUnexcluded(result, withTissue, excluded);
    if (reference.kind != GeneReferenceKind::LobeByNumber || withTissue.empty())
        return result;
    // The decision and attention lobes mirror the verb and noun lobes, which they then depend on.
    std::string id = static_cast<const BrainLobeGene*>(withTissue.front())->lobeId;
    if (id == "decn")
        id = "verb";
    else if (id == "attn")
        id = "noun";
    const auto mapped = firstLobeWithId.find(id);
    // The mapped lobe is often in the result already, as it may be the front lobe itself; the
    // search keeps it from being listed twice.
    if (mapped != firstLobeWithId.end() && !IsExcluded(excluded, mapped->second) &&
        std::find(result.begin(), result.end(), mapped->second) == result.end())
        result.push_back(mapped->second);
    return result;
}

// Gives every gene the reference names, less the excluded ones. An empty result means that nothing
// fits or that there is no genome.
std::vector<Gene*> GeneReferenceResolver::Resolve(const GeneReference& reference, const GeneSet* excluded)
{
    if (!genome)
        return {};
    std::vector<Gene*> result;
    switch (reference.kind)
    {
    case GeneReferenceKind::LobeById:
    {
        BuildLookups();
        const auto found = lobesById.find(reference.GetText());
        if (found != lobesById.end())
            AppendUnexcluded(result, found->second, excluded);
        return result;
    }
    case GeneReferenceKind::PoseByNumber:
        BuildLookups();
        AppendUnexcluded(result, posesByNumber[reference.GetNumber()], excluded);
        return result;
    case GeneReferenceKind::LobeByTissue:
    case GeneReferenceKind::LobeByNumber:
        // The same two kinds mean a place in the lobe order in versions 1 and 2, and a tissue ID
        // in all others.
        if (versionNumber == 1 || versionNumber == 2)
            return ResolveLobeNumber(reference, excluded);
        return ResolveTissue(reference, excluded);
    }
    return result;
}

// Narrows the targets to those in the given set and remembers them. The set is not part of the
// key, so one resolver must be asked with one unchanged set; another set would get the first one's
// answers.
const std::vector<Gene*>& GeneReferenceResolver::ResolveWithin(const GeneReference& reference,
                                                               const GeneSet& within)
{
    const auto [entry, added] = targetsWithin.try_emplace(ReferenceTargetKey(reference));
    if (added)
    {
        for (Gene* gene : Resolve(reference))
        {
            if (within.contains(gene))
                entry->second.push_back(gene);
        }
    }
    return entry->second;
}

// Turns the targets into lobe indices, each listed once, leaving out genes for which
// GetLobeIndexOfGene answers 255.
const std::vector<int>& GeneReferenceResolver::ResolveLobeIndices(const GeneReference& reference)
{
    const auto [entry, added] = lobeIndicesByTarget.try_emplace(ReferenceTargetKey(reference));
    if (added)
    {
        std::vector<int>& indices = entry->second;
        for (const Gene* gene : Resolve(reference))
        {
            const int index = GetLobeIndexOfGene(genome, gene);
            if (index != NoLobeIndex && std::find(indices.begin(), indices.end(), index) == indices.end())
                indices.push_back(index);
        }
    }
    return entry->second;
}

// Looks IDs and poses up in the tables directly, which spares building a result list just to see
// whether it is empty.
bool GeneReferenceResolver::IsSatisfied(const GeneReference& reference)
{
    if (!genome)
        return false;
    switch (reference.kind)
    {
    case GeneReferenceKind::LobeById:
        BuildLookups();
        return lobesById.contains(reference.GetText());
    case GeneReferenceKind::PoseByNumber:
        BuildLookups();
        return !posesByNumber[reference.GetNumber()].empty();
    case GeneReferenceKind::LobeByTissue:
    case GeneReferenceKind::LobeByNumber:
        return !Resolve(reference).empty();
    }
    return false;
}

bool GeneReferenceResolver::HasUnresolvedReference(const Gene* gene)
{
    if (!gene || !genome)
        return false;
    for (const GeneReference& reference : CollectGeneReferences(gene))
    {
        if (!reference.optional && !IsSatisfied(reference))
            return true;
    }
    return false;
}

// Applies the same test as HasUnresolvedReference but goes through all references; two fields that
// miss the same target give two lines.
std::vector<std::string> GeneReferenceResolver::ListMissingDependencies(const Gene* gene)
{
    std::vector<std::string> lines;
    if (!gene || !genome)
        return lines;
    for (const GeneReference& reference : CollectGeneReferences(gene))
    {
        if (!reference.optional && !IsSatisfied(reference))
            lines.push_back(FormatMissingDependencyLine(reference, genome));
    }
    return lines;
}

// Direct targets only, without the gene itself. Lobe numbers of versions 1 and 2 are included
// here, whereas ExpandTransitively leaves them out.
std::vector<Gene*> GeneReferenceResolver::FindDependencies(const Gene* gene)
{
    std::vector<Gene*> dependencies;
    if (!gene || !genome)
        return dependencies;
    GeneSet listed;
    for (const GeneReference& reference : CollectGeneReferences(gene))
    {
        for (Gene* target : Resolve(reference))
        {
            if (target != gene)
                AppendOnce(dependencies, listed, target);
        }
    }
    return dependencies;
}

// Walks depth first and lists a target before the targets it needs in turn. The visited set stops
// the recursion on cycles. The starting gene can end up in its own output: with A naming B, B
// naming C and C naming A, the list for A is B, C, A. OrderByDependencies relies on this to notice
// cycles.
void GeneReferenceResolver::ExpandTransitively(const Gene* gene, GeneSet& visited, std::vector<Gene*>& output)
{
    if (!visited.insert(gene).second)
        return;
    for (const GeneReference& reference : CollectGeneReferences(gene))
    {
        // A DNA1/DNA2 lobe number names whatever lobe stands there, so it is not followed.
        if (IsLobeNumberKind(reference.kind) && (versionNumber == 1 || versionNumber == 2))
            continue;
        for (Gene* target : Resolve(reference))
        {
            // A gene that names itself directly is not its own dependency, so such a reference
            // does not count as a cycle.
            if (target == gene)
                continue;
            if (std::find(output.begin(), output.end(), target) == output.end())
                output.push_back(target);
            ExpandTransitively(target, visited, output);
        }
    }
}

// Only the starting gene's list is stored. The lists of genes met on the way are incomplete, since
// the visited set cuts off what was reached before. A null gene gets an empty list.
const std::vector<Gene*>& GeneReferenceResolver::FindTransitiveDependencies(const Gene* gene)
{
    const auto known = transitiveDependencies.find(gene);
    if (known != transitiveDependencies.end())
        return known->second;
    std::vector<Gene*> output;
    if (gene && genome)
    {
        GeneSet visited;
        ExpandTransitively(gene, visited, output);
    }
    return transitiveDependencies.emplace(gene, std::move(output)).first->second;
}

std::vector<Gene*> GeneReferenceResolver::FindDependents(const Gene* gene)
{
    std::vector<Gene*> dependents;
    // Only lobes and poses can be the target of a reference, so any other gene has no dependents
    // and the walk is spared.
    if (!gene || !genome || (!GeneOfClass<BrainLobeGene>(gene) && !GeneOfClass<PoseGene>(gene)))
        return dependents;
    // Many genes name the same targets (every tract of a tissue), and a target list grows with the
    // genome: each distinct reference is resolved once.
    std::unordered_map<std::string, bool> reachesGene;
    for (std::size_t p = 0; p < genome->GetGeneCount(); ++p)
    {
        Gene* other = genome->GetGene(p);
        if (other == gene)
            continue;
        for (const GeneReference& reference : CollectGeneReferences(other))
        {
            const auto [entry, added] = reachesGene.try_emplace(ReferenceTargetKey(reference), false);
            if (added)
            {
                const std::vector<Gene*> targets = Resolve(reference);
                entry->second = std::find(targets.begin(), targets.end(), gene) != targets.end();
            }
            if (entry->second)
            {
                dependents.push_back(other);
                // One matching reference is enough, and stopping here lists each dependent once.
                break;
            }
        }
    }
    return dependents;
}

// Returns the genes without nulls and duplicates: lobes first, then poses, then the rest with
// dependencies ahead of the genes that need them. Dependencies outside the given list are ignored,
// as only genes still in remainingSet hold others back.
std::vector<Gene*> GeneReferenceResolver::OrderByDependencies(const std::vector<Gene*>& genes)
{
    std::vector<Gene*> output;
    GeneSet placed;
    // The genes still to place, in list order, so that every pass takes them in a fixed order.
    std::vector<Gene*> remaining;
    GeneSet remainingSet;
    for (Gene* gene : genes)
    {
        if (!gene || placed.contains(gene) || remainingSet.contains(gene))
            continue;
        // A gene without references waits for nothing and is placed at once.
        if (CollectGeneReferences(gene).empty())
        {
            output.push_back(gene);
            placed.insert(gene);
        }
        else
        {
            remaining.push_back(gene);
            remainingSet.insert(gene);
        }
    }

    bool placedSome = true;
    while (!remaining.empty() && placedSome)
    {
        std::vector<Gene*> ready;
        std::vector<Gene*> waiting;
        for (Gene* gene : remaining)
        {
            const std::vector<Gene*>& dependencies = FindTransitiveDependencies(gene);
            // The set changes only after the whole pass, so a gene whose dependency is ready in
            // this pass still waits for the next one.
            const bool isReady = std::none_of(dependencies.begin(), dependencies.end(),
                                              [&](const Gene* d) { return remainingSet.contains(d); });
            (isReady ? ready : waiting).push_back(gene);
        }
        // A pass that places nothing means that the remaining genes are in a cycle or depend on
        // one, and further passes would not change that.
        placedSome = !ready.empty();
        for (Gene* gene : ready)
        {
            output.push_back(gene);
            placed.insert(gene);
            remainingSet.erase(gene);
        }
        remaining = std::move(waiting);
    }
    // Reference cycles.
    output.insert(output.end(), remaining.begin(), remaining.end());

    // Lobes, then poses, each in genome order; every other gene keeps its place among the others.
    const auto rank = [](const Gene* gene) {
        return GeneOfClass<BrainLobeGene>(gene) ? 0 : GeneOfClass<PoseGene>(gene) ? 1 : 2;
    };
    // Goes through the unique number, so a gene that is a copy is placed where its counterpart
    // stands in this genome.
    const auto position = [this](const Gene* gene) -> std::int32_t
    { return genome ? genome->FindGeneIndex(genome->FindGeneByUniqueID(gene->GetUniqueID())) : 0; };
    struct Keyed
    {
        Gene* gene;
        int rank;
        std::int32_t position;
    };
    // Rank and position are worked out once for each gene, as the comparison would otherwise
    // repeat the position lookup many times.
    std::vector<Keyed> keyed;
    keyed.reserve(output.size());
    for (Gene* gene : output)
    {
        const int r = rank(gene);
        keyed.push_back({gene, r, r < 2 ? position(gene) : 0});
    }
    // Genes of rank 2 all have position 0 and compare equal, so the sort must be stable to keep
    // the dependency order found above.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const Keyed& a, const Keyed& b)
                     { return a.rank != b.rank ? a.rank < b.rank : a.position < b.position; });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        output[i] = keyed[i].gene;
    return output;
}

std::vector<Gene*> ResolveGeneReference(const GeneReference& reference, const Genome* genome,
                                        const GeneSet* excluded)
{
    // The tables are thrown away after this one call; code that asks about many genes should hold
    // one resolver instead of building them anew each time.
    return GeneReferenceResolver(genome).Resolve(reference, excluded);
}

bool HasUnresolvedReference(const Gene* gene, const Genome* genome)
{
    return GeneReferenceResolver(genome).HasUnresolvedReference(gene);
}

std::vector<Gene*> FindGeneDependencies(const Gene* gene, const Genome* genome)
{
    return GeneReferenceResolver(genome).FindDependencies(gene);
}

std::vector<Gene*> FindTransitiveGeneDependencies(const Gene* gene, const Genome* genome)
{
    // The resolver returns a reference into its own cache. Returning by value copies the list
    // before the temporary resolver is destroyed.
    return GeneReferenceResolver(genome).FindTransitiveDependencies(gene);
}

std::vector<Gene*> FindGeneDependents(const Gene* gene, const Genome* genome)
{
    return GeneReferenceResolver(genome).FindDependents(gene);
}

std::vector<std::string> ListMissingDependencies(const Gene* gene, const Genome* genome)
{
    return GeneReferenceResolver(genome).ListMissingDependencies(gene);
}

std::vector<Gene*> OrderGenesByDependencies(const std::vector<Gene*>& genes, const Genome* genome)
{
    return GeneReferenceResolver(genome).OrderByDependencies(genes);
}
