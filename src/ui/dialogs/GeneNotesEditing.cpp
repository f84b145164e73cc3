#include "ui/dialogs/GeneNotesEditing.h"

#include <wx/textdlg.h>

#include "model/Gene.h"
#include "model/Genome.h"
#include "ui/Prompt.h"
#include "ui/dialogs/DialogContext.h"

void EditDialogGeneNotes(wxWindow* parent, DialogContext& context)
{
    if (context.IsBatch())
        return;
    const Gene* gene = context.ResolveGene();
    if (!gene)
        return;
    std::string notes;
    if (context.pendingNotes)
        notes = *context.pendingNotes;
    else if (const Genome* genome = context.GetGenome(); genome && !context.IsNewGene())
        notes =
            genome->GetAnnotations().GetNote(gene->GetType(), gene->GetSubtype(), gene->GetId()).annotation;
    const wxString shown = wxString::FromUTF8(notes);
    wxTextEntryDialog dialog(parent, "Notes:", "Gene Notes", shown, wxOK | wxCANCEL | wxTE_MULTILINE);
    if (GetPrompt().ShowModalDialog(dialog) != wxID_OK || dialog.GetValue() == shown)
        return;
    context.pendingNotes = dialog.GetValue().utf8_string();
}
