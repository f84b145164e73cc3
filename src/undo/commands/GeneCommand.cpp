/*
 * Collects in lastEdit what a derived command reports, and works out where genes may be inserted.
 * The Note methods only add, so a command empties lastEdit at the start of each run.
 */
#include "undo/commands/GeneCommand.h"

#include <algorithm>

#include "model/Genome.h"
#include "undo/commands/GeneNotesSnapshot.h"

void GeneCommand::NoteGenesChanged(GeneChange change, bool titlesChange)
{
    lastEdit.geneChanges.insert(change);
    lastEdit.refreshWindow = true;
    // Or-ed, so that a later call with false cannot cancel an earlier true.
    lastEdit.retitleDialogs = lastEdit.retitleDialogs || titlesChange;
}

void GeneCommand::NoteGeneReplaced(std::uint64_t uniqueID)
{
    lastEdit.replacedGenes.push_back(uniqueID);
    lastEdit.refreshWindow = true;
    lastEdit.retitleDialogs = true;
}

void GeneCommand::NoteUnstored(const UnstoredNotes& unstored)
{
    unstored.AddWarningTo(lastEdit.warnings);
}

bool StartsWithGenusGene(const Genome& genome)
{
    const Gene* first = genome.GetGeneCount() > 0 ? genome.GetGene(0) : nullptr;
    return first && first->HasTypeOf(GetGeneTypeInfo<GenusGene>());
}

std::size_t InsertionStart(const Genome& genome, std::size_t position)
{
    const std::size_t first = StartsWithGenusGene(genome) ? 1 : 0;
    // Behind a leading Genus gene in a genome of 5, position 0 becomes 1 and position 9 becomes 5.
    return std::min(std::max(position, first), genome.GetGeneCount());
}
