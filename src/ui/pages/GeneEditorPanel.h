#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <wx/dnd.h>
#include <wx/string.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include "ui/controls/ListSelectionCache.h"
#include "ui/controls/TextWidthCache.h"
#include "ui/pages/BasePanel.h"
#include "view/geneeditor/GeneColumnFitting.h"
#include "view/geneeditor/GeneContextMenu.h"
#include "view/geneeditor/GeneListRows.h"

class VirtualGeneListCtrl;
class ChromosomeBadge;
struct GenomeEdit;
class CrossWindowGeneDataObject;
struct ClipboardGeneData;
struct GeneInsertItem;
class Gene;
class wxButton;
class wxCheckBox;
class wxControl;
class wxKeyEvent;
class wxListCtrl;
class wxListEvent;
class wxMouseEvent;
class wxMenu;
class wxSearchCtrl;
class wxStaticText;

// The genome's genes as a virtual list under a filter bar, with the operations on the selected
// genes beside it. Rows are listed positions; the row table maps them to genome positions.
class GeneEditorPanel final : public BasePanel
{
public:
    static constexpr int ListId = 1000;
    // The page's Edit button; a button event with this id opens the first selected gene.
    static constexpr int EditButtonId = 1001;
    static constexpr int DeleteButtonId = 1002;
    static constexpr int NewButtonId = 1003;
    static constexpr int RenameButtonId = 1004;
    static constexpr int ChangeIdButtonId = 1005;
    static constexpr int MoveUpSlowButtonId = 1006;
    static constexpr int MoveDownSlowButtonId = 1007;
    static constexpr int MoveUpFastButtonId = 1008;
    static constexpr int MoveDownFastButtonId = 1009;
    static constexpr int SidebarToggleId = 1010;
    static constexpr int FilterKeyId = 3012;
    static constexpr int FilterTextId = 3013;

    explicit GeneEditorPanel(wxWindow* parent);
    ~GeneEditorPanel() override;

    void SetGenomeDeferred(Genome* newGenome) override;
    void RefreshDisplay() override;
    void OnGenomeChanged(Genome::ChangeType type, std::uint64_t position) override;
    // An edit of the session's history is in, and the pages have refreshed: the rows catch up as
    // the edit asks (CatchUpGeneList), and the list takes the gene to show and the selection.
    void OnGenomeEdited(const GenomeEdit& edit);
    // Switches to this page with the gene at the position selected, the filter cleared.
    void ShowGeneAt(std::size_t position);
    // The rows were built from another genome or an older state of this one.
    bool IsStale() const;

    // The caption when the genome has one, else the numbered type name; "Unknown gene" for null.
    wxString GetGeneDisplayName(const Gene* gene) const;
    std::vector<std::size_t> GetSelectedGeneIndices() const;
    void GoToGeneNumber(int position);
    // Opens or raises the gene's editor; nothing for a type whose editor has not landed.
    void OpenGeneEditor(Gene* gene);
    // What Edit, a double-click and Edit > Edit Gene do with the gene: a type whose editor has not
    // landed says so.
    void RequestGeneEditor(Gene* gene);
    // The selected genes as one undo step, after the Genus guard and the broken-reference question.
    void DeleteSelectedGenes();
    // Asks for a new ID of the first selected gene and applies it as one undo step.
    void ChangeSelectedGeneId();
    void SelectAllGenes();
    // Selects every row without scrolling or moving the focus.
    void SelectAllRows();

    // The context menu and key commands of the list (GeneEditorPanelMenu.cpp).
    // The menu for the selection, clipboard and genome as they stand now.
    std::unique_ptr<wxMenu> CreateContextMenu();
    // Records the row right-clicked and, when it is not selected, makes it the selection.
    void PrepareContextMenu(long row);
    void OnContextMenu(wxListEvent& event);
    void OnListKeyDown(wxKeyEvent& event);
    // Filter the list to the genes the one selected gene needs, or to those that need it.
    void ShowRequiredGenes();
    void ShowDependentGenes();

