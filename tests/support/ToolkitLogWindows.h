#pragma once

#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

// The program's own log target for one test: the toolkit's log, which shows each warning in a
// message box when the program is next idle. The boxes it would show are kept here instead of
// waiting for a click.
class ToolkitLogWindows final : public wxModalDialogHook
{
public:
    ToolkitLogWindows() : previous(wxLog::SetActiveTarget(new wxLogGui)) { Register(); }
    ~ToolkitLogWindows() override
    {
        Unregister();
        delete wxLog::SetActiveTarget(previous);
    }
    ToolkitLogWindows(const ToolkitLogWindows&) = delete;
    ToolkitLogWindows& operator=(const ToolkitLogWindows&) = delete;

    // Title and text of every box that came up.
    std::vector<std::string> shown;

protected:
    int Enter(wxDialog* dialog) override
    {
        std::string text = dialog->GetTitle().utf8_string();
        if (const auto* message = dynamic_cast<wxMessageDialog*>(dialog))
            text = (message->GetCaption() + ": " + message->GetMessage()).utf8_string();
        shown.push_back(text);
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}

private:
    wxLog* previous;
};
