#pragma once

#include <optional>
#include <string>
#include <vector>

#include <wx/timer.h>

#include "ui/pages/BasePanel.h"
#include "view/pages/NameSlots.h"

class DarkModeListCtrl;
class PageHost;
class VirtualNameListCtrl;
class wxBoxSizer;
class wxButton;
class wxListEvent;
class wxSearchCtrl;
class wxStaticText;

// The Biochemistry and Poses pages: every slot of the generation's chemical or pose list, with
// search, delete, rename, describe, add, gene search and save. The names live in the name data
// store; the page keeps only the numbers it shows.
class NameListPanel : public BasePanel
{
public:
    NameListPanel(wxWindow* parent, PageHost* window, NameListKind kind);
    ~NameListPanel() override;

    void RefreshDisplay() override;
    // Names belong to the game, not to the genome.
    void OnGenomeChanged(Genome::ChangeType, std::uint64_t) override {}
    void ToggleSearch();
    // Filters the rows by what the search box holds now, as its settle timer does.
    void ApplyPendingSearch();
    // Writes the list into the user's data folder; a failure is reported here.
    bool SaveNames();

    // The cell texts of the virtual list.
    wxString GetCellText(long row, long column) const;
    const std::vector<int>& GetRows() const { return rows; }
    wxString GetStatusText() const;
    DarkModeListCtrl* GetList() const;

    void DeleteSelected();
    void RenameSelected();
    void DescribeSelected();
    void AddName();
    void AddNameHere();
    void FindGenesUsing();

protected:
    NameSlotList Slots() const;
    const GameVersion* GetVersion() const;
    PageHost* GetWindow() const { return window; }
    wxBoxSizer* GetButtonRow() const { return buttonRow; }
    // A changed filter shows its rows from the first; other rebuilds keep the view where it is.
    enum class ListView
    {
        Kept,
        FromFirstRow
    };
    void RebuildList(ListView view = ListView::Kept);
    // For the pose page: buttons follow the selection at fixed moments instead of update-UI. The
    // chemical page's update-UI handlers are asked at once.
    void UpdateButtonStates();
    // Called after names changed in the store.
    void NamesChanged();

private:
    int SelectedSlot() const;
    // The selected slot when it holds a name; otherwise the user is told why not, with the text
    // for an empty slot, and -1 comes back.
    int SelectedNamedSlot(std::string NameListTexts::*emptySlotText);
    std::optional<wxString> AskText(const wxString& message, const wxString& caption, const wxString& value);
    void Warn(const std::string& text, bool error, int number = -1);
    void NameSlot(int number);
    void LayoutColumns();
    void OnSearchText();
    void OnContextMenu(wxListEvent& event);
    void OnActivated();
    void OnKeyDown(wxKeyEvent& event);

    PageHost* window;
    NameListKind kind;
    VirtualNameListCtrl* list = nullptr;
    wxPanel* searchBar = nullptr;
    wxSearchCtrl* search = nullptr;
    wxStaticText* status = nullptr;
    wxBoxSizer* buttonRow = nullptr;
    wxButton* deleteButton = nullptr;
    wxButton* renameButton = nullptr;
    wxButton* describeButton = nullptr;
    wxButton* addHereButton = nullptr;
    bool searchShown = false;
    std::string rawSearch;
    std::string filter;
    wxTimer searchTimer;
    wxTimer layoutTimer;
    std::vector<int> rows;
    bool layoutQueued = false;
};

class PosesPanel final : public NameListPanel
{
public:
    PosesPanel(wxWindow* parent, PageHost* window) : NameListPanel(parent, window, NameListKind::Poses) {}
    bool SavePoseNames() { return SaveNames(); }
};
