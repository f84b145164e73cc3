/*
 * Inserts copies of the given genes as one block, stores the notes they bring, and takes both back
 * on Undo. Execute first captures the notes of every key it may touch, then inserts and records a
 * locator for each gene. RemoveInserted uses those locators and snapshots, both for Undo and for
 * rolling back an Execute that throws.
 */
#include "undo/commands/InsertGeneCommand.h"

#include <algorithm>

#include "model/Genome.h"

InsertGeneCommand::InsertGeneCommand(Genome* genome, const std::vector<GeneInsertItem>& items,
                                     std::size_t position)
    : GeneCommand(genome), position(position)
{
    for (const GeneInsertItem& item : items)
    {
        if (!item.gene)
            continue;
        GeneInsertItem copy;
        copy.gene = item.gene->Clone();
        // The copy needs an identity of its own, or a lookup by unique ID could confuse it with
        // the gene it was copied from.
        copy.gene->AssignFreshUniqueID();
        copy.caption = item.caption;
        copy.annotation = item.annotation;
        copy.ruleNotes = item.ruleNotes;
        this->items.push_back(std::move(copy));
    }
}

InsertGeneCommand::~InsertGeneCommand() = default;

void InsertGeneCommand::Execute()
{
    lastEdit = {};
    Genome* genome = GetGenome();
    if (!genome || items.empty())
        return;
    inserted.clear();
    notes.clear();
    // All keys are captured before the first insertion, so the snapshots show the stores without
    // anything this run adds.
    for (const GeneInsertItem& item : items)
        CaptureGeneNotes(notes, *genome, GeneKey::Of(*item.gene));

    const std::size_t start = InsertionStart(*genome, position);

    const bool wasModified = genome->IsModified();
    UnstoredNotes unstored;
    {
        GenomeBatchUpdateScope batch(genome);
        try
        {
            for (std::size_t i = 0; i < items.size(); ++i)
            {
                const GeneInsertItem& item = items[i];
                // The command keeps its own gene and hands over a clone, so a redo can insert it
                // again. Adding the index keeps the items' order: with a start of 3, three items
                // go to 3, 4 and 5.
                genome->InsertGene(item.gene->Clone(), start + i);
                if (start + i >= genome->GetGeneCount())
                    continue;
                const Gene& gene = *genome->GetGene(start + i);
                inserted.push_back(GeneLocator::FromGene(gene, start + i));
                const GeneKey key = GeneKey::Of(gene);
                // An item with neither caption nor annotation leaves a record that the key already
                // has alone.
                if ((!item.caption.empty() || !item.annotation.empty()) &&
                    !genome->GetAnnotations().SetNote(key.type, key.subtype, key.id, item.caption,
                                                      item.annotation))
                    unstored.AddCaption(key);
                if (!StoreGeneRuleNotes(*genome, key, item.ruleNotes))
                    unstored.AddRuleNotes(key);
            }
        }
        catch (...)
        {
            // The history drops a command whose Execute fails, so nothing may stay behind.
            RemoveInserted(*genome);
            // Comes after RemoveInserted, since the removals edit the genome as well.
            genome->SetModified(wasModified);
            throw;
        }
    }

    NoteGenesChanged(GeneChange::Added, true);
    lastEdit.rebuildGenesMenu = true;
    // Inside a batch the batch's own selection is shown.
    if (!inserted.empty() && !genome->IsBatchUpdating())
        lastEdit.showGeneAt = start;
    NoteUnstored(unstored);
}

UnstoredNotes InsertGeneCommand::RemoveInserted(Genome& genome)
{
    {
        GenomeBatchUpdateScope batch(&genome);
        // Going backwards keeps the recorded positions of the remaining genes right: genes at 3, 4
        // and 5 go in the order 5, 4, 3. A gene that is no longer found is skipped.
        for (auto it = inserted.rbegin(); it != inserted.rend(); ++it)
        {
            const std::int32_t found = genome.FindGeneIndex(it->Find(genome));
            if (found >= 0)
                genome.RemoveGene(static_cast<std::size_t>(found));
        }
    }
    // With the list empty, a second Undo without an Execute in between returns early.
    inserted.clear();
    return RestoreGeneNotes(notes, genome);
}

void InsertGeneCommand::Undo()
{
    lastEdit = {};
    Genome* genome = GetGenome();
    if (!genome || inserted.empty())
        return;
    const UnstoredNotes unstored = RemoveInserted(*genome);
    NoteGenesChanged(GeneChange::Removed, true);
    NoteUnstored(unstored);
}

std::string InsertGeneCommand::GetDescription() const
{
    if (items.size() == 1)
        return "Insert Gene";
    return "Insert " + std::to_string(items.size()) + " Genes";
}
