/*
 * Holds what commands on a gene's caption or annotation share: the constructor remembers the gene
 * and its note, and StoreNote writes new or old texts for Execute and Undo alike.
 */
#include "undo/commands/GeneNoteCommand.h"

#include <cstdint>

#include "model/GeneKey.h"
#include "model/Genome.h"

GeneNoteCommand::GeneNoteCommand(Genome* genome, std::size_t position) : GeneCommand(genome)
{
    if (!genome || position >= genome->GetGeneCount())
        return;
    locator = GeneLocator::FromGene(*genome->GetGene(position), position);
    const GeneNoteRecord record =
        genome->GetAnnotations().GetNote(locator->type, locator->subtype, locator->id);
    // Read once, here, so it stays the note from before the first Execute however often the
    // command is redone.
    noteWhenMade = {record.caption, record.annotation};
}

void GeneNoteCommand::StoreNote(const std::optional<std::string>& caption, const std::string& annotation)
{
    lastEdit = {};
    Genome* genome = GetGenome();
    if (!genome || !locator)
        return;
    const Gene* gene = locator->Find(*genome);
    if (!gene)
        return;
    // Uses the key the gene has now, as its id may have changed since the command was built.
    const GeneKey key = GeneKey::Of(*gene);
    // Without a caption given, the one now stored is written back, so a change made to it in the
    // meantime survives.
    const std::string storedCaption =
        caption ? *caption : genome->GetAnnotations().GetNote(key.type, key.subtype, key.id).caption;
    UnstoredNotes unstored;
    if (!StoreCaption(*genome, key, storedCaption, annotation))
        unstored.AddCaption(key);
    if (const std::int32_t position = genome->FindGeneIndex(gene); position >= 0)
        genome->NotifyChange(Genome::ChangeType::GeneChanged, static_cast<std::uint64_t>(position));
    // Captions show in the dialog titles; annotations do not.
    NoteGenesChanged(GeneChange::Modified, caption.has_value());
    NoteUnstored(unstored);
}

std::string GeneNoteCommand::Describe(const std::string& action) const
{
    // No locator means no gene was at the position, so there is no key to name.
    if (!locator)
        return action;
    return action + " " + FormatGeneKey(locator->type, locator->subtype, locator->id);
}
