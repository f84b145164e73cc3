#pragma once

#include <cstddef>
#include <vector>

#include <wx/string.h>

#include "view/dialogs/SVRuleReference.h"

class wxGrid;
class wxGridEvent;
class wxSearchCtrl;
class wxSizer;
class wxWindow;

// One searchable, sortable table of a rule reference window: a search field over a read-only grid
// whose last column wraps. A click on a column label sorts by it; the search then hides the rows
// that do not match, wherever the sort moved them.
class RuleReferenceTable
{
public:
    struct Columns
    {
        std::vector<wxString> labels;
        // Device-independent pixels.
        std::vector<int> widths;
        // The search looks at this column and those after it.
        std::size_t firstSearched = 0;
    };

    // Adds the search field and the grid to the page's sizer; the grid starts sorted by column 0.
    RuleReferenceTable(wxWindow* page, wxSizer* sizer, const wxString& hint, const Columns& columns,
                       const std::vector<SVRuleReference::Row>& rows);

    wxSearchCtrl* GetSearch() const { return search; }
    wxGrid* GetGrid() const { return grid; }

    void Sort(int column, bool ascending);
    void Filter(const wxString& text);
    // Every row fitted to its wrapped text, hidden ones included.
    void FitRows();

private:
    void OnLabelClick(wxGridEvent& event);
    std::vector<SVRuleReference::Row> ReadRows() const;

    wxSearchCtrl* search = nullptr;
    wxGrid* grid = nullptr;
    std::size_t firstSearched = 0;
    SVRuleReference::SortState sort;
};

// A static grid of the state-variable names beside a reference table: not searched, not sorted.
wxGrid* CreateVariableGrid(wxWindow* parent, const std::vector<SVRuleReference::Row>& rows);
