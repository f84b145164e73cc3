/*
 * Shows the genes of a genome in a virtual list, with a filter bar above it and a sidebar of edit
 * and move buttons beside it. The row table in rows turns a list row into a gene position, and
 * selections are carried through rebuilds, sorts and filters as positions because rows change
 * their meaning. Genome changes lead to RebuildRows, which refills the table, restores selection
 * and view, fits the columns and updates the badge; while a batch runs, RebuildGeneList only notes
 * that this is due. The selection is recorded in listSelection besides the control, so code that
 * changes one must tell the other. The rebuilding flag marks the page's own selection changes,
 * which update the buttons once at their end.
 */
#include "ui/pages/GeneEditorPanel.h"

#include <algorithm>
#include <array>
#include <utility>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/srchctrl.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textdlg.h>

#include "model/Gene.h"
#include "model/Genome.h"
#include "ui/DpiScaling.h"
#include "ui/PageHost.h"
#include "ui/Prompt.h"
#include "ui/SettingsView.h"
#include "ui/ThemeColors.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/controls/ChromosomeBadge.h"
#include "ui/controls/DarkModeListCtrl.h"
#include "ui/controls/KeepLayoutInside.h"
#include "ui/controls/SteadyButtonLabel.h"
#include "ui/dialogs/GeneDialogFactory.h"
#include "ui/dialogs/GeneDialogOpening.h"
#include "ui/geneeditor/GeneOperations.h"
#include "ui/pages/GeneListCatchUp.h"
#include "undo/CommandHistory.h"
#include "view/dialogs/GeneDialogTexts.h"
#include "view/geneeditor/GeneColumnFitting.h"

// The gene list: texts and row colours come from the page's row table when a row is painted.
class VirtualGeneListCtrl final : public DarkModeListCtrl
{
public:
    // The list is a child window of the page it draws from, so the pointer is borrowed and not
    // owned.
    explicit VirtualGeneListCtrl(GeneEditorPanel* page)
        : DarkModeListCtrl(page, GeneEditorPanel::ListId, wxDefaultPosition, wxDefaultSize,
                           wxLC_REPORT | wxLC_VIRTUAL),
          page(page)
    {
        // Until the first genome's widths are distributed.
        static constexpr std::array<int, GeneListColumn::Count> initialWidths{65, 55, 50, 60,  80,
                                                                              40, 55, 40, 320, 250};
        for (int column = 0; column < GeneListColumn::Count; ++column)
        {
            // A string_view need not end in a null character, so its length is passed along.
            const std::string_view header = GeneListColumnHeaders[column];
            AppendColumn(wxString::FromUTF8(header.data(), header.size()), wxLIST_FORMAT_LEFT,
                         FromDIP(initialWidths[column]));
        }
    }

    // The generic list reads every column of a row for the event of each row the page selects,
    // and sends that event up through every parent: with thousands of rows selected at once that
    // cost more than the rest of the rebuild. The page notes those rows itself, and nothing is
    // painted before it is done.
    bool ProcessEvent(wxEvent& event) override
    {
        // The page is asked only for these events: others, the list's destroy event among them,
        // also come while the page is being destroyed.
        const wxEventType type = event.GetEventType();
        // Returning true reports the event as handled, which ends it before the list's own
        // handlers and before any parent sees it.
        if ((type == wxEVT_LIST_ITEM_SELECTED || type == wxEVT_LIST_ITEM_DESELECTED) &&
            page->IsSelectingRows())
            return true;
        return DarkModeListCtrl::ProcessEvent(event);
    }

    // The control's row count is set apart from the table, so a row the table does not hold gets
    // an empty text instead of an index past its end.
    wxString OnGetItemText(long row, long column) const override
    {
        if (page->IsSelectingRows())
            return {};
        GeneListRows& rows = page->GetRows();
        // The page may be painted after its genome was replaced and before the rows follow.
        if (row < 0 || !page->RowsListShownGenome() || static_cast<std::size_t>(row) >= rows.GetRowCount())
            return {};
        return wxString::FromUTF8(rows.GetCellText(static_cast<std::size_t>(row), static_cast<int>(column)));
    }

protected:
    // A null attribute draws the row in the default look. The page's bulk selection needs no
    // colours, so none are looked up during it.
    wxItemAttr* OnGetItemAttr(long row) const override
    {
        return page->IsSelectingRows() ? nullptr : DarkModeListCtrl::OnGetItemAttr(row);
    }

    // Chooses one background by priority: the drop target's tint, then the gene's colour or the
    // alternating stripe. Selection adds a bold font to whichever applies. The result points at
    // the one attr member, which the next call overwrites.
    wxItemAttr* CellAttr(long row, long) const override
    {
        attr = wxItemAttr();
        const bool selected = GetItemState(row, wxLIST_STATE_SELECTED) != 0;
        if (selected)
        {
            // The bold font is derived again only when the list's font has changed, not for every
            // cell painted.
            if (GetFont() != baseFont)
            {
                baseFont = GetFont();
                boldFont = baseFont.Bold();
            }
            attr.SetFont(boldFont);
        }
        if (row == page->GetDropRow())
        {
            attr.SetBackgroundColour(ThemedErrorTint());
            return &attr;
        }
        if (const SettingsView* preferences = ContainingSettings(this))
        {
            GeneListRows& rows = page->GetRows();
            // After the genome was replaced the table may still point at the old one, so its genes
            // are touched only while it lists the shown genome.
            const Genome* genome = page->RowsListShownGenome() ? rows.GetGenome() : nullptr;
            // Colouring and stripes exclude each other: with colouring on, a gene without a valid
            // colour keeps the default background even on an odd row.
            if (preferences->geneColoringEnabled)
            {
                if (genome && row >= 0 && static_cast<std::size_t>(row) < rows.GetRowCount())
                {
                    const std::size_t position = rows.GetPositionOfRow(static_cast<std::size_t>(row));
                    if (position < genome->GetGeneCount() && genome->GetGene(position))
                    {
                        const wxColour colour =
                            preferences->GetGeneColor(genome->GetGene(position)->GetTypeName());
                        if (colour.IsOk())
                        {
                            attr.SetBackgroundColour(AdaptColorToTheme(colour));
                            return &attr;
                        }
                    }
                }
            }
            else if (row % 2 == 1 && preferences->alternatingRowBackgrounds)
            {
                // Rows count from 0, so the second, fourth and sixth rows are tinted.
                attr.SetBackgroundColour(ThemedGreyTint());
                return &attr;
            }
        }
        // With no background set, a selected row still needs the attribute for its bold font;
        // other rows take the default.
        return selected ? &attr : nullptr;
    }

private:
    GeneEditorPanel* page;
    mutable wxItemAttr attr;
    mutable wxFont baseFont;
    mutable wxFont boldFont;
};

