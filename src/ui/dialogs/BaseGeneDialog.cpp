/*
 * Hands its style to wxDialog, and finds a window's editor interface by a cast that may give null.
 */
#include "ui/dialogs/BaseGeneDialog.h"

#include "ui/dialogs/GeneEditDialogInterface.h"

BaseGeneDialog::BaseGeneDialog(wxWindow* parent, const wxString& title, long style)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, style, "dialog")
{
}

GeneEditDialogInterface* GeneDialogInterfaceOf(wxWindow* window)
{
    return dynamic_cast<GeneEditDialogInterface*>(window);
}
