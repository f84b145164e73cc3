#include "undo/commands/EditGeneNotesCommand.h"

#include <utility>

#include "model/Genome.h"
#include "undo/EditHost.h"
#include "undo/commands/GeneNotesSnapshot.h"

EditGeneNotesCommand::EditGeneNotesCommand(EditHost* window, std::size_t position, std::string newAnnotation)
    : GeneCommand(window), newAnnotation(std::move(newAnnotation))
{
    const Genome* genome = GetGenome();
    if (!genome || position >= genome->GetGeneCount())
        return;
    locator = GeneLocator::FromGene(*genome->GetGene(position), position);
    oldAnnotation = genome->GetAnnotations().GetNote(locator->type, locator->subtype, locator->id).annotation;
}

void EditGeneNotesCommand::ApplyNotes(const std::string& annotation)
{
    Genome* genome = GetGenome();
    if (!genome || !locator)
        return;
    const Gene* gene = locator->Find(*genome);
    if (!gene)
        return;
    const std::string caption =
        genome->GetAnnotations().GetNote(gene->GetType(), gene->GetSubtype(), gene->GetId()).caption;
    UnstoredNotes unstored;
    if (!StoreCaption(*genome, GeneKey::Of(*gene), caption, annotation))
        unstored.AddCaption(GeneKey::Of(*gene));
    if (const std::int32_t position = genome->FindGeneIndex(gene); position >= 0)
        genome->NotifyChange(Genome::ChangeType::GeneChanged, static_cast<std::uint64_t>(position));
    RefreshWindowAfterEdit(window);
    unstored.Report(window);
}

std::string EditGeneNotesCommand::GetDescription() const
{
    if (!locator)
        return "Edit Notes of Gene";
    return "Edit Notes of Gene " + FormatGeneKey(locator->type, locator->subtype, locator->id);
}
