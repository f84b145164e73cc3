#pragma once

#include <vector>

#include <wx/panel.h>

#include "analysis/GenomeComparison.h"

class ComparisonWindow;
class wxDataViewEvent;
class wxDataViewListCtrl;

// The "Details" page of the comparison window: one row per differing field of a changed gene,
// per added or removed gene and per moved gene, in the order of the window's filtered list, with
// columns the user shows and hides from the header's menu.
class ComparisonDetailsView : public wxPanel
{
public:
    ComparisonDetailsView(wxWindow* parent, ComparisonWindow* owner);

    // Appends the rows of the owner's filtered list; the window empties the table first.
    void RebuildRows();
    const GeneDifference* GetSelectedDifference() const;
    wxDataViewListCtrl* GetTable() const { return dataView; }
    const std::vector<GeneDifference>& GetShownDifferences() const { return shownDifferences; }
    // What the header menu's item for the column does.
    void ToggleColumn(unsigned column);
    void AdjustColumnWidths();

private:
    void CreateDataView();
    const GeneDifference* DifferenceOfRow(int row) const;
    void OnContextMenu(wxDataViewEvent& event);
    void OnColumnHeaderRightClick(wxDataViewEvent& event);

    ComparisonWindow* owner;
    wxDataViewListCtrl* dataView = nullptr;
    std::vector<GeneDifference> shownDifferences;
};
