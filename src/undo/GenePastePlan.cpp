/*
 * Prepares copied genes for a paste and plans where they go, reading the target genome without
 * changing it. A list is built from the whole clipboard or from chosen genes; AssignPastedGeneIDs
 * can then give its genes free IDs, or PlanReplaceMatching can split it into replacements and
 * insertions. The lists own clones, so renumbering a pasted gene leaves the clipboard's gene as it
 * was. Genes are matched by integer keys packed from type, subtype and ID.
 */
#include "undo/GenePastePlan.h"

#include <array>
#include <bitset>
#include <unordered_map>

#include "model/GameVersion.h"
#include "model/Gene.h"
#include "model/GeneSourceBytes.h"
#include "model/Genome.h"
#include "undo/commands/GeneNamePrefix.h"
#include "undo/commands/GeneNotesSnapshot.h"

namespace
{

// Type 2 with subtype 3 gives 2 * 256 + 3 = 515, so genes share a key only when both parts agree.
std::uint32_t PairKey(const Gene& gene)
{
    return static_cast<std::uint32_t>(gene.GetType()) << 8 | gene.GetSubtype();
}

// The ID goes in below the pair: key 515 with ID 7 gives 515 * 256 + 7 = 131847.
std::uint32_t PasteKey(const Gene& gene)
{
    return PairKey(gene) << 8 | gene.GetId();
}

// The clipboard's caption, notes and rule notes for the copied gene at the index, without the gene.
GeneInsertItem CopiedGeneTexts(const ClipboardGeneData& data, std::size_t i)
{
    GeneInsertItem item;
    if (const auto caption = data.captions.find(i); caption != data.captions.end())
        item.caption = caption->second;
    if (const auto note = data.annotations.find(i); note != data.annotations.end())
        item.annotation = note->second;
    if (const auto notes = data.ruleNotes.find(i); notes != data.ruleNotes.end())
        for (const ClipboardRuleNote& note : notes->second)
            item.ruleNotes.push_back(GeneRuleNote{note.ruleIndex, note.notes});
    return item;
}

} // namespace

// A null clipboard entry still yields an item, one without a gene, so list indexes match clipboard
// indexes. The planning functions below skip such items.
std::vector<GeneInsertItem> BuildPasteList(const ClipboardGeneData& data)
{
    std::vector<GeneInsertItem> list;
    list.reserve(data.genes.size());
    for (std::size_t i = 0; i < data.genes.size(); ++i)
    {
        GeneInsertItem item = CopiedGeneTexts(data, i);
        if (data.genes[i])
            item.gene = data.genes[i]->Clone();
        list.push_back(std::move(item));
    }
    return list;
}

// Null genes are left out here, so an item's index may differ from the index of its gene in the
// argument.
std::vector<GeneInsertItem> BuildChosenPasteList(const ClipboardGeneData& data,
                                                 const std::vector<Gene*>& genes)
{
    // The clipboard stores its texts by index, so the chosen pointers are first mapped back to
    // theirs. A gene that is not one of the clipboard's own objects takes its texts from the
    // source genome, or has none when there is no such genome.
    std::unordered_map<const Gene*, std::size_t> copiedIndex;
    for (std::size_t i = 0; i < data.genes.size(); ++i)
        copiedIndex.try_emplace(data.genes[i].get(), i);
    std::vector<GeneInsertItem> list;
    list.reserve(genes.size());
    for (const Gene* gene : genes)
    {
        if (!gene)
            continue;
        GeneInsertItem item;
        if (const auto index = copiedIndex.find(gene); index != copiedIndex.end())
            item = CopiedGeneTexts(data, index->second);
        else if (data.sourceGenome)
        {
            const GeneNoteRecord note = data.sourceGenome->GetAnnotations().GetNote(
                gene->GetType(), gene->GetSubtype(), gene->GetId());
            item.caption = note.caption;
            item.annotation = note.annotation;
            // Rule notes equal to a default SVNoteStruct are left out, so the item lists only
            // rules that have something noted.
            if (gene->HasSVRules())
                for (GeneRuleNote& rule : CopyGeneRuleNotes(*data.sourceGenome, GeneKey::Of(*gene)))
                    if (rule.notes != SVNoteStruct{})
                        item.ruleNotes.push_back(std::move(rule));
        }
        item.gene = gene->Clone();
        list.push_back(std::move(item));
    }
    return list;
}

// An empty result means there is no objection. The two genomes are treated differently: a source
// without a version is refused at once, while a target without one ends the checks with no
// refusal.
std::optional<PasteRefusal> CheckPasteCompatibility(const ClipboardGeneData& data, const Genome& target)
{
    const GameVersion* source = data.sourceGenome ? data.sourceGenome->GetGameVersion() : nullptr;
    if (!source)
        return PasteRefusal{
            "DNA Version Unknown",
            "The copied genes have no DNA version. Copy them again from their original genome."};
    const GameVersion* version = target.GetGameVersion();
    if (!version)
        return std::nullopt;
    if (version->GetVersionNumber() != source->GetVersionNumber())
        return PasteRefusal{
            "DNA Version Mismatch",
            "Cannot paste genes from a " + source->GetDisplayName() + " genome into a " +
                version->GetDisplayName() +
                " genome.\n\nGenes can only be copied and pasted between genomes of the same DNA "
                "version."};
    for (const std::unique_ptr<Gene>& gene : data.genes)
    {
        if (!gene)
            continue;
        // A gene read from DNA of the target's generation goes back as it was read.
        const auto& read = gene->GetSourceBytes();
        if (read && read->GetDnaVersion() == version->GetVersionNumber())
            continue;
        // The first unsupported gene supplies the message, and the genes after it are not looked
        // at.
        if (const std::string reason = gene->CheckGameVersionSupport(version); !reason.empty())
            return PasteRefusal{"Gene Not Supported", "Cannot paste these genes: " + reason + "."};
    }
    return std::nullopt;
}

