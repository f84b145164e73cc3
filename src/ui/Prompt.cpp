/*
 * Shows the toolkit's message boxes, file, folder and colour choosers and desktop hand-overs
 * behind the Prompt interface. GetPrompt picks the object that answers: the one SetPrompt
 * installed, or else a built-in one that opens real dialogs. ShowMessageBox and AskYesNo build a
 * PromptMessage and send it through GetPrompt, so a replacement sees their calls too. The
 * installed pointer is the one piece of shared state. FinishDialog stands apart and ends a dialog
 * whether or not it runs modally.
 */
#include "ui/Prompt.h"

#include <wx/aboutdlg.h>
#include <wx/colordlg.h>
#include <wx/dialog.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include "ui/WorkArea.h"

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

namespace
{

long IconStyle(PromptIcon icon)
{
    switch (icon)
    {
    case PromptIcon::Information:
        return wxICON_INFORMATION;
    case PromptIcon::Warning:
        return wxICON_WARNING;
    case PromptIcon::Error:
        return wxICON_ERROR;
    case PromptIcon::Question:
        return wxICON_QUESTION;
    }
    // Reached only by a value outside the enumerators, which then shows as information.
    return wxICON_INFORMATION;
}

long ButtonStyle(const PromptMessage& message)
{
    switch (message.buttons)
    {
    case PromptButtons::Ok:
        return wxOK;
    case PromptButtons::YesNo:
        // For example, YesNo with noIsDefault set gives wxYES_NO | wxNO_DEFAULT, so Enter answers
        // No.
        return wxYES_NO | (message.noIsDefault ? wxNO_DEFAULT : wxYES_DEFAULT);
    case PromptButtons::YesNoCancel:
        return wxYES_NO | wxCANCEL | (message.noIsDefault ? wxNO_DEFAULT : wxYES_DEFAULT);
    }
    return wxOK;
}

// Without an icon of the program's own the desktop's about box shows a missing-image sign.
void ClearAboutBoxLogo()
{
#ifdef __WXGTK__
    GList* windows = gtk_window_list_toplevels();
    for (GList* walk = windows; walk; walk = walk->next)
    {
        // The list holds the toplevel windows of the whole process, so each is tested before the
        // cast.
        if (GTK_IS_ABOUT_DIALOG(walk->data))
            gtk_about_dialog_set_logo_icon_name(GTK_ABOUT_DIALOG(walk->data), nullptr);
    }
    // Frees the list cells only; the windows still belong to GTK.
    g_list_free(windows);
#endif
}

class ToolkitPrompt final : public Prompt
{
public:
    PromptAnswer ShowMessage(const PromptMessage& message) override
    {
        wxMessageDialog dialog(message.parent, message.text, message.caption,
                               ButtonStyle(message) | IconStyle(message.icon));
        // The two labels go together: yesLabel decides, and a noLabel without it has no effect.
        if (message.buttons != PromptButtons::Ok && !message.yesLabel.empty())
            dialog.SetYesNoLabels(message.yesLabel, message.noLabel);
        const int result = dialog.ShowModal();
        // A box with just OK answers Ok however it was closed, so the result is not looked at.
        if (message.buttons == PromptButtons::Ok)
            return PromptAnswer::Ok;
        if (result == wxID_YES)
            return PromptAnswer::Yes;
        if (result == wxID_NO)
            return PromptAnswer::No;
        // Neither Yes nor No was pressed. That is Cancel only where a Cancel button was offered; a
        // plain Yes/No question counts it as No.
        return message.buttons == PromptButtons::YesNoCancel ? PromptAnswer::Cancel : PromptAnswer::No;
    }

    wxString ChooseFile(const FileChoice& choice) override
    {
        const long style = choice.save ? wxFD_SAVE | wxFD_OVERWRITE_PROMPT : wxFD_OPEN;
        wxFileDialog dialog(choice.parent, choice.message, choice.folder, choice.fileName, choice.wildcard,
                            style, wxDefaultPosition, wxDefaultSize, "filedlg");
        // Arranged before ShowModal, which does not return until the dialog has closed.
        FitInsideWorkAreaOnceShown(&dialog);
        return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
    }

