#pragma once

#include <optional>

#include <wx/timer.h>

#include "ui/ProgressDialog.h"
#include "ui/mainwindow/GenomeLoadInputFilter.h"

// The "Loading Genome" dialog of a main window. From its construction to its destruction its
// input filter holds off the user in every window; the dialog itself shows only when the load
// takes longer than ShowDelayMs, so a quick load never flashes it, and then pulses its gauge.
class GenomeLoadProgressDialog final : public ProgressDialog
{
public:
    static constexpr int ShowDelayMs = 200;
    static constexpr int PulseIntervalMs = 100;

    explicit GenomeLoadProgressDialog(wxWindow* parent);
    ~GenomeLoadProgressDialog() override;

private:
    GenomeLoadInputFilter inputFilter;
    wxTimer showTimer;
    wxTimer pulseTimer;
};

// Another wait before the dialog shows, so that a test on a busy machine can tell a quick load
// from a slow one; none for the usual wait.
void SetLoadingDialogDelayForTesting(std::optional<int> delayMs);
