#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CommandHistory;
class Gene;
class Genome;
struct GeneTypeInfo;

// What OK asks of a gene dialog and of its context, so that an edit can be applied without a
// window on screen.
class GeneEditTarget
{
public:
    virtual ~GeneEditTarget() = default;

    // The dialog's own check of what it shows; false once it has said what is wrong.
    virtual bool CheckInput() { return true; }
    // Takes the dialog's keys out of its window's dialog registry.
    virtual void Unregister() = 0;
    // Null: the dialog's own gene, with header, name and notes; else a batch copy, into which
    // only the fields chosen for the batch go.
    virtual void SaveToGene(Gene* copy) = 0;
    virtual void ShowError(const std::string& caption, const std::string& text) = 0;
    // True only for Yes.
    virtual bool AskYesNo(const std::string& caption, const std::string& text) = 0;
    virtual void Close() = 0;

    virtual std::size_t GetBatchKeyCount() const = 0;
    // The batch genes still in the genome, in selection order.
    virtual std::vector<Gene*> GetBatchGenes() const = 0;
    // The existing gene the dialog edits; null when it left the genome or the window shows
    // another genome.
    virtual Gene* FindExistingGene() const = 0;
    // The gene a new-gene dialog makes; null in other dialogs.
    virtual const Gene* GetNewGene() const = 0;
    // Called once a copy of the new gene is in the genome.
    virtual void DropNewGene() = 0;
    // The new gene's caption (the typed name, else its display name) and notes, UTF-8; read
    // after SaveToGene has staged them.
    virtual std::string GetNewGeneCaption() const = 0;
    virtual std::string GetNewGeneNotes() const = 0;
    // static_cast<std::size_t>(-1): at the end.
    virtual std::size_t GetInsertPosition() const = 0;
    // Edited copies of other genes, each with its position, that go into the genome with the new
    // gene in the same undo step; called after SaveToGene, before the new gene is copied.
    virtual std::vector<std::pair<std::size_t, std::unique_ptr<Gene>>> TakeGenesChangedByInsert()
    {
        return {};
    }
    // The existing gene left the genome before OK, so nothing was written.
    virtual void ReportGeneGone() {}
};

// Where an edit goes: the genome the window shows (null outside one or without a genome) and its
// history, and the genome a new gene was made for.
struct GeneEditPlace
{
    Genome* genome = nullptr;
    CommandHistory* history = nullptr;
    Genome* newGeneGenome = nullptr;
};

// Turns what the dialog shows into at most one command of the session's history and closes the
// dialog, unless its input check fails or a new gene has no genome to go into. Without a window
// and its history nothing is written, since nothing could undo it. batchDescription holds one
// "%zu" for the number of genes edited. An exception from the genome (a gene it refuses) passes
// on with the dialog open and its new gene kept.
void ApplyGeneEdit(GeneEditTarget& target, const GeneEditPlace& place, const GeneTypeInfo& geneType,
                   const std::string& batchDescription);
