/*
 * Colours rows for a dark appearance and keeps the list's scroll position and range start steady.
 * The list asks for a cell's attribute, which takes CellAttr's answer and lays selection and hover
 * colours over it. Mouse motion picks the hot row, while leaving the rows or an idle check drops
 * it; SetHotItem makes the change in both cases. The mouse handlers and hit tests rely on the rows
 * window that the constructor finds.
 */
#include "ui/controls/DarkModeListCtrl.h"

#include <algorithm>

#include <wx/settings.h>
#include <wx/toplevel.h>

#include "ui/controls/ScrollbarsBesideRows.h"
#include "view/controls/ListRowColours.h"

wxColour GetEffectiveBackgroundColour(const wxWindow* window)
{
    // IsThisEnabled reads a window's own flag, so one disabled panel on the way up is enough. A
    // top-level window disabled behind a modal dialog does not count, and the list keeps its
    // colour.
    for (const wxWindow* walk = window; walk && !walk->IsTopLevel(); walk = walk->GetParent())
        if (!walk->IsThisEnabled())
            return wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    return window->GetBackgroundColour();
}

void FollowThemeChanges(wxListCtrl* list)
{
    list->Bind(wxEVT_SYS_COLOUR_CHANGED,
               [list](wxSysColourChangedEvent& event)
               {
                   // Skipped so that the toolkit's own handling of the colour change still runs
                   // after this handler.
                   event.Skip();
                   const wxVisualAttributes colours = wxListCtrl::GetClassDefaultAttributes();
                   list->SetBackgroundColour(colours.colBg);
                   list->SetForegroundColour(colours.colFg);
                   // The column header is a child of its own with a text colour of its own.
                   for (wxWindow* child : list->GetChildren())
                       child->SetForegroundColour(colours.colFg);
                   list->Refresh();
               });
}

DarkModeListCtrl::DarkModeListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                   const wxSize& size, long style)
    : wxListCtrl(parent, id, position, size, style)
{
    PutScrollbarsBesideRows(this);
    // The generic list paints its rows in its largest child, which gets the mouse events.
    for (wxWindow* child : GetChildren())
        if (!rowsWindow || child->GetSize().GetHeight() > rowsWindow->GetSize().GetHeight())
            rowsWindow = child;
    // With no child to draw in, the list stands in for the rows window: the pointer is never null,
    // and SelectRowAsRangeStart can tell this case by comparing it with the list.
    if (!rowsWindow)
        rowsWindow = this;
    rowsWindow->Bind(wxEVT_MOTION, &DarkModeListCtrl::OnMotion, this);
    rowsWindow->Bind(wxEVT_LEAVE_WINDOW, &DarkModeListCtrl::OnLeave, this);
    Bind(wxEVT_IDLE, &DarkModeListCtrl::OnIdle, this);
    FollowThemeChanges(this);
}

void DarkModeListCtrl::SelectRowAsRangeStart(long row)
{
    const long count = GetItemCount();
    if (row < 0 || row >= count)
        return;
    if (count > 1 && rowsWindow != this)
    {
        // For row 5 the focus goes to row 4 and Down follows; row 0 has no row above, so the focus
        // goes to row 1 and Up follows.
        const bool fromAbove = row > 0;
        SetItemState(fromAbove ? row - 1 : row + 1, wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);
        wxKeyEvent arrow(wxEVT_CHAR);
        arrow.m_keyCode = fromAbove ? WXK_DOWN : WXK_UP;
        arrow.SetEventObject(rowsWindow);
        rowsWindow->GetEventHandler()->ProcessEvent(arrow);
    }
    // A list whose keys did not move the focus (a native list, one row) still gets the selection.
    const long wanted = wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED;
    if (GetItemState(row, wanted) != wanted || GetSelectedItemCount() != 1)
    {
        // Item -1 stands for all items: clearing them first leaves the row as the only one
        // selected.
        SetItemState(-1, 0, wxLIST_STATE_SELECTED);
        SetItemState(row, wanted, wanted);
    }
}

void DarkModeListCtrl::SetRowCount(long count, std::optional<long> topRow)
{
    if (GetItemCount() > 0)
    {
        const long shownTop = GetTopItem();
        // With 20 rows a page and row 80 on top, a new count of 50 gives min(80, 30) = 30, and the
        // view moves up to row 30. A result at or below the shown top moves nothing.
        const long top = std::min(topRow.value_or(shownTop), std::max(0L, count - GetCountPerPage()));
        if (top < shownTop)
            EnsureVisible(top);
    }
    SetItemCount(count);
}

void DarkModeListCtrl::RedrawRows()
{
    Refresh();
    // The list's idle work is that layout, and the idle work of any window, which is cheap.
    OnInternalIdle();
}

bool DarkModeListCtrl::ProcessEvent(wxEvent& event)
{
    if (event.GetEventType() != wxEVT_SIZE || !InReportView() || GetItemCount() == 0)
        return wxListCtrl::ProcessEvent(event);
    // Read before the base handles the resize, since its handlers may scroll; a handler bound to
    // the event could not act after all of them.
    const long top = GetTopItem();
    const bool processed = wxListCtrl::ProcessEvent(event);
    KeepTopRow(top);
    return processed;
}

