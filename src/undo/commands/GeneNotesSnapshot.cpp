/*
 * Copies what the caption store and the rule-note store hold for a gene key, and writes it back
 * when an edit is undone or rolled back. CaptureGeneNotes has to run before an edit touches the
 * stores, because RestoreGeneNotes can only bring back what was there at that moment. Both stores
 * have a fixed capacity, so a refused record does not stop the work. Its key is collected in an
 * UnstoredNotes, which turns into one warning text at the end.
 */
#include "undo/commands/GeneNotesSnapshot.h"

#include <algorithm>

#include "model/Genome.h"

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

// A refused note does not end the loop, so the notes after it still get their chance. The result
// only tells that at least one was turned away, not which.
bool StoreGeneRuleNotes(Genome& genome, GeneKey key, const std::vector<GeneRuleNote>& notes)
{
    bool allStored = true;
    for (const GeneRuleNote& note : notes)
    {
        if (!genome.GetRuleNotes().SetNote(key.type, key.subtype, key.id, note.ruleIndex, note.notes))
            allStored = false;
    }
    return allStored;
}

void GeneNotesSnapshot::Restore(Genome& genome, UnstoredNotes& unstored) const
{
    GeneAnnotationManager& captions = genome.GetAnnotations();
    // No caption in the snapshot means the key had no record, so one made since then has to go.
    if (!caption)
        captions.RemoveNote(key.type, key.subtype, key.id);
    else if (!captions.SetNote(key.type, key.subtype, key.id, caption->caption, caption->annotation))
        unstored.AddCaption(key);
    // Clearing first matters because storing only touches the rule indices in the snapshot. With
    // notes for rules 0 and 2 in the snapshot and 0, 1 and 2 in the store, rule 1 would otherwise
    // survive.
    genome.RemoveGeneRuleNotes(key.type, key.subtype, key.id);
    if (!StoreGeneRuleNotes(genome, key, ruleNotes))
        unstored.AddRuleNotes(key);
}

void CaptureGeneNotes(std::vector<GeneNotesSnapshot>& snapshots, const Genome& genome, GeneKey key)
{
    // The first snapshot of a key wins, so a list may be filled from several genes that share a
    // key, or from an old and a new key that turn out equal.
    if (std::any_of(snapshots.begin(), snapshots.end(),
                    [&](const GeneNotesSnapshot& snapshot) { return snapshot.key == key; }))
        return;
    GeneNotesSnapshot snapshot;
    snapshot.key = key;
    const GeneAnnotationManager& captions = genome.GetAnnotations();
    const std::int32_t position = captions.FindRecord(key.type, key.subtype, key.id);
    // A negative position leaves the caption unset. That differs from a record with two empty
    // strings, which Restore writes back instead of removing.
    if (position >= 0)
    {
        const GeneNoteRecord& record = captions.GetRecords()[static_cast<std::size_t>(position)];
        snapshot.caption = CaptionRecord{record.caption, record.annotation};
    }
    snapshot.ruleNotes = CopyGeneRuleNotes(genome, key);
    snapshots.push_back(std::move(snapshot));
}

UnstoredNotes RestoreGeneNotes(const std::vector<GeneNotesSnapshot>& snapshots, Genome& genome)
{
    UnstoredNotes unstored;
    for (const GeneNotesSnapshot& snapshot : snapshots)
        snapshot.Restore(genome, unstored);
    return unstored;
}

bool StoreCaption(Genome& genome, GeneKey key, const std::string& caption, const std::string& annotation)
{
    GeneAnnotationManager& captions = genome.GetAnnotations();
    if (!caption.empty() || !annotation.empty())
        return captions.SetNote(key.type, key.subtype, key.id, caption, annotation);
    // Removing needs no room, so this path cannot fail.
    captions.RemoveNote(key.type, key.subtype, key.id);
    return true;
}

namespace
{

// Keeps the order in which keys were first refused, and the warning names each key once.
void AddOnce(std::vector<GeneKey>& keys, GeneKey key)
{
    if (std::find(keys.begin(), keys.end(), key) == keys.end())
        keys.push_back(key);
}

// "gene 2.3.4" or "genes 2.3.4, 2.3.5".
std::string NameGenes(const std::vector<GeneKey>& keys)
{
    std::string text = keys.size() == 1 ? "gene " : "genes ";
    for (std::size_t i = 0; i < keys.size(); ++i)
        text += (i ? ", " : "") + FormatGeneKey(keys[i].type, keys[i].subtype, keys[i].id);
    return text;
}

} // namespace

void UnstoredNotes::AddCaption(GeneKey key)
{
    AddOnce(captions, key);
}

void UnstoredNotes::AddRuleNotes(GeneKey key)
{
    AddOnce(ruleNotes, key);
}

void UnstoredNotes::AddWarningTo(std::vector<std::string>& warnings) const
{
    if (!IsEmpty())
        warnings.push_back(Warning());
}

std::string UnstoredNotes::Warning() const
{
    std::string text;
    if (!captions.empty())
        text += "The caption and notes of " + NameGenes(captions) +
                " were not stored: the genome's caption store is full (it holds " +
                std::to_string(GeneAnnotationManager::Capacity) + " records).";
    // The line break is added only when the caption sentence stands before this one.
    if (!ruleNotes.empty())
        text += std::string(text.empty() ? "" : "\n") + "The SV-rule notes of " + NameGenes(ruleNotes) +
                " were not stored: the genome's SV-rule notes store is full (it holds " +
                std::to_string(SVRuleNotesManager::Capacity) + " records).";
    return text;
}
