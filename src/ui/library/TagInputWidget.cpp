/*
 * Edits a list of tags through a text field, a popup of suggestions and one button, or chip, per
 * tag. Typed text and accepted suggestions both end in the member AddTag, which appends to the
 * list and makes the chip; clicking a chip takes both away again. The tags vector holds the value,
 * and chips pairs each button with its tag, so the two must change together. Typing refills the
 * popup through OnTextChanged, while the key handlers decide whether a key acts on the popup or
 * goes on to the field. Each change of chips also recomputes the minimum height and refits the
 * top-level window.
 */
#include "ui/library/TagInputWidget.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/popupwin.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/wrapsizer.h>

#include "view/library/TagRules.h"

namespace
{

// Tags are held as UTF-8 in std::string, while the controls deal in wxString; text read from a
// control passes through here.
std::string Utf8(const wxString& text)
{
    return std::string(text.utf8_str());
}

} // namespace

TagInputWidget::TagInputWidget(wxWindow* parent, wxWindowID id) : wxPanel(parent, id)
{
    SetMinSize(wxSize(-1, FromDIP(32)));
    mainSizer = new wxBoxSizer(wxVERTICAL);
    inputField =
        new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER);
    inputField->SetHint("Type tag and press Enter to add...");
    chipSizer = new wxWrapSizer(wxHORIZONTAL, 0);
    suggestionPopup = new wxPopupWindow(this, wxBORDER_SIMPLE);
    suggestionList = new wxListBox(suggestionPopup, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(200, 150)), 0,
                                   nullptr, wxLB_SINGLE);
    auto* popupSizer = new wxBoxSizer(wxVERTICAL);
    popupSizer->Add(suggestionList, 1, wxEXPAND, 0);
    suggestionPopup->SetSizer(popupSizer);
    mainSizer->Add(inputField, 0, wxEXPAND | wxALL, FromDIP(2));
    mainSizer->Add(chipSizer, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(2));
    SetSizer(mainSizer);

    inputField->Bind(wxEVT_TEXT_ENTER, &TagInputWidget::OnTextEnter, this);
    inputField->Bind(wxEVT_TEXT, &TagInputWidget::OnTextChanged, this);
    inputField->Bind(wxEVT_SET_FOCUS, [](wxFocusEvent& event) { event.Skip(); });
    inputField->Bind(wxEVT_KILL_FOCUS, &TagInputWidget::OnTextKillFocus, this);
    inputField->Bind(wxEVT_KEY_DOWN, &TagInputWidget::OnTextKeyDown, this);
    inputField->Bind(wxEVT_CHAR_HOOK, &TagInputWidget::OnTextCharHook, this);
    // A double click accepts a row. A single click just selects it, and its event ends in the
    // empty handler below instead of travelling on to parent windows.
    suggestionList->Bind(wxEVT_LISTBOX_DCLICK,
                         [this](wxCommandEvent&) { AcceptSuggestion(suggestionList->GetSelection()); });
    suggestionList->Bind(wxEVT_LISTBOX, [](wxCommandEvent&) {});
}

TagInputWidget::~TagInputWidget() = default;

// Replaces the whole list as given, without normalising it, and makes every chip anew.
void TagInputWidget::SetTags(const std::vector<std::string>& newTags)
{
    tags = newTags;
    RebuildChips();
}

// An open popup keeps its rows; the new suggestions are first used at the next change of the text.
void TagInputWidget::SetSuggestions(const std::set<std::string>& texts)
{
    suggestions.clear();
    for (const std::string& text : texts)
        suggestions.insert(NormalizeTag(text));
}

// Returns true when there was text to take, even if AddTag turned it down; the field is emptied in
// both cases. Blank input returns false and leaves the field as it is.
bool TagInputWidget::CommitPendingInput()
{
    const std::string text = TrimTrailingSpace(Utf8(inputField->GetValue()));
    if (text.empty())
        return false;
    AddTag(text);
    // Clear raises a text event that runs OnTextChanged, which may show the popup, so hiding comes
    // after it.
    inputField->Clear();
    HidePopup();
    return true;
}

void TagInputWidget::AddTag(const std::string& text)
{
    // The leading :: picks the free function, which the member of the same name would otherwise
    // hide. When it reports false, no chip is made. On success the new tag is expected at the end
    // of the vector, where back() reads it.
    if (!::AddTag(tags, text))
        return;
    CreateTagChip(tags.back());
    UpdateMinHeight();
    LayOutWithParent();
}

