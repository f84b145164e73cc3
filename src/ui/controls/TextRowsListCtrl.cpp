/*
 * Answers the list's requests for text and colours by calling the owner's functions at that
 * moment, storing no cell. The colour functions may be empty, but cellText is called without a
 * test and must be set.
 */
#include "ui/controls/TextRowsListCtrl.h"

TextRowsListCtrl::TextRowsListCtrl(wxWindow* parent, CellText cellText, RowColour rowColour,
                                   RowColour rowBackground)
    : DarkModeListCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                       wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_VIRTUAL),
      cellText(std::move(cellText)), rowColour(std::move(rowColour)), rowBackground(std::move(rowBackground))
{
}

wxString TextRowsListCtrl::OnGetItemText(long item, long column) const
{
    return cellText(item, column);
}

wxItemAttr* TextRowsListCtrl::CellAttr(long item, long) const
{
    const std::optional<wxColour> colour = rowColour ? rowColour(item) : std::nullopt;
    const std::optional<wxColour> background = rowBackground ? rowBackground(item) : std::nullopt;
    if (!colour && !background)
        return nullptr;
    // One attribute serves all rows, so it is reset lest the previous row's colour carry over; the
    // returned pointer holds this row's colours only until the next call.
    attr = wxItemAttr();
    if (colour)
        attr.SetTextColour(*colour);
    if (background)
        attr.SetBackgroundColour(*background);
    return &attr;
}
