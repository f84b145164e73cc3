/*
 * Runs a read-only drop-down that takes keys through a program-wide event filter while its list is
 * open, and builds the chemical chooser on it. Opening the list installs the filter and closing it
 * removes it. In between, FilterEvent deals with Escape and Enter and hands printable keys to
 * TypeAhead, which selects a match or rings the bell. The functions at the end read and set a
 * chemical in either this control or an ordinary combo box.
 */
#include "ui/controls/FastVirtualComboBox.h"

#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/time.h>
#include <wx/utils.h>

#include "model/VersionNameData.h"
#include "ui/DialogCacheManager.h"

namespace
{

std::function<std::uint32_t()>& TypeAheadClock()
{
    // One shared clock, empty until a test sets it; Now falls back to the system time while it is
    // empty.
    static std::function<std::uint32_t()> clock;
    return clock;
}

std::uint32_t Now()
{
    if (TypeAheadClock())
        return TypeAheadClock()();
    // The low 32 bits wrap about every 49.7 days; unsigned subtraction of two such values still
    // gives the right gap across a wrap.
    return static_cast<std::uint32_t>(wxGetLocalTimeMillis().GetLo());
}

} // namespace

void SetTypeAheadClockForTesting(std::function<std::uint32_t()> clock)
{
    TypeAheadClock() = std::move(clock);
}

FastVirtualComboBox::FastVirtualComboBox(wxWindow* parent, wxWindowID id, const wxArrayString& items,
                                         int selection)
{
    Create(parent, id, items, selection);
}

FastVirtualComboBox::~FastVirtualComboBox()
{
    // The toolkit holds a bare pointer to the filter, so it must be gone before this object is. A
    // close event sent by Dismiss then finds nothing left to remove.
    InstallFilter(false);
    if (IsPopupShown())
        Dismiss();
}

bool FastVirtualComboBox::Create(wxWindow* parent, wxWindowID id, const wxArrayString& items, int selection)
{
    if (!wxOwnerDrawnComboBox::Create(parent, id, wxString(), wxDefaultPosition, wxDefaultSize, 0, nullptr,
                                      wxCB_READONLY))
        return false;
    SetFont(parent->GetFont());
    Clear();
    if (!items.empty())
        Append(items);
    // A selection of -1 or past the last entry leaves the control without one.
    if (selection >= 0 && static_cast<unsigned>(selection) < GetCount())
        SetSelection(selection);
    typeAhead = TypeAheadSearch();
    Bind(wxEVT_COMBOBOX_DROPDOWN,
         [this](wxCommandEvent& event)
         {
             InstallFilter(true);
             event.Skip();
         });
    Bind(wxEVT_COMBOBOX_CLOSEUP,
         [this](wxCommandEvent& event)
         {
             InstallFilter(false);
             event.Skip();
         });
    return true;
}

void FastVirtualComboBox::InstallFilter(bool install)
{
    // The toolkit expects each AddFilter to be matched by one RemoveFilter; the flag makes
    // repeated open or close events harmless.
    if (install == filterInstalled)
        return;
    if (install)
        wxEvtHandler::AddFilter(this);
    else
        wxEvtHandler::RemoveFilter(this);
    filterInstalled = install;
}

int FastVirtualComboBox::FilterEvent(wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    // The filter sees the events of the whole program, so whatever is not a key for the open list
    // goes on its normal way with Event_Skip.
    if ((type != wxEVT_KEY_DOWN && type != wxEVT_CHAR_HOOK) || !IsPopupShown())
        return Event_Skip;
    auto& keyEvent = static_cast<wxKeyEvent&>(event);
    const int key = keyEvent.GetKeyCode();
    // The open list takes its own Escape and Enter, before the dialog's key hook can read them
    // as Cancel or OK.
    if (type == wxEVT_CHAR_HOOK)
    {
        if (key == WXK_ESCAPE)
        {
            Dismiss();
            return Event_Processed;
        }
        if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER)
        {
            // The popup acts on key-down events, so Enter is passed on as one. The copy comes
            // through this filter again and is let past, since neither Enter code lies within 32
            // to 126.
            wxKeyEvent choose(keyEvent);
            choose.SetEventType(wxEVT_KEY_DOWN);
            GetPopupControl()->GetControl()->GetEventHandler()->ProcessEvent(choose);
            return Event_Processed;
        }
        return Event_Skip;
    }
    // Only printable ASCII is type-ahead; arrows, Page Up and the like still reach the list.
    if (key < 32 || key > 126)
        return Event_Skip;
    TypeAhead(key);
    return Event_Processed;
}