void TagInputWidget::AcceptSuggestion(int index)
{
    // The list gives -1 when no row is selected, so a double click on empty space ends here.
    if (index < 0 || index >= static_cast<int>(suggestionList->GetCount()))
        return;
    // The text is read before the field is cleared, because clearing runs OnTextChanged, which can
    // refill the list and change what the index refers to.
    AddTag(Utf8(suggestionList->GetString(static_cast<unsigned>(index))));
    inputField->Clear();
    HidePopup();
    inputField->SetFocus();
}

bool TagInputWidget::IsSuggestionPopupShown() const
{
    return suggestionPopup->IsShown();
}

wxButton* TagInputWidget::FindChip(const std::string& tag) const
{
    for (const auto& [chip, chipTag] : chips)
        if (chipTag == tag)
            return chip;
    return nullptr;
}

void TagInputWidget::CreateTagChip(const std::string& tag)
{
    auto* chip = new wxButton(this, wxID_ANY, wxString::FromUTF8(tag) + " x", wxDefaultPosition,
                              wxDefaultSize, wxBORDER_NONE | wxBU_EXACTFIT);
    chip->SetBackgroundColour(wxColour(220, 220, 220, 255));
    chip->SetToolTip("Click to remove tag");
    chip->Bind(wxEVT_BUTTON, &TagInputWidget::OnChipClicked, this);
    chipSizer->Add(chip, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxRIGHT, FromDIP(4));
    chips.emplace_back(chip, tag);
}

void TagInputWidget::RebuildChips()
{
    // The pairs go first, since Clear(true) destroys the buttons they point to.
    chips.clear();
    chipSizer->Clear(true);
    for (const std::string& tag : tags)
        CreateTagChip(tag);
    UpdateMinHeight();
    LayOutWithParent();
}

void TagInputWidget::OnChipClicked(wxCommandEvent& event)
{
    auto* button = dynamic_cast<wxButton*>(event.GetEventObject());
    const auto chip = std::find_if(chips.begin(), chips.end(),
                                   [button](const auto& entry) { return entry.first == button; });
    if (!button || chip == chips.end())
        return;
    // A copy, because the pair it comes from may be erased below while the tag is still being
    // compared.
    const std::string tag = NormalizeTag(chip->second);
    if (!RemoveTag(tags, tag))
        return;
    const auto first =
        std::find_if(chips.begin(), chips.end(), [&tag](const auto& entry) { return entry.second == tag; });
    // The pointer is saved before the erase, which makes the iterator unusable. Detach takes the
    // button out of the layout without destroying it, and Hide removes it from view while its
    // destruction waits.
    wxButton* removed = first->first;
    chips.erase(first);
    chipSizer->Detach(removed);
    removed->Hide();
    // The chip's own click is still being handled.
    CallAfter([removed] { removed->Destroy(); });
    UpdateMinHeight();
    LayOutWithParent();
}

// Works out the height by hand from the field and the wrapped rows of chips. The 2 is the border
// the constructor puts around both parts, the 4 the gap CreateTagChip adds above and to the right
// of a chip; they must stay equal. With a field 24 high and two rows of chips 26 high, that is 24
// + 4 + 4 + 2 * 30 = 92. Without tags it is 28, raised to 32.
void TagInputWidget::UpdateMinHeight()
{
    const int p = FromDIP(2);
    const int g = FromDIP(4);
    int height = inputField->GetBestSize().GetHeight() + 2 * p;
    if (!tags.empty())
    {
        // Before the first layout the widget may have no useful width. A width of 0 gives -4, so
        // the parent's is tried; a width of 60 gives 56, which skips the parent but is under 100,
        // so 460 is assumed.
        int available = GetSize().GetWidth() - 2 * p;
        if (available <= 0 && GetParent())
            available = GetParent()->GetClientSize().GetWidth() - FromDIP(20);
        if (available < FromDIP(100))
            available = FromDIP(460);
        std::vector<int> widths;
        int tallest = 0;
        for (const auto& [chip, tag] : chips)
        {
            const wxSize best = chip->GetBestSize();
            widths.push_back(best.GetWidth());
            tallest = std::max(tallest, best.GetHeight());
        }
        height += g + ChipRowCount(widths, g, available) * (tallest + g);
    }
    SetMinSize(wxSize(-1, std::max(FromDIP(32), height)));
    InvalidateBestSize();
    wxWindow* top = wxGetTopLevelParent(this);
    if (top && top->GetSizer())
    {
        // Fit shrinks or grows the window to its content in both directions. The old width is put
        // back, so adding or removing a chip changes only the height: a window 600 wide that Fit
        // makes 480 returns to 600.
        const int width = top->GetSize().GetWidth();
        top->Fit();
        if (top->GetSize().GetWidth() != width)
            top->SetSize(width, top->GetSize().GetHeight());
        top->Layout();
    }
}