GeneEditorPanel::GeneEditorPanel(wxWindow* parent) : BasePanel(parent)
{
    // Setting the owner also gives the timer its id, so it has to come before the Bind that reads
    // GetId.
    filterTimer.SetOwner(this);
    // The bindings to the list further down need the controls to exist already.
    CreateControls();
    SetUpGeneDragging();
    Bind(wxEVT_TIMER, &GeneEditorPanel::OnFilterTimer, this, filterTimer.GetId());
    Bind(wxEVT_BUTTON, &GeneEditorPanel::OnEditButton, this, EditButtonId);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { DeleteSelectedGenes(); }, DeleteButtonId);
    Bind(wxEVT_BUTTON, &GeneEditorPanel::OnNewGeneButton, this, NewButtonId);
    Bind(wxEVT_BUTTON, &GeneEditorPanel::OnRenameGene, this, RenameButtonId);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { ChangeSelectedGeneId(); }, ChangeIdButtonId);
    Bind(wxEVT_BUTTON, &GeneEditorPanel::OnMoveUpSlow, this, MoveUpSlowButtonId);
    Bind(wxEVT_BUTTON, &GeneEditorPanel::OnMoveDownSlow, this, MoveDownSlowButtonId);
    Bind(wxEVT_BUTTON, &GeneEditorPanel::OnMoveUpFast, this, MoveUpFastButtonId);
    Bind(wxEVT_BUTTON, &GeneEditorPanel::OnMoveDownFast, this, MoveDownFastButtonId);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { ToggleSidebar(); }, SidebarToggleId);
    BindMenuCommands();
    list->Bind(wxEVT_LIST_COL_CLICK, &GeneEditorPanel::OnColumnClick, this);
    // Keeps listSelection in step with the control, one row per event. The event is skipped so
    // that other handlers still get it.
    auto selectionChanged = [this](wxListEvent& event)
    {
        if (event.GetEventType() == wxEVT_LIST_ITEM_SELECTED)
            listSelection.NoteSelected(event.GetIndex());
        else
            listSelection.NoteDeselected(event.GetIndex());
        // The page's own selection changes update the buttons once when they are done.
        if (!rebuilding)
            UpdateSidebarButtons();
        event.Skip();
    };
    list->Bind(wxEVT_LIST_ITEM_SELECTED, selectionChanged);
    list->Bind(wxEVT_LIST_ITEM_DESELECTED, selectionChanged);
    // The list selects ranges, and clears its selection for a plain click, without an event per row.
    const auto noteInput = [this](const auto& types)
    {
        // Input may arrive at the list or at the window that holds its rows, so both are watched.
        for (const auto& type : types)
            for (wxWindow* target : {static_cast<wxWindow*>(list), list->GetRowsWindow()})
                target->Bind(type,
                             [this](wxEvent& event)
                             {
                                 // Any of these inputs may have changed the selection unannounced,
                                 // so the record is told not to rely on row events alone.
                                 listSelection.NoteSilentChange();
                                 event.Skip();
                             });
    };
    noteInput(std::array{wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_MIDDLE_DOWN,
                         wxEVT_MIDDLE_UP, wxEVT_MIDDLE_DCLICK, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP,
                         wxEVT_RIGHT_DCLICK, wxEVT_AUX1_DOWN, wxEVT_AUX1_UP, wxEVT_AUX1_DCLICK,
                         wxEVT_AUX2_DOWN, wxEVT_AUX2_UP, wxEVT_AUX2_DCLICK});
    // Key events have another event type than mouse events, and one std::array holds a single
    // type, hence the second call.
    noteInput(std::array{wxEVT_KEY_DOWN, wxEVT_KEY_UP, wxEVT_CHAR, wxEVT_CHAR_HOOK});
    list->Bind(wxEVT_LIST_ITEM_FOCUSED, &GeneEditorPanel::OnListItemFocused, this);
    // Activating a row takes the Edit button's path, so it opens the first selected gene under the
    // same checks.
    list->Bind(wxEVT_LIST_ITEM_ACTIVATED,
               [this](wxListEvent&)
               {
                   wxCommandEvent click(wxEVT_BUTTON, EditButtonId);
                   OnEditButton(click);
               });
    list->Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, &GeneEditorPanel::OnContextMenu, this);
    list->GetRowsWindow()->Bind(wxEVT_MOTION, &GeneEditorPanel::OnListMouseMove, this);
    // Without this the last cell's tip would stay set after the mouse has left the rows.
    list->GetRowsWindow()->Bind(wxEVT_LEAVE_WINDOW,
                                [this](wxMouseEvent& event)
                                {
                                    event.Skip();
                                    ShowCellTooltip({});
                                });
    // The columns are spread again once the size has settled.
    Bind(wxEVT_SIZE,
         [this](wxSizeEvent& event)
         {
             event.Skip();
             // Each size event starts the 150 ms again, so dragging the window's edge spreads the
             // columns once, after the last change.
             if (GetGenome())
                 resizeTimer.StartOnce(150);
         });
    // A vertical scrollbar that comes or goes with the row count changes the rows' width: the last
    // column keeps ending at the right edge, refitted before the rows are painted.
    list->GetRowsWindow()->Bind(wxEVT_SIZE,
                                [this](wxSizeEvent& event)
                                {
                                    event.Skip();
                                    FitColumns();
                                });
    resizeTimer.SetOwner(this);
    Bind(
        wxEVT_TIMER, [this](wxTimerEvent&) { DistributeColumnWidths(); }, resizeTimer.GetId());
}

GeneEditorPanel::~GeneEditorPanel()
{
    // The timers have this page as their owner, so they are stopped before it goes.
    filterTimer.Stop();
    resizeTimer.Stop();
    // The list moves its focus away once more while it is destroyed, after this page.
    list->Unbind(wxEVT_LIST_ITEM_FOCUSED, &GeneEditorPanel::OnListItemFocused, this);
}

void GeneEditorPanel::OnListItemFocused(wxListEvent& event)
{
    event.Skip();
    // A range (Shift with a click or an arrow key) sends no event per row, only the move of the
    // focus, and that before the range is selected: the buttons read the selection afterwards.
    if (rebuilding || sidebarUpdateQueued)
        return;
    // The flag folds several focus moves into one update. The callback clears it first, so a move
    // after that can queue the next one.
    sidebarUpdateQueued = true;
    CallAfter(
        [this]
        {
            sidebarUpdateQueued = false;
            UpdateSidebarButtons();
        });
}

// Builds the hidden filter bar, the list and the sidebar. UpdateSidebarButtons comes last because
// it needs both the list and the buttons, and it starts them off disabled for want of a selection.
void GeneEditorPanel::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);

    filterBar = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    auto* barSizer = new wxBoxSizer(wxHORIZONTAL);
    const int gap = ScaleForDpi(5, this);
    auto* close = new wxButton(filterBar, wxID_ANY, "x", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    close->SetToolTip("Close filter bar");
    close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ToggleFilterBar(); });
    barSizer->Add(close, 0, wxRIGHT | wxALIGN_CENTER_VERTICAL, gap);
    barSizer->Add(new wxStaticText(filterBar, wxID_ANY, "Filter:"), 0, wxRIGHT | wxALIGN_CENTER_VERTICAL,
                  gap);
    wxArrayString keys;
    // Must stay at index 0: GetChosenKey reads that choice as no key, and ClearFilter returns to
    // it.
    keys.Add("(All)");
    for (std::string_view key : GeneFilterChoiceKeys)
        keys.Add(wxString::FromUTF8(key.data(), key.size()));
    filterKey = ChoiceControlUtils::CreateChoiceControl(filterBar, FilterKeyId, keys, 0);
    filterKey->SetMinSize(ScaleSizeForDpi(wxSize(100, -1), this));
    barSizer->Add(filterKey, 0, wxRIGHT | wxALIGN_CENTER_VERTICAL, gap);
    filterText =
        new wxSearchCtrl(filterBar, FilterTextId, wxString(), wxDefaultPosition, wxSize(FromDIP(300), -1));
    filterText->SetDescriptiveText("Search gene descriptions...");
    filterText->ShowCancelButton(true);
    barSizer->Add(filterText, 0, wxRIGHT | wxALIGN_CENTER_VERTICAL, ScaleForDpi(10, this));
    filterHint = new wxStaticText(filterBar, wxID_ANY, " ");
    filterHint->SetFont(filterHint->GetFont().Italic());
    barSizer->Add(filterHint, 1, wxLEFT | wxALIGN_CENTER_VERTICAL, gap);
    barSizer->AddStretchSpacer(1);
    filterBar->SetSizer(barSizer);
    KeepLayoutInside(filterBar);
    filterBar->Hide();
    sizer->Add(filterBar, 0, wxEXPAND | wxALL, FromDIP(5));

    auto* content = new wxBoxSizer(wxHORIZONTAL);
    list = new VirtualGeneListCtrl(this);
    // The handler bound last is called first, so the constructor's note of a key press runs before
    // this handler and passes the key on to it.
    list->Bind(wxEVT_KEY_DOWN, &GeneEditorPanel::OnListKeyDown, this);
    content->Add(list, 1, wxEXPAND | wxTOP | wxBOTTOM | wxRIGHT, FromDIP(5));
    content->Add(CreateSidebar(), 0, wxEXPAND | wxTOP | wxBOTTOM | wxRIGHT, FromDIP(5));
    sizer->Add(content, 1, wxEXPAND);
    SetSizer(sizer);

    // Both events lead to one handler, so the page need not know which kind of control the helper
    // created.
    filterKey->Bind(wxEVT_CHOICE, &GeneEditorPanel::OnFilterKeyChanged, this);
    filterKey->Bind(wxEVT_COMBOBOX, &GeneEditorPanel::OnFilterKeyChanged, this);
    filterText->Bind(wxEVT_TEXT, &GeneEditorPanel::OnFilterTextChanged, this);
    // Clear sends a text event, unlike ChangeValue, so OnFilterTextChanged sees the empty field
    // and removes the filter.
    filterText->Bind(wxEVT_SEARCHCTRL_CANCEL_BTN, [this](wxCommandEvent&) { filterText->Clear(); });
    filterText->Bind(wxEVT_KEY_DOWN,
                     [this](wxKeyEvent& event)
                     {
                         // Escape closes the bar and, through ToggleFilterBar, drops the filter
                         // with it.
                         if (event.GetKeyCode() == WXK_ESCAPE)
                             ToggleFilterBar();
                         else
                             event.Skip();
                     });
    UpdateSidebarButtons();
}