    // The sidebar and its chromosome badge.
    void ToggleSidebar();
    bool IsSidebarCollapsed() const { return sidebarCollapsed; }
    // Shows or hides the badge by the preference and hands it the genome.
    void UpdateChromosomeBadge();
    ChromosomeBadge* GetBadge() const { return badge; }

    // Gene operations on the selection (GeneEditorPanelOperations.cpp).
    // The context command that OnNewGeneAfter runs: a new gene after the context row.
    static constexpr int NewGeneHereCommandId = GeneMenuId::NewGeneHere;
    // The context commands of OnMoveCommand: up, down, up 10, down 10, to top, to bottom.
    static constexpr int MoveUpCommandId = GeneMenuId::MoveUp;
    static constexpr int MoveDownCommandId = GeneMenuId::MoveDown;
    static constexpr int MoveUp10CommandId = GeneMenuId::MoveUp10;
    static constexpr int MoveDown10CommandId = GeneMenuId::MoveDown10;
    static constexpr int MoveToTopCommandId = GeneMenuId::MoveToTop;
    static constexpr int MoveToBottomCommandId = GeneMenuId::MoveToBottom;
    // "Move to Organ" entry k is this plus k, k counting the active organ genes in genome order.
    static constexpr int FirstMoveToOrganCommandId = GeneMenuId::FirstOrgan;
    enum class MoveMode
    {
        Relative, // value is an offset
        Absolute, // value is the position the genes go before; the gene count puts them at the end
    };
    // One move command for the selected genes; a leading Genus gene never moves. A move that
    // would leave every gene where it is records nothing.
    void MoveSelectedGenes(std::int32_t value, MoveMode mode, bool organMove);
    // The Genus guard of delete and cut: false, after saying why, when the positions may not go.
    void BatchEditSelectedGenes(const std::vector<std::size_t>& positions, bool selectedFields);
    void OnNewGeneButton(wxCommandEvent& event);
    void OnRenameGene(wxCommandEvent& event);
    void OnMoveUpSlow(wxCommandEvent& event);
    void OnMoveDownSlow(wxCommandEvent& event);
    void OnMoveUpFast(wxCommandEvent& event);
    void OnMoveDownFast(wxCommandEvent& event);
    void OnMoveCommand(wxCommandEvent& event);
    void OnMoveToPosition(wxCommandEvent& event);
    void OnMoveToOrgan(wxCommandEvent& event);
    void OnNewGeneAfter(wxCommandEvent& event);
    void OnBatchEditAllFields(wxCommandEvent& event);
    void OnBatchEditSelectedFields(wxCommandEvent& event);
    void OnEditHeaders(wxCommandEvent& event);
    void OnMutateSelectedGenes(wxCommandEvent& event);
    // The row a context menu was opened on, -1 when none; its commands act there.
    void SetContextRow(std::int64_t row) { contextRow = row; }
    std::int64_t GetContextRow() const { return contextRow; }

    // The gene clipboard (GeneEditorPanelClipboard.cpp). Each paste is one undo step.
    // Cut has the Genus guard and the renumbering question of a delete.
    void CutSelectedGenes();
    void CopySelectedGenes();
    void CopySelectedGenesAsText();
    // The paste entry: checks the DNA version, asks how to paste when copies match genome genes
    // (by the settings), else offers the genes they depend on before it inserts them.
    void PasteGenes();
    // The same paste of the given genes rather than the clipboard's; they must outlive the call.
    void PasteGenesFrom(ClipboardGeneData& data);
    void OnPaste(wxCommandEvent& event);
    // (clipboard index, genome position) of each copied gene that matches a genome gene.
    using PasteConflicts = std::vector<std::pair<std::size_t, std::size_t>>;
    void ShowPasteConflictDialog(const PasteConflicts& conflicts);
    void ShowPasteLocationDialog();
    void PasteAndReplaceMatching();
    void PasteAndReplaceSelected();
    void PasteAtEnd();
    void PasteAfterSelection();
    // Inserts at the position, never before a leading Genus gene and at most at the end.
    void PasteAtDropLocation(std::size_t position);

