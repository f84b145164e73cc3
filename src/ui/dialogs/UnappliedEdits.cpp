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
    wxWindow* first = edited.front();
    first->Raise();
    PromptMessage message;
    message.parent = first;
    message.caption = "Unapplied Changes";
    const wxString discard = " Closing the window will discard them.\n\nClose anyway?";
    message.text = edited.size() == 1
                       ? wxString::Format("\"%s\" has values you haven't applied with OK.", first->GetLabel())
                       : wxString::Format("%zu gene editors, among them \"%s\", have values you haven't "
                                          "applied with OK.",
                                          edited.size(), first->GetLabel());
    message.text += discard;
    message.icon = PromptIcon::Warning;
    message.buttons = PromptButtons::YesNo;
    message.noIsDefault = true;
    return GetPrompt().ShowMessage(message) == PromptAnswer::Yes;
}
