#pragma once

class Gene;
class wxBoxSizer;
class wxButton;
class wxDialog;
class wxEvtHandler;
class wxTopLevelWindow;
class wxWindow;

// The button row and the closing keys that every gene dialog shares.
namespace DialogButtonUtils
{

// The ids of the row's buttons; other code binds them, so they must not change.
constexpr int NotesButtonId = 2000;

// "Notes" at the left end of the row, followed by a stretchable space.
wxButton* AddNotesButton(wxWindow* parent, wxBoxSizer* row, wxEvtHandler* handler, int id);
// Notes, Help (when the gene's type has help texts for its generation), space, OK (the default
// button), Cancel. The caller adds the row to its sizer and binds Notes, OK and Cancel.
wxBoxSizer* CreateStandardButtonLayout(wxWindow* parent, wxEvtHandler* handler, int notesButtonId,
                                       const Gene* gene);
// Clicks the window's default button when it has one that is enabled and shown.
bool PressDefaultButton(wxTopLevelWindow* window);
// Escape, and Ctrl+W outside text entries, act as Cancel: the dialog's Cancel handling runs, then
// a modal dialog ends with Cancel and a modeless one is asked to close. Enter presses the default
// button unless the focused control takes Enter itself (a text that breaks lines or commits on
// Enter, an open list, a button).
void SetupDialogAccelerators(wxDialog* dialog);

} // namespace DialogButtonUtils
