/*
 * Deletes a gene while keeping a copy of it and of its key's notes, so that Undo can put both
 * back. A run goes through CaptureGene, the removal and FinishRemoval, in that order, as each step
 * needs what the one before left. ExecuteTogether and UndoTogether take the same steps for many
 * commands, gathering neighbours in the list into runs that the genome can handle in one call.
 */
#include "undo/commands/DeleteGeneCommand.h"

#include <algorithm>

#include "model/GeneKey.h"
#include "model/Genome.h"

DeleteGeneCommand::DeleteGeneCommand(Genome* genome, std::size_t position, bool batched)
    : genome(genome), batched(batched)
{
    if (genome && position < genome->GetGeneCount())
        locator = GeneLocator::FromGene(*genome->GetGene(position), position);
}

// Defined here because destroying the unique_ptr needs the complete Gene, which the header only
// declares.
DeleteGeneCommand::~DeleteGeneCommand() = default;

namespace
{

GeneSelection JumpTo(std::size_t position)
{
    return GeneSelection{GeneSelection::Kind::JumpTo, {position}, false, false};
}

} // namespace

// Must run while the gene is still in the genome. The position returned is the current one, which
// may differ from the locator's after other edits.
std::optional<std::size_t> DeleteGeneCommand::CaptureGene(Genome& genome)
{
    if (!locator)
        return std::nullopt;
    const Gene* gene = locator->Find(genome);
    const std::int32_t found = genome.FindGeneIndex(gene);
    if (found < 0)
        return std::nullopt;

    // The copy carries the unique ID, so once Undo has inserted a clone of it, a redo finds that
    // gene by the same ID.
    deletedGene = gene->Clone();
    notes.clear();
    CaptureGeneNotes(notes, genome, GeneKey::Of(*gene));
    return static_cast<std::size_t>(found);
}

void DeleteGeneCommand::FinishRemoval(Genome& genome)
{
    // Relies on CaptureGene having filled the snapshot. The gene must already be out of the
    // genome, or the scan below would find it and the notes would stay.
    const GeneKey key = notes.front().key;
    // Only a key with notes can lose them, which spares most deletions the scan for its genes.
    if (notes.front().HoldsNotes() && !FindGeneWithKey(genome, key.type, key.subtype, key.id))
    {
        genome.GetAnnotations().RemoveNote(key.type, key.subtype, key.id);
        genome.RemoveGeneRuleNotes(key.type, key.subtype, key.id);
    }
}

void DeleteGeneCommand::ForgetLastRun()
{
    lastRun = LastRun::Nothing;
    jumpAfter.reset();
    warnings.clear();
}

void DeleteGeneCommand::Execute()
{
    ForgetLastRun();
    if (!genome)
        return;
    const std::optional<std::size_t> position = CaptureGene(*genome);
    if (!position)
        return;
    genome->RemoveGene(*position);
    FinishRemoval(*genome);
    lastRun = LastRun::Removed;
    // Deleting position 4 of 5 genes leaves 4, so the jump goes to 3; deleting position 1 jumps to
    // 1, the gene that moved up. The count check also keeps the subtraction from wrapping at zero.
    if (!batched && genome->GetGeneCount() > 0)
        jumpAfter = std::min(*position, genome->GetGeneCount() - 1);
}

void DeleteGeneCommand::Undo()
{
    ForgetLastRun();
    if (!genome || !deletedGene)
        return;
    // The genome may have shrunk since: old position 9 with 6 genes left becomes 6, the end. The
    // locator is set here, since a gene is captured only through it.
    const std::size_t position = std::min(locator->position, genome->GetGeneCount());
    // Inserts a clone, so that the command keeps its own copy for a later Undo.
    genome->InsertGene(deletedGene->Clone(), position);
    RestoreGeneNotes(notes, *genome).AddWarningTo(warnings);
    lastRun = LastRun::Restored;
    if (!batched)
        jumpAfter = position;
}

GenomeEdit DeleteGeneCommand::GetLastEdit() const
{
    GenomeEdit edit;
    if (lastRun == LastRun::Nothing)
        return edit;
    // Execute sets Removed only after a capture, so the copy is there to ask for its ID.
    if (lastRun == LastRun::Removed)
        edit.removedGenes.push_back(deletedGene->GetUniqueID());
    edit.geneChanges = {lastRun == LastRun::Removed ? GeneChange::Removed : GeneChange::Added};
    edit.warnings = warnings;
    // The batch refreshes the window and retitles the dialogs once for all its deletions.
    if (!batched)
    {
        edit.refreshWindow = true;
        edit.retitleDialogs = true;
    }
    if (jumpAfter)
        edit.selectAfter = JumpTo(*jumpAfter);
    return edit;
}

