/*
 * Compares a snippet with a genome by finding, for each snippet gene, a genome gene of the same
 * key and counting the fields that differ. CheckGenomeAgainstSnippet first makes an entry for
 * every snippet slot, then clones the genes into a scratch genome of the snippet's version and
 * groups the clones by key. A key with one clone takes the closest genome gene; a key with several
 * is solved as an assignment over a table of difference counts. FillSnippetEntry records each
 * chosen pair, and the totals are counted from the finished entries.
 */
#include "analysis/SnippetCheck.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>

#include "analysis/GenomeComparison.h"
#include "model/GameVersion.h"
#include "model/GameVersionRegistry.h"
#include "model/Gene.h"
#include "model/GeneSnippet.h"
#include "model/Genome.h"
#include "registry/GeneComparison.h"

namespace
{

// Filters both the count and the listed changes, so the two agree: a gene that differs in
// "Generation" alone counts 0 and is Matched.
bool CountsAsDifference(const FieldDifference& field)
{
    return field.differs && field.fieldName != "Generation";
}

// The genome's gene of one key that a one-gene snippet key takes: the first with the fewest
// differences, stopping at the first without any.
std::size_t ChooseClosestGene(const Gene& clone, const std::vector<std::pair<std::int32_t, Gene*>>& genes,
                              bool compareFields)
{
    std::size_t best = 0;
    // -1 means no gene has been measured yet, so the first one is taken whatever its count. The
    // strict comparison below keeps the earlier gene on a tie: counts 3, 1, 1 choose index 1. An
    // empty list would return 0, so callers must rule it out first.
    std::int32_t bestCount = -1;
    for (std::size_t j = 0; j < genes.size(); ++j)
    {
        const std::int32_t count = CountSnippetDifferences(clone, *genes[j].second, compareFields);
        if (bestCount < 0 || count < bestCount)
        {
            best = j;
            bestCount = count;
        }
        if (count == 0)
            break;
    }
    return best;
}

} // namespace

std::int32_t CountSnippetDifferences(const Gene& snippetGene, const Gene& genomeGene, bool compareFields,
                                     std::vector<FieldDifference>* fields)
{
    // The byte comparison knows no field names, so the caller's list is left untouched and a gene
    // found Changed this way has no field changes.
    if (!compareFields)
        return snippetGene.GetBodyBytes() == genomeGene.GetBodyBytes() ? 0 : 1;
    std::vector<FieldDifference> differences = GetFieldDifferences(snippetGene, genomeGene);
    const auto count =
        static_cast<std::int32_t>(std::count_if(differences.begin(), differences.end(), CountsAsDifference));
    // The list is handed over unfiltered, with equal fields and "Generation" included. The move
    // has to come after the count, which reads the same vector.
    if (fields)
        *fields = std::move(differences);
    return count;
}

void FillSnippetEntry(SnippetCheckEntry& entry, const Gene& snippetGene, const Gene& genomeGene,
                      std::int32_t genomePosition, bool compareFields)
{
    // The position is set for Matched and Changed alike; it stays -1 only in entries this function
    // is never called for.
    entry.genomePosition = genomePosition;
    std::vector<FieldDifference> fields;
    if (CountSnippetDifferences(snippetGene, genomeGene, compareFields, &fields) == 0)
    {
        entry.status = SnippetCheckStatus::Matched;
        return;
    }
    entry.status = SnippetCheckStatus::Changed;
    for (const FieldDifference& field : fields)
        if (CountsAsDifference(field))
            entry.fieldChanges.push_back({field.fieldName, field.leftValue, field.rightValue});
}

