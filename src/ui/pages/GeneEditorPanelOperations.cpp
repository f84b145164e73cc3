/*
 * Carries out the gene operations that buttons, menu items and keys ask for. Every move ends in
 * MoveSelectedGenes, whose callers turn a step, a typed position or an organ into an offset or an
 * insertion point. Moves, renames and header edits become commands run against the document's
 * history, while new genes, batch edits and mutation are handed on to a dialog or the page host.
 * Handlers that work on the selection read it afresh, and mostly return without a word when there
 * is nothing to act on.
 */
#include <algorithm>

#include <wx/textdlg.h>

#include "model/Gene.h"
#include "model/Genome.h"
#include "ui/PageHost.h"
#include "ui/Prompt.h"
#include "ui/dialogs/BulkHeaderEditDialog.h"
#include "ui/dialogs/GeneDialogFactory.h"
#include "ui/dialogs/GeneDialogOpening.h"
#include "ui/dialogs/NewGeneDialog.h"
#include "ui/geneeditor/GeneOperations.h"
#include "ui/pages/GeneEditorPanel.h"
#include "undo/BulkHeaderEditOperation.h"
#include "undo/CommandHistory.h"
#include "undo/commands/MoveGeneCommand.h"
#include "undo/commands/RenameGeneCommand.h"
#include "view/dialogs/GeneDialogTexts.h"
#include "view/geneeditor/GeneFilterQuery.h"
#include "view/geneeditor/GeneListColumns.h"

namespace
{
// The toolkit's single-line text entry over the page; empty when cancelled.
wxString AskText(wxWindow* page, const wxString& message, const wxString& caption, const wxString& value)
{
    wxTextEntryDialog dialog(page, message, caption, value);
    dialog.CentreOnParent();
    if (GetPrompt().ShowModalDialog(dialog) != wxID_OK)
        return {};
    // OK with an empty field gives the same result as cancelling, and the callers take both as no
    // change.
    return dialog.GetValue();
}
} // namespace

// In Relative mode the value is a signed number of places. In Absolute mode it is an insertion
// point, from 0 before the first gene to the gene count after the last. The organ flag reaches the
// command only in Absolute mode.
void GeneEditorPanel::MoveSelectedGenes(std::int32_t value, MoveMode mode, bool organMove)
{
    Genome* genome = GetGenome();
    PageHost* window = ContainingPageHost(this);
    if (!genome || !window || !window->GetDocument().history)
        return;
    // This can come back empty from a selection that was not, so emptiness is tested on the
    // result.
    const std::vector<std::size_t> positions = genome->ExcludeLeadingGenusGene(GetSelectedGeneIndices());
    if (positions.empty())
        return;

    std::unique_ptr<Command> move;
    if (mode == MoveMode::Relative)
    {
        // The offset the command will really move by: a move that cannot move records nothing
        // and leaves the genome unmodified.
        const std::optional<std::int32_t> offset = ComputeEffectiveMoveOffset(genome, positions, value);
        if (!offset)
            return;
        move = std::make_unique<MoveGeneCommand>(window->GetDocument().GetGenome(), positions, *offset);
    }
    else
    {
        // The sign is tested before the cast, which would turn -1 into a huge position. A move
        // that leaves the order as it was is dropped here, so it adds nothing to the history.
        if (value < 0 || !BlockMoveChangesOrder(genome, positions, static_cast<std::size_t>(value)))
            return;
        move = std::make_unique<MoveGeneCommand>(window->GetDocument().GetGenome(), positions,
                                                 static_cast<std::size_t>(value), organMove);
    }
    ExecutePageCommand(*window->GetDocument().history, std::move(move), this);
}

// Works on the positions passed in, not on the live selection. It refuses in turn a set with no
// gene in it, a set of mixed types, and a type that has no dialog.
void GeneEditorPanel::BatchEditSelectedGenes(const std::vector<std::size_t>& positions,
                                             bool selectedFieldsOnly)
{
    const Genome* genome = GetGenome();
    if (!genome)
        return;
    const Gene* first = nullptr;
    bool oneKind = true;
    for (std::size_t position : positions)
    {
        const Gene* gene = position < genome->GetGeneCount() ? genome->GetGene(position) : nullptr;
        // The first position that resolves sets the type the others must match. While first is
        // still null so is gene, and the test below stops at that before it reads first.
        if (!first)
            first = gene;
        // A missing gene spoils the set even when the others agree: with 50 genes, positions 90
        // and 4 leave gene 4 as first but clear oneKind, so the edit is refused.
        if (!gene || gene->GetType() != first->GetType() || gene->GetSubtype() != first->GetSubtype())
            oneKind = false;
    }
    // Tested before the type check, because positions that all fail to resolve clear oneKind too
    // and would otherwise get the message about mixed types.
    if (!first)
    {
        ShowMessageBox(nullptr, "Cannot Batch Edit", "No valid genes selected.", PromptIcon::Warning);
        return;
    }
    if (!oneKind)
    {
        ShowMessageBox(
            nullptr, "Cannot Batch Edit",
            "All selected genes must be of the same type for batch editing.\n\nSelect only genes of a "
            "single type (e.g., all Pigment genes, all Receptor genes, etc.)",
            PromptIcon::Warning);
        return;
    }
    // Asking about the first gene is enough, as all share its type and subtype by now.
    if (!HasGeneDialog(first))
    {
        ShowMessageBox(this, "Batch Edit", wxString::FromUTF8(FormatEditorNotAvailable(*first)),
                       PromptIcon::Information);
        return;
    }
    // Every position has been found in range and with a gene, or oneKind would be false, so no
    // check is needed. The genes stay in step with positions, index for index.
    std::vector<Gene*> genes;
    for (const std::size_t position : positions)
        genes.push_back(genome->GetGene(position));
    OpenBatchGeneDialog(MakeBatchDialogContext(this, genes, positions, selectedFieldsOnly));
}

