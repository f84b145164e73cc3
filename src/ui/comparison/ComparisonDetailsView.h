#pragma once

#include <memory>
#include <vector>

#include <wx/dataview.h>
#include <wx/panel.h>

#include "analysis/GenomeComparison.h"
#include "view/comparison/ComparisonViews.h"

class ComparisonViewHost;

// The "Details" page of the comparison window: one row per differing field of a changed gene,
// per added or removed gene and per moved gene, in the order of the window's filtered list, with
// columns the user shows and hides from the header's menu.
class ComparisonDetailsView : public wxPanel
{
public:
    ComparisonDetailsView(wxWindow* parent, ComparisonViewHost* owner);

    // Shows the rows of the owner's filtered list in place of those shown.
    void RebuildRows();
    const GeneDifference* GetSelectedDifference() const;
    wxDataViewCtrl* GetTable() const { return dataView; }
    std::size_t GetRowCount() const { return rows->size(); }
    // What the header menu's item for the column does.
    void ToggleColumn(unsigned column);
    void AdjustColumnWidths();

private:
    void CreateDataView();
    const GeneDifference* DifferenceOfRow(int row) const;
    void OnContextMenu(wxDataViewEvent& event);
    void OnColumnHeaderRightClick(wxDataViewEvent& event);

    ComparisonViewHost* owner;
    wxDataViewCtrl* dataView = nullptr;
    // Shared with the table's model, which the control may ask while the window is destroyed.
    std::shared_ptr<std::vector<DetailsRow>> rows = std::make_shared<std::vector<DetailsRow>>();
    wxObjectDataPtr<wxDataViewVirtualListModel> model;
    std::vector<GeneDifference> shownDifferences;
};
