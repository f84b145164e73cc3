#pragma once

#include <functional>
#include <optional>

#include <wx/colour.h>
#include <wx/listbase.h>

#include "ui/controls/DarkModeListCtrl.h"

// A virtual report list whose cells and row colours come from the owner's functions, so that
// thousands of rows are shown without the list measuring each text as it is inserted.
class TextRowsListCtrl final : public DarkModeListCtrl
{
public:
    using CellText = std::function<wxString(long row, long column)>;
    // The row's text or background colour; none for the list's own.
    using RowColour = std::function<std::optional<wxColour>(long row)>;

    TextRowsListCtrl(wxWindow* parent, CellText cellText, RowColour rowColour, RowColour rowBackground = {});

protected:
    wxString OnGetItemText(long item, long column) const override;
    wxItemAttr* CellAttr(long item, long column) const override;

private:
    CellText cellText;
    RowColour rowColour;
    RowColour rowBackground;
    mutable wxItemAttr attr;
};
