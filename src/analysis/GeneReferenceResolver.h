#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "analysis/GeneReferences.h"

class BrainLobeGene;

// Resolves the references of one genome's genes from lookups built on first use, so that a check
// over every gene of a genome, or over a thousand pasted genes, stays linear in the genes instead
// of scanning the genome once per reference. The genome, and any exclusion set handed in, must not
// change while the resolver lives. A null genome resolves everything to nothing.
class GeneReferenceResolver
{
public:
    explicit GeneReferenceResolver(const Genome* genome);

    const Genome* GetGenome() const { return genome; }
    // 1, 2 or 3, or 0 for a null genome or one without a game version.
    int GetVersionNumber() const { return versionNumber; }

    std::vector<Gene*> Resolve(const GeneReference& reference, const GeneSet* excluded = nullptr);
    // The genes of the set among those Resolve gives, in its order. Worked out once for all
    // references that name the same lobe or pose, so a lobe shared by many genes costs its genes
    // once; every call must pass the same set, unchanged.
    const std::vector<Gene*>& ResolveWithin(const GeneReference& reference, const GeneSet& within);
    // The lobe numbers (GetLobeIndexOfGene) of the genes Resolve gives, each once, in order of
    // first appearance; worked out once for all references that name the same lobe.
    const std::vector<int>& ResolveLobeIndices(const GeneReference& reference);
    // Whether the reference names any gene, without listing them all.
    bool IsSatisfied(const GeneReference& reference);
    bool HasUnresolvedReference(const Gene* gene);
    std::vector<std::string> ListMissingDependencies(const Gene* gene);
    std::vector<Gene*> FindDependencies(const Gene* gene);
    // Computed once per gene and kept, since ordering asks again in every pass.
    const std::vector<Gene*>& FindTransitiveDependencies(const Gene* gene);
    std::vector<Gene*> FindDependents(const Gene* gene);
    std::vector<Gene*> OrderByDependencies(const std::vector<Gene*>& genes);

private:
    // The DNA1/DNA2 lobes in lobe-number order, and how many lobes the Ostrand Edition lays out.
    struct LobeOrder
    {
        std::vector<BrainLobeGene*> lobes;
        std::size_t layoutSize = 0;
    };

    void BuildLookups();
    const LobeOrder& GetLobeOrder(const GeneSet* excluded);
    std::vector<Gene*> ResolveLobeNumber(const GeneReference& reference, const GeneSet* excluded);
    std::vector<Gene*> ResolveTissue(const GeneReference& reference, const GeneSet* excluded);
    void ExpandTransitively(const Gene* gene, GeneSet& visited, std::vector<Gene*>& output);

    const Genome* genome;
    int versionNumber;
    bool lookupsBuilt = false;
    // Every BrainLobeGene of the genome by lobe ID, in genome order.
    std::unordered_map<std::string, std::vector<Gene*>> lobesById;
    // Every PoseGene by pose number, in genome order.
    std::array<std::vector<Gene*>, 256> posesByNumber;
    // The lobe genes under the brain lobe header (0, 0): by tissue, and the first of each lobe ID.
    std::array<std::vector<Gene*>, 256> lobesByTissue;
    std::unordered_map<std::string, Gene*> firstLobeWithId;
    std::optional<LobeOrder> fullLobeOrder;
    const GeneSet* cachedExclusion = nullptr;
    LobeOrder excludedLobeOrder;
    std::unordered_map<const Gene*, std::vector<Gene*>> transitiveDependencies;
    // Keyed by what a reference names (ReferenceTargetKey), for the set of the first call.
    std::unordered_map<std::string, std::vector<Gene*>> targetsWithin;
    std::unordered_map<std::string, std::vector<int>> lobeIndicesByTarget;
};

// One-shot forms of the resolver's questions, for a single gene or reference.

// The genes of the genome that the reference names; genes in excluded count as absent.
std::vector<Gene*> ResolveGeneReference(const GeneReference& reference, const Genome* genome,
                                        const GeneSet* excluded = nullptr);
// Some non-optional reference of the gene names no gene of the genome.
bool HasUnresolvedReference(const Gene* gene, const Genome* genome);
// Every gene a reference of the gene names, each once, in order of first appearance.
std::vector<Gene*> FindGeneDependencies(const Gene* gene, const Genome* genome);
// The dependencies, their dependencies and so on; DNA1/DNA2 lobe numbers are not followed.
std::vector<Gene*> FindTransitiveGeneDependencies(const Gene* gene, const Genome* genome);
// The genes of the genome, in genome order, with a reference that names the lobe or pose gene.
std::vector<Gene*> FindGeneDependents(const Gene* gene, const Genome* genome);
// The missing-dependency line of every unresolved non-optional reference, in field order.
std::vector<std::string> ListMissingDependencies(const Gene* gene, const Genome* genome);
// The genes reordered so that lobes and poses come first (in genome order), then the genes that
// depend only on genes already placed; the genome may be null.
std::vector<Gene*> OrderGenesByDependencies(const std::vector<Gene*>& genes, const Genome* genome);
