#pragma once

class wxDialog;

// The closing keys that every gene dialog and its help window share.
namespace DialogKeys
{

// Escape, and Ctrl+W outside text entries, act as Cancel: the dialog's Cancel handling runs, then
// a modal dialog ends with Cancel and a modeless one is asked to close. Enter presses the default
// button unless the focused control takes Enter itself (a text that breaks lines or commits on
// Enter, an open list, a button).
void SetupDialogAccelerators(wxDialog* dialog);

} // namespace DialogKeys
