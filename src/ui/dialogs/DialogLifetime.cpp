#include "ui/dialogs/DialogLifetime.h"

#include <exception>

#include <wx/app.h>
#include <wx/toplevel.h>

#include "ui/Prompt.h"
#include "ui/dialogs/GeneFieldBinding.h"

bool IsLiveTopLevelWindow(const wxWindow* window)
{
    // Only pointers are compared until the window is known to exist.
    if (!window)
        return false;
    for (const wxWindow* topLevel : wxTopLevelWindows)
    {
        if (topLevel == window)
            return !window->IsBeingDeleted() &&
                   !(wxTheApp && wxTheApp->IsScheduledForDestruction(const_cast<wxWindow*>(window)));
    }
    return false;
}

bool RunDialogRefresh(wxWindow* dialog, const std::function<void()>& refresh)
{
    try
    {
        refresh();
        return true;
    }
    catch (const MissingFieldDefinition&)
    {
        // The user has been told which field is missing.
    }
    catch (const std::exception& error)
    {
        ShowMessageBox(nullptr, "Error",
                       wxString::FromUTF8(error.what()) +
                           "\n\nThe dialog could not show the gene and has been closed.",
                       PromptIcon::Error);
    }
    // Half reloaded, it would show values the gene does not hold, and OK would save them.
    if (IsLiveTopLevelWindow(dialog))
        dialog->Close(true);
    return false;
}
