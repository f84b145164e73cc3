#include "undo/commands/GeneNotesSnapshot.h"

#include <algorithm>

#include "model/Genome.h"

GeneKey GeneKey::Of(const Gene& gene)
{
    return GeneKey{gene.GetType(), gene.GetSubtype(), gene.GetId()};
}

std::vector<GeneRuleNote> CopyGeneRuleNotes(const Genome& genome, GeneKey key)
{
    std::vector<GeneRuleNote> copies;
    const SVRuleNotesManager& store = genome.GetRuleNotes();
    for (std::int32_t p = 0; p < store.GetCount(); ++p)
    {
        const RuleNoteRecord& record = store.GetRecords()[static_cast<std::size_t>(p)];
        if (record.geneType == key.type && record.geneSubtype == key.subtype && record.geneId == key.id)
            copies.push_back(GeneRuleNote{record.ruleIndex, record.notes});
    }
    return copies;
}

void StoreGeneRuleNotes(Genome& genome, GeneKey key, const std::vector<GeneRuleNote>& notes)
{
    for (const GeneRuleNote& note : notes)
        genome.GetRuleNotes().SetNote(key.type, key.subtype, key.id, note.ruleIndex, note.notes);
}

void GeneNotesSnapshot::Restore(Genome& genome) const
{
    GeneAnnotationManager& captions = genome.GetAnnotations();
    if (caption)
        captions.SetNote(key.type, key.subtype, key.id, caption->caption, caption->annotation);
    else
        captions.RemoveNote(key.type, key.subtype, key.id);
    genome.RemoveGeneRuleNotes(key.type, key.subtype, key.id);
    StoreGeneRuleNotes(genome, key, ruleNotes);
}

void CaptureGeneNotes(std::vector<GeneNotesSnapshot>& snapshots, const Genome& genome, GeneKey key)
{
    if (std::any_of(snapshots.begin(), snapshots.end(),
                    [&](const GeneNotesSnapshot& snapshot) { return snapshot.key == key; }))
        return;
    GeneNotesSnapshot snapshot;
    snapshot.key = key;
    const GeneAnnotationManager& captions = genome.GetAnnotations();
    const std::int32_t position = captions.FindRecord(key.type, key.subtype, key.id);
    if (position >= 0)
    {
        const GeneNoteRecord& record = captions.GetRecords()[static_cast<std::size_t>(position)];
        snapshot.caption = CaptionRecord{record.caption, record.annotation};
    }
    snapshot.ruleNotes = CopyGeneRuleNotes(genome, key);
    snapshots.push_back(std::move(snapshot));
}

void RestoreGeneNotes(const std::vector<GeneNotesSnapshot>& snapshots, Genome& genome)
{
    for (const GeneNotesSnapshot& snapshot : snapshots)
        snapshot.Restore(genome);
}

void StoreCaption(Genome& genome, GeneKey key, const std::string& caption, const std::string& annotation)
{
    GeneAnnotationManager& captions = genome.GetAnnotations();
    if (caption.empty() && annotation.empty())
        captions.RemoveNote(key.type, key.subtype, key.id);
    else
        captions.SetNote(key.type, key.subtype, key.id, caption, annotation);
}
