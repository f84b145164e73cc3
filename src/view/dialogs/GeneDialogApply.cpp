/*
 * Carries a gene dialog's values into the genome through the command history. A batch edit and a
 * new gene work on clones that commands put in place, while a single edit writes into the gene
 * itself between the start and the commit of a transaction. Each path checks its preconditions
 * before it writes, so an early return leaves the genome as it was.
 */
#include "view/dialogs/GeneDialogApply.h"

#include "model/Gene.h"
#include "model/GeneTypes.h"
#include "model/Genome.h"
#include "undo/CommandHistory.h"
#include "undo/DialogTransaction.h"
#include "undo/EditHost.h"
#include "undo/commands/InsertGeneCommand.h"
#include "undo/commands/ReplaceGeneCommand.h"
#include "view/geneeditor/BatchGeneCommand.h"

const char* const PartialBatchCaption = "Some Genes Invalid";
const char* const BatchEditFailedCaption = "Batch Edit Failed";
const char* const BatchEditFailedMessage =
    "None of the selected genes can still be edited. No changes were applied.";
const char* const NoGenomeMessage = "No genome available";

std::string FormatBatchEditDescription(std::size_t geneCount, std::string_view typeName)
{
    return "Edit " + std::to_string(geneCount) + " " + std::string(typeName) + " Genes";
}

std::string FormatPartialBatchQuestion(std::size_t missing, std::size_t total)
{
    return std::to_string(missing) + " of " + std::to_string(total) +
           " genes are no longer available. Apply changes to the rest?";
}

BatchEditOutcome ApplyBatchGeneEdit(EditHost* window, CommandHistory& history, const GeneTypeInfo& geneType,
                                    const std::vector<Gene*>& genes, std::size_t keyCount,
                                    const std::function<void(Gene&)>& saveInto,
                                    const std::function<bool(const std::string&)>& confirmRest)
{
    const Genome* genome = window ? window->GetGenome() : nullptr;
    bool usable = genome && !genes.empty();
    // One null gene or one of another type rules out the whole batch, since saveInto writes the
    // same dialog fields into every copy. An empty list is refused as well.
    for (const Gene* gene : genes)
        usable = usable && gene && gene->HasTypeOf(geneType);
    if (!usable)
        return BatchEditOutcome::NoGenesLeft;
    // Asked only when genes are missing: 3 left of 5 keys asks about 2 of 5. It comes after the
    // usability check, so nobody is asked about a batch that cannot go ahead.
    if (genes.size() < keyCount &&
        !confirmRest(FormatPartialBatchQuestion(keyCount - genes.size(), keyCount)))
        return BatchEditOutcome::Declined;

    auto batch = MakeBatchGeneCommand(FormatBatchEditDescription(genes.size(), geneType.dialogName), window);
    for (const Gene* gene : genes)
    {
        // Only the copy is written here, so an exception from saveInto leaves the genome's genes
        // untouched.
        std::unique_ptr<Gene> copy = gene->Clone();
        saveInto(*copy);
        // Looked up by the original gene, as the copy is not in the genome. This relies on the
        // caller passing only genes the genome still holds.
        const std::int32_t position = genome->FindGeneIndex(gene);
        batch->AddCommand(std::make_unique<ReplaceGeneCommand>(window, static_cast<std::size_t>(position),
                                                               std::move(copy), "", "", true,
                                                               std::vector<GeneRuleNote>{}));
    }
    // All replacements go in as one command; executing them singly would take one undo per gene.
    history.Execute(std::move(batch));
    return BatchEditOutcome::Applied;
}

void ApplySingleGeneEdit(EditHost* window, CommandHistory* history, Gene* gene,
                         const std::function<void()>& save)
{
    if (!history)
        return;
    std::unique_ptr<DialogTransaction> transaction = BeginDialogTransaction(window, gene);
    // Without a transaction save is never called, so the gene keeps its values.
    if (!transaction)
        return;
    // Must run between the start of the transaction and Commit, so that the dialog's writes belong
    // to it.
    save();
    transaction->Commit();
    history->Execute(std::move(transaction));
}

bool ApplyNewGeneEdit(EditHost* window, CommandHistory* history, Genome* genome, std::unique_ptr<Gene>& gene,
                      const std::string& caption, const std::string& notes, std::size_t insertPosition)
{
    if (!genome)
        return false;
    // Copies go in, so that a refused insert leaves the dialog its gene.
    if (!window || !history)
    {
        // This path uses neither caption, notes nor insertPosition.
        genome->AddGene(gene->Clone());
        gene.reset();
        return true;
    }
    std::vector<GeneInsertItem> items(1);
    items[0].gene = gene->Clone();
    items[0].caption = caption;
    items[0].annotation = notes;
    // The largest size_t value stands for the end: in a genome of 12 genes it becomes position 12,
    // behind the last one.
    const std::size_t position =
        insertPosition == static_cast<std::size_t>(-1) ? genome->GetGeneCount() : insertPosition;
    history->Execute(std::make_unique<InsertGeneCommand>(window, items, position));
    // Reached only once Execute has returned; an exception skips it and the dialog still owns its
    // gene.
    gene.reset();
    return true;
}