void TagInputWidget::LayOutWithParent()
{
    Layout();
    if (GetParent())
        GetParent()->Layout();
}

void TagInputWidget::HidePopup()
{
    if (suggestionPopup->IsShown())
        suggestionPopup->Hide();
}

// Reached when OnTextKeyDown lets Enter through, that is with the popup hidden or no row picked.
void TagInputWidget::OnTextEnter(wxCommandEvent&)
{
    CommitPendingInput();
}

void TagInputWidget::OnTextChanged(wxCommandEvent&)
{
    // Lower-casing is done on the wxString rather than on the UTF-8 bytes, so letters outside
    // ASCII are covered too.
    const std::string query =
        Utf8(wxString::FromUTF8(TrimTrailingSpace(Utf8(inputField->GetValue()))).Lower());
    const std::vector<std::string> picked = MatchingSuggestions(suggestions, tags, query);
    if (picked.empty())
    {
        HidePopup();
        return;
    }
    suggestionList->Clear();
    for (const std::string& text : picked)
        suggestionList->Append(wxString::FromUTF8(text));
    const int width = inputField->GetSize().GetWidth();
    const int height = SuggestionPopupHeight(static_cast<int>(picked.size()), suggestionList->GetCharHeight(),
                                             FromDIP(4), FromDIP(8), FromDIP(150));
    suggestionList->SetSize(width, height);
    suggestionPopup->SetSize(width, height);
    // A popup is placed in screen coordinates. A field at (300, 200) that is 24 high puts it at
    // (300, 224), right below.
    suggestionPopup->Move(inputField->GetScreenPosition() + wxPoint(0, inputField->GetSize().GetHeight()));
    if (!suggestionPopup->IsShown())
        suggestionPopup->Show();
    // Shown the first time, the toolkit's list picks its first row: none is picked until an arrow
    // key picks one, so that Enter takes the typed text.
    suggestionList->SetSelection(wxNOT_FOUND);
}

void TagInputWidget::OnTextKillFocus(wxFocusEvent& event)
{
    event.Skip();
    // Put off until the focus change is over. If the focus went to the list, the popup stays,
    // otherwise it would vanish under the mouse before a row could be double-clicked.
    CallAfter(
        [this]
        {
            if (wxWindow::FindFocus() != suggestionList)
                HidePopup();
        });
}

// The toolkit sends this event ahead of the key-down one, so keys that are not skipped here do not
// get to OnTextKeyDown.
void TagInputWidget::OnTextCharHook(wxKeyEvent& event)
{
    // Escape hides the suggestions here, before the dialog holding the field takes it as Cancel.
    if (event.GetKeyCode() == WXK_ESCAPE && suggestionPopup->IsShown())
        HidePopup();
    else
        event.Skip();
}

void TagInputWidget::OnTextKeyDown(wxKeyEvent& event)
{
    if (!suggestionPopup->IsShown())
    {
        event.Skip();
        return;
    }
    const int count = static_cast<int>(suggestionList->GetCount());
    switch (event.GetKeyCode())
    {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        // With a row picked, Enter is used up here and does not go on to OnTextEnter. With none,
        // it is passed on and the typed text becomes the tag.
        if (suggestionList->GetSelection() != wxNOT_FOUND)
            AcceptSuggestion(suggestionList->GetSelection());
        else
            event.Skip();
        return;
    case WXK_UP:
    case WXK_DOWN:
    {
        // The selection is -1 until an arrow key or a click picks a row, and a negative answer
        // leaves it unchanged. The arrows are not skipped, so the cursor in the field stays put.
        const int next =
            SuggestionAfterKey(suggestionList->GetSelection(), count, event.GetKeyCode() == WXK_DOWN);
        if (next >= 0)
            suggestionList->SetSelection(next);
        return;
    }
    default:
        event.Skip();
        return;
    }
}
