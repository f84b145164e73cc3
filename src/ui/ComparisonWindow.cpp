#include "ui/ComparisonWindow.h"

ComparisonWindow::ComparisonWindow(wxWindow* parent, const wxString& leftPath, const wxString& rightPath,
                                   bool leftIsLive, bool rightIsLive)
    : wxFrame(parent, wxID_ANY, "Gene Compare"), leftPath(leftPath), rightPath(rightPath),
      leftIsLive(leftIsLive), rightIsLive(rightIsLive)
{
}
