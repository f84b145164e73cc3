#pragma once

#include <wx/string.h>

#include <optional>
#include <vector>

#include <wx/colour.h>

class wxAboutDialogInfo;
class wxDialog;
class wxWindow;

enum class PromptIcon
{
    Information,
    Warning,
    Error,
    Question,
};

enum class PromptButtons
{
    Ok,
    YesNo,
    YesNoCancel,
};

enum class PromptAnswer
{
    Ok,
    Yes,
    No,
    Cancel,
};

struct PromptMessage
{
    wxWindow* parent = nullptr; // none: no owner window
    wxString caption;
    wxString text;
    PromptIcon icon = PromptIcon::Information;
    PromptButtons buttons = PromptButtons::Ok;
    // Labels instead of "Yes" and "No"; the affirmative button is the default one unless
    // noIsDefault is set, as for questions that risk data.
    wxString yesLabel;
    wxString noLabel;
    bool noIsDefault = false;
};

struct FileChoice
{
    wxWindow* parent = nullptr;
    wxString message;
    wxString folder; // the folder the dialog starts in; empty for the toolkit's choice
    wxString fileName;
    wxString wildcard;
    bool save = false; // a save dialog that asks before overwriting; else an open dialog
};

struct FolderChoice
{
    wxWindow* parent = nullptr;
    wxString message;
    wxString folder;        // the folder the dialog starts in; empty for the toolkit's choice
    bool mayCreate = false; // the dialog offers to make a new folder
};

// Everything that waits for the user or hands over to the desktop goes through here, so that
// tests can script the answers and never block on a modal dialog.
class Prompt
{
public:
    virtual ~Prompt() = default;
    virtual PromptAnswer ShowMessage(const PromptMessage& message) = 0;
    // The chosen path; empty when the user cancelled.
    virtual wxString ChooseFile(const FileChoice& choice) = 0;
    // Several existing files of an open dialog; none when the user cancelled.
    virtual std::vector<wxString> ChooseFiles(const FileChoice& choice) = 0;
    // An existing folder; empty when the user cancelled.
    virtual wxString ChooseFolder(const FolderChoice& choice) = 0;
    // Shows one of the program's own dialogs modally and gives the button that ended it.
    virtual int ShowModalDialog(wxDialog& dialog) = 0;
    // The colour chooser with its full palette, starting at the colour; none when cancelled.
    virtual std::optional<wxColour> ChooseColour(wxWindow* parent, const wxColour& start) = 0;
    // Both hand the address over as one argument, never through a shell; failures are ignored.
    virtual void OpenWebPage(const wxString& address) = 0;
    virtual void OpenFolder(const wxString& path) = 0;
    // The toolkit's About box.
    virtual void ShowAboutBox(const wxAboutDialogInfo& info, wxWindow* parent) = 0;
};

// Ends a dialog with the code; one that a test drives without showing it modally keeps the code.
void FinishDialog(wxDialog& dialog, int code);

// A message with an OK button.
void ShowMessageBox(wxWindow* parent, const wxString& caption, const wxString& text, PromptIcon icon);

// A Yes/No question. Its default is No, since most of them replace, discard or remove something;
// a question whose Yes is the expected answer gives Yes.
bool AskYesNo(wxWindow* parent, const wxString& caption, const wxString& text, PromptIcon icon,
              PromptAnswer defaultAnswer = PromptAnswer::No);

// The toolkit's dialogs unless a test has installed its own.
Prompt& GetPrompt();
// Not owned; null brings the toolkit's dialogs back.
void SetPrompt(Prompt* prompt);
