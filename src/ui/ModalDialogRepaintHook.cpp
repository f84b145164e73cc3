/*
 * Lets modal dialogs open normally and invalidates the visible top-level windows when one ends.
 */
#include "ui/ModalDialogRepaintHook.h"

#include <wx/toplevel.h>

int ModalDialogRepaintHook::Enter(wxDialog* /*dialog*/)
{
    // Any other value would become the dialog's result without it being shown.
    return wxID_NONE;
}

void ModalDialogRepaintHook::Exit(wxDialog* /*dialog*/)
{
    RepaintShownTopLevelWindows();
}

void RepaintShownTopLevelWindows()
{
    for (wxWindow* window : wxTopLevelWindows)
    {
        if (window->IsShown())
            window->Refresh(true);
    }
}
