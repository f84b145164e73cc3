#pragma once

#include <wx/dialog.h>

// The window class of every gene dialog and of the gene help window: a modeless, fixed-size
// dialog with caption, system menu and close box, owned by its main window in the window tree but
// not held above it on the desktop. The dark-mode title bar hook of Windows has no GTK
// counterpart, so the class adds nothing beyond its style.
class BaseGeneDialog : public wxDialog
{
public:
    static constexpr long Style = wxDEFAULT_DIALOG_STYLE | wxDIALOG_NO_PARENT;

    BaseGeneDialog(wxWindow* parent, const wxString& title, long style = Style);
};
