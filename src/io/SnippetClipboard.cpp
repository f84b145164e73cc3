/*
 * Copies genes with their captions and rule notes between snippets, genomes and the clipboard
 * collection. A snippet keeps the notes in lists parallel to its genes, while the collection keys
 * them by gene position, so each direction converts one form into the other. Genes are cloned on
 * the way, so the two sides do not share them.
 */
#include "io/SnippetClipboard.h"

#include <cstdint>
#include <memory>
#include <string>

#include "io/GeneClipboardText.h"
#include "model/GameVersion.h"
#include "model/GameVersionRegistry.h"
#include "model/Gene.h"
#include "model/GeneSnippet.h"
#include "model/GeneSourceBytes.h"
#include "model/Genome.h"

namespace
{

// Known to the version, or read from DNA of its generation.
bool IsSupportedBy(const Gene& gene, const GameVersion& version)
{
    // The type is tested first, so the subtype count is asked only for a type the version has.
    if (gene.GetType() < version.GetGeneTypeCount() &&
        gene.GetSubtype() < version.GetSubtypeCount(gene.GetType()))
        return true;
    const auto& source = gene.GetSourceBytes();
    return source && source->GetDnaVersion() == version.GetVersionNumber();
}

std::vector<RuleNoteRecord> RuleNotesOf(const Genome& genome, const Gene& gene)
{
    std::vector<RuleNoteRecord> notes;
    const SVRuleNotesManager& store = genome.GetRuleNotes();
    const std::vector<RuleNoteRecord>& records = store.GetRecords();
    // Bounded by the store's count and by the vector's size, so a difference between the two
    // cannot lead outside the vector.
    for (std::int32_t i = 0; i < store.GetCount() && static_cast<std::size_t>(i) < records.size(); ++i)
    {
        const RuleNoteRecord& record = records[static_cast<std::size_t>(i)];
        if (record.geneType == gene.GetType() && record.geneSubtype == gene.GetSubtype() &&
            record.geneId == gene.GetId())
            notes.push_back(record);
    }
    return notes;
}

} // namespace

// Both checks come before the first gene is added, so a refused snippet leaves the genes collected
// so far as they were, and the reason says why.
bool GeneSnippet::AppendToClipboardData(ClipboardGeneData& data, std::string& reason) const
{
    const GameVersion* version = GameVersionRegistry::Instance().FindByName(gameVersion);
    if (!data.sourceGenome)
        data.sourceGenome = std::make_unique<Genome>();
    // Once the collection has a version, a further snippet must have the same version number;
    // names are not compared.
    const GameVersion* collected = data.sourceGenome->GetGameVersion();
    if (collected)
    {
        if (!version || version->GetVersionNumber() != collected->GetVersionNumber())
        {
            reason = "'" + name + "' is from " + (version ? version->GetDisplayName() : gameVersion) +
                     ", not " + collected->GetDisplayName() + " like the other snippets.";
            return false;
        }
        version = collected;
    }
    for (const std::unique_ptr<Gene>& gene : genes)
    {
        if (gene && (!version || !IsSupportedBy(*gene, *version)))
        {
            reason = "'" + name + "': " + gene->CheckGameVersionSupport(version);
            return false;
        }
    }
    if (!collected)
        data.sourceGenome->SetGameVersion(version);
    for (std::size_t i = 0; i < genes.size(); ++i)
    {
        if (!genes[i])
            continue;
        // The source genome and the gene list each get a clone of their own.
        data.sourceGenome->AddGene(genes[i]->Clone());
        // The position the gene is about to take, which is the key for its texts. It differs from
        // i once genes are present or a null was skipped: with 3 genes collected and a snippet of
        // A, null, B, A gets 3 and B gets 4, though B's texts are at index 2.
        const std::uint64_t k = data.genes.size();
        data.genes.push_back(genes[i]->Clone());
        // The lists may be shorter than the genes. Empty texts get no map entry, and
        // TakeClipboardGenes reads a missing entry as empty.
        if (i < captions.size())
        {
            if (!captions[i].caption.empty())
                data.captions[k] = captions[i].caption;
            if (!captions[i].annotation.empty())
                data.annotations[k] = captions[i].annotation;
        }
        if (i < ruleNotes.size() && !ruleNotes[i].empty())
            data.ruleNotes[k] = ruleNotes[i];
    }
    return true;
}

void TakeGenomeGenes(GeneSnippet& snippet, const Genome& genome, const std::vector<const Gene*>& genes)
{
    std::vector<std::unique_ptr<Gene>> copies;
    snippet.captions.clear();
    snippet.ruleNotes.clear();
    for (const Gene* gene : genes)
    {
        if (!gene)
            continue;
        copies.push_back(gene->Clone());
        const GeneNoteRecord note =
            genome.GetAnnotations().GetNote(gene->GetType(), gene->GetSubtype(), gene->GetId());
        // Pushed only for genes that were copied and in the same order, so one index means the
        // same gene in all three lists.
        snippet.captions.push_back({note.caption, note.annotation});
        snippet.ruleNotes.push_back(RuleNotesOf(genome, *gene));
    }
    snippet.SetGenes(copies);
}

void TakeClipboardGenes(GeneSnippet& snippet, const ClipboardGeneData& data)
{
    std::vector<std::unique_ptr<Gene>> copies;
    snippet.captions.clear();
    snippet.ruleNotes.clear();
    const auto textAt = [](const std::map<std::uint64_t, std::string>& texts, std::uint64_t i)
    {
        const auto found = texts.find(i);
        return found == texts.end() ? std::string() : found->second;
    };
    // The index counts null genes too, as the maps are keyed by position in this vector; the
    // snippet's lists get no entry for them.
    for (std::uint64_t i = 0; i < data.genes.size(); ++i)
    {
        if (!data.genes[i])
            continue;
        copies.push_back(data.genes[i]->Clone());
        snippet.captions.push_back({textAt(data.captions, i), textAt(data.annotations, i)});
        const auto notes = data.ruleNotes.find(i);
        snippet.ruleNotes.push_back(notes == data.ruleNotes.end() ? std::vector<RuleNoteRecord>()
                                                                  : notes->second);
    }
    snippet.SetGenes(copies);
}
