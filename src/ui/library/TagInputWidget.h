#pragma once

#include <set>
#include <string>
#include <vector>

#include <wx/panel.h>

class wxBoxSizer;
class wxButton;
class wxCommandEvent;
class wxFocusEvent;
class wxKeyEvent;
class wxListBox;
class wxPopupWindow;
class wxTextCtrl;
class wxWrapSizer;

// A one-line entry over a row of chips, one per tag, each removing its tag when clicked. While
// the user types, a popup offers the library's tags that begin with the text. Tags are kept in
// their normal form (trimmed, A to Z lowered).
class TagInputWidget final : public wxPanel
{
public:
    TagInputWidget(wxWindow* parent, wxWindowID id);
    ~TagInputWidget() override;

    void SetTags(const std::vector<std::string>& newTags);
    const std::vector<std::string>& GetTags() const { return tags; }
    void SetSuggestions(const std::set<std::string>& texts);
    // What Enter does with the typed text; true when there was any.
    bool CommitPendingInput();
    void AddTag(const std::string& text);
    void AcceptSuggestion(int index);

    wxTextCtrl* GetInputField() const { return inputField; }
    wxListBox* GetSuggestionList() const { return suggestionList; }
    bool IsSuggestionPopupShown() const;
    // The chip of the tag, null when there is none.
    wxButton* FindChip(const std::string& tag) const;

private:
    void CreateTagChip(const std::string& tag);
    void RebuildChips();
    void UpdateMinHeight();
    void HidePopup();
    void OnTextEnter(wxCommandEvent& event);
    void OnTextChanged(wxCommandEvent& event);
    void OnTextKillFocus(wxFocusEvent& event);
    void OnTextCharHook(wxKeyEvent& event);
    void OnTextKeyDown(wxKeyEvent& event);
    void OnChipClicked(wxCommandEvent& event);
    void LayOutWithParent();

    wxBoxSizer* mainSizer = nullptr;
    wxWrapSizer* chipSizer = nullptr;
    wxTextCtrl* inputField = nullptr;
    wxPopupWindow* suggestionPopup = nullptr;
    wxListBox* suggestionList = nullptr;
    std::vector<std::string> tags;
    std::set<std::string> suggestions;
    // The tag of each chip; the chips are the panel's windows.
    std::vector<std::pair<wxButton*, std::string>> chips;
};
