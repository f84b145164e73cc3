#include "undo/commands/RenameGeneCommand.h"

#include <utility>

#include "model/Genome.h"
#include "undo/EditHost.h"
#include "undo/commands/GeneNotesSnapshot.h"

RenameGeneCommand::RenameGeneCommand(EditHost* window, std::size_t position, std::string newName)
    : GeneCommand(window), newName(std::move(newName))
{
    const Genome* genome = GetGenome();
    if (!genome || position >= genome->GetGeneCount())
        return;
    locator = GeneLocator::FromGene(*genome->GetGene(position), position);
    const GeneNoteRecord record =
        genome->GetAnnotations().GetNote(locator->type, locator->subtype, locator->id);
    oldName = record.caption;
    annotation = record.annotation;
}

void RenameGeneCommand::ApplyName(const std::string& name)
{
    Genome* genome = GetGenome();
    if (!genome || !locator)
        return;
    const Gene* gene = locator->Find(*genome);
    if (!gene)
        return;
    UnstoredNotes unstored;
    if (!StoreCaption(*genome, GeneKey::Of(*gene), name, annotation))
        unstored.AddCaption(GeneKey::Of(*gene));
    if (const std::int32_t position = genome->FindGeneIndex(gene); position >= 0)
        genome->NotifyChange(Genome::ChangeType::GeneChanged, static_cast<std::uint64_t>(position));
    UpdateDialogTitles();
    RefreshWindowAfterEdit(window);
    unstored.Report(window);
}

std::string RenameGeneCommand::GetDescription() const
{
    if (!locator)
        return "Rename Gene";
    return "Rename Gene " + FormatGeneKey(locator->type, locator->subtype, locator->id);
}
