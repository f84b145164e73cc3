#pragma once

#include <wx/dialog.h>

class wxGauge;
class wxStaticText;

// The small window a long operation shows: a line saying what happens and a progress bar. Shown
// modeless by its owner, who destroys it when the work is over; the user cannot close it.
class ProgressDialog : public wxDialog
{
public:
    ProgressDialog(wxWindow* parent, const wxString& title);
    ~ProgressDialog() override;

    // Each repaints at once, so that the change shows while the GUI thread is busy.
    void SetMessage(const wxString& text);
    void Pulse();
    // Nothing for a total of 0 or less; the bar shows min(current, total) of total.
    void SetProgress(int current, int total);

protected:
    wxStaticText* message;
    wxGauge* gauge;

private:
    void OnClose(wxCloseEvent& event);

    int range = 100;
};
