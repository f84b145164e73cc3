#include "ui/comparison/ComparisonDetailsView.h"

#include <wx/dataview.h>
#include <wx/dcclient.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include "ui/ApplicationAccess.h"
#include "ui/ApplicationServices.h"
#include "ui/SettingsView.h"
#include "ui/comparison/ComparisonWindow.h"
#include "view/comparison/ComparisonViews.h"

namespace
{

constexpr int RowMenuLeft = 10100;
constexpr int RowMenuRight = 10101;
constexpr int ColumnMenuFirst = 10110;

SettingsView* Settings()
{
    ApplicationServices* application = Application();
    return application ? application->GetPreferences() : nullptr;
}

} // namespace

ComparisonDetailsView::ComparisonDetailsView(wxWindow* parent, ComparisonWindow* owner)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE, "panel"),
      owner(owner)
{
    CreateDataView();
}

void ComparisonDetailsView::CreateDataView()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    dataView = new wxDataViewListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                      wxDV_SINGLE | wxDV_VERT_RULES | wxDV_ROW_LINES);
    const wxFont fixed(10, wxFONTFAMILY_TELETYPE, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
    dataView->SetFont(fixed);

    wxClientDC dc(this);
    dc.SetFont(fixed);
    int numberWidth = dc.GetTextExtent("99999").GetWidth();
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    for (const char* title : {"Left #", "Right #", "Gene ID"})
        numberWidth = std::max(numberWidth, dc.GetTextExtent(title).GetWidth());
    numberWidth += FromDIP(24);

    SettingsView* settings = Settings();
    std::vector<bool> shown;
    for (const ComparisonColumn& column : DetailsColumns())
    {
        const int width = column.width == 0 ? numberWidth : FromDIP(column.width);
        dataView->AppendTextColumn(column.title, wxDATAVIEW_CELL_INERT, width, wxALIGN_LEFT,
                                   wxDATAVIEW_COL_RESIZABLE);
        shown.push_back(settings
                            ? settings->ReadCompareColumnSetting("Details", column.key, column.shownByDefault)
                            : column.shownByDefault);
    }
    shown = SettleDetailsColumnVisibility(shown);
    for (unsigned column = 0; column < DetailsColumnCount; ++column)
        dataView->GetColumn(column)->SetHidden(!shown[column]);

    dataView->Bind(wxEVT_DATAVIEW_ITEM_CONTEXT_MENU, &ComparisonDetailsView::OnContextMenu, this);
    dataView->Bind(wxEVT_DATAVIEW_COLUMN_HEADER_RIGHT_CLICK, &ComparisonDetailsView::OnColumnHeaderRightClick,
                   this);
    dataView->Bind(wxEVT_SIZE,
                   [this](wxSizeEvent& event)
                   {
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
    const std::vector<int> fitted =
        FitDetailsColumnWidths(shown, widths, dataView->GetClientSize().GetWidth(), FromDIP(100) / 100.0);
    for (unsigned column = 0; column < DetailsColumnCount; ++column)
        if (fitted[column] >= 0)
            dataView->GetColumn(column)->SetWidth(fitted[column]);
}

void ComparisonDetailsView::RebuildRows()
{
    const std::vector<GeneDifference>& differences = owner->GetFilteredDifferences();
    shownDifferences.clear();
    shownDifferences.reserve(differences.size());
    std::vector<DetailsRow> rows;
    rows.reserve(differences.size() * 3);
    for (const GeneDifference& difference : differences)
    {
        for (DetailsRow& row : BuildDetailsRows(difference, GetCaptionTexts(owner->GetResult(), difference)))
            rows.push_back(std::move(row));
        shownDifferences.push_back(difference);
    }
    wxVector<wxVariant> values;
    for (const DetailsRow& row : rows)
    {
        values.clear();
        for (const std::string& cell : row)
            values.push_back(wxVariant(wxString::FromUTF8(cell)));
        dataView->AppendItem(values);
    }
}

const GeneDifference* ComparisonDetailsView::DifferenceOfRow(int row) const
{
    const std::int32_t index = FindDifferenceOfDetailsRow(shownDifferences, row);
    return index < 0 ? nullptr : &shownDifferences[static_cast<std::size_t>(index)];
}

const GeneDifference* ComparisonDetailsView::GetSelectedDifference() const
{
    const int row = dataView->GetSelectedRow();
    return row == wxNOT_FOUND ? nullptr : DifferenceOfRow(row);
}

void ComparisonDetailsView::OnContextMenu(wxDataViewEvent& event)
{
    if (!event.GetItem().IsOk())
        return;
    const GeneDifference* difference = DifferenceOfRow(dataView->ItemToRow(event.GetItem()));
    if (!difference)
        return;
    SettingsView* settings = Settings();
    const auto [leftLabel, rightLabel] = OpenCommandLabels(settings ? settings->geneCompareOpenMode : 2);
    const std::int32_t leftPosition = difference->leftPosition;
    const std::int32_t rightPosition = difference->rightPosition;
    wxMenu menu;
    if (leftPosition >= 0)
        menu.Append(RowMenuLeft, leftLabel);
    if (rightPosition >= 0)
        menu.Append(RowMenuRight, rightLabel);
    menu.Bind(wxEVT_MENU,
              [this, leftPosition, rightPosition](wxCommandEvent& chosen)
              {
                  if (!owner)
                      return;
                  wxCommandEvent command(wxEVT_MENU, chosen.GetId() == RowMenuLeft ? IdCompareOpenInLeft
                                                                                   : IdCompareOpenInRight);
                  command.SetInt(chosen.GetId() == RowMenuLeft ? leftPosition : rightPosition);
                  owner->GetEventHandler()->ProcessEvent(command);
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
    if (SettingsView* settings = Settings(); settings && column < DetailsColumnCount)
        settings->WriteCompareColumnSetting("Details", DetailsColumns()[column].key, !target->IsHidden());
}
