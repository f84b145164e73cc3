/*
 * Carries what a gene dialog shows into the genome through the undo history. ApplyGeneEdit checks
 * the input and then takes one of three paths: a batch of genes, a new gene or the existing gene.
 * A path has the target save its fields into a gene or into copies, wraps the result in one
 * command and executes that once, so that a single undo step covers the edit. The dialog is
 * unregistered before the path runs and closed after it, even when the path came back without
 * writing; an exception skips the close.
 */
#include "view/dialogs/GeneEditApply.h"

#include <algorithm>

#include "model/Gene.h"
#include "model/GeneTypes.h"
#include "model/Genome.h"
#include "undo/CommandHistory.h"
#include "undo/DialogTransaction.h"
#include "undo/commands/InsertGeneCommand.h"
#include "undo/commands/ReplaceGeneCommand.h"
#include "view/geneeditor/BatchGeneCommand.h"

namespace
{

const char* const BatchEditFailedCaption = "Batch Edit Failed";
const char* const NoGenesLeftMessage =
    "None of the selected genes can still be edited. No changes were applied.";
const char* const PartialBatchCaption = "Some Genes Invalid";
const char* const NoGenomeMessage = "No genome available";

// The largest size_t, the same marker GetInsertPosition returns; no real position can reach it.
constexpr std::size_t AtTheEnd = static_cast<std::size_t>(-1);

// "1 of 3 genes are no longer available. Apply changes to the rest?"
std::string FormatGenesGoneQuestion(std::size_t goneCount, std::size_t selectedCount)
{
    return std::to_string(goneCount) + " of " + std::to_string(selectedCount) +
           " genes are no longer available. Apply changes to the rest?";
}

// The batch description with the count in place of its "%zu".
std::string FormatBatchDescription(const std::string& description, std::size_t count)
{
    std::string result = description;
    // Only the first placeholder is filled in, and a description without one passes through
    // unchanged.
    const std::size_t at = result.find("%zu");
    if (at != std::string::npos)
        result.replace(at, 3, std::to_string(count));
    return result;
}

void ApplyToBatch(GeneEditTarget& target, const GeneEditPlace& place, const GeneTypeInfo& geneType,
                  const std::string& batchDescription)
{
    Genome* genome = place.genome;
    if (!genome || !place.history)
        return;
    std::vector<Gene*> genes = target.GetBatchGenes();
    // One gene of another type empties the list, so the batch is refused as a whole instead of
    // being applied to the genes that match.
    if (std::any_of(genes.begin(), genes.end(), [&](const Gene* gene) { return !gene->HasTypeOf(geneType); }))
        genes.clear();
    if (genes.empty())
    {
        target.ShowError(BatchEditFailedCaption, NoGenesLeftMessage);
        return;
    }
    // The keys still count genes that have left the genome: with 3 keys and 2 genes found, the
    // question speaks of 1 of 3. Any answer but Yes writes nothing.
    const std::size_t selected = target.GetBatchKeyCount();
    if (genes.size() < selected &&
        !target.AskYesNo(PartialBatchCaption, FormatGenesGoneQuestion(selected - genes.size(), selected)))
        return;
    auto batch = MakeBatchGeneCommand(FormatBatchDescription(batchDescription, genes.size()), genome);
    for (const Gene* gene : genes)
    {
        // The fields go into a clone, so the genome keeps its genes unchanged until the batch
        // executes. The position has to be looked up through the original, since the clone is not
        // in the genome.
        std::unique_ptr<Gene> copy = gene->Clone();
        target.SaveToGene(copy.get());
        const auto position = static_cast<std::size_t>(genome->FindGeneIndex(gene));
        batch->AddCommand(std::make_unique<ReplaceGeneCommand>(genome, position, std::move(copy)));
    }
    place.history->Execute(std::move(batch));
}

void ApplyToNewGene(GeneEditTarget& target, const GeneEditPlace& place)
{
    // Has to come first: it stages the caption and notes read below, and the genes changed by the
    // insert may only be taken after it.
    target.SaveToGene(nullptr);
    std::vector<std::pair<std::size_t, std::unique_ptr<Gene>>> changed = target.TakeGenesChangedByInsert();
    std::vector<GeneInsertItem> items(1);
    items[0].caption = target.GetNewGeneCaption();
    items[0].annotation = target.GetNewGeneNotes();
    // A copy goes in, so that a refused insert leaves the dialog its gene.
    items[0].gene = target.GetNewGene()->Clone();
    const std::size_t insertPosition = target.GetInsertPosition();
    // The marker becomes the gene count, one past the last gene: 12 genes give position 12.
    const std::size_t position =
        insertPosition == AtTheEnd ? place.newGeneGenome->GetGeneCount() : insertPosition;
    auto insert = std::make_unique<InsertGeneCommand>(place.genome, items, position);
    if (changed.empty())
    {
        place.history->Execute(std::move(insert));
        // Dropped only after Execute has returned, so that an exception leaves the dialog its
        // gene.
        target.DropNewGene();
        return;
    }
    // The description is read before the insert is moved into the batch, which leaves the pointer
    // null.
    auto batch = MakeBatchGeneCommand(insert->GetDescription(), place.genome);
    batch->AddCommand(std::move(insert));
    // Each replacement finds its gene now, by the position it has before the insert, and again
    // by its identity when it runs.
    for (auto& [at, copy] : changed)
        batch->AddCommand(std::make_unique<ReplaceGeneCommand>(place.genome, at, std::move(copy)));
    place.history->Execute(std::move(batch));
    target.DropNewGene();
}

void ApplyToExistingGene(GeneEditTarget& target, const GeneEditPlace& place)
{
    if (!place.history)
        return;
    // Opened before SaveToGene, which here writes into the dialog's own gene. A null transaction
    // is taken as the gene being gone, and then nothing is saved.
    std::unique_ptr<DialogTransaction> transaction =
        BeginDialogTransaction(place.genome, target.FindExistingGene());
    if (!transaction)
    {
        target.ReportGeneGone();
        return;
    }
    target.SaveToGene(nullptr);
    transaction->Commit();
    place.history->Execute(std::move(transaction));
}

} // namespace

void ApplyGeneEdit(GeneEditTarget& target, const GeneEditPlace& place, const GeneTypeInfo& geneType,
                   const std::string& batchDescription)
{
    if (!target.CheckInput())
        return;
    const bool batch = target.GetBatchKeyCount() > 0;
    // Batch keys take precedence: a target that has them never reaches the new-gene path.
    if (!batch && target.GetNewGene())
    {
        // A new gene goes only into the genome it was made for, through the session's history.
        const bool placeable = place.newGeneGenome && place.history && place.genome == place.newGeneGenome;
        if (!placeable)
        {
            target.ShowError("Error", NoGenomeMessage);
            return;
        }
        // Comes after the refusal above, so that a dialog that stays open for lack of a genome
        // also stays registered.
        target.Unregister();
        ApplyToNewGene(target, place);
    }
    else
    {
        target.Unregister();
        if (batch)
            ApplyToBatch(target, place, geneType, batchDescription);
        else
            ApplyToExistingGene(target, place);
    }
    target.Close();
}
