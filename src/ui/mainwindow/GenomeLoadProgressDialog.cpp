/*
 * Blocks input through an application-wide filter for the dialog's whole life, while two timers
 * control what the user sees. The one-shot showTimer reveals the dialog and starts pulseTimer,
 * which then moves the gauge until destruction.
 */
#include "ui/mainwindow/GenomeLoadProgressDialog.h"

#include <wx/app.h>
#include <wx/gauge.h>
#include <wx/stattext.h>

namespace
{

// Shared by all loading dialogs and read once, in the constructor, so a change affects only
// dialogs created afterwards.
std::optional<int> testingDelayMs;

} // namespace

GenomeLoadProgressDialog::GenomeLoadProgressDialog(wxWindow* parent)
    : ProgressDialog(parent, "Loading Genome")
{
    wxEvtHandler::AddFilter(&inputFilter);
    showTimer.SetOwner(this);
    message->SetLabel("Reading genome file...");
    Update();
    gauge->Pulse();
    Update();
    Bind(
        wxEVT_TIMER,
        [this](wxTimerEvent&)
        {
            Show(true);
            // GTK moves a pulsing bar one step per pulse, so it keeps pulsing while the load runs.
            pulseTimer.Start(PulseIntervalMs);
        },
        showTimer.GetId());
    pulseTimer.SetOwner(this);
    Bind(
        wxEVT_TIMER, [this](wxTimerEvent&) { gauge->Pulse(); }, pulseTimer.GetId());
    showTimer.StartOnce(testingDelayMs.value_or(ShowDelayMs));
}

GenomeLoadProgressDialog::~GenomeLoadProgressDialog()
{
    // Both timers stop first so that neither can show or pulse a dialog being torn down. The
    // filter is removed explicitly because wxWidgets keeps a pointer to this member.
    showTimer.Stop();
    pulseTimer.Stop();
    Hide();
    wxEvtHandler::RemoveFilter(&inputFilter);
}

void SetLoadingDialogDelayForTesting(std::optional<int> delayMs)
{
    testingDelayMs = delayMs;
}
