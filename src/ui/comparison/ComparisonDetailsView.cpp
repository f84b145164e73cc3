/*
 * Shows the owner's filtered differences as a table with columns the user can hide. RebuildRows
 * copies the differences, expands each into its text rows and puts them into a vector that the
 * table's model reads on demand. The way back, from a clicked or selected row to its difference,
 * searches the copied list, so rows and copy have to be replaced together. Column visibility is
 * read from the settings once at creation and written back at each toggle, and widths are fitted
 * again after a toggle or a resize.
 */
#include "ui/comparison/ComparisonDetailsView.h"

#include <wx/dataview.h>
#include <wx/dcclient.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include "ui/ApplicationAccess.h"
#include "ui/ApplicationServices.h"
#include "ui/SettingsView.h"
#include "ui/comparison/ComparisonSource.h"
#include "ui/comparison/ComparisonViewHost.h"
#include "ui/controls/ScrollbarsBesideRows.h"
#include "view/comparison/ComparisonViews.h"

namespace
{

constexpr int RowMenuLeft = 10100;
constexpr int RowMenuRight = 10101;
// Column items take the identifiers from here upwards, so 10112 stands for column 2. The header
// menu adds the column number and its handler subtracts this base again.
constexpr int ColumnMenuFirst = 10110;

// Null when there is no application object, or when it has no preferences; callers then use the
// columns' defaults and save nothing.
SettingsView* Settings()
{
    ApplicationServices* application = Application();
    return application ? application->GetPreferences() : nullptr;
}

// The table's rows as the control asks for them: a row store of tens of thousands of rows is
// handed over one row at a time, each costing a walk over the rows before it.
class DetailsRowsModel final : public wxDataViewVirtualListModel
{
public:
    explicit DetailsRowsModel(std::shared_ptr<const std::vector<DetailsRow>> rows) : rows(std::move(rows)) {}

    unsigned int GetColumnCount() const override { return DetailsColumnCount; }
    wxString GetColumnType(unsigned int) const override { return "string"; }
    // A row or column out of range gives an empty text instead of reading past the vector, whose
    // length can differ from the row count the control last heard of.
    void GetValueByRow(wxVariant& variant, unsigned int row, unsigned int column) const override
    {
        variant = row < rows->size() && column < DetailsColumnCount ? wxString::FromUTF8((*rows)[row][column])
                                                                    : wxString();
    }
    // Refuses every edit, as the table only displays.
    bool SetValueByRow(const wxVariant&, unsigned int, unsigned int) override { return false; }

private:
    std::shared_ptr<const std::vector<DetailsRow>> rows;
};

} // namespace

ComparisonDetailsView::ComparisonDetailsView(wxWindow* parent, ComparisonViewHost* owner)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE, "panel"),
      owner(owner)
{
    CreateDataView();
}

void ComparisonDetailsView::CreateDataView()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    dataView = new wxDataViewCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                  wxDV_SINGLE | wxDV_VERT_RULES | wxDV_ROW_LINES);
    // The model shares the still empty vector, so later rows reach it without a new model. The
    // smart pointer takes over the reference that new created, and the control holds one of its
    // own.
    model = new DetailsRowsModel(rows);
    dataView->AssociateModel(model.get());
    PutScrollbarsBesideRows(dataView);
    const wxFont fixed(10, wxFONTFAMILY_TELETYPE, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
    dataView->SetFont(fixed);

    wxClientDC dc(this);
    dc.SetFont(fixed);
    int numberWidth = dc.GetTextExtent("99999").GetWidth();
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    // Cells and headers use different fonts, so both are measured: the column must hold five
    // digits in the fixed font and the widest of these titles in the default one.
    for (const char* title : {"Left #", "Right #", "Gene ID"})
        numberWidth = std::max(numberWidth, dc.GetTextExtent(title).GetWidth());
    numberWidth += FromDIP(24);

    SettingsView* settings = Settings();
    std::vector<bool> shown;
    for (unsigned index = 0; index < DetailsColumnCount; ++index)
    {
        const ComparisonColumn& column = DetailsColumns()[index];
        // A width of 0 marks a column that takes the measured number width; other widths are
        // scaled for the display.
        const int width = column.width == 0 ? numberWidth : FromDIP(column.width);
        dataView->AppendTextColumn(column.title, index, wxDATAVIEW_CELL_INERT, width, wxALIGN_LEFT,
                                   wxDATAVIEW_COL_RESIZABLE);
        shown.push_back(settings
                            ? settings->ReadCompareColumnSetting("Details", column.key, column.shownByDefault)
                            : column.shownByDefault);
    }
    // The stored flags are settled as a whole before any column is hidden, so the loop above has
    // to collect them all first.
    shown = SettleDetailsColumnVisibility(shown);
    for (unsigned column = 0; column < DetailsColumnCount; ++column)
        dataView->GetColumn(column)->SetHidden(!shown[column]);

    dataView->Bind(wxEVT_DATAVIEW_ITEM_CONTEXT_MENU, &ComparisonDetailsView::OnContextMenu, this);
    dataView->Bind(wxEVT_DATAVIEW_COLUMN_HEADER_RIGHT_CLICK, &ComparisonDetailsView::OnColumnHeaderRightClick,
                   this);
    dataView->Bind(wxEVT_SIZE,
                   [this](wxSizeEvent& event)
                   {
                       // Without this the control would miss its own size handling.
                       event.Skip();
                       AdjustColumnWidths();
                   });
    sizer->Add(dataView, 1, wxEXPAND);
    SetSizer(sizer);
}

