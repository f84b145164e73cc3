/*
 * Shows rule reference rows in a read-only grid that can be searched and sorted, and builds a
 * simpler two-column grid for variables. The table keeps no separate copy of the rows: sorting and
 * filtering read the texts back from the cells and leave the comparing to SVRuleReference. Sorting
 * rewrites the texts in place, so heights and hidden states stay with the row positions and go
 * stale. A click on a column header therefore runs Sort and then FitRows, which ends by applying
 * the search again.
 */
#include "ui/dialogs/RuleReferenceTable.h"

#include <wx/grid.h>
#include <wx/sizer.h>
#include <wx/srchctrl.h>

namespace
{

// The grid must already have at least as many rows and columns as the data, as nothing is added
// here. Cells beyond the end of a short row keep their old text.
void FillCells(wxGrid* grid, const std::vector<SVRuleReference::Row>& rows)
{
    for (std::size_t row = 0; row < rows.size(); ++row)
    {
        for (std::size_t column = 0; column < rows[row].size(); ++column)
            grid->SetCellValue(static_cast<int>(row), static_cast<int>(column),
                               wxString::FromUTF8(rows[row][column]));
    }
}

// Read-only flags and renderers belong to cell positions, so one call is enough and later sorting
// leaves them intact. The last column wraps because it holds the longest text. Each cell gets a
// new renderer, since the grid takes over the reference it is handed.
void SetUpCells(wxGrid* grid)
{
    const int last = grid->GetNumberCols() - 1;
    for (int row = 0; row < grid->GetNumberRows(); ++row)
    {
        for (int column = 0; column <= last; ++column)
            grid->SetReadOnly(row, column);
        grid->SetCellRenderer(row, last, new wxGridCellAutoWrapStringRenderer);
    }
}

} // namespace

// The event handlers capture this, so the object must stay at the same address for as long as the
// controls can send events.
RuleReferenceTable::RuleReferenceTable(wxWindow* page, wxSizer* sizer, const wxString& hint,
                                       const Columns& columns, const std::vector<SVRuleReference::Row>& rows)
    : firstSearched(columns.firstSearched)
{
    search = new wxSearchCtrl(page, wxID_ANY);
    search->ShowCancelButton(true);
    search->SetDescriptiveText(hint);
    sizer->Add(search, 0, wxEXPAND | wxALL, page->FromDIP(5));
    search->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { Filter(search->GetValue()); });
    // Filter is called directly with an empty text, so all rows are matched afresh even if Clear
    // sends no text event.
    search->Bind(wxEVT_SEARCHCTRL_CANCEL_BTN,
                 [this](wxCommandEvent&)
                 {
                     search->Clear();
                     Filter(wxString());
                 });

    grid = new wxGrid(page, wxID_ANY);
    grid->CreateGrid(static_cast<int>(rows.size()), static_cast<int>(columns.labels.size()),
                     wxGrid::wxGridSelectCells);
    grid->SetRowLabelSize(0);
    // The widths are read by the index of the labels, so there must be one for every label.
    for (std::size_t column = 0; column < columns.labels.size(); ++column)
    {
        grid->SetColLabelValue(static_cast<int>(column), columns.labels[column]);
        grid->SetColSize(static_cast<int>(column), page->FromDIP(columns.widths[column]));
    }
    grid->EnableEditing(false);
    grid->DisableDragRowSize();
    FillCells(grid, rows);
    SetUpCells(grid);
    grid->Bind(wxEVT_GRID_LABEL_LEFT_CLICK, &RuleReferenceTable::OnLabelClick, this);
    // Sort reads its rows from the cells, so they have to be filled first. It does not fit row
    // heights; that is left to FitRows.
    Sort(0, true);
    sizer->Add(grid, 1, wxEXPAND | wxALL, page->FromDIP(5));
}

// Returns hidden rows too, in their present order, so an index in the result is also the grid row.
std::vector<SVRuleReference::Row> RuleReferenceTable::ReadRows() const
{
    std::vector<SVRuleReference::Row> rows(static_cast<std::size_t>(grid->GetNumberRows()));
    for (std::size_t row = 0; row < rows.size(); ++row)
    {
        for (int column = 0; column < grid->GetNumberCols(); ++column)
            rows[row].push_back(grid->GetCellValue(static_cast<int>(row), column).utf8_string());
    }
    return rows;
}

// Only texts move. If row 3 was hidden, it stays hidden with whatever text lands there, so FitRows
// has to follow when a search is active.
void RuleReferenceTable::Sort(int column, bool ascending)
{
    if (grid->GetNumberRows() <= 1)
        return;
    std::vector<SVRuleReference::Row> rows = ReadRows();
    SVRuleReference::SortRows(rows, static_cast<std::size_t>(column), ascending);
    FillCells(grid, rows);
}

void RuleReferenceTable::Filter(const wxString& text)
{
    const std::vector<bool> shown = SVRuleReference::MatchRows(ReadRows(), text.utf8_string(), firstSearched);
    grid->BeginBatch();
    for (std::size_t row = 0; row < shown.size(); ++row)
    {
        const int index = static_cast<int>(row);
        // Rows already in the right state are left alone, which keeps typing in the search box
        // cheap. The batch around the loop holds back repainting until the end.
        if (shown[row] && !grid->IsRowShown(index))
            grid->ShowRow(index);
        else if (!shown[row] && grid->IsRowShown(index))
            grid->HideRow(index);
    }
    grid->EndBatch();
}

void RuleReferenceTable::FitRows()
{
    // Sorting moves texts between rows, so every row is shown, fitted to its new text, and the
    // search hides the misses again.
    grid->BeginBatch();
    for (int row = 0; row < grid->GetNumberRows(); ++row)
    {
        if (!grid->IsRowShown(row))
            grid->ShowRow(row);
        // The true also makes the fitted height the row's minimum, so it cannot be dragged smaller
        // than its text.
        grid->AutoSizeRow(row, true);
    }
    grid->EndBatch();
    Filter(search->GetValue());
}

void RuleReferenceTable::OnLabelClick(wxGridEvent& event)
{
    // A click that Click turns down is passed on to the grid's default handling.
    if (!sort.Click(event.GetCol()))
    {
        event.Skip();
        return;
    }
    Sort(sort.column, sort.ascending);
    FitRows();
    grid->ForceRefresh();
}

// The row labels count from 0 and the first text of each row is not shown, so every row needs at
// least three texts. The caller places the returned grid in a layout; its parent window owns it.
wxGrid* CreateVariableGrid(wxWindow* parent, const std::vector<SVRuleReference::Row>& rows)
{
    auto* grid = new wxGrid(parent, wxID_ANY);
    grid->CreateGrid(static_cast<int>(rows.size()), 2);
    grid->SetRowLabelSize(parent->FromDIP(30));
    grid->SetColLabelValue(0, "Name");
    grid->SetColLabelValue(1, "Description");
    grid->SetColSize(0, parent->FromDIP(140));
    grid->SetColSize(1, parent->FromDIP(780));
    grid->EnableEditing(false);
    grid->DisableDragRowSize();
    for (std::size_t row = 0; row < rows.size(); ++row)
    {
        const int index = static_cast<int>(row);
        grid->SetRowLabelValue(index, wxString::Format("%d", index));
        grid->SetCellValue(index, 0, wxString::FromUTF8(rows[row][1]));
        grid->SetCellValue(index, 1, wxString::FromUTF8(rows[row][2]));
    }
    SetUpCells(grid);
    return grid;
}
