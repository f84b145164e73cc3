/*
 * Collects the frame's live gene editors that still hold unapplied edits and asks about them in a
 * single prompt, so several open editors cost the user one question.
 */
#include "ui/dialogs/UnappliedEdits.h"

#include <vector>

#include <wx/window.h>

#include "ui/Prompt.h"
#include "ui/dialogs/DialogLifetime.h"
#include "ui/dialogs/GeneEditDialogInterface.h"

bool ConfirmDroppingUnappliedEdits(wxWindow& frame)
{
    std::vector<wxWindow*> edited;
    for (wxWindow* child : frame.GetChildren())
    {
        const GeneEditDialogInterface* editor = GeneDialogInterfaceOf(child);
        if (editor && IsLiveTopLevelWindow(child) && editor->HasUnappliedEdits())
            edited.push_back(child);
    }
    if (edited.empty())
        return true;
    // The list is not empty here, so front() is valid; it is the earliest match in the frame's
    // child order, and the prompt names it.
    wxWindow* first = edited.front();
    first->Raise();
    const wxString discard = " Closing the window will discard them.\n\nClose anyway?";
    const wxString text =
        edited.size() == 1
            ? wxString::Format("\"%s\" has values you haven't applied with OK.", first->GetLabel())
            : wxString::Format(
                  "%zu gene editors, among them \"%s\", have values you haven't applied with OK.",
                  edited.size(), first->GetLabel());
    return AskYesNo(first, "Unapplied Changes", text + discard, PromptIcon::Warning);
}