// Returns the outer panel, which holds the toggle button and sidebarPanel. The toggle sits outside
// the part that is hidden, so a collapsed sidebar can be opened again. Without settings the boxes
// start unchecked, the badge is shown and the sidebar is open.
wxWindow* GeneEditorPanel::CreateSidebar()
{
    SettingsView* preferences = ContainingSettings(this);
    auto* sidebar =
        new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    auto* sidebarSizer = new wxBoxSizer(wxVERTICAL);
    // Exact fit: the theme's padding leaves no room for the arrow in a button this small.
    sidebarToggle = new wxButton(sidebar, SidebarToggleId, "<", wxDefaultPosition, FromDIP(wxSize(20, 25)),
                                 wxBU_EXACTFIT);
    sidebarToggle->SetToolTip("Hide sidebar");
    sidebarSizer->Add(sidebarToggle, 0, wxALL | wxALIGN_RIGHT, FromDIP(2));

    sidebarPanel =
        new wxPanel(sidebar, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    auto* panelSizer = new wxBoxSizer(wxVERTICAL);
    auto* moveBox = new wxStaticBoxSizer(wxVERTICAL, sidebarPanel, "Move");
    wxStaticBox* box = moveBox->GetStaticBox();
    // Builds one Up and Down pair under a caption and hands the buttons back through the two
    // reference parameters, so the slow and fast pairs share their layout.
    auto addMoveButtons = [&](const char* speed, int upId, int downId, wxWindow*& up, wxWindow*& down)
    {
        moveBox->Add(new wxStaticText(box, wxID_ANY, speed), 0, wxALL | wxALIGN_CENTER, FromDIP(2));
        moveBox->Add(new wxStaticLine(box, wxID_ANY), 0, wxEXPAND | wxLEFT | wxRIGHT, FromDIP(5));
        up = new wxButton(box, upId, "Up", wxDefaultPosition, FromDIP(wxSize(60, 25)));
        down = new wxButton(box, downId, "Down", wxDefaultPosition, FromDIP(wxSize(60, 25)));
        // These and the buttons below follow the selection.
        KeepButtonLabelSteady(up);
        KeepButtonLabelSteady(down);
        moveBox->Add(up, 0, wxALL | wxALIGN_CENTER, FromDIP(2));
        moveBox->Add(down, 0, wxALL | wxALIGN_CENTER, FromDIP(2));
    };
    addMoveButtons("Slow", MoveUpSlowButtonId, MoveDownSlowButtonId, moveUpSlowButton, moveDownSlowButton);
    addMoveButtons("Fast", MoveUpFastButtonId, MoveDownFastButtonId, moveUpFastButton, moveDownFastButton);
    panelSizer->Add(moveBox, 0, wxALL | wxALIGN_CENTER, FromDIP(5));
    panelSizer->AddSpacer(FromDIP(10));

    auto addButton = [&](int id, const char* label)
    {
        auto* button = new wxButton(sidebarPanel, id, label, wxDefaultPosition, FromDIP(wxSize(90, 25)));
        KeepButtonLabelSteady(button);
        panelSizer->Add(button, 0, wxALL | wxALIGN_CENTER, FromDIP(2));
        return button;
    };
    editButton = addButton(EditButtonId, "Edit");
    deleteButton = addButton(DeleteButtonId, "Delete");
    renameButton = addButton(RenameButtonId, "Rename");
    changeIdButton = addButton(ChangeIdButtonId, "Change ID");
    // The button is not kept, since creating a gene needs no selection and UpdateSidebarButtons
    // leaves it enabled.
    addButton(NewButtonId, "New");
    panelSizer->AddSpacer(FromDIP(10));

    badge = new ChromosomeBadge(sidebarPanel, wxID_ANY);
    // The host window is looked up when the badge is used, not now, so the handler does nothing if
    // there is none at that time.
    badge->SetOpenMapHandler(
        [this]
        {
            if (PageHost* window = ContainingPageHost(this))
                window->ShowChromosomeMap();
        });

    skipPromptBox = new wxCheckBox(sidebarPanel, wxID_ANY, "Skip Delete Prompt");
    skipPromptBox->SetToolTip("When checked, gene deletion doesn't prompt for confirmation");
    skipPromptBox->SetValue(preferences && preferences->deleteQuietly);
    panelSizer->Add(skipPromptBox, 0, wxLEFT | wxRIGHT | wxTOP, FromDIP(10));
    panelSizer->AddSpacer(FromDIP(5));
    relativeDragBox = new wxCheckBox(sidebarPanel, wxID_ANY, "Relative Drag");
    relativeDragBox->SetToolTip("When checked, drag-drop moves genes relative to their positions\n"
                                "(like clicking Up/Down buttons)");
    relativeDragBox->SetValue(preferences && preferences->relativeDragDrop);
    panelSizer->Add(relativeDragBox, 0, wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(10));
    panelSizer->AddStretchSpacer(1);
    panelSizer->Add(badge, 0, wxALL | wxALIGN_CENTER, FromDIP(5));
    if (preferences && !preferences->displayGeneBadge)
        badge->Hide();
    sidebarPanel->SetSizer(panelSizer);
    sidebarSizer->Add(sidebarPanel, 1, wxEXPAND);
    sidebar->SetSizer(sidebarSizer);
    // Laid out at once, so the window's first size allocation never gives the Move box less
    // than its label (GTK warns of negative sizes).
    sidebarPanel->Fit();
    sidebar->Fit();

    // Makes a checkbox handler for one bool of the settings, named by a member pointer. The
    // settings are found again at each click, and the new value is saved at once.
    auto storeBox = [this](bool SettingsView::*setting)
    {
        return [this, setting](wxCommandEvent& event)
        {
            if (SettingsView* found = ContainingSettings(this))
            {
                found->*setting = event.IsChecked();
                found->Save();
            }
        };
    };
    skipPromptBox->Bind(wxEVT_CHECKBOX, storeBox(&SettingsView::deleteQuietly));
    relativeDragBox->Bind(wxEVT_CHECKBOX, storeBox(&SettingsView::relativeDragDrop));

    // A startup mode of 1 begins collapsed; other values, or no settings, begin open.
    sidebarCollapsed = preferences && preferences->sidebarStartupMode == 1;
    if (sidebarCollapsed)
    {
        sidebarPanel->Hide();
        sidebarToggle->SetLabel(">");
        sidebarToggle->SetToolTip("Show sidebar");
    }
    return sidebar;
}

// RefreshBadge handed the badge the previous genome, so the badge is cleared as soon as there is
// none.
void GeneEditorPanel::SetGenomeDeferred(Genome* newGenome)
{
    BasePanel::SetGenomeDeferred(newGenome);
    if (!newGenome && badge)
        badge->ClearBadge();
}

void GeneEditorPanel::OnGenomeChanged(Genome::ChangeType type, std::uint64_t position)
{
    // An edit of the history rebuilds the list once, when it is announced.
    if (IsHeldByHistory())
        return;
    // Marked before the base class reacts: a rebuild ends in UpdateChromosomeBadge, which settles
    // the mark, and setting it afterwards would leave it standing.
    if (badge)
        badge->SetResizePending(true);
    BasePanel::OnGenomeChanged(type, position);
}

// Without a history no batch can be running, and the list is free to rebuild.
bool GeneEditorPanel::IsHeldByBatch() const
{
    const CommandHistory* history = SessionHistory();
    return history && history->IsRunningBatch();
}

void GeneEditorPanel::OnGenomeEdited(const GenomeEdit& edit)
{
    // Marked before the list catches up, for the same reason as in OnGenomeChanged. Edits of other
    // kinds leave the badge's mark alone.
    if (badge && (edit.refreshWindow || edit.orderOnly || edit.batch))
        badge->SetResizePending(true);
    CatchUpGeneList(*this, edit);
}

void GeneEditorPanel::ShowGeneAt(std::size_t position)
{
    if (PageHost* window = ContainingPageHost(this))
        window->ShowGeneAt(position);
}

bool GeneEditorPanel::IsStale() const
{
    return IsGeneListStale(*this);
}

void GeneEditorPanel::RefreshDisplay()
{
    const Genome* genome = GetGenome();
    // Read before the rebuild, which sets builtInstance to this genome's number and would make the
    // comparison false.
    const bool newGenome = genome && genome->GetInstanceNumber() != builtInstance;
    RebuildGeneList(true);
    // A genome just opened is worked on from the keyboard at once.
    if (newGenome && list->GetItemCount() > 0 && IsShownOnScreen())
        list->SetFocus();
}

wxString GeneEditorPanel::GetGeneDisplayName(const Gene* gene) const
{
    if (!gene)
        return "Unknown gene";
    // A name may be asked for before the rows have followed a new genome, so the table is pointed
    // at the current one first. builtInstance is left alone, because the rows are not rebuilt
    // here.
    if (!RowsListShownGenome())
        rows.SetGenome(GetGenome());
    return wxString::FromUTF8(rows.GetDisplayName(*gene));
}

std::vector<long> GeneEditorPanel::GetSelectedRows() const
{
    return listSelection.GetSelectedRows(*list);
}

// Positions come in the order of the selected rows, not sorted by position. If a sorted list shows
// genes 7, 2 and 5 and the first two rows are selected, the result is 7, 2. Rows beyond the table
// are left out.
std::vector<std::size_t> GeneEditorPanel::GetSelectedGeneIndices() const
{
    std::vector<std::size_t> positions;
    const std::vector<long> selectedRows = GetSelectedRows();
    positions.reserve(selectedRows.size());
    for (const long row : selectedRows)
        if (static_cast<std::size_t>(row) < rows.GetRowCount())
            positions.push_back(rows.GetPositionOfRow(static_cast<std::size_t>(row)));
    return positions;
}

// Positions count from 0: with 5 genes, 0 to 4 are accepted and 5 brings the warning. An empty
// genome refuses every number and names the range as 0-0.
void GeneEditorPanel::GoToGeneNumber(int position)
{
    const Genome* genome = GetGenome();
    if (!genome)
        return;
    if (position < 0 || static_cast<std::size_t>(position) >= genome->GetGeneCount())
    {
        PromptMessage message;
        message.caption = "Invalid Gene Number";
        const std::size_t count = genome->GetGeneCount();
        message.text = wxString::Format("Gene number %d is out of range.\nValid range: 0-%zu", position,
                                        count > 0 ? count - 1 : 0);
        message.icon = PromptIcon::Warning;
        GetPrompt().ShowMessage(message);
        return;
    }
    SelectGeneAtIndex(static_cast<std::size_t>(position));
}

void GeneEditorPanel::OpenGeneEditor(Gene* gene)
{
    Genome* genome = GetGenome();
    // A gene that is not in the shown genome has a negative index and opens nothing.
    const std::int32_t position = genome ? genome->FindGeneIndex(gene) : -1;
    if (position >= 0 && HasGeneDialog(gene))
        OpenOrRaiseGeneDialog(this, gene, genome, static_cast<std::size_t>(position));
}

// Tells the user when a gene's type has no dialog, where OpenGeneEditor returns silently.
void GeneEditorPanel::RequestGeneEditor(Gene* gene)
{
    if (gene && !HasGeneDialog(gene))
    {
        // A gene type whose dialog has not landed says so rather than doing nothing.
        ShowMessageBox(this, "Edit Gene", wxString::FromUTF8(FormatEditorNotAvailable(*gene)),
                       PromptIcon::Information);
        return;
    }
    OpenGeneEditor(gene);
}

// Needs a host window, a genome and an edit history, since the deletion goes through the history.
// The confirmation is left to DeleteGenesAsked, which is told whether the checkbox waives it.
void GeneEditorPanel::DeleteSelectedGenes()
{
    PageHost* window = ContainingPageHost(this);
    if (!window || !GetGenome() || !window->GetDocument().history)
        return;
    std::vector<std::size_t> selected = GetSelectedGeneIndices();
    if (selected.empty())
        return;
    const bool skipPrompt = skipPromptBox && skipPromptBox->GetValue();
    DeleteGenesAsked(window->GetDocument().GetGenome(), *window->GetDocument().history, std::move(selected),
                     skipPrompt, this);
}

// Works on the first selected gene only. Its position is checked against the genome before the
// gene is read, since the rows may lag behind it.
void GeneEditorPanel::ChangeSelectedGeneId()
{
    PageHost* window = ContainingPageHost(this);
    Genome* genome = GetGenome();
    const std::vector<std::size_t> selected = GetSelectedGeneIndices();
    if (!window || !window->GetDocument().history || !genome || selected.empty() ||
        selected.front() >= genome->GetGeneCount() || !genome->GetGene(selected.front()))
        return;
    const std::size_t position = selected.front();
    wxTextEntryDialog dialog(this, "Enter new ID for this gene:", "Change Gene ID",
                             wxString::Format("%d", static_cast<int>(genome->GetGene(position)->GetId())));
    dialog.CentreOnParent();
    if (GetPrompt().ShowModalDialog(dialog) != wxID_OK)
        return;
    const std::string text = dialog.GetValue().utf8_string();
    // An accepted but empty field counts as a cancel. Any other text is passed on as typed, so
    // judging it is up to ChangeGeneIdAsked.
    if (text.empty())
        return;
    ChangeGeneIdAsked(window->GetDocument().GetGenome(), *window->GetDocument().history, position, text,
                      RenumbersGeneIdCaptions(window->GetSettings()), this);
}

// Also moves the focus to the first row and scrolls there, which SelectAllRows leaves alone.
void GeneEditorPanel::SelectAllGenes()
{
    const long count = list->GetItemCount();
    if (count == 0)
        return;
    // Item -1 addresses all rows in one call. The record is then given the count directly instead
    // of relying on an event for each row.
    list->SetItemState(-1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    listSelection.NoteAllSelected(count);
    list->SetItemState(0, wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);
    list->EnsureVisible(0);
    UpdateSidebarButtons();
}

// Keeps the focus and the scroll position, unlike SelectAllGenes.
void GeneEditorPanel::SelectAllRows()
{
    if (list->GetItemCount() == 0)
        return;
    list->SetItemState(-1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    listSelection.NoteAllSelected(list->GetItemCount());
    UpdateSidebarButtons();
}

// With keepTopRow the view stays on the same rows; without it the view goes to the first selected
// gene that is still listed. During a batch only rebuildNeeded is set, so many edits do not cost a
// rebuild each.
void GeneEditorPanel::RebuildGeneList(bool keepTopRow)
{
    if (IsHeldByBatch())
    {
        rebuildNeeded = true;
        return;
    }
    RebuildRows(keepTopRow);
}

void GeneEditorPanel::ForceRebuildGeneList(bool keepTopRow)
{
    // Dropping the caches first means that no text kept from earlier can survive into the new
    // rows.
    rows.ClearCaches();
    // Also while a batch holds the list, for a caller that needs the rows now.
    RebuildRows(keepTopRow);
}

// The order matters: view and selection are read from the old rows, then the table is refilled,
// then both are restored on the new rows.
void GeneEditorPanel::RebuildRows(bool keepTopRow)
{
    const Genome* genome = GetGenome();
    // Having no genome counts as a new one, so no selection or scroll position is carried over.
    const bool newGenome = !genome || genome->GetInstanceNumber() != builtInstance;
    const long topRow = keepTopRow && !newGenome ? list->GetTopItem() : 0;
    // Read through the old table, before Rebuild changes which gene a row stands for. Kept as
    // positions, the selection can be found again in the new rows.
    const std::vector<std::size_t> selected =
        newGenome ? std::vector<std::size_t>{} : GetSelectedGeneIndices();

    ++rebuildCount;
    rebuildNeeded = false;
    // Set before the columns are measured below: RowsListShownGenome compares this number, and
    // with the old one it would report that the rows are not ready.
    builtInstance = genome ? genome->GetInstanceNumber() : 0;
    builtChangeCounter = genome ? genome->GetChangeCounter() : 0;
    rows.SetGenome(genome);
    rows.Rebuild();

    // Another genome or another filter lists other rows, which start from the first; else the
    // view stays where it stands, as far as the rows reach.
    const bool filterChanged = rows.GetFilter() != shownFilter;
    ShowRowsUnselected(newGenome || (!keepTopRow && filterChanged) ? std::optional<long>(0) : std::nullopt);
    if (newGenome && genome)
        DistributeColumnWidths();
    SelectGenes(selected, false);
    if (!keepTopRow)
        CenterFirstListed(selected);
    else if (topRow > 0 && topRow < list->GetItemCount())
    {
        // Making the bottom and then the top of the old view visible restores it. With topRow 40,
        // 20 rows per page and 100 rows, row 59 is shown first and then row 40.
        list->EnsureVisible(std::min<long>(list->GetItemCount() - 1, topRow + list->GetCountPerPage() - 1));
        list->EnsureVisible(topRow);
    }
    // Fitted again after the row count and scroll position have settled, as both may have changed
    // the width left for the rows.
    FitColumns();
    list->RedrawRows();
    UpdateChromosomeBadge();
}

// Gives each column the width of its widest text plus padding. The result is cached and measured
// again only when the font, the display scale, the collected texts or the gene count change. The
// reference points into that cache, which a later call may rewrite.
const GeneColumnWidths& GeneEditorPanel::MeasureColumnContentWidths() const
{
    MeasuredColumnWidths& measured = measuredWidths;
    if (!RowsListShownGenome())
    {
        // With rows of another genome the texts would be wrong, so all widths are zero and the
        // cache counts as stale.
        measured.valid = false;
        static const GeneColumnWidths none{};
        return none;
    }
    const GeneListRows::ColumnWidthTexts& texts = rows.CollectColumnWidthTexts();
    const std::size_t geneCount = rows.GetGenome()->GetGeneCount();
    const wxFont font = list->GetFont();
    const double scale = list->GetContentScaleFactor();
    // IsSameAs only compares the fonts' shared data, which is cheap. The full comparison below
    // runs when the list holds another font object, and if that one proves equal it is stored, so
    // the next call is cheap again.
    if (!font.IsSameAs(measured.font) || scale != measured.scale)
    {
        if (font != measured.font || scale != measured.scale)
        {
            measured.valid = false;
            // No gene count is -1, so the position texts are measured again in the new font.
            measured.positionCount = -1;
        }
        measured.font = font;
        measured.scale = scale;
    }
    if (measured.valid && measured.textsCollection == rows.GetWidthTextsCollections() &&
        measured.positionCount == static_cast<std::int64_t>(geneCount))
        return measured.widths;

    GeneColumnWidths& content = measured.widths;
    // Created only past the cache check, since most calls need no measuring.
    wxClientDC dc(list);
    // Selected rows are drawn bold, so each text takes the room it needs in either font. The
    // headers are drawn in the normal font only.
    dc.SetFont(font);
    for (int column = 0; column < GeneListColumn::Count; ++column)
        content[column] = columnTextWidths.GetWidth(dc, std::string(GeneListColumnHeaders[column]));
    const wxFont bold = font.Bold();
    // The widest position text depends only on the gene count and the font, so it outlives a new
    // collection of texts.
    if (measured.positionCount != static_cast<std::int64_t>(geneCount))
    {
        measured.widestPositionWidth = MeasureWidestPositionText(dc, columnTextWidths, geneCount);
        dc.SetFont(bold);
        measured.widestPositionWidth = std::max(
            measured.widestPositionWidth, MeasureWidestPositionText(dc, boldColumnTextWidths, geneCount));
        measured.positionCount = static_cast<std::int64_t>(geneCount);
    }
    // Keeps the column wide enough for its header as well, which was measured above.
    content[GeneListColumn::Position] =
        std::max(content[GeneListColumn::Position], measured.widestPositionWidth);
    // Each font has a width cache of its own, as the same text is wider in bold.
    for (const auto& [columnFont, cache] :
         {std::pair{&font, &columnTextWidths}, std::pair{&bold, &boldColumnTextWidths}})
    {
        dc.SetFont(*columnFont);
        for (int column = 0; column < GeneListColumn::Count; ++column)
            for (const std::string& text : texts[column])
                content[column] = std::max(content[column], cache->GetWidth(dc, text));
    }
    // Padding is added once, after all the maxima. At normal scaling a widest text of 40 pixels
    // gives 70 in the Type column and 52 in the others.
    for (int column = 0; column < GeneListColumn::Count; ++column)
        content[column] += ScaleForDpi(column == GeneListColumn::Type ? 30 : 12, this);
    // Noted last, so that the next call can tell whether the texts were collected again since.
    measured.textsCollection = rows.GetWidthTextsCollections();
    measured.valid = true;
    return content;
}

int GeneEditorPanel::MeasureWidestPositionText(wxDC& dc, TextWidthCache& cache, std::size_t geneCount)
{
    // The texts differ only in their digits, so the widest digit repeated is as wide as any of
    // them; measuring each of tens of thousands of positions would cost a layout each.
    char widestDigit = '0';
    int widestDigitWidth = -1;
    for (char digit = '0'; digit <= '9'; ++digit)
    {
        const int width = cache.GetWidth(dc, std::string(1, digit));
        // Only a strictly wider digit replaces the current one, so in a font with digits of equal
        // width '0' stays.
        if (width > widestDigitWidth)
        {
            widestDigit = digit;
            widestDigitWidth = width;
        }
    }
    int widest = 0;
    for (const std::string& text : FormatWidestPositionTexts(geneCount, widestDigit))
        widest = std::max(widest, cache.GetWidth(dc, text));
    return widest;
}

// Spreads the whole width over the columns anew, for a new genome, a settled resize or a toggled
// sidebar. FitColumns is the lighter step, which starts from the widths the columns have.
void GeneEditorPanel::DistributeColumnWidths()
{
    const int clientWidth = list ? GetRowsClientWidth() : 0;
    // Before the window has a size there is nothing to share out.
    if (clientWidth < 1 || list->GetColumnCount() == 0)
        return;
    const Genome* genome = GetGenome();
    // Copied, because the returned reference points into the cache and setting widths may lead to
    // another measurement.
    const GeneColumnWidths content = MeasureColumnContentWidths();
    const GeneColumnWidths widths =
        DistributeGeneColumnWidths(clientWidth, content, genome ? genome->GetGameVersion() : nullptr,
                                   [this](int dip) { return FromDIP(dip); });
    // The last column takes what is left when the columns are fitted.
    for (int column = 0; column + 1 < GeneListColumn::Count; ++column)
    {
        // Setting an equal width is left out to spare the list the work.
        if (list->GetColumnWidth(column) != widths[column])
            list->SetColumnWidth(column, widths[column]);
    }
    // Without listed rows the content widths are all zero and say nothing about what the columns
    // need.
    if (RowsListShownGenome())
        FitColumns(content);
}

int GeneEditorPanel::GetRowsClientWidth() const
{
    // Inside the vertical scrollbar, which would cover the end of the last column.
    return list->GetRowsWindow()->GetClientSize().GetWidth();
}

void GeneEditorPanel::FitColumns()
{
    // The check keeps the all-zero widths of an unready table from being used for the fit.
    if (list && RowsListShownGenome())
        FitColumns(MeasureColumnContentWidths());
}

bool GeneEditorPanel::RowsListShownGenome() const
{
    // By its instance number too: a genome made where the replaced one was has its address.
    const Genome* genome = GetGenome();
    return genome && rows.GetGenome() == genome && genome->GetInstanceNumber() == builtInstance;
}

// Starts from the current widths, so a column the user has dragged enters the fit at its dragged
// width. Only columns that come out different are set, and the rows are redrawn only then.
void GeneEditorPanel::FitColumns(const GeneColumnWidths& content)
{
    GeneColumnWidths widths{};
    for (int column = 0; column < GeneListColumn::Count; ++column)
        widths[column] = list->GetColumnWidth(column);
    const GeneColumnWidths fitted = FitGeneColumns(widths, content, GetRowsClientWidth());
    bool changed = false;
    for (int column = 0; column < GeneListColumn::Count; ++column)
    {
        if (fitted[column] != widths[column])
        {
            list->SetColumnWidth(column, fitted[column]);
            changed = true;
        }
    }
    if (changed)
        list->RedrawRows();
}

void GeneEditorPanel::SelectGeneAtIndex(std::size_t position)
{
    // Replaces the whole selection. A gene that the filter hides leaves nothing selected, and the
    // view stays where it is.
    SelectGenes({position}, false);
    const std::optional<std::size_t> row = rows.FindRowOfPosition(position);
    if (!row || static_cast<long>(*row) >= list->GetItemCount())
        return;
    // The next Shift range starts at the gene jumped to, as after a click on it.
    const bool wasRebuilding = std::exchange(rebuilding, true);
    list->SelectRowAsRangeStart(static_cast<long>(*row));
    // With rebuilding set, row events cannot be counted on to keep the record, so it is told the
    // new selection here.
    listSelection.NoteSelection({static_cast<long>(*row)});
    // The earlier value is put back instead of false, so that a call made during a rebuild does
    // not end the rebuild's own guard.
    rebuilding = wasRebuilding;
    CenterRow(static_cast<long>(*row));
}

long GeneEditorPanel::GetVisibleRowCount(long row) const
{
    const long perPage = list->GetCountPerPage();
    // A page count above the number of rows is not used; the room is then worked out from a row's
    // height.
    if (perPage > 0 && perPage <= list->GetItemCount())
        return perPage;
    wxRect bounds;
    // A rows window 300 pixels high with rows of 20 gives 15. The result is at least 1, so a
    // window lower than one row still counts as a page.
    if (list->GetItemRect(row, bounds, wxLIST_RECT_BOUNDS) && bounds.GetHeight() >= 1)
        return std::max(1, list->GetRowsWindow()->GetClientSize().GetHeight() / bounds.GetHeight());
    // Stands in when no row can be measured.
    return 20;
}

void GeneEditorPanel::CenterRows(long first, long last)
{
    const long count = list->GetItemCount();
    // An empty, reversed or out-of-range block is ignored, which also covers a list without rows.
    if (first < 0 || first > last || last >= count)
        return;
    const long perPage = GetVisibleRowCount(first);
    const long span = last - first + 1;
    // The free rows are split evenly above and below the block. Rows 50 and 51 on a page of 20
    // leave 18 free, so the view starts at 41 and ends at 60. A block that fills the page or more
    // starts at its first row.
    const long top = span >= perPage ? first : std::max(0L, first - (perPage - span) / 2);
    // A row made visible comes to the nearer edge of the view, so making the bottom and then the
    // top of the wanted view visible lands on it from above and from below alike. The list keeps a
    // margin below a row it scrolls to, and a bottom row ending at the foot of the view scrolls it
    // one row further: the top is made visible last.
    list->EnsureVisible(std::min(top + perPage - 1, count - 1));
    list->EnsureVisible(top);
}

void GeneEditorPanel::CenterRow(long row)
{
    CenterRows(row, row);
}

// Takes the first position that still has a row, in the caller's order. If the filter hides all of
// them, the view does not move.
void GeneEditorPanel::CenterFirstListed(const std::vector<std::size_t>& positions)
{
    for (std::size_t position : positions)
    {
        const std::optional<std::size_t> row = rows.FindRowOfPosition(position);
        if (row && static_cast<long>(*row) < list->GetItemCount())
        {
            CenterRow(static_cast<long>(*row));
            return;
        }
    }
}

// Shows the table's rows with nothing selected; callers select again afterwards. Without a topRow
// the list is given no row to start from.
void GeneEditorPanel::ShowRowsUnselected(std::optional<long> topRow)
{
    const bool wasRebuilding = std::exchange(rebuilding, true);
    // Cleared while the old row count still holds, so that no state stays behind on rows that now
    // show other genes.
    list->SetItemState(-1, 0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    listSelection.NoteCleared();
    list->SetRowCount(static_cast<long>(rows.GetRowCount()), topRow);
    // RebuildRows compares this with the table's filter to see whether other rows are being
    // listed.
    shownFilter = rows.GetFilter();
    rebuilding = wasRebuilding;
}

// Replaces the selection with the genes at these positions and updates the buttons. Positions
// without a row, such as those filtered out, are dropped. The caller's order decides only which
// row gets the focus.
void GeneEditorPanel::SelectGenes(const std::vector<std::size_t>& positions, bool scrollIntoView)
{
    const long rowCount = list->GetItemCount();
    std::optional<std::size_t> firstRow;
    // (row, position) of each row selected here: the selection as reading it back would list it.
    std::vector<std::pair<std::size_t, std::size_t>> selectedRows;
    for (std::size_t position : positions)
    {
        const std::optional<std::size_t> row = rows.FindRowOfPosition(position);
        if (!row || static_cast<long>(*row) >= rowCount)
            continue;
        selectedRows.emplace_back(*row, position);
        // The focus goes to the first listed position as given, which need not be the topmost row.
        if (!firstRow)
            firstRow = row;
    }
    // Sorted by row and freed of duplicates: positions 5, 3, 5 on rows 2, 0, 2 become (0, 3), (2,
    // 5). The walk below needs this order.
    std::sort(selectedRows.begin(), selectedRows.end());
    selectedRows.erase(std::unique(selectedRows.begin(), selectedRows.end()), selectedRows.end());
    std::vector<long> listRows;
    listRows.reserve(selectedRows.size());
    for (const auto& [row, position] : selectedRows)
        listRows.push_back(static_cast<long>(row));

    const bool wasRebuilding = std::exchange(rebuilding, true);
    // The list keeps the rows whose state differs from its default and searches them for every
    // row it is asked about (drawn, read): most rows selected are kept as all rows selected but
    // the few that are not, so that keeping a large selection through a rebuild stays cheap.
    if (listRows.size() * 2 > static_cast<std::size_t>(rowCount))
    {
        // With 900 of 1000 rows to select, this leaves 100 single calls to deselect the rest in
        // place of 900 to select.
        list->SetItemState(-1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        auto next = listRows.begin();
        for (long row = 0; row < rowCount; ++row)
        {
            // Both sequences ascend, so one pass finds the rows to leave out without searching.
            if (next != listRows.end() && *next == row)
                ++next;
            else
                list->SetItemState(row, 0, wxLIST_STATE_SELECTED);
        }
    }
    else
    {
        // Clears the rows selected before, which would otherwise remain beside the new ones.
        list->SetItemState(-1, 0, wxLIST_STATE_SELECTED);
        for (long row : listRows)
            list->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    }
    // Given by hand, as the row events of these changes are held back. listRows is moved away here
    // and must not be read below; selectedRows still holds the rows.
    listSelection.NoteSelection(std::move(listRows));
    if (firstRow)
        list->SetItemState(static_cast<long>(*firstRow), wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);
    rebuilding = wasRebuilding;
    if (scrollIntoView && !selectedRows.empty())
    {
        // A block already in view stays where it is, so that moving it a row does not jump.
        const auto first = static_cast<long>(selectedRows.front().first);
        const auto last = static_cast<long>(selectedRows.back().first);
        const long top = list->GetTopItem();
        // With row 20 on top and 20 rows visible, a block on rows 30 to 34 stays put, while one
        // ending on row 40 is centred.
        if (first < top || last >= top + GetVisibleRowCount(first))
            CenterRows(first, last);
    }
    std::vector<std::size_t> selected;
    selected.reserve(selectedRows.size());
    for (const auto& [row, position] : selectedRows)
        selected.push_back(position);
    // The positions are already known, so the buttons need not read the selection back from a list
    // that may hold thousands of rows.
    UpdateSidebarButtons(std::move(selected));
}

std::int64_t GeneEditorPanel::GetTopRow() const
{
    return list->GetTopItem();
}

std::int64_t GeneEditorPanel::GetRowsPerPage() const
{
    return list->GetCountPerPage();
}

std::int64_t GeneEditorPanel::GetRowCount() const
{
    return list->GetItemCount();
}

void GeneEditorPanel::EnsureRowVisible(std::int64_t row)
{
    // A row outside the list is ignored, so callers may pass one computed before the list shrank.
    if (row >= 0 && row < list->GetItemCount())
        list->EnsureVisible(static_cast<long>(row));
}

void GeneEditorPanel::OnEditButton(wxCommandEvent&)
{
    const std::vector<std::size_t> selected = GetSelectedGeneIndices();
    Genome* genome = GetGenome();
    // The button needs a single selection, but activating a row also comes here with several
    // selected; the first one is then opened.
    if (genome && !selected.empty() && selected.front() < genome->GetGeneCount())
        RequestGeneEditor(genome->GetGene(selected.front()));
}

void GeneEditorPanel::SortByColumnClick(int column)
{
    if (!GetGenome())
        return;
    // A click on the column already sorted reverses its order; a click on any other column starts
    // ascending.
    const bool ascending = rows.IsSorted() && rows.GetSortColumn() == column ? !rows.IsSortAscending() : true;
    // Read before sorting, since afterwards the same rows stand for other genes.
    const std::vector<std::size_t> selected = GetSelectedGeneIndices();
    rows.Sort(column, ascending);
    ShowRowsUnselected();
    SelectGenes(selected, false);
    CenterFirstListed(selected);
    FitColumns();
    list->RedrawRows();
}

void GeneEditorPanel::OnListMouseMove(wxMouseEvent& event)
{
    // Passed on first, so the list's own mouse handling works whichever way this returns.
    event.Skip();
    const Genome* genome = GetGenome();
    int flags = 0;
    const long row = list->HitTest(event.GetPosition(), flags);
    if (!RowsListShownGenome() || row < 0 || static_cast<std::size_t>(row) >= rows.GetRowCount())
    {
        ShowCellTooltip({});
        return;
    }
    const std::size_t position = rows.GetPositionOfRow(static_cast<std::size_t>(row));
    // The genome may have fewer genes than when the rows were built, so the position is checked
    // before it is used.
    const Gene* gene = position < genome->GetGeneCount() ? genome->GetGene(position) : nullptr;
    // The rows scroll sideways under the header; the columns stand where their widths add up.
    int x = list->CalcUnscrolledPosition(event.GetPosition()).x;
    int column = 0;
    // Takes each column's width off x until the rest falls inside one. With widths of 65 and 55, x
    // 100 leaves 35 after the first column and so lies in column 1.
    while (column < GeneListColumn::Count && x >= list->GetColumnWidth(column))
        x -= list->GetColumnWidth(column++);
    ShowCellTooltip(gene ? FormatGeneCellTooltip(*gene, column) : std::string());
}

// Changes the tip only when its text differs, since this runs for every mouse move over the rows.
// An empty text removes it.
void GeneEditorPanel::ShowCellTooltip(const std::string& text)
{
    wxWindow* rowsWindow = list->GetRowsWindow();
    if (text.empty())
    {
        if (rowsWindow->GetToolTip())
            rowsWindow->UnsetToolTip();
        return;
    }
    const wxString tip = wxString::FromUTF8(text);
    if (rowsWindow->GetToolTipText() != tip)
        rowsWindow->SetToolTip(tip);
}

void GeneEditorPanel::OnColumnClick(wxListEvent& event)
{
    // Clicking the header leaves the list with the focus, so the keyboard works on its rows.
    if (!list->HasFocus())
        list->SetFocus();
    const int column = event.GetColumn();
    // A click beside the columns carries no valid column number and sorts nothing.
    if (column >= 0 && column < GeneListColumn::Count)
        SortByColumnClick(column);
}

// Choice 0, or no choice, gives an empty string, so callers can put the key in front of the text
// in every case. SetFilterQuery relies on each key's label ending in its colon.
wxString GeneEditorPanel::GetChosenKey() const
{
    const int choice = ChoiceControlUtils::GetSelection(filterKey);
    return choice > 0 ? ChoiceControlUtils::GetString(filterKey, choice) : wxString();
}

void GeneEditorPanel::UpdateFilterHint(const wxString& keyText)
{
    if (filterHint)
        filterHint->SetLabel(wxString::FromUTF8(GetGeneFilterHint(keyText.utf8_string())));
    // The hint's width changes with its text, so the bar is laid out again.
    if (filterBar)
        filterBar->Layout();
}

void GeneEditorPanel::OnFilterKeyChanged(wxCommandEvent&)
{
    // ClearFilter and SetFilterQuery set the controls themselves and apply the filter once at the
    // end.
    if (settingFilterControls)
        return;
    const wxString key = GetChosenKey();
    UpdateFilterHint(key);
    wxString text = filterText->GetValue();
    // Trimming changes this copy only; the filter is built from the field's own value with its
    // spaces. A key without any text filters nothing yet.
    if (!text.Trim().Trim(false).empty())
    {
        // The new filter is applied at once, so one still waiting from typing must not follow and
        // replace it.
        filterTimer.Stop();
        ApplyFilter((key + filterText->GetValue()).utf8_string());
    }
    // Typing goes on after the key just chosen.
    filterText->SetFocus();
    filterText->SetInsertionPointEnd();
}

void GeneEditorPanel::OnFilterTextChanged(wxCommandEvent&)
{
    if (settingFilterControls)
        return;
    filterTimer.Stop();
    wxString text = filterText->GetValue();
    // A blank field removes the filter without delay. The test trims a temporary copy, so text
    // keeps its spaces for the filter below.
    if (wxString(text).Trim().Trim(false).empty())
    {
        pendingFilter.clear();
        ApplyFilter({});
        return;
    }
    pendingFilter = (GetChosenKey() + text).utf8_string();
    // Typing on starts the 300 ms again, so the rows are filtered once after a pause and not for
    // every letter.
    filterTimer.StartOnce(300);
}

void GeneEditorPanel::OnFilterTimer(wxTimerEvent&)
{
    ApplyPendingFilter();
}

void GeneEditorPanel::ApplyPendingFilter()
{
    filterTimer.Stop();
    // Read before NarrowFilter, which changes the rows that the selection refers to.
    const std::vector<std::size_t> selected = GetSelectedGeneIndices();
    // While a batch edits the genome the rows wait for its end, and so does the filter.
    if (IsHeldByBatch())
    {
        ApplyFilter(pendingFilter);
        return;
    }
    // When the table cannot narrow its present rows, the list is rebuilt in full.
    if (!rows.NarrowFilter(pendingFilter))
    {
        RebuildGeneList(false);
        return;
    }
    // A filter that only grew keeps the rows that still match instead of scanning the genome.
    ShowRowsUnselected(0);
    SelectGenes(selected, false);
    CenterFirstListed(selected);
    list->RedrawRows();
}

// The parameter hides the search field of the same name within this method. The rebuild does not
// keep the top row, so the view moves to the selection, or to the first row when another filter
// lists nothing selected.
void GeneEditorPanel::ApplyFilter(const std::string& filterText)
{
    rows.SetFilter(filterText);
    RebuildGeneList(false);
}

bool GeneEditorPanel::IsFilterBarShown() const
{
    return filterBar && filterBar->IsShown();
}

void GeneEditorPanel::ShowFilterBar(bool show)
{
    filterBar->Show(show);
    Layout();
    if (show)
    {
        filterText->SetFocus();
        // Selected, so that typing replaces the previous query.
        filterText->SelectAll();
    }
}

void GeneEditorPanel::FocusFilterBar()
{
    ShowFilterBar(true);
}

void GeneEditorPanel::ToggleFilterBar()
{
    // Closing the bar removes the filter too; otherwise rows would stay hidden with no sign of
    // why.
    if (IsFilterBarShown())
        ClearFilter();
    else
        ShowFilterBar(true);
}

void GeneEditorPanel::ClearFilter()
{
    filterBar->Hide();
    Layout();
    // A filter still waiting for its delay would otherwise come back after the bar is closed.
    filterTimer.Stop();
    // Holds off the handlers while the controls are reset, leaving a single ApplyFilter at the
    // end.
    settingFilterControls = true;
    ChoiceControlUtils::SetSelection(filterKey, 0);
    UpdateFilterHint(wxString());
    filterText->ChangeValue(wxString());
    settingFilterControls = false;
    pendingFilter.clear();
    ApplyFilter({});
    list->SetFocus();
}

// Splits a query such as "key:text" into the choice and the field when "key:" is one of the
// choices. Otherwise the choice goes back to the first entry and the field shows the whole query.
// The filter applied is the full query either way.
void GeneEditorPanel::SetFilterQuery(const wxString& query)
{
    settingFilterControls = true;
    const int colon = query.Find(':');
    int keyChoice = 0;
    wxString value = query;
    if (colon != wxNOT_FOUND)
    {
        // The colon is included in the comparison because the choices carry it.
        const int found = ChoiceControlUtils::FindString(filterKey, query.Left(colon + 1));
        if (found != wxNOT_FOUND)
        {
            keyChoice = found;
            value = query.Mid(colon + 1);
        }
    }
    ChoiceControlUtils::SetSelection(filterKey, keyChoice);
    // ChangeValue sends no text event, so no delayed filter is started.
    filterText->ChangeValue(value);
    UpdateFilterHint(GetChosenKey());
    settingFilterControls = false;
    ShowFilterBar(true);
    filterTimer.Stop();
    pendingFilter = query.utf8_string();
    ApplyFilter(pendingFilter);
}

void GeneEditorPanel::UpdateSidebarButtons()
{
    // Also called while the controls are being built, when either may not exist yet.
    if (list && editButton)
        UpdateSidebarButtons(GetSelectedGeneIndices());
}

void GeneEditorPanel::UpdateSidebarButtons(const std::vector<std::size_t>& selected)
{
    if (!list || !editButton)
        return;
    // Edit, Rename and Change ID work on one gene, so they need exactly one selected; Delete takes
    // any number.
    const bool one = selected.size() == 1;
    for (wxWindow* button : {editButton, renameButton, changeIdButton})
        button->Enable(one);
    deleteButton->Enable(!selected.empty());

    // A move button is enabled only when its move would record an edit, clamped as the command clamps.
    const Genome* genome = GetGenome();
    // The leading genus gene is taken out of the selection first, so a selection of it alone
    // leaves all four move buttons disabled.
    const std::vector<std::size_t> movable =
        genome ? genome->ExcludeLeadingGenusGene(selected) : std::vector<std::size_t>{};
    const auto moves = [&](std::int32_t offset)
    { return !movable.empty() && ComputeEffectiveMoveOffset(genome, movable, offset).has_value(); };
    const bool up = moves(-1);
    const bool down = moves(1);
    // The fast buttons are tested with ten places. An offset is clamped at the ends, so they can
    // stay enabled with fewer than ten places left.
    const bool fastUp = moves(-10);
    const bool fastDown = moves(10);
    moveUpSlowButton->Enable(up);
    moveDownSlowButton->Enable(down);
    moveUpFastButton->Enable(fastUp);
    moveDownFastButton->Enable(fastDown);
}

// Draws the badge now, or marks it as due when it cannot be seen. ToggleSidebar looks at that mark
// when the sidebar opens.
void GeneEditorPanel::UpdateChromosomeBadge()
{
    if (!badge)
        return;
    const SettingsView* preferences = ContainingSettings(this);
    if (preferences && !preferences->displayGeneBadge)
    {
        if (badge->IsShown())
        {
            badge->Hide();
            sidebarPanel->Layout();
        }
        // Marked although hidden, so the drawing is still owed if the setting is switched on
        // again.
        badge->SetResizePending(true);
        return;
    }
    // IsShown tells only the badge's own state, which stays true inside a hidden sidebarPanel, so
    // the collapsed sidebar is tested separately.
    if (badge->IsShown() && sidebarCollapsed)
    {
        // Drawn when the sidebar opens.
        badge->SetResizePending(true);
        return;
    }
    if (!badge->IsShown())
    {
        badge->Show();
        sidebarPanel->Layout();
    }
    // Cleared before refreshing, because RefreshBadge sets the mark again if it finds the badge
    // out of sight.
    badge->SetResizePending(false);
    if (RefreshBadge())
        RepaintBadge();
}

bool GeneEditorPanel::IsBadgeRefreshPending() const
{
    return badge && badge->IsResizePending();
}

void GeneEditorPanel::ClearBadgeRefreshPending()
{
    if (badge)
        badge->SetResizePending(false);
}

// Returns true when the caller should repaint. Out of sight it marks the badge as due, and without
// genes it clears the badge; both return false.
bool GeneEditorPanel::RefreshBadge()
{
    if (!badge)
        return false;
    if (sidebarCollapsed || !badge->IsShown())
    {
        badge->SetResizePending(true);
        return false;
    }
    const Genome* genome = GetGenome();
    if (!genome || genome->GetGeneCount() == 0)
    {
        badge->ClearBadge();
        return false;
    }
    badge->SetGenome(genome);
    return badge->RefreshBadge();
}

void GeneEditorPanel::RepaintBadge()
{
    if (badge)
        badge->Refresh();
}

void GeneEditorPanel::ToggleSidebar()
{
    sidebarCollapsed = !sidebarCollapsed;
    sidebarPanel->Show(!sidebarCollapsed);
    sidebarToggle->SetLabel(sidebarCollapsed ? ">" : "<");
    sidebarToggle->SetToolTip(sidebarCollapsed ? "Show sidebar" : "Hide sidebar");
    // Changes made while the sidebar was closed only marked the badge, so it is brought up to date
    // here, after the panel is shown.
    if (!sidebarCollapsed && IsBadgeRefreshPending())
    {
        ClearBadgeRefreshPending();
        if (RefreshBadge())
            RepaintBadge();
    }
    Layout();
    // Run after the current event, so the columns are spread over the width the list has once the
    // layout is done.
    CallAfter([this] { DistributeColumnWidths(); });
}

wxListCtrl* GeneEditorPanel::GetList() const
{
    return list;
}
