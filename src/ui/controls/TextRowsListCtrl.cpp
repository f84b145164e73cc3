#include "ui/controls/TextRowsListCtrl.h"

TextRowsListCtrl::TextRowsListCtrl(wxWindow* parent, CellText cellText, RowColour rowColour)
    : DarkModeListCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                       wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_VIRTUAL),
      cellText(std::move(cellText)), rowColour(std::move(rowColour))
{
}

void TextRowsListCtrl::SetRowCount(long rows)
{
    SetItemCount(rows);
    Refresh();
}

wxString TextRowsListCtrl::OnGetItemText(long item, long column) const
{
    return cellText(item, column);
}

wxItemAttr* TextRowsListCtrl::CellAttr(long item, long) const
{
    const std::optional<wxColour> colour = rowColour ? rowColour(item) : std::nullopt;
    if (!colour)
        return nullptr;
    attr = wxItemAttr();
    attr.SetTextColour(*colour);
    return &attr;
}
