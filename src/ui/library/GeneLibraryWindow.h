#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <wx/frame.h>
#include <wx/timer.h>
#include <wx/weakref.h>

struct ClipboardGeneData;
struct GeneSnippet;
struct LibraryEntry;
class CrossWindowGeneDataObject;
class Genome;
class PageHost;
class TagFilterBar;
class wxButton;
class wxCheckBox;
class wxCloseEvent;
class wxDropTarget;
class wxCommandEvent;
class wxListBox;
class wxMouseEvent;
class wxNotebook;
class wxBookCtrlEvent;
class wxPanel;
class wxSearchCtrl;
class wxSplitterWindow;
class wxStaticText;
class wxTextCtrl;
class wxTimerEvent;
class wxTreeCtrl;
class wxTreeEvent;

// The application's one window onto the gene library: the snippets of one game generation at a
// time, filtered by search text and tags, a preview of the selection and the library's actions.
// A child of the main window that first opened it; closing only hides it, and it saves its
// place when it is destroyed with that window.
class GeneLibraryWindow final : public wxFrame
{
public:
    explicit GeneLibraryWindow(PageHost* owner);
    ~GeneLibraryWindow() override;

    void SetMainWindow(PageHost* window);
    PageHost* GetMainWindow() const;

    // The list (GeneLibraryWindow.cpp).
    void ReloadLibrary();
    void RefreshTagFilter();
    void RefreshSnippetList();
    const LibraryEntry* GetSelectedEntry() const;
    std::vector<const LibraryEntry*> GetSelectedEntries() const;
    const std::vector<const LibraryEntry*>& GetListedEntries() const { return listedEntries; }
    const std::string& GetVersionCode() const { return versionCode; }
    bool IsSearchPending() const { return searchTimer.IsRunning(); }
    void OnSearchTimer(wxTimerEvent& event);
    // Selects the rows alone, as a click and shift-clicks would, and previews them.
    void SelectRows(const std::vector<int>& rows);

    // The preview (GeneLibraryWindowPreview.cpp).
    void UpdatePreview();
    void OnExpandAll(wxCommandEvent& event);
    void OnCollapseAll(wxCommandEvent& event);

    // The actions (GeneLibraryWindowActions.cpp).
    void OnImport(wxCommandEvent& event);
    void OnExport(wxCommandEvent& event);
    void OnEdit(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);
    void OnCheckGenome(wxCommandEvent& event);
    bool CheckSnippetExists(const LibraryEntry& entry);
    // Selects the row under the point (list coordinates) as a right click does and shows the menu.
    void ShowContextMenuAt(const wxPoint& point);

    // Copying, inserting, saving genes, drag and drop (GeneLibraryWindowTransfer.cpp).
    void OnInsert(wxCommandEvent& event);
    void OnCopyToClipboard(wxCommandEvent& event);
    bool CopySnippetsToClipboard(const std::vector<const LibraryEntry*>& entries);
    void SaveGenesAsSnippet(PageHost& source, const std::vector<std::size_t>& positions);
    // What a drop of genes on the window does once the drop has completed.
    void SaveDroppedGenes(const std::shared_ptr<ClipboardGeneData>& dropped);
    // What runs a drag of snippets out of the list, in place of the toolkit's drop source: the
    // data offered and the list it leaves from. Empty brings the toolkit's back.
    using SnippetDragRunner = std::function<void(CrossWindowGeneDataObject& data, wxWindow* list)>;
    static void SetSnippetDragRunner(SnippetDragRunner runner);