// Pairs an index in the copied genes with the position of the first genome gene of the same type,
// subtype and ID. Two copied genes with the same key both report that same position.
std::vector<std::pair<std::size_t, std::size_t>>
FindPasteConflicts(const std::vector<std::unique_ptr<Gene>>& genes, const Genome& genome)
{
    // try_emplace keeps an existing entry and the positions rise, so genes sharing a key are
    // represented by the lowest position.
    std::unordered_map<std::uint32_t, std::size_t> firstPosition;
    for (std::size_t p = 0; p < genome.GetGeneCount(); ++p)
        if (const Gene* gene = genome.GetGene(p))
            firstPosition.try_emplace(PasteKey(*gene), p);
    std::vector<std::pair<std::size_t, std::size_t>> conflicts;
    for (std::size_t i = 0; i < genes.size(); ++i)
        if (genes[i])
            if (const auto match = firstPosition.find(PasteKey(*genes[i])); match != firstPosition.end())
                conflicts.emplace_back(i, match->second);
    return conflicts;
}

// Returns the index of the first item whose type and subtype have all 256 IDs taken, or nothing
// when each gene got one. On such a failure the items ahead of it may already be renumbered, so
// the list should not be taken as unchanged.
std::optional<std::size_t> AssignPastedGeneIDs(std::vector<GeneInsertItem>& list, const Genome& genome,
                                               bool renumberCaptions)
{
    // Per (type, subtype): the IDs the genome holds and those this paste has given.
    std::unordered_map<std::uint32_t, std::bitset<256>> used;
    for (std::size_t p = 0; p < genome.GetGeneCount(); ++p)
        if (const Gene* gene = genome.GetGene(p))
            used[PairKey(*gene)].set(gene->GetId());
    for (std::size_t k = 0; k < list.size(); ++k)
    {
        Gene* gene = list[k].gene.get();
        if (!gene)
            continue;
        std::bitset<256>& ids = used[PairKey(*gene)];
        const std::uint8_t own = gene->GetId();
        // The gene's own ID is kept if it is free. Otherwise the search runs from 1 to 255 and
        // ends with 256 % 256 = 0, so 0 is the last choice: with 0, 1 and 2 taken, a pasted gene
        // with ID 2 gets 3. The value -1 lies outside the ID range and means none was found.
        int chosen = -1;
        if (!ids.test(own))
            chosen = own;
        else
            for (int candidate = 1; candidate <= 256 && chosen < 0; ++candidate)
                if (!ids.test(static_cast<std::size_t>(candidate % 256)))
                    chosen = candidate % 256;
        if (chosen < 0)
            return k;
        // Marked at once, so of two pasted genes that both carry a free ID 5, the first keeps it
        // and the second has to search.
        ids.set(static_cast<std::size_t>(chosen));
        const auto id = static_cast<std::uint8_t>(chosen);
        if (id != own)
        {
            gene->SetId(id);
            if (renumberCaptions)
                list[k].caption = RenumberGeneNamePrefix(list[k].caption, own, id);
        }
    }
    return std::nullopt;
}

// Takes the list by value because its items are moved into the plan. An item with a gene ends up
// in exactly one of the two lists, and both keep the order of the paste.
ReplaceMatchingPlan PlanReplaceMatching(std::vector<GeneInsertItem> list, const Genome& genome)
{
    // Per key, the genome positions in ascending order and how many of them this paste replaced.
    std::unordered_map<std::uint32_t, std::pair<std::vector<std::size_t>, std::size_t>> byKey;
    for (std::size_t p = 0; p < genome.GetGeneCount(); ++p)
        if (const Gene* gene = genome.GetGene(p))
            byKey[PasteKey(*gene)].first.push_back(p);
    ReplaceMatchingPlan plan;
    for (GeneInsertItem& item : list)
    {
        if (!item.gene)
            continue;
        const auto match = byKey.find(PasteKey(*item.gene));
        // The end test has to come first, as the second half reads through match. Equal counts
        // mean that all genome genes with this key are already spoken for.
        if (match == byKey.end() || match->second.second == match->second.first.size())
        {
            plan.insertions.push_back(std::move(item));
            continue;
        }
        // The counter moves on with each match: if the genome has the key at positions 3 and 8,
        // the first such pasted gene replaces 3, the second 8, and a third is inserted.
        const std::size_t position = match->second.first[match->second.second++];
        plan.replacements.emplace_back(position, std::move(item));
    }
    return plan;
}

PasteRefusal NoFreeGeneIdRefusal(const std::string& typeLabel)
{
    return {"Cannot Paste",
            "Every ID from 0 to 255 is already used by a gene of type \"" + typeLabel +
                "\" in this genome or among the genes being pasted, so a pasted one can't have its "
                "own ID. Nothing was pasted."};
}

// Noun and verb follow each count separately: 1 and 3 read "1 gene was copied and 3 genes are
// selected.", and zero takes the plural.
PasteRefusal ReplaceSelectedCountRefusal(std::size_t copied, std::size_t selected)
{
    return {"Cannot Paste and Replace",
            "Select one gene to replace for each copied gene. " + std::to_string(copied) +
                (copied == 1 ? " gene was" : " genes were") + " copied and " + std::to_string(selected) +
                (selected == 1 ? " gene is" : " genes are") + " selected."};
}
