/*
 * Opens one empty top-level frame when the toolkit starts.
 */
#include "app/BrannockApp.h"

#include <wx/frame.h>

bool BrannockApp::OnInit()
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Brannock");
    frame->Show();
    return true;
}