    // Dragging genes within and between windows (GeneEditorPanelDrag.cpp).
    class GeneDropTarget;
    // The list's begin-drag handler: drags the selected genes when the row under the pointer is
    // selected, else that row's gene alone. A drop inside the page moves them; elsewhere copies.
    void OnBeginDrag(wxListEvent& event);
    // What runs a drag this page started, in place of the toolkit's drop source: the data to offer
    // and the list it leaves from. Empty brings the toolkit's back.
    using GeneDragRunner = std::function<void(CrossWindowGeneDataObject& data, wxWindow* list)>;
    static void SetGeneDragRunner(GeneDragRunner runner);
    GeneDropTarget* GetGeneDropTarget() const { return dropTarget; }
    // The row painted as the place a drop goes, -1 when none.
    int GetDropRow() const { return dropRow; }
    // Where a paste from a drop inserts, set only while the drop's paste runs.
    std::optional<std::size_t> GetDropLocation() const { return dropLocation; }

    void FocusFilterBar();
    void ToggleFilterBar();
    void ClearFilter();
    // Shows the filter bar with the query split into its key and text, and applies it at once.
    void SetFilterQuery(const wxString& query);
    bool IsFilterBarShown() const;
    // The filter the rows are listed under, lower-cased with its key.
    const std::string& GetFilterInForce() const { return rows.GetFilter(); }
    // Applies the typed filter now rather than when the timer fires.
    void ApplyPendingFilter();

    // Sorts by the column as a header click does: a second click on the same column reverses it.
    void SortByColumnClick(int column);
    void FitColumns();
    // Spreads the list's width over the columns by their minimum and preferred widths, then fits them.
    void DistributeColumnWidths();
    // The width the column's header and texts need with its margin; 0 without a genome.
    int GetColumnContentWidth(int column) const { return MeasureColumnContentWidths()[column]; }

    const Genome* GetShownGenome() const { return GetGenome(); }
    bool IsRebuildNeeded() const { return rebuildNeeded; }
    std::uint64_t GetBuiltGenomeInstance() const { return builtInstance; }
    std::uint64_t GetBuiltChangeCounter() const { return builtChangeCounter; }
    void RebuildGeneList(bool keepTopRow);
    // Builds the rows afresh, their cached texts included.
    void ForceRebuildGeneList(bool keepTopRow = true);
    void SelectGeneAtIndex(std::size_t position);
    // Scrolling into view centres the selected rows unless they are all in view already.
    void SelectGenes(const std::vector<std::size_t>& positions, bool scrollIntoView);
    // Scrolls the row into the middle of the visible rows.
    void CenterRow(long row);
    bool HasGeneList() const { return true; }
    std::int64_t GetTopRow() const;
    std::int64_t GetRowsPerPage() const;
    std::int64_t GetRowCount() const;
    void EnsureRowVisible(std::int64_t row);
    bool IsBadgeRefreshPending() const;
    void ClearBadgeRefreshPending();
    bool RefreshBadge();
    void RepaintBadge();