SnippetCheckResult CheckGenomeAgainstSnippet(const Genome& genome, const GeneSnippet& snippet)
{
    SnippetCheckResult result;
    result.snippetName = snippet.name;
    result.snippetGameVersion = snippet.gameVersion;

    // The snippet's genes are compared as genes of its own generation.
    Genome scratch;
    const GameVersion* snippetVersion = GameVersionRegistry::Instance().FindByName(snippet.gameVersion);
    // A version name the registry doesn't know falls back to the genome's own version, which may
    // be null.
    scratch.SetGameVersion(snippetVersion ? snippetVersion : genome.GetGameVersion());

    for (std::size_t index = 0; index < snippet.genes.size(); ++index)
    {
        // An entry is added even for an empty slot, so that entry index and snippet slot stay the
        // same number; later steps write results by that index. Each entry starts as Missing and
        // keeps that status unless a genome gene is chosen for it.
        SnippetCheckEntry entry;
        if (const Gene* gene = snippet.genes[index].get())
        {
            entry.geneType = gene->GetType();
            entry.geneSubtype = gene->GetSubtype();
            entry.geneId = gene->GetId();
        }
        if (index < snippet.captions.size())
            entry.caption = snippet.captions[index].caption;
        result.entries.push_back(std::move(entry));
    }

    std::map<GeneKey, std::vector<std::pair<std::size_t, Gene*>>> clonesByKey;
    for (std::size_t index = 0; index < snippet.genes.size(); ++index)
    {
        if (!snippet.genes[index])
            continue;
        std::unique_ptr<Gene> clone = snippet.genes[index]->Clone();
        // The scratch genome takes ownership of the clone, so the plain pointer is saved before
        // the move empties the unique_ptr. The scratch genome must outlive the map that holds
        // these pointers.
        Gene* kept = clone.get();
        try
        {
            scratch.AddGene(std::move(clone));
        }
        catch (const std::runtime_error&)
        {
            continue; // a type the snippet's generation lacks stays Missing
        }
        clonesByKey[GeneKey::Of(*kept)].emplace_back(index, kept);
    }

    const GameVersion* genomeVersion = genome.GetGameVersion();
    // Both versions must be known: an unrecognised snippet version is not reported as a mismatch.
    result.versionMismatch = snippetVersion && genomeVersion &&
                             snippetVersion->GetVersionNumber() != genomeVersion->GetVersionNumber();
    // Fields are compared only when the genome has a game version; otherwise body bytes decide.
    const bool compareFields = genomeVersion != nullptr;

    const GeneKeyMap genomeGenes = BuildGeneKeyMap(genome.GetGenes());
    for (const auto& [key, clones] : clonesByKey)
    {
        const auto found = genomeGenes.find(key);
        if (found == genomeGenes.end() || found->second.empty())
            continue;
        const auto& genes = found->second;
        // With a single clone nothing competes for the genome genes, so the closest can be taken
        // directly.
        if (clones.size() == 1)
        {
            const std::size_t chosen = ChooseClosestGene(*clones[0].second, genes, compareFields);
            FillSnippetEntry(result.entries[clones[0].first], *clones[0].second, *genes[chosen].second,
                             genes[chosen].first, compareFields);
            continue;
        }
        const std::size_t a = clones.size();
        const std::size_t b = genes.size();
        // Rows are snippet genes and columns genome genes. Choosing greedily row by row could take
        // a gene that a later row matches better: with rows {0, 1} and {0, 5}, the first row
        // taking column 0 costs 0 + 5, while the pairing with the lowest total costs 1 + 0.
        std::vector<std::vector<std::int64_t>> differing(a, std::vector<std::int64_t>(b));
        for (std::size_t i = 0; i < a; ++i)
            for (std::size_t j = 0; j < b; ++j)
                differing[i][j] = CountSnippetDifferences(*clones[i].second, *genes[j].second, compareFields);
        // Among equal pairs the earlier gene of the genome wins.
        const auto costs = BuildPairingCosts(
            differing, b, [](std::size_t, std::size_t j) { return static_cast<std::int64_t>(j); });
        const std::vector<std::int32_t> assigned = AssignMinimumCost(costs);
        for (std::size_t i = 0; i < a; ++i)
        {
            const std::int32_t column = assigned[i];
            // A column outside the genome's genes means this clone got no partner, and its entry
            // stays Missing. With 3 clones and 2 genome genes there aren't enough genes for every
            // clone.
            if (column < 0 || static_cast<std::size_t>(column) >= b)
                continue;
            const auto& gene = genes[static_cast<std::size_t>(column)];
            FillSnippetEntry(result.entries[clones[i].first], *clones[i].second, *gene.second, gene.first,
                             compareFields);
        }
    }

    // Counted from the entries at the end, so empty slots and genes the scratch genome refused are
    // included as Missing and the three counts add up to the number of slots.
    for (const SnippetCheckEntry& entry : result.entries)
    {
        switch (entry.status)
        {
        case SnippetCheckStatus::Matched:
            ++result.matchedCount;
            break;
        case SnippetCheckStatus::Changed:
            ++result.changedCount;
            break;
        case SnippetCheckStatus::Missing:
            ++result.missingCount;
            break;
        }
    }
    return result;
}
