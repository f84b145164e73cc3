#pragma once

#include <wx/eventfilter.h>

// While a genome loads, no window of the application takes user input or a close request it may
// refuse; painting, timers, queued calls and closes that cannot be refused go on.
class GenomeLoadInputFilter final : public wxEventFilter
{
public:
    int FilterEvent(wxEvent& event) override;
};
