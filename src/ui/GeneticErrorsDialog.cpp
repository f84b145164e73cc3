#include "ui/GeneticErrorsDialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

wxString FormatGeneticErrorLines(const GeneticErrorList& errors)
{
    wxString text;
    for (const auto& [position, group] : errors.GetGroups())
    {
        for (const GeneticError& error : group.errors)
        {
            text << wxString::Format("Gene %llu (%s): %s ", static_cast<unsigned long long>(position),
                                     wxString::FromUTF8(group.typeName), wxString::FromUTF8(error.fieldName));
            text << wxString::Format("stored %s, read as %s (valid %s)",
                                     wxString::FromUTF8(GeneticError::FormatValue(error, error.storedValue)),
                                     wxString::FromUTF8(GeneticError::FormatValue(error, error.readValue)),
                                     wxString::FromUTF8(GeneticError::ValidRangeText(error)));
            if (!error.description.empty())
                text << " - " << wxString::FromUTF8(error.description);
            text << "\n";
        }
    }
    return text;
}

GeneticErrorsDialog::GeneticErrorsDialog(wxWindow* parent, const GeneticErrorList& errors)
    : wxDialog(parent, wxID_ANY, "Genetic Errors Report", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* text = new wxTextCtrl(this, wxID_ANY, FormatGeneticErrorLines(errors), wxDefaultPosition,
                                FromDIP(wxSize(640, 400)), wxTE_MULTILINE | wxTE_READONLY | wxTE_DONTWRAP);
    sizer->Add(text, 1, wxEXPAND | wxALL, FromDIP(10));
    sizer->Add(CreateStdDialogButtonSizer(wxOK), 0, wxALIGN_RIGHT | wxALL, FromDIP(10));
    SetSizerAndFit(sizer);
}
