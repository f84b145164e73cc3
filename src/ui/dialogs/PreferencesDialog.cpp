#include "ui/dialogs/PreferencesDialog.h"

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "ui/DpiScaling.h"
#include "ui/Prompt.h"
#include "ui/dialogs/EngineConnectionDebugDialog.h"

PreferencesDialog::PreferencesDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Preferences", wxDefaultPosition, ScaleSizeForDpi(wxSize(750, 600), parent),
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "dialog")
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* notebook = new wxNotebook(this, wxID_ANY);
    CreateAdvancedTab(notebook);
    sizer->Add(notebook, 1, wxEXPAND | wxALL, FromDIP(10));
    auto* buttons = new wxStdDialogButtonSizer();
    auto* ok = new wxButton(this, wxID_OK, "OK");
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, "Cancel"));
    buttons->Realize();
    sizer->Add(buttons, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(10));
    SetSizer(sizer);
    ok->SetDefault();
}

void PreferencesDialog::CreateAdvancedTab(wxNotebook* notebook)
{
    auto* page = new wxScrolledWindow(notebook, wxID_ANY);
    page->SetScrollRate(0, 5);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* box = new wxStaticBoxSizer(wxVERTICAL, page, "Engine Connection Diagnostics");
    auto* text = new wxStaticText(box->GetStaticBox(), wxID_ANY,
                                  "Check whether Brannock can find and connect to your game.");
    text->Wrap(FromDIP(500));
    box->Add(text, 0, wxALL, FromDIP(10));
    auto* diagnose = new wxButton(box->GetStaticBox(), wxID_ANY, "Diagnose Engine Connection...");
    diagnose->Bind(wxEVT_BUTTON, &PreferencesDialog::OnDiagnoseEngineConnection, this);
    box->Add(diagnose, 0, wxALL, FromDIP(10));
    sizer->Add(box, 0, wxEXPAND | wxALL, FromDIP(10));
    page->SetSizer(sizer);
    notebook->AddPage(page, "Advanced", false);
}

void PreferencesDialog::OnDiagnoseEngineConnection(wxCommandEvent&)
{
    EngineConnectionDebugDialog dialog(this);
    GetPrompt().ShowModalDialog(dialog);
}
