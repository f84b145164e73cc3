/*
 * Lists the genomes of a file and keeps the name the user picks. List rows and the names vector
 * share one order, so a row number is also an index into names. OK and a double-click both go
 * through OnOK, which stays open until a row is selected; OnOK and OnCancel set chosenName before
 * Finish closes the dialog.
 */
#include "ui/SelectGenomeFileDialog.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "ui/Prompt.h"
#include "ui/WorkArea.h"

SelectGenomeFileDialog::SelectGenomeFileDialog(wxWindow* parent, const std::vector<std::string>& names)
    : wxDialog(parent, wxID_ANY, "Select Genome File", wxDefaultPosition, wxSize(400, 300),
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "dialog"),
      names(names)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, "Choose which genome to open from this file.",
                                wxDefaultPosition, wxDefaultSize, 0, "staticText"),
               0, wxALL | wxEXPAND, 10);
    list = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_SINGLE,
                         wxDefaultValidator, "listBox");
    for (const std::string& name : names)
        list->Append(wxString::FromUTF8(name));
    sizer->Add(list, 1, wxALL | wxEXPAND, 10);
    sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxALIGN_CENTER, 10);
    SetSizer(sizer);
    Centre(wxBOTH);
    FitInsideWorkArea(this);
    // The first row is preselected, so OK works at once; selecting in an empty list would be an
    // error.
    if (list->GetCount() > 0)
        list->SetSelection(0);
    Bind(wxEVT_BUTTON, &SelectGenomeFileDialog::OnOK, this, wxID_OK);
    Bind(wxEVT_BUTTON, &SelectGenomeFileDialog::OnCancel, this, wxID_CANCEL);
    list->Bind(wxEVT_LISTBOX_DCLICK, &SelectGenomeFileDialog::OnOK, this);
}

void SelectGenomeFileDialog::OnOK(wxCommandEvent&)
{
    const int row = list->GetSelection();
    // wxNOT_FOUND is -1, so it is tested before the cast to an unsigned type. With three names,
    // rows 0 to 2 pass.
    if (row == wxNOT_FOUND || static_cast<std::size_t>(row) >= names.size())
    {
        PromptMessage message;
        message.parent = this;
        message.caption = "No Selection";
        message.text = "Please select a genome file.";
        message.icon = PromptIcon::Warning;
        GetPrompt().ShowMessage(message);
        return;
    }
    // Taken from the vector and not from the list's label, so the caller gets the original bytes
    // without a conversion.
    chosenName = names[static_cast<std::size_t>(row)];
    Finish(wxID_OK);
}

void SelectGenomeFileDialog::OnCancel(wxCommandEvent&)
{
    // After a cancel GetChosenName is empty.
    chosenName.clear();
    Finish(wxID_CANCEL);
}

void SelectGenomeFileDialog::Finish(int result)
{
    FinishDialog(*this, result);
}