void FastVirtualComboBox::TypeAhead(int keyCode)
{
    // Collected anew for each key, so the search works on the entries as they now stand.
    std::vector<std::string> entries;
    entries.reserve(GetCount());
    for (unsigned index = 0; index < GetCount(); ++index)
        entries.push_back(GetString(index).utf8_string());
    const int found = typeAhead.OnKey(static_cast<char>(keyCode), Now(), entries);
    if (found < 0)
        wxBell();
    else
        SetSelection(found);
}

void FastVirtualComboBox::OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const
{
    if (item == wxNOT_FOUND)
        return;
    // The closed field is painted through here too, and keeps the plain window colours even when
    // flagged as selected.
    const bool selectedRow =
        (flags & wxODCB_PAINTING_SELECTED) != 0 && (flags & wxODCB_PAINTING_CONTROL) == 0;
    const wxColour background =
        wxSystemSettings::GetColour(selectedRow ? wxSYS_COLOUR_HIGHLIGHT : wxSYS_COLOUR_WINDOW);
    const wxColour text =
        wxSystemSettings::GetColour(selectedRow ? wxSYS_COLOUR_HIGHLIGHTTEXT : wxSYS_COLOUR_WINDOWTEXT);
    dc.SetBrush(wxBrush(background));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(rect);
    dc.SetFont(GetFont());
    dc.SetTextForeground(text);
    const wxString label = GetString(static_cast<unsigned>(item));
    const wxCoord height = dc.GetTextExtent(label).GetHeight();
    // Centred vertically: a text 16 high in a row of 24 starts 4 below the row's top.
    dc.DrawText(label, rect.x + FromDIP(3), rect.y + (rect.height - height) / 2);
}

wxCoord FastVirtualComboBox::OnMeasureItem(size_t) const
{
    // Measured on first use and again after a font change. The row index is ignored, as one height
    // serves all rows.
    if (itemHeight < 0 || GetFont() != measuredFont)
    {
        wxClientDC dc(const_cast<FastVirtualComboBox*>(this));
        dc.SetFont(GetFont());
        itemHeight = dc.GetTextExtent("Mg").GetHeight() + FromDIP(4);
        measuredFont = GetFont();
    }
    return itemHeight;
}

wxArrayString BuildChemicalChoiceLabels(const GameVersion* version)
{
    wxArrayString labels;
    labels.reserve(256);
    for (int chemical = 0; chemical < 256; ++chemical)
        labels.push_back(
            wxString::Format("%s (%d)", wxString::FromUTF8(GetChemicalName(chemical, version)), chemical));
    return labels;
}

bool FastChemicalComboBox::Create(wxWindow* parent, wxWindowID id, int selection, DialogCacheManager* cache)
{
    if (cache)
        return FastVirtualComboBox::Create(parent, id, cache->GetChemicalLabels(), selection);
    return FastVirtualComboBox::Create(parent, id, BuildChemicalChoiceLabels(nullptr), selection);
}

FastChemicalComboBox* CreateChemicalComboBox(wxWindow* parent, wxWindowID id, int selection,
                                             DialogCacheManager* cache)
{
    // The parent window owns the control and deletes it with its other children; callers must not.
    auto* combo = new FastChemicalComboBox();
    combo->Create(parent, id, selection, cache);
    return combo;
}

int GetChemicalSelection(wxWindow* control)
{
    // The owner-drawn control does not derive from wxComboBox, so each kind needs its own cast.
    if (auto* chemicals = dynamic_cast<FastChemicalComboBox*>(control))
        return chemicals->GetSelection();
    if (auto* combo = dynamic_cast<wxComboBox*>(control))
    {
        if (combo->GetSelection() < 0)
        {
            // Its owner's focus-lost handling may turn typed text into a selection.
            wxFocusEvent lost(wxEVT_KILL_FOCUS, combo->GetId());
            lost.SetEventObject(combo);
            // Processed at once rather than queued, so the selection read below already reflects
            // what the handler did.
            combo->GetEventHandler()->ProcessEvent(lost);
        }
        return combo->GetSelection();
    }
    return -1;
}

void SetChemicalSelection(wxWindow* control, int chemical)
{
    if (auto* chemicals = dynamic_cast<FastChemicalComboBox*>(control))
        chemicals->SetSelection(chemical);
    else if (auto* combo = dynamic_cast<wxComboBox*>(control))
        combo->SetSelection(chemical);
}