void GeneEditorPanel::OnNewGeneButton(wxCommandEvent&)
{
    if (PageHost* window = ContainingPageHost(this))
        window->CreateNewGene();
}

// Renames only the first selected gene, however many are selected.
void GeneEditorPanel::OnRenameGene(wxCommandEvent&)
{
    Genome* genome = GetGenome();
    const std::vector<std::size_t> selected = GetSelectedGeneIndices();
    if (!genome || selected.empty() || selected.front() >= genome->GetGeneCount() ||
        !genome->GetGene(selected.front()))
        return;
    const std::size_t position = selected.front();
    const wxString current = GetGeneDisplayName(genome->GetGene(position));
    const wxString text = AskText(this, "Enter new description for this gene:", "Rename", current);
    // Cancelled, emptied or unchanged text ends here, so the history gains no rename that does
    // nothing.
    if (text.empty() || text == current)
        return;
    PageHost* window = ContainingPageHost(this);
    if (!window || !window->GetDocument().history)
        return;
    ExecutePageCommand(
        *window->GetDocument().history,
        std::make_unique<RenameGeneCommand>(window->GetDocument().GetGenome(), position, text.utf8_string()),
        this);
}

// The slow steps move by one place and the fast ones by ten; a negative offset goes up the list.
void GeneEditorPanel::OnMoveUpSlow(wxCommandEvent&)
{
    MoveSelectedGenes(-1, MoveMode::Relative, false);
}

void GeneEditorPanel::OnMoveDownSlow(wxCommandEvent&)
{
    MoveSelectedGenes(1, MoveMode::Relative, false);
}

void GeneEditorPanel::OnMoveUpFast(wxCommandEvent&)
{
    MoveSelectedGenes(-10, MoveMode::Relative, false);
}

void GeneEditorPanel::OnMoveDownFast(wxCommandEvent&)
{
    MoveSelectedGenes(10, MoveMode::Relative, false);
}

void GeneEditorPanel::OnMoveCommand(wxCommandEvent& event)
{
    const Genome* genome = GetGenome();
    if (!genome || GetSelectedGeneIndices().empty())
        return;
    switch (event.GetId())
    {
    case MoveUpCommandId:
        MoveSelectedGenes(-1, MoveMode::Relative, false);
        break;
    case MoveDownCommandId:
        MoveSelectedGenes(1, MoveMode::Relative, false);
        break;
    case MoveUp10CommandId:
        MoveSelectedGenes(-10, MoveMode::Relative, false);
        break;
    case MoveDown10CommandId:
        MoveSelectedGenes(10, MoveMode::Relative, false);
        break;
    case MoveToTopCommandId:
        MoveSelectedGenes(0, MoveMode::Absolute, false);
        break;
    case MoveToBottomCommandId:
        // The bottom is the insertion point after the last gene: 40 for a genome of 40, since 39
        // would put the genes before the last one.
        MoveSelectedGenes(static_cast<std::int32_t>(genome->GetGeneCount()), MoveMode::Absolute, false);
        break;
    default:
        break;
    }
}

void GeneEditorPanel::OnMoveToPosition(wxCommandEvent&)
{
    const Genome* genome = GetGenome();
    const std::vector<std::size_t> selected = GetSelectedGeneIndices();
    // An empty genome is turned away here, which also keeps the count minus one in the message
    // below from wrapping round.
    if (!genome || selected.size() != 1 || genome->GetGeneCount() == 0)
        return;
    const std::size_t current = selected.front();
    const wxString text = AskText(this, "Enter the new gene position. The first position is 0.",
                                  "Move to Position", wxString::Format("%zu", current));
    if (text.empty())
        return;
    long wanted = 0;
    // The whole text must be a number, and the sign is tested before the cast to an unsigned type.
    // With 40 genes, 0 to 39 are taken and 40 is refused.
    if (!ReadWholeDecimal(text.utf8_string(), wanted) || wanted < 0 ||
        static_cast<std::size_t>(wanted) >= genome->GetGeneCount())
    {
        ShowMessageBox(nullptr, "Invalid Input",
                       wxString::Format("Invalid position. Please enter a number between 0 and %zu.",
                                        genome->GetGeneCount() - 1),
                       PromptIcon::Error);
        return;
    }
    // The user types where the gene should end up, but an absolute move wants the point to insert
    // at. Taking a gene out from 2 moves the later ones up by one, so to end at 5 it has to go
    // before the gene now at 6. No insertion point means no move.
    if (const std::optional<std::size_t> insertionPoint =
            ComputeInsertionPointFor(current, static_cast<std::size_t>(wanted)))
        MoveSelectedGenes(static_cast<std::int32_t>(*insertionPoint), MoveMode::Absolute, false);
}

