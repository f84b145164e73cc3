#pragma once

#include <optional>

#include <wx/listctrl.h>

// The program's list control. In report view under a dark appearance it colours rows itself
// (selection, the row under the mouse, cell attributes) from the toolkit's system colours; in
// every other case the toolkit draws it as it stands.
//
// Virtual lists give their own cell attributes through CellAttr in place of
// OnGetItemColumnAttr, which this class uses to lay the row colours over them. The toolkit's
// generic list asks only for a row's attribute (OnGetItemAttr): that is column 0's.
class DarkModeListCtrl : public wxListCtrl
{
public:
    DarkModeListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long style = wxLC_REPORT);

    long GetHotItem() const { return hotItem; }
    // The child the rows are drawn in (the list itself when it has none): mouse and drop points
    // and hit tests are in its client coordinates.
    wxWindow* GetRowsWindow() const { return rowsWindow; }
    // Whether rows are coloured here rather than by the toolkit.
    bool PaintsRowsItself() const;
    // Selects the row alone and focuses it, and the next Shift+click or Shift+arrow extends the
    // selection from it, as after a click on the row. The toolkit's generic list starts a range
    // where its own arrow keys or clicks last went, never at a row given through SetItemState, so
    // this moves onto the row with an arrow key from the row beside it. May scroll the row into view.
    void SelectRowAsRangeStart(long row);
    // Sets a virtual list's row count. The toolkit's generic list left scrolled beyond the last
    // of fewer rows draws none of them until it is scrolled again, so the view first moves, while
    // the old rows still stand, up to topRow where one is given and no lower than the new last page.
    void SetRowCount(long count, std::optional<long> topRow = std::nullopt);
    // Has every row drawn again as the rows and columns now stand. The toolkit's generic list lays
    // a new row count or column width out only when the program is next idle, and a paint that
    // comes before that draws nothing and asks for another, blanking the rows for a frame: the
    // layout is done here at once, so the next paint is the only one.
    void RedrawRows();
    // A resize keeps the top row where it stood, as far as the rows reach. The toolkit's generic
    // list, grown while scrolled to its end, gets the clamp of its scrollbar back as a scroll from a
    // position it has not yet taken and scrolls up by as much again as the view grew.
    bool ProcessEvent(wxEvent& event) override;

protected:
    virtual wxItemAttr* CellAttr(long item, long column) const;
    wxItemAttr* OnGetItemColumnAttr(long item, long column) const override;
    wxItemAttr* OnGetItemAttr(long item) const override;

private:
    void SetHotItem(long index);
    long HitTestHotItem() const;
    void OnMotion(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnIdle(wxIdleEvent& event);
    void ApplyHotColour(long index, bool hot);
    void KeepTopRow(long top);

    wxWindow* rowsWindow = nullptr;
    long hotItem = -1;
    // The hot row's own background in a list that stores its items, put back when it cools.
    wxColour savedBackground;
    mutable wxItemAttr shownAttr;
};

// The toolkit's generic list keeps the colours of the theme it was made under: this gives the
// list the new theme's colours whenever the theme changes while the program runs.
void FollowThemeChanges(wxListCtrl* list);

// The window's background, or the button face colour when it or a parent below the top-level
// window is disabled.
wxColour GetEffectiveBackgroundColour(const wxWindow* window);
