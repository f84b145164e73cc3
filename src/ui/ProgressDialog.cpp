/*
 * Shows a message above a gauge that the owner drives, either by pulsing or with a count and a
 * total. Each call ends in Update, so the change is painted at once, even while the owner's work
 * keeps the event loop waiting.
 */
#include "ui/ProgressDialog.h"

#include <algorithm>

#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "ui/WorkArea.h"

ProgressDialog::ProgressDialog(wxWindow* parent, const wxString& title)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxCAPTION | wxSYSTEM_MENU)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->AddSpacer(FromDIP(24));
    message = new wxStaticText(this, wxID_ANY, "Thinking ...", wxDefaultPosition, wxSize(FromDIP(325), -1));
    sizer->Add(message, 0, wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(12));
    gauge = new wxGauge(this, wxID_ANY, range, wxDefaultPosition, FromDIP(wxSize(325, 17)), wxGA_HORIZONTAL);
    sizer->Add(gauge, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(12));
    sizer->AddSpacer(FromDIP(5));
    SetSizerAndFit(sizer);
    CentreOnParent(wxBOTH);
    FitInsideWorkArea(this);
    // Takes the place of wxDialog's own close handling, which would end the dialog as cancelled.
    Bind(wxEVT_CLOSE_WINDOW, &ProgressDialog::OnClose, this);
}

ProgressDialog::~ProgressDialog() = default;

void ProgressDialog::SetMessage(const wxString& text)
{
    message->SetLabel(text);
    Update();
}

void ProgressDialog::Pulse()
{
    gauge->Pulse();
    Update();
}

void ProgressDialog::SetProgress(int current, int total)
{
    // Without a positive total there is no scale, so the gauge stays as it was.
    if (total <= 0)
        return;
    if (total != range)
    {
        range = total;
        gauge->SetRange(total);
    }
    // A count past the total shows as full: 12 of 10 sets 10.
    gauge->SetValue(std::min(current, total));
    Update();
}

void ProgressDialog::OnClose(wxCloseEvent& event)
{
    // Only the owner ends the dialog.
    if (event.CanVeto())
        event.Veto();
}
