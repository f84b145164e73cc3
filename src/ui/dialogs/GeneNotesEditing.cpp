/*
 * Chooses the text the notes editor opens on and puts an edited result into the dialog context,
 * without writing to the genome.
 */
#include "ui/dialogs/GeneNotesEditing.h"

#include <optional>
#include <string>
#include <utility>

#include "model/Gene.h"
#include "model/Genome.h"
#include "ui/dialogs/DialogContext.h"
#include "ui/dialogs/GeneNotesDialog.h"

void EditDialogGeneNotes(wxWindow* parent, DialogContext& context)
{
    if (context.IsBatch())
        return;
    const Gene* gene = context.ResolveGene();
    if (!gene)
        return;
    std::string notes;
    // Staged notes win over stored ones, so pressing the button again shows the earlier edit. A
    // new gene with nothing staged starts empty.
    if (context.pendingNotes)
        notes = *context.pendingNotes;
    else if (const Genome* genome = context.GetGenome(); genome && !context.IsNewGene())
        notes =
            genome->GetAnnotations().GetNote(gene->GetType(), gene->GetSubtype(), gene->GetId()).annotation;
    if (std::optional<std::string> edited = ShowGeneNotesDialog(parent, notes))
        context.pendingNotes = std::move(*edited);
}
