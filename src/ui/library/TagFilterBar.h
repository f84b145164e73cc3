#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>

#include <wx/panel.h>

class wxButton;
class wxBoxSizer;
class wxCommandEvent;
class wxScrolledWindow;
class wxSizeEvent;
class wxToggleButton;

// A one-row strip of toggle buttons: "All (N)" and one per tag with its count. Pressing tags makes
// them active; All is pressed exactly when none is. The strip scrolls sideways with "<" and ">"
// when it does not fit. It filters nothing itself: the owner hears every change the user makes.
class TagFilterBar final : public wxPanel
{
public:
    using ActiveTagsChanged = std::function<void(const std::set<std::string>&)>;

    TagFilterBar(wxWindow* parent, wxWindowID id);
    ~TagFilterBar() override;

    void SetActiveTagsChanged(ActiveTagsChanged callback) { onActiveTagsChanged = std::move(callback); }
    // Rebuilds the buttons; the active tags stay and the owner is not told.
    void SetTagCounts(const std::map<std::string, int>& counts, std::size_t total);
    // The owner is not told.
    void SetActiveTags(const std::set<std::string>& tags);
    // Tells the owner, with no tags.
    void ClearActiveTags();
    const std::set<std::string>& GetActiveTags() const { return activeTags; }
    // By key: the tag, or the empty text for All.
    wxToggleButton* FindButton(const std::string& key) const;

private:
    void RebuildButtons();
    void AddButton(const std::string& key, const wxString& label, bool pressed);
    static void ApplyButtonStyle(wxToggleButton* button, bool active);
    void OnTagToggled(wxCommandEvent& event);
    void OnScrollLeft(wxCommandEvent& event);
    void OnScrollRight(wxCommandEvent& event);
    void OnScrollAreaSize(wxSizeEvent& event);
    void UpdateScrollButtons();
    void ShowPressedStates();

    wxButton* scrollLeftButton = nullptr;
    wxButton* scrollRightButton = nullptr;
    wxScrolledWindow* scrollArea = nullptr;
    wxPanel* buttonPanel = nullptr;
    wxBoxSizer* buttonSizer = nullptr;
    std::map<std::string, int> tagCounts;
    std::set<std::string> activeTags;
    std::size_t totalCount = 0;
    ActiveTagsChanged onActiveTagsChanged;
    // Windows owned by the panel; keys by button.
    std::map<std::string, wxToggleButton*> tagButtons;
    std::map<wxToggleButton*, std::string> buttonKeys;
    bool updatingScrollButtons = false;
};
