#pragma once

#include <wx/string.h>

class wxWindow;

enum class PromptIcon
{
    Information,
    Warning,
    Error,
};

enum class PromptButtons
{
    Ok,
    YesNo,
};

enum class PromptAnswer
{
    Ok,
    Yes,
    No,
};

struct PromptMessage
{
    wxWindow* parent = nullptr; // none: no owner window
    wxString caption;
    wxString text;
    PromptIcon icon = PromptIcon::Information;
    PromptButtons buttons = PromptButtons::Ok;
    // Labels instead of "Yes" and "No"; the affirmative button is the default one.
    wxString yesLabel;
    wxString noLabel;
};

// Everything that waits for the user or hands over to the desktop goes through here, so that
// tests can script the answers and never block on a modal dialog.
class Prompt
{
public:
    virtual ~Prompt() = default;
    virtual PromptAnswer ShowMessage(const PromptMessage& message) = 0;
    // Both hand the address over as one argument, never through a shell; failures are ignored.
    virtual void OpenWebPage(const wxString& address) = 0;
    virtual void OpenFolder(const wxString& path) = 0;
};

// The toolkit's dialogs unless a test has installed its own.
Prompt& GetPrompt();
// Not owned; null brings the toolkit's dialogs back.
void SetPrompt(Prompt* prompt);
