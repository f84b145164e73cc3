/*
 * Connects the OK button to ApplyGeneEdit, which sees this dialog as a GeneEditTarget and calls
 * back through the overrides here for messages, questions and the new gene. OnOK collects the
 * genome, history and new gene's genome, and turns an exception into a message with the dialog
 * still open.
 */
#include "ui/dialogs/ApplyingGeneDialog.h"

#include <exception>
#include <utility>

#include <wx/button.h>

#include "model/Gene.h"
#include "ui/PageHost.h"
#include "ui/Prompt.h"

ApplyingGeneDialog::ApplyingGeneDialog(DialogContext context, const GeneTypeInfo& geneType,
                                       std::string batchDescription)
    : StandardGeneDialog(std::move(context), geneType), batchDescription(std::move(batchDescription))
{
    Bind(wxEVT_BUTTON, &ApplyingGeneDialog::OnOK, this, wxID_OK);
}

void ApplyingGeneDialog::ShowError(const std::string& caption, const std::string& text)
{
    ShowMessageBox(nullptr, wxString::FromUTF8(caption), wxString::FromUTF8(text), PromptIcon::Error);
}

bool ApplyingGeneDialog::AskYesNo(const std::string& caption, const std::string& text)
{
    // Any answer but Yes, such as a dismissed prompt, counts as no.
    PromptMessage message;
    message.caption = wxString::FromUTF8(caption);
    message.text = wxString::FromUTF8(text);
    message.icon = PromptIcon::Warning;
    message.buttons = PromptButtons::YesNo;
    return GetPrompt().ShowMessage(message) == PromptAnswer::Yes;
}

void ApplyingGeneDialog::DropNewGene()
{
    context.newGene.reset();
}

std::string ApplyingGeneDialog::GetNewGeneCaption() const
{
    // A name typed but not yet applied goes before the gene's present name.
    const wxString& caption = context.pendingName.empty() ? context.geneName : context.pendingName;
    return caption.utf8_string();
}

void ApplyingGeneDialog::OnOK(wxCommandEvent&)
{
    PageHost* window = context.pageHost;
    GeneEditPlace place;
    // Without a main window both the genome and the history are null, while a new gene still
    // brings the genome from its context.
    place.genome = window ? window->GetDocument().GetGenome() : nullptr;
    place.history = window ? window->GetDocument().history : nullptr;
    place.newGeneGenome = context.genome;
    try
    {
        ApplyGeneEdit(*this, place, GetGeneType(), batchDescription);
    }
    catch (const std::exception& error)
    {
        // The edit did not go in: the dialog stays, open and registered, with its values.
        RegisterAgain();
        ShowMessageBox(this, "Error", wxString::FromUTF8(error.what()), PromptIcon::Error);
    }
}
