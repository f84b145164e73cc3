/*
 * Gives a gene its new id in place and moves the texts stored under its key along with it. Execute
 * snapshots the notes of both keys before it touches anything, and Undo sets the old id and puts
 * those snapshots back. Both begin by emptying lastEdit, so a run that finds no gene reports an
 * edit with nothing in it.
 */
#include "undo/commands/ChangeIDCommand.h"

#include "model/Genome.h"
#include "undo/commands/GeneNamePrefix.h"

ChangeIDCommand::ChangeIDCommand(Genome* genome, std::size_t position, std::uint8_t newId,
                                 bool renumberCaption)
    : GeneCommand(genome), newId(newId), renumberCaption(renumberCaption)
{
    if (!genome || position >= genome->GetGeneCount())
        return;
    locator = GeneLocator::FromGene(*genome->GetGene(position), position);
    oldId = locator->id;
}

void ChangeIDCommand::Execute()
{
    lastEdit = {};
    Genome* genome = GetGenome();
    if (!genome || !locator)
        return;
    Gene* gene = locator->Find(*genome);
    if (!gene)
        return;
    const GeneKey oldKey{gene->GetType(), gene->GetSubtype(), oldId};
    const GeneKey newKey{gene->GetType(), gene->GetSubtype(), newId};
    // Taken afresh on each run, as the stores may have changed since the last one. The new key is
    // captured too, because its notes may be overwritten below.
    notes.clear();
    CaptureGeneNotes(notes, *genome, oldKey);
    CaptureGeneNotes(notes, *genome, newKey);
    // The gene itself is skipped, so only another holder of the new key counts.
    const bool newKeyTaken =
        FindGeneWithKey(*genome, newKey.type, newKey.subtype, newKey.id, gene) != nullptr;

    gene->SetId(newId);
    UnstoredNotes unstored;
    if (newId != oldId)
    {
        GeneAnnotationManager& captions = genome->GetAnnotations();
        // Caption and rule notes are copied out before the removal below, which would leave
        // nothing to carry over.
        const GeneNoteRecord record = captions.GetNote(oldKey.type, oldKey.subtype, oldKey.id);
        const auto ruleNotes = CopyGeneRuleNotes(*genome, oldKey);
        // The old key's notes go first, so that a full store still has room for the new key's.
        if (!FindGeneWithKey(*genome, oldKey.type, oldKey.subtype, oldKey.id))
        {
            captions.RemoveNote(oldKey.type, oldKey.subtype, oldKey.id);
            genome->RemoveGeneRuleNotes(oldKey.type, oldKey.subtype, oldKey.id);
        }
        if (!newKeyTaken)
        {
            // With old id 12 and new id 7, "012 Walk" becomes "007 Walk".
            const std::string caption =
                renumberCaption ? RenumberGeneNamePrefix(record.caption, oldId, newId) : record.caption;
            if ((!caption.empty() || !record.annotation.empty()) &&
                !captions.SetNote(newKey.type, newKey.subtype, newKey.id, caption, record.annotation))
                unstored.AddCaption(newKey);
            if (!StoreGeneRuleNotes(*genome, newKey, ruleNotes))
                unstored.AddRuleNotes(newKey);
        }
    }
    AfterIdChange(*genome, *gene);
    NoteUnstored(unstored);
}

void ChangeIDCommand::Undo()
{
    lastEdit = {};
    Genome* genome = GetGenome();
    if (!genome || !locator)
        return;
    // Not the locator's own Find: that falls back on the old key, which another gene may hold,
    // while this gene now carries the new id.
    Gene* gene = genome->FindGeneByUniqueID(locator->uniqueID);
    if (!gene)
        gene = FindGeneWithKey(*genome, locator->type, locator->subtype, newId);
    if (!gene)
        return;
    gene->SetId(oldId);
    const UnstoredNotes unstored = RestoreGeneNotes(notes, *genome);
    AfterIdChange(*genome, *gene);
    NoteUnstored(unstored);
}

// Shared end of Execute and Undo. Titles are marked as changed because the caption follows the
// key.
void ChangeIDCommand::AfterIdChange(Genome& genome, const Gene& gene)
{
    if (const std::int32_t position = genome.FindGeneIndex(&gene); position >= 0)
        genome.NotifyChange(Genome::ChangeType::GeneChanged, static_cast<std::uint64_t>(position));
    NoteGenesChanged(GeneChange::Modified, true);
}

std::string ChangeIDCommand::GetDescription() const
{
    return "Change Gene ID from " + std::to_string(oldId) + " to " + std::to_string(newId);
}
