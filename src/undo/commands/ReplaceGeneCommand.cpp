/*
 * Exchanges one gene for another and moves, keeps or replaces the notes stored under the gene's
 * key. The constructor gives the new gene the old one's unique ID, which lets the same locator
 * find whichever of the two is in the genome. Execute captures the notes of the old and the new
 * key, swaps the gene and then adjusts the stores; Undo swaps back and restores those snapshots.
 */
#include "undo/commands/ReplaceGeneCommand.h"

#include <utility>

#include "model/GeneKey.h"
#include "model/Genome.h"

ReplaceGeneCommand::ReplaceGeneCommand(Genome* genome, std::size_t position, std::unique_ptr<Gene> newGene,
                                       ReplacementNotes newNotes)
    : GeneCommand(genome), newGene(std::move(newGene)), newNotes(std::move(newNotes))
{
    if (!genome || position >= genome->GetGeneCount())
        return;
    const Gene& replaced = *genome->GetGene(position);
    locator = GeneLocator::FromGene(replaced, position);
    // The member is meant here: the parameter of the same name has already been moved from.
    if (this->newGene)
        this->newGene->AdoptUniqueID(replaced);
    oldGene = replaced.Clone();
    const GeneNoteRecord record =
        genome->GetAnnotations().GetNote(replaced.GetType(), replaced.GetSubtype(), replaced.GetId());
    oldCaption = record.caption;
    oldAnnotation = record.annotation;
}

ReplaceGeneCommand::~ReplaceGeneCommand() = default;

void ReplaceGeneCommand::Execute()
{
    lastEdit = {};
    Genome* genome = GetGenome();
    if (!genome || !newGene || !locator)
        return;
    const std::int32_t found = genome->FindGeneIndex(locator->Find(*genome));
    if (found < 0)
        return;
    const auto position = static_cast<std::size_t>(found);
    const Gene& replaced = *genome->GetGene(position);
    // Keys and rule notes are read before ReplaceGene, since the reference to the replaced gene
    // must not be used after it.
    const GeneKey oldKey = GeneKey::Of(replaced);
    const GeneKey newKey = GeneKey::Of(*newGene);
    const std::vector<GeneRuleNote> oldRuleNotes = CopyGeneRuleNotes(*genome, oldKey);
    notes.clear();
    CaptureGeneNotes(notes, *genome, oldKey);
    // Adds nothing when both keys are equal, as the list then holds that key already.
    CaptureGeneNotes(notes, *genome, newKey);

    // Returning here leaves both note stores untouched and reports no change.
    if (!genome->ReplaceGene(position, newGene->Clone()))
        return;

    GeneAnnotationManager& captions = genome->GetAnnotations();
    const bool keyChanged = !(oldKey == newKey);
    // The old key's notes go first, so that a full store still has room for the new key's.
    if (keyChanged && !FindGeneWithKey(*genome, oldKey.type, oldKey.subtype, oldKey.id))
    {
        // Reached only when no gene has the old key any more. The search runs after the swap, so
        // the replaced gene does not count, while another gene sharing the key keeps the notes.
        captions.RemoveNote(oldKey.type, oldKey.subtype, oldKey.id);
        genome->RemoveGeneRuleNotes(oldKey.type, oldKey.subtype, oldKey.id);
    }
    UnstoredNotes unstored;
    // With the same key and keepExisting the stored notes are already right. If 2.3.4 becomes
    // 2.3.5 with keepExisting, the notes of 2.3.4 are written under 2.3.5. Without keepExisting
    // the new notes are stored whether or not the key changed.
    if (!newNotes.keepExisting || keyChanged)
    {
        const bool keep = newNotes.keepExisting;
        const std::string& caption = keep ? oldCaption : newNotes.caption;
        const std::string& annotation = keep ? oldAnnotation : newNotes.annotation;
        // An empty record that finds no room loses nothing.
        if (!captions.SetNote(newKey.type, newKey.subtype, newKey.id, caption, annotation) &&
            (!caption.empty() || !annotation.empty()))
            unstored.AddCaption(newKey);
        // Notes the new key already had are dropped first, or those on rule indices not stored
        // below would mix with the new ones.
        genome->RemoveGeneRuleNotes(newKey.type, newKey.subtype, newKey.id);
        if (!StoreGeneRuleNotes(*genome, newKey, keep ? oldRuleNotes : newNotes.ruleNotes))
            unstored.AddRuleNotes(newKey);
    }

    NoteGeneReplaced(genome->GetGene(position)->GetUniqueID());
    NoteUnstored(unstored);
}

void ReplaceGeneCommand::Undo()
{
    lastEdit = {};
    Genome* genome = GetGenome();
    if (!genome || !oldGene || !locator)
        return;
    const std::int32_t found = genome->FindGeneIndex(locator->Find(*genome));
    if (found < 0)
        return;
    const auto position = static_cast<std::size_t>(found);
    if (!genome->ReplaceGene(position, oldGene->Clone()))
        return;
    // Covers both keys, so notes that the new key had before the replacement come back as well. A
    // refused swap returns before this, leaving the stores alone.
    const UnstoredNotes unstored = RestoreGeneNotes(notes, *genome);
    NoteGeneReplaced(genome->GetGene(position)->GetUniqueID());
    NoteUnstored(unstored);
}

std::string ReplaceGeneCommand::GetDescription() const
{
    // There is no old gene when the command was built for a position without one.
    if (!oldGene || !newGene)
        return "Replace Gene";
    return "Replace Gene " + FormatGeneKey(oldGene->GetType(), oldGene->GetSubtype(), oldGene->GetId(), '-');
}
