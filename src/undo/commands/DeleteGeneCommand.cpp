#include "undo/commands/DeleteGeneCommand.h"

#include <algorithm>

#include "model/Genome.h"
#include "undo/EditHost.h"

DeleteGeneCommand::DeleteGeneCommand(EditHost* window, std::size_t position, bool batched)
    : GeneCommand(window, batched)
{
    if (const Genome* genome = GetGenome(); genome && position < genome->GetGeneCount())
        locator = GeneLocator::FromGene(*genome->GetGene(position), position);
}

DeleteGeneCommand::~DeleteGeneCommand() = default;

void DeleteGeneCommand::Execute()
{
    Genome* genome = GetGenome();
    if (!genome || !locator)
        return;
    const Gene* gene = locator->Find(*genome);
    const std::int32_t found = genome->FindGeneIndex(gene);
    if (found < 0)
        return;
    const auto position = static_cast<std::size_t>(found);

    deletedGene = gene->Clone();
    const GeneKey key = GeneKey::Of(*gene);
    notes.clear();
    CaptureGeneNotes(notes, *genome, key);

    if (GeneDialogManagerHost* dialogs = window->GetGeneDialogManager())
        dialogs->CloseDialogForGene(gene->GetUniqueID());
    genome->RemoveGene(position);
    gene = nullptr;
    // Only a key with notes can lose them, which spares most deletions the scan for its genes.
    if (notes.front().HoldsNotes() && !FindGeneWithKey(*genome, key.type, key.subtype, key.id))
    {
        genome->GetAnnotations().RemoveNote(key.type, key.subtype, key.id);
        genome->RemoveGeneRuleNotes(key.type, key.subtype, key.id);
    }

    UpdateDialogTitles();
    AfterChange();
    GeneEditorPageHost* page = window->GetGeneEditorPage();
    if (!batched && page && genome->GetGeneCount() > 0)
        page->SelectGeneAtIndex(std::min(position, genome->GetGeneCount() - 1));
}

void DeleteGeneCommand::Undo()
{
    Genome* genome = GetGenome();
    if (!genome || !deletedGene)
        return;
    const std::size_t position = std::min(locator->position, genome->GetGeneCount());
    genome->InsertGene(deletedGene->Clone(), position);
    const UnstoredNotes unstored = RestoreGeneNotes(notes, *genome);

    UpdateDialogTitles();
    AfterChange();
    GeneEditorPageHost* page = window->GetGeneEditorPage();
    if (!batched && page)
        page->SelectGeneAtIndex(position);
    unstored.Report(window);
}

std::string DeleteGeneCommand::GetDescription() const
{
    if (!locator)
        return "Delete Gene";
    return "Delete Gene " + FormatGeneKey(locator->type, locator->subtype, locator->id);
}
