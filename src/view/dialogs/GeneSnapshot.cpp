/*
 * Records what a dialog shows of a gene and grades the difference between two such records. Body
 * bytes and rule notes count as content, header bytes and caption as header. CompareSnapshots
 * tests the content first, so a gene that changed in both ways reports Content.
 */
#include "view/dialogs/GeneSnapshot.h"

#include <memory>

#include "model/Genome.h"
#include "model/genes/BrainLobeGene.h"
#include "model/genes/BrainTractGene.h"

GeneSnapshot MakeGeneSnapshot(const Gene& gene, const Genome* genome)
{
    GeneSnapshot snapshot;
    snapshot.headerBytes = {gene.GetGeneration(), gene.GetSwitchOn(), gene.GetFlags(),
                            gene.GetMutabilityDegree(), gene.GetVariant()};
    // The update time is cleared on a clone, which leaves the gene itself untouched.
    std::unique_ptr<Gene> copy = gene.Clone();
    if (auto* lobe = dynamic_cast<BrainLobeGene*>(copy.get()))
        lobe->updateTime = 0;
    else if (auto* tract = dynamic_cast<BrainTractGene*>(copy.get()))
        tract->updateTime = 0;
    snapshot.bodyBytes = copy->GetBodyBytes();
    // Without a genome the caption and rule notes stay empty, so both snapshots of a comparison
    // should be taken with the same genome.
    if (genome)
    {
        snapshot.caption =
            genome->GetAnnotations().GetNote(gene.GetType(), gene.GetSubtype(), gene.GetId()).caption;
        const SVRuleNotesManager& notes = genome->GetRuleNotes();
        const std::vector<RuleNoteRecord>& records = notes.GetRecords();
        for (std::int32_t index = 0; index < notes.GetCount(); ++index)
        {
            // A note belongs to the gene when type, subtype and id all match. Matches keep the
            // order of the records, which the comparison depends on.
            const RuleNoteRecord& record = records[static_cast<std::size_t>(index)];
            if (record.geneType == gene.GetType() && record.geneSubtype == gene.GetSubtype() &&
                record.geneId == gene.GetId())
                snapshot.ruleNotes.push_back(record);
        }
    }
    return snapshot;
}

bool SnapshotContentDiffers(const GeneSnapshot& stored, const GeneSnapshot& fresh)
{
    if (stored.bodyBytes != fresh.bodyBytes || stored.ruleNotes.size() != fresh.ruleNotes.size())
        return true;
    // The sizes are equal here, so one index serves both lists. Notes are compared pairwise: the
    // same notes in another order count as a change.
    for (std::size_t index = 0; index < stored.ruleNotes.size(); ++index)
    {
        if (stored.ruleNotes[index].ruleIndex != fresh.ruleNotes[index].ruleIndex ||
            !(stored.ruleNotes[index].notes == fresh.ruleNotes[index].notes))
            return true;
    }
    return false;
}

bool SnapshotHeaderDiffers(const GeneSnapshot& stored, const GeneSnapshot& fresh)
{
    return stored.headerBytes != fresh.headerBytes || stored.caption != fresh.caption;
}

SnapshotChange CompareSnapshots(const GeneSnapshot& stored, const GeneSnapshot& fresh)
{
    if (SnapshotContentDiffers(stored, fresh))
        return SnapshotChange::Content;
    return SnapshotHeaderDiffers(stored, fresh) ? SnapshotChange::Header : SnapshotChange::None;
}