    std::vector<wxString> ChooseFiles(const FileChoice& choice) override
    {
        wxFileDialog dialog(choice.parent, choice.message, choice.folder, choice.fileName, choice.wildcard,
                            wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_MULTIPLE, wxDefaultPosition,
                            wxDefaultSize, "filedlg");
        FitInsideWorkAreaOnceShown(&dialog);
        if (dialog.ShowModal() != wxID_OK)
            return {};
        wxArrayString paths;
        dialog.GetPaths(paths);
        return std::vector<wxString>(paths.begin(), paths.end());
    }

    wxString ChooseFolder(const FolderChoice& choice) override
    {
        wxDirDialog dialog(choice.parent, choice.message, choice.folder,
                           choice.mayCreate ? wxDD_DEFAULT_STYLE : wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
        FitInsideWorkAreaOnceShown(&dialog);
        return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
    }

    int ShowModalDialog(wxDialog& dialog) override { return dialog.ShowModal(); }
    std::optional<wxColour> ChooseColour(wxWindow* parent, const wxColour& start) override
    {
        wxColourData data;
        data.SetChooseFull(true);
        data.SetColour(start);
        wxColourDialog dialog(parent, &data);
        // The pick is read back from the dialog's own colour data; the local data only supplies
        // the start values.
        if (dialog.ShowModal() != wxID_OK)
            return std::nullopt;
        return dialog.GetColourData().GetColour();
    }

    void OpenWebPage(const wxString& address) override { wxLaunchDefaultBrowser(address); }
    void ShowAboutBox(const wxAboutDialogInfo& info, wxWindow* parent) override
    {
        wxAboutBox(info, parent);
        // Has to follow wxAboutBox, since the logo is cleared on a dialog that is already among
        // the toplevel windows.
        if (!info.HasIcon())
            ClearAboutBoxLogo();
    }

    void OpenFolder(const wxString& path) override { wxLaunchDefaultApplication(path); }
};

// Not owned; null selects the built-in prompt.
Prompt* installedPrompt = nullptr;

} // namespace

Prompt& GetPrompt()
{
    // Built on the first call. The installed pointer is tested on every call, so SetPrompt takes
    // effect from the next GetPrompt, while a reference fetched earlier still names the previous
    // prompt.
    static ToolkitPrompt toolkitPrompt;
    return installedPrompt ? *installedPrompt : toolkitPrompt;
}

void SetPrompt(Prompt* prompt)
{
    installedPrompt = prompt;
}

void FinishDialog(wxDialog& dialog, int code)
{
    // EndModal is valid only while the modal loop runs. Otherwise only the return code is stored,
    // and the dialog is neither hidden nor destroyed.
    if (dialog.IsModal())
        dialog.EndModal(code);
    else
        dialog.SetReturnCode(code);
}

namespace
{

// Buttons, labels and noIsDefault keep the struct's defaults, so the result is an OK message until
// the caller changes it.
PromptMessage MessageOf(wxWindow* parent, const wxString& caption, const wxString& text, PromptIcon icon)
{
    PromptMessage message;
    message.parent = parent;
    message.caption = caption;
    message.text = text;
    message.icon = icon;
    return message;
}

} // namespace

void ShowMessageBox(wxWindow* parent, const wxString& caption, const wxString& text, PromptIcon icon)
{
    GetPrompt().ShowMessage(MessageOf(parent, caption, text, icon));
}

bool AskYesNo(wxWindow* parent, const wxString& caption, const wxString& text, PromptIcon icon,
              PromptAnswer defaultAnswer)
{
    PromptMessage message = MessageOf(parent, caption, text, icon);
    message.buttons = PromptButtons::YesNo;
    // Any answer other than Yes makes No the default button, Ok and Cancel included.
    message.noIsDefault = defaultAnswer != PromptAnswer::Yes;
    return GetPrompt().ShowMessage(message) == PromptAnswer::Yes;
}