GenomeEdit DeleteGeneCommand::ExecuteTogether(const std::vector<DeleteGeneCommand*>& deletions)
{
    GenomeEdit edit;
    // The first command's genome stands for all of them, so the list must not mix genomes.
    Genome* genome = deletions.empty() ? nullptr : deletions.front()->genome;
    if (!genome)
        return edit;
    edit.geneChanges = {GeneChange::Removed};
    edit.removedGenes.reserve(deletions.size());
    // Genes taken at descending positions stand where they stood when their turn came; any
    // other order removes what was taken so far before the next gene is looked for.
    std::vector<std::size_t> positions;
    std::vector<DeleteGeneCommand*> taken;
    positions.reserve(deletions.size());
    taken.reserve(deletions.size());
    // Notes are settled only after the whole run has left. If the run holds the last two genes of
    // one key, neither is found any more and the key's notes go.
    const auto removeTaken = [&]
    {
        genome->RemoveGenes(positions);
        for (DeleteGeneCommand* deletion : taken)
        {
            deletion->FinishRemoval(*genome);
            edit.removedGenes.push_back(deletion->deletedGene->GetUniqueID());
        }
        positions.clear();
        taken.clear();
    };
    for (DeleteGeneCommand* deletion : deletions)
    {
        std::optional<std::size_t> position = deletion->CaptureGene(*genome);
        // Positions 7, 4, 5 show the break: at 5 the genes at 7 and 4 are removed first, and the
        // third gene is then found at 4, where a new run starts. An equal position means the same
        // gene was found twice, so it too must be looked up again after the removal.
        if (position && !positions.empty() && *position >= positions.back())
        {
            removeTaken();
            position = deletion->CaptureGene(*genome);
        }
        if (!position)
            continue;
        positions.push_back(*position);
        taken.push_back(deletion);
    }
    // The last run has no successor to trigger its removal.
    removeTaken();
    return edit;
}

GenomeEdit DeleteGeneCommand::UndoTogether(const std::vector<DeleteGeneCommand*>& deletions)
{
    GenomeEdit edit;
    Genome* genome = deletions.empty() ? nullptr : deletions.front()->genome;
    if (!genome)
        return edit;
    edit.geneChanges = {GeneChange::Added};
    // Undone in reverse, each gene goes back in front of the genes that were after it, so the
    // old positions ascend; any other order puts back what was gathered so far first.
    std::vector<std::pair<std::size_t, std::unique_ptr<Gene>>> placed;
    std::vector<DeleteGeneCommand*> restoring;
    placed.reserve(deletions.size());
    restoring.reserve(deletions.size());
    const auto restoreGathered = [&]
    {
        // The clear below brings the moved-from vector back to a known empty state for the next
        // run.
        genome->InsertGenes(std::move(placed));
        for (DeleteGeneCommand* deletion : restoring)
            RestoreGeneNotes(deletion->notes, *genome).AddWarningTo(edit.warnings);
        placed.clear();
        restoring.clear();
    };
    // Deletions built for positions 7, 4 and 2 are visited as 2, 4 and 7, which makes one run.
    for (auto it = deletions.rbegin(); it != deletions.rend(); ++it)
    {
        DeleteGeneCommand* deletion = *it;
        // A command that never captured a gene has nothing to put back.
        if (!deletion->deletedGene)
            continue;
        const std::size_t position = deletion->locator->position;
        // An equal position ends the run as well, since undoing one by one would put the later
        // gene in front of the one just placed there.
        if (!placed.empty() && position <= placed.back().first)
            restoreGathered();
        placed.emplace_back(position, deletion->deletedGene->Clone());
        restoring.push_back(deletion);
    }
    restoreGathered();
    return edit;
}

std::string DeleteGeneCommand::GetDescription() const
{
    if (!locator)
        return "Delete Gene";
    // Names the key the gene had when the command was built, even if it has changed since.
    return "Delete Gene " + FormatGeneKey(locator->type, locator->subtype, locator->id);
}
