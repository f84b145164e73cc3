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
// Enter alone, as above, for a dialog that keeps the toolkit's own closing keys: Escape presses
// its Cancel button and Ctrl+W does nothing.
void SetupEnterKey(wxDialog* dialog);

} // namespace DialogKeys