void ComparisonDetailsView::AdjustColumnWidths()
{
    if (!dataView || dataView->GetColumnCount() < DetailsColumnCount)
        return;
    std::vector<bool> shown;
    std::vector<int> widths;
    for (unsigned column = 0; column < DetailsColumnCount; ++column)
    {
        shown.push_back(!dataView->GetColumn(column)->IsHidden());
        widths.push_back(dataView->GetColumn(column)->GetWidth());
    }
    // The last argument is the display scale: where FromDIP(100) gives 150, it is 1.5.
    const std::vector<int> fitted =
        FitDetailsColumnWidths(shown, widths, dataView->GetClientSize().GetWidth(), FromDIP(100) / 100.0);
    for (unsigned column = 0; column < DetailsColumnCount; ++column)
        if (fitted[column] >= 0)
            dataView->GetColumn(column)->SetWidth(fitted[column]);
}

void ComparisonDetailsView::RebuildRows()
{
    const std::vector<GeneDifference>& differences = owner->GetFilteredDifferences();
    // The copy keeps the shown rows and their differences in step when the owner's filter changes
    // before the next rebuild. Pointers from GetSelectedDifference point into it and become
    // invalid at that rebuild.
    shownDifferences = differences;
    std::vector<DetailsRow> built;
    built.reserve(differences.size());
    for (const GeneDifference& difference : differences)
        for (DetailsRow& row : BuildDetailsRows(difference, GetCaptionTexts(owner->GetResult(), difference)))
            built.push_back(std::move(row));
    *rows = std::move(built);
    // One layout and one redraw for the whole table.
    dataView->Freeze();
    // Tells the control the new row count; until then it goes by the old one.
    model->Reset(static_cast<unsigned int>(rows->size()));
    dataView->Thaw();
}

const GeneDifference* ComparisonDetailsView::DifferenceOfRow(int row) const
{
    // One difference can span several rows, so a row number is no index into the list and has to
    // be searched for. A negative result means that no difference has that row.
    const std::int32_t index = FindDifferenceOfDetailsRow(shownDifferences, row);
    return index < 0 ? nullptr : &shownDifferences[static_cast<std::size_t>(index)];
}

const GeneDifference* ComparisonDetailsView::GetSelectedDifference() const
{
    const wxDataViewItem item = dataView->GetSelection();
    return item.IsOk() ? DifferenceOfRow(static_cast<int>(model->GetRow(item))) : nullptr;
}

void ComparisonDetailsView::OnContextMenu(wxDataViewEvent& event)
{
    if (!event.GetItem().IsOk())
        return;
    const GeneDifference* difference = DifferenceOfRow(static_cast<int>(model->GetRow(event.GetItem())));
    if (!difference)
        return;
    const auto [leftLabel, rightLabel] = OpenCommandLabels(GeneCompareOpenMode());
    // Copied as plain numbers, so the menu's handler does not depend on a pointer into the
    // difference list.
    const std::int32_t leftPosition = difference->leftPosition;
    const std::int32_t rightPosition = difference->rightPosition;
    wxMenu menu;
    // A negative position means there is no gene to open on that side, so its command is left out.
    if (leftPosition >= 0)
        menu.Append(RowMenuLeft, leftLabel);
    if (rightPosition >= 0)
        menu.Append(RowMenuRight, rightLabel);
    menu.Bind(wxEVT_MENU,
              [this, leftPosition, rightPosition](wxCommandEvent& chosen)
              {
                  if (!owner)
                      return;
                  const bool leftSide = chosen.GetId() == RowMenuLeft;
                  owner->OpenInGenome(leftSide, leftSide ? leftPosition : rightPosition);
              });
    PopupMenu(&menu);
}

void ComparisonDetailsView::OnColumnHeaderRightClick(wxDataViewEvent&)
{
    wxMenu menu;
    for (unsigned column = 0; column < dataView->GetColumnCount(); ++column)
    {
        menu.AppendCheckItem(ColumnMenuFirst + static_cast<int>(column),
                             dataView->GetColumn(column)->GetTitle());
        menu.Check(ColumnMenuFirst + static_cast<int>(column), !dataView->GetColumn(column)->IsHidden());
    }
    menu.Bind(wxEVT_MENU, [this](wxCommandEvent& chosen)
              { ToggleColumn(static_cast<unsigned>(chosen.GetId() - ColumnMenuFirst)); });
    PopupMenu(&menu);
}

void ComparisonDetailsView::ToggleColumn(unsigned column)
{
    if (column >= dataView->GetColumnCount())
        return;
    wxDataViewColumn* target = dataView->GetColumn(column);
    // Only hiding needs the count: with one column left the request is dropped before anything is
    // saved, as a table without columns would leave no header to bring one back from.
    if (!target->IsHidden())
    {
        unsigned shown = 0;
        for (unsigned k = 0; k < dataView->GetColumnCount(); ++k)
            shown += dataView->GetColumn(k)->IsHidden() ? 0 : 1;
        if (shown <= 1)
            return;
    }
    target->SetHidden(!target->IsHidden());
    AdjustColumnWidths();
    // Runs after the flip, so the value saved is the column's new state.
    if (SettingsView* settings = Settings(); settings && column < DetailsColumnCount)
        settings->WriteCompareColumnSetting("Details", DetailsColumns()[column].key, !target->IsHidden());
}
