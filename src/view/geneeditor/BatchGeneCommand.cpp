/*
 * Runs many gene edits as one composite command and merges their outcome into a single edit
 * record. Deletions are listed twice, as owned children and as plain pointers, so that a batch
 * made up of deletions alone can be handed over in one call. Execute and Undo share one path,
 * which runs the children first and then adjusts the record.
 */
#include "view/geneeditor/BatchGeneCommand.h"

#include <algorithm>

#include "model/Genome.h"
#include "undo/commands/DeleteGeneCommand.h"

BatchGeneCommand::BatchGeneCommand(std::string description, Genome* genome, BatchSelection selection)
    : CompositeCommand(std::move(description)), genome(genome), selection(selection)
{
}

void BatchGeneCommand::AddGeneDeletion(std::size_t position)
{
    auto deletion = std::make_unique<DeleteGeneCommand>(genome, position, true);
    // The pointer must be taken before the move below empties the unique_ptr; the composite then
    // keeps the command alive.
    deletions.push_back(deletion.get());
    AddCommand(std::move(deletion));
    deletedPositions.push_back(position);
}

void BatchGeneCommand::AddGeneDeletions(const std::vector<std::size_t>& positions)
{
    ReserveChildren(positions.size());
    deletions.reserve(deletions.size() + positions.size());
    deletedPositions.reserve(deletedPositions.size() + positions.size());
    for (const std::size_t position : positions)
        AddGeneDeletion(position);
}

std::vector<std::size_t> BatchGeneCommand::GetDeletedGenePositions() const
{
    // Sorting works on a copy, so the stored positions keep the order of adding: 7, 3 is returned
    // as 3, 7.
    std::vector<std::size_t> positions = deletedPositions;
    std::sort(positions.begin(), positions.end());
    return positions;
}

void BatchGeneCommand::Execute()
{
    Run(false);
}

void BatchGeneCommand::Undo()
{
    Run(true);
}

void BatchGeneCommand::Run(bool undo)
{
    // This comes first because the joint deletion path assigns lastEdit as a whole and would wipe
    // the fields set below.
    RunChildren(undo);
    lastEdit.batch = true;
    // One batch's replacements count as many at once, as the genome tells of them: the brain dialogs
    // compare their genes, and the tracts list the lobes again.
    if (!lastEdit.replacedGenes.empty())
    {
        lastEdit.replacedGenes.clear();
        lastEdit.geneChanges.insert(GeneChange::ReplacedMany);
    }
    // Gene positions show in the dialog titles.
    if (!deletions.empty())
        lastEdit.retitleDialogs = true;
    if (selection == BatchSelection::ClearAfterDeletion)
    {
        // Running selects nothing, as the genes are gone; undoing selects the positions they
        // return to.
        if (!undo)
            lastEdit.selectAfter = GeneSelection{};
        else if (std::vector<std::size_t> restored = GetDeletedGenePositions(); !restored.empty())
            lastEdit.selectAfter =
                GeneSelection{GeneSelection::Kind::Genes, std::move(restored), true, false};
    }
}

void BatchGeneCommand::RunChildren(bool undo)
{
    // Equal counts mean that each child is a deletion. A mixed or empty batch takes the
    // composite's own path, child by child.
    if (deletions.empty() || deletions.size() != GetChildCount())
    {
        undo ? CompositeCommand::Undo() : CompositeCommand::Execute();
        return;
    }
    lastEdit =
        undo ? DeleteGeneCommand::UndoTogether(deletions) : DeleteGeneCommand::ExecuteTogether(deletions);
}

std::unique_ptr<BatchGeneCommand> MakeBatchGeneCommand(std::string description, Genome* genome,
                                                       BatchSelection selection)
{
    return std::make_unique<BatchGeneCommand>(std::move(description), genome, selection);
}
