#pragma once

class Gene;
class wxBoxSizer;
class wxButton;
class wxEvtHandler;
class wxWindow;

// The button row that every gene dialog shares.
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

} // namespace DialogButtonUtils