    // How often the list was rebuilt.
    int GetRebuildCount() const { return rebuildCount; }
    wxListCtrl* GetList() const;
    GeneListRows& GetRows() { return rows; }
    // Whether the rows are listed from the genome shown: rows of a genome another one replaced
    // point at a genome that is gone until they are built again.
    bool RowsListShownGenome() const;
    // Whether the page is changing the list's selection itself, noting the rows as it goes.
    bool IsSelectingRows() const { return rebuilding; }

private:
    void CreateControls();
    // The session's history runs a batch, which rebuilds the list once it is announced.
    bool IsHeldByBatch() const;
    // The rebuild itself, also while a batch holds the list.
    void RebuildRows(bool keepTopRow);
    // The rows the list shows at once, measured by the row when the list cannot tell.
    long GetVisibleRowCount(long row) const;
    // Scrolls the rows into the middle of the view; a block taller than the view starts at its top.
    void CenterRows(long first, long last);
    wxWindow* CreateSidebar();
    // The list rows selected, top to bottom.
    std::vector<long> GetSelectedRows() const;
    void BindMenuCommands();
    void OnAddGenesToLibrary();
    void ShowReferencedGenes(const char* queryKey);
    void OnEditButton(wxCommandEvent& event);
    void OnColumnClick(wxListEvent& event);
    void OnListItemFocused(wxListEvent& event);
    void OnListMouseMove(wxMouseEvent& event);
    // The cell's hover text on the rows; none for an empty text.
    void ShowCellTooltip(const std::string& text);
    void OnFilterKeyChanged(wxCommandEvent& event);
    void OnFilterTextChanged(wxCommandEvent& event);
    void OnFilterTimer(wxTimerEvent& event);
    void ShowFilterBar(bool show);
    void UpdateFilterHint(const wxString& keyText);
    wxString GetChosenKey() const;
    void ApplyFilter(const std::string& filterText);
    void UpdateSidebarButtons();
    // The buttons for the selected positions in row order, as GetSelectedGeneIndices gives them.
    void UpdateSidebarButtons(const std::vector<std::size_t>& selected);
    // Sets the item count to the rows with none selected or focused, and notes the filter they
    // are listed with. The view starts at the top row given, else stays where it is as far as
    // the rows reach.
    void ShowRowsUnselected(std::optional<long> topRow = std::nullopt);
    // Centres the row of the first of the genes that is listed.
    void CenterFirstListed(const std::vector<std::size_t>& positions);
    // What each column's header and texts need, measured in the list's font: again only when the
    // texts, the font or the scale changed, the "#" column only when the gene count did.
    const GeneColumnWidths& MeasureColumnContentWidths() const;
    // The widest "#" text at that gene count in the device context's font.
    static int MeasureWidestPositionText(wxDC& dc, TextWidthCache& cache, std::size_t geneCount);
    // Fits the columns to content widths already measured.
    void FitColumns(const GeneColumnWidths& content);
    // The width the columns share: the rows' area without the scrollbar.
    int GetRowsClientWidth() const;

    // Mutable: display names are cached on first use, also from const callers.
    mutable GeneListRows rows;
    // The measured texts of the columns in the list's font and in its bold form, kept between
    // rebuilds.
    mutable TextWidthCache columnTextWidths;
    mutable TextWidthCache boldColumnTextWidths;
    // The content widths last measured and what they were measured from.
    struct MeasuredColumnWidths
    {
        GeneColumnWidths widths{};
        bool valid = false;
        std::uint64_t textsCollection = 0;
        wxFont font;
        double scale = 0;
        std::int64_t positionCount = -1;
        int widestPositionWidth = 0;
    };
    mutable MeasuredColumnWidths measuredWidths;
    VirtualGeneListCtrl* list = nullptr;
    wxPanel* filterBar = nullptr;
    wxControl* filterKey = nullptr;
    wxSearchCtrl* filterText = nullptr;
    wxStaticText* filterHint = nullptr;
    wxTimer filterTimer;
    wxTimer resizeTimer;
    std::string pendingFilter;
    bool settingFilterControls = false;
    wxWindow* deleteButton = nullptr;
    wxWindow* changeIdButton = nullptr;
    wxWindow* editButton = nullptr;
    wxWindow* renameButton = nullptr;
    wxWindow* moveUpSlowButton = nullptr;
    wxWindow* moveDownSlowButton = nullptr;
    wxWindow* moveUpFastButton = nullptr;
    wxWindow* moveDownFastButton = nullptr;
    wxButton* sidebarToggle = nullptr;
    wxPanel* sidebarPanel = nullptr;
    wxCheckBox* skipPromptBox = nullptr;
    wxCheckBox* relativeDragBox = nullptr;
    ChromosomeBadge* badge = nullptr;
    bool sidebarCollapsed = false;
    // Set while the page changes the list's selection itself.
    bool rebuilding = false;
    // The list's selected rows, so that reading them does not ask the list about every row.
    mutable ListSelectionCache listSelection;
    // The sidebar's update after a range selection waits in the event queue.
    bool sidebarUpdateQueued = false;
    bool rebuildNeeded = false;
    std::uint64_t builtInstance = 0;
    std::uint64_t builtChangeCounter = 0;
    // The filter the rows on the list were listed with, lower-cased as the rows keep it.
    std::string shownFilter;
    int rebuildCount = 0;
    std::int64_t contextRow = -1;

