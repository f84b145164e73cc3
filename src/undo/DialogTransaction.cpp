/*
 * Records one gene edit as before and after copies and puts either side back through Apply.
 * BeginDialogTransaction takes the before state, Commit the after state, and Execute and Undo
 * differ only in which set they hand over. The gene is looked up again on each run, because
 * replacing it puts another object into the genome. For a brain gene, the other lobes and tracts
 * and the gene's rule notes go along with it.
 */
#include "undo/DialogTransaction.h"

#include <algorithm>

#include "model/GeneTypes.h"
#include "model/Genome.h"
#include "undo/commands/GeneLocator.h"
#include "undo/commands/GeneNotesSnapshot.h"

namespace
{

bool IsLobeOrTract(const Gene& gene)
{
    return gene.HasTypeOf(GetGeneTypeInfo<BrainLobeGene>()) ||
           gene.HasTypeOf(GetGeneTypeInfo<BrainTractGene>());
}

std::string_view DialogTypeName(std::uint8_t type, std::uint8_t subtype)
{
    // Every subtype of the organ type names the organ gene.
    const GeneTypeInfo* info = FindGeneTypeInfo(type, type == GeneCategory::Organ ? 0 : subtype);
    return info ? info->dialogName : "Unknown";
}

CaptionRecord ReadCaption(const Genome& genome, std::uint8_t type, std::uint8_t subtype, std::uint8_t id)
{
    const GeneNoteRecord record = genome.GetAnnotations().GetNote(type, subtype, id);
    return CaptionRecord{record.caption, record.annotation};
}

} // namespace

std::string DescribeDialogEdit(std::uint8_t type, std::uint8_t subtype)
{
    return "Edit " + std::string(DialogTypeName(type, subtype)) + " Gene";
}

std::unique_ptr<DialogTransaction> BeginDialogTransaction(Genome* genome, const Gene* gene)
{
    if (!genome || !gene)
        return nullptr;
    const std::int32_t position = genome->FindGeneIndex(gene);
    if (position < 0)
        return nullptr;
    auto transaction = std::make_unique<DialogTransaction>(genome, *gene, static_cast<std::size_t>(position));
    transaction->Begin();
    return transaction;
}

// The type, subtype and ID are read once, here. Captions and rule notes are read and written under
// this key on both sides of the edit, and FindGene searches with it too.
DialogTransaction::DialogTransaction(Genome* genome, const Gene& gene, std::size_t position)
    : genome(genome), description(DescribeDialogEdit(gene.GetType(), gene.GetSubtype())), position(position),
      uniqueID(gene.GetUniqueID()), type(gene.GetType()), subtype(gene.GetSubtype()), id(gene.GetId())
{
}

DialogTransaction::~DialogTransaction() = default;

Gene* DialogTransaction::FindGene() const
{
    const Genome* genome = GetGenome();
    if (!genome)
        return nullptr;
    return GeneLocator{position, type, subtype, id, uniqueID}.Find(*genome);
}

// If the gene is not found, beforeGene stays null, and a later Undo leaves Apply early without
// touching the genome.
void DialogTransaction::Begin()
{
    const Gene* gene = FindGene();
    if (!gene)
        return;
    beforeGene = gene->Clone();
    beforeCaption = ReadCaption(*GetGenome(), type, subtype, id);
    if (type == GeneCategory::Brain)
    {
        SnapshotDependentsBefore();
        beforeRuleNotes = SnapshotRuleNotes();
    }
}

// Needs Begin to have run first, since the captions, dependents and rule notes are compared with
// what it saved.
void DialogTransaction::Commit()
{
    const Gene* gene = FindGene();
    if (!gene)
        return;
    afterGene = gene->Clone();
    afterCaption = ReadCaption(*GetGenome(), type, subtype, id);
    // A caption and annotation the edit left alone are not written back by Apply.
    captionsChanged = !(afterCaption == beforeCaption);
    if (type == GeneCategory::Brain)
    {
        SnapshotDependentsAfter();
        afterRuleNotes = SnapshotRuleNotes();
        ruleNotesChanged = afterRuleNotes != beforeRuleNotes;
    }
}

// Copies all the other lobes and tracts, because it is not known yet which of them the edit will
// rewrite; SnapshotDependentsAfter trims the list. The edited gene is left out, as Apply replaces
// it separately.
void DialogTransaction::SnapshotDependentsBefore()
{
    beforeDependents.clear();
    afterDependents.clear();
    const Genome& genome = *GetGenome();
    const Gene* edited = FindGene();
    for (std::size_t p = 0; p < genome.GetGeneCount(); ++p)
    {
        const Gene& gene = *genome.GetGene(p);
        if (&gene != edited && IsLobeOrTract(gene))
            beforeDependents.emplace_back(gene.GetUniqueID(), gene.Clone());
    }
}