void DarkModeListCtrl::KeepTopRow(long top)
{
    const long count = GetItemCount();
    const long perPage = std::max(1, GetCountPerPage());
    // If a page grows from 20 to 30 rows in a list of 100 with row 80 on top, the last full page
    // starts at row 70, so that becomes the top.
    const long wanted = std::min(top, std::max(0L, count - perPage));
    if (count == 0 || GetTopItem() == wanted)
        return;
    // EnsureVisible scrolls no further than it must, so a wanted row below the view would stop at
    // the bottom edge. Showing the page's last row first, then its first, puts the wanted row on
    // top from either direction.
    EnsureVisible(std::min(wanted + perPage - 1, count - 1));
    EnsureVisible(wanted);
}

bool DarkModeListCtrl::PaintsRowsItself() const
{
    return InReportView() && !HasCheckBoxes() && !GetImageList(wxIMAGE_LIST_SMALL) &&
           wxSystemSettings::GetAppearance().IsDark();
}

wxItemAttr* DarkModeListCtrl::CellAttr(long item, long) const
{
    // The base's column attribute would ask OnGetItemAttr, which comes back here.
    return wxListCtrl::OnGetItemAttr(item);
}

wxItemAttr* DarkModeListCtrl::OnGetItemAttr(long item) const
{
    return OnGetItemColumnAttr(item, 0);
}

wxItemAttr* DarkModeListCtrl::OnGetItemColumnAttr(long item, long column) const
{
    wxItemAttr* own = CellAttr(item, column);
    if (!PaintsRowsItself())
        return own;
    const bool selected = GetItemState(item, wxLIST_STATE_SELECTED) != 0;
    const bool hot = item == hotItem;
    const CellColourChoice choice =
        ChooseCellColours(selected, hot, own && own->HasBackgroundColour(), own && own->HasTextColour());
    // A copy keeps the row colours out of the attribute CellAttr returned, and already holds the
    // cell's own colours for the cases below that set none. Each call overwrites it, so the
    // returned pointer holds good only until the next one.
    shownAttr = own ? *own : wxItemAttr();
    switch (choice.background)
    {
    case RowColour::Background:
        shownAttr.SetBackgroundColour(GetEffectiveBackgroundColour(this));
        break;
    case RowColour::Selection:
        shownAttr.SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
        break;
    case RowColour::Hot:
        shownAttr.SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_3DDKSHADOW));
        break;
    case RowColour::CellBackground:
        break;
    }
    switch (choice.text)
    {
    case TextColour::Normal:
        shownAttr.SetTextColour(GetForegroundColour());
        break;
    case TextColour::SelectionText:
        shownAttr.SetTextColour(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT));
        break;
    case TextColour::CellText:
        break;
    }
    return &shownAttr;
}

long DarkModeListCtrl::HitTestHotItem() const
{
    if (!IsEnabled())
        return -1;
    const wxWindow* capture = wxWindow::GetCapture();
    if (capture && capture != this && capture != rowsWindow)
        return -1;
    // The pointer is tested in the list's coordinates for being inside it at all, then converted
    // to the rows window's, which HitTest expects.
    const wxPoint onList = ScreenToClient(wxGetMousePosition());
    if (!wxRect(GetClientSize()).Contains(onList))
        return -1;
    int flags = 0;
    const long index = HitTest(rowsWindow->ScreenToClient(wxGetMousePosition()), flags);
    if (index < 0 || index >= GetItemCount() || !(flags & wxLIST_HITTEST_ONITEM))
        return -1;
    return index;
}

void DarkModeListCtrl::ApplyHotColour(long index, bool hot)
{
    if (index < 0 || index >= GetItemCount())
        return;
    // A list that stores its items has the hover colour written into the item. A virtual one only
    // needs the row redrawn, as its attribute is then asked for again and compared with hotItem.
    if (!IsVirtual())
    {
        if (hot)
        {
            savedBackground = GetItemBackgroundColour(index);
            SetItemBackgroundColour(index, wxSystemSettings::GetColour(wxSYS_COLOUR_3DDKSHADOW));
        }
        else
            SetItemBackgroundColour(index, savedBackground);
        return;
    }
    RefreshItem(index);
}

void DarkModeListCtrl::SetHotItem(long index)
{
    if (index == hotItem)
        return;
    const long old = hotItem;
    hotItem = index;
    // The old row cools before the new one is lit, because savedBackground holds one row's colour
    // and lighting overwrites it. hotItem is already changed, so redrawn virtual rows see the new
    // state.
    ApplyHotColour(old, false);
    ApplyHotColour(hotItem, true);
}

void DarkModeListCtrl::OnMotion(wxMouseEvent& event)
{
    if (PaintsRowsItself())
        SetHotItem(HitTestHotItem());
    event.Skip();
}

void DarkModeListCtrl::OnLeave(wxMouseEvent& event)
{
    // Not tied to PaintsRowsItself, so a row lit under a dark appearance also cools after a switch
    // to a light one.
    SetHotItem(-1);
    event.Skip();
}

void DarkModeListCtrl::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    // The toolkit reports no leave while another window holds the mouse, nor when the rows move
    // under a pointer that stays: a hot row cools once the pointer is no longer on it. Only a
    // move lights one.
    if (hotItem != -1 && HitTestHotItem() != hotItem)
        SetHotItem(-1);
}