    // State of the gene operations.

    // State of the gene clipboard.
    // Where inserting pastes go, what may enter, and the "Cannot Paste" refusal.
    ClipboardGeneData* TakePasteableGenes();
    bool AssignPasteIds(std::vector<GeneInsertItem>& list);
    std::size_t PositionAfterSelection() const;
    std::size_t ClampDropPosition(std::size_t position) const;
    // One undo step; false when nothing went in. Selects the pasted rows when asked.
    bool InsertPastedGenes(std::vector<GeneInsertItem>& list, std::size_t position, bool selectPasted);
    void PasteInserting(std::size_t position);
    void PasteByNonDuplicateSetting();
    void PasteWithDependencyCheck(ClipboardGeneData& data);
    void PasteChecked(ClipboardGeneData& data);
    // The conflict and location questions, and the paste the answer chooses.
    void AskWhereToPaste(const wxString& title, const wxString& message, bool offerReplace);
    void ShowPasteRefusal(const std::string& title, const std::string& message);
    // The genes of the paste entry's clipboard read while a paste it chose runs, so that the
    // clipboard is read and checked once.
    ClipboardGeneData* pasteInProgress = nullptr;

    // State of dragging.
    void SetUpGeneDragging();
    // Owned by the list.
    GeneDropTarget* dropTarget = nullptr;
    int dropRow = -1;
    // The genome positions of the drag this page runs, and the one in the row it started on.
    std::vector<std::size_t> draggedGenes;
    std::optional<std::size_t> dragRowGene;
    std::optional<std::size_t> dropLocation;
};

// The page whose drag is running, none between drags.
extern wxWeakRef<GeneEditorPanel> GeneDragSourcePage;

// The gene list's drop target: a drop of the page's own drag moves the genes, any other pastes
// copies at the row it lands on. Drops from other programs are taken as untrusted text.
class GeneEditorPanel::GeneDropTarget : public wxDropTarget
{
public:
    explicit GeneDropTarget(GeneEditorPanel* page);

    // x and y are client coordinates of the list's rows.
    wxDragResult OnEnter(wxCoord x, wxCoord y, wxDragResult suggested) override;
    wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult suggested) override;
    // Unmarks the drop row and brings back the selection of the page's last drag start.
    void OnLeave() override;
    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult suggested) override;

    CrossWindowGeneDataObject& GetGeneData() const { return *geneData; }
    void SetSavedSelection(std::vector<long> rows) { savedSelection = std::move(rows); }

protected:
    // Alt held at the drop inverts the page's relative drag mode.
    virtual bool IsAltDown() const;

private:
    void MarkRowAt(wxCoord x, wxCoord y);
    void UnmarkRow();
    void ScrollNear(wxCoord y);
    wxDragResult MoveWithinPage(std::size_t target);
    wxDragResult PasteDropped(std::size_t target);

    GeneEditorPanel* page;
    std::vector<long> savedSelection;
    // Owned by the toolkit's drop target.
    CrossWindowGeneDataObject* geneData;
};
