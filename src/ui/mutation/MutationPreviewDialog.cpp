/*
 * Builds the preview of one finished run and turns its three buttons into a stored choice. All of
 * them go through Answer, which records the choice and then ends the dialog. The dialog changes no
 * genome itself; the caller acts on the choice.
 */
#include "ui/mutation/MutationPreviewDialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "model/MutationRun.h"
#include "ui/Prompt.h"
#include "ui/WorkArea.h"
#include "view/dialogs/MutationDialogTexts.h"

namespace
{

// The buttons' ids stay as they are: callers and tests find the buttons by them.
constexpr int AcceptId = 6001;
constexpr int TryAgainId = 6002;

} // namespace

MutationPreviewDialog::MutationPreviewDialog(wxWindow* parent, const MutationResult& result,
                                             std::size_t selectedGeneCount)
    : wxDialog(parent, wxID_ANY, "Mutation Preview")
{
    const int border = FromDIP(10);
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* results = new wxStaticBoxSizer(wxVERTICAL, this, "Mutation Results");
    wxWindow* box = results->GetStaticBox();
    results->Add(new wxStaticText(box, wxID_ANY,
                                  wxString::FromUTF8(MutationPreviewSummary(
                                      result.totalMutations, result.genesAffected, selectedGeneCount))),
                 0, wxALL, border);
    // The warning is optional, and an empty one adds no row. Wrapping keeps a long text from
    // stretching the dialog.
    if (!result.markerWarning.empty())
    {
        auto* warning = new wxStaticText(box, wxID_ANY, wxString::FromUTF8(result.markerWarning));
        warning->Wrap(FromDIP(360));
        results->Add(warning, 0, wxLEFT | wxRIGHT | wxBOTTOM, border);
    }
    top->Add(results, 0, wxEXPAND | wxALL, border);

    auto* hint = new wxStaticText(this, wxID_ANY, "Apply the previewed mutations or try another run.");
    hint->SetFont(hint->GetFont().Italic());
    top->Add(hint, 0, wxLEFT | wxRIGHT | wxBOTTOM, border);
    top->Add(new wxStaticLine(this), 0, wxEXPAND | wxLEFT | wxRIGHT, border);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* accept = new wxButton(this, AcceptId, "Accept");
    accept->SetToolTip("Apply these mutations to the genome");
    auto* tryAgain = new wxButton(this, TryAgainId, "Try Again");
    tryAgain->SetToolTip("Discard these and generate new mutations");
    auto* cancel = new wxButton(this, wxID_CANCEL, "Cancel");
    cancel->SetToolTip("Close the preview and keep the current genome.");
    buttons->Add(accept, 0, wxRIGHT, FromDIP(5));
    buttons->Add(tryAgain, 0, wxRIGHT, FromDIP(5));
    buttons->Add(cancel);
    top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, border);
    // A run that changed nothing makes Try Again the default, so Enter asks for another run; with
    // one mutation or more, Enter accepts.
    wxButton* defaultButton = result.totalMutations > 0 ? accept : tryAgain;
    defaultButton->SetDefault();
    // GTK's Enter presses the focused button, not the default one.
    defaultButton->SetFocus();

    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Answer(Accept, wxID_OK); }, AcceptId);
    // Shares wxID_OK with Accept, so the modal code alone does not show whether the run was
    // accepted.
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Answer(TryAgain, wxID_OK); }, TryAgainId);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Answer(Cancel, wxID_CANCEL); }, wxID_CANCEL);

    SetSizer(top);
    Fit();
    Layout();
    // Taken after Fit, so the minimum is the size that shows all the controls.
    SetMinSize(GetSize());
    CentreOnParent(wxBOTH);
    FitInsideWorkArea(this);
}

void MutationPreviewDialog::Answer(int answer, int code)
{
    // Stored before the dialog ends, so GetChoice is right once the modal call returns. Without an
    // answer, choice keeps its initial Cancel.
    choice = answer;
    FinishDialog(*this, code);
}
