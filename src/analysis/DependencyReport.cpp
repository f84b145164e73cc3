/*
 * Works out which genes a paste, a deletion or an export needs or breaks, and which references in
 * a whole genome nothing satisfies. Each check builds its GeneReferenceResolver objects for the
 * length of one call, collects the references of the genes concerned and puts the findings into a
 * DependencyReport. The paste check asks the target genome first and turns to the source for what
 * the target lacks. The two deletion functions share one walk and differ in whether message lines
 * are made. Genes are compared by address, so it matters which genome a pointer comes from.
 */
#include "analysis/DependencyReport.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <unordered_set>

#include "analysis/FindingText.h"
#include "analysis/GeneReferenceResolver.h"
#include "model/Genome.h"
#include "model/genes/BrainLobeGene.h"
#include "model/genes/PoseGene.h"
#include "utils/Prefetch.h"

const char* const GenomeIntegrityPassedMessage = "Genome integrity check passed - all dependencies satisfied";

namespace
{

// A gene's summary as messages show it: the DNA bytes it holds are written so that the message stays
// valid UTF-8.
std::string Summary(const Gene& gene)
{
    return EscapeInvalidText(gene.GetSummary());
}

bool IsLobeNumberKind(GeneReferenceKind kind)
{
    return kind == GeneReferenceKind::LobeByTissue || kind == GeneReferenceKind::LobeByNumber;
}

// In these two versions a lobe number is a place in the lobe order, so adding or removing a lobe
// can change what an unchanged number names.
bool NumbersLobesByPosition(const GeneReferenceResolver& resolver)
{
    return resolver.GetVersionNumber() == 1 || resolver.GetVersionNumber() == 2;
}

// Message lines that are added once each, in the order first found.
class MessageList
{
public:
    // Keeps a reference to the caller's vector, which must outlive this object.
    explicit MessageList(std::vector<std::string>& messages) : messages(messages) {}
    void Add(std::string line)
    {
        // The set takes a copy of the line, so the line itself can still be moved into the vector
        // afterwards.
        if (added.insert(line).second)
            messages.push_back(std::move(line));
    }

private:
    std::vector<std::string>& messages;
    std::unordered_set<std::string> added;
};

} // namespace

DependencyReport CheckPasteDependencies(const std::vector<Gene*>& genes, const Genome* sourceGenome,
                                        const Genome* targetGenome)
{
    DependencyReport report;
    if (!sourceGenome || !targetGenome || genes.empty())
        return report;

    std::vector<Gene*> work;
    GeneSet seen;
    for (Gene* gene : genes)
    {
        if (!gene)
            continue;
        // A pasted gene may be a copy, while the source resolver hands out the source genome's own
        // genes. Swapping in the source gene lets the address test in seen recognise it, so a gene
        // already being pasted is not offered again as one to add.
        Gene* source = sourceGenome->FindGeneByUniqueID(gene->GetUniqueID());
        Gene* pasted = source ? source : gene;
        if (seen.insert(pasted).second)
            work.push_back(pasted);
    }

    GeneReferenceResolver target(targetGenome);
    GeneReferenceResolver source(sourceGenome);
    MessageList messages(report.messages);
    // The list grows while it is walked, since each gene brought along may need further genes. An
    // index stays valid when push_back moves the storage; an iterator would not.
    for (std::size_t w = 0; w < work.size(); ++w)
    {
        for (const GeneReference& reference : CollectGeneReferences(work[w]))
        {
            // A reference the target already satisfies is not followed, so nothing is brought
            // along for its sake.
            if (target.IsSatisfied(reference))
                continue;
            const std::string line = FormatMissingDependencyLine(reference, targetGenome);
            if (IsLobeNumberKind(reference.kind) && NumbersLobesByPosition(target))
            {
                // A lobe number depends on the whole lobe order, so no source lobe can stand in.
                if (!reference.optional)
                    messages.Add(line);
                continue;
            }
            const std::vector<Gene*> found = source.Resolve(reference);
            for (Gene* gene : found)
            {
                // A gene that is already pasted or added counts as found but is not listed twice.
                // This is also what ends the walk when genes refer to each other in a circle.
                if (!seen.insert(gene).second)
                    continue;
                report.genesToAdd.push_back(gene);
                work.push_back(gene);
            }
            // Optional references still bring their genes along when the source has them; they
            // just give no message when it does not.
            if (found.empty() && !reference.optional)
                messages.Add(line + " - not found in source genome");
        }
    }
    if (!report.genesToAdd.empty())
        report.genesToAdd = source.OrderByDependencies(report.genesToAdd);
    return report;
}

