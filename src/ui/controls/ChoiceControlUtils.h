#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>
#include <wx/window.h>

class wxControl;

// The program's drop-down lists, made in the kind the preferences choose ("Advanced/
// ComboBoxImplementation": 1 the program's own FastVirtualComboBox, 2 the read-only native combo
// box, anything else the native choice). Callers bind both wxEVT_CHOICE and wxEVT_COMBOBOX.
namespace ChoiceControlUtils
{

// The selection is applied when it lies inside the items; -1 for none.
wxControl* CreateChoiceControl(wxWindow* parent, wxWindowID id, const wxArrayString& items, int selection);
// A list that can run to tens of thousands of entries (a brain update order's places) is the
// program's own in every style: the native controls take time growing with the square of their
// entries to fill, minutes at 65,535, and their lists open every entry at once.
wxControl* CreateLongListControl(wxWindow* parent, wxWindowID id);
// At least the width, and never narrower than the control needs to show its longest entry.
void SetMinWidth(wxControl* control, int width);
void Append(wxControl* control, const wxString& text);
// -1 without a selection or without a control.
int GetSelection(const wxControl* control);
void SetSelection(wxControl* control, int index);
// Empty for an index outside the entries or without a control.
wxString GetString(const wxControl* control, int index);
// The first entry whose whole text equals the text, ignoring letter case; -1 when none.
int FindString(const wxControl* control, const wxString& text);
// 0 without a control.
unsigned GetCount(const wxControl* control);
void Delete(wxControl* control, int index);
void Clear(wxControl* control);
void AppendItems(wxControl* control, const wxArrayString& texts);
// The entries become the texts; entries that keep their place are rewritten in place.
void SetItems(wxControl* control, const wxArrayString& texts);
// Empty without a selection.
wxString GetStringSelection(const wxControl* control);

} // namespace ChoiceControlUtils
