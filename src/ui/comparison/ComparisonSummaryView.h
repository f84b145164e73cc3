#pragma once

#include <vector>

#include <wx/panel.h>
#include <wx/treebase.h>

#include "analysis/GenomeComparison.h"

class ComparisonViewHost;
class TextRowsListCtrl;
class wxCheckBox;
class wxListEvent;
class wxSplitterWindow;
class wxTreeCtrl;
class wxTreeEvent;

// The "Summary" page of the comparison window: the changed genes, one row each with a coloured
// marker and a description, sortable by any column; beside them a tree that explains the
// selected gene and copies as text.
class ComparisonSummaryView : public wxPanel
{
public:
    ComparisonSummaryView(wxWindow* parent, ComparisonViewHost* owner);

    void RefreshDifferences();
    const GeneDifference* GetSelectedDifference() const { return selected; }
    void ShowGeneDetails(const GeneDifference* difference);

    TextRowsListCtrl* GetList() const { return list; }
    wxTreeCtrl* GetTree() const { return tree; }
    const std::vector<GeneDifference>& GetRows() const { return rows; }
    // The column-table index the list column click sorts by.
    void SortByColumn(std::size_t column);
    void ToggleColumn(std::size_t column);
    void SelectRow(long row);
    // The text "Copy All" puts on the clipboard.
    std::string GetTreeText() const;

private:
    void CreateControls();
    void SetupColumns();
    void RebuildList();
    // The text of a list column (as shown, hidden columns left out) of a row, asked as it is drawn.
    wxString CellText(long row, long listColumn) const;
    void CopyText(const std::string& text);

    void OnGeneSelected(wxListEvent& event);
    void OnGeneRightClick(wxListEvent& event);
    void OnColumnClick(wxListEvent& event);
    void OnColumnHeaderRightClick(wxListEvent& event);
    void OnShowAllFieldsChanged(wxCommandEvent& event);
    void OnCopyAll(wxCommandEvent& event);
    void OnTreeItemRightClick(wxTreeEvent& event);

    ComparisonViewHost* owner;
    wxSplitterWindow* splitter = nullptr;
    TextRowsListCtrl* list = nullptr;
    wxTreeCtrl* tree = nullptr;
    wxCheckBox* showAllFieldsBox = nullptr;
    const GeneDifference* selected = nullptr;
    std::vector<GeneDifference> rows;
    bool showAllFields = false;
    std::vector<bool> columnVisible;
    std::vector<int> columnIndex;
    int sortColumn = -1;
    bool sortAscending = true;
    wxTreeItemId menuItem;
};
