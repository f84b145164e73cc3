#include "ui/dialogs/NewGeneDialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "ui/MainWindow.h"

NewGeneDialog::NewGeneDialog(MainWindow* window, Genome*, std::size_t insertPosition)
    : wxDialog(window, wxID_ANY, "New Gene"), insertPosition(insertPosition)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    const wxString where = insertPosition == AtEnd ? wxString("at the end of the genome")
                                                   : wxString::Format("at position %zu", insertPosition);
    sizer->Add(new wxStaticText(this, wxID_ANY,
                                "New genes would go " + where +
                                    ", but creating genes is not available in this version."),
               0, wxALL, FromDIP(12));
    sizer->Add(CreateStdDialogButtonSizer(wxCLOSE), 0, wxALIGN_RIGHT | wxALL, FromDIP(8));
    SetSizerAndFit(sizer);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Destroy(); }, wxID_CLOSE);
}
