#include "view/geneeditor/BatchGeneCommand.h"

#include <algorithm>

#include "model/Genome.h"
#include "undo/commands/DeleteGeneCommand.h"
#include "view/EditHost.h"

BatchGeneCommand::BatchGeneCommand(std::string description, EditHost* window)
    : CompositeCommand(std::move(description)), window(window)
{
}

void BatchGeneCommand::AddGeneDeletion(std::size_t position)
{
    auto deletion =
        std::make_unique<DeleteGeneCommand>(window ? window->GetGenome() : nullptr, position, true);
    deletions.push_back(deletion.get());
    AddCommand(std::move(deletion));
    deletedPositions.push_back(position);
}

std::vector<std::size_t> BatchGeneCommand::GetDeletedGenePositions() const
{
    std::vector<std::size_t> positions = deletedPositions;
    std::sort(positions.begin(), positions.end());
    return positions;
}

bool BatchGeneCommand::DeletesGenes() const
{
    const std::string description = GetDescription();
    return description.find("Delete") != std::string::npos || description.find("Cut") != std::string::npos;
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
    if (!window)
    {
        undo ? CompositeCommand::Undo() : CompositeCommand::Execute();
        return;
    }
    GeneEditorPageHost* page = window->GetGeneEditorPage();
    Genome* genome = window->GetGenome();
    {
        // Released in reverse: the genome's one notification, the window's one refresh, then the
        // list's one rebuild when its count returns to zero.
        GeneListUpdateSuspension listHold(page);
        RefreshSuspension refreshHold(window);
        GenomeBatchUpdateScope batch(genome);
        RunChildren(undo);
        // Gene positions show in the dialog titles.
        if (!deletions.empty())
            RetitleGeneDialogs(*window);
    }
    if (DeletesGenes())
    {
        if (!undo)
            lastEdit.selectAfter = GeneSelection{};
        else if (std::vector<std::size_t> restored = GetDeletedGenePositions(); !restored.empty())
            lastEdit.selectAfter =
                GeneSelection{GeneSelection::Kind::Genes, std::move(restored), true, false};
    }
    if (genome)
        genome->SetModified(true);
    window->UpdateTitle();
    // The chromosome map follows the window's gene labels.
    window->RefreshGeneLabels();
}

void BatchGeneCommand::GatherDeletionEdits(bool undo)
{
    lastEdit = {};
    // In the order the deletions ran: undone in reverse.
    const auto gather = [this](const DeleteGeneCommand* deletion)
    { AppendEdit(lastEdit, deletion->GetLastEdit()); };
    if (undo)
        std::for_each(deletions.rbegin(), deletions.rend(), gather);
    else
        std::for_each(deletions.begin(), deletions.end(), gather);
}

void BatchGeneCommand::RunChildren(bool undo)
{
    if (deletions.empty() || deletions.size() != GetChildCount())
    {
        undo ? CompositeCommand::Undo() : CompositeCommand::Execute();
        return;
    }
    undo ? DeleteGeneCommand::UndoTogether(deletions) : DeleteGeneCommand::ExecuteTogether(deletions);
    GatherDeletionEdits(undo);
}

std::unique_ptr<BatchGeneCommand> MakeBatchGeneCommand(std::string description, EditHost* window)
{
    return std::make_unique<BatchGeneCommand>(std::move(description), window);
}
