/*
 * Builds the bottom row of a gene dialog: Notes and, where the gene has documentation, Help on the
 * left, OK and Cancel on the right. The row is returned without being added to a sizer, so placing
 * it is up to the caller.
 */
#include "ui/dialogs/DialogButtonUtils.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include "model/GameVersion.h"
#include "model/Gene.h"
#include "model/Genome.h"
#include "ui/dialogs/GeneHelpWindow.h"
#include "view/dialogs/GeneDialogTexts.h"

namespace DialogButtonUtils
{

wxButton* AddNotesButton(wxWindow* parent, wxBoxSizer* row, wxEvtHandler*, int id)
{
    auto* notes = new wxButton(parent, id, "Notes");
    // Inserted at the front, so Notes comes first even in a row that already has items; the spacer
    // at index 1 pushes those to the right.
    row->Insert(0, notes, 0, wxALIGN_CENTER_VERTICAL | wxALL, parent->FromDIP(5));
    row->InsertStretchSpacer(1, 1);
    return notes;
}

wxBoxSizer* CreateStandardButtonLayout(wxWindow* parent, wxEvtHandler* handler, int notesButtonId,
                                       const Gene* gene)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    AddNotesButton(parent, row, handler, notesButtonId);
    if (HasFieldDocumentation(gene))
    {
        auto* help = new wxButton(parent, wxID_ANY, "Help");
        // Index 1 puts Help between Notes and the spacer, so it stays on the left.
        row->Insert(1, help, 0, wxALIGN_CENTER_VERTICAL | wxALL, parent->FromDIP(5));
        const Genome* genome = gene->GetGenome();
        const GameVersion* version = genome->GetGameVersion();
        const wxString title =
            wxString::FromUTF8(FormatGeneHelpTitle(gene->GetTypeName(), version->GetShortName()));
        const std::string className = gene->GetClassName();
        const int generation = version->GetVersionNumber();
        // The class name, generation and title are copied into the handler, so it does not need
        // the gene later. parent and genome are kept as plain pointers and must still exist at the
        // click.
        help->Bind(wxEVT_BUTTON,
                   [parent, genome, className, generation, title](wxCommandEvent&)
                   {
                       // The target game is read at the click: the user may have switched it.
                       const TargetGame target = genome ? genome->GetTargetGame() : TargetGame{};
                       ShowGeneHelpWindow(parent, className, generation, target, title);
                   });
    }
    row->AddStretchSpacer(1);
    auto* buttons = new wxStdDialogButtonSizer();
    auto* ok = new wxButton(parent, wxID_OK, "OK");
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(parent, wxID_CANCEL, "Cancel"));
    // Called after both buttons are added, because it arranges them in the platform's usual order.
    buttons->Realize();
    ok->SetDefault();
    row->Add(buttons, 0, wxALIGN_CENTER_VERTICAL);
    return row;
}

} // namespace DialogButtonUtils
