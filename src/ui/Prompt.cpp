#include "ui/Prompt.h"

#include <wx/msgdlg.h>
#include <wx/utils.h>

namespace
{

class ToolkitPrompt final : public Prompt
{
public:
    PromptAnswer ShowMessage(const PromptMessage& message) override
    {
        long style = message.buttons == PromptButtons::YesNo ? wxYES_NO | wxYES_DEFAULT : wxOK;
        switch (message.icon)
        {
        case PromptIcon::Information:
            style |= wxICON_INFORMATION;
            break;
        case PromptIcon::Warning:
            style |= wxICON_WARNING;
            break;
        case PromptIcon::Error:
            style |= wxICON_ERROR;
            break;
        }
        wxMessageDialog dialog(message.parent, message.text, message.caption, style);
        if (message.buttons == PromptButtons::YesNo && !message.yesLabel.empty())
            dialog.SetYesNoLabels(message.yesLabel, message.noLabel);
        const int result = dialog.ShowModal();
        if (message.buttons == PromptButtons::Ok)
            return PromptAnswer::Ok;
        return result == wxID_YES ? PromptAnswer::Yes : PromptAnswer::No;
    }

    void OpenWebPage(const wxString& address) override { wxLaunchDefaultBrowser(address); }

    void OpenFolder(const wxString& path) override { wxLaunchDefaultApplication(path); }
};

Prompt* installedPrompt = nullptr;

} // namespace

Prompt& GetPrompt()
{
    static ToolkitPrompt toolkitPrompt;
    return installedPrompt ? *installedPrompt : toolkitPrompt;
}

void SetPrompt(Prompt* prompt)
{
    installedPrompt = prompt;
}
