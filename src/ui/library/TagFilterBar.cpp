/*
 * Keeps a set of active tags and mirrors it in a scrolling row of toggle buttons. SetTagCounts
 * rebuilds the row, while the other changes only restyle the buttons already there. A click runs
 * through OnTagToggled, which updates the set first, then the buttons, then calls the owner's
 * callback. The empty key stands for the All button in both lookup maps, one from key to button
 * and the other back, and the two are filled and cleared together. UpdateScrollButtons compares
 * the row's width with the visible width and has to run after either changes.
 */
#include "ui/library/TagFilterBar.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/tglbtn.h>

#include "view/library/TagRules.h"

TagFilterBar::TagFilterBar(wxWindow* parent, wxWindowID id) : wxPanel(parent, id)
{
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    scrollLeftButton = new wxButton(this, wxID_ANY, "<", wxDefaultPosition, wxSize(FromDIP(28), -1), 0);
    scrollArea = new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL);
    // The scroll handlers and UpdateScrollButtons turn view positions into pixels with this same
    // FromDIP(10) step, so a change here must be made there too. The zero turns vertical scrolling
    // off.
    scrollArea->SetScrollRate(FromDIP(10), 0);
    scrollArea->ShowScrollbars(wxSHOW_SB_NEVER, wxSHOW_SB_NEVER);
    buttonPanel = new wxPanel(scrollArea);
    buttonSizer = new wxBoxSizer(wxHORIZONTAL);
    buttonPanel->SetSizer(buttonSizer);
    scrollRightButton = new wxButton(this, wxID_ANY, ">", wxDefaultPosition, wxSize(FromDIP(28), -1), 0);
    sizer->Add(scrollLeftButton, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(2));
    sizer->Add(scrollArea, 1, wxEXPAND, 0);
    sizer->Add(scrollRightButton, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, FromDIP(2));
    SetSizer(sizer);
    scrollLeftButton->Bind(wxEVT_BUTTON, &TagFilterBar::OnScrollLeft, this);
    scrollRightButton->Bind(wxEVT_BUTTON, &TagFilterBar::OnScrollRight, this);
    scrollArea->Bind(wxEVT_SIZE, &TagFilterBar::OnScrollAreaSize, this);
    // Both start hidden and are switched together; UpdateScrollButtons looks at the left one alone
    // to learn the state of the pair.
    scrollLeftButton->Hide();
    scrollRightButton->Hide();
}

TagFilterBar::~TagFilterBar() = default;

void TagFilterBar::SetTagCounts(const std::map<std::string, int>& counts, std::size_t total)
{
    tagCounts = counts;
    totalCount = total;
    RebuildButtons();
}

void TagFilterBar::RebuildButtons()
{
    // The maps hold plain pointers to the buttons, which Clear(true) destroys, so they are emptied
    // first.
    buttonKeys.clear();
    tagButtons.clear();
    buttonSizer->Clear(true);
    AddButton("", wxString::FromUTF8(AllButtonLabel(totalCount)), activeTags.empty());
    // A negative count is raised to 0 before the cast, as -1 would otherwise become a huge
    // unsigned number. An active tag without a count gets no button but stays in the set, so All
    // is not pressed.
    for (const auto& [tag, count] : tagCounts)
        AddButton(tag, wxString::FromUTF8(TagButtonLabel(tag, static_cast<std::size_t>(std::max(count, 0)))),
                  activeTags.count(tag) != 0);
    buttonPanel->Layout();
    // The scrolled area has no sizer of its own, so the panel and the virtual size are set by hand
    // to what the buttons need. UpdateScrollButtons reads that virtual size afterwards.
    const wxSize size = buttonSizer->GetMinSize();
    buttonPanel->SetMinSize(size);
    buttonPanel->SetSize(size);
    scrollArea->SetVirtualSize(size);
    Layout();
    UpdateScrollButtons();
    if (GetParent())
        GetParent()->Layout();
}

