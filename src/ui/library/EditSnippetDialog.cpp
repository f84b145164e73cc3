/*
 * Edits a snippet's name, description and tags in a modal form. SetMetadata fills the controls and
 * keeps the whole record, OnOK checks the name and completes the tags, and GetMetadata builds the
 * result from the kept record and the controls. The caller therefore sets the record before
 * showing the dialog and reads it back before destroying it.
 */
#include "ui/library/EditSnippetDialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "ui/DpiScaling.h"
#include "ui/Prompt.h"
#include "ui/WorkArea.h"
#include "ui/library/TagInputWidget.h"
#include "view/library/TagRules.h"

namespace
{

std::string Utf8(const wxString& text)
{
    return std::string(text.utf8_str());
}

} // namespace

EditSnippetDialog::EditSnippetDialog(wxWindow* parent, const wxString& title)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, ScaleSizeForDpi(wxSize(500, 400), parent))
{
    CreateControls();
    CentreOnParent();
    FitInsideWorkArea(this);
    nameField->SetFocus();
}

EditSnippetDialog::~EditSnippetDialog() = default;

void EditSnippetDialog::CreateControls()
{
    const int border = FromDIP(10);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, "Name:"), 0, wxLEFT | wxRIGHT | wxTOP, border);
    nameField = new wxTextCtrl(this, wxID_ANY);
    nameField->SetHint("Enter snippet name...");
    sizer->Add(nameField, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, border);
    sizer->Add(new wxStaticText(this, wxID_ANY, "Description (optional):"), 0, wxLEFT | wxRIGHT | wxTOP,
               border);
    descriptionField =
        new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE);
    // A width of -1 sets no minimum and leaves the width to the sizer; only the height is held to
    // 100 scaled pixels.
    descriptionField->SetMinSize(wxSize(-1, FromDIP(100)));
    sizer->Add(descriptionField, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, border);
    sizer->Add(new wxStaticText(this, wxID_ANY, "Tags (optional):"), 0, wxLEFT | wxRIGHT | wxTOP, border);
    tagInput = new TagInputWidget(this, wxID_ANY);
    sizer->Add(tagInput, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, border);
    sizer->AddStretchSpacer(1);
    sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, border);
    SetSizer(sizer);
    // The button exists only after CreateStdDialogButtonSizer has run. OnOK does not skip the
    // event, so the dialog's own OK handling stays out and a blank name can keep the dialog open.
    if (wxWindow* ok = FindWindow(wxID_OK))
        ok->Bind(wxEVT_BUTTON, &EditSnippetDialog::OnOK, this);
}

void EditSnippetDialog::SetMetadata(const SnippetMetadata& metadata)
{
    stored = metadata;
    nameField->SetValue(wxString::FromUTF8(metadata.name));
    descriptionField->SetValue(wxString::FromUTF8(metadata.description));
    tagInput->SetTags(metadata.tags);
}

SnippetMetadata EditSnippetDialog::GetMetadata() const
{
    // Starting from the stored record carries over the fields that have no control here.
    SnippetMetadata metadata = stored;
    metadata.name = TrimTrailingSpace(Utf8(nameField->GetValue()));
    metadata.description = TrimTrailingSpace(Utf8(descriptionField->GetValue()));
    metadata.tags = tagInput->GetTags();
    return metadata;
}

void EditSnippetDialog::OnOK(wxCommandEvent&)
{
    if (TrimTrailingSpace(Utf8(nameField->GetValue())).empty())
    {
        ShowMessageBox(this, "Validation Error", "Please enter a name for the snippet.", PromptIcon::Warning);
        nameField->SetFocus();
        return;
    }
    // Text still being typed becomes a tag before the dialog ends, so that GetTags can return it
    // to the caller of GetMetadata.
    tagInput->CommitPendingInput();
    FinishDialog(*this, wxID_OK);
}
