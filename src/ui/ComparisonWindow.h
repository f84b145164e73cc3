#pragma once

#include <wx/frame.h>

// Stand-in until the genome comparison lands: the "Gene Compare" frame for two genome files,
// which remembers them but does not compare yet. The flags mark living creatures' genomes.
class ComparisonWindow : public wxFrame
{
public:
    ComparisonWindow(wxWindow* parent, const wxString& leftPath, const wxString& rightPath, bool leftIsLive,
                     bool rightIsLive);

    const wxString& GetLeftPath() const { return leftPath; }
    const wxString& GetRightPath() const { return rightPath; }

private:
    wxString leftPath;
    wxString rightPath;
    bool leftIsLive;
    bool rightIsLive;
};
