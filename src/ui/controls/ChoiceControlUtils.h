#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>
#include <wx/window.h>

class wxControl;

// The program's drop-down lists, made in the kind the preferences choose. Until the program's own
// virtual combo box exists, its setting gives a plain choice. Callers bind both wxEVT_CHOICE and
// wxEVT_COMBOBOX.
namespace ChoiceControlUtils
{

// The selection is applied when it lies inside the items; -1 for none.
wxControl* CreateChoiceControl(wxWindow* parent, wxWindowID id, const wxArrayString& items, int selection);
void Append(wxControl* control, const wxString& text);
void Clear(wxControl* control);
// -1 without a selection or without a control.
int GetSelection(const wxControl* control);
void SetSelection(wxControl* control, int index);
// Empty for an index outside the entries or without a control.
wxString GetString(const wxControl* control, int index);
// The entry whose text equals the text exactly (letter case counts), -1 when none.
int FindString(const wxControl* control, const wxString& text);

} // namespace ChoiceControlUtils
