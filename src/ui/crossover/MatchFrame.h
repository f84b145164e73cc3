#pragma once

#include <array>
#include <vector>

#include <wx/frame.h>

#include "view/crossover/ParentMatching.h"

class DarkModeListCtrl;
class Genome;
class PageHost;
class wxPanel;

// "Parent Matches": where each gene of a child genome could have come from, as bands and rows.
// A snapshot made once from the three genomes; later edits do not change it.
class MatchFrame : public wxFrame
{
public:
    MatchFrame(wxWindow* parent, const Genome& child, const Genome& mother, const Genome& father,
               const std::array<wxString, 2>& parentPaths);
    ~MatchFrame() override;

    DarkModeListCtrl* GetMatchList() const { return matchList; }
    wxPanel* GetBandsPanel() const { return bandsPanel; }
    wxString GetSummaryText() const { return summaryText; }

private:
    void PaintBands();
    std::size_t BandUnder(int x) const;

    DarkModeListCtrl* matchList = nullptr;
    std::vector<ParentMatchKind> rowKinds;
    wxPanel* bandsPanel = nullptr;
    wxString summaryText;
};

// Whether both recorded parents of the window's genome can be found as files.
bool HasRecordedParentFiles(PageHost* window);
std::array<wxString, 2> FindRecordedParentFiles(PageHost* window);
// Loads both parents and opens a new "Parent Matches" window, or says why it cannot.
void ShowParentMatches(PageHost* child, wxWindow* parent);
