#pragma once

#include <wx/modalhook.h>

// Repaints every shown top-level window after a modal dialog closes, so that none keeps the image
// of the dialog that covered it. Code that runs a modal loop the toolkit does not see calls
// RepaintShownTopLevelWindows itself.
class ModalDialogRepaintHook final : public wxModalDialogHook
{
protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;
};

void RepaintShownTopLevelWindows();