    // The controls, for the toolkit's tests.
    wxSearchCtrl* GetSearchBox() const { return searchBox; }
    wxListBox* GetSnippetList() const { return snippetList; }
    wxNotebook* GetVersionNotebook() const { return versionNotebook; }
    TagFilterBar* GetTagFilterBar() const { return tagFilterBar; }
    wxCheckBox* GetAlwaysOnTopBox() const { return alwaysOnTopBox; }
    wxPanel* GetPreviewPanel() const { return previewPanel; }
    wxPanel* GetEmptyLibraryPanel() const { return emptyLibraryPanel; }
    wxStaticText* GetEmptyListText() const { return emptyText; }
    wxTreeCtrl* GetGeneTree() const { return geneTree; }
    wxStaticText* GetNameValue() const { return nameValue; }
    wxStaticText* GetTagsValue() const { return tagsValue; }
    wxStaticText* GetGenesValue() const { return genesValue; }
    wxStaticText* GetGeneDetailsLabel() const { return geneDetailsLabel; }
    wxButton* GetInsertButton() const { return insertButton; }
    wxButton* GetCopyButton() const { return copyButton; }
    wxButton* GetEditButton() const { return editButton; }
    wxButton* GetDeleteButton() const { return deleteButton; }

private:
    void CreateControls();
    void RestoreSettings();
    void MoveListToPage(int page);
    void OnClose(wxCloseEvent& event);
    void OnAlwaysOnTop(wxCommandEvent& event);
    void OnSearchText(wxCommandEvent& event);
    void OnVersionTabChanged(wxBookCtrlEvent& event);
    void OnSnippetSelected(wxCommandEvent& event);
    void OnSnippetDoubleClick(wxCommandEvent& event);
    void OnSnippetPointerDoubleClick(wxMouseEvent& event);
    void OnSnippetRightClick(wxMouseEvent& event);
    void OnActiveTagsChanged(const std::set<std::string>& tags);
    void ShowRightPane(wxPanel* pane);
    // The refresh after the library's files changed: preview reloaded, store rescanned, list rebuilt.
    void RefreshAfterFileChange();
    void OnTreeItemExpanding(wxTreeEvent& event);
    void LoadPreview(const LibraryEntry& entry);
    void SaveNewSnippet(GeneSnippet& snippet, const wxString& title);
    void OnSnippetLeftDown(wxMouseEvent& event);
    void OnSnippetDragMotion(wxMouseEvent& event);
    void OnSnippetDragLeftUp(wxMouseEvent& event);
    void StartSnippetDrag();
    void ReportSkippedSnippets(const std::vector<std::string>& messages);

    class LibraryDropTarget;
    wxDropTarget* MakeLibraryDropTarget();

    wxSearchCtrl* searchBox = nullptr;
    wxButton* importButton = nullptr;
    wxButton* exportButton = nullptr;
    wxCheckBox* alwaysOnTopBox = nullptr;
    TagFilterBar* tagFilterBar = nullptr;
    wxNotebook* versionNotebook = nullptr;
    wxListBox* snippetList = nullptr;
    wxSplitterWindow* splitter = nullptr;
    wxPanel* leftPane = nullptr;
    wxPanel* previewPanel = nullptr;
    wxPanel* emptyLibraryPanel = nullptr;
    wxStaticText* emptyText = nullptr;
    wxStaticText* nameValue = nullptr;
    wxStaticText* genesValue = nullptr;
    wxStaticText* tagsValue = nullptr;
    wxStaticText* createdValue = nullptr;
    wxTextCtrl* descriptionBox = nullptr;
    wxStaticText* geneDetailsLabel = nullptr;
    wxTreeCtrl* geneTree = nullptr;
    wxButton* expandAllButton = nullptr;
    wxButton* collapseAllButton = nullptr;
    wxButton* insertButton = nullptr;
    wxButton* copyButton = nullptr;
    wxButton* editButton = nullptr;
    wxButton* deleteButton = nullptr;

    wxWeakRef<wxWindow> mainWindow;
    std::vector<const LibraryEntry*> listedEntries;
    std::string searchText;
    std::string versionCode;
    wxTimer searchTimer;

    // The preview's one-snippet cache, keyed by path, write time and size.
    std::unique_ptr<GeneSnippet> previewSnippet;
    std::unique_ptr<Genome> previewGenome;
    std::string previewPath;
    std::int64_t previewFileTime = 0;
    std::uint64_t previewFileSize = 0;
    bool previewGenomeReady = false;

    wxPoint dragStartPoint;
    bool dragArmed = false;
    bool ownDragActive = false;
};

// Opens the one library window for the main window: creates it when there is none, points it at
// the window, shows and raises it.
GeneLibraryWindow* ShowGeneLibraryWindow(PageHost* window);