namespace
{

// The deletion check's walk over the remaining genes; the message lines are made only when asked
// for, since a lobe named by thousands of genes gives a line for each of them.
void CheckDeletion(const std::vector<Gene*>& genes, const Genome* genome, DependencyReport& report,
                   bool withMessages)
{
    if (!genome || genes.empty())
        return;
    const GeneSet deleted(genes.begin(), genes.end());
    const bool deletesLobeOrPose = std::any_of(
        genes.begin(), genes.end(),
        [](const Gene* gene) { return GeneOfClass<BrainLobeGene>(gene) || GeneOfClass<PoseGene>(gene); });
    // References resolve to lobes and poses only, so deleting other kinds of gene breaks nothing
    // and the walk can be skipped.
    if (!deletesLobeOrPose)
        return;

    // Deleted by position, as the walk asks for every gene.
    std::vector<bool> deletedAt(genome->GetGeneCount());
    // A gene without a position in this genome has a negative index and marks nothing.
    for (const Gene* gene : genes)
        if (const std::int32_t position = genome->FindGeneIndex(gene); position >= 0)
            deletedAt[static_cast<std::size_t>(position)] = true;
    GeneReferenceResolver resolver(genome);
    std::unordered_map<const Gene*, std::string> deletedSummaries;
    for (std::size_t p = 0; p < genome->GetGeneCount(); ++p)
    {
        if (p + PrefetchDistance < genome->GetGeneCount())
            Prefetch(genome->GetGene(p + PrefetchDistance));
        Gene* gene = genome->GetGene(p);
        if (deletedAt[p])
            continue;
        bool affected = false;
        std::string summary;
        // The summary is made on first use and then kept for the gene's further lines, so genes
        // that are not affected never pay for it.
        const auto lineStart = [&summary, gene]() -> const std::string&
        {
            if (summary.empty())
                summary = Summary(*gene);
            return summary;
        };
        for (const GeneReference& reference : CollectGeneReferences(gene))
        {
            // The resolver remembers these targets by reference alone, which holds here because
            // the deleted set stays the same for its whole life.
            const std::vector<Gene*>& deletedTargets = resolver.ResolveWithin(reference, deleted);
            if (withMessages)
            {
                for (const Gene* target : deletedTargets)
                {
                    // A deleted gene may be named by many others, so its summary is made once and
                    // shared between their lines.
                    auto [named, added] = deletedSummaries.try_emplace(target);
                    if (added)
                        named->second = Summary(*target);
                    report.messages.push_back(lineStart() + " depends on " + named->second);
                }
            }
            const bool namesDeleted = !deletedTargets.empty();
            affected = affected || namesDeleted;
            // A reference that already names a deleted gene has been reported above; only lobe
            // numbers in DNA1 and DNA2 can change their meaning while their target stays.
            if (namesDeleted || !IsLobeNumberKind(reference.kind) || !NumbersLobesByPosition(resolver))
                continue;
            // Compares the target with and without the deleted genes. With lobes A, B, C and A
            // deleted, number 1 names B before and C after, so the gene is affected although B
            // remains.
            if (resolver.Resolve(reference, &deleted) != resolver.Resolve(reference))
            {
                if (withMessages)
                    report.messages.push_back(lineStart() + ": its " +
                                              DescribeReferenceField(reference.fieldKey) +
                                              " will name a different lobe, since the lobes are renumbered");
                affected = true;
            }
        }
        if (affected)
            report.affectedGenes.push_back(gene);
    }
}

} // namespace

DependencyReport CheckLobeRenumbering(const std::vector<Gene*>& genes, const Genome* genome)
{
    DependencyReport report;
    CheckDeletion(genes, genome, report, true);
    return report;
}

std::vector<Gene*> FindGenesBrokenByDeletion(const std::vector<Gene*>& genes, const Genome* genome)
{
    DependencyReport report;
    CheckDeletion(genes, genome, report, false);
    // The list is a member of a local object, which a plain return would copy, hence the explicit
    // move.
    return std::move(report.affectedGenes);
}

DependencyReport CheckExportCompleteness(const std::vector<Gene*>& genes, const Genome* genome)
{
    DependencyReport report;
    if (!genome || genes.empty())
        return report;
    const GeneSet selected(genes.begin(), genes.end());
    GeneSet added;
    GeneReferenceResolver resolver(genome);
    for (const Gene* gene : genes)
    {
        for (Gene* dependency : resolver.FindTransitiveDependencies(gene))
        {
            // Several selected genes can share a dependency, so added keeps each one to a single
            // entry and the count in the message exact.
            if (!selected.contains(dependency) && added.insert(dependency).second)
                report.genesToAdd.push_back(dependency);
        }
    }
    if (report.genesToAdd.empty())
        return report;
    const std::size_t count = report.genesToAdd.size();
    report.messages.push_back("Export will be incomplete without " + std::to_string(count) + " dependent " +
                              (count == 1 ? "gene" : "genes") +
                              ". Consider including them for a complete export.");
    report.genesToAdd = resolver.OrderByDependencies(report.genesToAdd);
    return report;
}

DependencyReport CheckGenomeIntegrity(const Genome* genome)
{
    DependencyReport report;
    if (!genome)
        return report;
    GeneReferenceResolver resolver(genome);
    for (std::size_t p = 0; p < genome->GetGeneCount(); ++p)
    {
        Gene* gene = genome->GetGene(p);
        const std::vector<std::string> missing = resolver.ListMissingDependencies(gene);
        if (missing.empty())
            continue;
        report.affectedGenes.push_back(gene);
        for (const std::string& line : missing)
            report.messages.push_back(Summary(*gene) + ": " + line);
    }
    // The success line appears only for a genome that was really checked; a null genome returned
    // earlier with an empty report.
    if (report.messages.empty() && report.affectedGenes.empty())
        report.messages.push_back(GenomeIntegrityPassedMessage);
    return report;
}