void TagFilterBar::AddButton(const std::string& key, const wxString& label, bool pressed)
{
    auto* button =
        new wxToggleButton(buttonPanel, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    button->SetValue(pressed);
    ApplyButtonStyle(button, pressed);
    button->Bind(wxEVT_TOGGLEBUTTON, &TagFilterBar::OnTagToggled, this);
    buttonSizer->Add(button, 0, wxALIGN_CENTER_VERTICAL | wxALL, FromDIP(2));
    tagButtons[key] = button;
    buttonKeys[button] = key;
}

wxToggleButton* TagFilterBar::FindButton(const std::string& key) const
{
    const auto found = tagButtons.find(key);
    return found == tagButtons.end() ? nullptr : found->second;
}

void TagFilterBar::ApplyButtonStyle(wxToggleButton* button, bool active)
{
    button->SetBackgroundColour(active ? wxColour(100, 150, 200) : wxColour(230, 230, 230));
    button->SetForegroundColour(active ? *wxWHITE : *wxBLACK);
    button->Refresh(true);
}

// Brings the buttons in line with activeTags. SetValue raises no toggle event, so this does not
// lead back into OnTagToggled.
void TagFilterBar::ShowPressedStates()
{
    for (const auto& [key, button] : tagButtons)
    {
        const bool pressed = key.empty() ? activeTags.empty() : activeTags.count(key) != 0;
        button->SetValue(pressed);
        ApplyButtonStyle(button, pressed);
    }
}

void TagFilterBar::SetActiveTags(const std::set<std::string>& tags)
{
    activeTags = tags;
    ShowPressedStates();
}

void TagFilterBar::ClearActiveTags()
{
    activeTags.clear();
    ShowPressedStates();
    if (onActiveTagsChanged)
        onActiveTagsChanged(activeTags);
}

void TagFilterBar::OnTagToggled(wxCommandEvent& event)
{
    auto* button = dynamic_cast<wxToggleButton*>(event.GetEventObject());
    const auto found = button ? buttonKeys.find(button) : buttonKeys.end();
    if (found == buttonKeys.end())
        return;
    const std::string key = found->second;
    // The toolkit has already flipped the button when this runs. Clicking All while it is pressed
    // thus releases it, and ClearActiveTags presses it again because the set is empty; the owner
    // is told even then.
    if (key.empty())
    {
        ClearActiveTags();
        return;
    }
    if (button->GetValue())
        activeTags.insert(key);
    else
        activeTags.erase(key);
    ApplyButtonStyle(button, button->GetValue());
    if (wxToggleButton* all = FindButton(""))
    {
        all->SetValue(activeTags.empty());
        ApplyButtonStyle(all, activeTags.empty());
    }
    if (onActiveTagsChanged)
        onActiveTagsChanged(activeTags);
}

void TagFilterBar::OnScrollLeft(wxCommandEvent&)
{
    int x = 0;
    int y = 0;
    scrollArea->GetViewStart(&x, &y);
    const int unit = FromDIP(10);
    // View positions count scroll steps, not pixels. At 100% scaling, position 15 gives 150 - 100
    // = 50 pixels, so position 5; position 4 gives -60, which is held at 0.
    scrollArea->Scroll(std::max(0, x * unit - FromDIP(100)) / unit, y);
    UpdateScrollButtons();
}

void TagFilterBar::OnScrollRight(wxCommandEvent&)
{
    int x = 0;
    int y = 0;
    scrollArea->GetViewStart(&x, &y);
    const int unit = FromDIP(10);
    scrollArea->Scroll((x * unit + FromDIP(100)) / unit, y);
    UpdateScrollButtons();
}

void TagFilterBar::OnScrollAreaSize(wxSizeEvent& event)
{
    UpdateScrollButtons();
    // Skipped so that the scrolled window's own size handling still takes place.
    event.Skip();
}

void TagFilterBar::UpdateScrollButtons()
{
    // Showing the arrows calls Layout, which can resize the scroll area and come back here through
    // OnScrollAreaSize. The flag ends that inner call.
    if (updatingScrollButtons)
        return;
    updatingScrollButtons = true;
    int x = 0;
    int y = 0;
    scrollArea->GetViewStart(&x, &y);
    const int unit = FromDIP(10);
    const int virtualWidth = scrollArea->GetVirtualSize().GetWidth();
    const int clientWidth = scrollArea->GetClientSize().GetWidth();
    const bool overflows = virtualWidth > clientWidth;
    if (scrollLeftButton->IsShown() != overflows)
    {
        scrollLeftButton->Show(overflows);
        scrollRightButton->Show(overflows);
        Layout();
    }
    if (overflows)
    {
        // With a row 600 wide, 400 visible and the view 200 pixels in, the left arrow is enabled,
        // and the right one is not, since 400 + 200 reaches the end.
        scrollLeftButton->Enable(x * unit > 0);
        scrollRightButton->Enable(clientWidth + x * unit < virtualWidth);
    }
    updatingScrollButtons = false;
}