void GeneEditorPanel::OnMoveToOrgan(wxCommandEvent& event)
{
    const Genome* genome = GetGenome();
    if (!genome || GetSelectedGeneIndices().empty())
        return;
    const std::vector<std::size_t> organs = genome->GetActiveOrganGeneIndices();
    // The organ list is read again here, so an index that no longer fits it is ignored.
    const int k = event.GetId() - FirstMoveToOrganCommandId;
    if (k < 0 || static_cast<std::size_t>(k) >= organs.size())
        return;
    // The genes become the last genes of the organ: they go before the next active organ.
    const std::size_t organ = organs[static_cast<std::size_t>(k)];
    std::size_t target = genome->GetGeneCount();
    if (organ < genome->GetGeneCount())
    {
        // The search relies on the organ positions being in ascending order. With organs at 5, 20
        // and 33, the first choice gives a target of 20, while the last has no next organ and
        // keeps the end of the genome.
        const auto next = std::upper_bound(organs.begin(), organs.end(), organ);
        if (next != organs.end())
            target = *next;
    }
    MoveSelectedGenes(static_cast<std::int32_t>(target), MoveMode::Absolute, true);
}

// Works from the row that was right-clicked, not from the selection.
void GeneEditorPanel::OnNewGeneAfter(wxCommandEvent& event)
{
    if (event.GetId() != NewGeneHereCommandId)
        return;
    Genome* genome = GetGenome();
    if (contextRow < 0 || !genome || static_cast<std::size_t>(contextRow) >= rows.GetRowCount())
        return;
    // Rows belong to the list and positions to the genome, so the row is translated before it is
    // used.
    const std::size_t position = rows.GetPositionOfRow(static_cast<std::size_t>(contextRow));
    if (position >= genome->GetGeneCount())
        return;
    // Right after the clicked gene: 8 for a gene at 7, and the gene count for the last gene, which
    // appends.
    const std::size_t insertPosition = position + 1;
    // Show returns at once and the callback runs later, so the dialog lives on the heap, the
    // insert position is captured by copy, and the page host is looked up only when a gene
    // arrives.
    auto* dialog = new NewGeneDialog(
        this, genome,
        [this, insertPosition](Gene* gene, NewGeneDialog* from)
        {
            if (PageHost* window = ContainingPageHost(this); window && gene)
                window->OpenGeneEditor(gene, from, insertPosition);
        },
        insertPosition);
    dialog->Show();
}

// A batch needs at least two genes; this command and the next differ only in the flag they pass.
void GeneEditorPanel::OnBatchEditAllFields(wxCommandEvent&)
{
    if (const std::vector<std::size_t> selected = GetSelectedGeneIndices(); selected.size() >= 2)
        BatchEditSelectedGenes(selected, false);
}

void GeneEditorPanel::OnBatchEditSelectedFields(wxCommandEvent&)
{
    if (const std::vector<std::size_t> selected = GetSelectedGeneIndices(); selected.size() >= 2)
        BatchEditSelectedGenes(selected, true);
}

void GeneEditorPanel::OnEditHeaders(wxCommandEvent&)
{
    Genome* genome = GetGenome();
    const std::vector<std::size_t> selected = GetSelectedGeneIndices();
    if (!genome || selected.empty())
        return;
    BulkHeaderEditDialog dialog(this, selected, genome, false);
    if (GetPrompt().ShowModalDialog(dialog) != wxID_OK)
        return;
    PageHost* window = ContainingPageHost(this);
    if (!window || !window->GetDocument().history)
        return;
    // The command gets the same positions the dialog was opened with, so the values entered go to
    // those genes.
    ExecutePageCommand(*window->GetDocument().history,
                       std::make_unique<BulkHeaderEditOperation>(genome, selected, dialog.GetValues()), this);
}

void GeneEditorPanel::OnMutateSelectedGenes(wxCommandEvent&)
{
    // The selection is only tested for being non-empty; the page host is not passed the positions.
    if (!GetGenome() || GetSelectedGeneIndices().empty())
        return;
    if (PageHost* window = ContainingPageHost(this))
        window->MutateGenome(true);
}
