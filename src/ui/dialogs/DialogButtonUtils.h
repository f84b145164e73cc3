#pragma once

class Gene;
class wxBoxSizer;
class wxButton;
class wxDialog;
class wxEvtHandler;
class wxWindow;

// The button row and the closing keys that every gene dialog shares.
namespace DialogButtonUtils
{

// The ids of the row's buttons; other code binds them, so they must not change.
constexpr int NotesButtonId = 2000;

// "Notes" at the left end of the row, followed by a stretchable space.
wxButton* AddNotesButton(wxWindow* parent, wxBoxSizer* row, wxEvtHandler* handler, int id);
// Notes, Help (when the gene's type has help texts for its generation), space, OK, Cancel. The
// caller adds the row to its sizer and binds Notes, OK and Cancel.
wxBoxSizer* CreateStandardButtonLayout(wxWindow* parent, wxEvtHandler* handler, int notesButtonId,
                                       const Gene* gene);
// Escape, and Ctrl+W outside text entries, act as Cancel: the dialog's Cancel handling runs, then
// a modal dialog ends with Cancel and a modeless one is asked to close.
void SetupDialogAccelerators(wxDialog* dialog);

} // namespace DialogButtonUtils
