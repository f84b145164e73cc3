#pragma once

class wxDialog;
class wxTopLevelWindow;

// The closing keys that every gene dialog and its help window share.
namespace DialogKeys
{

// Clicks the window's default button when it has one that is enabled and shown.
bool PressDefaultButton(wxTopLevelWindow* window);
// Escape, and Ctrl+W outside text entries, act as Cancel: the dialog's Cancel handling runs, then
// a modal dialog ends with Cancel and a modeless one is asked to close. Enter presses the default
// button unless the focused control takes Enter itself (a text that breaks lines or commits on
// Enter, an open list, a button).
void SetupDialogAccelerators(wxDialog* dialog);

} // namespace DialogKeys