// Keeps only the dependents whose bytes differ from their saved copy. Those no longer in the
// genome are dropped, and the two resulting lists hold the same IDs in the same order.
void DialogTransaction::SnapshotDependentsAfter()
{
    Genome& genome = *GetGenome();
    DependentList changedBefore;
    DependentList changedAfter;
    for (auto& [dependentID, copy] : beforeDependents)
    {
        const Gene* current = genome.FindGeneByUniqueID(dependentID);
        if (!current)
            continue;
        // A gene's image depends on its genome's generation, so the copy is imaged as a member.
        std::unique_ptr<Gene> probe = copy->Clone();
        // The genome is set on a throwaway clone, so the comparison does not alter the copy kept
        // for Undo.
        probe->SetGenome(&genome);
        if (current->ToInternalBytes() == probe->ToInternalBytes())
            continue;
        changedAfter.emplace_back(dependentID, current->Clone());
        changedBefore.emplace_back(dependentID, std::move(copy));
    }
    beforeDependents = std::move(changedBefore);
    afterDependents = std::move(changedAfter);
}

// An entry stays empty when the store has no record for that rule. RestoreRuleNotes answers an
// empty entry with a removal, which is how undo takes away a note the edit added.
DialogTransaction::RuleNotesPair DialogTransaction::SnapshotRuleNotes() const
{
    RuleNotesPair notes;
    const SVRuleNotesManager& store = GetGenome()->GetRuleNotes();
    for (int ruleIndex = 0; ruleIndex < 2; ++ruleIndex)
    {
        const std::int32_t found = store.FindRecord(type, subtype, id, ruleIndex);
        if (found >= 0)
            notes[static_cast<std::size_t>(ruleIndex)] =
                store.GetRecords()[static_cast<std::size_t>(found)].notes;
    }
    return notes;
}

bool DialogTransaction::RestoreRuleNotes(const RuleNotesPair& notes)
{
    Genome* genome = GetGenome();
    if (!genome || !ruleNotesChanged)
        return true;
    SVRuleNotesManager& store = genome->GetRuleNotes();
    // One note turned away does not keep the other rule's note from being restored; the result
    // only tells Apply to add a warning.
    bool allStored = true;
    for (int ruleIndex = 0; ruleIndex < 2; ++ruleIndex)
    {
        const auto& note = notes[static_cast<std::size_t>(ruleIndex)];
        if (!note)
            store.RemoveNote(type, subtype, id, ruleIndex);
        else if (!store.SetNote(type, subtype, id, ruleIndex, *note))
            allStored = false;
    }
    return allStored;
}

void DialogTransaction::Execute()
{
    Apply(afterGene.get(), afterDependents, afterCaption, afterRuleNotes);
}

void DialogTransaction::Undo()
{
    Apply(beforeGene.get(), beforeDependents, beforeCaption, beforeRuleNotes);
}

void DialogTransaction::Apply(const Gene* gene, const DependentList& dependents, const CaptionRecord& caption,
                              const RuleNotesPair& ruleNotes)
{
    // Cleared first, so that an early return reports no change instead of the edit of the previous
    // run.
    lastEdit = {};
    if (!genome || !gene)
        return;
    const std::int32_t found = genome->FindGeneIndex(FindGene());
    if (found < 0)
        return;
    const auto at = static_cast<std::size_t>(found);

    UnstoredNotes unstored;
    {
        // The inner block ends the batch before lastEdit is filled in, so the gene, its dependents
        // and their notes fall into one batch update.
        GenomeBatchUpdateScope batch(genome);
        // The genome gets a clone and the transaction keeps its own copy, so the same state can be
        // put back on each later undo or redo.
        genome->ReplaceGene(at, gene->Clone());
        for (const auto& [dependentID, copy] : dependents)
        {
            // Dependents are found by unique ID, as their positions are not recorded; one that is
            // no longer there is skipped.
            const std::int32_t dependentAt = genome->FindGeneIndex(genome->FindGeneByUniqueID(dependentID));
            if (dependentAt >= 0)
                genome->ReplaceGene(static_cast<std::size_t>(dependentAt), copy->Clone());
        }
        if (captionsChanged &&
            !StoreCaption(*genome, {type, subtype, id}, caption.caption, caption.annotation))
            unstored.AddCaption({type, subtype, id});
        if (!RestoreRuleNotes(ruleNotes))
            unstored.AddRuleNotes({type, subtype, id});
    }
    if (at < genome->GetGeneCount())
        lastEdit.dialogUpdates.push_back(
            {genome->GetGene(at)->GetUniqueID(), GeneDialogRefresh::ReloadFromGene});
    // The gene and the lobes and tracts it rewrote are other objects now.
    lastEdit.geneChanges = {GeneChange::ReplacedMany};
    lastEdit.refreshWindow = true;
    // The edit may have rewritten other lobes and tracts; their rows are built anew.
    lastEdit.rebuildGeneList = true;
    unstored.AddWarningTo(lastEdit.warnings);
}
